#include "form/ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "form/WindowFocus.h"

namespace {

// Marks the form of a window that scrolls it.
const char* const kScrolledForm = "scrolledForm";

QSize& OverriddenSize() {
  static QSize size;
  return size;
}

// Set while GiveFocusBack hands the focus back: that focus moves no view.
bool& FocusComingBack() {
  static bool back = false;
  return back;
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

// The control that `focus` belongs to: the focus of a combo box lies on its
// line edit, and the box is what the user sees and aims at.
QWidget* ControlOf(const QScrollArea* view, QWidget* focus) {
  QWidget* control = focus;
  while (control->parentWidget() != view->widget() && qobject_cast<QComboBox*>(control->parentWidget()) != nullptr)
    control = control->parentWidget();
  return control;
}

// Whether `key`, pressed on `control`, can act on it. Only such a key brings
// the control into view: one that acts on nothing must not scroll the page
// away from where the user put it (Alt held for Alt+Tab to another program,
// say). The exact test would be whether the control takes the key, but Qt
// tells that only once the control has acted on it: too late for a list
// the key opens, which would open beside the box out of view and stay there
// while the view moved. So the keys are named here. A character (with or
// without Ctrl: typing, a search in a list, space, a copy or a paste) counts;
// of the keys that give no character only those that edit, move in or open
// a control, or press it:
// - not a modifier alone, which only starts a shortcut or a switch of
//   program, nor the keyboard's own keys (volume, media, Print, Pause),
//   which reach the window as keys too;
// - not Tab and Backtab, which act on the control they move the focus to:
//   that one comes into view as it takes the focus, the one left stays put;
// - not Escape, which only takes back (typing left in a box, made where the
//   user saw it), and on a closed box does nothing at all;
// - not a function key, but F4 on a box, which opens its list.
bool KeyMayAct(const QKeyEvent* key, const QWidget* control) {
  // Qt numbers the keys that give no character from Escape on.
  if (key->key() < Qt::Key_Escape) return true;
  switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Menu:
    case Qt::Key_Select:
    case Qt::Key_Copy:
    case Qt::Key_Cut:
    case Qt::Key_Paste:
    case Qt::Key_Undo:
    case Qt::Key_Redo:
      return true;
    case Qt::Key_F4:
      return qobject_cast<const QComboBox*>(control) != nullptr;
    default:
      return false;
  }
}

// Brings all of `control` into view, with a little room around it for its
// focus ring. Tab alone does less: it shows a text field's cursor, not the
// field, and a click or the program giving a control the focus shows nothing.
void ShowWhole(QScrollArea* view, QWidget* control) {
  const QWidget* shown = ControlOf(view, control);
  constexpr int kRoom = 8;
  const QRect area(shown->mapTo(view->widget(), QPoint(0, 0)), shown->size());
  view->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + kRoom, area.height() / 2 + kRoom);
}

// Brings the control the focus moves to into view. One that takes it from a
// press of the mouse waits for the button to come up: moved under the pointer
// before then, it would not get the release, and a button so pressed would
// not act. The focus that comes back to a control when its window becomes
// active again, when a list or a box closes, or when the program hands it
// back (GiveFocusBack: a page shown again by a click on its button) moves
// nothing: the page would jump away from where the user scrolled it, and
// under the pointer a control the user never aimed at. A key that acts on
// the focused control does bring it into view (KeyMayAct): the user sees
// what the key changes.
class FocusInView : public QObject {
 public:
  explicit FocusInView(QScrollArea* view) : QObject(view), view_(view) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !FocusComingBack())
        Show(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::KeyPress && IsKeyReceiver(watched)) {
      auto* focus = static_cast<QWidget*>(watched);
      if (InForm(focus) && KeyMayAct(static_cast<QKeyEvent*>(event), ControlOf(view_, focus))) Show(focus);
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
  // The control a key goes to first: its window's focus, whether or not
  // the application names it. Without a window manager nothing makes the
  // window active again once a box or another window of the program closes:
  // the application then names no focus, and the window's keys still reach
  // the control it holds the focus on. The parents a key travels on to
  // after are not it.
  static bool IsKeyReceiver(QObject* watched) {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    return !w->isWindow() && w->window()->focusWidget() == w;
  }

  bool InForm(const QWidget* control) const {
    return control != nullptr && view_->widget() != nullptr && view_->widget()->isAncestorOf(control);
  }

  void Show(QWidget* control) {
    if (!InForm(control)) return;
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
      ShowWhole(view_, control);
    else
      waiting_ = true;
  }

  QScrollArea* view_;
  bool waiting_ = false;
};

// The scrolled view of a form. Qt's view brings the control that Tab moves
// the focus to into view, and Qt moves the focus on the same way where a
// focused control is hidden or disabled; the view then shows the control of
// the form that had the focus last. Where the window took the focus itself
// (a page hidden with its control, a button locked), that is the control
// taken away, and the view jumped to it, out of sight or not. Only the
// control that holds the focus now comes into view; where no control of the
// form holds it, the view stays where it stands.
class FormView : public QScrollArea {
 public:
  explicit FormView(QWidget* parent) : QScrollArea(parent) {}

 protected:
  bool focusNextPrevChild(bool next) override {
    if (!QWidget::focusNextPrevChild(next)) return false;
    QWidget* focus = window()->focusWidget();
    if (focus != nullptr && widget() != nullptr && widget()->isAncestorOf(focus)) ensureWidgetVisible(focus);
    return true;
  }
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
  auto* view = new FormView(window);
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

void GiveFocusBack(QWidget* control, Qt::FocusReason reason) {
  FocusComingBack() = true;
  control->setFocus(reason);
  FocusComingBack() = false;
  // Tab selects a box's text of itself; a control given back takes typing
  // as the user left it.
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) RestoreTyping(control);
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
