// The switch function editor and MIDI grid on the Switch page itself: the
// user's picks and typing through the page's own bindings, and the rule that
// showing a switch never writes.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

#include "SwitchPageFixture.h"
#include "form/FormControls.h"
#include "model/Module1.h"
#include "support/ComboActions.h"
#include "support/KeyboardFocus.h"
#include "support/PageGestures.h"
#include "switch/SwitchEditorView.h"
#include "switch/SwitchMidi.h"

namespace {

class SwitchEditorPage : public SwitchPageFixture {
 protected:
  void SetUp() override {
    SwitchPageFixture::SetUp();
    MakeNew();
    ShowSwitchPage();
  }
  QComboBox* Box(int number) const { return page->Control<QComboBox>("ComboBox" + QString::number(number)); }
  QLabel* Label(int number) const { return page->Control<QLabel>("Label" + QString::number(number)); }
  static bool White(const QLabel* l) { return SwitchEditorView::TextColor(l) == 0xFFFFFF; }
  Byte* Record(int a) { return Module1.DataSwitch[static_cast<std::size_t>(a)].data(); }
  // Every record but `a`, to check that an edit stays in its own record.
  decltype(SharedState::DataSwitch) Others(int a) {
    auto all = Module1.DataSwitch;
    all[static_cast<std::size_t>(a)] = {};
    return all;
  }
};

TEST_F(SwitchEditorPage, NewShowsSwitchOneArrangedForItsType) {
  // Switch 1 of NEW is PRESET 1 with a blue LED.
  EXPECT_EQ(Box(1)->currentText(), "  PRESET");
  EXPECT_EQ(Label(3)->text(), "PRESET #");
  EXPECT_EQ(Box(3)->currentText(), " PRESET 1");
  EXPECT_EQ(Box(2)->currentText(), "   BLUE");
  EXPECT_TRUE(Box(3)->isEnabled());
  EXPECT_FALSE(Box(4)->isEnabled());
  EXPECT_FALSE(Box(7)->isEnabled());
  EXPECT_FALSE(White(Label(7)));
  EXPECT_TRUE(Box(15)->isEnabled());
  EXPECT_FALSE(Box(19)->isEnabled());  // NONE message: no channel
  EXPECT_EQ(Label(26)->text(), "NuLL");

  // Switch 6, PAGE+/MUTE, mutes OUT.L and OUT.R reversed.
  QTest::mouseClick(Sw(6), Qt::LeftButton);
  EXPECT_EQ(Box(1)->currentText(), "PAGE+/MUTE");
  EXPECT_EQ(Box(7)->currentText(), " OUT.L");
  EXPECT_EQ(Box(11)->currentText(), "REVERSE");
  EXPECT_TRUE(Box(11)->isEnabled());
  EXPECT_TRUE(White(Label(12)));
  EXPECT_EQ(Box(9)->currentText(), " NONE");
  EXPECT_FALSE(Box(13)->isEnabled());
  EXPECT_FALSE(White(Label(16)));
}

TEST_F(SwitchEditorPage, UsersMainAndAudioChoicesStoreIntoTheShownSwitch) {
  Inc()->click();  // page 2
  QTest::mouseClick(Sw(4), Qt::LeftButton);
  Byte* rec = Record(13);
  const auto others = Others(13);
  std::array<Byte, 16> tail{};
  std::copy(rec + 48, rec + 64, tail.begin());

  const auto shown = Module1.DataSwitch[13];
  PickRow(Box(1), 2);  // "    IA", the type shown: no choice, nothing cleared
  PickFromList(Box(1), 2);
  TypeText(Box(1), "ia");
  EXPECT_EQ(Module1.DataSwitch[13], shown);
  PickRow(Box(1), 0);  // OFF and back to IA: a fresh IA switch
  PickRow(Box(1), 2);
  rec = Record(13);
  EXPECT_EQ(rec[0], 2);
  for (int b = 1; b <= 47; ++b) EXPECT_EQ(rec[b], 0) << b;
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), rec + 48));
  EXPECT_EQ(Box(6)->itemText(1), "  CC #053");

  PickRow(Box(3), 1);
  PickRow(Box(5), 3);
  PickRow(Box(4), 1);
  EXPECT_EQ(rec[1], 99);
  PickRow(Box(6), 1);
  EXPECT_EQ(rec[2], 1);
  TypeText(Box(2), "blue");  // without its blanks, in small letters
  EXPECT_EQ(Box(2)->currentText(), "   BLUE");
  EXPECT_EQ(rec[3], 1);
  TypeText(Box(2), "BLU");  // no row: the stored row again
  EXPECT_EQ(Box(2)->currentText(), "   BLUE");
  EXPECT_EQ(rec[3], 1);
  TypeText(Box(2), "  PURPLE");
  EXPECT_EQ(rec[3], 3);

  PickRow(Box(8), 3);   // AUDIO.2 LOOP3
  PickRow(Box(12), 1);  // REVERSE
  EXPECT_EQ(rec[5], 67);
  EXPECT_TRUE(Box(12)->isEnabled());
  PickRow(Box(8), 7);   // " NULL" is refused
  EXPECT_EQ(rec[5], 0);
  EXPECT_EQ(Box(8)->currentText(), " NONE");
  EXPECT_EQ(Box(12)->currentText(), "NORMAL");
  EXPECT_FALSE(Box(12)->isEnabled());
  EXPECT_EQ(Module1.DataSwitch[13][1], 99);  // nothing the display did reached a writer
  EXPECT_EQ(Others(13), others);
}

