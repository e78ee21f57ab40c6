// What the Song/Set page shows and what the user's acts on it store. The
// display operations reach the controls through the shared control tables,
// so any instance of the page runs them; rows, selections and texts set here
// run no handler (form/ListBoxRows.h), and every operation makes the updates
// that follow from its own selections itself.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "form/ListBoxRows.h"
#include "model/Module1.h"
#include "model/PresetRecord.h"
#include "model/SongSetRecords.h"
#include "model/TitleField.h"
#include "songset/Page_SongSet.h"

namespace {

// Entries of the control tables that belong to this page.
constexpr int kSongList = 1;
constexpr int kPresetInSong = 2;
constexpr int kAvPreset = 3;
constexpr int kSetList = 4;
constexpr int kSongInSet = 5;
constexpr int kAvSong = 6;
constexpr int kSongTitle = 1;
constexpr int kSetTitle = 2;
constexpr int kTempo = 1;

// Highest valid row of each list, inclusive, as RepairRow and InRange take it.
constexpr int kLastSong = Mem::SongCount - 1;
constexpr int kLastSet = Mem::SetCount - 1;
constexpr int kLastSongSlot = SongSet::SongSlotsShown - 1;
constexpr int kLastSetSlot = SongSet::SetSlotsShown - 1;
constexpr int kLastAvPreset = SongSet::AvPresetRows - 1;

// False until the main window has filled the tables with this page's
// controls; the operations then do nothing.
bool TablesReady() {
  const auto& lists = Module1.SelectPssList_LB;
  const auto& titles = Module1.SelectPssTitle_TF;
  const auto& tempo = Module1.SelectBpm_CB;
  // The sizes are tested before any element is read. Each constant is itself an index, so a table
  // must hold at least one entry more than its value.
  if (lists.size() <= kAvSong || titles.size() <= kSetTitle || tempo.size() <= kTempo) return false;
  for (int e = kSongList; e <= kAvSong; ++e)
    if (lists[e] == nullptr) return false;
  return titles[kSongTitle] != nullptr && titles[kSetTitle] != nullptr && tempo[kTempo] != nullptr;
}

// These lookups check nothing and are valid only once TablesReady() holds.
QListWidget* List(int entry) { return Module1.SelectPssList_LB[static_cast<std::size_t>(entry)]; }
QLineEdit* Title(int entry) { return Module1.SelectPssTitle_TF[static_cast<std::size_t>(entry)]; }
QComboBox* TempoBox() { return Module1.SelectBpm_CB[kTempo]; }

// Both ends count as inside; a negative row, as when nothing is selected, is refused.
bool InRange(int v, int last) { return v >= 0 && v <= last; }

// Rows ready to append: the same text for every row of a slot list until
// the fill of the selected song or set writes them.
QStringList Placeholders(int count) { return QStringList(count, QStringLiteral("1")); }

// The typed text of a title field as far as a title holds it (12
// characters; the field refuses more, but a title is never longer).
QString TypedTitle(const QLineEdit* field) {
  // Length is counted in code points, not in QChars: a character outside the basic plane takes two
  // QChars but counts once. Cutting the UCS-4 form therefore never splits a surrogate pair.
  const QString typed = field->text();
  const auto codes = typed.toUcs4();
  if (codes.size() <= TitleField::Length) return typed;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), TitleField::Length);
}

// Rewrites the slot rows in place, so the list must already have SongSlotsShown rows. The view is
// made without a slot number, so its preset and tempo rows go with the first slot, which is
// selected here.
void ShowSong(const SongSet::SongView& view) {
  QListWidget* slotList = List(kPresetInSong);
  for (int i = 0; i < SongSet::SongSlotsShown; ++i) SetRowText(slotList, i, view.slotRows[i]);
  SelectRow(slotList, 0);
  SelectRow(List(kAvPreset), view.presetRow);
  ChooseRow(TempoBox(), view.tempoRow);
}

// The same for a set, with SetSlotsShown rows to rewrite and no tempo to show.
void ShowSet(const SongSet::SetView& view) {
  QListWidget* slotList = List(kSongInSet);
  for (int m = 0; m < SongSet::SetSlotsShown; ++m) SetRowText(slotList, m, view.slotRows[m]);
  SelectRow(slotList, 0);
  SelectRow(List(kAvSong), view.songRow);
}

}  // namespace

