#pragma once
// The switch function editor on the Switch page's controls: showing a switch
// in the MAIN, AUDIO and MIDI groups, arranging the editor for its type, and
// storing the user's MAIN and AUDIO choices. Everything reaches its controls
// through the control tables of Module1, so any instance of the page may run
// it. Rows, lists, captions and states set here are the program's own: they
// run no handler, and showing a switch writes nothing into DataSwitch.

#include <QStringList>
#include <cstdint>

class QComboBox;
class QLabel;

namespace SwitchEditorView {

// Whole editor for switch n (0..9) of the shown switch page.
void DisplaySwitch(std::int64_t n);
// Captions, lists and enabled states for the type of switch n.
void ArrangeForType(std::int64_t n);
// The four audio slots of switch n.
void DisplayAudio(std::int64_t n);
// Every list of the editor in its standing rows.
void FillLists();

// Stores the row chosen in MAIN combo box n (0..5) into the shown switch and
// shows it again after a TYPE change.
void StoreMainChoice(int n);
// Stores LOOP (column 0) or POLARITY of audio slot r and shows the switch again.
void StoreAudioChoice(int r, int column);

// ---- Helpers shared with the MIDI grid ----

// The absolute switch of switch n on the shown page, or -1 when the page
// state points outside the 60 records.
int AbsoluteSwitch(std::int64_t n);
// Selects `row`, or shows no row and an empty text when the list has no such row.
void ShowRow(QComboBox* box, int row);
// Replaces the list without running a handler.
void SetRows(QComboBox* box, const QStringList& rows);
void SetTextColor(QLabel* label, unsigned rgb);
// The colour a caption is drawn in.
unsigned TextColor(const QLabel* label);

}  // namespace SwitchEditorView
