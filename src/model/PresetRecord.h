#pragma once
// The layout of a preset record and the value codes that the Preset page
// edits, shared by every page that shows presets (preset list, songs,
// copies). No widgets here.
//
// Record of 128 bytes (row of DataPreset; row 640 is the global preset):
//   0..11    IA switch states, two bytes per switch page
//   12..15   kept as loaded
//   16..39   loop order, row r column c at 16 + 12r + c
//   40, 41   volume A, volume B (VolumeCode)
//   42..47   expression pedal block
//   48..107  twelve MIDI slots of five bytes
//   108..109 kept as loaded
//   110, 111 TempoCode, high seven bits first
//   112..123 title field
//   124..127 kept as loaded

#include <QString>
#include <QStringList>

#include "model/Module1.h"

namespace PresetRecord {

constexpr int Global = 640;  // row of the global preset

constexpr int IaState = 0;   // bytes 0..11
constexpr int IaStateBytes = 12;
constexpr int Order = 16;    // bytes 16..39
constexpr int OrderCols = 12;
constexpr int VolumeA = 40;
constexpr int VolumeB = 41;
constexpr int Xpdl = 42;      // bytes 42..47
constexpr int MidiSlots = 48; // slot m at 48 + 5m
constexpr int MidiSlotBytes = 5;
constexpr int TempoHigh = 110;
constexpr int TempoLow = 111;
constexpr int Title = 112;    // bytes 112..123

// ---- TempoCode: 39 is GLB, 40..209 beats per minute.
constexpr int TempoGlb = 39;
constexpr int TempoMax = 209;
constexpr int TempoRows = TempoMax - TempoGlb + 1;  // 171

// The code that bytes 110 and 111 (or any high / low pair) hold.
inline int TempoCode(Byte high, Byte low) { return 128 * high + low; }
// The tempo list row of `code`, or -1 when the code has no row.
inline int TempoRow(int code) { return code >= TempoGlb && code <= TempoMax ? code - TempoGlb : -1; }
// Writes the code of tempo list row `row` (0..170) as high and low byte.
// Rows outside the list write nothing and return false.
bool StoreTempoRow(int row, Byte* high, Byte* low);
// "    GLB", then "    040" .. "    209".
QString TempoText(int row);
const QStringList& TempoList();

// ---- VolumeCode: one byte, (code - 97) / 2 dB.
constexpr int VolumeRows = 128;
// The row text of `code` (0..127), ten characters; empty for other codes.
QString VolumeText(int code);
const QStringList& VolumeList();
// The volume list row of a stored byte, or -1 when it has none.
inline int VolumeRow(int code) { return code >= 0 && code < VolumeRows ? code : -1; }

// ---- The row of preset `preset` (0..640) in the preset lists, 32 characters:
// "     PRESET 001  :  " or "     GLOBAL PST  :  " and the 12 title
// characters, unstripped.
QString PresetListRow(int preset, const Byte* record);
// The head of that row before the title ("     PRESET 005  :  ").
QString PresetListHead(int preset);

// ---- IA switch states: switch n (0..9) of switch page p (0..5) is bit n of
// byte 2p for n < 7, else bit n - 7 of byte 2p + 1. Other bits belong to no
// switch and are kept.
constexpr int SwitchTypeIa = 2;  // byte 0 of a switch record
inline int IaByte(int page, int sw) { return IaState + 2 * page + (sw < 7 ? 0 : 1); }
inline int IaBit(int sw) { return sw < 7 ? sw : sw - 7; }
// Whether switch `sw` of `page` is on in `record`; false outside 0..5 / 0..9.
bool IaOn(const Byte* record, int page, int sw);
// Toggles that bit; both bytes of the page are written back, the other one
// unchanged. Nothing happens outside 0..5 / 0..9.
void ToggleIa(Byte* record, int page, int sw);
// The first switch page (0..5) holding a switch of type IA, 0 when none.
int FirstIaPage(const ByteTable<Mem::SwitchCount, Mem::SwitchBytes>& switches);

}  // namespace PresetRecord
