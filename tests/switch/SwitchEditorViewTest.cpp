// The switch function editor on real combo boxes and labels: lists, the
// arrangement per type, showing a record, and storing the user's choices.

#include <QSignalSpy>
#include <algorithm>
#include <random>

#include "image/DefaultImage.h"
#include "switch/SwitchEditorFixture.h"
#include "switch/SwitchMidiView.h"
#include "switch/SwitchRecord.h"

namespace {

namespace V = SwitchEditorView;
namespace R = SwitchRecord;

using EditorView = SwitchEditorFixture;

// SetUp has filled the lists once already, so a fill that appended instead of replacing would show
// three times these counts.
TEST_F(EditorView, FillListsGivesEveryListItsStandingRowsOnce) {
  V::FillLists();
  V::FillLists();
  EXPECT_EQ(Main(0)->count(), 16);
  EXPECT_EQ(Main(0)->itemText(2), "    IA");
  EXPECT_EQ(Rows(Main(1)), R::LedRows());
  EXPECT_EQ(Rows(Main(2)), R::PresetRows());
  // This standing row has no blank before the #; the one an IA switch gets, as in "  CC #053",
  // has.
  EXPECT_EQ(Rows(Main(5)), QStringList({"   NONE", "  CC#000"}));
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(Loop(r)->count(), 17);
    EXPECT_EQ(Loop(r)->itemText(7), " NULL");
    EXPECT_EQ(Rows(Polarity(r)), QStringList({"NORMAL", "REVERSE"}));
    EXPECT_EQ(Grid(r, 0)->count(), 4);
    EXPECT_EQ(Grid(r, 1)->count(), 16);
    EXPECT_EQ(Grid(r, 2)->count(), 128);
    EXPECT_EQ(Grid(r, 2)->itemText(127), "127");
    EXPECT_EQ(Grid(r, 3)->count(), 129);
    EXPECT_EQ(Grid(r, 4)->itemText(128), "OFF");
  }
}

struct ArrangementCase {
  int type;
  const char* caption;
  bool led, option, ia, audio, midi;
  QStringList optionRows;
};

TEST_F(EditorView, EachTypeArrangesCaptionsColoursListsAndEnabledStates) {
  const QStringList none{"   NONE"};
  const ArrangementCase cases[] = {
      {0, "SWITCH.FUNC", false, false, false, false, false, none},
      {1, "PRESET #", true, true, false, false, true, R::PresetRows()},
      {2, "SWITCH.FUNC", true, true, true, true, true, {"  LATCHED", " MOMENTARY"}},
      {3, "SWITCH.FUNC", true, false, false, false, true, none},
      {5, "SWITCH.FUNC", true, false, false, true, true, none},
      {11, "SWITCH.FUNC", true, false, false, false, true, none},
      {99, "SWITCH.FUNC", true, false, false, false, true, none},
  };
  // Page 1 with switch 3 is record 13 (1 * 10 + 3), which is why the IA row below reads CC #053.
  Module1.SwitchPgNr = 1;
  // Each type after every other one, so nothing of the one before survives.
  for (const auto& before : cases) {
    // Seven types after seven make 49 pairs, a type after itself included, where a view that skips
    // an unchanged type could go wrong.
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << before.type << " then " << c.type);
      Record(13)[0] = static_cast<Byte>(before.type);
      V::DisplaySwitch(3);
      Record(13)[0] = static_cast<Byte>(c.type);
      const auto record = Module1.DataSwitch;
      V::DisplaySwitch(3);
      EXPECT_EQ(Module1.DataSwitch, record);
      EXPECT_EQ(MainLabel(2)->text(), c.caption);
      EXPECT_EQ(White(MainLabel(1)), c.led);
      EXPECT_EQ(Main(1)->isEnabled(), c.led);
      EXPECT_EQ(White(MainLabel(2)), c.option);
      EXPECT_EQ(Main(2)->isEnabled(), c.option);
      EXPECT_EQ(Rows(Main(2)), c.optionRows);
      for (int k = 3; k <= 5; ++k) {
        EXPECT_EQ(White(MainLabel(k)), c.ia) << k;
        // White and grey are checked apart, because a label in some third colour would pass as
        // merely not white.
        EXPECT_EQ(Grey(MainLabel(k)), !c.ia) << k;
        EXPECT_EQ(Main(k)->isEnabled(), c.ia) << k;
        if (!c.ia) {
          EXPECT_EQ(Rows(Main(k)), none) << k;
        }
      }
      if (c.ia) {
        EXPECT_EQ(Rows(Main(3)), R::ChangeRows());
        EXPECT_EQ(Rows(Main(4)), R::GroupRows());
        EXPECT_EQ(Rows(Main(5)), QStringList({"   NONE", "  CC #053"}));
      }
      for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(White(Module1.SelectSwAudio1_LL[r]), c.audio);
        EXPECT_EQ(White(Module1.SelectSwAudio2_LL[r]), c.audio);
        EXPECT_EQ(Loop(r)->isEnabled(), c.audio);
        // Every slot is empty: no polarity to offer.
        EXPECT_TRUE(Grey(PolarityHeader(r)));
        EXPECT_FALSE(Polarity(r)->isEnabled());
        EXPECT_EQ(White(Module1.SelectSwMidi1_LL[r]), c.midi);
        EXPECT_EQ(White(GridHeader(r, 0)), c.midi);
        EXPECT_EQ(Grid(r, 0)->isEnabled(), c.midi);
      }
      // Despite its name this field holds the type last arranged, not a switch number;
      // SwitchSelectedSw holds the place on the page, 3, and not the record, 13.
      EXPECT_EQ(Module1.SwitchSelectedSwOld, c.type);
      EXPECT_EQ(Module1.SwitchSelectedSw, 3);
    }
  }
}

