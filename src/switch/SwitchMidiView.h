#pragma once
// The MIDI grid of the Switch page: showing a switch's four messages with
// their PC numbering, captions, colours and enabled states, and storing the
// user's choice. Reaches the grid only through Module1's control tables.

#include <cstdint>

namespace SwitchMidiView {

// The four messages of switch n (0..9) of the shown switch page.
void DisplayMidi(std::int64_t n);
// Stores the row chosen in grid cell (row, column) into the shown switch and
// shows the switch again.
void StoreMidiChoice(int row, int column);
// Brings the value lists of grid row r to the numbering its message needs:
// "001".."128" for a PC message while PC OFFSET is 1, else "000".."127".
// Moves one number between the ends of each list; never refills it.
void Renumber(int r, int kind);

}  // namespace SwitchMidiView
