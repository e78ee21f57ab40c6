// The MIDI grid on real combo boxes and labels: PC numbering, rows, captions,
// colours and enabled states per type and kind, and the bytes a choice stores.

#include "switch/SwitchEditorFixture.h"
#include "switch/SwitchMidi.h"
#include "switch/SwitchMidiView.h"

namespace {

namespace V = SwitchEditorView;
namespace M = SwitchMidi;

using MidiView = SwitchEditorFixture;

void SetSlot(Byte* rec, int r, std::array<int, 5> bytes) {
  for (int i = 0; i < 5; ++i) rec[M::SlotBase(r) + i] = static_cast<Byte>(bytes[i]);
}

TEST_F(MidiView, PcRowsNumberFromOneWhilePcOffsetIsOne) {
  Module1.DataGlobal[0] = 1;
  Record(0)[0] = 1;
  SetSlot(Record(0), 0, {1, 0, 0, 0, 127});
  SetSlot(Record(0), 1, {2, 0, 0, 0, 0});
  SetSlot(Record(0), 2, {0, 0, 0, 0, 0});
  SetSlot(Record(0), 3, {1, 0x10, 5, 9, 0});
  V::DisplaySwitch(0);
  for (int r : {0, 3}) {
    for (int c = 2; c <= 4; ++c) {
      EXPECT_EQ(Grid(r, c)->itemText(0), "001") << r << c;
      EXPECT_EQ(Grid(r, c)->itemText(127), "128") << r << c;
      EXPECT_EQ(Grid(r, c)->count(), c == 2 ? 128 : 129);
    }
    EXPECT_EQ(Grid(r, 4)->itemText(128), "OFF");
  }
  for (int r : {1, 2}) {
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(Grid(r, c)->itemText(0), "000") << r << c;
  }
  EXPECT_EQ(Grid(0, 3)->currentText(), "001");  // byte 0
  EXPECT_EQ(Grid(0, 4)->currentText(), "128");  // byte 127
  EXPECT_EQ(Grid(3, 3)->currentText(), "OFF");
  EXPECT_EQ(Grid(3, 2)->currentText(), "006");

  // Showing again leaves every list as it was.
  QList<QStringList> lists;
  for (int i = 0; i < 20; ++i) lists << Rows(Module1.SelectSwMidi_CB[i]);
  V::DisplaySwitch(0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Rows(Module1.SelectSwMidi_CB[i]), lists[i]) << i;

  // PC OFFSET back to 0: plain numbers again, rows still the stored bytes.
  Module1.DataGlobal[0] = 0;
  V::DisplaySwitch(0);
  for (int r = 0; r < 4; ++r) {
    for (int c = 2; c <= 4; ++c) {
      EXPECT_EQ(Grid(r, c)->itemText(0), "000");
      EXPECT_EQ(Grid(r, c)->itemText(127), "127");
    }
    EXPECT_EQ(Grid(r, 3)->itemText(128), "OFF");
  }
  EXPECT_EQ(Grid(0, 4)->currentIndex(), 127);
  EXPECT_EQ(Grid(0, 4)->currentText(), "127");
  EXPECT_EQ(Grid(3, 3)->currentIndex(), 128);
  EXPECT_EQ(Grid(3, 2)->currentText(), "005");
}

TEST_F(MidiView, RowsShowTheSlotAndItsOffFlags) {
  Record(0)[0] = 2;
  SetSlot(Record(0), 0, {2, 0x15, 64, 99, 100});  // channel 6, first value OFF
  SetSlot(Record(0), 1, {3, 0x3F, 60, 1, 2});     // channel 16, both OFF
  SetSlot(Record(0), 2, {7, 0x45, 1, 2, 3});      // kind and channel beyond their lists
  V::DisplaySwitch(0);
  EXPECT_EQ(Grid(0, 0)->currentText(), "   CC");
  EXPECT_EQ(Grid(0, 1)->currentText(), " 06");
  EXPECT_EQ(Grid(0, 2)->currentText(), "064");
  EXPECT_EQ(Grid(0, 3)->currentText(), "OFF");
  EXPECT_EQ(Grid(0, 4)->currentText(), "100");
  EXPECT_EQ(Grid(1, 1)->currentText(), " 16");
  EXPECT_EQ(Grid(1, 3)->currentText(), "OFF");
  EXPECT_EQ(Grid(1, 4)->currentText(), "OFF");
  EXPECT_EQ(Grid(2, 0)->currentIndex(), -1);
  EXPECT_EQ(Grid(2, 0)->currentText(), "");
  EXPECT_EQ(Grid(2, 1)->currentIndex(), -1);
  EXPECT_EQ(Grid(2, 2)->currentText(), "001");
  // A kind beyond the list is laid out as a NOTE.
  EXPECT_EQ(GridHeader(2, 2)->text(), "NT#");
}

struct LayoutCase {
  int type, kind;
  std::array<bool, 4> usable;  // columns 1 to 4
  std::array<const char*, 3> captions;
};

TEST_F(MidiView, CaptionsColoursAndEnabledStatesPerTypeAndKind) {
  const LayoutCase cases[] = {
      {2, 0, {false, false, false, false}, {"NULL", "NuLL", "NULL"}},
      {2, 1, {true, false, true, true}, {"NULL", "ON-PC#", "OFF-PC#"}},
      {3, 2, {true, true, true, true}, {"CC#", "ON-VAL", "OFF-VAL"}},
      {5, 3, {true, true, true, true}, {"NT#", "ON-VEL", "OFF-VEL"}},
      {1, 0, {false, false, false, false}, {"NULL", "NuLL", "NULL"}},
      {1, 1, {true, false, true, false}, {"NULL", "PC.#", "NULL"}},
      {6, 2, {true, true, true, false}, {"CC#", "VALUE", "NULL"}},
      {15, 3, {true, true, true, false}, {"NT#", "VELOCITY", "NULL"}},
      {40, 1, {true, false, true, false}, {"NULL", "PC.#", "NULL"}},
  };
  // Every layout after every other one, so nothing of the switch before stays.
  for (const auto& before : cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind << " after type "
                                      << before.type << " kind " << before.kind);
      Module1.DataSwitch = {};
      Record(0)[0] = static_cast<Byte>(before.type);
      for (int r = 0; r < 4; ++r) SetSlot(Record(0), r, {before.kind, 0, 0, 0, 0});
      V::DisplaySwitch(0);
      Record(0)[0] = static_cast<Byte>(c.type);
      for (int r = 0; r < 4; ++r) SetSlot(Record(0), r, {c.kind, 0, 0, 0, 0});
      V::DisplaySwitch(0);
      for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(Grid(r, 0)->isEnabled());
        EXPECT_TRUE(White(GridHeader(r, 0)));
        EXPECT_EQ(GridHeader(r, 0)->text(), "TYPE");
        EXPECT_EQ(GridHeader(r, 1)->text(), "CH");
        for (int col = 1; col <= 4; ++col) {
          EXPECT_EQ(Grid(r, col)->isEnabled(), c.usable[col - 1]) << r << "," << col;
          EXPECT_EQ(White(GridHeader(r, col)), c.usable[col - 1]) << r << "," << col;
          EXPECT_EQ(Grey(GridHeader(r, col)), !c.usable[col - 1]) << r << "," << col;
        }
        for (int col = 2; col <= 4; ++col) EXPECT_EQ(GridHeader(r, col)->text(), c.captions[col - 2]);
      }
    }
  }
}