void Page_SongSet::IniDisplaySongSet() {
  if (!TablesReady()) return;
  // All six lists are emptied before any is filled, so no old row stands beside new data.
  for (int e = kSongList; e <= kAvSong; ++e) ReplaceRows(List(e), {});
  ReplaceRows(TempoBox(), PresetRecord::TempoList());

  QStringList presets;
  presets.reserve(SongSet::AvPresetRows);
  for (int p = 0; p < SongSet::AvPresetRows; ++p) presets << SongSet::PresetListRow(p);
  ReplaceRows(List(kAvPreset), presets);
  // ShowSong and ShowSet only change the text of existing rows, so both slot lists need their full
  // number of rows before the calls at the end.
  ReplaceRows(List(kPresetInSong), Placeholders(SongSet::SongSlotsShown));
  ReplaceRows(List(kSongInSet), Placeholders(SongSet::SetSlotsShown));

  QStringList songs;
  songs.reserve(Mem::SongCount);
  for (int n = 0; n < Mem::SongCount; ++n) songs << SongSet::SongListRow(n);
  ReplaceRows(List(kSongList), songs);
  // Both lists hold the same texts at the same index, which lets a title edit update them with one
  // row string.
  ReplaceRows(List(kAvSong), songs);
  // Selecting a row here runs no handler, so the title is shown by the next call and the slots by
  // ShowSong below.
  SelectRow(List(kSongList), 0);
  DisplaySongTitle(0);

  QStringList sets;
  sets.reserve(Mem::SetCount);
  for (int s = 0; s < Mem::SetCount; ++s) sets << SongSet::SetListRow(s);
  ReplaceRows(List(kSetList), sets);
  SelectRow(List(kSetList), 0);
  DisplaySetTitle(0);

  // Reads back the selections made above, so it must come after both lists are filled and their
  // row 0 is chosen.
  ShowSong(SongSet::ViewSong(SelectedRow(List(kSongList))));
  ShowSet(SongSet::ViewSet(SelectedRow(List(kSetList))));
}

// Takes the song from the caller, not from the list; pass the selected song to keep field and list
// in step.
void Page_SongSet::DisplaySongTitle(int song) {
  if (!TablesReady()) return;
  Title(kSongTitle)->setText(SongSet::SongTitleShown(song));
}

void Page_SongSet::DisplaySetTitle(int set) {
  if (!TablesReady()) return;
  Title(kSetTitle)->setText(SongSet::SetTitleShown(set));
}

void Page_SongSet::FillPresetInSong() {
  if (!TablesReady()) return;
  const int song = SelectedRow(List(kSongList));
  // Without a selected slot nothing is drawn, so callers select one first. FillSongInSet has no
  // such condition.
  if (!InRange(song, kLastSong) || !InRange(SelectedRow(List(kPresetInSong)), kLastSongSlot)) return;
  ShowSong(SongSet::ViewSong(song));
}

void Page_SongSet::FillSongInSet() {
  if (!TablesReady()) return;
  const int set = SelectedRow(List(kSetList));
  if (!InRange(set, kLastSet)) return;
  ShowSet(SongSet::ViewSet(set));
}

// --- Handlers ---------------------------------------------------------------

void Page_SongSet::LB_Songlist_Change() {
  QListWidget* songs = List(kSongList);
  const int chosen = SelectedRow(songs);
  const int song = SongSet::RepairRow(chosen, kLastSong);
  // Moves the list only when the row had to be repaired. SelectRow runs no handler, so this does
  // not call the method again.
  if (song != chosen) SelectRow(songs, song);
  // Slot 1 first: the fill needs a selected slot.
  SelectRow(List(kPresetInSong), 0);
  Title(kSongTitle)->clear();
  DisplaySongTitle(song);
  FillPresetInSong();
}

// Only displays: the slot's stored preset and tempo are looked up and shown as rows of the other
// two controls, and nothing is written.
void Page_SongSet::LB_PresetInSong_Change() {
  const int song = SelectedRow(List(kSongList));
  if (song < 0) return;
  QListWidget* slotList = List(kPresetInSong);
  const int chosen = SelectedRow(slotList);
  const int slot = SongSet::RepairRow(chosen, kLastSongSlot);
  // The repaired slot is both selected and read below, so the list and the two controls describe
  // the same slot.
  if (slot != chosen) SelectRow(slotList, slot);
  const SongSet::SongSlot stored = SongSet::ReadSongSlot(song, slot);
  SelectRow(List(kAvPreset), SongSet::PresetRowOf(stored.preset));
  ChooseRow(TempoBox(), SongSet::TempoRowOf(stored.tempoCode));
}

