// The Global page with its widgets: the form, the full refresh, the user's
// choices and typed text, the enable rules, MAXIMUM BANK, and that showing
// a record never writes it.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>

#include "connect/Page_Connect.h"
#include "global/GlobalRecord.h"
#include "global/Page_Global.h"
#include "image/BlockMessage.h"
#include "image/ImageCodec.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/ScriptedPrompts.h"

namespace {

// The colour comes from the palette, so the label is polished first: a style sheet reaches the
// palette of a widget that was never shown only through ensurePolished().
QColor TextColour(QLabel* label) {
  label->ensurePolished();
  return label->palette().color(QPalette::WindowText);
}

// The two text colours that the tests expect on labels. White is the colour of every label before
// the first refresh, and grey marks the labels of settings whose boxes are disabled.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0x2F, 0x2F, 0x2F);

// Joins the records of every block type, in type and item order, into one vector. Comparing two
// such snapshots finds a changed byte in any record, not just in the global one.
std::vector<Byte> Images() {
  std::vector<Byte> out;
  for (int t = 0; t < Codec::BlockTypeCount; ++t)
    for (int i = 0; i < Codec::ItemCount[t]; ++i) {
      const Byte* r = Codec::RecordData(t, i);
      out.insert(out.end(), r, r + Codec::RecordBytes[t]);
    }
  return out;
}

class GlobalPage : public AppFixture {
 protected:
  // Only fetches the page. No memory image is made here, so a test that needs filled lists calls
  // MakeNew() first, and BuiltEmptyEnabledAndWhite relies on nothing having filled them.
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Global1();
  }
  // NEW from the Connect page: the default memory image and the full refresh.
  void MakeNew() { main->Page_Connect1()->Btn_New_Action(); }
  // Takes a setting index, 0 to 30. This is not the byte number that G() takes: setting 25, for
  // instance, is stored in byte 29.
  QComboBox* Box(int index) const { return Module1.SelectGlobal_CB[static_cast<std::size_t>(index)]; }
  // Reads byte n of the live global record, so a value taken before a pick has to be saved by the
  // test itself.
  Byte G(int n) const { return Module1.DataGlobal[static_cast<std::size_t>(n)]; }

  Page_Global* page = nullptr;
};

TEST_F(GlobalPage, ControlTablesHoldThePageControlsBySettingIndex) {
  // The sizes are asserted rather than expected, because the loops below index these tables with
  // fixed bounds.
  ASSERT_EQ(Module1.SelectGlobal_CB.size(), 31u);
  ASSERT_EQ(Module1.SelectGlobal_LL.size(), 5u);
  ASSERT_EQ(Module1.SelectGlobal_LLL.size(), 2u);
  ASSERT_EQ(Module1.SelectCopy_CB.size(), 8u);
  for (int i = 0; i < 31; ++i) {
    ASSERT_NE(Box(i), nullptr) << i;
    EXPECT_EQ(Box(i)->objectName(), GlobalRecord::kSettings[i].combo);
    EXPECT_TRUE(page->isAncestorOf(Box(i)));
  }
  EXPECT_EQ(Box(1)->objectName(), "CB_MidiInCh");
  EXPECT_EQ(Box(24)->objectName(), "CB_Pst2nd");
  EXPECT_EQ(Box(28)->objectName(), "CB_PauseCh");
  // One list serves two tables: the first five names belong to SelectGlobal_LL, the last two to
  // SelectGlobal_LLL.
  const char* ll[] = {"Label17", "Label18", "Label19", "Label20", "Label21", "Label51", "Label52"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Module1.SelectGlobal_LL[i]->objectName(), ll[i]);
  EXPECT_EQ(Module1.SelectGlobal_LLL[0]->objectName(), ll[5]);
  EXPECT_EQ(Module1.SelectGlobal_LLL[1]->objectName(), ll[6]);
  const char* copy[] = {"CB_CopyPreset1", "CB_CopyPreset2", "CB_CopyPreset3", "CB_CopyPreset4",
                        "CB_CopySong1",   "CB_CopySong2",   "CB_CopySet1",    "CB_CopySet2"};
  for (int j = 0; j < 8; ++j) EXPECT_EQ(Module1.SelectCopy_CB[j]->objectName(), copy[j]);
}

