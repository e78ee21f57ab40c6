// The MIDI messages and the expression pedal of the shown preset: four tabs
// over a grid of 4 × 5 combo boxes, made by the page's form.
#include "preset/Page_Preset.h"

#include "form/Shapes.h"
#include "model/Module1.h"

void Page_Preset::DisplayMidiPage(std::int64_t tab) {
  // Only the mark under the shown tab stands.
  for (std::size_t t = 0; t < Module1.SelectPsMidi_BR.size(); ++t)
    Module1.SelectPsMidi_BR[t]->setVisible(static_cast<std::int64_t>(t) == tab);
}

void Page_Preset::FillMidiCB() {}

void Page_Preset::Btn_Midi_Action(int) {}

void Page_Preset::PsM_CB_TextChanged(int) {}