// The arrangement is made again for every switch shown: a refill of the
// lists, or a second IA switch, must not leave lists of another type.
TEST_F(EditorView, ArrangementIsRemadeForEverySwitchShown) {
  // Both switches are IA, so the remembered type matches at the second display; skipping the work
  // for that reason would leave the preset rows and CC#000 from the refill in the boxes.
  Record(0)[0] = 2;
  Record(1)[0] = 2;
  V::DisplaySwitch(0);
  V::FillLists();  // what new data do: full lists, arrangement remembered
  V::DisplaySwitch(1);
  EXPECT_EQ(Rows(Main(2)), QStringList({"  LATCHED", " MOMENTARY"}));
  EXPECT_EQ(Rows(Main(5)), QStringList({"   NONE", "  CC #041"}));
  Module1.SwitchPgNr = 5;
  Record(59)[0] = 2;
  V::DisplaySwitch(9);
  EXPECT_EQ(Rows(Main(5)), QStringList({"   NONE", "  CC #099"}));
}

TEST_F(EditorView, ShowingSelectsTheRowsOfTheRecord) {
  struct Case {
    std::array<int, 8> bytes;  // bytes 0..7
    int page, sw;
    std::array<QString, 6> main;  // texts of the six MAIN boxes
    std::array<QString, 4> loop, polarity;
  };
  // Byte 1 of an IA switch packs three choices: 97 is 3 * 32 for GROUP 3, plus 2 * 0 for
  // LINK/PRESET, plus 1 for MOMENTARY. An audio byte is the destination row plus 64 for REVERSE:
  // 73 is row 9, OUT.L, reversed, and 64 is NONE reversed. The 6 in the second case has 3 in the
  // CHANGE bits, shown as N.C/PRESET like the value 2.
  const Case cases[] = {
      {{2, 97, 1, 3, 73, 64, 7, 16}, 1, 2,
       {"    IA", " MOMENTARY", "LINK/PRESET", " GROUP 3", "  CC #052", "  PURPLE"},
       {" OUT.L", " NONE", " NULL", " FN.SW2"}, {"REVERSE", "REVERSE", "NORMAL", "NORMAL"}},
      {{2, 6, 0, 0, 0, 0, 0, 0}, 0, 0,
       {"    IA", "  LATCHED", "N.C/PRESET", " NO GROUP", "   NONE", "   NONE"},
       {" NONE", " NONE", " NONE", " NONE"}, {"NORMAL", "NORMAL", "NORMAL", "NORMAL"}},
      {{1, 3, 1, 1, 0, 0, 0, 0}, 2, 4,
       {"  PRESET", " PRESET 4", "   NONE", "   NONE", "   NONE", "   BLUE"},
       {" NONE", " NONE", " NONE", " NONE"}, {"NORMAL", "NORMAL", "NORMAL", "NORMAL"}},
      // Values the lists have no row for show no row and no text.
      {{1, 9, 0, 7, 40, 127, 0, 0}, 0, 5,
       {"  PRESET", "", "   NONE", "   NONE", "   NONE", ""},
       {"", "", " NONE", " NONE"}, {"NORMAL", "REVERSE", "NORMAL", "NORMAL"}},
      {{2, 0, 5, 0, 0, 0, 0, 0}, 0, 1,
       {"    IA", "  LATCHED", "LINK/PRESET", " NO GROUP", "", "   NONE"},
       {" NONE", " NONE", " NONE", " NONE"}, {"NORMAL", "NORMAL", "NORMAL", "NORMAL"}},
      {{77, 99, 1, 2, 0, 0, 0, 0}, 3, 9,
       {"", "   NONE", "   NONE", "   NONE", "   NONE", "   RED"},
       {" NONE", " NONE", " NONE", " NONE"}, {"NORMAL", "NORMAL", "NORMAL", "NORMAL"}},
  };
  for (const auto& c : cases) {
    Module1.SwitchPgNr = c.page;
    Byte* rec = Record(c.page * 10 + c.sw);
    for (int b = 0; b < 8; ++b) rec[b] = static_cast<Byte>(c.bytes[b]);
    const auto before = Module1.DataSwitch;
    V::DisplaySwitch(c.sw);
    SCOPED_TRACE(testing::Message() << "type " << c.bytes[0] << " page " << c.page << " switch " << c.sw);
    EXPECT_EQ(Module1.DataSwitch, before);
    // c.main is written in the order of the record's bytes, with the LED text last, so the entry
    // at k = 5 belongs to box 1.
    const int order[6] = {0, 2, 3, 4, 5, 1};  // TYPE, option, CHANGE, GROUP, MIDI IN, LED
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(Main(order[k])->currentText(), c.main[k]) << order[k];
      if (c.main[k].isEmpty()) {
        EXPECT_EQ(Main(order[k])->currentIndex(), -1) << order[k];
      }
    }
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(Loop(r)->currentText(), c.loop[r]) << r;
      EXPECT_EQ(Polarity(r)->currentText(), c.polarity[r]) << r;
    }
  }
}

