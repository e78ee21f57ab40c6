// DUMP: the whole memory image or one area, item by item with the unit's
// acknowledgements, on the virtual clock against the simulated unit.
#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "TransferTestBase.h"
#include "model/UnsavedEdits.h"

namespace {

// Returns only the start of the record; its length is BlocksPerItem * 32. Types 4 and 5 have a
// single record, so item is ignored there.
const Byte* DataRecord(int type, int item) {
  switch (type) {
    case 0: return Module1.DataPreset[item].data();
    case 1: return Module1.DataSong[item].data();
    case 2: return Module1.DataSet[item].data();
    case 3: return Module1.DataSwitch[item].data();
    case 4: return Module1.DataPageTitle.data();
    default: return Module1.DataGlobal.data();
  }
}

class DumpTest : public TransferTestBase {
 protected:
  void SetUp() override {
    TransferTestBase::SetUp();
    // The editor's memory differs from the unit's in every record.
    for (int t = 0; t < 6; ++t)
      for (int item = 0; item <= BlockTypes[t].LastItem; ++item) {
        // DataRecord returns a const pointer for the comparisons, but the records in Module1 are
        // writable, so the cast may be removed here for filling them.
        auto* rec = const_cast<Byte*>(DataRecord(t, item));
        // The mask keeps each byte within 7 bits, as the message data requires. Type 2, item 4,
        // byte 1 gives 14 + 20 + 1 = 35.
        for (int i = 0; i < BlockTypes[t].BlocksPerItem * 32; ++i) rec[i] = static_cast<Byte>((t * 7 + item * 5 + i) & 0x7F);
      }
    unit->FillPattern(3);
    // The unit's image ahead of any dump, used to count what an area dump changed.
    before = unit->DumpImage();
    Module1.ChkBitData = 1;
    Module1.ChkBitConnect = 1;
    host.loadEnabled = host.dumpEnabled = true;
    host.confirmAnswers = {true};
    // The dump replaces this text while it runs, so finding it again later proves that the status
    // was put back.
    host.status = QStringLiteral("S/N A120834  v2.05 is connected ...");
    // Stores the progress as it stands when the counter text appears, so the tests can check that
    // the two agree at each step.
    host.onCounter = [this](const QString& text) { shown.push_back({text, host.progress}); };
  }

  // (block type, item) of every item sent, in order, and the block count.
  std::vector<std::pair<int, int>> ItemsSent(int* blocks = nullptr) const {
    std::vector<std::pair<int, int>> items;
    int n = 0;
    for (const auto& m : unit->Received) {
      if (!IsBlock(m)) continue;
      ++n;
      if (m[10] == 0) items.push_back({m[7], m[8] * 128 + m[9]});
    }
    if (blocks) *blocks = n;
    return items;
  }
  // Compares over the length of the unit's record, so it is meaningful once that item has been
  // stored there.
  bool UnitHoldsOurRecord(int type, int item) const {
    const auto& rec = unit->Record(type, item);
    return std::equal(rec.begin(), rec.end(), DataRecord(type, item));
  }

