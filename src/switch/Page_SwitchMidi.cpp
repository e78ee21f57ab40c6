// The switch's four MIDI messages: the MIDI grid of the Switch page.
// Its operations reach the controls only through the control tables; the
// work is done in SwitchMidiView, the byte rules in SwitchMidi.

#include <QComboBox>

#include "model/Module1.h"
#include "switch/Page_Switch.h"
#include "switch/SwitchEditorView.h"
#include "switch/SwitchMidi.h"
#include "switch/SwitchMidiView.h"

void Page_Switch::DisplayChangeMidi(std::int64_t n) { SwitchMidiView::DisplayMidi(n); }

void Page_Switch::ChangedMidiCB(int row, int column) { SwitchMidiView::StoreMidiChoice(row, column); }

namespace {

// Combo box `number` (15..34): its text brought back to a row, then stored.
void GridChanged(Page_Switch* page, QComboBox* box, int number) {
  if (!SwitchEditorView::SnapToRow(box)) return;
  page->ChangedMidiCB(SwitchMidi::RowOfCombo(number), SwitchMidi::ColumnOfCombo(number));
}

}  // namespace

void Page_Switch::ComboBox15_TextChanged(QComboBox* box) { GridChanged(this, box, 15); }
void Page_Switch::ComboBox16_TextChanged(QComboBox* box) { GridChanged(this, box, 16); }
void Page_Switch::ComboBox17_TextChanged(QComboBox* box) { GridChanged(this, box, 17); }
void Page_Switch::ComboBox18_TextChanged(QComboBox* box) { GridChanged(this, box, 18); }
void Page_Switch::ComboBox19_TextChanged(QComboBox* box) { GridChanged(this, box, 19); }
void Page_Switch::ComboBox20_TextChanged(QComboBox* box) { GridChanged(this, box, 20); }
void Page_Switch::ComboBox21_TextChanged(QComboBox* box) { GridChanged(this, box, 21); }
void Page_Switch::ComboBox22_TextChanged(QComboBox* box) { GridChanged(this, box, 22); }
void Page_Switch::ComboBox23_TextChanged(QComboBox* box) { GridChanged(this, box, 23); }
void Page_Switch::ComboBox24_TextChanged(QComboBox* box) { GridChanged(this, box, 24); }
void Page_Switch::ComboBox25_TextChanged(QComboBox* box) { GridChanged(this, box, 25); }
void Page_Switch::ComboBox26_TextChanged(QComboBox* box) { GridChanged(this, box, 26); }
void Page_Switch::ComboBox27_TextChanged(QComboBox* box) { GridChanged(this, box, 27); }
void Page_Switch::ComboBox28_TextChanged(QComboBox* box) { GridChanged(this, box, 28); }
void Page_Switch::ComboBox29_TextChanged(QComboBox* box) { GridChanged(this, box, 29); }
void Page_Switch::ComboBox30_TextChanged(QComboBox* box) { GridChanged(this, box, 30); }
void Page_Switch::ComboBox31_TextChanged(QComboBox* box) { GridChanged(this, box, 31); }
void Page_Switch::ComboBox32_TextChanged(QComboBox* box) { GridChanged(this, box, 32); }
void Page_Switch::ComboBox33_TextChanged(QComboBox* box) { GridChanged(this, box, 33); }
void Page_Switch::ComboBox34_TextChanged(QComboBox* box) { GridChanged(this, box, 34); }
