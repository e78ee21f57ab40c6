// The Song/Set page driven as a user drives it: clicks, double-clicks, keys,
// typing and the wheel on real controls, after NEW or OPEN.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "image/DefaultImage.h"
#include "form/ListRowPainter.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/MemoryImages.h"
#include "support/PageGestures.h"
#include "support/ScriptedPrompts.h"

namespace {

class SongSetPage : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_SongSet1();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }

  // NEW on the Connect page, then the SONG/SET page button.
  void New() {
    main->Page_Connect1()->Btn_New->click();
    ShowPage();
  }
  // OPEN of a file holding the memory images as they stand now.
  void OpenCurrentImages() {
    const QByteArray image = MemoryImages::EncodedImage();
    const QString path = dir.filePath(QStringLiteral("fixture.syx"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(image), image.size());
    f.close();
    MemoryImages::Fill(0);  // what the file holds comes from the file
    prompts.openAnswers.push_back(path);
    main->Page_Connect1()->Btn_Open->click();
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    ShowPage();
  }
  void ShowPage() {
    main->Btn_SongSet()->click();
    QApplication::processEvents();
  }

  static QPoint RowPoint(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
  }
  static void Click(QListWidget* list, int row, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, RowPoint(list, row));
  }
  static void DoubleClick(QListWidget* list, int row) {
    Click(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowPoint(list, row));
  }
  static int Selected(const QListWidget* list) {
    const auto rows = list->selectedItems();
    return rows.isEmpty() ? -1 : list->row(rows.first());
  }
  static QString Row(const QListWidget* list, int row) { return list->item(row)->text(); }
  static Byte* Song(int n) { return Module1.DataSong[static_cast<std::size_t>(n)].data(); }
  static Byte* Set(int s) { return Module1.DataSet[static_cast<std::size_t>(s)].data(); }

  Page_SongSet* page = nullptr;
  ScriptedPrompts prompts;
  QTemporaryDir dir;
};

TEST_F(SongSetPage, TablesHoldThePageControlsAtTheirEntries) {
  ASSERT_EQ(Module1.SelectPssList_LB.size(), 7u);
  ASSERT_EQ(Module1.SelectPssTitle_TF.size(), 3u);
  ASSERT_EQ(Module1.SelectBpm_CB.size(), 2u);
  const QListWidget* lists[] = {page->LB_Songlist, page->LB_PresetInSong, page->LB_AvPreset,
                                page->LB_Setlist,  page->LB_SongInSet,    page->LB_AvSong};
  for (int e = 1; e <= 6; ++e) EXPECT_EQ(Module1.SelectPssList_LB[e], lists[e - 1]) << e;
  EXPECT_EQ(Module1.SelectPssTitle_TF[1], page->TF_SongTitle);
  EXPECT_EQ(Module1.SelectPssTitle_TF[2], page->TF_SetTitle);
  EXPECT_EQ(Module1.SelectBpm_CB[1], page->CB_BpmSong);
}

TEST_F(SongSetPage, NewShowsEveryListWithItsRowsAndSong1Set1) {
  // Before data the lists are empty.
  EXPECT_EQ(page->LB_Songlist->count(), 0);
  New();
  struct Case {
    QListWidget* list;
    int count;
    const char* first;
    const char* last;
    int selected;
  };
  const Case cases[] = {
      {page->LB_Songlist, 480, "      SONG 001  :      Song 001", "      SONG 480  :      Song 480", 0},
      {page->LB_PresetInSong, 5, "   PRESET 1  =  (P001)   Preset 001", "   PRESET 5  =  (P001)   Preset 001", 0},
      {page->LB_AvPreset, 640, "     PRESET 001  :    Preset 001", "     PRESET 640  :    Preset 640", 0},
      {page->LB_Setlist, 60, "       SET 01  :        Set 01", "       SET 60  :        Set 60", 0},
      {page->LB_SongInSet, 48, "   SONG 01  =  (S001)     Song 001", "   SONG 48  =  (S048)     Song 048", 0},
      {page->LB_AvSong, 480, "      SONG 001  :      Song 001", "      SONG 480  :      Song 480", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list->objectName().toStdString());
    ASSERT_EQ(c.list->count(), c.count);
    EXPECT_EQ(Row(c.list, 0), QLatin1String(c.first));
    EXPECT_EQ(Row(c.list, c.count - 1), QLatin1String(c.last));
    EXPECT_EQ(Selected(c.list), c.selected);
  }
  EXPECT_EQ(page->CB_BpmSong->count(), 171);
  EXPECT_EQ(page->CB_BpmSong->itemText(0), "    GLB");
  EXPECT_EQ(page->CB_BpmSong->itemText(170), "    209");
  EXPECT_EQ(page->CB_BpmSong->currentIndex(), 0);
  EXPECT_EQ(page->CB_BpmSong->currentText(), "    GLB");
  EXPECT_EQ(page->TF_SongTitle->text(), "Song 001");
  EXPECT_EQ(page->TF_SetTitle->text(), "Set 01");
  EXPECT_FALSE(page->isHidden());
}

