#pragma once
// Where the keys of a window go when the user has put them on no control.
//
// Qt gives a window that becomes active (at its first showing, after a
// question box or another window closes, back from another program) the
// control it last had the focus on, and where it had none, or that control
// is gone from sight, the first control of its tab chain: a key pressed then
// acts on a control nobody chose. A window kept here holds the focus itself
// instead, where the program takes it from every control: keys reach no
// control, and the next Tab or Backtab enters the window's first or last
// control as from no focus at all.

class QWidget;

// From now on every activation of `window` gives the focus back to the
// control that had it, or to no control.
void KeepFocusThroughActivation(QWidget* window);

// Takes the keyboard focus from every control of `window`: the window holds
// it itself. A control with typing pending finishes it as the focus leaves.
void FocusNoControl(QWidget* window);

// The control of `window` that holds the keyboard focus within it, nullptr
// for none (the window holding it itself).
QWidget* FocusedControl(const QWidget* window);
