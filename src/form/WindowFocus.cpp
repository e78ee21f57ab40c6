#include "form/WindowFocus.h"

#include <QEvent>
#include <QWidget>

namespace {

// One filter for every window kept; it sees the activation before Qt looks
// for the control to focus.
class ActivationFocus : public QObject {
 public:
  static ActivationFocus* Instance() {
    static ActivationFocus filter;
    return &filter;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (FocusedControl(window) == nullptr) FocusNoControl(window);
    return false;
  }
};

}  // namespace

void KeepFocusThroughActivation(QWidget* window) {
  window->installEventFilter(ActivationFocus::Instance());
  // Before its first showing too, which is an activation.
  if (FocusedControl(window) == nullptr) FocusNoControl(window);
}

void FocusNoControl(QWidget* window) {
  // A window with no focus policy still takes the focus it is given; it never
  // becomes a Tab stop or takes a click's focus.
  window->setFocus(Qt::OtherFocusReason);
}

QWidget* FocusedControl(const QWidget* window) {
  QWidget* focus = window->focusWidget();
  // Qt would give the activation's focus to the next control for one that
  // is gone from sight or disabled.
  if (focus == nullptr || focus == window || !focus->isVisibleTo(window) || !focus->isEnabled()) return nullptr;
  return focus;
}
