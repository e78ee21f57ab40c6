// The MIDI messages and the expression pedal of the shown preset: four tabs
// over a grid of 4 × 5 combo boxes, made by the page's form. The work is done
// through the shared control tables (preset/PresetMidiPanel.h), so these
// operations give the same result on any instance of the page.
#include <QComboBox>

#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "preset/PresetMidi.h"
#include "preset/PresetMidiPanel.h"

void Page_Preset::DisplayMidiPage(std::int64_t tab) { PresetMidiPanel::Display(tab); }

void Page_Preset::FillMidiCB() { PresetMidiPanel::FillGridLists(); }

void Page_Preset::Btn_Midi_Action(int n) {
  if (n < 1 || n > PresetMidi::TabCount) return;
  // Pressing the shown tab's button draws it again; that changes no data.
  Module1.PresetMidiPage = n - 1;
  DisplayMidiPage(Module1.PresetMidiPage);
}

void Page_Preset::PsM_CB_TextChanged(int k) {
  if (k < 1 || k > PresetMidi::GridCells) return;
  // The kit runs this only for a row the user chose, and the box shows it.
  ChangedPsMidiCB((k - 1) / PresetMidi::GridCols, (k - 1) % PresetMidi::GridCols);
}

void Page_Preset::ChangedPsMidiCB(std::int64_t row, std::int64_t column) { PresetMidiPanel::Store(row, column); }
