// The MIDI panel of the Preset page as the user works it: tab buttons, the
// grid's combo boxes picked from and typed into, the preset list, and the
// main window's full refresh.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <random>
#include <vector>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "form/Shapes.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/ScriptedPrompts.h"

namespace {

using Slot = std::array<int, 5>;

class PresetMidiPage : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    main->show();
    page = main->Page_Preset1();
    // NEW, then the Preset page in front.
    main->Page_Connect1()->Btn_New->click();
    main->Btn_Preset()->click();
  }

  QComboBox* Box(int n) { return page->PsM_CB(n); }
  QLabel* Header(int n) { return page->LL_2Midi(n); }
  QLabel* Caption(int n) { return page->LL_1Midi(n); }
  QPushButton* Tab(int n) { return page->Control<QPushButton>(QStringLiteral("Btn_Midi%1").arg(n)); }
  void ClickTab(int n) { QTest::mouseClick(Tab(n), Qt::LeftButton); }
  Byte& At(int preset, int byte) { return Module1.DataPreset[preset][byte]; }
  Slot SlotAt(int preset, int first) {
    Slot s;
    for (int i = 0; i < 5; ++i) s[i] = At(preset, first + i);
    return s;
  }
  void PutSlot(int preset, int first, const Slot& s) {
    for (int i = 0; i < 5; ++i) At(preset, first + i) = static_cast<Byte>(s[i]);
  }
  // The user clicks row `row` of the preset list.
  void ChoosePreset(int row) {
    QListWidget* list = page->LB_PresetList();
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  bool Grey(QLabel* l) { return l->palette().color(QPalette::WindowText) == QColor(0x2F, 0x2F, 0x2F); }

  Page_Preset* page = nullptr;
  ScriptedPrompts prompts;
};