// Two things must hold: the type uses audio (2, 4 or 5) and the slot names a destination. 73 is
// row 9 plus the 64 for REVERSE and counts; 64 is REVERSE with row 0, no destination, and does
// not.
TEST_F(EditorView, PolarityIsOfferedForADestinationTheTypeUses) {
  const struct {
    int type, slot;
    bool offered;
  } cases[] = {{2, 73, true}, {4, 3, true}, {5, 67, true}, {2, 64, false}, {2, 0, false},
               {2, 7, true},  // " NULL" as a file may hold it
               {0, 73, false}, {1, 3, false}, {3, 67, false}};
  for (const auto& c : cases) {
    for (int r = 0; r < 4; ++r) {
      Module1.DataSwitch = {};
      Record(0)[0] = static_cast<Byte>(c.type);
      Record(0)[4 + r] = static_cast<Byte>(c.slot);
      V::DisplaySwitch(0);
      EXPECT_EQ(Polarity(r)->isEnabled(), c.offered) << c.type << "/" << c.slot;
      EXPECT_EQ(White(PolarityHeader(r)), c.offered) << c.type << "/" << c.slot;
      EXPECT_EQ(Grey(PolarityHeader(r)), !c.offered) << c.type << "/" << c.slot;
    }
  }
}

TEST_F(EditorView, MainChoicesStoreIntoTheShownSwitch) {
  Module1.SwitchPgNr = 1;
  Byte* rec = Record(13);
  rec[0] = 2;
  rec[1] = 97;
  for (int b = 48; b < 64; ++b) rec[b] = static_cast<Byte>(b);
  V::DisplaySwitch(3);
  const auto others = [&] {
    auto all = Module1.DataSwitch;
    all[13] = {};
    return all;
  };
  const auto before = others();

  // CLR/PRESET is row 1, so the byte becomes 96 + 2 * 1 + 1 = 99; GROUP 3 and MOMENTARY keep their
  // bits. N.C/PRESET, row 2, gives 101, and NO GROUP then takes off 96 and leaves 5.
  Choose(Main(3), "CLR/PRESET");
  V::StoreMainChoice(3);
  EXPECT_EQ(rec[1], 99);
  Choose(Main(3), "N.C/PRESET");
  V::StoreMainChoice(3);
  EXPECT_EQ(rec[1], 101);
  Choose(Main(4), " NO GROUP");
  V::StoreMainChoice(4);
  EXPECT_EQ(rec[1], 5);
  Choose(Main(5), "  CC #053");
  V::StoreMainChoice(5);
  // The row number is stored, not the controller number 53, which follows from the switch's place.
  EXPECT_EQ(rec[2], 1);
  Choose(Main(1), "   NONE");
  // Changed after the display, so that the 0 expected below has to come from the store and not
  // from a byte that was 0 before.
  rec[3] = 2;
  V::StoreMainChoice(1);
  EXPECT_EQ(rec[3], 0);

  // One byte of the audio slots and one of the MIDI part are made nonzero, so that the clearing of
  // bytes 1 to 47 has something to clear.
  rec[4] = 67;
  rec[20] = 5;
  Choose(Main(0), "  PRESET");
  V::StoreMainChoice(0);
  EXPECT_EQ(rec[0], 1);
  for (int b = 1; b <= 47; ++b) EXPECT_EQ(rec[b], 0) << b;
  for (int b = 48; b < 64; ++b) EXPECT_EQ(rec[b], b) << b;
  // Shown again for the new type at once.
  EXPECT_EQ(MainLabel(2)->text(), "PRESET #");
  EXPECT_EQ(Main(2)->currentText(), " PRESET 1");
  EXPECT_TRUE(Main(2)->isEnabled());
  EXPECT_FALSE(Main(3)->isEnabled());

  Choose(Main(2), " PRESET 3");
  V::StoreMainChoice(2);
  EXPECT_EQ(rec[1], 2);
  Choose(Main(0), "   OFF");
  V::StoreMainChoice(0);
  EXPECT_EQ(rec[0], 0);
  EXPECT_EQ(rec[1], 0);
  EXPECT_EQ(Main(0)->currentText(), "   OFF");
  EXPECT_EQ(others(), before);
}

