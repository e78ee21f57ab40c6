#include "form/WindowFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <utility>

#include "form/ScreenFit.h"

namespace {

// Marks a window that keeps the rule of the controls taken away.
const char* const kFocusPassesOn = "focusPassesOn";
// The text and selection a text field had when the focus last left it.
const char* const kTypingLeft = "typingLeft";

// The text field that Tab selects the text of on giving `w` the focus.
QLineEdit* TextOf(QObject* w) {
  if (auto* box = qobject_cast<QComboBox*>(w)) return box->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}

// Seen before the field handles the focus leaving: most ways of leaving
// drop the selection.
void RememberTyping(QLineEdit* edit) {
  edit->setProperty(kTypingLeft, QVariantList{edit->text(), edit->selectionStart(), edit->selectionLength(),
                                              edit->cursorPosition()});
}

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

// Whether the user's last doing was a key or a click. The program disables
// a control in the handler of what the user did, so this tells how the
// choice that took the control away was made. It also counts the keys and
// buttons the user presses, as the window system hands them to a window,
// and remembers the typing a text field had as the focus left it.
class LastInput : public QObject {
 public:
  static LastInput* Instance() {
    static LastInput filter;
    // Once for each application object (tests make one after another).
    if (filter.app_ != qApp) {
      filter.app_ = qApp;
      qApp->installEventFilter(&filter);
    }
    return &filter;
  }
  bool ByKey() const { return byKey_; }
  quint64 Presses() const { return presses_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusOut:
        // A box hands the event on to its text field directly, past this
        // filter, so the box's own is the one seen.
        if (QLineEdit* edit = TextOf(watched)) RememberTyping(edit);
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        byKey_ = true;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        byKey_ = false;
        break;
      default:
        return false;
    }
    const bool press = event->type() != QEvent::KeyRelease && event->type() != QEvent::MouseButtonRelease;
    if (press && watched->isWindowType() && event->spontaneous()) ++presses_;
    return false;
  }

 private:
  QPointer<QCoreApplication> app_;
  bool byKey_ = false;
  quint64 presses_ = 0;
};