TEST_F(MidiView, OffSwitchGreysAndDisablesTheGridYetShowsTheRows) {
  Record(0)[0] = 2;
  SetSlot(Record(0), 1, {2, 3, 7, 8, 9});
  V::DisplaySwitch(0);
  Record(0)[0] = 0;
  V::DisplaySwitch(0);
  for (int r = 0; r < 4; ++r) {
    EXPECT_TRUE(Grey(Module1.SelectSwMidi1_LL[r]));
    EXPECT_EQ(Module1.SelectSwMidi1_LL[r]->text(), "MIDI");  // row labels keep their text
    for (int c = 0; c < 5; ++c) {
      EXPECT_FALSE(Grid(r, c)->isEnabled());
      EXPECT_TRUE(Grey(GridHeader(r, c)));
    }
    for (int c = 2; c < 5; ++c) EXPECT_EQ(GridHeader(r, c)->text(), "NULL");
  }
  EXPECT_EQ(Grid(1, 0)->currentText(), "   CC");
  EXPECT_EQ(Grid(1, 4)->currentText(), "009");
}

TEST_F(MidiView, ChoicesStoreIntoTheShownSwitchOnly) {
  Module1.SwitchPgNr = 3;
  Byte* rec = Record(37);
  rec[0] = 2;
  SetSlot(rec, 3, {2, 0x15, 64, 0, 100});
  rec[M::SlotBase(3) + 5] = 11;
  rec[M::SlotBase(3) + 6] = 12;
  rec[M::SlotBase(3) + 7] = 13;
  V::DisplaySwitch(7);
  const auto before = Module1.DataSwitch;
  auto expectOnly = [&](std::array<int, 5> slot) {
    auto want = before;
    for (int i = 0; i < 5; ++i) want[37][M::SlotBase(3) + i] = static_cast<Byte>(slot[i]);
    EXPECT_EQ(Module1.DataSwitch, want);
  };

  Choose(Grid(3, 0), "  NOTE");
  SwitchMidiView::StoreMidiChoice(3, 0);
  expectOnly({3, 0, 0, 0, 0});
  EXPECT_EQ(GridHeader(3, 2)->text(), "NT#");

  Choose(Grid(3, 1), " 16");
  SwitchMidiView::StoreMidiChoice(3, 1);
  expectOnly({3, 15, 0, 0, 0});
  Choose(Grid(3, 3), "OFF");
  SwitchMidiView::StoreMidiChoice(3, 3);
  expectOnly({3, 0x1F, 0, 0, 0});
  EXPECT_EQ(Grid(3, 3)->currentText(), "OFF");
  Choose(Grid(3, 4), "OFF");
  SwitchMidiView::StoreMidiChoice(3, 4);
  expectOnly({3, 0x3F, 0, 0, 0});
  Choose(Grid(3, 3), "005");
  SwitchMidiView::StoreMidiChoice(3, 3);
  expectOnly({3, 0x2F, 0, 5, 0});
  Choose(Grid(3, 2), "000");
  SwitchMidiView::StoreMidiChoice(3, 2);
  expectOnly({3, 0x2F, 0, 5, 0});
  EXPECT_EQ(Grid(3, 2)->findText("OFF"), -1);  // the number column has no OFF row
  Choose(Grid(3, 2), "099");
  SwitchMidiView::StoreMidiChoice(3, 2);
  expectOnly({3, 0x2F, 99, 5, 0});
  // The kind already stored resets the message all the same.
  Choose(Grid(3, 0), "  NOTE");
  SwitchMidiView::StoreMidiChoice(3, 0);
  expectOnly({3, 0, 0, 0, 0});
}