// Each tab's row captions, column headers and selections for one record.
TEST_F(PresetMidiPage, EachTabShowsItsCaptionsHeadersAndSelections) {
  PutSlot(4, 48, {1, 0x30, 5, 0, 0});     // MIDI.01 PC ch 1, program 5, both OFF
  PutSlot(4, 53, {2, 0x0F, 74, 64, 0});   // MIDI.02 CC ch 16
  PutSlot(4, 58, {3, 0x02, 60, 99, 0});   // MIDI.03 NOTE ch 3
  PutSlot(4, 63, {0, 0x00, 0, 0, 0});     // MIDI.04 NONE
  PutSlot(4, 73, {1, 0x15, 9, 0, 44});    // MIDI.06 PC ch 6, MSB OFF, LSB 44
  PutSlot(4, 103, {2, 0x05, 7, 127, 0});  // MIDI.12 CC ch 6
  const Byte pedal[] = {1, 0x24, 11, 0, 100, 20};  // PRESET, ch 5, BEG VALUE OFF
  for (int i = 0; i < 6; ++i) At(4, 42 + i) = pedal[i];
  Module1.DataGlobal[0] = 0;  // PC programs from 000 (NEW counts from 001)
  ChoosePreset(4);

  struct Cell {
    int box;
    const char* header;
    const char* shown;
    bool enabled;
  };
  struct TabCase {
    int button;
    std::array<const char*, 4> captions;
    std::vector<Cell> cells;
  };
  const TabCase tabs[] = {
      {1,
       {"MIDI.01", "MIDI.02", "MIDI.03", "MIDI.04"},
       {{1, "TYPE", "   PC", true},  {2, "CH", " 01", true},    {3, "PC#", "005", true},
        {4, "MSB", "OFF", true},     {5, "LSB", "OFF", true},   {6, "TYPE", "   CC", true},
        {7, "CH", " 16", true},      {8, "CC#", "074", true},   {9, "VALUE", "064", true},
        {10, "NULL", "000", false},  {11, "TYPE", "  NOTE", true}, {13, "NT#", "060", true},
        {14, "VELOCITY", "099", true}, {16, "TYPE", "  NONE", true}, {17, "CH", " 01", false},
        {18, "NULL", "000", false}}},
      {2,
       {"MIDI.05", "MIDI.06", "MIDI.07", "MIDI.08"},
       {{6, "TYPE", "   PC", true}, {7, "CH", " 06", true}, {8, "PC#", "009", true}, {9, "MSB", "OFF", true},
        {10, "LSB", "044", true}, {1, "TYPE", "  NONE", true}}},
      {3,
       {"MIDI.09", "MIDI.10", "MIDI.11", "MIDI.12"},
       {{16, "TYPE", "   CC", true}, {17, "CH", " 06", true}, {18, "CC#", "007", true},
        {19, "VALUE", "127", true}, {20, "NULL", "000", false}}},
      {4,
       {"XPDL", "", "", ""},
       {{1, "SELECT", " PRESET", true}, {2, "CH", " 05", true}, {3, "CC#", "011", true},
        {4, "BEG VALUE", "OFF", true}, {5, "MAX VALUE", "100", true}, {10, "MIN VALUE", "020", true}}},
  };
  for (const TabCase& t : tabs) {
    ClickTab(t.button);
    EXPECT_EQ(Module1.PresetMidiPage, t.button - 1);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(page->Bar(b)->isVisible(), b == t.button) << "tab " << t.button;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Caption(r + 1)->text(), QString::fromLatin1(t.captions[r]));
    for (const Cell& c : t.cells) {
      EXPECT_EQ(Header(c.box)->text(), QString::fromLatin1(c.header)) << "tab " << t.button << " box " << c.box;
      EXPECT_EQ(Box(c.box)->currentText(), QString::fromLatin1(c.shown)) << "tab " << t.button << " box " << c.box;
      EXPECT_EQ(Box(c.box)->isEnabled(), c.enabled) << "tab " << t.button << " box " << c.box;
      if (c.box % 5 != 1) {
        EXPECT_EQ(Grey(Header(c.box)), !c.enabled) << "tab " << t.button << " box " << c.box;
      }
    }
  }
  // The pedal tab shows six boxes under six headers.
  for (int n = 1; n <= 20; ++n) {
    const bool pedal = n <= 5 || n == 10;
    EXPECT_EQ(Box(n)->isVisible(), pedal) << n;
    EXPECT_EQ(Header(n)->isVisible(), pedal) << n;
  }
  ClickTab(1);
  for (int n = 1; n <= 20; ++n) {
    EXPECT_TRUE(Box(n)->isVisible()) << n;
    EXPECT_TRUE(Header(n)->isVisible()) << n;
  }
  EXPECT_EQ(Box(1)->count(), 4);
}

// A kind chosen starts the slot afresh; the kind shown, chosen again, is no
// choice and keeps the slot. Typed text names rows as a user means them.
TEST_F(PresetMidiPage, ChoosingAKindResetsTheSlotReChoosingItKeepsIt) {
  PutSlot(2, 48, {1, 0x04, 10, 3, 0});  // PC ch 5, program 10, MSB 3, LSB 0
  ChoosePreset(2);
  ASSERT_EQ(Box(2)->currentText(), QStringLiteral(" 05"));
  PickRow(Box(1), 1);  // "   PC" again
  PickFromList(Box(1), 1);
  TypeText(Box(1), QStringLiteral("pc"));
  EXPECT_EQ(SlotAt(2, 48), (Slot{1, 0x04, 10, 3, 0}));
  EXPECT_EQ(Box(2)->currentText(), QStringLiteral(" 05"));

  TypeText(Box(1), QStringLiteral("   CC"));
  EXPECT_EQ(SlotAt(2, 48), (Slot{2, 0, 0, 0, 0}));
  EXPECT_EQ(Box(4)->count(), 128);
  EXPECT_EQ(Header(3)->text(), QStringLiteral("CC#"));
  EXPECT_FALSE(Box(5)->isEnabled());

  PickRow(Box(4), 64);
  EXPECT_EQ(At(2, 51), 64);
  TypeText(Box(1), QStringLiteral("C"));  // names no row: the slot stays
  EXPECT_EQ(Box(1)->currentText(), QStringLiteral("   CC"));
  EXPECT_EQ(SlotAt(2, 48), (Slot{2, 0, 0, 64, 0}));
  TypeText(Box(1), QStringLiteral("Pc"));
  EXPECT_EQ(SlotAt(2, 48), (Slot{1, 0x30, 0, 0, 0}));
  EXPECT_EQ(Box(2)->currentText(), QStringLiteral(" 01"));
  EXPECT_EQ(Box(3)->currentText(), QStringLiteral("001"));  // NEW's PC OFFSET is 1
  EXPECT_EQ(Box(4)->currentText(), QStringLiteral("OFF"));
  EXPECT_EQ(Box(5)->currentText(), QStringLiteral("OFF"));
}