TEST_F(SongSetPage, ChoosingASongShowsItsSlot1AndWritesNothing) {
  Codec::LoadNewCv();
  Song(6)[0] = 2;  // slot 1: preset 299, 200 BPM
  Song(6)[1] = 43;
  Song(6)[2] = 1;
  Song(6)[3] = 72;
  Song(6)[8] = 4;  // slot 3: preset 639 at 120 BPM
  Song(6)[9] = 127;
  Song(6)[10] = 0;
  Song(6)[11] = 120;
  OpenCurrentImages();
  Click(page->LB_PresetInSong, 3);  // any slot but the first
  const auto before = MemoryImages::Snapshot();

  Click(page->LB_Songlist, 6);
  EXPECT_EQ(Selected(page->LB_PresetInSong), 0);
  EXPECT_EQ(Row(page->LB_PresetInSong, 0).left(22), "   PRESET 1  =  (P300)");
  EXPECT_EQ(Row(page->LB_PresetInSong, 2).left(22), "   PRESET 3  =  (P640)");
  EXPECT_EQ(Selected(page->LB_AvPreset), 299);
  EXPECT_EQ(page->CB_BpmSong->currentText(), "    200");
  EXPECT_EQ(page->TF_SongTitle->text(), "Song 007");

  Click(page->LB_PresetInSong, 2);
  EXPECT_EQ(Selected(page->LB_AvPreset), 639);
  EXPECT_EQ(page->CB_BpmSong->currentText(), "    120");
  // The keyboard chooses too.
  QTest::keyClick(page->LB_PresetInSong, Qt::Key_Up);
  EXPECT_EQ(Selected(page->LB_AvPreset), 0);  // slot 2 of the file: preset 1
  EXPECT_EQ(MemoryImages::Snapshot(), before);
}

TEST_F(SongSetPage, AClearedSelectionMovesToTheLastRow) {
  New();
  struct Case {
    QListWidget* list;
    int from;
    int last;
  };
  const Case cases[] = {
      {page->LB_Songlist, 0, 479},
      {page->LB_PresetInSong, 0, 4},
      {page->LB_Setlist, 0, 59},
      {page->LB_SongInSet, 0, 47},
  };
  const auto before = MemoryImages::Snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list->objectName().toStdString());
    Click(c.list, c.from, Qt::ControlModifier);  // the user clears the selection
    EXPECT_EQ(Selected(c.list), c.last);
  }
  // Song 480 and set 60 are shown with their slots.
  EXPECT_EQ(page->TF_SongTitle->text(), "Song 480");
  EXPECT_EQ(page->TF_SetTitle->text(), "Set 60");
  EXPECT_EQ(Selected(page->LB_AvSong), 47);  // slot 48 of set 60 names song 48
  EXPECT_EQ(MemoryImages::Snapshot(), before);
}

