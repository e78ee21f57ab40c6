// The switch's four MIDI messages: the MIDI grid of the Switch page.
// Its operations reach the controls only through the control tables; the
// work is done in SwitchMidiView, the byte rules in SwitchMidi.

#include <QComboBox>

#include "model/Module1.h"
#include "switch/Page_Switch.h"
#include "switch/SwitchMidi.h"
#include "switch/SwitchMidiView.h"

void Page_Switch::DisplayChangeMidi(std::int64_t n) { SwitchMidiView::DisplayMidi(n); }

void Page_Switch::ChangedMidiCB(int row, int column) { SwitchMidiView::StoreMidiChoice(row, column); }

namespace {

// Combo box `number` (15..34): the kit runs this only for a row the user
// chose, shown with its text.
void GridChanged(Page_Switch* page, int number) {
  page->ChangedMidiCB(SwitchMidi::RowOfCombo(number), SwitchMidi::ColumnOfCombo(number));
}

}  // namespace

void Page_Switch::ComboBox15_TextChanged(QComboBox*) { GridChanged(this, 15); }
void Page_Switch::ComboBox16_TextChanged(QComboBox*) { GridChanged(this, 16); }
void Page_Switch::ComboBox17_TextChanged(QComboBox*) { GridChanged(this, 17); }
void Page_Switch::ComboBox18_TextChanged(QComboBox*) { GridChanged(this, 18); }
void Page_Switch::ComboBox19_TextChanged(QComboBox*) { GridChanged(this, 19); }
void Page_Switch::ComboBox20_TextChanged(QComboBox*) { GridChanged(this, 20); }
void Page_Switch::ComboBox21_TextChanged(QComboBox*) { GridChanged(this, 21); }
void Page_Switch::ComboBox22_TextChanged(QComboBox*) { GridChanged(this, 22); }
void Page_Switch::ComboBox23_TextChanged(QComboBox*) { GridChanged(this, 23); }
void Page_Switch::ComboBox24_TextChanged(QComboBox*) { GridChanged(this, 24); }
void Page_Switch::ComboBox25_TextChanged(QComboBox*) { GridChanged(this, 25); }
void Page_Switch::ComboBox26_TextChanged(QComboBox*) { GridChanged(this, 26); }
void Page_Switch::ComboBox27_TextChanged(QComboBox*) { GridChanged(this, 27); }
void Page_Switch::ComboBox28_TextChanged(QComboBox*) { GridChanged(this, 28); }
void Page_Switch::ComboBox29_TextChanged(QComboBox*) { GridChanged(this, 29); }
void Page_Switch::ComboBox30_TextChanged(QComboBox*) { GridChanged(this, 30); }
void Page_Switch::ComboBox31_TextChanged(QComboBox*) { GridChanged(this, 31); }
void Page_Switch::ComboBox32_TextChanged(QComboBox*) { GridChanged(this, 32); }
void Page_Switch::ComboBox33_TextChanged(QComboBox*) { GridChanged(this, 33); }
void Page_Switch::ComboBox34_TextChanged(QComboBox*) { GridChanged(this, 34); }
