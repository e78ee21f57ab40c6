// DUMP AREA, FROM and TO: rows, choices, typed text, resets.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "connect/DumpArea.h"
#include "connect/Page_Connect.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"

namespace {

// Copies the item texts in row order, so two boxes can be compared as whole lists; a box without
// rows gives an empty list.
QStringList RowsOf(const QComboBox* box) {
  QStringList rows;
  for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
  return rows;
}

// The second argument of ItemRows is the index of the first row wanted, and the rows run from
// there to the end of the area's list. Numbers start at 1 while indexes start at 0, so index 639
// is PRESET 640. The preset list has one row more than its numbered presets: GLOBAL PST at index
// 640.
TEST(DumpAreaRows, ItemListsOfEachArea) {
  const QStringList preset = DumpArea::ItemRows(DumpArea::Preset, 0);
  ASSERT_EQ(preset.size(), 641);
  EXPECT_EQ(preset.first(), "PRESET 001");
  EXPECT_EQ(preset[639], "PRESET 640");
  EXPECT_EQ(preset.last(), "GLOBAL PST");
  const QStringList song = DumpArea::ItemRows(DumpArea::Song, 0);
  ASSERT_EQ(song.size(), 480);
  EXPECT_EQ(song.first(), " SONG 001");
  EXPECT_EQ(song.last(), " SONG 480");
  const QStringList set = DumpArea::ItemRows(DumpArea::Set, 0);
  ASSERT_EQ(set.size(), 60);
  EXPECT_EQ(set.first(), "  SET 01");
  EXPECT_EQ(set.last(), "  SET 60");
  const QStringList page = DumpArea::ItemRows(DumpArea::Switch, 0);
  EXPECT_EQ(page, QStringList({"  PAGE 1", "  PAGE 2", "  PAGE 3", "  PAGE 4", "  PAGE 5", "  PAGE 6"}));
  // Areas 0 and 5 are rows of the area box without an item list; 6 and -1 lie outside its six
  // rows, -1 being the index Qt gives a box with nothing chosen.
  for (int area : {0, 5, 6, -1}) EXPECT_TRUE(DumpArea::ItemRows(area, 0).isEmpty());
  // Out-of-range first items give no rows rather than reading past a list.
  EXPECT_TRUE(DumpArea::ItemRows(DumpArea::Preset, 641).isEmpty());
  EXPECT_TRUE(DumpArea::ItemRows(DumpArea::Switch, -1).isEmpty());
  // 640 is the last index that still gives a row; 641, the length of the list, gives none.
  EXPECT_EQ(DumpArea::ItemRows(DumpArea::Preset, 640), QStringList({"GLOBAL PST"}));
}

TEST(DumpAreaRows, AddOfAChoice) {
  using A = std::array<std::int64_t, 4>;
  // The parentheses around A{...} are needed: the preprocessor would otherwise split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(DumpArea::AddOf(DumpArea::Preset, 0, 0), (A{1, 0, 0, 0}));
  EXPECT_EQ(DumpArea::AddOf(DumpArea::Switch, 2, 2), (A{4, 2, 2, 0}));
  EXPECT_EQ(DumpArea::AddOf(DumpArea::Global, -1, -1), (A{6, -1, -1, 0}));
  EXPECT_EQ(DumpArea::AddOf(DumpArea::AllData, -1, -1)[0], 0);
}

// Drives the three boxes of the real page: CB_Area1 holds the area, CB_Area2 the FROM row and
// CB_Area3 the TO row. A choice flows one way, from area to FROM to TO, so a test has to pick in
// that order; a later pick further up rebuilds what is below it.
class AreaChoice : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Connect1();
    // As when a unit is connected and a memory image exists.
    page->Btn_Dump->setEnabled(true);
    page->CB_Area1->setEnabled(true);
  }
  Page_Connect* page = nullptr;
};

