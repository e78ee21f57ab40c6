#pragma once
// One footswitch's 64-byte record: where each field lives, the rows that show
// a record in the editor's MAIN and AUDIO groups, and the store rule of each
// edit. No widgets here: the page hands these functions a record row of
// Module1.DataSwitch and the row the user chose.

#include <QString>
#include <QStringList>

#include "model/Module1.h"

namespace SwitchRecord {

// Byte map.
constexpr int Type = 0;       // SwitchType 0..15
constexpr int Option = 1;     // PRESET: preset index 0..4; IA: IaFlags
constexpr int MidiIn = 2;     // IA: 0 none, 1 CC 40 + absolute switch
constexpr int Led = 3;        // 0 NONE, 1 BLUE, 2 RED, 3 PURPLE
constexpr int Audio = 4;      // AudioSlot x4 at 4..7
constexpr int Midi = 8;       // SwitchMidiSlot x4, eight bytes each, 8..39
constexpr int Title = 48;     // 12 title characters, 48..59
constexpr int ClearedByTypeEnd = 47;  // a type change clears bytes 1..47

// Switch types with an arrangement of their own.
constexpr int TypeOff = 0;
constexpr int TypePreset = 1;
constexpr int TypeIa = 2;
constexpr int TypeTap = 3;
constexpr int TypePageMuteUp = 4;
constexpr int TypePageMuteDown = 5;

// IaFlags bits of byte 1.
constexpr int IaMomentaryBit = 0;
constexpr int IaClearBit = 1;    // CHANGE "CLR/PRESET"
constexpr int IaNoChangeBit = 2; // CHANGE "N.C/PRESET"
constexpr int IaGroupLowBit = 5;
constexpr int IaGroupHighBit = 6;

// AudioSlot: bits 0..5 destination, bit 6 polarity.
constexpr int AudioPolarityBit = 6;
constexpr int AudioNull = 7;  // shown, never stored

// The absolute switch of switch `sw` (0..9) on switch page `page` (0..5).
constexpr int Absolute(std::int64_t page, std::int64_t sw) { return static_cast<int>(page * 10 + sw); }

// ---- Value lists, row index = stored value -------------------------------

const QStringList& TypeRows();       // 16
const QStringList& LedRows();        // 4
const QStringList& PresetRows();     // " PRESET 1" .. " PRESET 5"
const QStringList& SwitchFuncRows(); // "  LATCHED", " MOMENTARY"
const QStringList& ChangeRows();     // 3
const QStringList& GroupRows();      // 4
const QStringList& LoopRows();       // 17
const QStringList& PolarityRows();   // "NORMAL", "REVERSE"
// The MIDI IN list that a full refill leaves: "   NONE", "  CC#000".
const QStringList& MidiInStandingRows();
// The MIDI IN list of an IA switch: "   NONE", "  CC #" + 40 + absolute switch.
QStringList MidiInRows(int absoluteSwitch);
// The single row of a MAIN combo box that its switch type does not use.
const QString& NoneRow();

// ---- Showing a record ----------------------------------------------------

// The rows that show bytes 0..7 of a record. A row may lie beyond its list
// when a file or the unit brought a value the editor never stores; the page
// then shows no row.
struct MainRows {
  int type;
  int option;   // PRESET # or SWITCH.FUNC
  int change;
  int group;
  int midiIn;
  int led;
};
MainRows ShownMainRows(const Byte* record);

struct AudioRows {
  int loop;             // destination, byte without bit 6
  int polarity;         // bit 6
  bool polarityUsable;  // the destination is not NONE
};
AudioRows ShownAudioRows(const Byte* record, int slot);

// ---- Storing an edit -----------------------------------------------------
// Each returns whether the switch must be shown again. A row outside its list
// (no row chosen, or a row the list does not have) stores nothing.

// MAIN combo box n (0 TYPE, 1 LED, 2 PRESET # / SWITCH.FUNC, 3 CHANGE,
// 4 GROUP, 5 MIDI IN; any other n is MIDI IN) on its chosen row.
bool StoreMain(Byte* record, int n, int row);

// LOOP (column 0) or POLARITY (any other column) of audio slot 0..3.
bool StoreAudio(Byte* record, int slot, int column, int row);

// The row a LOOP choice leaves selected: " NULL" is refused for " NONE".
int AcceptedLoopRow(int row);

}  // namespace SwitchRecord
