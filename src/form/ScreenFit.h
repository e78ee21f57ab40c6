#pragma once
// Windows on screens smaller than their form: a laptop screen, or a desktop
// scaled up. Such a window opens at the largest size that fits the screen's
// room for windows and its form scrolls inside it; the form keeps every
// control where it is, only the view onto it is smaller. Where the form fits,
// the window holds it as before, with no scroll bar and no view in between.
//
// The fit is chosen when the window is built, for the screen it opens on; a
// window moved to another screen, or a change of scale while the program
// runs, keeps its size until the next start.

#include <QSize>
#include <Qt>

class QScrollArea;
class QWidget;

// The size of the room for windows on the screen `window` opens on (the
// screen less the desktop's panels), or the size tests have set.
QSize AvailableScreenSize(const QWidget* window);
// Makes AvailableScreenSize answer `size` from now on, whatever the screen;
// an empty size goes back to the real screen. For tests and tools.
void SetAvailableScreenSize(QSize size);

struct WindowFit {
  QSize size;            // the window's inner size
  bool scrolls = false;  // the form lies in a scrolled view
};
// How a window holding a form of size `form` fits `room` (the room for
// windows less the window's frame): at the form's own size where it fits;
// else at the largest size that fits, but no larger than the form with the
// scroll bars it then needs. `vbarWidth` and `hbarHeight` are the room a
// vertical and a horizontal scroll bar take.
WindowFit FitWindow(QSize form, QSize room, int vbarWidth, int hbarHeight);

// The surface a window's controls lie on: a transparent child of `window`
// at 0, 0 of `size`, so that the window looks as if they lay on it directly.
QWidget* MakeForm(QWidget* window, QSize size);

// `form` is the only content of `window`, a child at 0, 0 of its final size.
// Where it does not fit the screen, this moves it into a scrolled view that
// fills the window, sizes the window to fit (a fixed-size window stays fixed
// at its new size, a resizable one grows no larger than fits) and brings into
// view the control the keyboard focus moves to, or the focused control a key
// acts on (not for a modifier alone, Escape, a function key it has no use
// for, or a volume or media key). Nothing else moves the view: not the focus
// that comes back to a control as the window becomes active again, a list
// closes or GiveFocusBack hands it back, nor a control the focus is taken
// from (a page hidden); once the window shows with a frame, that frame
// decides the size again.
// Returns the view, or nullptr where the form fits and nothing changed.
QScrollArea* FitFormToScreen(QWidget* window, QWidget* form);

// Gives `control` the keyboard focus back where it lies, as the focus comes
// back to a control when its window is active again: the view stays where it
// stands, and the first key that acts on the control brings it into view.
// For the control the user left the focus on, handed back by the program
// after a click elsewhere (a page button) or a job that took it away; and
// for the control the focus goes on to from one a click disabled, which
// `reason` then says came by Tab. A control given back (no Tab) takes typing
// as it did when the focus left it (RestoreTyping): text selected then is
// selected again.
void GiveFocusBack(QWidget* control, Qt::FocusReason reason = Qt::OtherFocusReason);

// The ways the form that `control` lies on scrolls: none where the form
// fits its window; else, of the view that FitFormToScreen made for it, each
// way it has room to scroll.
Qt::Orientations ItsFormScrolls(const QWidget* control);
