// The lock of the Connect page's controls around a transfer.

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include "connect/DumpArea.h"
#include "connect/Page_Connect.h"
#include "support/AppFixture.h"

namespace {

// Checks how the Connect page locks its controls with EnabledStore and frees them with
// EnabledRecall. Each test puts controls into a known state, runs the calls in some order and
// reads the enabled flags back. Two kinds of result are told apart: the ten page buttons return to
// the states held in ControlEnabled, while the area boxes and the data page buttons are worked out
// anew from the current state. SetUp must fetch the page before a test or helper uses it.
class ControlLock : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Connect1();
  }
  // The order matters: entry i is compared with ControlEnabled[i], so a button moved here must
  // match its slot there.
  std::vector<QPushButton*> Ten() const {
    return {page->Btn_Search, page->Btn_Connect, page->Btn_New,    page->Btn_Open, page->Btn_Load,
            page->Btn_Show,   page->Btn_Firmware, page->Btn_Update, page->Btn_Save, page->Btn_Dump};
  }
  std::vector<QPushButton*> DataPageButtons() const {
    return {main->Btn_Preset(), main->Btn_SongSet(), main->Btn_Switch(), main->Btn_Global()};
  }
  // Chooses an area as the user would, with the boxes enabled as DUMP is.
  void ChooseArea(int area) {
    page->CB_Area1->setEnabled(true);
    page->CB_Area1->setCurrentIndex(area);
    // setCurrentIndex does not emit activated, which Qt keeps for user choices, so it is emitted
    // by hand.
    emit page->CB_Area1->activated(area);
  }
  Page_Connect* page = nullptr;
};

TEST_F(ControlLock, StoreDisablesTheTransferControlsOnly) {
  // Enabled first, so that finding Btn_Connect disabled and PMenu_MidiIn still enabled says
  // something about the store and not about the start state.
  page->Btn_Connect->setEnabled(true);
  page->PMenu_MidiIn->setEnabled(true);
  page->EnabledStore();
  for (QPushButton* b : Ten()) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  for (QComboBox* cb : {page->CB_Area1, page->CB_Area2, page->CB_Area3}) EXPECT_FALSE(cb->isEnabled());
  for (QPushButton* b : DataPageButtons()) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(main->Btn_Option()->isEnabled());
  EXPECT_TRUE(page->PMenu_MidiIn->isEnabled());
  EXPECT_TRUE(page->PMenu_MidiOut->isEnabled());
  EXPECT_TRUE(page->Slider1->isEnabled());
  EXPECT_TRUE(page->Locked());
}

TEST_F(ControlLock, RecallGivesEveryButtonItsSavedState) {
  // Alternate states so that a swapped entry shows.
  const auto ten = Ten();
  for (std::size_t i = 0; i < ten.size(); ++i) ten[i]->setEnabled(i % 2 == 0);
  page->EnabledStore();
  for (std::size_t i = 0; i < ten.size(); ++i) EXPECT_EQ(page->ControlEnabled[i], i % 2 == 0);
  page->EnabledRecall();
  for (std::size_t i = 0; i < ten.size(); ++i) EXPECT_EQ(ten[i]->isEnabled(), i % 2 == 0) << i;
  EXPECT_TRUE(main->Btn_Option()->isEnabled());
  EXPECT_FALSE(page->Locked());
}

TEST_F(ControlLock, RecallDerivesAreaBoxesAndPageButtons) {
  // All passes share one page, so each sets every state it depends on; ChooseArea re-enables
  // CB_Area1, which a pass with dump false leaves disabled.
  for (bool dump : {true, false})
    for (int area = 0; area < DumpArea::RowCount; ++area)
      for (int data : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "dump " << dump << " area " << area << " data " << data);
        ChooseArea(area);
        // Takes row 2 where the box has at least three rows, so that a reset to the first row
        // would show. An empty box gives -1 and skips the activation.
        const int from = page->CB_Area2->count() > 2 ? 2 : page->CB_Area2->currentIndex();
        if (from > 0) {
          page->CB_Area2->setCurrentIndex(from);
          emit page->CB_Area2->activated(from);
        }
        const int toCount = page->CB_Area3->count();
        page->Btn_Dump->setEnabled(dump);
        page->CB_Area1->setEnabled(dump);
        Module1.ChkBitData = data;
        // With data 1 this button must come back enabled although it was off before the store,
        // which shows that recall follows ChkBitData and not a saved state.
        main->Btn_Switch()->setEnabled(false);  // one of them off before the lock

        page->EnabledStore();
        page->EnabledRecall();

        const bool items = DumpArea::HasItems(area);
        EXPECT_EQ(page->Btn_Dump->isEnabled(), dump);
        EXPECT_EQ(page->CB_Area1->isEnabled(), dump);
        // With dump true and an area without items, CB_Area1 is enabled but this box and CB_Area3
        // stay disabled.
        EXPECT_EQ(page->CB_Area2->isEnabled(), dump && items);
        EXPECT_EQ(page->CB_Area3->isEnabled(), dump && items);
        // Rows and selections survive the lock.
        EXPECT_EQ(page->CB_Area1->currentIndex(), area);
        EXPECT_EQ(page->CB_Area2->currentIndex(), items ? from : -1);
        EXPECT_EQ(page->CB_Area3->count(), toCount);
        for (QPushButton* b : DataPageButtons()) EXPECT_EQ(b->isEnabled(), data == 1);
        EXPECT_TRUE(main->Btn_Option()->isEnabled());
      }
}

TEST_F(ControlLock, ASecondStoreBeforeRecallKeepsTheFirstSavedStates) {
  page->Btn_Connect->setEnabled(true);
  page->Btn_Load->setEnabled(true);
  page->EnabledStore();
  // By now the ten buttons are disabled; saving them again would make the recall leave them all
  // off.
  page->EnabledStore();
  page->EnabledRecall();
  EXPECT_TRUE(page->Btn_Connect->isEnabled());
  EXPECT_TRUE(page->Btn_Load->isEnabled());
  EXPECT_TRUE(page->Btn_Search->isEnabled());
  EXPECT_TRUE(page->Btn_Show->isEnabled());
}

TEST_F(ControlLock, RecallAgainGivesTheSameResult) {
  page->Btn_Dump->setEnabled(true);
  ChooseArea(DumpArea::Set);
  page->EnabledStore();
  page->EnabledRecall();
  page->EnabledRecall();
  EXPECT_TRUE(page->Btn_Dump->isEnabled());
  EXPECT_TRUE(page->Btn_Search->isEnabled());
  // Never enabled in this test, so a recall that simply switched everything on would fail here.
  EXPECT_FALSE(page->Btn_Connect->isEnabled());
  EXPECT_TRUE(page->CB_Area3->isEnabled());
}

TEST_F(ControlLock, RecallWithoutAnyStoreLeavesTheButtonsAlone) {
  page->EnabledRecall();
  for (QPushButton* b : {page->Btn_Search, page->Btn_New, page->Btn_Open, page->Btn_Show})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(main->Btn_Option()->isEnabled());
}

}  // namespace
