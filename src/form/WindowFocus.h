#pragma once
// Where the keys of a window go when the user has put them on no control,
// and where they go when the program takes away the control they were on.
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

// Where the focus goes when the program hides or disables the control that
// holds it. Qt then asks the window for the next control, as for a Tab, and
// would hand it on with no ring to show where it went, or, with none to take
// it, leave it to the window's next activation.
// - A control hidden (a page left by a click on another page's button): to
//   no control. A key meant for the control gone would act on one nobody
//   chose, out of sight.
// - A control disabled (the data window's PASSWORD once accepted): on to
//   the next control of the window's Tab order that can take it, or the one
//   DisableLeadingTo names, as Tab would: an editable box's text selected,
//   so that typing replaces it, and its ring shown whether the choice was
//   made by a key or a click: a key must never act on a control whose focus
//   the user cannot see. After a key, a form that scrolls brings that
//   control into view as Tab does; after a click it stays where the user
//   put it, under the pointer, until a key acts on the control
//   (GiveFocusBack). With no control to take it, to no control.
// Code that must leave the focus on no control as it disables controls (the
// lock around a transfer) takes it there first.
//
// From now on `window` keeps this rule. Qt asks the window through its
// focusNextPrevChild, which must let FocusPastControlTakenAway answer first:
//   bool focusNextPrevChild(bool next) override {
//     return FocusPastControlTakenAway(this) || QWidget::focusNextPrevChild(next);
//   }
void KeepFocusPastControlsTakenAway(QWidget* window);
// True where the control of `window` with the focus is hidden or disabled:
// the focus has then gone where the rule above says.
bool FocusPastControlTakenAway(QWidget* window);

// The focus goes on from `control` by the rule above, as if `control` had
// held it as it was disabled: for the control the program would give the
// focus back to (a page shown again) that the program disabled meanwhile.
// Where a control of the window holds the focus, it stays there.
void PassFocusOnFrom(QWidget* control);

// Held by a page while it shows a record: it sets rows, texts and enabled
// states one control after another, so that halfway through, the controls
// not yet reached still stand as the record shown before left them. A
// control disabled under the focus then would hand it on by that mix: past
// a box the new record enables, or onto one it disables next. While one is
// held, the focus of a control disabled waits on the window (keys reach no
// control); once the last one held ends, the focus goes on from that control
// by the rule above, in the record as shown, and back to the control itself
// where the record enables it again. Nests: only the outermost one passes
// the focus on. A key typed right after the click that made the page show
// the record finds the focus already placed.
class ShowingRecord {
 public:
  ShowingRecord();
  ~ShowingRecord();
  ShowingRecord(const ShowingRecord&) = delete;
  ShowingRecord& operator=(const ShowingRecord&) = delete;
};

// The text of `control` (a text field, or an editable box's own) takes
// typing as it did when the focus last left it: text that was selected then
// is selected again, so that typing replaces it rather than joins it, also
// where the program has shown the same row again meanwhile; a partial
// selection, or a caret with nothing selected, comes back where the text is
// the same as then. For the program that gives the control the
// focus back (GiveFocusBack); the window's own activation keeps the
// selection as it is.
void RestoreTyping(QWidget* control);

// Disables `control`; where it holds the focus, the focus goes on to `next`
// in place of the next control of the Tab order, where the user's next step
// lies elsewhere than that order says (the second port chosen leads on to
// CONNECT, which comes after SEARCH). Where `next` cannot take the focus as
// Tab would give it, the rule above holds.
void DisableLeadingTo(QWidget* control, QWidget* next);
