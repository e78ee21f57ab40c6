// The MIDI panel drawn on real combo boxes and labels through the control
// tables: the fill, the tab display and the store.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

#include "form/FormControls.h"
#include "form/Shapes.h"
#include "model/Module1.h"
#include "preset/PresetMidi.h"
#include "preset/PresetMidiPanel.h"

namespace PM = PresetMidi;

namespace {

// Fixture for the MIDI panel tests: four rows of five combo boxes with their headers, plus one
// caption and one strip shape per row. A cell is addressed as 5 * row + column, so box 7 is the
// number column of row 1.
class PanelHarness : public ::testing::Test {
 protected:
  // The tables must start empty, because the tests find a control by the order in which it was
  // pushed.
  void SetUp() override {
    Module1.ResetToStart();
    page = std::make_unique<QWidget>();
    for (int i = 0; i < 20; ++i) {
      Module1.SelectPsMidi_CB.push_back(MakeListCombo(page.get(), "cb", {0, 0, 60, 22}));
      Module1.SelectPsMidi2_LL.push_back(MakeCaption(page.get(), "hd", "NULL", {0, 0, 60, 20}));
    }
    for (int i = 0; i < 4; ++i) {
      Module1.SelectPsMidi1_LL.push_back(MakeCaption(page.get(), "rc", "MIDI", {0, 0, 60, 20}));
      Module1.SelectPsMidi_BR.push_back(new RoundRectangle(page.get()));
    }
    // A child widget reports isVisible() only when its parent is shown too, and the strip checks
    // rely on that.
    page->show();
    // Filling comes last, since it needs the boxes to be in the tables already.
    PresetMidiPanel::FillGridLists();
  }
  void TearDown() override {
    // Destroying the page deletes the controls parented to it, so the tables are reset straight
    // after and keep no pointer to a deleted control.
    page.reset();
    Module1.ResetToStart();
  }

  QComboBox* Box(int i) { return Module1.SelectPsMidi_CB[i]; }
  QLabel* Header(int i) { return Module1.SelectPsMidi2_LL[i]; }
  // The preset number is read at each call. A reference taken earlier stays with the old preset,
  // and the call must not be made while the number is out of range.
  PM::Record& Rec() { return Module1.DataPreset[Module1.PresetNumber]; }

  std::unique_ptr<QWidget> page;
};

TEST_F(PanelHarness, FillGivesEveryRowItsListsAndSelectsNothing) {
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(Box(5 * r)->count(), 4);
    EXPECT_EQ(Box(5 * r + 1)->count(), 16);
    EXPECT_EQ(Box(5 * r + 2)->count(), 128);
    // Row 128 is the extra OFF row, behind the values 000 to 127 in rows 0 to 127.
    EXPECT_EQ(Box(5 * r + 3)->count(), 129);
    EXPECT_EQ(Box(5 * r + 3)->itemText(128), QStringLiteral("OFF"));
    EXPECT_EQ(Box(5 * r + 4)->count(), 129);
  }
  for (QComboBox* b : Module1.SelectPsMidi_CB) EXPECT_EQ(b->currentIndex(), -1);
  // A second fill after the pedal tab and a PC renumbering doubles nothing.
  Module1.DataGlobal[0] = 1;
  // With the offset at 1, a PC kind in byte 48 renumbers box 2 from 001. The pedal tab then
  // changes the rows of box 0, so the second fill starts from altered lists.
  Rec()[48] = PM::KindPc;
  PresetMidiPanel::Display(0);
  PresetMidiPanel::Display(3);
  PresetMidiPanel::FillGridLists();
  EXPECT_EQ(Box(0)->count(), 4);
  EXPECT_EQ(Box(2)->count(), 128);
  EXPECT_EQ(Box(2)->itemText(0), QStringLiteral("000"));
  EXPECT_EQ(Box(3)->count(), 129);
}