void Page_SongSet::CB_BpmSong_TextChanged() {
  // The kit runs this only for a row the user chose, and the box shows it.
  const int row = CB_BpmSong->currentIndex();
  const int song = SelectedRow(LB_Songlist);
  const int slot = SelectedRow(LB_PresetInSong);
  // Tempo codes start at TempoGlb, so row 0 stores TempoGlb itself and row 3 stores TempoGlb + 3.
  SongSet::StoreSlotTempo(song, slot, row + PresetRecord::TempoGlb);
}

void Page_SongSet::TF_SongTitle_TextEdited() {
  const int song = SelectedRow(List(kSongList));
  if (!InRange(song, kLastSong)) return;
  const QString typed = TypedTitle(Title(kSongTitle));
  // The record gets the typed text, while the list rows below use the form that RowTitle makes of
  // it.
  SongSet::StoreSongTitle(song, typed);
  const QString rowTitle = TitleField::RowTitle(typed);
  const QString row = SongSet::SongListRow(song, rowTitle);
  SetRowText(List(kSongList), song, row);
  SetRowText(List(kAvSong), song, row);
  const int set = SelectedRow(List(kSetList));
  // A song can stand in several slots of the shown set, so the loop goes on after a match. Other
  // sets get their rows when they are chosen.
  for (int m = 0; m < SongSet::SetSlotsShown; ++m) {
    if (SongSet::ReadSetSlot(set, m) == song) SetRowText(List(kSongInSet), m, SongSet::SetSlotRow(m, song, rowTitle));
  }
}

void Page_SongSet::LB_AvPreset_DoubleClick() {
  QListWidget* presets = List(kAvPreset);
  const int chosen = SelectedRow(presets);
  const int preset = SongSet::RepairRow(chosen, kLastAvPreset);
  if (preset != chosen) SelectRow(presets, preset);
  const int song = SelectedRow(List(kSongList));
  const int slot = SelectedRow(List(kPresetInSong));
  // With no song or slot selected nothing is stored, though a repaired row in the preset list
  // stays selected.
  if (!InRange(song, kLastSong) || !InRange(slot, kLastSongSlot)) return;
  SongSet::StoreSlotPreset(song, slot, preset);
  // The row text is built from the stored slot, so the store has to come first.
  SetRowText(List(kPresetInSong), slot, SongSet::SongSlotRowOf(song, slot));
  // The same slot stays selected, so another double-click replaces this slot and does not move on
  // to the next.
  SelectRow(List(kPresetInSong), slot);
}

void Page_SongSet::LB_Setlist_Change() {
  QListWidget* sets = List(kSetList);
  const int chosen = SelectedRow(sets);
  const int set = SongSet::RepairRow(chosen, kLastSet);
  if (set != chosen) SelectRow(sets, set);
  // Mirrors the song list's handler: slot 1 is selected, the title is replaced, then the slots are
  // filled from the chosen set.
  SelectRow(List(kSongInSet), 0);
  Title(kSetTitle)->clear();
  DisplaySetTitle(set);
  FillSongInSet();
}

void Page_SongSet::LB_SongInSet_Change() {
  const int set = SelectedRow(List(kSetList));
  if (set < 0) return;
  QListWidget* slotList = List(kSongInSet);
  const int chosen = SelectedRow(slotList);
  const int slot = SongSet::RepairRow(chosen, kLastSetSlot);
  if (slot != chosen) SelectRow(slotList, slot);
  // Goes from the stored song to its row in the available songs; nothing is written.
  SelectRow(List(kAvSong), SongSet::SongRowOf(SongSet::ReadSetSlot(set, slot)));
}

void Page_SongSet::LB_AvSong_DoubleClick() {
  QListWidget* songs = List(kAvSong);
  const int chosen = SelectedRow(songs);
  const int song = SongSet::RepairRow(chosen, kLastSong);
  if (song != chosen) SelectRow(songs, song);
  const int set = SelectedRow(List(kSetList));
  const int slot = SelectedRow(List(kSongInSet));
  // The set and slot are checked only after the song row is repaired, as for presets above.
  if (!InRange(set, kLastSet) || !InRange(slot, kLastSetSlot)) return;
  SongSet::StoreSetSlotSong(set, slot, song);
  SetRowText(List(kSongInSet), slot, SongSet::SetSlotRowOf(set, slot));
  SelectRow(List(kSongInSet), slot);
}

void Page_SongSet::TF_SetTitle_TextEdited() {
  const int set = SelectedRow(List(kSetList));
  if (!InRange(set, kLastSet)) return;
  const QString typed = TypedTitle(Title(kSetTitle));
  SongSet::StoreSetTitle(set, typed);
  // A set's title appears in one list only, so a single row needs new text.
  SetRowText(List(kSetList), set, SongSet::SetListRow(set, TitleField::RowTitle(typed)));
}