// The areas without rows come after PAGE on purpose of the check: going from area 4 to area 0 must
// empty two filled lists and disable them, not just leave empty ones alone.
TEST_F(AreaChoice, EachAreaGivesItsFromAndToRows) {
  struct Case {
    int area;
    int rows;
    const char* first;
  };
  const Case cases[] = {{1, 641, "PRESET 001"}, {2, 480, " SONG 001"}, {3, 60, "  SET 01"}, {4, 6, "  PAGE 1"},
                        {0, 0, nullptr},         {5, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    PickRow(page->CB_Area1, c.area);
    EXPECT_EQ(page->CB_Area1->currentIndex(), c.area);
    EXPECT_EQ(page->CB_Area2->count(), c.rows);
    EXPECT_EQ(page->CB_Area3->count(), c.rows);
    EXPECT_EQ(page->CB_Area2->isEnabled(), c.rows > 0);
    EXPECT_EQ(page->CB_Area3->isEnabled(), c.rows > 0);
    if (c.first != nullptr) {
      EXPECT_EQ(page->CB_Area2->currentText(), c.first);
      EXPECT_EQ(page->CB_Area3->currentText(), c.first);
      EXPECT_EQ(RowsOf(page->CB_Area2), RowsOf(page->CB_Area3));
    }
  }
}

// TO lists the items from the FROM row to the end, so FROM index f leaves the full count minus f
// rows. With presets, 641 - 639 = 2; with sets, 60 - 4 = 56, starting at SET 05.
TEST_F(AreaChoice, FromRebuildsToFromTheChosenItem) {
  PickRow(page->CB_Area1, DumpArea::Preset);
  PickRow(page->CB_Area2, 639);  // PRESET 640
  EXPECT_EQ(RowsOf(page->CB_Area3), QStringList({"PRESET 640", "GLOBAL PST"}));
  EXPECT_EQ(page->CB_Area3->currentIndex(), 0);
  PickRow(page->CB_Area3, 1);
  EXPECT_EQ(page->CB_Area3->currentText(), "GLOBAL PST");

  PickRow(page->CB_Area2, 640);  // GLOBAL PST
  EXPECT_EQ(RowsOf(page->CB_Area3), QStringList({"GLOBAL PST"}));

  PickRow(page->CB_Area1, DumpArea::Set);
  PickRow(page->CB_Area2, 4);
  EXPECT_EQ(page->CB_Area3->count(), 56);
  EXPECT_EQ(page->CB_Area3->itemText(0), "  SET 05");
  EXPECT_EQ(page->CB_Area3->itemText(55), "  SET 60");
  PickRow(page->CB_Area2, 10);
  EXPECT_EQ(page->CB_Area2->count(), 60);  // FROM never loses rows

  PickRow(page->CB_Area1, DumpArea::Switch);
  PickRow(page->CB_Area2, 2);
  // Row 2 of the shortened TO list is the third row from PAGE 3, which is PAGE 5. AddOf is handed
  // this row as it is, so its third value counts from FROM and not from PAGE 1.
  PickRow(page->CB_Area3, 2);
  EXPECT_EQ(page->CB_Area3->currentText(), "  PAGE 5");
  EXPECT_EQ(DumpArea::AddOf(page->CB_Area1->currentIndex(), page->CB_Area2->currentIndex(),
                            page->CB_Area3->currentIndex()),
            (std::array<std::int64_t, 4>{4, 2, 2, 0}));
}

// With FROM at row 9 the TO list has 480 - 9 = 471 rows. A rebuild would put FROM back to its
// first row and TO back to 480 rows, losing the user's range.
TEST_F(AreaChoice, ChoosingTheShownAreaAgainKeepsFromAndTo) {
  PickRow(page->CB_Area1, DumpArea::Song);
  PickRow(page->CB_Area2, 9);
  PickRow(page->CB_Area3, 3);
  PickRow(page->CB_Area1, DumpArea::Song);
  // The same area named in lower case and without leading spaces must not rebuild the lists
  // either.
  TypeText(page->CB_Area1, "song");
  EXPECT_EQ(page->CB_Area2->currentIndex(), 9);
  EXPECT_EQ(page->CB_Area3->currentIndex(), 3);
  EXPECT_EQ(page->CB_Area3->count(), 471);
}

TEST_F(AreaChoice, TypedTextThatMatchesSelectsItsRow) {
  TypeText(page->CB_Area1, "   SONG");
  EXPECT_EQ(page->CB_Area1->currentIndex(), DumpArea::Song);
  EXPECT_EQ(page->CB_Area2->count(), 480);

  PickRow(page->CB_Area1, DumpArea::Preset);
  // A typed FROM has the same effect as a picked one: PRESET 010 is row 9, and TO is rebuilt with
  // 641 - 9 = 632 rows.
  TypeText(page->CB_Area2, "PRESET 010");
  EXPECT_EQ(page->CB_Area2->currentIndex(), 9);
  EXPECT_EQ(page->CB_Area3->itemText(0), "PRESET 010");
  EXPECT_EQ(page->CB_Area3->count(), 632);
}

TEST_F(AreaChoice, TypedTextThatMatchesNoRowKeepsTheRowShown) {
  PickRow(page->CB_Area1, DumpArea::Preset);
  PickRow(page->CB_Area2, 20);
  // PRESET 100 begins with this text, so a search by prefix would jump there. The match must cover
  // the whole text; otherwise row 20, PRESET 021, stays with its 641 - 20 = 621 TO rows.
  TypeText(page->CB_Area2, "PRESET 10");  // the number is part of a text
  EXPECT_EQ(page->CB_Area2->currentIndex(), 20);
  EXPECT_EQ(page->CB_Area2->currentText(), "PRESET 021");
  EXPECT_EQ(page->CB_Area3->count(), 621);

  PickRow(page->CB_Area2, 9);
  TypeText(page->CB_Area3, "PRESET 005");  // before FROM: not a TO row
  EXPECT_EQ(page->CB_Area3->currentIndex(), 0);
  EXPECT_EQ(page->CB_Area3->currentText(), "PRESET 010");

  // One letter too many is no match. The area keeps its row and gets its own text back, and the
  // FROM choice below it survives.
  TypeText(page->CB_Area1, "  SONGS");
  EXPECT_EQ(page->CB_Area1->currentIndex(), DumpArea::Preset);
  EXPECT_EQ(page->CB_Area1->currentText(), "  PRESET");
  EXPECT_EQ(page->CB_Area2->currentIndex(), 9);
  EXPECT_TRUE(page->CB_Area2->isEnabled());
  EXPECT_EQ(page->CB_Area1->count(), 6);  // typed text is never inserted
}

TEST_F(AreaChoice, LeavingWithoutTypingChangesNothing) {
  PickRow(page->CB_Area1, DumpArea::Song);
  PickRow(page->CB_Area2, 9);
  // QLineEdit also sends editingFinished when the focus leaves the field, so tabbing through the
  // boxes reaches the handlers with unchanged text. That must not count as a new choice, which
  // would reset the lists below.
  emit page->CB_Area1->lineEdit()->editingFinished();
  emit page->CB_Area2->lineEdit()->editingFinished();
  EXPECT_EQ(page->CB_Area2->currentIndex(), 9);
  EXPECT_EQ(page->CB_Area3->itemText(0), " SONG 010");
}

TEST_F(AreaChoice, HandlersOnEmptyListsEndAtOnce) {
  ASSERT_EQ(page->CB_Area2->count(), 0);
  // Enables the box and puts text in it by hand, since a box without rows is normally disabled.
  // The handlers then have text to look up but no row to return to, and the index has to stay -1.
  page->CB_Area2->setEnabled(true);
  page->CB_Area2->setEditText("PRESET 001");
  page->CB_Area2_TextChanged();
  page->CB_Area3_TextChanged();
  EXPECT_EQ(page->CB_Area2->count(), 0);
  EXPECT_EQ(page->CB_Area3->count(), 0);
  EXPECT_EQ(page->CB_Area2->currentIndex(), -1);
}

// The flag decides whether the area box ends up enabled. With either value the choice goes back to
// ALL DATA, and since that area has no items, FROM and TO end up empty and disabled.
TEST_F(AreaChoice, ControlAreaResetsTheChoice) {
  for (int flag : {1, 0}) {
    SCOPED_TRACE(flag);
    // Gives both rounds the same starting state, whatever the round before left behind.
    page->CB_Area1->setEnabled(true);
    PickRow(page->CB_Area1, DumpArea::Song);
    PickRow(page->CB_Area2, 5);
    page->ControlArea(flag);
    EXPECT_EQ(page->CB_Area1->currentIndex(), 0);
    EXPECT_EQ(page->CB_Area1->currentText(), " ALL DATA");
    EXPECT_EQ(page->CB_Area1->isEnabled(), flag != 0);
    EXPECT_EQ(page->CB_Area2->count(), 0);
    EXPECT_EQ(page->CB_Area3->count(), 0);
    EXPECT_FALSE(page->CB_Area2->isEnabled());
    EXPECT_FALSE(page->CB_Area3->isEnabled());
  }
}

}  // namespace