TEST_F(SongSetPage, DoubleClickPutsThePresetIntoTheSelectedSlot) {
  New();
  Click(page->LB_Songlist, 4);
  Click(page->LB_PresetInSong, 2);
  auto expected = Module1.DataSong;
  expected[4][8] = 2;
  expected[4][9] = 43;
  const QString before = page->CB_BpmSong->currentText();

  DoubleClick(page->LB_AvPreset, 299);
  EXPECT_EQ(Module1.DataSong, expected);
  EXPECT_EQ(Row(page->LB_PresetInSong, 2), "   PRESET 3  =  (P300)   Preset 300");
  EXPECT_EQ(Selected(page->LB_PresetInSong), 2);
  EXPECT_EQ(page->CB_BpmSong->currentText(), before);

  // The same preset again: the same bytes and row.
  DoubleClick(page->LB_AvPreset, 299);
  EXPECT_EQ(Module1.DataSong, expected);
  // A single click only moves the highlight.
  Click(page->LB_AvPreset, 17);
  EXPECT_EQ(Module1.DataSong, expected);
  EXPECT_EQ(Row(page->LB_PresetInSong, 2), "   PRESET 3  =  (P300)   Preset 300");
  // A double-click on a slot list is only its first click.
  DoubleClick(page->LB_PresetInSong, 1);
  EXPECT_EQ(Module1.DataSong, expected);
}

TEST_F(SongSetPage, DoubleClickPutsTheSongIntoTheSelectedSetSlot) {
  New();
  Click(page->LB_Setlist, 1);
  Click(page->LB_SongInSet, 47);
  auto expected = Module1.DataSet;
  expected[1][94] = 3;
  expected[1][95] = 95;
  const auto songs = Module1.DataSong;

  DoubleClick(page->LB_AvSong, 479);
  EXPECT_EQ(Module1.DataSet, expected);
  EXPECT_EQ(Module1.DataSong, songs);
  EXPECT_EQ(Row(page->LB_SongInSet, 47), "   SONG 48  =  (S480)     Song 480");
  EXPECT_EQ(Selected(page->LB_SongInSet), 47);
}

// Return and keypad Enter on the marked row of AVAILABLE PRESETS or
// AVAILABLE SONGS do what a double-click on it does; moving the mark with
// clicks and keys stores nothing.
TEST_F(SongSetPage, ReturnAndKeypadEnterFillTheSelectedSlotAsADoubleClickDoes) {
  New();
  struct Case {
    const char* name;
    bool song;   // a song's slot (else a set's)
    int record;  // the song or set chosen
    int slot;    // its slot chosen
    int clicked;  // the row clicked in the right-hand list; -1: Tab from the slots
    Qt::Key move;  // then moves the mark
    Qt::KeyboardModifiers fill;  // Return, or keypad Enter with KeypadModifier
    int byte;    // the slot's first byte in its record
    Byte high;
    Byte low;
    const char* row;  // the slot's row afterwards
  };
  const Case cases[] = {
      {"Return on a preset", true, 4, 2, 298, Qt::Key_Down, {}, 8, 2, 43, "   PRESET 3  =  (P300)   Preset 300"},
      {"Enter on a preset", true, 4, 4, -1, Qt::Key_End, Qt::KeypadModifier, 16, 4, 127,
       "   PRESET 5  =  (P640)   Preset 640"},
      {"Return on a song", false, 1, 47, -1, Qt::Key_End, {}, 94, 3, 95, "   SONG 48  =  (S480)     Song 480"},
      {"Enter on a song", false, 1, 0, 10, Qt::Key_Up, Qt::KeypadModifier, 0, 0, 9,
       "   SONG 01  =  (S010)     Song 010"},
  };
  auto songs = Module1.DataSong;
  auto sets = Module1.DataSet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QListWidget* slotList = c.song ? page->LB_PresetInSong : page->LB_SongInSet;
    QListWidget* available = c.song ? page->LB_AvPreset : page->LB_AvSong;
    Click(c.song ? page->LB_Songlist : page->LB_Setlist, c.record);
    Click(slotList, c.slot);
    const QString tempo = page->CB_BpmSong->currentText();
    if (c.clicked >= 0)
      Click(available, c.clicked);
    else
      KeyStroke(Qt::Key_Tab);
    ASSERT_TRUE(available->hasFocus());
    KeyStroke(c.move);
    EXPECT_EQ(Module1.DataSong, songs);
    EXPECT_EQ(Module1.DataSet, sets);

    KeyStroke(c.fill ? Qt::Key_Enter : Qt::Key_Return, c.fill);
    const auto r = static_cast<std::size_t>(c.record);
    Byte* bytes = c.song ? songs[r].data() : sets[r].data();
    bytes[c.byte] = c.high;
    bytes[c.byte + 1] = c.low;
    EXPECT_EQ(Module1.DataSong, songs);
    EXPECT_EQ(Module1.DataSet, sets);
    EXPECT_EQ(Row(slotList, c.slot), c.row);
    EXPECT_EQ(Selected(slotList), c.slot);
    EXPECT_EQ(page->CB_BpmSong->currentText(), tempo);
    EXPECT_TRUE(available->hasFocus());
  }
}