// A sample of each kind of control with its page geometry, parent and face.
TEST_F(GlobalPage, FormPlacesTheControlsInPageCoordinates) {
  // One row per sampled control. The geometry is in page coordinates, although most controls sit
  // inside a panel. A null text skips the text and bold checks, and a pixelSize of 0 skips the
  // font size check.
  struct Expected {
    const char* name;
    const char* parent;
    const char* text;
    QRect geometry;
    int pixelSize;
    bool bold;
  };
  const Expected rows[] = {
      {"RoundRectangle1", "Page_Global1", nullptr, {0, 25, 360, 650}, 0, false},
      {"RoundRectangle2", "Page_Global1", nullptr, {395, 25, 360, 401}, 0, false},
      {"RoundRectangle3", "Page_Global1", nullptr, {790, 25, 360, 401}, 0, false},
      {"RoundRectangle4", "Page_Global1", nullptr, {395, 482, 755, 193}, 0, false},
      {"Lb1", "Page_Global1", "MIDI", {30, 0, 100, 20}, 18, true},
      {"Lb2", "Page_Global1", "AUDIO", {425, 0, 100, 20}, 18, true},
      {"Lb3", "Page_Global1", "OTHERS", {820, 0, 100, 20}, 18, true},
      {"Lb4", "Page_Global1", "COPY", {425, 457, 100, 20}, 18, true},
      {"CB_PcOffset", "RoundRectangle1", nullptr, {30, 70, 135, 22}, 14, false},
      {"CB_PauseTime", "RoundRectangle1", nullptr, {195, 610, 135, 22}, 14, false},
      {"Label17", "RoundRectangle1", "XPDL CHANNEL", {180, 250, 160, 20}, 14, true},
      {"Label52", "RoundRectangle1", "PAUSE TIME", {180, 590, 160, 20}, 14, true},
      {"CB_Lp6Send", "RoundRectangle2", nullptr, {590, 190, 135, 22}, 14, false},
      {"Label29", "RoundRectangle2", "LOOP 6 SEND", {590, 170, 135, 20}, 14, true},
      {"Label38", "RoundRectangle2", "PARALLEL CONTROL", {410, 350, 160, 20}, 14, true},
      {"CB_MaxBnk", "RoundRectangle3", nullptr, {985, 250, 135, 22}, 14, false},
      {"Label37", "RoundRectangle3", "MAXIMUM BANK", {970, 230, 160, 20}, 14, true},
      {"CB_CopyPreset2", "RoundRectangle4", nullptr, {650, 520, 100, 22}, 14, false},
      {"CB_CopyPreset4", "RoundRectangle4", nullptr, {915, 520, 110, 22}, 14, false},
      {"Label39", "RoundRectangle4", "PRESET COPY", {405, 522, 110, 20}, 14, true},
      {"Label45", "RoundRectangle4", "FROM", {788, 500, 40, 20}, 11, false},
      {"Btn_CopySet", "RoundRectangle4", "COPY", {1045, 630, 80, 22}, 0, true},
  };
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.name);
    auto* w = page->Control<QWidget>(QString::fromLatin1(e.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), e.parent);
    // mapTo() adds the panel's offset to the control's own position. CB_PcOffset is expected at
    // (30, 70) and its panel at (0, 25), so inside the panel it stands at (30, 45).
    EXPECT_EQ(QRect(w->mapTo(page, QPoint(0, 0)), w->size()), e.geometry);
    if (e.pixelSize != 0) {
      EXPECT_EQ(w->font().pixelSize(), e.pixelSize);
    }
    if (e.text != nullptr) {
      if (auto* l = qobject_cast<QLabel*>(w)) {
        EXPECT_EQ(l->text(), e.text);
      }
      if (auto* b = qobject_cast<QPushButton*>(w)) {
        EXPECT_EQ(b->text(), e.text);
        EXPECT_TRUE(b->font().italic());
      }
      EXPECT_EQ(w->font().bold(), e.bold);
    }
  }
  // The mask drops the vertical flags, so only the horizontal alignment is compared.
  EXPECT_EQ(page->Control<QLabel>("Label41")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(page->Control<QLabel>("Label42")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // The copy animation's timer: it repeats every 100 ms and stays idle until a copy starts it.
  EXPECT_EQ(page->Timer1->interval(), 100);
  EXPECT_FALSE(page->Timer1->isSingleShot());
  EXPECT_FALSE(page->Timer1->isActive());
}

// The state between building the form and the first refresh: no rows yet, and no enable rule
// applied, so even the boxes that depend on another setting are enabled.
TEST_F(GlobalPage, BuiltEmptyEnabledAndWhite) {
  for (QComboBox* b : Module1.SelectGlobal_CB) {
    EXPECT_EQ(b->count(), 0);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(b->isEditable());
    // With NoInsert, Return on typed text cannot add that text to the list as a new row.
    EXPECT_EQ(b->insertPolicy(), QComboBox::NoInsert);
    // Qt gives an editable box a completer by default. It has to be removed, or it could complete
    // a half-typed text to a row the user did not type.
    EXPECT_EQ(b->completer(), nullptr);
  }
  for (QLabel* l : page->findChildren<QLabel*>()) EXPECT_EQ(TextColour(l), kWhite) << l->objectName().toStdString();
}

TEST_F(GlobalPage, KeyboardOrder) {
  // The next control that Tab reaches (an editable box's own line edit
  // follows it in the chain and is skipped).
  auto next = [this](const char* name) {
    QWidget* w = page->Control<QWidget>(QString::fromLatin1(name));
    // Walks the focus chain past widgets without a name and those that Tab does not stop at, such
    // as labels. The chain is circular, so at worst the walk comes back to the box it started
    // from.
    do w = w->nextInFocusChain();
    while (w->objectName().isEmpty() || !(w->focusPolicy() & Qt::TabFocus));
    return w->objectName();
  };
  EXPECT_EQ(next("CB_PcOffset"), "CB_MidiOutThru");
  EXPECT_EQ(next("CB_TempoOff"), "CB_MidiInCh");
  // The Tab order is not the index order: setting 1 is followed by setting 28, and further down
  // the fourth copy box comes before the third.
  EXPECT_EQ(next("CB_MidiInCh"), "CB_PauseCh");
  EXPECT_EQ(next("CB_IsoSource"), "CB_ParallelControl");
  EXPECT_EQ(next("CB_MaxBnk"), "CB_Pst2nd");
  EXPECT_EQ(next("CB_CopyPreset2"), "CB_CopyPreset4");
  EXPECT_EQ(next("CB_CopyPreset4"), "CB_CopyPreset3");
  EXPECT_EQ(next("CB_CopySet2"), "Btn_CopyPreset");
}

TEST_F(GlobalPage, NewShowsTheDefaultRecord) {
  MakeNew();
  const GlobalRecord::Record before = Module1.DataGlobal;
  // The row expected for each setting index, not the stored byte. Setting 25 shows row 1 for a
  // stored 4, and setting 27 shows row 159, which is stored as 1 and 31 (1 * 128 + 31).
  const int want[31] = {1, 0, 0, 0, 0, 1, 0, 128, 127, 0, 10, 0, 128, 128, 128, 2,
                        0, 0, 0, 0, 0, 2, 0, 0,   1,   1, 3,  159, 0, 0, 0};
  for (int i = 0; i < 31; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Box(i)->count(), GlobalRecord::RowCount(i, before));
    EXPECT_EQ(Box(i)->currentIndex(), want[i]);
    // An editable box can show a text that differs from its current row, so the text is checked
    // apart from the index.
    EXPECT_EQ(Box(i)->currentText(), Box(i)->itemText(want[i]));
  }
  EXPECT_EQ(Box(27)->count(), 160);
  EXPECT_EQ(Box(7)->currentText(), "     OFF");
  // Setting 5 stands on row 1, SWITCH, and settings 6 to 10 can be used only with row 0, PEDAL.
  // Their five labels turn grey with them.
  for (int i = 6; i <= 10; ++i) EXPECT_FALSE(Box(i)->isEnabled()) << i;
  for (QLabel* l : Module1.SelectGlobal_LL) EXPECT_EQ(TextColour(l), kGrey);
  // Setting 28 is on row 0, so the pause time has no channel to act on: its box and label are off,
  // while the label of setting 28 itself stays white.
  EXPECT_FALSE(Box(29)->isEnabled());
  EXPECT_EQ(TextColour(Module1.SelectGlobal_LLL[1]), kGrey);
  EXPECT_EQ(TextColour(Module1.SelectGlobal_LLL[0]), kWhite);
  EXPECT_EQ(TextColour(page->Control<QLabel>("Label16")), kWhite);
  for (QComboBox* c : Module1.SelectCopy_CB) EXPECT_EQ(c->currentIndex(), 0);
  EXPECT_EQ(Module1.SelectCopy_CB[3]->count(), 640);
  EXPECT_EQ(Module1.DataGlobal, before);

  // A second refresh gives the same lists, never doubled rows.
  main->DisplayFull();
  EXPECT_EQ(Box(1)->count(), 17);
  EXPECT_EQ(Box(23)->count(), 62);
  EXPECT_EQ(Module1.SelectCopy_CB[0]->count(), 640);
}