TEST_F(SwitchEditorPage, UsersGridChoicesStoreIntoTheSlot) {
  Module1.DataGlobal[0] = 1;  // PC OFFSET 1
  QTest::mouseClick(Sw(5), Qt::LeftButton);  // TAP: ON/OFF layout
  Byte* rec = Record(4);
  const auto others = Others(4);
  PickRow(Box(17), 1);  // MIDI.3 "   PC"
  EXPECT_EQ(rec[24], 1);
  EXPECT_EQ(Box(25)->itemText(0), "001");
  EXPECT_EQ(Label(36)->text(), "ON-PC#");
  EXPECT_EQ(Label(37)->text(), "OFF-PC#");
  EXPECT_FALSE(Box(25)->isEnabled());
  PickRow(Box(21), 15);  // channel 16
  TypeText(Box(29), "128");
  PickRow(Box(33), 128);  // OFF
  EXPECT_EQ(rec[25], 0x2F);
  EXPECT_EQ(rec[27], 127);
  EXPECT_EQ(rec[28], 0);
  EXPECT_EQ(Box(29)->currentText(), "128");
  EXPECT_EQ(Box(33)->currentText(), "OFF");
  TypeText(Box(29), "200");  // no such row: nothing stored
  EXPECT_EQ(rec[27], 127);
  EXPECT_EQ(Box(29)->currentText(), "128");
  TypeText(Box(29), "7");
  EXPECT_EQ(rec[27], 6);
  EXPECT_EQ(Box(29)->currentText(), "007");

  PickRow(Box(17), 2);  // CC: plain numbers, message reset
  EXPECT_EQ(Box(25)->itemText(0), "000");
  EXPECT_EQ(rec[24], 2);
  EXPECT_EQ(rec[25], 0);
  EXPECT_EQ(rec[27], 0);
  EXPECT_EQ(Label(35)->text(), "CC#");
  EXPECT_TRUE(Box(25)->isEnabled());
  EXPECT_EQ(Others(4), others);
}

