#pragma once
// The controls every form of the editor is made of, with the house look:
// white captions on the 0x1F1F1F background, rounded white frames, list
// combos that take typed text only when it matches a row. Forms keep their
// geometry in tables (form/FormKit.h) and make each control through these;
// `geometry` is always in the parent's own coordinates here.
//
// Every combo box and slider made here ignores the mouse wheel unless it has
// the keyboard focus (GuardWheel), so a wheel turned over a page never
// rewrites the record or the setting under the pointer. Where the page
// scrolls up and down in its window (a screen too low for it,
// form/ScreenFit.h), every box and slider ignores it, focused or not, and the
// wheel scrolls the page; where the page scrolls only sideways (a screen too
// narrow for it), they ignore the sideways wheel, which scrolls the page. The
// arrow keys still step a focused box or slider, and an open list still takes
// the wheel.
// Lists scroll with the wheel, focused or not: they are read by scrolling,
// and the wheel never changes their selection.
//
// Every button, check box, combo box, list and slider made here shows the
// keyboard focus with the same ring (MarkFocus); a slider focused by a click
// shows it as a clicked box does.

#include <QColor>
#include <QRect>
#include <QString>

class Canvas;
class Oval;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QWidget;
class RoundRectangle;

// The page background and the caption colour of every form.
inline const QColor kFormBack(0x1F, 0x1F, 0x1F);
inline const QColor kFormInk(0xFF, 0xFF, 0xFF);
// The ring around the control that has the keyboard focus: the orange of the
// strip under the shown page's button, unlike the style's blue outline of a
// default button and the grey of a disabled control.
inline const QColor kFocusInk(0xFF, 0x80, 0x00);

// Paints `window` with the dark background behind everything on it.
void PaintDarkBackground(QWidget* window);

// A caption: white, transparent, one line, not selectable. Without a
// vertical flag in `align` the text is centred vertically.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    Qt::Alignment align = Qt::AlignLeft);
// Gives a caption another text colour (greyed headers, for instance).
void SetCaptionColour(QLabel* caption, const QColor& colour);
// The rounded frame that groups controls: 0x1F1F1F fill, white border,
// corners of `corner` × `corner`.
RoundRectangle* MakeFrame(QWidget* parent, const char* name, const QRect& geometry, int corner = 16);
// A tab mark: a square-cornered blue bar with a black border under a tab
// button.
RoundRectangle* MakeTabMark(QWidget* parent, const char* name, const QRect& geometry);
// A push button. With the focus, Return and Enter press it as space does: it
// goes down with the key and clicks as the key comes up, once however long
// the key is held (form/HeldKeys.h). `isDefault` gives it the default-button mark: where its
// window lets Return press it (PressDefaultOnReturn), Return in a control
// that does not take the key presses it too.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                        bool isDefault = true);
// A list the user picks from or types into: typed text never becomes a new
// row and no completer offers rows on its own. Bind it with BindTypedText.
QComboBox* MakeListCombo(QWidget* parent, const char* name, const QRect& geometry);
// A popup menu: a list the user can only pick from.
QComboBox* MakePopupMenu(QWidget* parent, const char* name, const QRect& geometry);
// A one-line text field: black text on white, centred, with a border;
// `maxLength` 0 leaves the length open.
QLineEdit* MakeTextField(QWidget* parent, const char* name, const QRect& geometry, int maxLength = 0);
// A list box of one column: single selection that the user may also clear
// (Ctrl+click), vertical scroll bar only when needed, no horizontal one, no
// dragging. Rows are white on 0x1F1F1F; the selected row's text is 0x1F1F1F
// on the selection highlight.
QListWidget* MakeListBox(QWidget* parent, const char* name, const QRect& geometry);
// A check box without text of its own (its caption is a separate label).
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QRect& geometry);
// A horizontal slider: 0 to 100 at 0, steps of 1 and pages of 20, no tick
// marks, its value changed only when a drag ends; its focus shows after a
// click too.
QSlider* MakeSlider(QWidget* parent, const char* name, const QRect& geometry);
// A picture cell: transparent, never takes the focus, no picture yet.
Canvas* MakeCanvas(QWidget* parent, const char* name, const QRect& geometry);
// An LED: 0x1F1F1F fill with a white border.
Oval* MakeOval(QWidget* parent, const char* name, const QRect& geometry);

// Draws the focus ring on `control` while it has the keyboard focus and its
// window has been used from the keyboard (Tab, Backtab or a shortcut moved
// the focus there), as desktop programs show the focus: clicks alone show no
// ring. `inset` is the ring's distance from the control's edge, so that a
// button keeps its own outline (the default-button mark) around the ring.
// With `anyFocus`, before the keyboard is used the control shows the focus
// all the same, with the outline that the style draws around a focused box
// (a clicked slider, which the wheel then steps, shows it as a clicked box
// does). The makers above already do this.
void MarkFocus(QWidget* control, int inset = 0, bool anyFocus = false);

// Makes `control`, one that steps with the wheel, ignore the mouse wheel
// while it lacks the keyboard focus, and also with the focus where its form
// scrolls up and down, or sideways for a sideways wheel: the wheel then goes
// on to the parent as if the control were not there. The combo and slider
// makers above already do this.
void GuardWheel(QWidget* control);

// Makes Return and Enter in `window` press its enabled default button (one
// made with `isDefault`), as in a dialog, where the focused control does not
// take the key itself: a focused button presses itself, an open list picks
// its row, and a box with typed text finishes the typing before the button
// is pressed. With no enabled default button the key does nothing.
void PressDefaultOnReturn(QWidget* window);
