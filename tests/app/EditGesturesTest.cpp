// The everyday gestures on combo boxes, over real boxes of every data page:
// each stores exactly the row the user chose, or nothing at all.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "connect/DumpArea.h"
#include "connect/Page_Connect.h"
#include "form/Shapes.h"
#include "global/Page_Global.h"
#include "model/Module1.h"
#include "model/PresetRecord.h"
#include "model/SongSetRecords.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/MemoryImages.h"
#include "support/PageGestures.h"
#include "support/ScriptedPrompts.h"
#include "switch/Page_Switch.h"

namespace {

// Each test starts on the image that NEW gives, kept in `saved`. A table entry knows how to reach
// its box and how to read back what a choice stored, so one test body serves preset, song, switch,
// global, copy and dump boxes alike.
class EditGestures : public AppFixture {
 protected:
  // One box of a page: how the user gets to it, a text the user types for
  // another row, the row it names, and what that choice stores.
  struct BoxCase {
    const char* what;
    // Called again after each Reset, because it also brings up the page and the record; it has to
    // end with the box visible and enabled.
    std::function<QComboBox*()> show;
    const char* typed;
    // Counted from 0. It must differ from the row the box shows under NEW, or a stored choice
    // would look like no choice.
    int row;
    std::function<int()> stored;  // read after each gesture
    // In the units of `stored`, which need not be the row: tempo row 81 reads back as 120.
    int expected;                 // after `typed`
    bool writesMemory;            // false: the copy boxes, which only choose
  };

  void SetUp() override {
    AppFixture::SetUp();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->Page_Connect1()->Btn_New->click();
    // A switch LOOP with REVERSE set, as NEW gives switch 6.
    ASSERT_EQ(Module1.DataSwitch[5][4], 73);
    // Taken after NEW and before any gesture, so every Reset returns to the same bytes. Byte 4 of
    // record 5 is 73 here, that is 64 + 9: choosing "normal" must leave 9, choosing "loop2" must
    // leave 2.
    saved = MemoryImages::Take();
  }

  // The NEW image shown again from scratch.
  void Reset() {
    // The bytes go back first, since DisplayFull then shows the boxes from them; in the other
    // order the boxes would keep showing the last gesture.
    MemoryImages::Put(saved);
    main->DisplayFull();
  }

  // Record 5 counts from 0 and is the one PresetBox shows by clicking row 5 of the preset list;
  // the two must stay in step.
  static Byte& Preset(int byte) { return Module1.DataPreset[5][static_cast<std::size_t>(byte)]; }
  // `record` counts from 0 while the ovals count from 1, so SwitchBox(6, ...) goes with Switch(5,
  // ...).
  static Byte& Switch(int record, int byte) {
    return Module1.DataSwitch[static_cast<std::size_t>(record)][static_cast<std::size_t>(byte)];
  }
  static Byte& Global(int byte) { return Module1.DataGlobal[static_cast<std::size_t>(byte)]; }

  // A plain function pointer is enough, as the lambdas passed in capture nothing. `pick` runs only
  // after the page and its record are shown.
  QComboBox* PresetBox(QComboBox* (*pick)(Page_Preset*)) {
    main->Btn_Preset()->click();
    ClickRow(main->Page_Preset1()->LB_PresetList(), 5);
    return pick(main->Page_Preset1());
  }
  QComboBox* SwitchBox(int oval, int number) {
    main->Btn_Switch()->click();
    Page_Switch* page = main->Page_Switch1();
    QTest::mouseClick(page->Control<Oval>("Sw" + QString::number(oval)), Qt::LeftButton);
    return page->Control<QComboBox>("ComboBox" + QString::number(number));
  }
  // For the global boxes in the table the index is also the byte that the choice is stored in, as
  // with box 3 and Global(3).
  QComboBox* GlobalBox(int index) {
    main->Btn_Global()->click();
    return Module1.SelectGlobal_CB[static_cast<std::size_t>(index)];
  }