// Typing left unfinished in a box (no Return yet) when the user clicks an
// oval, which takes no focus, belongs to the switch it was typed over: the
// click finishes it there, as Return does, before it shows the other switch,
// and the focus leaving the box later stores nothing into the switch shown.
TEST_F(SwitchEditorPage, UnfinishedTypingIsStoredIntoItsSwitchWhenAnotherIsShown) {
  // TYPE clears bytes 1..47; a kind resets its slot.
  for (const auto& [number, typed] : {std::pair{1, "tap"}, std::pair{15, "cc"}}) {
    SCOPED_TRACE(number);
    const auto first = Module1.DataSwitch[0];
    const auto typeOverFirst = [&, number = number, typed = typed] {
      Module1.DataSwitch[0] = first;
      QTest::mouseClick(Sw(2), Qt::LeftButton);
      QTest::mouseClick(Sw(1), Qt::LeftButton);
      Box(number)->setFocus();
      ASSERT_TRUE(Box(number)->hasFocus());
      Box(number)->lineEdit()->selectAll();
      QTest::keyClicks(Box(number)->lineEdit(), typed);
    };
    typeOverFirst();
    QTest::keyClick(Box(number)->lineEdit(), Qt::Key_Return);
    const auto returned = Module1.DataSwitch[0];
    EXPECT_NE(returned, first);

    Byte* rec = Record(1);
    rec[0] = 1;  // PRESET 4, red, MIDI.1 a CC on channel 3
    rec[1] = 3;
    rec[3] = 2;
    rec[8] = 2;
    rec[9] = 2;
    rec[10] = 7;
    rec[11] = 90;
    const auto before = Module1.DataSwitch[1];
    typeOverFirst();
    QTest::mouseClick(Sw(2), Qt::LeftButton);
    ASSERT_EQ(Module1.SwitchSelectedSw, 1);
    EXPECT_EQ(Module1.DataSwitch[0], returned);
    ASSERT_TRUE(Box(number)->hasFocus());
    SwTitle(3)->setFocus();  // the focus leaves the box
    QApplication::processEvents();
    EXPECT_EQ(Module1.DataSwitch[1], before);
    Module1.DataSwitch[0] = first;
  }
}

// A switch chosen with the mouse whose type has no PRESET # disables the
// box under the focus the user left there; the focus goes on to MIDI.1
// TYPE, the next box of the editor, as Tab would: with its ring and its text
// selected, so that a kind typed there and Return store that kind into the
// switch chosen, and into no other.
TEST_F(SwitchEditorPage, TypingWhereTheFocusGoesOnFromALockedBoxStoresIntoTheChosenSwitch) {
  QTest::mouseClick(Box(3)->lineEdit(), Qt::LeftButton);
  ASSERT_TRUE(Holds(Box(3)));
  KeyStroke(Qt::Key_Escape);
  const auto others = Others(6);
  QTest::mouseClick(Sw(7), Qt::LeftButton);  // BANK-
  QCoreApplication::processEvents();           // as the event loop goes on after a click
  ASSERT_EQ(Box(1)->currentText(), "  BANK-");
  ASSERT_FALSE(Box(3)->isEnabled());
  ASSERT_TRUE(Holds(Box(15)));
  EXPECT_TRUE(RingShows(Box(15)));
  EXPECT_EQ(Box(15)->lineEdit()->selectedText(), Box(15)->currentText());
  ASSERT_EQ(Record(6)[SwitchMidi::SlotBase(0) + SwitchMidi::Kind], SwitchMidi::KindNone);
  for (const Qt::Key key : {Qt::Key_N, Qt::Key_O, Qt::Key_T, Qt::Key_E, Qt::Key_Return}) KeyStroke(key);
  EXPECT_EQ(Box(15)->currentText(), "  NOTE");
  EXPECT_EQ(Record(6)[SwitchMidi::SlotBase(0) + SwitchMidi::Kind], SwitchMidi::KindNote);
  EXPECT_EQ(Others(6), others);
}

