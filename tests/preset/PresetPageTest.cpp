/*
 * Drives the Preset page inside the main window with real clicks, keys and wheel events, then
 * checks two sides: the bytes in Module1's memory images and the texts, colours and marks on
 * screen. The PresetPage fixture clicks NEW and opens the page before a test body runs; IaPanel
 * builds on it with a known set of IA switches. A test that changes bytes directly has to redraw,
 * choose a row or step the page before the controls show them. Page and tests share the global
 * Module1, above all DataPreset, PresetNumber and PresetPgNr. The closing tests show everything
 * and expect no byte to change.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "connect/Page_Connect.h"
#include "form/Shapes.h"
#include "model/Module1.h"
#include "model/PresetRecord.h"
#include "preset/Page_Preset.h"
#include "support/AppFixture.h"
#include "support/CodecTestSupport.h"
#include "support/ComboActions.h"
#include "support/ScriptedPrompts.h"

namespace {

using PresetRecord::Global;

// Flattens the records of DataPreset, the Global one included, into one vector, so a single
// comparison around an action tells whether any preset byte changed. Songs, switches and page
// titles are outside it.
std::vector<Byte> PresetBytes() {
  std::vector<Byte> out;
  for (const auto& row : Module1.DataPreset) out.insert(out.end(), row.begin(), row.end());
  return out;
}

// The Preset page after NEW, shown in a window, as the user finds it.
class PresetPage : public AppFixture {
 protected:
  // The order matters: the window has to be exposed and active before clicks and focus behave as
  // for a user, and NEW has to fill the images before the page button is clicked. A failed ASSERT
  // here makes GoogleTest skip the test body, so the tests can rely on page and list being set.
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Preset1();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QApplication::setActiveWindow(main);
    main->Page_Connect1()->Btn_New->click();
    ASSERT_EQ(Module1.ChkBitData, 1);
    QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
    ASSERT_TRUE(page->isVisible());
    list = page->LB_PresetList();
  }

  // Scrolls first because visualItemRect answers in viewport coordinates: the centre of a row out
  // of sight, such as 640 from the top, lies outside the viewport and the click would miss. The
  // ASSERT leaves just this helper; after a failure the calling test goes on.
  void ChooseRow(int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    ASSERT_EQ(Module1.PresetNumber, row);
  }

  // Redraws the data pages after the memory images were changed behind the
  // page, as an OPEN would.
  void Refresh() { main->DisplayFull(); }

  // The two pointers are null until SetUp fills them, and the fixture does not delete what they
  // point to. The prompts object is a member, so it exists before SetUp runs.
  Page_Preset* page = nullptr;
  QListWidget* list = nullptr;
  ScriptedPrompts prompts;
};

TEST_F(PresetPage, AfterNewTheFirstPresetIsShown) {
  // 640 presets at rows 0 to 639, plus the Global preset at row 640; row numbers are record
  // indexes, while the captions count from 1.
  ASSERT_EQ(list->count(), 641);
  EXPECT_EQ(list->item(0)->text(), "     PRESET 001  :    Preset 001");
  EXPECT_EQ(list->item(639)->text(), "     PRESET 640  :    Preset 640");
  EXPECT_EQ(list->item(640)->text(), "     GLOBAL PST  :    Global PST");
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(Module1.PresetNumber, 0);
  EXPECT_EQ(page->TF_PresetTitle()->text(), "Preset 001");
  // A tempo row is the stored value minus 39: row 0 is 39, shown as GLB, and row 170 is 209, which
  // makes 171 rows. A volume row is the byte itself, so there are 128.
  EXPECT_EQ(page->CB_BpmPreset()->count(), 171);
  EXPECT_EQ(page->CB_BpmPreset()->currentText(), "    GLB");
  EXPECT_EQ(page->CB_VolA()->count(), 128);
  EXPECT_EQ(page->CB_VolA()->currentText(), "      0 dB");
  EXPECT_EQ(page->CB_VolB()->currentText(), "      0 dB");
  // The panel stands on the first switch page with an IA switch, white
  // borders for IA switches, dark grey for the others.
  const int p = static_cast<int>(Module1.PresetPgNr);
  EXPECT_EQ(page->Lb_PageNumber()->text(), QStringLiteral("PAGE %1").arg(p + 1));
  for (int n = 1; n <= 10; ++n) {
    // Switch n of page p is record p * 10 + n - 1, both the page index and the record counting
    // from 0: switch 8 on page index 2 is record 27. A first byte of 2 marks an IA switch.
    const bool ia = Module1.DataSwitch[p * 10 + n - 1][0] == 2;
    EXPECT_EQ(page->OvalN(n)->BorderColor(), ia ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x3F, 0x3F, 0x3F)) << n;
  }
}

TEST_F(PresetPage, WithoutIaSwitchesThePanelShowsPageOneDark) {
  for (auto& sw : Module1.DataSwitch) sw[0] = 0;
  // Starts away from the first page, so that PAGE 1 below proves the fallback and not merely a
  // page number left untouched.
  Module1.PresetPgNr = 3;
  Refresh();
  EXPECT_EQ(page->Lb_PageNumber()->text(), "PAGE 1");
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(page->OvalN(n)->BorderColor(), QColor(0x3F, 0x3F, 0x3F)) << n;
}

TEST_F(PresetPage, ChoosingARowShowsThatPresetAndWritesNothing) {
  auto& r = Module1.DataPreset[4];
  // A tempo is stored as two seven-bit halves, high first: 1 * 128 + 81 = 209. A volume byte
  // counts half decibels around 97, so 97 is 0 dB and 127 is (127 - 97) / 2 = +15 dB.
  r[110] = 1;
  r[111] = 81;
  r[40] = 97;
  r[41] = 127;
  // Taken after the direct edits, so a difference at the end can come only from choosing rows.
  const std::vector<Byte> before = PresetBytes();
  ChooseRow(4);
  EXPECT_EQ(page->TF_PresetTitle()->text(), "Preset 005");
  EXPECT_EQ(page->CB_BpmPreset()->currentText(), "    209");
  EXPECT_EQ(page->CB_VolA()->currentText(), "      0 dB");
  EXPECT_EQ(page->CB_VolB()->currentText(), "  +15.0 dB");
  ChooseRow(640);
  EXPECT_EQ(page->TF_PresetTitle()->text(), "Global PST");
  EXPECT_TRUE(PresetBytes() == before);
}

TEST_F(PresetPage, ClearingTheSelectionShowsTheGlobalPreset) {
  ChooseRow(7);
  const QRect at = list->visualItemRect(list->item(7));
  // In a single-selection list a Ctrl+click on the selected row deselects it and leaves nothing
  // chosen. The page answers by selecting the Global row itself, so list, PresetNumber and title
  // stay in step.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at.center());
  EXPECT_EQ(Module1.PresetNumber, Global);
  EXPECT_EQ(list->currentRow(), Global);
  EXPECT_TRUE(list->item(Global)->isSelected());
  EXPECT_EQ(page->TF_PresetTitle()->text(), "Global PST");
}

TEST_F(PresetPage, TypingATitleStoresItAndRewritesItsRows) {
  // Stand-ins for the Song/Set page's lists: songs, the slotList of the
  // selected song, the presets offered for a slot.
  QListWidget songs, slotList, offered;
  for (int i = 0; i < 480; ++i) songs.addItem(QString::number(i));
  for (int i = 0; i < 5; ++i) slotList.addItem(QStringLiteral("slot %1").arg(i));
  for (int i = 0; i < 640; ++i) offered.addItem(QStringLiteral("preset %1").arg(i));
  songs.setCurrentRow(2);
  // Entry 0 stays as it is; the local lists take entries 1 to 3, in the order songs, slots,
  // offered presets. The page finds the rows to rewrite through this table, so a different order
  // would send texts to the wrong list.
  Module1.SelectPssList_LB.resize(1);
  Module1.SelectPssList_LB.insert(Module1.SelectPssList_LB.end(), {&songs, &slotList, &offered});
  // Song 2 holds preset index 4 in slotList 1 and 3.
  Module1.DataSong[2][0] = 0, Module1.DataSong[2][1] = 4;
  // A song slot takes four bytes and begins with the preset index in two halves, so slot 3 starts
  // at byte 8. Slot 2, at byte 4, gets index 5 and acts as the control: its row has to stay as it
  // was.
  Module1.DataSong[2][8] = 0, Module1.DataSong[2][9] = 4;
  Module1.DataSong[2][4] = 0, Module1.DataSong[2][5] = 5;

  ChooseRow(4);
  QLineEdit* field = page->TF_PresetTitle();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "Lead");
  const auto& r = Module1.DataPreset[4];
  // A title fills bytes 112 to 123, right-aligned and padded with blanks: the four letters of Lead
  // land in 120 to 123 and eight blanks precede them.
  for (int i = 112; i <= 119; ++i) EXPECT_EQ(r[i], 32) << i;
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&r[120]), 4), "Lead");
  const QString row = "     PRESET 005  :          Lead";
  EXPECT_EQ(list->item(4)->text(), row);
  EXPECT_EQ(offered.item(4)->text(), row);
  EXPECT_EQ(slotList.item(0)->text(), "   PRESET 1  =  (P005)         Lead");
  EXPECT_EQ(slotList.item(1)->text(), "slot 1");
  EXPECT_EQ(slotList.item(2)->text(), "   PRESET 3  =  (P005)         Lead");

  // Keys that change nothing store nothing, even over a changed record.
  Module1.DataPreset[4][123] = 'X';
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClick(field, Qt::Key_Shift);
  EXPECT_EQ(Module1.DataPreset[4][123], 'X');

  // A pasted title is stored.
  QApplication::clipboard()->setText("Clean");
  field->setFocus();
  field->selectAll();
  field->paste();
  // Five letters begin at byte 119; the comparison starts one earlier to prove that the L of the
  // former title was replaced by a blank.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&r[118]), 6), " Clean");
  EXPECT_EQ(list->item(4)->text(), "     PRESET 005  :         Clean");

  // Emptying the field stores twelve blanks.
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  for (int i = 112; i <= 123; ++i) EXPECT_EQ(r[i], 32) << i;
  EXPECT_EQ(list->item(4)->text(), "     PRESET 005  :              ");
}

TEST_F(PresetPage, TitleRewritesTheSlotsOfTheSelectedSongNotTheCurrentRow) {
  QListWidget songs, slotList, offered;
  for (int i = 0; i < 480; ++i) songs.addItem(QString::number(i));
  for (int i = 0; i < 5; ++i) slotList.addItem(QStringLiteral("slot %1").arg(i));
  for (int i = 0; i < 640; ++i) offered.addItem(QStringLiteral("preset %1").arg(i));
  Module1.SelectPssList_LB.resize(1);
  Module1.SelectPssList_LB.insert(Module1.SelectPssList_LB.end(), {&songs, &slotList, &offered});
  // Song 2 is selected and holds preset index 4 in slot 2; the current row
  // has moved on to song 7, which holds it in slot 1.
  Module1.DataSong[2][4] = 0, Module1.DataSong[2][5] = 4;
  Module1.DataSong[7][0] = 0, Module1.DataSong[7][1] = 4;
  songs.setCurrentRow(2);
  // NoUpdate moves the current row without touching the selection, which separates the two
  // notions: current is 7, selected is still 2.
  songs.selectionModel()->setCurrentIndex(songs.model()->index(7, 0), QItemSelectionModel::NoUpdate);
  ASSERT_EQ(songs.currentRow(), 7);

  ChooseRow(4);
  page->TF_PresetTitle()->selectAll();
  QTest::keyClicks(page->TF_PresetTitle(), "Lead");
  // Using the current row would have read song 7 and rewritten slot 1 instead, so this untouched
  // row tells the two apart.
  EXPECT_EQ(slotList.item(0)->text(), "slot 0");
  EXPECT_EQ(slotList.item(1)->text(), "   PRESET 2  =  (P005)         Lead");

  // With no song selected no slot row is touched, even for preset index 0,
  // which an empty song slot would name.
  songs.clearSelection();
  ChooseRow(0);
  page->TF_PresetTitle()->selectAll();
  QTest::keyClicks(page->TF_PresetTitle(), "Solo");
  // Preset index 0 is stored as two zero bytes, the same as a slot that was not set. A lookup made
  // without a selected song could therefore match by accident, which the check on the last four
  // letters would show.
  for (int l = 0; l < 5; ++l) EXPECT_NE(slotList.item(l)->text().right(4), "Solo") << l;
}

TEST_F(PresetPage, GlobalTitleRewritesOnlyItsOwnRow) {
  QListWidget songs, slotList, offered;
  // One row per list is enough: the Global preset has no place among the offered presets, and no
  // song slot is expected to follow it.
  songs.addItem("song");
  songs.setCurrentRow(0);
  slotList.addItem("slot");
  offered.addItem("offered");
  Module1.SelectPssList_LB.resize(1);
  Module1.SelectPssList_LB.insert(Module1.SelectPssList_LB.end(), {&songs, &slotList, &offered});
  ChooseRow(640);
  page->TF_PresetTitle()->selectAll();
  QTest::keyClicks(page->TF_PresetTitle(), "Base~");
  EXPECT_EQ(list->item(640)->text(), "     GLOBAL PST  :         Base~");
  // The tilde is the last character typed, so it falls on the last title byte, 123. The list row
  // keeps the typed text while the record holds the blank.
  EXPECT_EQ(Module1.DataPreset[640][123], 32);  // the tilde is stored as a blank
  EXPECT_EQ(slotList.item(0)->text(), "slot");
  EXPECT_EQ(offered.item(0)->text(), "offered");
}

TEST_F(PresetPage, TempoAndVolumeChoicesStoreTheirBytes) {
  ChooseRow(9);
  auto& r = Module1.DataPreset[9];
  // One choice and its expected effect: the row picked in the box, the offset of the first byte
  // stored in the record, and the bytes from there on. A tempo needs two bytes, a volume one.
  struct Pick {
    QComboBox* box;
    int row;
    int at;
    std::vector<Byte> bytes;
  };
  // Tempo row 81 is 81 + 39 = 120, stored as 0 and 120; row 170 is 209, stored as 1 and 81; row 0
  // is 39. Successive picks in one box name different rows, so each is a real change.
  const Pick picks[] = {
      {page->CB_BpmPreset(), 81, 110, {0, 120}}, {page->CB_BpmPreset(), 170, 110, {1, 81}},
      {page->CB_BpmPreset(), 0, 110, {0, 39}},   {page->CB_VolA(), 127, 40, {127}},
      {page->CB_VolA(), 0, 40, {0}},             {page->CB_VolB(), 127, 41, {127}},
      {page->CB_VolB(), 97, 41, {97}},
  };
  for (const Pick& p : picks) {
    PickRow(p.box, p.row);
    for (std::size_t i = 0; i < p.bytes.size(); ++i) EXPECT_EQ(r[p.at + i], p.bytes[i]) << p.row;
  }
  // Nothing but the shown preset changed.
  EXPECT_EQ(Module1.DataPreset[8][110], 0);
  EXPECT_EQ(Module1.DataPreset[8][111], 39);
}

TEST_F(PresetPage, TypedTempoIsJudgedWhenTypingEnds) {
  ChooseRow(2);
  auto& r = Module1.DataPreset[2];
  QComboBox* bpm = page->CB_BpmPreset();
  // The box needs the focus first, since typing is judged on Return or when the focus leaves.
  bpm->setFocus();
  bpm->lineEdit()->selectAll();
  QTest::keyClicks(bpm->lineEdit(), "    1");
  // Half typed: nothing stored, the text stays as typed.
  EXPECT_EQ(r[111], 39);
  EXPECT_EQ(bpm->currentText(), "    1");
  QTest::keyClicks(bpm->lineEdit(), "20");
  QTest::keyClick(bpm->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(r[110], 0);
  EXPECT_EQ(r[111], 120);
  // A text that names no row stores nothing and shows the stored row again.
  TypeText(bpm, "12O");
  EXPECT_EQ(r[111], 120);
  EXPECT_EQ(bpm->currentText(), "    120");
  // Without its blanks, and a number without its leading zero.
  TypeText(bpm, "glb");
  EXPECT_EQ(r[111], 39);
  EXPECT_EQ(bpm->currentText(), "    GLB");
  TypeText(bpm, "85");
  EXPECT_EQ(r[111], 85);
  EXPECT_EQ(bpm->currentText(), "    085");
  // A volume typed and left by Tab.
  QComboBox* volume = page->CB_VolB();
  volume->setFocus();
  volume->lineEdit()->selectAll();
  QTest::keyClicks(volume->lineEdit(), "   +0.5 dB");
  // Typing alone has stored nothing: 97 is still 0 dB. Tab ends the edit, and +0.5 dB is one
  // half-decibel step up, 98.
  EXPECT_EQ(r[41], 97);
  QTest::keyClick(volume->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(r[41], 98);
  // A volume typed as a number without its unit: the one row that shows
  // it; no row shows -60, and the row stored stays.
  const struct {
    const char* typed;
    Byte stored;
    const char* shown;
  } numbers[] = {{"-3", 91, "   -3.0 dB"}, {"3", 103, "   +3.0 dB"}, {"-60", 103, "   +3.0 dB"}};
  for (const auto& n : numbers) {
    TypeText(volume, QString::fromLatin1(n.typed));
    EXPECT_EQ(r[41], n.stored) << n.typed;
    EXPECT_EQ(volume->currentText(), n.shown) << n.typed;
  }
}

TEST_F(PresetPage, WheelOverAnUnfocusedBoxChangesNothing) {
  ChooseRow(3);
  // Puts the focus on the title, so none of the three boxes has it when the wheel turns.
  page->TF_PresetTitle()->setFocus();
  const std::vector<Byte> before = PresetBytes();
  for (QComboBox* box : {page->CB_BpmPreset(), page->CB_VolA(), page->CB_VolB()}) {
    const int row = box->currentIndex();
    QWidget* target = box;  // the box itself: a wheel sent to its line edit is not passed on
    const QPoint at = target->rect().center();
    // A vertical turn of -120 is one wheel notch downwards, which a plain QComboBox would take as
    // a step to the next row. It is sent straight to the box, so no pointer movement is needed.
    QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    EXPECT_EQ(box->currentIndex(), row) << box->objectName().toStdString();
  }
  EXPECT_TRUE(PresetBytes() == before);
}

TEST_F(PresetPage, RefillingTheValueListsChoosesNoRow) {
  const std::vector<Byte> before = PresetBytes();
  // Filling an empty QComboBox can make its first row current by itself. Were that taken for a
  // user's choice, it would store tempo 39 or volume 0 in the shown preset.
  page->FillCB();
  for (QComboBox* box : {page->CB_BpmPreset(), page->CB_VolA(), page->CB_VolB()}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(box->count(), box == page->CB_BpmPreset() ? 171 : 128);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_TRUE(box->currentText().isEmpty());
  }
  EXPECT_TRUE(PresetBytes() == before);
}

TEST_F(PresetPage, TempoWithoutARowShowsNothingAndStoresNothing) {
  // 1 * 128 + 82 = 210, which would be row 171, one past the last row of the tempo box.
  Module1.DataPreset[6][110] = 1;
  Module1.DataPreset[6][111] = 82;  // 210
  ChooseRow(6);
  EXPECT_EQ(page->CB_BpmPreset()->currentIndex(), -1);
  EXPECT_TRUE(page->CB_BpmPreset()->currentText().isEmpty());
  // In and out of the box without typing.
  page->CB_BpmPreset()->setFocus();
  page->TF_PresetTitle()->setFocus();
  EXPECT_EQ(Module1.DataPreset[6][110], 1);
  EXPECT_EQ(Module1.DataPreset[6][111], 82);
}

// ---- IA switch panel.

class IaPanel : public PresetPage {
 protected:
  // Page numbers in the setup count from 0, so page 2 is shown as PAGE 3. Refresh comes last
  // because the full redraw looks for the first page with an IA switch; without it the panel would
  // still show what NEW left.
  void SetUp() override {
    PresetPage::SetUp();
    // IA switches: switch 8 and 9 of page 2, switch 1 of page 4; switch 1 of
    // page 2 is a PRESET switch; no other switch is IA.
    for (auto& sw : Module1.DataSwitch) sw[0] = 1;
    Module1.DataSwitch[2 * 10 + 7][0] = 2;
    Module1.DataSwitch[2 * 10 + 8][0] = 2;
    Module1.DataSwitch[4 * 10 + 0][0] = 2;
    Module1.DataSwitch[2 * 10 + 0][0] = 1;
    Refresh();
  }
  void ClickLed(int n) { QTest::mouseClick(page->OvalN(n), Qt::LeftButton); }
};

TEST_F(IaPanel, FullRefreshMovesToTheFirstPageWithAnIaSwitch) {
  EXPECT_EQ(Module1.PresetPgNr, 2);
  EXPECT_EQ(page->Lb_PageNumber()->text(), "PAGE 3");
  EXPECT_EQ(page->OvalN(8)->BorderColor(), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(page->OvalN(1)->BorderColor(), QColor(0x3F, 0x3F, 0x3F));
}

TEST_F(IaPanel, ClicksToggleExactlyOneBit) {
  ChooseRow(3);
  const Byte byte4 = Module1.DataPreset[3][4];
  // 0x78 has bits 3 to 6 set. They have to survive each click: with bit 1 set the byte becomes
  // 0x7A, with bit 0 set 0x79.
  Module1.DataPreset[3][5] = 0x78;  // bits 3 to 6 belong to no switch
  std::vector<Byte> before = PresetBytes();
  ClickLed(9);  // switch 9: bit 1 of byte 5
  std::vector<Byte> after = PresetBytes();
  int changed = 0;
  // Counting over all presets, and not just looking at byte 5, also catches a second write into
  // another byte or record.
  for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Module1.DataPreset[3][5], 0x7A);
  EXPECT_EQ(page->OvalN(9)->FillColor(), QColor(0xFF, 0x00, 0x00));
  ClickLed(9);
  EXPECT_EQ(Module1.DataPreset[3][5], 0x78);
  EXPECT_EQ(page->OvalN(9)->FillColor(), QColor(0x1F, 0x1F, 0x1F));

  ClickLed(8);  // switch 8: bit 0 of byte 5
  EXPECT_EQ(Module1.DataPreset[3][5], 0x79);
  // Switch 8 is the first one in byte 5; the byte before it must not receive its bit.
  EXPECT_EQ(Module1.DataPreset[3][4], byte4);

  // A PRESET switch ignores the click and shows the arrow.
  before = PresetBytes();
  ClickLed(1);
  EXPECT_TRUE(PresetBytes() == before);
  // The enter event is sent by hand because the cursor shape is chosen when the pointer enters a
  // switch; this avoids depending on where the real pointer is.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(page->OvalN(1), &enter);
  EXPECT_EQ(page->OvalN(1)->cursor().shape(), Qt::ArrowCursor);
  QApplication::sendEvent(page->OvalN(8), &enter);
  EXPECT_EQ(page->OvalN(8)->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(IaPanel, PageSteppingStopsAtBothEnds) {
  // More clicks than there are pages in that direction: the panel starts at index 2 and has
  // indexes 0 to 5. Wrapping round would end on another page than 0 here and 5 below.
  for (int i = 0; i < 4; ++i) page->Btn_Dec()->click();
  EXPECT_EQ(Module1.PresetPgNr, 0);
  EXPECT_EQ(page->Lb_PageNumber()->text(), "PAGE 1");
  for (int i = 0; i < 8; ++i) page->Btn_Inc()->click();
  EXPECT_EQ(Module1.PresetPgNr, 5);
  EXPECT_EQ(page->Lb_PageNumber()->text(), "PAGE 6");
}

TEST_F(IaPanel, TitlesOfTheShownSwitchPage) {
  // Page titles lie 16 bytes apart with 12 characters shown, so page index 4 starts at byte 64.
  // The 127 put at its start has to show as a blank and be trimmed away, leaving Z.
  std::fill_n(Module1.DataPageTitle.begin() + 16 * 4, 12, Byte{32});
  Module1.DataPageTitle[16 * 4 + 11] = 'Z';
  Module1.DataPageTitle[16 * 4 + 0] = 127;
  const char title[] = "  Lead Boost";
  // Copies 12 characters and leaves out the literal's closing zero. Record 42 is switch 3 of page
  // index 4, and its title starts at byte 48.
  std::copy(title, title + 12, Module1.DataSwitch[4 * 10 + 2].begin() + 48);
  page->Btn_Inc()->click();
  page->Btn_Inc()->click();
  EXPECT_EQ(page->Lb_PageNumber()->text(), "PAGE 5");
  EXPECT_EQ(page->LbSw(3)->text(), "Lead Boost");
  EXPECT_EQ(page->Lb_PageTitle()->text(), "Z");
  EXPECT_EQ(page->OvalN(1)->BorderColor(), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(IaPanel, HoldBoxesKeepTabAndPageAcrossPresets) {
  page->Btn_Inc()->click();  // page 3 -> 4 ("PAGE 4")
  Module1.PresetMidiPage = 3;
  // With neither box ticked, choosing a preset returns to the first page with an IA switch, index
  // 2, and to the first tab.
  ChooseRow(5);
  EXPECT_EQ(Module1.PresetPgNr, 2);
  EXPECT_EQ(Module1.PresetMidiPage, 0);

  page->CH_Page()->setChecked(true);
  page->CH_Midi()->setChecked(true);
  page->Btn_Inc()->click();
  page->Btn_Inc()->click();
  Module1.PresetMidiPage = 3;
  ChooseRow(6);
  EXPECT_EQ(Module1.PresetPgNr, 4);
  EXPECT_EQ(Module1.PresetMidiPage, 3);
  EXPECT_EQ(page->Lb_PageNumber()->text(), "PAGE 5");
  // Bars count from 1 and PresetMidiPage from 0, so index 3 lights bar 4.
  EXPECT_TRUE(page->Bar(4)->isVisible());
  EXPECT_FALSE(page->Bar(1)->isVisible());

  // The full refresh ignores both boxes, and shows only the first tab mark.
  Refresh();
  EXPECT_EQ(Module1.PresetPgNr, 2);
  EXPECT_EQ(Module1.PresetMidiPage, 0);
  EXPECT_EQ(Module1.PresetNumber, 0);
  EXPECT_EQ(list->currentRow(), 0);
  // The refresh resets page and tab but leaves the tick itself, so the box holds again from the
  // next preset on.
  EXPECT_TRUE(page->CH_Page()->isChecked());
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(page->Bar(n)->isVisible(), n == 1) << n;
}

// ---- Showing never writes.

// Shows every preset through the list and every switch page through the
// panel, then the full refresh and the PRESET button.
void ShowEverything(MainWindow* main, Page_Preset* page) {
  QListWidget* list = page->LB_PresetList();
  main->DisplayFull();
  for (int p = 0; p < list->count(); ++p) {
    list->setCurrentRow(p);
    page->DisplayBpmVol(p);
    page->DisplayPresetTitle(p);
    // Six steps reach the last page from any start, since the furthest way is five, and six back
    // reach the first; the surplus clicks exercise both stops as well.
    for (int s = 0; s < 6; ++s) page->Btn_Inc()->click();
    for (int s = 0; s < 6; ++s) page->Btn_Dec()->click();
  }
  list->clearSelection();
  main->Btn_Preset()->click();
  main->DisplayFull();
}

TEST_F(PresetPage, ShowingNewWritesNothing) {
  const std::vector<Byte> before = CodecTest::Snapshot();
  ShowEverything(main, page);
  EXPECT_TRUE(CodecTest::Snapshot() == before);
}

TEST_F(PresetPage, ShowingArbitrarySevenBitBytesWritesNothing) {
  // Two fixed seeds keep a failure repeatable. Two random seven-bit halves can give up to 127 *
  // 128 + 127 = 16383, so values that match no row are shown too.
  for (unsigned seed : {1u, 2u}) {
    CodecTest::FillRandom(seed);
    const std::vector<Byte> before = CodecTest::Snapshot();
    ShowEverything(main, page);
    EXPECT_TRUE(CodecTest::Snapshot() == before) << seed;
  }
}

TEST_F(PresetPage, OpenThenSaveGivesTheSameFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  CodecTest::FillRandom(7);
  Codec::FileMake();
  // Copies the encoded bytes out of BufferOut, so the reference no longer depends on what later
  // encoding puts there.
  const QByteArray image(reinterpret_cast<const char*>(Module1.BufferOut.data()), Mem::DumpBytes);
  const QString in = dir.filePath("in.syx"), out = dir.filePath("out.syx");
  {
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(image);
  }
  Page_Connect* connect = main->Page_Connect1();
  // The answers have to be queued before the click, because OPEN asks for them while it is being
  // handled. The confirmation is needed here since NEW has already loaded data.
  prompts.confirmAnswers.push_back(true);
  prompts.openAnswers.push_back(in);
  connect->Btn_Open->click();
  ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
  QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
  ShowEverything(main, page);
  prompts.saveAnswers.push_back(out);
  connect->Btn_Save->click();
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll() == image);
}

}  // namespace