  std::vector<Byte> before;
  std::vector<std::pair<QString, int>> shown;
};

TEST_F(DumpTest, AllDataSends3892BlocksThenTheDumpEnd) {
  // Area 0 is everything; the -1 entries mean that no FROM and TO rows are chosen.
  host.area = {0, -1, -1};
  engine->Btn_Dump_Action();
  EXPECT_EQ(host.confirms, QStringList{" Do you want to continue?"});
  EXPECT_EQ(host.fileMakes, 1);
  // 2 marks a dump of all data, while the area tests expect 3.
  EXPECT_EQ(Module1.TmrType, 2);
  EXPECT_EQ(host.status, "Dumping...");
  ASSERT_TRUE(host.RunJob(*engine));

  int blocks = 0;
  const auto items = ItemsSent(&blocks);
  // 641 presets * 4, 480 songs * 2, 60 sets * 4, 60 switches * 2 and 4 each for page titles and
  // global settings make 3892 blocks in 1243 items.
  EXPECT_EQ(blocks, 3892);
  ASSERT_EQ(items.size(), 1243u);
  std::size_t k = 0;
  for (int type = 0; type < 6; ++type)
    for (int item = 0; item <= BlockTypes[type].LastItem; ++item, ++k) ASSERT_EQ(items[k], std::make_pair(type, item));
  EXPECT_EQ(unit->Received.back(), DumpEnd());
  EXPECT_EQ(unit->DumpEnds, 1);
  EXPECT_EQ(unit->ItemsStored, 1243);
  EXPECT_EQ(unit->BadBlocks, 0);
  for (int type = 0; type < 6; ++type)
    for (int item = 0; item <= BlockTypes[type].LastItem; ++item) ASSERT_TRUE(UnitHoldsOurRecord(type, item));

  ASSERT_EQ(shown.size(), 1243u);
  // The counter moves once per item by that item's blocks, so it starts at 4 and not at 1. 4 of
  // 3892 is below one percent and shows as 0.
  EXPECT_EQ(shown.front(), std::make_pair(QStringLiteral("0004 / 3892"), 0));
  EXPECT_EQ(shown.back(), std::make_pair(QStringLiteral("3892 / 3892"), 100));
  EXPECT_EQ(host.percent, "100 %");
  EXPECT_EQ(Module1.SysExCnt4, 3892);
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
  EXPECT_FALSE(host.locked);
  EXPECT_EQ(host.recalls, 1);
  // The connection text does not return with the end of the job: this timer is still pending and
  // has to run out first.
  EXPECT_TRUE(host.TimerActive(LinkTimer::Disp));
  ASSERT_TRUE(host.RunAll(*engine));
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
}

// One area choice with what it must lead to: the job's start values, the items sent and the number
// of blocks.
struct AreaCase {
  const char* name;
  // Area, FROM row and TO row. The TO row counts onwards from FROM, so {1, 9, 2} covers preset
  // items 9 to 11.
  DumpAreaRows rows;
  std::array<std::int64_t, 3> add;
  int firstType;
  int firstItem;
  int lastItemOfFirstType;
  bool pageTitlesFollow;
  int blocks;
};
// Lets GoogleTest name the case in its output instead of printing the raw bytes of the struct.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }


class DumpAreaTest : public DumpTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(DumpAreaTest, SendsTheAreaItemsInOrderThenTheDumpEnd) {
  const AreaCase& c = GetParam();
  host.area = c.rows;
  engine->Btn_Dump_Action();
  EXPECT_EQ(host.fileMakes, 1);  // everything is encoded, also for an area
  EXPECT_EQ(Module1.TmrType, 3);
  EXPECT_EQ(props.Add[0], c.add[0]);
  // For global settings, row 5 in the choice but 6 in the job, the other two entries are left
  // unchecked because there is only one item to send.
  if (c.add[0] != 6) {
    EXPECT_EQ(props.Add[1], c.add[1]);
    EXPECT_EQ(props.Add[2], c.add[2]);
  }
  EXPECT_EQ(props.TxParameter, c.blocks);
  ASSERT_TRUE(host.RunJob(*engine));

  std::vector<std::pair<int, int>> expected;
  for (int item = c.firstItem; item <= c.lastItemOfFirstType; ++item) expected.push_back({c.firstType, item});
  if (c.pageTitlesFollow) expected.push_back({4, 0});
  int blocks = 0;
  EXPECT_EQ(ItemsSent(&blocks), expected);
  EXPECT_EQ(blocks, c.blocks);
  EXPECT_EQ(unit->Received.back(), DumpEnd());
  EXPECT_EQ(unit->ItemsStored, static_cast<int>(expected.size()));
  for (const auto& [type, item] : expected) EXPECT_TRUE(UnitHoldsOurRecord(type, item));
  // Nothing outside the area reached the unit.
  const auto after = unit->DumpImage();
  // Counts differing bytes of the whole image. An item takes at most 4 * 45 = 180 bytes, so three
  // sets may change up to 540, and a stray write beyond that fails the test.
  std::size_t changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
  EXPECT_LE(changed, expected.size() * 180);

