#pragma once
// How the switch function editor arranges itself for a switch type, as data:
// which MAIN, AUDIO and MIDI controls the type uses, the caption of the third
// MAIN row, and the lists of MAIN combo boxes 3 to 6. The page applies it to
// its controls; the audio polarity and MIDI columns 1 to 4 are then set per
// slot and per message by the audio and MIDI displays.

#include <QString>
#include <QStringList>
#include <array>

namespace SwitchArrangement {

// Caption colours of a usable and an unusable control.
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Grey = 0x2F2F2F;

struct MainRow {
  bool usable;        // label white and combo box enabled, else grey and disabled
  bool rebuildList;   // the list is replaced by `rows`
  QStringList rows;
};

struct Arrangement {
  int type;
  // MAIN rows 1 to 5 (LED COLOR, PRESET # / SWITCH.FUNC, CHANGE, GROUP,
  // MIDI IN) at index 1 to 5; index 0, the TYPE row, is never touched.
  std::array<MainRow, 6> main;
  QString optionCaption;  // the caption of the third MAIN row
  // AUDIO: row labels, LOOP headers and LOOP combo boxes.
  bool audioUsable;
  // AUDIO: POLARITY headers and combo boxes greyed and disabled here; when
  // false the audio display sets them per slot.
  bool polarityOff;
  // MIDI: row labels, kind headers and kind combo boxes. When false the
  // whole grid is greyed and disabled.
  bool midiUsable;
};

// The arrangement for a stored type byte (any value; types above 15 are
// arranged like TAP) of the switch at `absoluteSwitch` (0..59), whose MIDI
// IN row names its own CC number.
Arrangement For(int type, int absoluteSwitch);

}  // namespace SwitchArrangement
