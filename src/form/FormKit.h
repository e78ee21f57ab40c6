#pragma once
// The form kit: every page and window declares its controls as a table of
// FormRow in its own coordinates and builds them with BuildForm; the kit
// holds the one copy of the rules that all forms share.
//
//   const FormRow kForm[] = {
//       {"RoundRectangle1", FormKind::Frame, nullptr, {0, 25, 558, 180}},
//       {"Btn_Search", FormKind::Button, "RoundRectangle1", {428, 52, 90, 28}, "SEARCH", kButtonFace},
//   };
//   BuildForm(this, kForm);
//
// - Geometry is in form coordinates also for a control inside a frame; the
//   kit places the child relative to its frame.
// - Repeated controls are rows made in a loop; RowName gives them names that
//   live for the whole run.
// - Combo boxes and sliders ignore the wheel unless focused (where the
//   wheel scrolls the form, always); lists always scroll with it
//   (FormControls.h).
// - Editable combo boxes: BindTypedText. Title fields: BindEditedText.
//   Keys let go in a control: BindKeyReleased. Rows picked from a list:
//   BindPickedRow.

#include <QHash>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "form/FormControls.h"

class QComboBox;
class QFont;
class QLineEdit;
class QListWidget;
class QObject;
class QWidget;

enum class FormKind {
  Frame,        // RoundRectangle; option: corner size (0: 16); colour: fill
  TabMark,      // RoundRectangle, square blue bar
  Label,        // QLabel; colour: text colour
  Button,       // QPushButton; option: 1 makes it the form's default button
  ComboBox,     // QComboBox, editable, no completer, typed text never inserted
  PopupMenu,    // QComboBox, pick only
  TextField,    // QLineEdit; option: most characters (0: open)
  ListBox,      // QListWidget
  CheckBox,     // QCheckBox
  Canvas,       // Canvas
  Oval,         // Oval
  Slider,       // QSlider, horizontal, 0 to 100, value on release, focus ring
  ProgressBar,  // QProgressBar, 0 to 100
  Timer,        // QTimer, repeating, precise; option: period in ms
};

// A font by the forms' names ("Arial", "Consolas", "System"); sizes are
// pixels, 0 the interface size. No family: the toolkit's own font is kept.
struct FormFace {
  const char* family = nullptr;
  int size = 0;
  bool bold = false;
  bool italic = false;
};
QFont FontOf(const FormFace& face);

struct FormRow {
  const char* name;
  FormKind kind;
  const char* parent;  // a frame made by an earlier row; nullptr: the form
  QRect geometry;      // form coordinates
  const char* text = "";
  FormFace face = {};
  Qt::Alignment align = Qt::AlignLeft;  // labels and text fields
  int option = 0;                       // see FormKind
  int colour = -1;                      // 0xRRGGBB, see FormKind; -1: the kind's own
};

// Makes the controls of `rows` on `form` in row order (a frame before the
// controls it holds) and returns them in the same order. A parent that no
// earlier row made is a fault of the table: the control then goes on the
// form, and a debug build stops.
std::vector<QObject*> BuildForm(QWidget* form, const FormRow* rows, std::size_t count);
inline std::vector<QObject*> BuildForm(QWidget* form, const std::vector<FormRow>& rows) {
  return BuildForm(form, rows.data(), rows.size());
}
template <std::size_t N>
std::vector<QObject*> BuildForm(QWidget* form, const FormRow (&rows)[N]) {
  return BuildForm(form, rows, N);
}

// stem + number, with `digits` leading zeros ("CV_Loop" 7, 3 -> "CV_Loop007");
// the text lives for the whole run, so rows made in loops can point at it.
const char* RowName(const char* stem, int number, int digits = 0);

// The made controls by name, for forms that look many of them up (findChild
// walks the whole tree at every call).
using FormIndex = QHash<QString, QObject*>;
FormIndex IndexByName(const std::vector<QObject*>& made);

// Sets the keyboard order of the named controls of `form`, in list order.
void ChainTabOrder(QWidget* form, const std::vector<const char*>& names);
void ChainTabOrder(const FormIndex& index, const std::vector<const char*>& names);

// Runs `handler` when the user chooses a row of `box` that it does not show
// already: a row picked from its list (at once), or typed text that names a
// row (RowMatch.h) when the user has finished typing (Return, the focus
// leaving the box, or a press of the mouse anywhere else in its window, which
// finishes the typing before it acts): judging every keystroke would snap the
// text to a row before the user could finish typing. Where the box shows no
// row, every row chosen is new. Nothing else runs it:
// - picking the row shown, or typing text that names it, only shows that
//   row's text again;
// - typed text that names no row is replaced by the text of the row shown
//   (empty where none is shown);
// - Escape puts back the text of the row shown and drops the typing;
// - opening the list: the typing stays pending and the list marks the row it
//   names (the row shown when it names none). The list closes by a pick,
//   judged as above, or by nothing (Escape, a click outside it), which drops
//   the typing as Escape does; Return, Enter, F4 and Alt+Down pick the
//   marked row, and nothing where the list marks none. In a list that marks
//   no row, the first key that moves its cursor marks one: Down, Up,
//   PageDown, PageUp and Home the first row, End the last;
// - typing in a box that the program disables or hides before the user
//   finished it;
// - rows and texts that the program sets.
// When `handler` runs, the box shows the chosen row and its text. The
// handler runs in `context`, and never after it dies.
void BindTypedText(QComboBox* box, QObject* context, std::function<void()> handler);
// Forgets text the user typed into `box` and has not finished: for code that
// shows a row whose text may equal the typed one (then the box keeps the
// text and nothing else tells the typing apart from the program's row).
void DropTypedText(QComboBox* box);

// Runs `handler` after every change the user makes to the text of `field`
// (typing, paste, cut, undo, drop), and not for keys that change nothing or
// for texts that the program sets.
void BindEditedText(QLineEdit* field, QObject* context, std::function<void()> handler);

// Runs `handler` when the user lets go of a key in `control` that went down
// in it since it got the focus, also of one that changes nothing (an arrow,
// End, Shift). A key that went down elsewhere and comes up in the control
// runs nothing, however the focus came there: a Tab or Shift+Tab that only
// passes through (both its keys went down in the control left), a click, the
// program or the window's activation. A held key runs it once, when it comes
// up; under X11 it may run at a repeat's release instead, so it must bear
// running again.
void BindKeyReleased(QWidget* control, QObject* context, std::function<void()> handler);

// Runs `handler` when the user picks a row of `list`: a double-click on a
// row, or Return or keypad Enter on the marked row under the list's cursor.
// A single click never runs it, whatever the style says about activating a
// row on a single click; neither does Return where the cursor stands on no
// marked row. A held Return picks once (form/HeldKeys.h). The list keeps
// Return and Enter without modifiers: they never reach its window.
void BindPickedRow(QListWidget* list, QObject* context, std::function<void()> handler);