// Whether Tab could move the focus of `window` to `w`: shown, enabled and
// taking the focus from Tab. A combo box's line edit hands the focus to its
// box, which comes before it in the Tab order.
bool TabStop(const QWidget* window, const QWidget* w) {
  const QWidget* proxy = w->focusProxy();
  if (w == window || (proxy != nullptr && proxy->isAncestorOf(w))) return false;
  const QWidget* taker = proxy != nullptr ? proxy : w;
  return (taker->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && taker->isEnabled() && w->isEnabled() &&
         w->window() == window && w->isVisibleTo(window);
}

// The control Tab moves the focus to from `from`: the next Tab stop in the
// window's Tab order.
QWidget* NextControl(QWidget* window, QWidget* from) {
  for (QWidget* w = from->nextInFocusChain(); w != nullptr && w != from; w = w->nextInFocusChain())
    if (TabStop(window, w)) return w;
  return nullptr;
}

// Passes the focus on from a control that the program has just disabled,
// once Qt is done disabling it (it tells the control last). Until then the
// window holds the focus itself: the view of a scrolling form would bring
// into view whatever control had it as Qt asked for the next one.
class FocusPasser : public QObject {
 public:
  static FocusPasser* Instance() {
    static FocusPasser filter;
    return &filter;
  }

  void After(QWidget* control) {
    if (control_ != nullptr) control_->removeEventFilter(this);
    control_ = control;
    control->installEventFilter(this);
  }

  // While set, the focus of `control` goes on to `next` (DisableLeadingTo).
  struct Lead {
    QPointer<QWidget> from;
    QPointer<QWidget> to;
  };
  Lead SetLead(Lead lead) {
    std::swap(lead, lead_);
    return lead;
  }

  // ShowingRecord.
  void BeginShowing() { ++showing_; }
  void EndShowing() {
    if (--showing_ > 0) return;
    const Lead waiting = waiting_;
    waiting_ = {};
    if (waiting.from != nullptr) PassOn(waiting.from, waiting.to);
  }

  // `control`, disabled under the focus, hands it on: to itself where it
  // can take it again (a record shown has enabled it anew), else to `lead`,
  // else to the next control of the Tab order.
  void PassOn(QWidget* control, QWidget* lead) const {
    QWidget* window = control->window();
    // Where something has put the focus elsewhere meanwhile, it stays there.
    if (FocusedControl(window) != nullptr) return;
    QWidget* next = TabStop(window, control)                    ? control
                    : lead != nullptr && TabStop(window, lead) ? lead
                                                               : NextControl(window, control);
    if (next == nullptr) return;
    // The ring shows wherever the program moved the focus; it also comes
    // back with the window's activation and with the page shown again.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    // As Tab gives it, so that a box's text is selected and typing there
    // replaces it rather than joining it.
    if (LastInput::Instance()->ByKey())
      next->setFocus(Qt::TabFocusReason);
    else
      GiveFocusBack(next, Qt::TabFocusReason);
    // The program disabled the control in the midst of showing a record,
    // and may show the box its row only after the focus came (the Switch
    // page's MIDI.1 TYPE, as a switch of another type is shown): a Tab
    // pressed next would find the text shown then, and select it. Unless
    // the user has pressed a key or clicked meanwhile: a caret put in place
    // stays there.
    if (QLineEdit* edit = TextOf(next)) {
      const quint64 presses = LastInput::Instance()->Presses();
      QTimer::singleShot(0, edit, [edit, presses] {
        if (edit->hasFocus() && LastInput::Instance()->Presses() == presses) edit->selectAll();
      });
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != control_ || event->type() != QEvent::EnabledChange) return false;
    watched->removeEventFilter(this);
    QWidget* control = control_;
    control_ = nullptr;
    if (control->isEnabled()) return false;
    QWidget* lead = control == lead_.from ? lead_.to.data() : nullptr;
    if (showing_ > 0)
      waiting_ = {control, lead};
    else
      PassOn(control, lead);
    return false;
  }

 private:
  QPointer<QWidget> control_;
  Lead lead_;
  int showing_ = 0;
  // The control whose focus waits for the record shown, and its lead.
  Lead waiting_;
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

void KeepFocusPastControlsTakenAway(QWidget* window) {
  window->setProperty(kFocusPassesOn, true);
  // From before the user's first key or click.
  LastInput::Instance();
}

bool FocusPastControlTakenAway(QWidget* window) {
  Q_ASSERT_X(window->property(kFocusPassesOn).toBool(), "FocusPastControlTakenAway",
             "the window does not keep the rule (KeepFocusPastControlsTakenAway)");
  QWidget* focus = window->focusWidget();
  if (focus == nullptr || focus == window) return false;
  if (!focus->isVisibleTo(window)) {
    FocusNoControl(window);
    return true;
  }
  if (focus->isEnabled()) return false;
  FocusNoControl(window);
  FocusPasser::Instance()->After(focus);
  return true;
}

void DisableLeadingTo(QWidget* control, QWidget* next) {
  FocusPasser* passer = FocusPasser::Instance();
  // A handler that Qt runs while it disables the control may lead another.
  const FocusPasser::Lead outer = passer->SetLead({control, next});
  control->setEnabled(false);
  passer->SetLead(outer);
}

void PassFocusOnFrom(QWidget* control) { FocusPasser::Instance()->PassOn(control, nullptr); }

ShowingRecord::ShowingRecord() { FocusPasser::Instance()->BeginShowing(); }

ShowingRecord::~ShowingRecord() { FocusPasser::Instance()->EndShowing(); }

void RestoreTyping(QWidget* control) {
  QLineEdit* edit = TextOf(control);
  if (edit == nullptr) return;
  const QVariantList left = edit->property(kTypingLeft).toList();
  if (left.size() != 4) return;
  const QString text = left[0].toString();
  const int start = left[1].toInt();
  const int length = left[2].toInt();
  const int cursor = left[3].toInt();
  if (length <= 0) {
    // A caret the user placed, where the program has shown the same text
    // again (and put its caret at the start).
    if (edit->text() == text && !edit->hasSelectedText()) edit->setCursorPosition(cursor);
    return;
  }
  if (start == 0 && length == text.size()) {
    // The whole text, whatever the program has shown meanwhile.
    edit->selectAll();
  } else if (edit->text() == text) {
    // From the end the user started it at, so that Shift and an arrow go
    // on from where they left off.
    if (cursor == start)
      edit->setSelection(start + length, -length);
    else
      edit->setSelection(start, length);
  }
}
