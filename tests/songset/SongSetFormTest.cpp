// The Song/Set page as a form: controls, places, captions, fonts and kinds.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "form/ListRowPainter.h"
#include "form/Shapes.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"

namespace {

// One control's expected look. The parent is an object name; the geometry is in page coordinates
// even for a control inside a panel; a null text means no caption to compare, and a pixelSize of 0
// skips the font checks, as for the two panels.
struct Expected {
  const char* name;
  const char* parent;
  const char* text;  // captions only
  QRect pageGeometry;
  int pixelSize;
  bool bold;
};

const char* const kPage = "Page_SongSet1";
const char* const kSongs = "RoundRectangle1";
const char* const kSets = "RoundRectangle2";

// The rectangles can be compared directly because they share the page's origin. LB_Songlist at y
// 65 inside a panel at y 25 therefore sits at y 40 within that panel. The lower panel ends at 375
// + 300 = 675, the height of the page.
const Expected kControls[] = {
    {"RoundRectangle1", kPage, nullptr, {0, 25, 1150, 300}, 0, false},
    {"LB_Songlist", kSongs, nullptr, {30, 65, 330, 241}, 14, false},
    {"LB_PresetInSong", kSongs, nullptr, {410, 65, 330, 88}, 14, false},
    {"CB_BpmSong", kSongs, nullptr, {620, 238, 120, 22}, 14, false},
    {"TF_SongTitle", kSongs, nullptr, {595, 283, 145, 22}, 14, false},
    {"Lb3", kSongs, "SONG LISTS", {60, 43, 100, 20}, 14, true},
    {"Lb4", kSongs, "PRESETS IN SONG", {440, 43, 150, 20}, 14, true},
    {"Lb5", kSongs, "AVAILABLE  PRESETS (Double-Click)", {820, 43, 272, 19}, 14, true},
    {"LB_AvPreset", kSongs, nullptr, {790, 65, 330, 241}, 14, false},
    {"Lb9", kSongs, "PRESET BPM IN SONG", {428, 242, 182, 20}, 14, true},
    {"Lb10", kSongs, "SONG TITLE", {478, 285, 100, 20}, 14, true},
    {"RoundRectangle2", kPage, nullptr, {0, 375, 1150, 300}, 0, false},
    {"LB_Setlist", kSets, nullptr, {30, 415, 330, 241}, 14, false},
    {"LB_SongInSet", kSets, nullptr, {410, 415, 330, 189}, 14, false},
    {"LB_AvSong", kSets, nullptr, {790, 415, 330, 241}, 14, false},
    {"TF_SetTitle", kSets, nullptr, {595, 634, 145, 22}, 14, false},
    {"Lb6", kSets, "SETLISTS", {60, 393, 100, 20}, 14, true},
    {"Lb7", kSets, "SONGS IN SETLIST", {440, 393, 150, 20}, 14, true},
    {"Lb8", kSets, "AVAILABLE  SONGS (Double-Click)", {820, 393, 272, 19}, 14, true},
    {"Lb11", kSets, "SET TITLE", {490, 637, 88, 20}, 14, true},
    {"Lb1", kPage, "SONGS", {30, 0, 100, 20}, 18, true},
    {"Lb2", kPage, "SETS", {30, 350, 100, 20}, 18, true},
};

using SongSetForm = AppFixture;

TEST_F(SongSetForm, EveryControlAtItsPageCoordinatesWithItsLook) {
  Page_SongSet* page = main->Page_SongSet1();
  ASSERT_EQ(page->objectName(), kPage);
  EXPECT_EQ(QRect(page->pos(), page->size()), QRect(25, 100, 1150, 675));
  EXPECT_FALSE(page->autoFillBackground());
  for (const Expected& e : kControls) {
    SCOPED_TRACE(e.name);
    // The search goes through all descendants, so it also finds controls inside the panels; the
    // parent is checked separately below. A missing control ends the test here, before the pointer
    // is used.
    auto* w = page->findChild<QWidget*>(QString::fromLatin1(e.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), e.parent);
    // Adds up the offsets of the parents in between, which turns a position within a panel into
    // one on the page.
    EXPECT_EQ(QRect(w->mapTo(page, QPoint(0, 0)), w->size()), e.pageGeometry);
    if (e.text != nullptr) {
      EXPECT_EQ(qobject_cast<QLabel*>(w)->text(), e.text);
    }
    if (e.pixelSize != 0) {
      EXPECT_EQ(w->font().pixelSize(), e.pixelSize);
      EXPECT_EQ(w->font().bold(), e.bold);
    }
  }
  // Looking up names cannot reveal a surplus control. These totals match the table's captions,
  // lists and panels, so an addition to the form needs an entry there and a new number here.
  EXPECT_EQ(page->findChildren<QLabel*>().size(), 11);
  EXPECT_EQ(page->findChildren<QListWidget*>().size(), 6);
  EXPECT_EQ(page->findChildren<RoundRectangle*>().size(), 2);
}

TEST_F(SongSetForm, ListsTempoBoxAndTitleFieldsBehaveAsTheirKinds) {
  // No NEW or OPEN has run, so the lists and title fields are expected to be empty.
  Page_SongSet* page = main->Page_SongSet1();
  for (QListWidget* list : page->findChildren<QListWidget*>()) {
    SCOPED_TRACE(list->objectName().toStdString());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list->font().styleHint(), QFont::Monospace);
    EXPECT_NE(qobject_cast<ListRowPainter*>(list->itemDelegate()), nullptr);
  }
  EXPECT_TRUE(page->CB_BpmSong->isEditable());
  // By default an editable QComboBox inserts typed text as a new row on Return and completes text
  // while it is typed. Both are off, so the row numbers keep their meaning and the text stays as
  // typed.
  EXPECT_EQ(page->CB_BpmSong->insertPolicy(), QComboBox::NoInsert);
  EXPECT_EQ(page->CB_BpmSong->completer(), nullptr);
  for (QLineEdit* field : {page->TF_SongTitle, page->TF_SetTitle}) {
    // Twelve is the number of title characters a record stores, so the field itself refuses a
    // thirteenth.
    EXPECT_EQ(field->maxLength(), 12);
    EXPECT_TRUE(field->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(field->text().isEmpty());
  }
}

}  // namespace
