#pragma once
// The Preset page's MIDI panel as drawn on its controls. Everything reaches
// the controls through the shared control tables (`SelectPsMidi_CB`,
// `SelectPsMidi1_LL`, `SelectPsMidi2_LL`, `SelectPsMidi_BR`), so it works
// from any instance of the page. Rows, texts and selections set here never
// run a handler: signals are held back around each change, and the handlers
// react to the user's own acts only.

#include <cstdint>

class QComboBox;

namespace PresetMidiPanel {

// Empties the 20 grid lists and gives them their value lists; selects no row.
void FillGridLists();

// Draws MIDI tab `tab` (0..3) of preset `PresetNumber` from the memory image:
// tab strip, row captions, headers and their colours, visible and enabled
// boxes, the shape of the lists that depend on the record, and every
// selection. A value without a row in its list is shown with no row and an
// empty text. Writes no memory image; does nothing for a tab outside 0..3.
void Display(std::int64_t tab);

// Stores the selected row of grid cell (row, col) into preset
// `PresetNumber` for the tab `PresetMidiPage`, reshapes that grid row's
// lists after a kind choice, and redraws the tab.
void Store(std::int64_t row, std::int64_t col);

}  // namespace PresetMidiPanel