  std::vector<BoxCase> Cases() {
    // Some readers fold two facts into one number. A tempo is high * 128 + low, so 120 is 0 and
    // 120. The MSB and CC readers add 1000 when bit 4 of the byte that holds it is set: a pick of
    // 64 that left the bit set would read 1064 and fail.
    return {
        {"preset tempo", [this] { return PresetBox([](Page_Preset* p) { return p->CB_BpmPreset(); }); }, "120", 81,
         [] { return Preset(PresetRecord::TempoHigh) * 128 + Preset(PresetRecord::TempoLow); }, 120, true},
        {"preset volume A", [this] { return PresetBox([](Page_Preset* p) { return p->CB_VolA(); }); }, "+5.0db",
         107, [] { return int{Preset(PresetRecord::VolumeA)}; }, 107, true},
        {"preset MIDI.01 TYPE", [this] { return PresetBox([](Page_Preset* p) { return p->PsM_CB(1); }); }, "cc", 2,
         [] { return int{Preset(48)}; }, 2, true},
        {"preset MIDI.01 MSB", [this] { return PresetBox([](Page_Preset* p) { return p->PsM_CB(4); }); }, "64", 64,
         [] { return Preset(51) + 1000 * ((Preset(49) >> 4) & 1); }, 64, true},
        {"song slot tempo",
         [this] {
           // The slot list belongs to the song picked, so the song (row 3) is clicked before the
           // slot (row 1); ReadSongSlot(3, 1) reads that same pair.
           main->Btn_SongSet()->click();
           Page_SongSet* page = main->Page_SongSet1();
           ClickRow(page->LB_Songlist, 3);
           ClickRow(page->LB_PresetInSong, 1);
           return page->CB_BpmSong;
         },
         " 90 ", 51, [] { return SongSet::ReadSongSlot(3, 1).tempoCode; }, 90, true},
        {"switch TYPE", [this] { return SwitchBox(6, 1); }, "tap", 3, [] { return int{Switch(5, 0)}; }, 3, true},
        {"switch LED", [this] { return SwitchBox(1, 2); }, "red", 2, [] { return int{Switch(0, 3)}; }, 2, true},
        {"switch LOOP", [this] { return SwitchBox(6, 7); }, "loop2", 2, [] { return int{Switch(5, 4)}; }, 2, true},
        {"switch POLARITY", [this] { return SwitchBox(6, 11); }, "normal", 0, [] { return int{Switch(5, 4)}; }, 9,
         true},
        {"switch MIDI.1 kind", [this] { return SwitchBox(1, 15); }, "Note", 3, [] { return int{Switch(0, 8)}; }, 3,
         true},
        {"global TIME CLOCK TX", [this] { return GlobalBox(3); }, "on", 1, [] { return int{Global(3)}; }, 1, true},
        {"global PC OFFSET", [this] { return GlobalBox(0); }, "0", 0, [] { return int{Global(0)}; }, 0, true},
        {"global TEMPO.CC NUMBER", [this] { return GlobalBox(12); }, "7", 7,
         [] { return Global(12) + 1000 * ((Global(11) >> 4) & 1); }, 7, true},
        {"copy SOURCE",
         [this] {
           // Called only to bring up the GLOBAL page, where the copy boxes are; the box it returns
           // is not used.
           GlobalBox(0);
           return Module1.SelectCopy_CB[0];
         },
         "Preset 007", 6, [] { return Module1.SelectCopy_CB[0]->currentIndex(); }, 6, false},
        {"copy FROM",
         [this] {
           GlobalBox(0);
           // TO starts on row 5 so that both outcomes show. A gesture that chooses nothing must
           // leave it there, while a choice in FROM must refill TO and return it to its first row:
           // 631000 is 631 rows with row 0 shown.
           PickRow(Module1.SelectCopy_CB[3], 5);  // a range the user set in TO
           return Module1.SelectCopy_CB[2];
         },
         "preset 010", 9,
         [] { return Module1.SelectCopy_CB[3]->count() * 1000 + Module1.SelectCopy_CB[3]->currentIndex(); }, 631000,
         false},
        {"DUMP AREA",
         [this] {
           main->Btn_Option()->click();
           // Enabled by hand, since the test asserts that the box is enabled before it makes any
           // gesture.
           main->Page_Connect1()->CB_Area1->setEnabled(true);
           return main->Page_Connect1()->CB_Area1;
         },
         "song", 2,
         [this] {
           // Row 2 gives 2000, and the row count of the second box is added, so the check fails
           // too if the area changes but the list that depends on it is not refilled.
           const Page_Connect* page = main->Page_Connect1();
           return page->CB_Area1->currentIndex() * 1000 + page->CB_Area2->count();
         },
         2000 + DumpArea::ItemCount(2), false},
    };
  }