// Return fills nothing where it names no row the user marked: the cursor on
// a row whose mark the user cleared, or the repeats of a Return held down on
// another page, reaching the list that the page switch gave the focus back.
TEST_F(SongSetPage, ReturnOnNoMarkedRowOrHeldDownElsewhereFillsNothing) {
  New();
  const auto before = MemoryImages::Snapshot();
  for (QListWidget* list : {page->LB_AvPreset, page->LB_AvSong}) {
    SCOPED_TRACE(list->objectName().toStdString());
    Click(list, 3);
    Click(list, 3, Qt::ControlModifier);
    ASSERT_EQ(Selected(list), -1);
    ASSERT_EQ(list->currentRow(), 3);
    KeyStroke(Qt::Key_Return);
    KeyStroke(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(MemoryImages::FirstDifference(MemoryImages::Snapshot(), before), "none");
  }

  Click(page->LB_AvPreset, 17);
  // The repeats marked, or not (X11).
  for (auto repeats : {KeyRepeats, UnmarkedKeyRepeats}) {
    SCOPED_TRACE(repeats == KeyRepeats ? "marked" : "unmarked");
    QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
    KeyDown(Qt::Key_Return);
    QTest::mouseClick(main->Btn_SongSet(), Qt::LeftButton);
    ASSERT_TRUE(page->LB_AvPreset->hasFocus());
    repeats(Qt::Key_Return, 3, {});
    KeyUp(Qt::Key_Return);
    EXPECT_EQ(MemoryImages::FirstDifference(MemoryImages::Snapshot(), before), "none");
  }
  KeyStroke(Qt::Key_Return);  // the user's own
  EXPECT_EQ(Row(page->LB_PresetInSong, 0), "   PRESET 1  =  (P018)   Preset 018");
}

// A style may have a single click activate a row; a single click still only
// marks it, and a double-click or Return fills the slot.
TEST_F(SongSetPage, ASingleClickFillsNoSlotWhateverTheStyle) {
  class SingleClickStyle : public QProxyStyle {
   public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
      if (hint == SH_ItemView_ActivateItemOnSingleClick) return 1;
      return QProxyStyle::styleHint(hint, option, widget, returned);
    }
  } style;
  New();
  page->LB_AvPreset->setStyle(&style);
  page->LB_AvSong->setStyle(&style);
  const auto before = MemoryImages::Snapshot();
  Click(page->LB_AvPreset, 5);
  Click(page->LB_AvSong, 6);
  EXPECT_EQ(MemoryImages::FirstDifference(MemoryImages::Snapshot(), before), "none");
  DoubleClick(page->LB_AvPreset, 7);
  EXPECT_EQ(Row(page->LB_PresetInSong, 0), "   PRESET 1  =  (P008)   Preset 008");
  KeyStroke(Qt::Key_Return);
  DoubleClick(page->LB_AvSong, 8);
  EXPECT_EQ(Row(page->LB_SongInSet, 0), "   SONG 01  =  (S009)     Song 009");
  page->LB_AvPreset->setStyle(nullptr);
  page->LB_AvSong->setStyle(nullptr);
}

