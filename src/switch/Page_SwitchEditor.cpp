// The switch function editor: the MAIN and AUDIO groups of the Switch page.
// Its operations reach the controls only through the control tables.

#include "model/Module1.h"
#include "switch/Page_Switch.h"

void Page_Switch::FillSwitchCB() {}

void Page_Switch::DisplaySwitchCB(std::int64_t n) {
  Module1.SwitchSelectedSw = n;
  // The MIDI group is shown last, after the editor has been arranged.
  DisplayChangeMidi(n);
}

void Page_Switch::DisplayChangeAudio(std::int64_t) {}
void Page_Switch::FillSwitchTypeChange(std::int64_t) {}
void Page_Switch::ChangedTypeCB(int) {}
void Page_Switch::ChangedAudioCB(int, int) {}

void Page_Switch::ComboBox1_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox2_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox3_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox4_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox5_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox6_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox7_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox8_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox9_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox10_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox11_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox12_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox13_TextChanged(QComboBox*) {}
void Page_Switch::ComboBox14_TextChanged(QComboBox*) {}