TEST_F(PresetMidiPage, ValueChoicesSetAndClearOffFlags) {
  PutSlot(1, 48, {1, 0x04, 0, 3, 7});
  ChoosePreset(1);  // not preset 0, which NEW shows: the slot must be drawn
  TypeText(Box(4), QStringLiteral("OFF"));
  EXPECT_EQ(SlotAt(1, 48), (Slot{1, 0x14, 0, 0, 7}));
  PickRow(Box(5), 128);
  EXPECT_EQ(SlotAt(1, 48), (Slot{1, 0x34, 0, 0, 0}));
  TypeText(Box(4), QStringLiteral("064"));
  EXPECT_EQ(SlotAt(1, 48), (Slot{1, 0x24, 0, 64, 0}));
  TypeText(Box(4), QStringLiteral("5"));  // the row "005"
  EXPECT_EQ(SlotAt(1, 48), (Slot{1, 0x24, 0, 5, 0}));
  EXPECT_EQ(Box(4)->currentText(), QStringLiteral("005"));
  TypeText(Box(4), QStringLiteral("5 0 0"));  // names no row (500): nothing stored
  EXPECT_EQ(SlotAt(1, 48), (Slot{1, 0x24, 0, 5, 0}));
  EXPECT_EQ(Box(4)->currentText(), QStringLiteral("005"));
  TypeText(Box(5), QStringLiteral("off"));  // already OFF: nothing stored
  EXPECT_EQ(SlotAt(1, 48), (Slot{1, 0x24, 0, 5, 0}));
  PickRow(Box(2), 15);
  EXPECT_EQ(At(1, 49), 0x2F);
}