TEST_F(SongSetPage, SlotTempoIsStoredFromAPickedOrTypedRow) {
  New();
  Click(page->LB_Songlist, 9);
  Click(page->LB_PresetInSong, 1);
  struct Case {
    const char* text;  // typed; nullptr picks `row`
    int row;
    bool stores;       // false: no byte changes
    Byte high, low;
    const char* shown;
  };
  const Case cases[] = {
      {nullptr, 81, true, 0, 120, "    120"},
      {nullptr, 81, false, 0, 120, "    120"},  // the row already shown is no choice
      {nullptr, 170, true, 1, 81, "    209"},
      {nullptr, 0, true, 0, 39, "    GLB"},
      {"    130", 0, true, 1, 2, "    130"},
      {"130", 0, false, 1, 2, "    130"},      // names the row shown
      {" 90 ", 0, true, 0, 90, "    090"},     // blanks and leading zeros do not count
      {"glb", 0, true, 0, 39, "    GLB"},
      {"    999", 0, false, 0, 39, "    GLB"},  // names no row: the row shown again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : c.shown);
    auto expected = Module1.DataSong;
    if (c.stores) {
      expected[9][6] = c.high;
      expected[9][7] = c.low;
    }
    if (c.text == nullptr) {
      PickRow(page->CB_BpmSong, c.row);
    } else {
      page->CB_BpmSong->setFocus();
      TypeText(page->CB_BpmSong, QString::fromLatin1(c.text));
    }
    EXPECT_EQ(Module1.DataSong, expected);
    EXPECT_EQ(Song(9)[6], c.high);
    EXPECT_EQ(Song(9)[7], c.low);
    EXPECT_EQ(page->CB_BpmSong->currentText(), QLatin1String(c.shown));
  }
}

TEST_F(SongSetPage, TypedSongTitleIsStoredAndEveryRowShowingItFollows) {
  Codec::LoadNewCv();
  // Song 101 sits in slots 1, 11 and 40 of set 1 and in slot 6 of set 2.
  for (int m : {0, 10, 39}) {
    Set(0)[2 * m] = 0;
    Set(0)[2 * m + 1] = 100;
  }
  Set(1)[10] = 0;
  Set(1)[11] = 100;
  OpenCurrentImages();
  Click(page->LB_Songlist, 100);
  page->TF_SongTitle->setFocus();
  page->TF_SongTitle->selectAll();
  QTest::keyClick(page->TF_SongTitle, Qt::Key_Backspace);
  QTest::keyClicks(page->TF_SongTitle, QStringLiteral("Intro"));

  const Byte* t = Song(100) + 48;
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t), 12), QByteArray("       Intro"));
  const QString row = QStringLiteral("      SONG 101  :         Intro");
  EXPECT_EQ(Row(page->LB_Songlist, 100), row);
  EXPECT_EQ(Row(page->LB_AvSong, 100), row);
  for (int m : {0, 10, 39}) EXPECT_EQ(Row(page->LB_SongInSet, m).mid(15), "(S101)        Intro") << m;
  EXPECT_EQ(Row(page->LB_SongInSet, 2), "   SONG 03  =  (S003)     Song 003");
  // The other set shows the new title once it is chosen.
  Click(page->LB_Setlist, 1);
  EXPECT_EQ(Row(page->LB_SongInSet, 5), "   SONG 06  =  (S101)        Intro");
  Click(page->LB_Songlist, 100);

  // A key that changes nothing stores nothing.
  page->TF_SongTitle->setFocus();
  Song(100)[48] = 'x';
  QTest::keyClick(page->TF_SongTitle, Qt::Key_Left);
  QTest::keyClick(page->TF_SongTitle, Qt::Key_Tab);
  EXPECT_EQ(Song(100)[48], 'x');

  // A 13th character is refused; deleting everything stores twelve blanks.
  page->TF_SongTitle->setFocus();
  page->TF_SongTitle->selectAll();
  QTest::keyClicks(page->TF_SongTitle, QStringLiteral("ABCDEFGHIJKLM"));
  EXPECT_EQ(page->TF_SongTitle->text(), "ABCDEFGHIJKL");
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t), 12), QByteArray("ABCDEFGHIJKL"));
  page->TF_SongTitle->selectAll();
  QTest::keyClick(page->TF_SongTitle, Qt::Key_Delete);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t), 12), QByteArray(12, ' '));
  EXPECT_EQ(Row(page->LB_Songlist, 100), QStringLiteral("      SONG 101  :  ") + QString(12, ' '));
}