// The bytes are written straight into the record and then shown, which proves that a full refresh
// applies the enable rules from the record and not only after a pick by the user.
TEST_F(GlobalPage, RecordWithPedalAndPauseEnablesTheirSettings) {
  MakeNew();
  Module1.DataGlobal[5] = 0;
  Module1.DataGlobal[15] = 3;
  main->DisplayFull();
  for (int i = 6; i <= 10; ++i) EXPECT_TRUE(Box(i)->isEnabled()) << i;
  for (QLabel* l : Module1.SelectGlobal_LL) EXPECT_EQ(TextColour(l), kWhite);
  EXPECT_TRUE(Box(29)->isEnabled());
  EXPECT_EQ(TextColour(Module1.SelectGlobal_LLL[1]), kWhite);
}

// The user picks a row of every setting: one table case per setting.
TEST_F(GlobalPage, PickingARowStoresIt) {
  struct Pick {
    int index;
    int row;
    // Pairs of byte number and new value, listing every byte that the pick is expected to change.
    std::vector<std::pair<int, int>> bytes;
  };
  // The order of the cases matters, because they run on one record and some settings share a byte.
  // Byte 6 holds setting 6 plus a flag of 16 for row 128 of setting 7: row 5 gives 21, then row 40
  // of setting 7 clears the flag and leaves 5. Byte 11 holds setting 11 in its low four bits and
  // the flags 16, 32 and 64 for settings 12 to 14: it goes from 127 to 111 (less 16), then to 47
  // (less 64).
  const Pick picks[] = {
      {0, 0, {{0, 0}}},       {1, 16, {{1, 16}}},      {2, 1, {{2, 1}}},       {3, 1, {{3, 1}}},
      {4, 1, {{4, 1}}},       {5, 0, {{5, 0}}},        {6, 5, {{6, 21}}},      {7, 40, {{6, 5}, {7, 40}}},
      {8, 3, {{8, 3}}},       {9, 9, {{9, 9}}},        {10, 20, {{10, 20}}},   {11, 15, {{11, 127}}},
      {12, 7, {{11, 111}, {12, 7}}},                   {13, 128, {{11, 111}, {13, 0}}},
      {14, 100, {{11, 47}, {14, 100}}},                {15, 1, {{18, 1}}},     {16, 1, {{19, 1}}},
      {17, 1, {{20, 1}}},     {18, 1, {{21, 1}}},      {19, 2, {{22, 2}}},     {20, 1, {{23, 1}}},
      {21, 1, {{24, 1}}},     {22, 1, {{25, 1}}},      {23, 61, {{27, 61}}},   {24, 2, {{28, 2}}},
      {25, 1, {{29, 4}}},     {26, 5, {{30, 5}}},      {27, 138, {{31, 1}, {32, 10}}},
      {28, 16, {{15, 16}}},   {29, 50, {{16, 50}}},    {30, 1, {{33, 1}}},
  };
  MakeNew();
  Module1.DataGlobal[5] = 0;   // PEDAL and a PAUSE channel: every box can be used
  Module1.DataGlobal[15] = 1;
  main->DisplayFull();
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.index);
    // Starts from the record as it is now and changes only the listed bytes, so the comparison
    // also fails if a pick touches any other byte.
    GlobalRecord::Record want = Module1.DataGlobal;
    for (auto [n, v] : p.bytes) want[n] = static_cast<Byte>(v);
    PickRow(Box(p.index), p.row);
    EXPECT_EQ(Module1.DataGlobal, want);
    EXPECT_EQ(Box(p.index)->currentIndex(), p.row);
  }
}

