/*
 * Turns the song and set records held in Module1 into list-row text and row numbers, and writes
 * changed slots and titles back into the same records. A view reads each shown slot as a number,
 * looks up the title that number names, and joins both into a row; nothing is cached, so a view
 * built after a store shows the new bytes. Row look-ups translate a stored number into a list row
 * or NoRow, and the slot stores use the same look-ups to refuse numbers without a row. Index
 * checks come before a record pointer is formed.
 */
#include "model/SongSetRecords.h"

#include "model/TitleField.h"

namespace SongSet {
namespace {

bool InRange(int v, int first, int last) { return v >= first && v <= last; }

QString Digits(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

const QString kBlankTitle(TitleField::Length, QLatin1Char(' '));

// Does no range check, so callers must test the index first. The pointer leads into the live
// image, and a write through it changes the record.
Byte* SongRecord(int song) { return Module1.DataSong[static_cast<std::size_t>(song)].data(); }
Byte* SetRecord(int set) { return Module1.DataSet[static_cast<std::size_t>(set)].data(); }

}  // namespace

SongSlot ReadSongSlot(int song, int slot) {
  if (!InRange(song, 0, Mem::SongCount - 1) || !InRange(slot, 0, SongSlotsShown - 1)) return {};
  // Slot 3 starts at byte 12: its preset is in bytes 12 and 13, its tempo code in 14 and 15.
  const Byte* at = SongRecord(song) + 4 * slot;
  return {Pair(at), Pair(at + 2)};
}

int ReadSetSlot(int set, int slot) {
  // The -1 fails the later range checks, so SetSlotRow shows dashes and SongRowOf gives NoRow.
  if (!InRange(set, 0, Mem::SetCount - 1) || !InRange(slot, 0, SetSlotsShown - 1)) return -1;
  return Pair(SetRecord(set) + 2 * slot);
}

// Index 640 gives NoRow here, although PresetTitleText can still read its title.
int PresetRowOf(int preset) { return InRange(preset, 0, AvPresetRows - 1) ? preset : NoRow; }
int SongRowOf(int song) { return InRange(song, 0, Mem::SongCount - 1) ? song : NoRow; }
int TempoRowOf(int tempoCode) {
  const int row = PresetRecord::TempoRow(tempoCode);
  return row >= 0 ? row : NoRow;
}

QString PresetTitleText(int preset) {
  if (!InRange(preset, 0, Mem::PresetCount - 1)) return {};
  return TitleField::Text(Module1.DataPreset[static_cast<std::size_t>(preset)].data() + PresetRecord::Title);
}
QString SongTitleText(int song) {
  if (!InRange(song, 0, Mem::SongCount - 1)) return {};
  return TitleField::Text(SongRecord(song) + SongTitleAt);
}
QString SetTitleText(int set) {
  if (!InRange(set, 0, Mem::SetCount - 1)) return {};
  return TitleField::Text(SetRecord(set) + SetTitleAt);
}

QString SongTitleShown(int song) {
  if (!InRange(song, 0, Mem::SongCount - 1)) return {};
  return TitleField::Shown(SongRecord(song) + SongTitleAt);
}
QString SetTitleShown(int set) {
  if (!InRange(set, 0, Mem::SetCount - 1)) return {};
  return TitleField::Shown(SetRecord(set) + SetTitleAt);
}

QString SongListRow(int song, const QString& title) {
  return QStringLiteral("      SONG ") + Digits(song + 1, 3) + QStringLiteral("  :  ") + title;
}
QString SetListRow(int set, const QString& title) {
  return QStringLiteral("       SET ") + Digits(set + 1, 2) + QStringLiteral("  :  ") + title;
}
QString SongSlotRow(int slot, int preset, const QString& title) {
  // The global preset (640) has a record, so its number and title show; a
  // higher index has none.
  const bool known = InRange(preset, 0, Mem::PresetCount - 1);
  return QStringLiteral("   PRESET ") + QString::number(slot + 1) + QStringLiteral("  =  (P") +
         (known ? Digits(preset + 1, 3) : QStringLiteral("---")) + QStringLiteral(") ") +
         (known ? title : kBlankTitle);
}
QString SetSlotRow(int slot, int song, const QString& title) {
  const bool known = InRange(song, 0, Mem::SongCount - 1);
  // Slot 4 holding song 11 gives SONG 05 and S012, since both are counted from zero and shown from
  // one.
  return QStringLiteral("   SONG ") + Digits(slot + 1, 2) + QStringLiteral("  =  (S") +
         (known ? Digits(song + 1, 3) : QStringLiteral("---")) + QStringLiteral(") ") +
         (known ? title : kBlankTitle);
}

QString PresetListRow(int preset, const QString& title) { return PresetRecord::PresetListHead(preset) + title; }
QString PresetListRow(int preset) { return PresetListRow(preset, PresetTitleText(preset)); }

QString SongListRow(int song) { return SongListRow(song, SongTitleText(song)); }
QString SetListRow(int set) { return SetListRow(set, SetTitleText(set)); }
// Out-of-range arguments read as preset 0, so the row then names P001 instead of showing dashes.
QString SongSlotRowOf(int song, int slot) {
  const int preset = ReadSongSlot(song, slot).preset;
  return SongSlotRow(slot, preset, PresetTitleText(preset));
}
QString SetSlotRowOf(int set, int slot) {
  const int song = ReadSetSlot(set, slot);
  return SetSlotRow(slot, song, SongTitleText(song));
}

SongView ViewSong(int song) {
  SongView v;
  for (int i = 0; i < SongSlotsShown; ++i) v.slotRows << SongSlotRowOf(song, i);
  const SongSlot first = ReadSongSlot(song, 0);
  // The row fields describe slot 0 alone; the other slots appear only as text.
  v.presetRow = PresetRowOf(first.preset);
  v.tempoRow = TempoRowOf(first.tempoCode);
  v.title = SongTitleShown(song);
  return v;
}

SetView ViewSet(int set) {
  SetView v;
  for (int m = 0; m < SetSlotsShown; ++m) v.slotRows << SetSlotRowOf(set, m);
  v.songRow = SongRowOf(ReadSetSlot(set, 0));
  v.title = SetTitleShown(set);
  return v;
}

void StoreSlotPreset(int song, int slot, int preset) {
  if (!InRange(song, 0, Mem::SongCount - 1) || !InRange(slot, 0, SongSlotsShown - 1)) return;
  if (PresetRowOf(preset) == NoRow) return;
  // Preset 300 is stored as the bytes 2 and 44.
  StorePair(SongRecord(song) + 4 * slot, preset);
}

void StoreSlotTempo(int song, int slot, int tempoCode) {
  if (!InRange(song, 0, Mem::SongCount - 1) || !InRange(slot, 0, SongSlotsShown - 1)) return;
  if (TempoRowOf(tempoCode) == NoRow) return;
  // The offset of 2 steps over the slot's preset, which keeps its value.
  StorePair(SongRecord(song) + 4 * slot + 2, tempoCode);
}

void StoreSetSlotSong(int set, int slot, int songIndex) {
  if (!InRange(set, 0, Mem::SetCount - 1) || !InRange(slot, 0, SetSlotsShown - 1)) return;
  // A refused song leaves the slot's old bytes in place.
  if (SongRowOf(songIndex) == NoRow) return;
  StorePair(SetRecord(set) + 2 * slot, songIndex);
}

void StoreSongTitle(int song, const QString& typed) {
  if (!InRange(song, 0, Mem::SongCount - 1)) return;
  TitleField::Store(SongRecord(song) + SongTitleAt, typed);
}

void StoreSetTitle(int set, const QString& typed) {
  if (!InRange(set, 0, Mem::SetCount - 1)) return;
  TitleField::Store(SetRecord(set) + SetTitleAt, typed);
}

}  // namespace SongSet
