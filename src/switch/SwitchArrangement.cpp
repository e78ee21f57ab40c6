/*
 * Maps a switch type to a description of the editor: it starts from a plain default with MAIN rows
 * 2 to 5 unused, then each case overrides only what its type needs, and no control is touched.
 */
#include "switch/SwitchArrangement.h"

#include "switch/SwitchRecord.h"

namespace SwitchArrangement {

Arrangement For(int type, int absoluteSwitch) {
  namespace R = SwitchRecord;
  const QStringList none{R::NoneRow()};
  const MainRow unused{false, true, none};
  Arrangement a{};
  a.type = type;
  a.main[0] = {true, false, {}};
  a.main[1] = {true, false, {}};
  // An unused row still asks for a rebuild, so its list shrinks to the single none row instead of
  // keeping the previous type's choices.
  for (int k = 2; k <= 5; ++k) a.main[k] = unused;
  a.optionCaption = QStringLiteral("SWITCH.FUNC");
  a.audioUsable = false;
  a.polarityOff = true;
  a.midiUsable = true;

  switch (type) {
    case R::TypeOff:
      // Only the usable flag changes, so the LED list stays filled while greyed.
      a.main[1].usable = false;
      a.midiUsable = false;
      break;
    case R::TypePreset:
      a.optionCaption = QStringLiteral("PRESET #");
      a.main[2] = {true, true, R::PresetRows()};
      break;
    case R::TypeIa:
      a.main[2] = {true, true, R::SwitchFuncRows()};
      a.main[3] = {true, true, R::ChangeRows()};
      a.main[4] = {true, true, R::GroupRows()};
      a.main[5] = {true, true, R::MidiInRows(absoluteSwitch)};
      a.audioUsable = true;
      a.polarityOff = false;
      break;
    case R::TypePageMuteUp:
    case R::TypePageMuteDown:
      a.audioUsable = true;
      a.polarityOff = false;
      break;
    default:  // TAP, 6..15 and any stored value above 15
      break;
  }
  return a;
}

}  // namespace SwitchArrangement