TEST_F(SongSetPage, TypedSetTitleRewritesOnlyItsRow) {
  New();
  Click(page->LB_Setlist, 59);
  const auto songs = Module1.DataSong;
  page->TF_SetTitle->setFocus();
  page->TF_SetTitle->selectAll();
  QTest::keyClicks(page->TF_SetTitle, QStringLiteral("Gig~"));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Set(59) + 112), 12), QByteArray("        Gig "));
  // The row shows the text as typed until it is built again from the bytes.
  EXPECT_EQ(Row(page->LB_Setlist, 59), "       SET 60  :          Gig~");
  EXPECT_EQ(Module1.DataSong, songs);
  Click(page->LB_Setlist, 0);
  Click(page->LB_Setlist, 59);
  EXPECT_EQ(page->TF_SetTitle->text(), "Gig");
}

TEST_F(SongSetPage, OutOfRangeSlotsShowWithoutARowAndWriteNothing) {
  MemoryImages::FillRandom(7);
  Song(0)[0] = 5;  // slot 1: preset index 641, tempo code 5
  Song(0)[1] = 1;
  Song(0)[2] = 0;
  Song(0)[3] = 5;
  Song(0)[4] = 127;  // slot 2: preset 16383, tempo 16383
  Song(0)[5] = 127;
  Song(0)[6] = 127;
  Song(0)[7] = 127;
  Set(0)[0] = 127;  // set slot 1: song 16383
  Set(0)[1] = 127;
  OpenCurrentImages();
  const auto before = MemoryImages::Snapshot();

  EXPECT_EQ(Row(page->LB_PresetInSong, 0).left(23), "   PRESET 1  =  (P---) ");
  EXPECT_EQ(Selected(page->LB_AvPreset), -1);
  EXPECT_EQ(page->CB_BpmSong->currentIndex(), -1);
  EXPECT_EQ(page->CB_BpmSong->currentText(), "");
  // The tempo without a row shows a placeholder in the tempo list's form.
  EXPECT_EQ(page->CB_BpmSong->lineEdit()->placeholderText(), "    ---");
  EXPECT_EQ(Row(page->LB_SongInSet, 0).left(22), "   SONG 01  =  (S---) ");
  EXPECT_EQ(Selected(page->LB_AvSong), -1);

  // Browsing them, and passing through the tempo box, writes nothing.
  Click(page->LB_PresetInSong, 1);
  EXPECT_EQ(Selected(page->LB_AvPreset), -1);
  // Return in a list that marks no row fills no slot.
  KeyStroke(Qt::Key_Tab);
  ASSERT_TRUE(page->LB_AvPreset->hasFocus());
  KeyStroke(Qt::Key_Return);
  Click(page->LB_SongInSet, 0);
  KeyStroke(Qt::Key_Tab);
  ASSERT_TRUE(page->LB_AvSong->hasFocus());
  KeyStroke(Qt::Key_Enter, Qt::KeypadModifier);
  page->CB_BpmSong->setFocus();
  QTest::keyClick(page->CB_BpmSong, Qt::Key_Tab);
  Click(page->LB_SongInSet, 0);
  Click(page->LB_Songlist, 0);
  EXPECT_EQ(MemoryImages::Snapshot(), before);
}