TEST_F(PanelHarness, DisplayDrawsStripCaptionsHeadersAndSelections) {
  Module1.PresetNumber = 7;
  PM::Record& r = Rec();
  // 0x15 is the channel index 5 plus the flag 0x10, so the MSB box shows OFF and the stored 3
  // stays hidden.
  const Byte slot[] = {1, 0x15, 9, 3, 44};  // MIDI.06: PC ch 6, program 9, MSB OFF
  for (int i = 0; i < 5; ++i) r[73 + i] = slot[i];
  PresetMidiPanel::Display(1);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(Module1.SelectPsMidi_BR[t]->isVisible(), t == 1);
  EXPECT_EQ(Module1.SelectPsMidi1_LL[1]->text(), QStringLiteral("MIDI.06"));
  const char* const headers[] = {"TYPE", "CH", "PC#", "MSB", "LSB"};
  const char* const shown[] = {"   PC", " 06", "009", "OFF", "044"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(Header(5 + c)->text(), QString::fromLatin1(headers[c]));
    EXPECT_EQ(Box(5 + c)->currentText(), QString::fromLatin1(shown[c]));
  }
  EXPECT_TRUE(Box(6)->isEnabled());
  EXPECT_FALSE(Box(1)->isEnabled());  // MIDI.05 is NONE
  EXPECT_EQ(Header(1)->palette().color(QPalette::WindowText), QColor(0x2F, 0x2F, 0x2F));
  EXPECT_EQ(Header(6)->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(PanelHarness, ValuesWithoutARowShowEmptyAndWriteNothing) {
  PM::Record& r = Rec();
  // Kind 9 has no row among the four kinds, and the low four bits of 0x4A alone would wrongly look
  // like channel 11.
  const Byte slot[] = {9, 0x4A, 60, 5, 0};  // kind 9, a channel byte with bit 6
  for (int i = 0; i < 5; ++i) r[48 + i] = slot[i];
  r[42] = 5;
  const PM::Record before = r;
  PresetMidiPanel::Display(0);
  EXPECT_EQ(Box(0)->currentIndex(), -1);
  EXPECT_TRUE(Box(0)->currentText().isEmpty());
  EXPECT_EQ(Box(1)->currentIndex(), -1);
  EXPECT_TRUE(Box(1)->currentText().isEmpty());
  PresetMidiPanel::Display(3);
  EXPECT_EQ(Box(0)->currentIndex(), -1);
  EXPECT_EQ(r, before);
}

TEST_F(PanelHarness, DisplayRaisesNoChangeSignal) {
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (QComboBox* b : Module1.SelectPsMidi_CB) {
    // Both signals are watched because renumbering can change the text of a row without a change
    // of index.
    spies.push_back(std::make_unique<QSignalSpy>(b, &QComboBox::currentIndexChanged));
    spies.push_back(std::make_unique<QSignalSpy>(b, &QComboBox::currentTextChanged));
  }
  Rec()[48] = PM::KindPc;
  Rec()[49] = 0x30;
  // The order passes through the pedal tab and back, so lists are reshaped in both directions.
  for (int t : {0, 3, 1, 2, 0}) PresetMidiPanel::Display(t);
  PresetMidiPanel::FillGridLists();
  for (const auto& s : spies) EXPECT_EQ(s->count(), 0);
}

TEST_F(PanelHarness, StoreWritesReshapesAndRedraws) {
  Module1.DataGlobal[0] = 1;
  // Store is given a row and a column only; the tab comes from PresetMidiPage, which must match
  // the tab displayed.
  Module1.PresetMidiPage = 1;
  PM::Record& r = Rec();
  PresetMidiPanel::Display(1);
  // PC in MIDI.06 (row 1): the number column counts from 1, OFF rows kept.
  Box(5)->setCurrentIndex(1);
  PresetMidiPanel::Store(1, 0);
  EXPECT_EQ((std::array<int, 5>{r[73], r[74], r[75], r[76], r[77]}), (std::array<int, 5>{1, 0x30, 0, 0, 0}));
  EXPECT_EQ(Box(7)->itemText(0), QStringLiteral("001"));
  EXPECT_EQ(Box(7)->currentText(), QStringLiteral("001"));
  EXPECT_EQ(Box(8)->currentText(), QStringLiteral("OFF"));
  EXPECT_EQ(Box(2)->itemText(0), QStringLiteral("000"));  // other rows untouched
  // "128" stores 127.
  Box(7)->setCurrentIndex(127);
  PresetMidiPanel::Store(1, 2);
  EXPECT_EQ(r[75], 127);
  EXPECT_EQ(Box(7)->currentText(), QStringLiteral("128"));
  // CC in the same row: numbering from 0, both OFF rows go.
  Box(5)->setCurrentIndex(2);
  PresetMidiPanel::Store(1, 0);
  EXPECT_EQ(r[73], 2);
  // Choosing a kind starts the slot afresh, so the 127 stored above is gone.
  EXPECT_EQ(r[75], 0);
  EXPECT_EQ(Box(7)->itemText(0), QStringLiteral("000"));
  EXPECT_EQ(Box(8)->count(), 128);
  EXPECT_EQ(Box(9)->count(), 128);
  // NONE keeps the value lists as they are.
  Box(5)->setCurrentIndex(1);
  // PC is chosen first to bring back the OFF rows that CC removed; only then can NONE be seen to
  // keep all 129.
  PresetMidiPanel::Store(1, 0);
  Box(5)->setCurrentIndex(0);
  PresetMidiPanel::Store(1, 0);
  EXPECT_EQ(Box(8)->count(), 129);
  EXPECT_EQ(Box(9)->count(), 129);
}

// A preset number, tab or grid position outside its range reads and writes
// nothing, not even the memory behind the presets.
TEST_F(PanelHarness, OutOfRangeSelectionsTouchNothing) {
  const Byte slot[] = {2, 0x05, 7, 9, 0};
  for (int i = 0; i < 5; ++i) Rec()[48 + i] = slot[i];
  // Both tables are copied, so a write that runs past the presets into the songs would show as
  // well.
  const auto presets = Module1.DataPreset;
  const auto songs = Module1.DataSong;
  for (std::int64_t preset : {-1, 641}) {
    Module1.PresetNumber = preset;
    // Row 1 is a valid choice that would turn the CC slot into PC, so an unchanged record proves
    // that the store was refused.
    Box(0)->setCurrentIndex(1);
    PresetMidiPanel::Store(0, 0);
    PresetMidiPanel::Display(0);
  }
  Module1.PresetNumber = 0;
  for (std::int64_t tab : {-1, 4}) PresetMidiPanel::Display(tab);
  // 1 << 32 becomes 0 when cut to 32 bits, a valid row, so the range must be checked at full
  // width. Negating -1 gives column 1, which is valid, but box 1 has no row selected and nothing
  // is stored.
  for (std::int64_t pos : {std::int64_t{-1}, std::int64_t{4}, std::int64_t{1} << 32}) {
    Box(0)->setCurrentIndex(1);
    PresetMidiPanel::Store(pos, 0);
    PresetMidiPanel::Store(0, -pos);
  }
  Module1.PresetMidiPage = -1;
  PresetMidiPanel::Store(0, 0);
  EXPECT_TRUE(Module1.DataPreset == presets);
  EXPECT_TRUE(Module1.DataSong == songs);
  // A tab number above the pedal tab stores as the pedal tab.
  Module1.PresetMidiPage = 7;
  Box(0)->setCurrentIndex(1);
  PresetMidiPanel::Store(0, 0);
  EXPECT_EQ(Rec()[PM::XpdlSource], 1);
  // The maximum of 127 shows that the defaults of the whole pedal block were written, not just the
  // source byte.
  EXPECT_EQ(Rec()[PM::XpdlMax], 127);
}

}  // namespace