  MemoryImages::Images saved;
  ScriptedPrompts prompts;
};

// For each box, first the gestures that choose nothing, compared with the bytes before them; then
// typing a row, with and without opening the list, compared with the bytes that picking the same
// row leaves.
TEST_F(EditGestures, EachGestureStoresExactlyTheChosenRowOrNothing) {
  for (const BoxCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    Reset();
    QComboBox* box = c.show();
    ASSERT_TRUE(box->isEnabled() && box->isVisible());
    // These asserts guard the comparison: with no row shown, or with the target row already shown,
    // "nothing stored" and "row stored" could not be told apart.
    const int shownRow = box->currentIndex();
    ASSERT_GE(shownRow, 0);
    ASSERT_NE(shownRow, c.row);
    const QString shownText = box->currentText();
    // Taken after the box is shown, so that whatever `show` itself does, such as setting TO,
    // counts as the starting state.
    const std::vector<Byte> before = MemoryImages::Snapshot();
    const int storedBefore = c.stored();

    // Gestures that choose nothing: each leaves every byte and the box as
    // they were.
    const std::function<void()> nothing[] = {
        [&] { PickFromList(box, shownRow); },  // open the list, click the row shown
        [&] {                                  // type another row, Escape, click elsewhere
          box->setFocus();
          // The whole text is selected so that the keys replace it instead of adding to it.
          box->lineEdit()->selectAll();
          QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
          // Sent to whichever widget has the focus at that moment, which need not be the box
          // itself.
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
          Leave();
        },
        [&] {  // the row shown, typed without its blanks in small letters
          box->setFocus();
          // The match has to ignore case and outer blanks, and the box must afterwards show the
          // row in its own spelling, not as typed.
          TypeText(box, shownText.trimmed().toLower());
          Leave();
        },
        [&] {  // text that names no row
          box->setFocus();
          TypeText(box, "zz");
          Leave();
        },
        [&] {  // type another row, open the list, Escape
          TypeOver(box, QString::fromLatin1(c.typed));
          OpenList(box, ListOpening::AltDown);
          // Typing only marks the row in the open list; the current row of the box stays the
          // stored one until the user picks.
          EXPECT_EQ(HighlightedRow(box), c.row);
          EXPECT_EQ(box->currentIndex(), shownRow);
          PressKey(Qt::Key_Escape);
          Leave();
        },
        [&] {  // type another row, open the list, click outside it
          TypeOver(box, QString::fromLatin1(c.typed));
          OpenList(box, ListOpening::F4);
          ClickBesideList(box);
          Leave();
        },
        [&] {  // type another row, open the list, pick the row stored
          TypeOver(box, QString::fromLatin1(c.typed));
          OpenList(box, ListOpening::ArrowClick);
          // The list marks the typed row, but the click lands on the stored one: the click must
          // win and the typed text be dropped.
          ClickListRow(box, shownRow);
          Leave();
        },
    };
    const char* names[] = {"pick the shown row", "type, Escape, leave", "type the shown row", "type no row",
                           "type, open, Escape", "type, open, click outside", "type, open, pick the stored row"};
    // The bound must match the lengths of both arrays. There is no Reset between gestures, so each
    // starts from what the one before left, always compared with the same `before`.
    for (int g = 0; g < 7; ++g) {
      SCOPED_TRACE(names[g]);
      nothing[g]();
      const std::vector<Byte> after = MemoryImages::Snapshot();
      EXPECT_TRUE(after == before) << MemoryImages::FirstDifference(before, after);
      EXPECT_EQ(c.stored(), storedBefore);
      EXPECT_EQ(box->currentIndex(), shownRow);
      EXPECT_EQ(box->currentText(), shownText);
    }

    // The typed text of another row stores what picking that row stores.
    Reset();
    box = c.show();
    PickFromList(box, c.row);
    // The reference for the rest of the case: typing the row, and typing it then picking the
    // marked row, must leave exactly these bytes.
    const std::vector<Byte> picked = MemoryImages::Snapshot();
    EXPECT_EQ(c.stored(), c.expected) << "picked";
    Reset();
    box = c.show();
    box->setFocus();
    TypeText(box, QString::fromLatin1(c.typed));
    const std::vector<Byte> typed = MemoryImages::Snapshot();
    EXPECT_EQ(c.stored(), c.expected) << "typed " << c.typed;
    EXPECT_TRUE(typed == picked) << MemoryImages::FirstDifference(picked, typed);
    // For the copy boxes and the dump area the bytes must stay equal even though `stored` has
    // changed, as their choice lives in the boxes alone.
    EXPECT_EQ(typed != before, c.writesMemory);

    // Typed, then picked from the open list: the row the list marks, or
    // another, stores what picking that row stores.
    Reset();
    box = c.show();
    TypeOver(box, QString::fromLatin1(c.typed));
    OpenList(box, ListOpening::AltDown);
    EXPECT_EQ(HighlightedRow(box), c.row);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(c.stored(), c.expected) << "typed, marked row picked";
    EXPECT_TRUE(MemoryImages::Snapshot() == picked) << MemoryImages::FirstDifference(picked, MemoryImages::Snapshot());
    // Finds the first row that is neither shown nor typed. With row 1 shown and row 0 typed it
    // stops at 2, which a box of two rows does not have, so such a case ends here.
    int other = 0;
    while (other == shownRow || other == c.row) ++other;
    if (other >= box->count()) continue;  // two rows only
    Reset();
    box = c.show();
    PickFromList(box, other);
    const std::vector<Byte> pickedOther = MemoryImages::Snapshot();
    // The table has no expected value for this row, so a plain pick supplies it.
    const int storedOther = c.stored();
    Reset();
    box = c.show();
    TypeOver(box, QString::fromLatin1(c.typed));
    OpenList(box, ListOpening::ArrowClick);
    // The typed text still marks another row, so this proves that the row clicked is stored and
    // not the one typed.
    ClickListRow(box, other);
    EXPECT_EQ(c.stored(), storedOther) << "typed, row " << other << " picked";
    EXPECT_TRUE(MemoryImages::Snapshot() == pickedOther)
        << MemoryImages::FirstDifference(pickedOther, MemoryImages::Snapshot());
    EXPECT_EQ(box->currentIndex(), other);
  }
}

// A stored value without a row (a file from elsewhere) leaves its box on no
// row: the open list marks none, and Return there picks nothing. A row the
// user marks is stored as any pick.
TEST_F(EditGestures, ABoxShowingNoRowStoresOnlyARowTheUserMarks) {
  struct Case {
    const char* what;
    std::function<void()> put;
    std::function<QComboBox*()> show;
  };
  const Case cases[] = {
      {"preset tempo 645",
       [] {
         // 5 * 128 + 5 = 645, a tempo the box has no row for.
         Preset(PresetRecord::TempoHigh) = 5;
         Preset(PresetRecord::TempoLow) = 5;
       },
       [this] { return PresetBox([](Page_Preset* p) { return p->CB_BpmPreset(); }); }},
      {"global TIME CLOCK TX 5", [] { Global(3) = 5; }, [this] { return GlobalBox(3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    c.put();
    // Needed a second time: Reset has shown the NEW bytes, and the value just put would otherwise
    // not reach the box.
    main->DisplayFull();
    QComboBox* box = c.show();
    ASSERT_EQ(box->currentIndex(), -1);
    // Holds the odd value, so the checks below also prove that opening the list does not quietly
    // replace it with a valid one.
    const std::vector<Byte> before = MemoryImages::Snapshot();
    OpenList(box, ListOpening::ArrowClick);
    EXPECT_EQ(HighlightedRow(box), -1);
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(ListShown(box));
    EXPECT_TRUE(MemoryImages::Snapshot() == before) << MemoryImages::FirstDifference(before, MemoryImages::Snapshot());
    EXPECT_EQ(box->currentIndex(), -1);

    OpenList(box, ListOpening::AltDown);
    PressKey(Qt::Key_Down);
    // The row is read back rather than assumed, and asserted to exist because the second half
    // picks that same row by number.
    const int marked = HighlightedRow(box);
    ASSERT_GE(marked, 0);
    PressKey(Qt::Key_Return);
    const std::vector<Byte> chosen = MemoryImages::Snapshot();
    EXPECT_EQ(box->currentIndex(), marked);
    // The same odd value again, this time with a plain pick. `before` still fits as the starting
    // state; the pick must change it, and must leave the same bytes as Down and Return did.
    Reset();
    c.put();
    main->DisplayFull();
    box = c.show();
    PickFromList(box, marked);
    EXPECT_FALSE(MemoryImages::Snapshot() == before);
    EXPECT_TRUE(MemoryImages::Snapshot() == chosen) << MemoryImages::FirstDifference(chosen, MemoryImages::Snapshot());
  }
}

// The pages' lists scroll under the wheel without a click first (a click
// would select); the wheel changes no selection. Combo boxes without the
// focus still ignore it.
TEST_F(EditGestures, TheWheelScrollsListsAndLeavesUnfocusedBoxesAlone) {
  Page_Preset* preset = main->Page_Preset1();
  Page_SongSet* songs = main->Page_SongSet1();
  struct ListCase {
    QPushButton* pageButton;
    QListWidget* list;
  };
  const ListCase lists[] = {
      {main->Btn_Preset(), preset->LB_PresetList()}, {main->Btn_SongSet(), songs->LB_Songlist},
      {main->Btn_SongSet(), songs->LB_PresetInSong}, {main->Btn_SongSet(), songs->LB_AvPreset},
      {main->Btn_SongSet(), songs->LB_Setlist},      {main->Btn_SongSet(), songs->LB_SongInSet},
      {main->Btn_SongSet(), songs->LB_AvSong},
  };
  const std::vector<Byte> before = MemoryImages::Snapshot();
  for (const ListCase& c : lists) {
    SCOPED_TRACE(c.list->objectName().toStdString());
    c.pageButton->click();
    // The focus is put on the button, so neither the list nor a box can react to the wheel merely
    // because it was focused.
    c.pageButton->setFocus();
    const QList<QListWidgetItem*> selected = c.list->selectedItems();
    const int current = c.list->currentRow();
    QScrollBar* bar = c.list->verticalScrollBar();
    // Starting at the top leaves room for the downward step of the wheel.
    bar->setValue(0);
    Wheel(c.list->viewport(), 1);
    // A list that fits its view has a maximum of 0 and cannot scroll; for it only the focus and
    // selection checks count.
    if (bar->maximum() > 0) {
      EXPECT_GT(bar->value(), 0);
    }
    EXPECT_FALSE(c.list->hasFocus());
    EXPECT_EQ(c.list->selectedItems(), selected);
    EXPECT_EQ(c.list->currentRow(), current);
  }
  // Local to this test, it hides the fixture's BoxCase, whose gestures and stored values are not
  // needed here.
  struct BoxCase {
    QPushButton* pageButton;
    QComboBox* box;
  };
  const BoxCase boxes[] = {
      {main->Btn_Preset(), preset->CB_BpmPreset()},
      {main->Btn_Preset(), preset->PsM_CB(1)},
      {main->Btn_SongSet(), songs->CB_BpmSong},
      {main->Btn_Switch(), main->Page_Switch1()->Control<QComboBox>(QStringLiteral("ComboBox1"))},
      {main->Btn_Global(), Module1.SelectGlobal_CB[3]},
  };
  for (const BoxCase& c : boxes) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    c.pageButton->click();
    c.pageButton->setFocus();
    const int row = c.box->currentIndex();
    Wheel(c.box, 1);
    // The steps are unequal so that they do not cancel out: a box moving one row a step would go
    // from row 5 to 6 and end on 4, while 1 and -1 would bring it back to 5.
    Wheel(c.box, -2);
    EXPECT_EQ(c.box->currentIndex(), row);
  }
  // Covers both loops at once: neither scrolling the lists nor turning the wheel over the boxes
  // may have stored a byte.
  EXPECT_TRUE(MemoryImages::Snapshot() == before);
}

}  // namespace