// The focus that a box disabled under it passes on lands where Tab would
// take it in the switch as shown, not where the switch shown before left
// its other boxes halfway through the showing: from switch 1's MIDI.1 CH,
// whose message is a PC, to switch 2's MIDI.2 CH, whose message is the PC
// there. A channel typed right after the click, with no turn of the event
// loop between, goes into switch 2's MIDI.2 and nowhere else.
TEST_F(SwitchEditorPage, TheFocusABoxPassesOnLandsWhereTabGoesInTheSwitchShown) {
  QTest::mouseClick(Sw(2), Qt::LeftButton);
  PickFromList(Box(16), 1);  // MIDI.2 TYPE: PC
  QTest::mouseClick(Sw(1), Qt::LeftButton);
  PickFromList(Box(15), 1);  // MIDI.1 TYPE: PC
  ASSERT_EQ(Record(1)[SwitchMidi::SlotBase(1) + SwitchMidi::Kind], SwitchMidi::KindPc);
  ASSERT_EQ(Record(0)[SwitchMidi::SlotBase(0) + SwitchMidi::Kind], SwitchMidi::KindPc);
  ASSERT_TRUE(Box(19)->isEnabled());
  QTest::mouseClick(Box(19)->lineEdit(), Qt::LeftButton);
  ASSERT_TRUE(Holds(Box(19)));
  KeyStroke(Qt::Key_Escape);
  ASSERT_TRUE(Holds(Box(19)));
  const auto others = Others(1);
  auto expected = Module1.DataSwitch[1];
  expected[static_cast<std::size_t>(SwitchMidi::SlotBase(1) + SwitchMidi::Channel)] = 4;
  QTest::mouseClick(Sw(2), Qt::LeftButton);
  ASSERT_FALSE(Box(19)->isEnabled());
  EXPECT_TRUE(Holds(Box(20)));
  EXPECT_TRUE(RingShows(Box(20)));
  EXPECT_EQ(Box(20)->lineEdit()->selectedText(), Box(20)->currentText());
  for (const Qt::Key key : {Qt::Key_0, Qt::Key_5}) KeyStroke(key);
  EXPECT_EQ(Box(20)->lineEdit()->text(), "05");
  KeyStroke(Qt::Key_Return);
  EXPECT_EQ(Box(20)->currentText(), " 05");
  EXPECT_EQ(Module1.SwitchSelectedSw, 1);
  EXPECT_TRUE(Module1.DataSwitch[1] == expected) << "switch 2 holds more or less than channel 5 in MIDI.2";
  EXPECT_TRUE(Others(1) == others) << "another switch changed";
}

// Shows switches of NEW and of synthetic records of every type, bytes out of
// the lists' ranges included, in random order through the page's own ways in.
TEST_F(SwitchEditorPage, ShowingInRandomOrderNeverWrites) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> byte(0, 127);
  for (int round = 0; round < 3; ++round) {
    if (round > 0) {
      for (int a = 0; a < 60; ++a) {
        for (Byte& b : Module1.DataSwitch[static_cast<std::size_t>(a)]) b = static_cast<Byte>(byte(rng));
        if (a % 2 == 0) Module1.DataSwitch[static_cast<std::size_t>(a)][0] = static_cast<Byte>(a % 16);
        if (a % 4 == 1) Module1.DataSwitch[static_cast<std::size_t>(a)][8] = 1;
      }
      Module1.DataGlobal[0] = static_cast<Byte>(round == 2 ? 1 : 0);
      main->DisplayFull();
    }
    const auto before = Module1.DataSwitch;
    const auto global = Module1.DataGlobal;
    std::vector<int> order(60);
    for (int i = 0; i < 60; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    for (int a : order) {
      for (int step = 0; step < 6 && Module1.SwitchPgNr != a / 10; ++step) {
        (Module1.SwitchPgNr < a / 10 ? Inc() : Dec())->click();
      }
      ASSERT_EQ(Module1.SwitchPgNr, a / 10);
      QTest::mouseClick(Sw(a % 10 + 1), Qt::LeftButton);
      ASSERT_EQ(Module1.DataSwitch, before) << "round " << round << " switch " << a;
    }
    main->Btn_Preset()->click();
    main->Btn_Switch()->click();
    EXPECT_EQ(Module1.DataSwitch, before);
    EXPECT_EQ(Module1.DataGlobal, global);
  }
}

}  // namespace