// Text is matched to a row without regard to outer blanks or letter case. A match selects and
// stores the row, anything else brings the stored row back.
TEST_F(GlobalPage, TypedTextIsJudgedWhenTypingEnds) {
  MakeNew();
  main->Btn_Global_Action();  // the page the user types into
  QComboBox* tx = Box(3);
  TypeText(tx, "ON");  // the blanks around a row do not count
  EXPECT_EQ(tx->currentIndex(), 1);
  EXPECT_EQ(tx->currentText(), "      ON");
  EXPECT_EQ(G(3), 1);
  TypeText(tx, "O");  // no row: the stored row again, nothing stored
  EXPECT_EQ(tx->currentIndex(), 1);
  EXPECT_EQ(tx->currentText(), "      ON");
  EXPECT_EQ(G(3), 1);
  TypeText(tx, "      off");  // letter case does not count
  EXPECT_EQ(tx->currentIndex(), 0);
  EXPECT_EQ(tx->currentText(), "      OFF");
  EXPECT_EQ(G(3), 0);

  // Nothing is judged before Return: a half-typed row stores nothing.
  QComboBox* rate = Box(29);
  // A pause channel enables the box of setting 29, so that it can take the keys.
  Module1.DataGlobal[15] = 1;
  main->DisplayFull();
  // The first key then replaces the text shown, instead of adding to it.
  rate->lineEdit()->selectAll();
  QTest::keyClicks(rate->lineEdit(), "    4");
  EXPECT_EQ(G(16), 0);
  EXPECT_EQ(rate->currentText(), "    4");
  QTest::keyClicks(rate->lineEdit(), "5 ms");
  QTest::keyClick(rate->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(G(16), 45);
  EXPECT_EQ(rate->currentIndex(), 45);

  // A single digit in PC OFFSET names its row; one that names none stores
  // nothing.
  ASSERT_EQ(G(0), 1);
  // The stored value is 1 here, so a stored 0 can only come from the typed text.
  TypeText(Box(0), "0");
  EXPECT_EQ(Box(0)->currentText(), "       0");
  EXPECT_EQ(G(0), 0);
  TypeText(Box(0), "2");
  EXPECT_EQ(Box(0)->currentText(), "       0");
  EXPECT_EQ(G(0), 0);
}

// Choosing SWITCH or no pause channel only disables the dependent boxes. Their bytes stay as they
// were, so the earlier values are there again when the boxes are enabled.
TEST_F(GlobalPage, XpdlSourceAndPauseChannelRules) {
  MakeNew();
  const GlobalRecord::Record before = Module1.DataGlobal;
  PickRow(Box(5), 0);  // PEDAL
  for (int i = 6; i <= 10; ++i) EXPECT_TRUE(Box(i)->isEnabled()) << i;
  for (QLabel* l : Module1.SelectGlobal_LL) EXPECT_EQ(TextColour(l), kWhite);
  PickRow(Box(5), 1);  // SWITCH
  for (int i = 6; i <= 10; ++i) EXPECT_FALSE(Box(i)->isEnabled()) << i;
  for (QLabel* l : Module1.SelectGlobal_LL) EXPECT_EQ(TextColour(l), kGrey);
  // The box that controls the others must stay enabled itself, or the user could not go back to
  // PEDAL.
  EXPECT_TRUE(Box(5)->isEnabled());
  EXPECT_EQ(TextColour(page->Control<QLabel>("Label16")), kWhite);
  for (int n = 6; n <= 10; ++n) EXPECT_EQ(G(n), before[n]) << n;

  PickRow(Box(28), 16);
  EXPECT_TRUE(Box(29)->isEnabled());
  EXPECT_EQ(TextColour(Module1.SelectGlobal_LLL[1]), kWhite);
  PickRow(Box(28), 0);
  EXPECT_FALSE(Box(29)->isEnabled());
  EXPECT_EQ(TextColour(Module1.SelectGlobal_LLL[1]), kGrey);
  EXPECT_EQ(TextColour(Module1.SelectGlobal_LLL[0]), kWhite);
  EXPECT_EQ(G(16), before[16]);
}

// The number of banks is 640 divided by the presets per bank, rounded up, and the stored maximum M
// counts from 0 as byte 31 * 128 + byte 32. A new bank size rebuilds the list and lowers M only
// when it lies past the new last row.
TEST_F(GlobalPage, PresetsPerBankRebuildsMaximumBank) {
  MakeNew();  // 4 per bank, M = 159
  PickRow(Box(25), 2);
  EXPECT_EQ(G(29), 5);
  // 640 / 5 gives 128 banks, so the old M of 159 is lowered to 127 and stored as 0 and 127.
  EXPECT_EQ(Box(27)->count(), 128);
  EXPECT_EQ(Box(27)->itemText(127), "     128");
  EXPECT_EQ(G(31), 0);
  EXPECT_EQ(G(32), 127);
  EXPECT_EQ(Box(27)->currentIndex(), 127);
  EXPECT_EQ(Box(27)->currentText(), "     128");

  PickRow(Box(25), 0);
  EXPECT_EQ(G(29), 3);
  // 213 banks of 3 hold 639 presets, and the last preset needs a 214th bank. The longer list does
  // not raise M again.
  EXPECT_EQ(Box(27)->count(), 214);
  EXPECT_EQ(Box(27)->currentIndex(), 127);  // M stays 127
  PickRow(Box(27), 213);
  EXPECT_EQ(G(31), 1);
  EXPECT_EQ(G(32), 85);
  PickRow(Box(25), 1);
  EXPECT_EQ(G(31), 1);
  // M was 213 (1 * 128 + 85). With 4 per bank the last row is 159, which is stored as 1 and 31.
  EXPECT_EQ(G(32), 31);
  EXPECT_EQ(Box(27)->currentIndex(), 159);
}

// Bytes that name no row show no row and no text; the record stays as it
// came, and a maximum bank above the limit shows the limit's row.
TEST_F(GlobalPage, BytesWithoutARowShowNothingAndWriteNothing) {
  MakeNew();
  Module1.DataGlobal[0] = 9;
  // 51 has 3 in its low four bits, yet setting 6 must show no row: the higher bits are not simply
  // dropped to reach a valid one.
  Module1.DataGlobal[6] = 51;
  Module1.DataGlobal[29] = 0;
  Module1.DataGlobal[31] = 7;
  // The two bytes give 7 * 128 + 99 = 995, above the last row 639. Here the limit applies to the
  // display alone, unlike after a pick of the bank size, which stores the lowered value.
  Module1.DataGlobal[32] = 99;
  const GlobalRecord::Record before = Module1.DataGlobal;
  main->DisplayFull();
  EXPECT_EQ(Module1.DataGlobal, before);
  for (int i : {0, 6, 25}) {
    EXPECT_EQ(Box(i)->currentIndex(), -1) << i;
    EXPECT_EQ(Box(i)->currentText(), "") << i;
  }
  // With 0 presets per bank the list has 640 rows, the longest it can need, as with one preset per
  // bank.
  EXPECT_EQ(Box(27)->count(), 640);
  EXPECT_EQ(Box(27)->currentIndex(), 639);
  // Leaving an empty box without typing stores nothing.
  Box(0)->setFocus();
  Box(1)->setFocus();
  EXPECT_EQ(Module1.DataGlobal, before);
}

// Arbitrary 7-bit bytes in every record: the full refresh shows them
// without writing a byte, and OPEN then SAVE gives the same file.
TEST_F(GlobalPage, ShowingNeverWritesAndOpenThenSaveGivesTheSameFile) {
  ScriptedPrompts prompts;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  MakeNew();
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 rng(21);
  std::uniform_int_distribution<int> byte(0, 127);
  for (int t = 0; t < Codec::BlockTypeCount; ++t)
    for (int i = 0; i < Codec::ItemCount[t]; ++i) {
      Byte* r = Codec::RecordData(t, i);
      for (int n = 0; n < Codec::RecordBytes[t]; ++n) r[n] = static_cast<Byte>(byte(rng));
    }
  Module1.DataGlobal[29] = 0;  // no division by zero
  // Makes M at least 127 * 128 = 16256, far above any limit, so the refresh has to limit what it
  // shows without storing it.
  Module1.DataGlobal[31] = 127;
  Module1.DataGlobal[6] = 127;
  // Taken after the forced bytes above, so that they too must survive the refresh.
  const std::vector<Byte> before = Images();
  main->DisplayFull();
  page->IniDisplayGlobalCB();
  EXPECT_TRUE(Images() == before);

  Codec::FileMake();
  // QByteArray makes its own copy here, so later writes to BufferOut cannot change the expected
  // file.
  const QByteArray image(reinterpret_cast<const char*>(Module1.BufferOut.data()), Mem::DumpBytes);
  const QString in = dir.filePath("in.syx"), out = dir.filePath("out.syx");
  {
    // The inner block closes the file, which flushes it to disk before OPEN reads it.
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(image);
  }
  // The answers are queued before the action, which asks its question and its file name while it
  // runs.
  prompts.confirmAnswers.push_back(true);
  prompts.openAnswers.push_back(in);
  main->Page_Connect1()->Btn_Open_Action();
  // The images already hold the bytes of this file, so the comparison at the end could not tell
  // that OPEN had refused it. A message would, and it stops the test here.
  ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
  prompts.saveAnswers.push_back(out);
  main->Page_Connect1()->Btn_Save_Action();
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Compares the whole file, so framing and order count as well as the record bytes.
  EXPECT_EQ(f.readAll(), image);
}

}  // namespace
