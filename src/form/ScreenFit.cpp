#include "form/ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Marks the form of a window that scrolls it.
const char* const kScrolledForm = "scrolledForm";

QSize& OverriddenSize() {
  static QSize size;
  return size;
}

// The desktop's frame around a window is known only once the window shows;
// until then this stands for a title bar and thin borders, a little more
// than common desktops draw, so that the first size never overshoots.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

QMargins ShownFrame(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle != nullptr && window->isVisible() ? handle->frameMargins() : QMargins();
}

QSize Room(const QWidget* window, const QMargins& frame) { return AvailableScreenSize(window).shrunkBy(frame); }

// The room a scroll bar of `view` takes beside the form.
int BarRoom(const QScrollArea* view, const QScrollBar* bar, Qt::Orientation orientation) {
  const QSize hint = bar->sizeHint();
  int room = orientation == Qt::Vertical ? hint.width() : hint.height();
  if (view->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, view))
    room += view->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, view);
  return room;
}

void Resize(QWidget* window, QScrollArea* view, const QMargins& frame) {
  const WindowFit fit =
      FitWindow(view->widget()->size(), Room(window, frame), BarRoom(view, view->verticalScrollBar(), Qt::Vertical),
                BarRoom(view, view->horizontalScrollBar(), Qt::Horizontal));
  if (window->minimumSize() == window->maximumSize()) {
    window->setFixedSize(fit.size);
  } else {
    // No larger than fits, yet wide or high enough for a bar beside the form.
    window->setMaximumSize(fit.size);
    window->resize(fit.size);
  }
}

// Brings all of `control` into view, with a little room around it for its
// focus ring. Tab alone does less: it shows a text field's cursor, not the
// field, and a click or the program giving a control the focus shows nothing.
void ShowWhole(QScrollArea* view, QWidget* control) {
  // The focus of a combo box lies on its line edit; the box is what to show.
  QWidget* shown = control;
  while (shown->parentWidget() != view->widget() && qobject_cast<QComboBox*>(shown->parentWidget()) != nullptr)
    shown = shown->parentWidget();
  constexpr int kRoom = 8;
  const QRect area(shown->mapTo(view->widget(), QPoint(0, 0)), shown->size());
  view->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + kRoom, area.height() / 2 + kRoom);
}

// Brings the control the focus moves to into view. One that takes it from a
// press of the mouse waits for the button to come up: moved under the pointer
// before then, it would not get the release, and a button so pressed would
// not act. The focus that comes back to a control when its window becomes
// active again, or when a list or a box closes, moves nothing: the page
// would jump away from where the user scrolled it, and under the pointer
// a control the user never aimed at. A key pressed on the focused control
// does bring it into view: the user sees what the key changes.
class FocusInView : public QObject {
 public:
  explicit FocusInView(QScrollArea* view) : QObject(view), view_(view) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        Show(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
      Show(static_cast<QWidget*>(watched));
    } else if (waiting_ && event->type() == QEvent::MouseButtonRelease &&
               QGuiApplication::mouseButtons() == Qt::NoButton) {
      waiting_ = false;
      // Once the release has reached the control; a list the click opened
      // (a combo box's) stays where it opened.
      QTimer::singleShot(0, this, [this] {
        if (QApplication::activePopupWidget() == nullptr) Show(QApplication::focusWidget());
      });
    }
    return false;
  }

 private:
  void Show(QWidget* control) {
    if (control == nullptr || view_->widget() == nullptr || !view_->widget()->isAncestorOf(control)) return;
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
      ShowWhole(view_, control);
    else
      waiting_ = true;
  }

  QScrollArea* view_;
  bool waiting_ = false;
};

// Sizes the window once more with the frame the desktop really draws, as soon
// as the window shows with one; then it is done.
class FrameRefit : public QObject {
 public:
  FrameRefit(QWidget* window, QScrollArea* view) : QObject(view), window_(window), view_(view) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Move) return false;
    const QMargins frame = ShownFrame(window_);
    if (frame.isNull()) return false;
    window_->removeEventFilter(this);
    Resize(window_, view_, frame);
    return false;
  }

 private:
  QWidget* window_;
  QScrollArea* view_;
};

}  // namespace

QSize AvailableScreenSize(const QWidget* window) {
  if (!OverriddenSize().isEmpty()) return OverriddenSize();
  const QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableSize() : QSize();
}

void SetAvailableScreenSize(QSize size) { OverriddenSize() = size; }

WindowFit FitWindow(QSize form, QSize room, int vbarWidth, int hbarHeight) {
  if (form.width() <= room.width() && form.height() <= room.height()) return {form, false};
  // Room for a bar where the form is too long that way; where the bar then
  // leaves too little room the other way, the window is as large as the
  // room already and the view shows the second bar.
  const bool vbar = form.height() > room.height();
  const bool hbar = form.width() > room.width();
  const QSize whole(form.width() + (vbar ? vbarWidth : 0), form.height() + (hbar ? hbarHeight : 0));
  return {whole.boundedTo(room), true};
}

QWidget* MakeForm(QWidget* window, QSize size) {
  auto* form = new QWidget(window);
  form->setObjectName(QStringLiteral("Form"));
  form->setGeometry(QRect(QPoint(0, 0), size));
  return form;
}

QScrollArea* FitFormToScreen(QWidget* window, QWidget* form) {
  if (!FitWindow(form->size(), Room(window, kFrameAllowance), 0, 0).scrolls) return nullptr;
  auto* view = new QScrollArea(window);
  view->setObjectName(QStringLiteral("FormView"));
  view->setFrameShape(QFrame::NoFrame);
  // The view is no control: a Tab never stops on it, where nothing would
  // show the focus, and a click on the form's background leaves the focus
  // where it was, as where the form fits.
  view->setFocusPolicy(Qt::NoFocus);
  view->setWidgetResizable(false);
  view->setWidget(form);
  form->setProperty(kScrolledForm, true);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  Resize(window, view, kFrameAllowance);
  new FrameRefit(window, view);
  new FocusInView(view);
  return view;
}

Qt::Orientations ItsFormScrolls(const QWidget* control) {
  for (const QWidget* w = control->parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    if (!w->property(kScrolledForm).toBool()) continue;
    // The form's parent is the view's viewport.
    const auto* view = qobject_cast<const QScrollArea*>(w->parentWidget()->parentWidget());
    Qt::Orientations ways;
    if (view == nullptr) return ways;
    if (view->verticalScrollBar()->maximum() > 0) ways |= Qt::Vertical;
    if (view->horizontalScrollBar()->maximum() > 0) ways |= Qt::Horizontal;
    return ways;
  }
  return {};
}
