/*
 * Detects edits by comparing the data tables in the state with their Known copies, and asks the
 * user before they are lost. The Mark functions refresh those copies, wholly or for a range of
 * rows, after which the marked rows no longer count as edited. MayReplaceImages passes to
 * SettleUnsavedEdits when something differs, and otherwise asks only for a plain confirmation.
 */
#include "model/UnsavedEdits.h"

#include <algorithm>

#include "model/Prompts.h"

namespace {

template <typename Table>
void CopyRows(const Table& from, Table& to, std::int64_t first, std::int64_t last) {
  const auto rows = static_cast<std::int64_t>(from.size());
  // Clamping keeps the copy inside the table: rows -3 to 2 copy 0 to 2, and a range wholly outside
  // copies nothing.
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, rows - 1);
  for (std::int64_t r = first; r <= last; ++r) to[static_cast<std::size_t>(r)] = from[static_cast<std::size_t>(r)];
}

}  // namespace

void MarkImagesKnown(SharedState& s) {
  s.KnownPreset = s.DataPreset;
  s.KnownSong = s.DataSong;
  s.KnownSet = s.DataSet;
  s.KnownSwitch = s.DataSwitch;
  s.KnownPageTitle = s.DataPageTitle;
  s.KnownGlobal = s.DataGlobal;
}

void MarkRecordsKnown(int blockType, std::int64_t first, std::int64_t last, SharedState& s) {
  switch (blockType) {
    case 0: CopyRows(s.DataPreset, s.KnownPreset, first, last); break;
    case 1: CopyRows(s.DataSong, s.KnownSong, first, last); break;
    case 2: CopyRows(s.DataSet, s.KnownSet, first, last); break;
    case 3: CopyRows(s.DataSwitch, s.KnownSwitch, first, last); break;
    case 4:
      // This block is a single item, number 0, so it is copied whole if the range includes 0.
      if (first <= 0 && last >= 0) s.KnownPageTitle = s.DataPageTitle;
      break;
    case 5:
      if (first <= 0 && last >= 0) s.KnownGlobal = s.DataGlobal;
      break;
    default: break;
  }
}

bool HasUnsavedEdits(const SharedState& s) {
  // Differences are ignored unless ChkBitData is 1.
  if (s.ChkBitData != 1) return false;
  return s.DataPreset != s.KnownPreset || s.DataSong != s.KnownSong || s.DataSet != s.KnownSet ||
         s.DataSwitch != s.KnownSwitch || s.DataPageTitle != s.KnownPageTitle || s.DataGlobal != s.KnownGlobal;
}

QString UnsavedEditsQuestion(const QString& before) {
  return QStringLiteral("The current edit has changes that are not saved.\nDo you want to save them before %1?")
      .arg(before);
}

bool SettleUnsavedEdits(const QString& question, const std::function<bool()>& save, const SharedState& s) {
  if (!HasUnsavedEdits(s)) return true;
  switch (CurrentPrompts().AskSaveChanges(question)) {
    case Prompts::SaveAnswer::Save:
      // A save that reports false stops the caller just as Cancel does, and the edits stay in the
      // images.
      return save();
    case Prompts::SaveAnswer::Discard:
      return true;
    case Prompts::SaveAnswer::Cancel:
      break;
  }
  return false;
}

bool MayReplaceImages(const QString& question, const std::function<bool()>& save, const SharedState& s) {
  if (s.ChkBitData != 1) return true;
  // One question, never two in a row: "continue?" only says what an edit
  // already saved would not lose.
  if (HasUnsavedEdits(s)) return SettleUnsavedEdits(question, save, s);
  return CurrentPrompts().Confirm(QStringLiteral(" Do you want to continue?"));
}
