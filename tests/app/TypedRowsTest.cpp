// Every list a user can type into, checked for rows that typed text cannot
// tell apart (same text without its blanks, letter case folded, a whole
// number without its leading zeros): typing then names the first of them;
// and for the row that each row's number, typed alone, names.

#include <QHash>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "connect/DumpArea.h"
#include "form/RowMatch.h"
#include "global/CopyTool.h"
#include "global/GlobalRecord.h"
#include "model/PresetRecord.h"
#include "preset/PresetMidi.h"
#include "support/RowNumbers.h"
#include "switch/SwitchArrangement.h"
#include "switch/SwitchMidi.h"
#include "switch/SwitchRecord.h"

namespace {

struct NamedList {
  std::string name;
  QStringList rows;
  // A list that starts further down a longer list of the same kind (a TO
  // after a FROM) and ends with it: its rows are the longer list's last.
  bool tail = false;
};

// The lists of every page in every shape they take.
std::vector<NamedList> EveryList() {
  std::vector<NamedList> lists;
  auto add = [&](const std::string& name, const QStringList& rows, bool tail = false) {
    lists.push_back({name, rows, tail});
  };
  // Preset page: MIDI grid, tempo and volumes; the Song/Set page's tempo is
  // the same tempo list.
  add("preset MIDI kind", PresetMidi::MidiKindRows());
  add("preset MIDI channel", PresetMidi::MidiChannelRows());
  add("preset MIDI value", PresetMidi::MidiValueRows());
  add("preset MIDI value with OFF", PresetMidi::MidiValueRows() << PresetMidi::OffText());
  add("preset PC number", PresetMidi::PcNumberRows());
  add("preset pedal source", PresetMidi::PedalSourceRows());
  add("tempo", PresetRecord::TempoList());
  add("volume", PresetRecord::VolumeList());
  // Switch page.
  add("switch TYPE", SwitchRecord::TypeRows());
  add("switch LED", SwitchRecord::LedRows());
  add("switch PRESET #", SwitchRecord::PresetRows());
  add("switch SWITCH.FUNC", SwitchRecord::SwitchFuncRows());
  add("switch CHANGE", SwitchRecord::ChangeRows());
  add("switch GROUP", SwitchRecord::GroupRows());
  add("switch LOOP", SwitchRecord::LoopRows());
  add("switch POLARITY", SwitchRecord::PolarityRows());
  add("switch MIDI IN", SwitchRecord::MidiInStandingRows());
  for (int a = 0; a < 60; ++a) {
    add("switch MIDI IN of switch " + std::to_string(a), SwitchRecord::MidiInRows(a));
    for (int type = 0; type < 16; ++type) {
      const SwitchArrangement::Arrangement arranged = SwitchArrangement::For(type, a);
      for (int i = 1; i < 6; ++i)
        if (arranged.main[i].rebuildList)
          add("switch type " + std::to_string(type) + " MAIN row " + std::to_string(i), arranged.main[i].rows);
    }
  }
  add("switch MIDI kind", SwitchMidi::KindRows());
  add("switch MIDI channel", SwitchMidi::ChannelRows());
  for (int column = 2; column <= 4; ++column)
    for (bool pc : {false, true})
      add("switch MIDI column " + std::to_string(column) + (pc ? " from 1" : ""), SwitchMidi::ValueRows(column, pc));
  // Global page: settings for every presets-per-bank byte, copy boxes and
  // every TO list.
  for (int i = 0; i < GlobalRecord::SettingCount; ++i)
    for (int perBank = 0; perBank < 128; ++perBank)
      add("global setting " + std::to_string(i) + " per bank " + std::to_string(perBank),
          GlobalRecord::SettingRows(i, perBank));
  for (int j = 0; j < GlobalRecord::CopyCount; ++j) add("copy box " + std::to_string(j), GlobalRecord::CopyRows(j));
  for (int from = 0; from < 640; ++from)
    add("copy TO after " + std::to_string(from), CopyTool::ToRows(from), from > 0 && from < 638);
  // Connect page: DUMP AREA, FROM and TO.
  add("dump area", DumpArea::AreaRows());
  for (int area = 0; area < DumpArea::RowCount; ++area)
    for (int first = 0; first < DumpArea::ItemCount(area); ++first)
      add("dump area " + std::to_string(area) + " from " + std::to_string(first), DumpArea::ItemRows(area, first),
          first > 0 && first + 2 < DumpArea::ItemCount(area));
  return lists;
}

// "list: row i = row j" for every later row j that typed text cannot tell
// from an earlier row i.
std::set<std::string> EqualRows(const std::vector<NamedList>& lists) {
  std::set<std::string> found;
  for (const NamedList& l : lists) {
    QHash<QString, int> first;
    for (int j = 0; j < l.rows.size(); ++j) {
      const QString key = RowMatch::Key(l.rows[j]);
      const auto at = first.constFind(key);
      if (at == first.constEnd()) {
        first.insert(key, j);
        continue;
      }
      found.insert(l.name + ": row " + std::to_string(*at) + " \"" + l.rows[*at].toStdString() + "\" = row " +
                   std::to_string(j) + " \"" + l.rows[j].toStdString() + "\"");
    }
  }
  return found;
}

TEST(TypedRows, NoListHasRowsThatTypingCannotTellApart) {
  const std::vector<NamedList> lists = EveryList();
  ASSERT_GT(lists.size(), 5000u);
  // The lists as they stand hold no such pair: typed text names one row
  // only, and the first-wins rule never has to choose.
  const std::set<std::string> equal = EqualRows(lists);
  const std::set<std::string> documented = {};
  EXPECT_EQ(equal, documented);
}

bool Add(QSet<QString>& set, const QString& text) {
  const qsizetype before = set.size();
  set.insert(text);
  return set.size() > before;
}

// Every row's first number typed alone, as the row writes it and as a plain
// number ("+3.0" as "3", "040" as "40"), names the row that the text names
// exactly where one does, else that row where no other row shows the same
// number first, else nothing: "list: typing T names row i, not row j".
// Numbers that several rows of a list show first go into `shared` as
// "list: N in rows i, j".
std::set<std::string> MisnamedByNumbers(const std::vector<NamedList>& lists, std::set<std::string>& shared) {
  std::set<std::string> found;
  QSet<QString> seen;
  for (const NamedList& l : lists) {
    // A list like one already seen (a setting's rows for most presets per
    // bank) is seen; a longer list and its shortest tails stand for the rest.
    if (l.tail || !Add(seen, l.rows.join(QLatin1Char('\n')))) continue;
    const RowNumbers::Names names(l.rows);
    QHash<double, std::string> rowsOf;
    for (int j = 0; j < l.rows.size(); ++j) {
      const auto shown = RowNumbers::FirstNumber(l.rows[j]);
      if (!shown) continue;
      if (names.Counts().value(shown->value) > 1)
        rowsOf[shown->value] += (rowsOf.contains(shown->value) ? ", " : "") + std::to_string(j);
      for (const QString& typed : {shown->written, QString::number(shown->value)}) {
        const int want = names.RowNamed(j, typed);
        const int got = RowMatch::FindRow(l.rows, typed);
        if (got != want)
          found.insert(l.name + ": typing \"" + typed.toStdString() + "\" names row " + std::to_string(got) +
                       ", not row " + std::to_string(want));
      }
    }
    for (auto it = rowsOf.cbegin(); it != rowsOf.cend(); ++it)
      shared.insert(l.name + ": " + QString::number(it.key()).toStdString() + " in rows " + it.value());
  }
  return found;
}

TEST(TypedRows, ANumberTypedAloneNamesTheOneRowThatShowsItFirst) {
  std::set<std::string> shared;
  const std::set<std::string> misnamed = MisnamedByNumbers(EveryList(), shared);
  EXPECT_EQ(misnamed, std::set<std::string>{});
  // Where two rows show a number first, typing it alone names neither.
  const std::set<std::string> documented = {"switch LOOP: 1 in rows 1, 15", "switch LOOP: 2 in rows 2, 16"};
  EXPECT_EQ(shared, documented);
}

TEST(TypedRows, TheCheckSeesRowsThatDifferOnlyInBlanksCaseOrZeros) {
  const std::set<std::string> equal =
      EqualRows({{"made up", {"    064", "OFF", " 64", "off", "0", "000", "ON", "CC #1", " CC#1"}}});
  const std::set<std::string> want = {"made up: row 0 \"    064\" = row 2 \" 64\"",
                                      "made up: row 1 \"OFF\" = row 3 \"off\"",
                                      "made up: row 4 \"0\" = row 5 \"000\"",
                                      "made up: row 7 \"CC #1\" = row 8 \" CC#1\""};
  EXPECT_EQ(equal, want);
}

}  // namespace
