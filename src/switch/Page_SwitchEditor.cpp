// The switch function editor: the MAIN and AUDIO groups of the Switch page.
// Its operations reach the controls only through the control tables; the
// work is done in SwitchEditorView, the byte rules in SwitchRecord.

#include <QComboBox>

#include "model/Module1.h"
#include "switch/Page_Switch.h"
#include "switch/SwitchEditorView.h"
#include "switch/SwitchRecord.h"

namespace V = SwitchEditorView;

void Page_Switch::FillSwitchCB() { V::FillLists(); }

void Page_Switch::DisplaySwitchCB(std::int64_t n) { V::DisplaySwitch(n); }

void Page_Switch::DisplayChangeAudio(std::int64_t n) { V::DisplayAudio(n); }

void Page_Switch::FillSwitchTypeChange(std::int64_t n) { V::ArrangeForType(n); }

void Page_Switch::ChangedTypeCB(int k) { V::StoreMainChoice(k); }

void Page_Switch::ChangedAudioCB(int r, int column) { V::StoreAudioChoice(r, column); }

namespace {

// A LOOP box's choice: " NULL" is never chosen, " NONE" is shown.
void ShowLoopChoice(QComboBox* box) {
  if (box->currentIndex() == SwitchRecord::AudioNull) V::ShowRow(box, 0);
}

}  // namespace

// The kit runs these only for a row the user chose, shown with its text.
void Page_Switch::ComboBox1_TextChanged(QComboBox*) { ChangedTypeCB(0); }
void Page_Switch::ComboBox2_TextChanged(QComboBox*) { ChangedTypeCB(1); }
void Page_Switch::ComboBox3_TextChanged(QComboBox*) { ChangedTypeCB(2); }
void Page_Switch::ComboBox4_TextChanged(QComboBox*) { ChangedTypeCB(3); }
void Page_Switch::ComboBox5_TextChanged(QComboBox*) { ChangedTypeCB(4); }
void Page_Switch::ComboBox6_TextChanged(QComboBox*) { ChangedTypeCB(5); }
void Page_Switch::ComboBox7_TextChanged(QComboBox* box) { ShowLoopChoice(box); ChangedAudioCB(0, 0); }
void Page_Switch::ComboBox8_TextChanged(QComboBox* box) { ShowLoopChoice(box); ChangedAudioCB(1, 0); }
void Page_Switch::ComboBox9_TextChanged(QComboBox* box) { ShowLoopChoice(box); ChangedAudioCB(2, 0); }
void Page_Switch::ComboBox10_TextChanged(QComboBox* box) { ShowLoopChoice(box); ChangedAudioCB(3, 0); }
void Page_Switch::ComboBox11_TextChanged(QComboBox*) { ChangedAudioCB(0, 1); }
void Page_Switch::ComboBox12_TextChanged(QComboBox*) { ChangedAudioCB(1, 1); }
void Page_Switch::ComboBox13_TextChanged(QComboBox*) { ChangedAudioCB(2, 1); }
void Page_Switch::ComboBox14_TextChanged(QComboBox*) { ChangedAudioCB(3, 1); }