TEST_F(EditorView, AudioChoicesStoreTheSlotAndShowItAgain) {
  Record(0)[0] = 2;
  // 66 is LOOP2 reversed. A new destination drops the 64, so LOOP4 is stored as plain 4; picking
  // REVERSE adds it again, 4 + 64 = 68.
  Record(0)[4] = 66;
  V::DisplaySwitch(0);
  Choose(Loop(0), " LOOP4");
  V::StoreAudioChoice(0, 0);
  EXPECT_EQ(Record(0)[4], 4);
  EXPECT_EQ(Polarity(0)->currentText(), "NORMAL");
  EXPECT_TRUE(Polarity(0)->isEnabled());
  Choose(Polarity(0), "REVERSE");
  V::StoreAudioChoice(0, 1);
  EXPECT_EQ(Record(0)[4], 68);

  Record(0)[5] = 67;
  V::DisplaySwitch(0);
  // NULL is row 7 of the list but is not accepted as a choice: the whole byte goes to 0, its 64
  // included, and the boxes show NONE and NORMAL.
  Choose(Loop(1), " NULL");
  V::StoreAudioChoice(1, 0);
  EXPECT_EQ(Record(0)[5], 0);
  EXPECT_EQ(Loop(1)->currentText(), " NONE");
  EXPECT_EQ(Polarity(1)->currentText(), "NORMAL");
  EXPECT_FALSE(Polarity(1)->isEnabled());
}

// Shows switches of NEW and of records holding arbitrary 7-bit bytes, every
// type among them, in random order and over every page; no byte may change.
TEST_F(EditorView, ShowingNeverWritesTheRecords) {
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> byte(0, 127);
  for (int round = 0; round < 3; ++round) {
    if (round == 0) {
      Codec::LoadNewCv();
    } else {
      for (auto& rec : Module1.DataSwitch) for (auto& b : rec) b = static_cast<Byte>(byte(rng));
      for (int a = 0; a < 60; ++a) {
        // Random type bytes mostly fall outside 0 to 15. Every third record gets a known one: a =
        // 0, 3, 6 and so on up to 45 already run through all 16 remainders.
        if (a % 3 == 0) Module1.DataSwitch[a][0] = static_cast<Byte>(a % 16);
      }
    }
    // The last round has a PC offset of 1, which changes the row texts of the PC numbers (001
    // instead of 000) but must not change a byte.
    Module1.DataGlobal[0] = static_cast<Byte>(round == 2 ? 1 : 0);
    const auto before = Module1.DataSwitch;
    const auto global = Module1.DataGlobal;
    std::vector<int> order(60);
    for (int i = 0; i < 60; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    for (int a : order) {
      Module1.SwitchPgNr = a / 10;
      V::DisplaySwitch(a % 10);
      ASSERT_EQ(Module1.DataSwitch, before) << "after switch " << a;
      ASSERT_EQ(Module1.SwitchSelectedSw, a % 10);
    }
    V::FillLists();
    V::DisplaySwitch(0);
    EXPECT_EQ(Module1.DataSwitch, before);
    EXPECT_EQ(Module1.DataGlobal, global);
  }
}

TEST_F(EditorView, PageStateOutsideTheRecordsShowsNothing) {
  const auto before = Module1.DataSwitch;
  // Pages run from 0 to 5: page 6 would be record 60, one past the last.
  Module1.SwitchPgNr = 6;
  V::DisplaySwitch(0);
  Module1.SwitchPgNr = 0;
  V::DisplaySwitch(10);
  V::DisplaySwitch(-1);
  // Place 12 on page 0 works out to record 12, which exists but belongs to page 1, so a check of
  // the record number alone would let the stores write there.
  Module1.SwitchSelectedSw = 12;
  V::StoreMainChoice(0);
  V::StoreAudioChoice(0, 0);
  SwitchMidiView::StoreMidiChoice(0, 0);
  EXPECT_EQ(Module1.DataSwitch, before);
}

}  // namespace