TEST_F(SongSetPage, ShowingArbitraryRecordsNeverWritesAndSaveGivesTheOpenedFile) {
  MemoryImages::FillRandom(2024);
  const QByteArray file = MemoryImages::EncodedImage();
  OpenCurrentImages();
  const auto before = MemoryImages::Snapshot();

  // Every song and every set through the keyboard, every slot of some.
  page->LB_Songlist->setFocus();
  Click(page->LB_Songlist, 0);
  for (int n = 1; n < 480; ++n) QTest::keyClick(page->LB_Songlist, Qt::Key_Down);
  EXPECT_EQ(Selected(page->LB_Songlist), 479);
  for (int n = 0; n < 20; ++n) {
    Click(page->LB_Songlist, n * 23);
    for (int i = 1; i < 5; ++i) QTest::keyClick(page->LB_PresetInSong, Qt::Key_Down);
  }
  Click(page->LB_Setlist, 0);
  for (int s = 0; s < 60; ++s) {
    if (s > 0) QTest::keyClick(page->LB_Setlist, Qt::Key_Down);
    Click(page->LB_SongInSet, 0);
    for (int m = 1; m < 48; ++m) QTest::keyClick(page->LB_SongInSet, Qt::Key_Down);
  }
  // The display operations and the full refresh themselves.
  page->FillPresetInSong();
  page->FillSongInSet();
  page->DisplaySongTitle(479);
  page->DisplaySetTitle(59);
  main->DisplayFull();
  EXPECT_EQ(MemoryImages::Snapshot(), before);

  const QString saved = dir.filePath(QStringLiteral("saved.syx"));
  prompts.saveAnswers.push_back(saved);
  main->Page_Connect1()->Btn_Save->click();
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), file);
}

TEST_F(SongSetPage, TheWheelOverAnUnfocusedTempoBoxChangesNothing) {
  New();
  Click(page->LB_Songlist, 0);  // the focus is on the song list
  const auto before = Module1.DataSong;
  const QPoint at = page->CB_BpmSong->rect().center();
  QWheelEvent wheel(at, page->CB_BpmSong->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(page->CB_BpmSong, &wheel);
  EXPECT_EQ(page->CB_BpmSong->currentIndex(), 0);
  EXPECT_EQ(Module1.DataSong, before);
}

TEST_F(SongSetPage, PresetTitleTypedOnThePresetPageReachesTheRowsNamingIt) {
  Codec::LoadNewCv();
  Song(0)[4] = 0;  // slots 2 and 5 of song 1 name preset 8
  Song(0)[5] = 7;
  Song(0)[16] = 0;
  Song(0)[17] = 7;
  OpenCurrentImages();

  main->Btn_Preset()->click();
  QApplication::processEvents();
  Page_Preset* preset = main->Page_Preset1();
  Click(preset->LB_PresetList(), 7);
  QLineEdit* title = preset->TF_PresetTitle();
  title->setFocus();
  title->selectAll();
  QTest::keyClicks(title, QStringLiteral("Lead"));

  EXPECT_EQ(Row(page->LB_AvPreset, 7), "     PRESET 008  :          Lead");
  EXPECT_EQ(Row(page->LB_PresetInSong, 1), "   PRESET 2  =  (P008)         Lead");
  EXPECT_EQ(Row(page->LB_PresetInSong, 4), "   PRESET 5  =  (P008)         Lead");
  EXPECT_EQ(Row(page->LB_PresetInSong, 0), "   PRESET 1  =  (P001)   Preset 001");
  EXPECT_EQ(page->LB_AvPreset->count(), 640);
  // The rebuild after new data shows the stored title.
  main->DisplayFull();
  EXPECT_EQ(Row(page->LB_AvPreset, 7), "     PRESET 008  :          Lead");
  // The Preset page's list is painted by the same painter as this page's.
  EXPECT_NE(qobject_cast<ListRowPainter*>(preset->LB_PresetList()->itemDelegate()), nullptr);
}

TEST_F(SongSetPage, TabMovesThroughTheSongsPanelThenTheSetsPanel) {
  New();
  const QWidget* order[] = {page->LB_Songlist, page->LB_PresetInSong, page->LB_AvPreset, page->CB_BpmSong,
                            page->TF_SongTitle, page->LB_Setlist, page->LB_SongInSet, page->LB_AvSong,
                            page->TF_SetTitle};
  page->LB_Songlist->setFocus();
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // The tempo box's focus sits in its own line edit.
    if (focus != nullptr && focus->parentWidget() == order[i]) focus = focus->parentWidget();
    EXPECT_EQ(focus, order[i]) << i;
  }
}

}  // namespace
