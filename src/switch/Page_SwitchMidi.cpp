// The switch's four MIDI messages: the MIDI grid of the Switch page.
// Its operations reach the controls only through the control tables.

#include "model/Module1.h"
#include "switch/Page_Switch.h"

void Page_Switch::DisplayChangeMidi(std::int64_t n) { Module1.SwitchSelectedSw = n; }
void Page_Switch::ChangedMidiCB(int, int) {}

void Page_Switch::ComboBox15_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox16_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox17_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox18_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox19_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox20_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox21_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox22_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox23_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox24_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox25_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox26_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox27_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox28_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox29_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox30_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox31_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox32_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox33_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox34_TextChanged(QComboBox*) {}