TEST_F(MidiView, PcChoiceRenumbersItsRowAndStoresTheRowIndex) {
  Module1.DataGlobal[0] = 1;
  Record(0)[0] = 3;
  V::DisplaySwitch(0);
  Choose(Grid(2, 0), "   PC");
  SwitchMidiView::StoreMidiChoice(2, 0);
  EXPECT_EQ(Record(0)[24], 1);
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(Grid(2, c)->itemText(0), "001");
  EXPECT_EQ(Grid(1, 2)->itemText(0), "000");
  Choose(Grid(2, 3), "001");
  SwitchMidiView::StoreMidiChoice(2, 3);
  EXPECT_EQ(Record(0)[27], 0);
  Choose(Grid(2, 4), "128");
  SwitchMidiView::StoreMidiChoice(2, 4);
  EXPECT_EQ(Record(0)[28], 127);
  EXPECT_EQ(Grid(2, 4)->currentText(), "128");
  Choose(Grid(2, 0), "   CC");
  SwitchMidiView::StoreMidiChoice(2, 0);
  for (int c = 2; c <= 4; ++c) {
    EXPECT_EQ(Grid(2, c)->itemText(0), "000");
    EXPECT_EQ(Grid(2, c)->itemText(127), "127");
  }

  Module1.DataGlobal[0] = 0;
  Choose(Grid(2, 0), "   PC");
  SwitchMidiView::StoreMidiChoice(2, 0);
  EXPECT_EQ(Grid(2, 3)->itemText(0), "000");
}

}  // namespace
