#pragma once
// Songs and sets in the memory images: where a song's preset slots and a
// set's song slots lie, the texts of the Song/Set lists' rows, and the
// stores of an assignment, a slot tempo and a title. No widget here: the
// Song/Set page and the Preset page's title entry build their rows from
// these.
//
// A song record holds twelve four-byte slots (preset index, tempo code, each
// as two 7-bit bytes) of which the page shows the first five; a set record
// holds 56 two-byte song slots of which it shows the first 48.

#include <QString>
#include <QStringList>

#include "model/Module1.h"
#include "model/PresetRecord.h"

namespace SongSet {

constexpr int SongSlotsShown = 5;
constexpr int SetSlotsShown = 48;
constexpr int SongTitleAt = 48;
constexpr int SetTitleAt = 112;
// The available presets list has no row for the global preset (index 640).
constexpr int AvPresetRows = 640;

// What a list shows for a stored value that has none of its rows.
constexpr int NoRow = -1;

// A number stored as two bytes, high seven bits first.
inline int Pair(const Byte* at) { return at[0] * 128 + at[1]; }
// Stores 0..16383 as two 7-bit bytes; no byte above 127 is ever written.
inline void StorePair(Byte* at, int value) {
  at[0] = static_cast<Byte>((value / 128) & 0x7F);
  at[1] = static_cast<Byte>(value % 128);
}

struct SongSlot {
  int preset = 0;     // 0..16383 as stored; 0..639 have a row
  int tempoCode = 0;  // 0..16383 as stored; 39..209 have a row
};

// Slot `slot` (0..4) of song `song` (0..479); out-of-range arguments read
// nothing and give a zero slot.
SongSlot ReadSongSlot(int song, int slot);
// The song index in slot `slot` (0..47) of set `set` (0..59); -1 for
// out-of-range arguments.
int ReadSetSlot(int set, int slot);

// The row of a stored value in its list, or NoRow.
int PresetRowOf(int preset);     // LB_AvPreset
int SongRowOf(int song);         // LB_AvSong
int TempoRowOf(int tempoCode);   // CB_BpmSong (the preset record's tempo list)

// A list row keeps a selection only in 0..last; any other selection (none
// included) becomes the last row.
inline int RepairRow(int row, int last) { return row >= 0 && row <= last ? row : last; }

// The 12 title characters (bytes outside 32..125 as blanks, untrimmed);
// empty text for an index that has no record.
QString PresetTitleText(int preset);  // 0..640
QString SongTitleText(int song);      // 0..479
QString SetTitleText(int set);        // 0..59
// The title as a title field shows it: trimmed at both ends.
QString SongTitleShown(int song);
QString SetTitleShown(int set);

// Row texts from their pieces; `title` is the 12-character title part (the
// stored title text, or a typed title behind its leading blanks).
QString SongListRow(int song, const QString& title);
QString SetListRow(int set, const QString& title);
// A slot naming a preset or song without a record shows dashes in place of
// its number and a blank title.
QString SongSlotRow(int slot, int preset, const QString& title);
QString SetSlotRow(int slot, int song, const QString& title);

// The preset list's row of preset 0..639 and the tempo list's rows (the
// same texts as the Preset page's lists).
QString PresetListRow(int preset);
QString PresetListRow(int preset, const QString& title);

// Row texts from the memory images.
QString SongListRow(int song);
QString SetListRow(int set);
QString SongSlotRowOf(int song, int slot);
QString SetSlotRowOf(int set, int slot);

// What the page shows of one song: its five slot rows, and for its first
// slot the row of its preset and of its tempo (NoRow where the list has
// none). Reads only; the same for sets.
struct SongView {
  QStringList slotRows;
  int presetRow = NoRow;
  int tempoRow = NoRow;
  QString title;  // trimmed, as the title field shows it
};
struct SetView {
  QStringList slotRows;
  int songRow = NoRow;
  QString title;
};
SongView ViewSong(int song);
SetView ViewSet(int set);

// Stores. Each checks its record and slot and writes nothing for one out of
// range, nor for a value the lists could not have offered.
void StoreSlotPreset(int song, int slot, int preset);   // preset 0..639
void StoreSlotTempo(int song, int slot, int tempoCode); // a tempo list row's code
void StoreSetSlotSong(int set, int slot, int songIndex); // 0..479
void StoreSongTitle(int song, const QString& typed);
void StoreSetTitle(int set, const QString& typed);

}  // namespace SongSet