  // Padded to four digits as the counter shows it: 12 blocks give "0012 / 0012".
  const QString total = QStringLiteral("%1").arg(c.blocks, 4, 10, QLatin1Char('0'));
  EXPECT_EQ(host.counter, total + " / " + total);
  EXPECT_EQ(host.progress, 100);
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
  EXPECT_FALSE(host.locked);
}

// A switch page is 10 switches of 2 blocks, and the page titles add 4. Pages 2 to 3 are thus items
// 10 to 29 and 20 * 2 + 4 = 44 blocks.
INSTANTIATE_TEST_SUITE_P(
    Areas, DumpAreaTest,
    ::testing::Values(AreaCase{"Presets10To12", {1, 9, 2}, {1, 9, 2}, 0, 9, 11, false, 12},
                      AreaCase{"OnePreset", {1, 0, 0}, {1, 0, 0}, 0, 0, 0, false, 4},
                      AreaCase{"Preset640AndGlobalPreset", {1, 639, 1}, {1, 639, 1}, 0, 639, 640, false, 8},
                      AreaCase{"GlobalPresetAlone", {1, 640, 0}, {1, 640, 0}, 0, 640, 640, false, 4},
                      AreaCase{"AllSongs", {2, 0, 479}, {2, 0, 479}, 1, 0, 479, false, 960},
                      AreaCase{"Sets5To7", {3, 4, 2}, {3, 4, 2}, 2, 4, 6, false, 12},
                      AreaCase{"SwitchPage1", {4, 0, 0}, {4, 0, 0}, 3, 0, 9, true, 24},
                      AreaCase{"SwitchPages2To3", {4, 1, 1}, {4, 1, 1}, 3, 10, 29, true, 44},
                      AreaCase{"SwitchPages3To5", {4, 2, 2}, {4, 2, 2}, 3, 20, 49, true, 64},
                      AreaCase{"Global", {5, -1, -1}, {6, 0, 0}, 5, 0, 0, false, 4}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST_F(DumpTest, SwitchAreaCountsThroughThePageTitles) {
  host.area = {4, 1, 1};
  engine->Btn_Dump_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  // 20 switches and the page titles, each shown once. Percentages are cut and not rounded: 40 of
  // 44 is 90.9 and shows as 90.
  ASSERT_EQ(shown.size(), 21u);
  EXPECT_EQ(shown[0], std::make_pair(QStringLiteral("0002 / 0044"), 4));
  EXPECT_EQ(shown[19], std::make_pair(QStringLiteral("0040 / 0044"), 90));
  EXPECT_EQ(shown[20], std::make_pair(QStringLiteral("0044 / 0044"), 100));
}

struct BadRows {
  const char* name;
  DumpAreaRows rows;
};
void PrintTo(const BadRows& c, std::ostream* os) { *os << c.name; }

class DumpBadAreaTest : public DumpTest, public ::testing::WithParamInterface<BadRows> {};

TEST_P(DumpBadAreaTest, RunsNothing) {
  // A value that neither kind of dump sets, so an unwanted start would show as 2 or 3.
  Module1.TmrType = 1;
  host.area = GetParam().rows;
  engine->Btn_Dump_Action();
  EXPECT_TRUE(host.confirms.isEmpty());
  EXPECT_EQ(host.fileMakes, 0);
  EXPECT_EQ(Module1.TmrType, 1);
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(kit->OutputsOpened, 0);
  EXPECT_FALSE(host.Any());
}

// Each range misses a row or ends one past the last item: 640 + 1 is beyond preset item 640, 400 +
// 80 beyond song item 479, and page row 3 + 3 beyond the last page row, 5.
INSTANTIATE_TEST_SUITE_P(Rows, DumpBadAreaTest,
                         ::testing::Values(BadRows{"NoFrom", {1, -1, 0}}, BadRows{"NoTo", {2, 3, -1}},
                                           BadRows{"PastThePresets", {1, 640, 1}},
                                           BadRows{"PastTheSongs", {2, 400, 80}},
                                           BadRows{"PastTheSets", {3, 60, 0}},
                                           BadRows{"PastTheSwitchPages", {4, 3, 3}},
                                           BadRows{"NoArea", {-1, 0, 0}}),
                         [](const ::testing::TestParamInfo<BadRows>& info) { return std::string(info.param.name); });

TEST_F(DumpTest, CancelAtTheQuestionChangesNothing) {
  host.area = {0, -1, -1};
  host.confirmAnswers = {false};
  // Recognisable values, so the comparison below shows that the job's start values are set only
  // after the question has been answered with yes.
  props.Add = {3, 4, 5, 0};
  engine->Btn_Dump_Action();
  EXPECT_EQ(host.fileMakes, 0);
  EXPECT_EQ(props.Add, (std::array<std::int64_t, 4>{3, 4, 5, 0}));
  EXPECT_EQ(kit->OutputsOpened, 0);
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
}

TEST_F(DumpTest, RefusedAcknowledgementSendsTheSameItemAgain) {
  host.area = {3, 0, 1};
  int answers = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& m) {
    // Spoils the first acknowledgement alone; the postfix count lets the answer to the repeated
    // item through unchanged.
    if (answers++ == 0) m[4] = 0x05;
  };
  engine->Btn_Dump_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(ItemsSent(), (std::vector<std::pair<int, int>>{{2, 0}, {2, 0}, {2, 1}}));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
}

TEST_F(DumpTest, PartAcknowledgementBeforeATimeoutIsDropped) {
  host.area = {2, 0, 2};
  unit->Partial = 1;
  // The engine has to discard these bytes before it sends again, or they would stand in front of
  // the next acknowledgement and spoil it. One repeat of song item 0, and none after it, shows
  // that it does.
  unit->PartialBytes = 4;  // one event of the acknowledgement, left open
  engine->Btn_Dump_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(ItemsSent(), (std::vector<std::pair<int, int>>{{1, 0}, {1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
}

TEST_F(DumpTest, SilenceGivesThreeSendsThenNoResponseAndKeepsTheConnection) {
  host.area = {0, -1, -1};
  engine->Btn_Dump_Action();
  // Sending an item and taking its acknowledgement are separate timer events, so six of them
  // complete items 0 to 2 and item 3 is the first to meet silence.
  for (int i = 0; i < 6; ++i) host.FireNext(*engine);
  unit->Silent = -1;
  ASSERT_TRUE(host.RunJob(*engine));
  const auto items = ItemsSent();
  // Three items that were answered plus three attempts at item 3, after which the job gives up
  // without a dump end.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[3], std::make_pair(0, 3));
  EXPECT_EQ(items[5], std::make_pair(0, 3));
  EXPECT_EQ(unit->DumpEnds, 0);
  EXPECT_EQ(host.messages, QStringList{"No Response !!!"});
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(host.progress, 0);
  EXPECT_EQ(host.percent, "");
  EXPECT_EQ(Module1.ChkBitConnect, 1);
  EXPECT_TRUE(host.loadEnabled);
  EXPECT_TRUE(host.dumpEnabled);
  EXPECT_FALSE(host.locked);
}

TEST_F(DumpTest, DumpEndThatCannotBeWrittenIsNoSuccess) {
  host.area = {5, -1, -1};
  engine->Btn_Dump_Action();
  host.FireNext(*engine);  // the global item goes, its acknowledgement waits
  // The unit has already received the item and only the closing message remains, so this singles
  // out a failure at the very last step.
  Module1.MIDIOutput.reset();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->DumpEnds, 0);
  EXPECT_EQ(host.messages, QStringList{"Check MIDI Device !!!"});
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_FALSE(host.Any());
  EXPECT_FALSE(host.locked);
}

TEST_F(DumpTest, VanishedPortEndsTheJobWithCheckMidiDevice) {
  host.area = {0, -1, -1};
  engine->Btn_Dump_Action();
  // Gets the dump well under way, five items in, before the port goes.
  for (int i = 0; i < 10; ++i) host.FireNext(*engine);
  kit->ReInitialize();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(host.messages, QStringList{"Check MIDI Device !!!"});
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_FALSE(host.locked);
}

// Only a dump that ends well makes the editor's records the unit's: one that
// is given up, loses its port or cannot send its end leaves them unsaved.
TEST_F(DumpTest, OnlyADumpThatEndsWellCountsAsSaved) {
  const struct {
    const char* what;
    DumpAreaRows area;
    std::function<void()> fault;
  } cases[] = {
      {"silence, all data", {0, -1, -1}, [this] { unit->Silent = -1; }},
      {"silence, songs", {2, 3, 4}, [this] { unit->Silent = -1; }},
      {"vanished port, switch pages", {4, 0, 5}, [this] { kit->ReInitialize(); }},
      {"dump end not sent, global", {5, -1, -1}, [] { Module1.MIDIOutput.reset(); }},
  };
  ASSERT_TRUE(HasUnsavedEdits());
  // The copy of what lasts, whole.
  const auto known = [] {
    const SharedState& s = Module1;
    return std::make_tuple(s.KnownPreset, s.KnownSong, s.KnownSet, s.KnownSwitch, s.KnownPageTitle, s.KnownGlobal);
  };
  const auto before = known();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the silence of an earlier case; otherwise the next one would fail for that reason and
    // not for its own fault.
    unit->Silent = 0;
    host.messages.clear();
    host.confirmAnswers = {true};
    host.area = c.area;
    engine->Btn_Dump_Action();
    // Lets the first item go out before the fault strikes, so each case is a dump broken off
    // midway and not one that failed to start.
    host.FireNext(*engine);
    c.fault();
    ASSERT_TRUE(host.RunJob(*engine));
    ASSERT_FALSE(host.messages.contains("The Data has been successfully dumped."));
    EXPECT_TRUE(HasUnsavedEdits());
    EXPECT_TRUE(known() == before);
  }
  // The same records in a dump that ends well must now count as saved, which shows that the cases
  // above failed because of their faults.
  unit->Silent = 0;
  host.confirmAnswers = {true};
  host.area = {0, -1, -1};
  engine->Btn_Dump_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_FALSE(HasUnsavedEdits());
}

// An area DUMP makes the editor's records the unit's for exactly the records
// it sent: the record just before FROM and the one just after TO (for switch
// pages every switch of the page before and of the page after) stay unsaved,
// so closing still asks about them.
TEST_F(DumpTest, AreaCountsAsSavedExactlyTheRecordsItSent) {
  const struct {
    const char* what;
    DumpAreaRows area;
    int type;
    int first, last;  // the records sent
  } cases[] = {
      {"presets 4 to 6", {1, 3, 2}, 0, 3, 5},
      {"preset 640 alone", {1, 640, 0}, 0, 640, 640},
      {"song 11", {2, 10, 0}, 1, 10, 10},
      {"sets 2 to 59", {3, 1, 57}, 2, 1, 58},
      {"switch pages 2 and 3", {4, 1, 1}, 3, 10, 29},
      {"switch page 5", {4, 4, 0}, 3, 40, 49},
  };
  // True when the copy of what the unit holds matches the editor's record in full. Only types 0 to
  // 3 are asked for, so default stands for the switches.
  auto known = [](int type, int item) {
    const Byte* rec = nullptr;
    switch (type) {
      case 0: rec = Module1.KnownPreset[item].data(); break;
      case 1: rec = Module1.KnownSong[item].data(); break;
      case 2: rec = Module1.KnownSet[item].data(); break;
      default: rec = Module1.KnownSwitch[item].data(); break;
    }
    return std::equal(rec, rec + BlockTypes[type].BlocksPerItem * 32, DataRecord(type, item));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Nothing counts as the unit's before the dump.
    Module1.KnownPreset = {};
    Module1.KnownSong = {};
    Module1.KnownSet = {};
    Module1.KnownSwitch = {};
    Module1.KnownPageTitle = {};
    Module1.KnownGlobal = {};
    host.messages.clear();
    host.confirmAnswers = {true};
    host.area = c.area;
    engine->Btn_Dump_Action();
    ASSERT_TRUE(host.RunJob(*engine));
    ASSERT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
    // Goes through all items of the type, so both neighbours of the range are covered: for sets 2
    // to 59, items 1 to 58 must match while 0 and 59 must not.
    for (int item = 0; item <= BlockTypes[c.type].LastItem; ++item)
      EXPECT_EQ(known(c.type, item), item >= c.first && item <= c.last) << item;
    // An area of switch pages sends the page titles too, and nothing else.
    EXPECT_EQ(Module1.KnownPageTitle == Module1.DataPageTitle, c.type == 3);
    EXPECT_NE(Module1.KnownGlobal, Module1.DataGlobal);
    // The other list types are sampled at item 0, which is enough to notice a whole type being
    // marked as saved.
    for (int other = 0; other < 4; ++other) {
      if (other != c.type) {
        EXPECT_FALSE(known(other, 0)) << other;
      }
    }
    EXPECT_TRUE(HasUnsavedEdits());
  }
}

// Page titles and global settings are one item each: an area dump sends it
// whatever item number the job holds.
TEST_F(DumpTest, SingleItemAreasSendTheirItemWhateverTheItemNumber) {
  struct Case {
    std::int64_t area;
    int blockType;
    const std::array<Byte, 180>* syx;
  };
  // The job is started by hand below and not by the button, so the encoded messages it sends have
  // to be made here first.
  Codec::FileMake();
  for (const Case& c : {Case{5, 4, &Module1.SyxPageTitle}, Case{6, 5, &Module1.SyxGlobal}})
    for (std::int64_t item : {0, 3, 640}) {
      unit->Received.clear();
      host.messages.clear();
      Module1.TmrType = 3;
      props.Add = {c.area, 0, 0, 0};
      engine->TmrRun1();
      // Set after TmrRun1 and right before the send, so this is the item number in force when
      // Tmr_Tx_Action picks its bytes.
      Module1.MidiTxAddress = item;
      engine->Tmr_Tx_Action();
      ASSERT_EQ(unit->Received.size(), 4u) << c.area << " " << item;
      for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(std::equal(unit->Received[b].begin(), unit->Received[b].end(), c.syx->begin() + 45 * b))
            << c.area << " " << item << " " << b;
      EXPECT_EQ(unit->Received[0][7], c.blockType);
      EXPECT_TRUE(host.messages.isEmpty());
      EXPECT_TRUE(host.TimerActive(LinkTimer::Rx));
      // Finishes the job, so that no timer or half-done transfer is carried into the next round.
      host.RunJob(*engine);
    }
}

}  // namespace