// After a tab button the grid edits that tab's slots.
TEST_F(PresetMidiPage, ChoicesGoToTheShownTabsSlot) {
  ChoosePreset(9);
  ClickTab(3);
  PickRow(Box(11), 2);  // row 2 of tab 2: MIDI.11
  EXPECT_EQ(SlotAt(9, 98), (Slot{2, 0, 0, 0, 0}));
  EXPECT_EQ(Module1.PresetMidiPage, 2);
  EXPECT_EQ(Caption(3)->text(), QStringLiteral("MIDI.11"));
  EXPECT_EQ(Box(11)->currentText(), QStringLiteral("   CC"));

  ClickTab(2);
  PickRow(Box(6), 1);  // MIDI.06
  EXPECT_EQ(SlotAt(9, 73), (Slot{1, 0x30, 0, 0, 0}));

  ClickTab(4);
  PickRow(Box(1), 1);  // PRESET
  const std::array<int, 6> fresh{1, 0x30, 0, 0, 127, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(At(9, 42 + i), fresh[i]);
  for (int n : {2, 3, 4, 5, 10}) EXPECT_TRUE(Box(n)->isEnabled()) << n;
  PickRow(Box(10), 20);  // MIN VALUE
  EXPECT_EQ(At(9, 47), 20);
  EXPECT_EQ(At(9, 46), 127);
  PickRow(Box(3), 10);  // CC# 10 clears its OFF flag
  EXPECT_EQ(At(9, 44), 10);
  EXPECT_EQ(At(9, 43), 0x20);
  TypeText(Box(1), QStringLiteral("PRESET"));  // the source shown: the block stays
  EXPECT_EQ(Box(1)->currentText(), QStringLiteral(" PRESET"));
  EXPECT_EQ(At(9, 43), 0x20);
  EXPECT_EQ(At(9, 47), 20);
  TypeText(Box(1), QStringLiteral("global"));
  EXPECT_EQ(Box(1)->currentText(), QStringLiteral(" GLOBAL"));
  EXPECT_EQ(At(9, 42), 0);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(At(9, 42 + i), fresh[i]);
  for (int n : {2, 3, 4, 5, 10}) EXPECT_FALSE(Box(n)->isEnabled()) << n;
}

// PC program numbers shown from 1 under PC OFFSET 1, from 0 otherwise.
TEST_F(PresetMidiPage, PcNumberingFollowsThePcOffset) {
  // NEW puts PC program p into slot 1 of presets 0 to 127.
  Module1.DataGlobal[0] = 1;
  main->DisplayFull();
  EXPECT_EQ(Box(3)->currentText(), QStringLiteral("001"));
  ChoosePreset(127);
  EXPECT_EQ(Box(3)->currentText(), QStringLiteral("128"));
  EXPECT_EQ(Box(3)->itemText(0), QStringLiteral("001"));
  EXPECT_EQ(Box(8)->itemText(0), QStringLiteral("000"));  // MIDI.02 is NONE

  PickRow(Box(6), 1);  // PC in MIDI.02 renumbers that row only
  EXPECT_EQ(Box(8)->itemText(0), QStringLiteral("001"));
  EXPECT_EQ(Box(8)->currentText(), QStringLiteral("001"));
  EXPECT_EQ(Box(13)->itemText(0), QStringLiteral("000"));
  TypeText(Box(8), QStringLiteral("128"));
  EXPECT_EQ(At(127, 55), 127);
  TypeText(Box(8), QStringLiteral("000"));  // no such row when counting from 1
  EXPECT_EQ(At(127, 55), 127);
  EXPECT_EQ(Box(8)->currentText(), QStringLiteral("128"));
  TypeText(Box(8), QStringLiteral("1"));
  EXPECT_EQ(At(127, 55), 0);
  EXPECT_EQ(Box(8)->currentText(), QStringLiteral("001"));
  PickRow(Box(6), 3);  // NOTE counts from 0 again
  EXPECT_EQ(Box(8)->itemText(0), QStringLiteral("000"));
  EXPECT_EQ(Box(8)->count(), 128);

  Module1.DataGlobal[0] = 0;
  main->DisplayFull();
  EXPECT_EQ(Box(3)->currentText(), QStringLiteral("000"));
  ChoosePreset(127);
  EXPECT_EQ(Box(3)->currentText(), QStringLiteral("127"));
  PickRow(Box(6), 1);
  EXPECT_EQ(Box(8)->itemText(0), QStringLiteral("000"));
}

// Showing tabs and presets, with the hold option clear and ticked, and the
// full refresh never write a preset byte, whatever the records hold: NEW, and
// arbitrary 7-bit bytes in every record under both PC numberings.
TEST_F(PresetMidiPage, ShowingTabsAndPresetsNeverWrites) {
  std::mt19937 rng(16);
  std::uniform_int_distribution<int> byte(0, 127);
  for (int fixture = 0; fixture < 3; ++fixture) {
    if (fixture > 0) {
      for (auto& rec : Module1.DataPreset)
        for (Byte& b : rec) b = static_cast<Byte>(byte(rng));
      Module1.DataGlobal[0] = static_cast<Byte>(fixture - 1);
    }
    const auto before = Module1.DataPreset;
    main->DisplayFull();
    for (bool hold : {false, true}) {
      if (page->CH_Midi()->isChecked() != hold) QTest::mouseClick(page->CH_Midi(), Qt::LeftButton);
      for (int preset : {0, 1, 7, 333, 639, 640}) {
        ChoosePreset(preset);
        for (int tab : {4, 4, 2, 3, 1, 4}) ClickTab(tab);
      }
    }
    // Every record on every tab through the page's own display.
    for (int preset = 0; preset < Mem::PresetCount; ++preset) {
      Module1.PresetNumber = preset;
      for (int tab : {3, 0, 1, 2}) page->DisplayMidiPage(tab);
    }
    main->Btn_Preset()->click();
    main->DisplayFull();
    EXPECT_TRUE(Module1.DataPreset == before) << "fixture " << fixture;
  }
}

// A wheel over a grid box that has no focus must not pick a row: on a kind
// box that would start the slot afresh under the pointer.
TEST_F(PresetMidiPage, WheelOverAnUnfocusedGridBoxChangesNothing) {
  PutSlot(6, 48, {1, 0x04, 10, 3, 0});  // PC ch 5, program 10, MSB 3
  ChoosePreset(6);
  page->LB_PresetList()->setFocus();
  const auto before = Module1.DataPreset;
  for (int n : {1, 2, 3, 4}) {
    QComboBox* box = Box(n);
    const int row = box->currentIndex();
    // Sent to the box itself: a wheel made in code does not travel from the
    // text field up to the box.
    const QPoint at = box->rect().center();
    QWheelEvent wheel(QPointF(at), QPointF(box->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentIndex(), row) << n;
  }
  EXPECT_TRUE(Module1.DataPreset == before);
}

// Text typed into a box and left by a click on another tab's button is
// stored into the slot it was typed for, before the tab changes.
TEST_F(PresetMidiPage, TypedTextLeftForAnotherTabStoresIntoItsOwnSlot) {
  PutSlot(8, 48, {1, 0x14, 10, 0, 0});  // MIDI.01: PC ch 5, MSB OFF
  PutSlot(8, 68, {1, 0x14, 20, 0, 0});  // MIDI.05: the same shape on tab 1
  ChoosePreset(8);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  QComboBox* msb = Box(4);
  msb->lineEdit()->setFocus();
  msb->lineEdit()->selectAll();
  QTest::keyClicks(msb->lineEdit(), QStringLiteral("064"));
  ClickTab(2);
  EXPECT_EQ(SlotAt(8, 48), (Slot{1, 0x04, 10, 64, 0}));
  EXPECT_EQ(SlotAt(8, 68), (Slot{1, 0x14, 20, 0, 0}));
  EXPECT_EQ(Module1.PresetMidiPage, 1);
  EXPECT_EQ(msb->currentText(), QStringLiteral("OFF"));  // MIDI.05's MSB
}

// The focus that a box of the grid gives up as the tab shown disables it
// lands where Tab goes in the tab as shown, not on a box that the same
// showing hides next: from MIDI.1's channel, a PC's, into the pedal tab of
// a pedal switched off, whose boxes are all off or hidden, to the next tab
// button. A tab button takes the focus of its own when pressed, so the tab
// is shown here as its button's handler shows it, the focus left in the
// grid.
TEST_F(PresetMidiPage, TheFocusABoxGivesUpLandsWhereTabGoesInTheTabShown) {
  PutSlot(8, 48, {1, 0x04, 0, 10, 0});  // MIDI.01: PC
  At(8, 42) = 0;                        // the pedal: off
  ChoosePreset(8);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  Box(2)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Box(2)->isEnabled());
  const auto presets = Module1.DataPreset;
  page->Btn_Midi_Action(4);
  ASSERT_EQ(Module1.PresetMidiPage, 3);
  ASSERT_FALSE(Box(2)->isEnabled());
  ASSERT_FALSE(Box(6)->isVisible());
  QWidget* focus = QApplication::focusWidget();
  EXPECT_EQ(focus, Tab(2)) << (focus ? focus->objectName().toStdString() : "none");
  EXPECT_TRUE(Module1.DataPreset == presets);
}

TEST_F(PresetMidiPage, HoldOptionKeepsTheTabForAnotherPreset) {
  ClickTab(4);
  ChoosePreset(3);
  EXPECT_EQ(Module1.PresetMidiPage, 0);
  EXPECT_TRUE(page->Bar(1)->isVisible());
  QTest::mouseClick(page->CH_Midi(), Qt::LeftButton);
  ClickTab(4);
  ChoosePreset(5);
  EXPECT_EQ(Module1.PresetMidiPage, 3);
  EXPECT_EQ(Caption(1)->text(), QStringLiteral("XPDL"));
  main->DisplayFull();  // a full refresh shows tab 0 whatever the box says
  EXPECT_EQ(Module1.PresetMidiPage, 0);
  EXPECT_TRUE(page->CH_Midi()->isChecked());
}

}  // namespace
