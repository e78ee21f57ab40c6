#include "image/DefaultImage.h"

#include <array>
#include <cstddef>

#include "model/Module1.h"

namespace Codec {
namespace {

// Bytes 0..47 of every preset: IA states (page 3 switches 1, 2 and 5 on),
// four unused bytes, the loop order grid, volumes A/B at 0 dB and the
// expression pedal block.
constexpr std::array<Byte, 48> PresetTemplate{
    0, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0,           // IA state block
    0, 0, 0, 0,                                    // unused
    0, 1, 2, 3, 10, 7, 4, 5, 27, 8, 15, 15,        // loop order row 0
    15, 15, 15, 15, 15, 15, 15, 15, 12, 9, 15, 15,  // loop order row 1
    97, 97,                                        // volume A, volume B
    0, 48, 0, 0, 127, 0,                           // expression pedal
};

// Global record bytes 0..33; bytes 34..127 are 0.
constexpr std::array<Byte, 34> GlobalTable{1, 0, 0, 0, 0, 1,  16, 0, 127, 0, 10, 112, 0, 0, 0, 0, 0,
                                           0, 2, 0, 0, 0, 0, 0, 2,  0, 0,  0,  1,   4, 3, 1, 31, 0};

constexpr int TempoGlobal = 39;  // TempoCode "GLB"

// A switch assignment: type, PRESET # row or IA flags, MIDI IN, LED colour,
// AUDIO.1 and the last 8 characters of the title.
struct SwitchTemplate {
  int record;
  Byte type;
  Byte byte1;
  Byte midiIn;
  Byte led;
  Byte audio1;
  const char* title;
};

constexpr Byte Blue = 1, Red = 2, Purple = 3;
constexpr std::array<SwitchTemplate, 34> SwitchTemplates{{
    {0, 1, 0, 0, Blue, 0, " Preset1"},
    {1, 1, 1, 0, Blue, 0, " Preset2"},
    {2, 1, 2, 0, Blue, 0, " Preset3"},
    {3, 1, 3, 0, Blue, 0, " Preset4"},
    {4, 3, 0, 0, Purple, 0, "     Tap"},
    {5, 4, 0, 0, Purple, 0, "Pg+/Mute"},
    {6, 9, 0, 0, Purple, 0, "Bnk Down"},
    {7, 8, 0, 0, Purple, 0, "  Bnk Up"},
    {10, 2, 0, 0, Red, 1, "  Loop.1"},
    {11, 2, 0, 0, Red, 2, "  Loop.2"},
    {12, 2, 0, 0, Red, 3, "  Loop.3"},
    {13, 2, 0, 0, Red, 4, "  Loop.4"},
    {14, 2, 0, 0, Red, 5, "  Loop.5"},
    {15, 6, 0, 0, Purple, 0, "Pg+/Save"},
    {16, 2, 0, 0, Red, 6, "  Loop.6"},
    {17, 2, 0, 0, Red, 8, "Vol.Loop"},
    {20, 2, 0, 0, Red, 9, "   Out.L"},
    {21, 2, 0, 0, Red, 10, "   Out.R"},
    {22, 2, 0, 0, Red, 15, "  Func.1"},
    {23, 2, 0, 0, Red, 16, "  Func.2"},
    {24, 2, 0, 0, Red, 11, "  In.Buf"},
    {25, 6, 0, 0, Purple, 0, "Pg+/Save"},
    {26, 2, 0, 0, Red, 13, "Volume.A"},
    {27, 2, 0, 0, Red, 14, "Volume.B"},
    {30, 2, 0, 0, Red, 12, " Mov.Buf"},
    {31, 11, 0, 0, Purple, 0, "VolumeA-"},
    {32, 10, 0, 0, Purple, 0, "VolumeA+"},
    {33, 13, 0, 0, Purple, 0, "VolumeB-"},
    {34, 12, 0, 0, Purple, 0, "VolumeB+"},
    {35, 6, 0, 0, Purple, 0, "Pg+/Save"},
    {36, 15, 0, 0, Purple, 0, "    Bpm-"},
    {37, 14, 0, 0, Purple, 0, "    Bpm+"},
    // Switch 6 of pages 5 and 6 repeats page 2's page switch.
    {45, 6, 0, 0, Purple, 0, "Pg+/Save"},
    {55, 6, 0, 0, Purple, 0, "Pg+/Save"},
}};

constexpr bool TitlesAreEight() {
  for (const auto& t : SwitchTemplates) {
    int n = 0;
    while (t.title[n] != '\0') ++n;
    if (n != 8) return false;
  }
  return true;
}
static_assert(TitlesAreEight());

// Writes `text` (16 characters: a 12-character title and 4 blanks) at `at`.
void WritePattern(Byte* at, const char* text) {
  for (int n = 0; n < 16; ++n) at[n] = static_cast<Byte>(text[n]);
}

void WriteDigits(Byte* at, int value, int digits) {
  for (int d = digits - 1; d >= 0; --d) {
    at[d] = static_cast<Byte>('0' + value % 10);
    value /= 10;
  }
}

void DefaultPresets() {
  for (int k = 0; k < Mem::PresetCount; ++k) {
    auto& r = Module1.DataPreset[static_cast<std::size_t>(k)];
    for (std::size_t n = 0; n < PresetTemplate.size(); ++n) r[n] = PresetTemplate[n];
    for (int n = 48; n <= 111; ++n) r[static_cast<std::size_t>(n)] = 0;
    r[111] = TempoGlobal;
    if (k == Mem::PresetCount - 1) {
      WritePattern(&r[112], "  Global PST    ");
      continue;
    }
    if (k < 128) {  // PC message k in MIDI slot 0, MSB and LSB off
      r[48] = 1;
      r[49] = 48;
      r[50] = static_cast<Byte>(k);
    }
    WritePattern(&r[112], "  Preset 000    ");
    WriteDigits(&r[121], k + 1, 3);
  }
}

void DefaultSongs() {
  for (int n = 0; n < Mem::SongCount; ++n) {
    auto& r = Module1.DataSong[static_cast<std::size_t>(n)];
    for (int b = 0; b < 48; ++b) r[static_cast<std::size_t>(b)] = 0;
    for (int i = 0; i < 12; ++i) r[static_cast<std::size_t>(4 * i + 3)] = TempoGlobal;
    WritePattern(&r[48], "    Song 000    ");
    WriteDigits(&r[57], n + 1, 3);
  }
}

void DefaultSets() {
  for (int s = 0; s < Mem::SetCount; ++s) {
    auto& r = Module1.DataSet[static_cast<std::size_t>(s)];
    for (int i = 0; i < 56; ++i) {  // songs 0..55 in order
      r[static_cast<std::size_t>(2 * i)] = 0;
      r[static_cast<std::size_t>(2 * i + 1)] = static_cast<Byte>(i);
    }
    WritePattern(&r[112], "      Set 00    ");
    WriteDigits(&r[122], s + 1, 2);
  }
}

void DefaultSwitches() {
  for (int rec = 0; rec < Mem::SwitchCount; ++rec) {
    auto& r = Module1.DataSwitch[static_cast<std::size_t>(rec)];
    for (int b = 0; b < 48; ++b) r[static_cast<std::size_t>(b)] = 0;
    WritePattern(&r[48], "       Empty    ");
  }
  for (const auto& t : SwitchTemplates) {
    auto& r = Module1.DataSwitch[static_cast<std::size_t>(t.record)];
    r[0] = t.type;
    r[1] = t.byte1;
    r[2] = t.midiIn;
    r[3] = t.led;
    r[4] = t.audio1;
    for (int n = 0; n < 8; ++n) r[static_cast<std::size_t>(52 + n)] = static_cast<Byte>(t.title[n]);
  }
  // Page 1's page switch also mutes both outputs, polarity reversed.
  Module1.DataSwitch[5][4] = 64 + 9;
  Module1.DataSwitch[5][5] = 64 + 10;
}

void DefaultPageTitles() {
  for (int p = 0; p < 8; ++p) {
    Byte* at = &Module1.DataPageTitle[static_cast<std::size_t>(16 * p)];
    WritePattern(at, "      Page.0    ");
    at[11] = static_cast<Byte>('1' + p);
  }
}

void DefaultGlobal() {
  for (std::size_t n = 0; n < 128; ++n) Module1.DataGlobal[n] = n < GlobalTable.size() ? GlobalTable[n] : 0;
}

}  // namespace

void LoadNewCv() {
  DefaultPresets();
  DefaultSongs();
  DefaultSets();
  DefaultSwitches();
  DefaultPageTitles();
  DefaultGlobal();
}

}  // namespace Codec
