// The ROUTING grid on the real Preset page: clicks on cells, the highlight,
// the order buttons, and edits committed to the shown preset.
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "form/Pictures.h"
#include "form/Shapes.h"
#include "image/DefaultImage.h"
#include "model/Module1.h"
#include "preset/LoopDisplay.h"
#include "preset/LoopOps.h"
#include "preset/LoopText.h"
#include "preset/Page_Preset.h"
#include "support/AppFixture.h"
#include "support/ScriptedPrompts.h"
#include "LoopTestKit.h"

namespace {

using LoopKit::Order;

class PresetGrid : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Codec::LoadNewCv();
    page = main->Page_Preset1();
    page->IniDisplayPreset();
  }

  // A cell by kind (0 lower loop, 1 upper loop, 2 lower joint, 3 upper
  // joint) and column, clicked as the user does.
  Canvas* Cell(int kind, int column) const {
    return kind < 2 ? page->CV_Loop(kind, column) : page->CV_Signal(kind - 2, column);
  }
  void Click(int kind, int column) { QTest::mouseClick(Cell(kind, column), Qt::LeftButton, {}, QPoint(5, 5)); }
  void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  // The eight order buttons' enabled states in table order: PARALLEL, SPLIT,
  // VA/VB<->VS, CARRY OVER, LEFT, RIGHT, UP, DOWN.
  std::string Buttons() const {
    std::string s;
    for (int i = 0; i < 8; ++i) s += page->OrderButton(i)->isEnabled() ? '1' : '0';
    return s;
  }

  // Shows `order` as preset `preset` the way choosing it in the list does.
  void ShowOrder(const Loop::LoopOrder& order, int preset = 0) {
    order.ToRecord(Module1.DataPreset[preset].data());
    QListWidget* list = page->LB_PresetList();
    list->setCurrentRow(preset == 0 ? 1 : 0);
    list->setCurrentRow(preset);
  }

  Loop::LoopOrder Stored(int preset = 0) const { return Loop::LoopOrder::FromRecord(Module1.DataPreset[preset].data()); }

  Page_Preset* page = nullptr;
  ScriptedPrompts prompts;
};

const QPixmap* Pic(const char* name) { return Pictures::Get(QString::fromLatin1(name)); }

TEST_F(PresetGrid, FullRefreshDrawsTheDefaultOrderWithNothingSelected) {
  // L1 L2 L3 L4 BM VL L5 L6 VA OL below, VB OR above.
  const char* lower[] = {"nL1", "nL2", "nL3", "nL4", "nBM", "nVL", "nL5", "nL6", "nVA", "nOL", "nEM"};
  for (int c = 0; c < 11; ++c) EXPECT_EQ(Cell(0, c)->Backdrop(), Pic(lower[c])) << c;
  EXPECT_EQ(Cell(1, 8)->Backdrop(), Pic("nVB"));
  EXPECT_EQ(Cell(1, 9)->Backdrop(), Pic("nOR"));
  EXPECT_EQ(Cell(1, 0)->Backdrop(), Pic("nEM"));
  EXPECT_EQ(page->CV_In()->Backdrop(), Pic("nIN"));
  EXPECT_EQ(Cell(2, 8)->Backdrop(), Pic("Sg00"));  // the split at VA
  EXPECT_EQ(Cell(3, 8)->Backdrop(), Pic("Sg04"));
  EXPECT_EQ(Cell(2, 10)->Backdrop(), Pic("sg14"));
  EXPECT_EQ(Buttons(), "00000000");
  EXPECT_EQ(page->PresetChange, 1);
}

// On a screen scaled by 2 a cell shows its picture's twin drawn at twice the
// size, pixel for pixel, not the picture scaled up.
QImage ShownAtPixelRatioTwo(Canvas* cell) {
  QImage shown(cell->size() * 2, QImage::Format_ARGB32);
  shown.setDevicePixelRatio(2);
  shown.fill(Qt::magenta);
  cell->render(&shown);
  return shown;
}

TEST_F(PresetGrid, CellsAtPixelRatioTwoShowTheTwinPixelForPixel) {
  // L1, the joint where the upper row branches off at VA, the empty cell.
  const struct {
    int kind, column;
  } cells[] = {{0, 0}, {2, 8}, {1, 0}};
  for (const auto& c : cells) {
    Canvas* cell = Cell(c.kind, c.column);
    const QPixmap& twin = Pictures::ForPixelRatio(*cell->Backdrop(), 2);
    ASSERT_EQ(twin.size(), cell->size() * 2);
    const QImage shown = ShownAtPixelRatioTwo(cell);
    const QImage expected = twin.toImage().convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0) << c.kind << "/" << c.column;
  }
}

// The plate's border of a loop cell lies half a pixel off the 1x grid (canvas
// x 2.5 to 3.5), so the 1x picture blends it into two columns; at ratio 2 it
// covers device columns 5 and 6 whole: background, border, plate, nothing
// between.
TEST_F(PresetGrid, LoopCellAtPixelRatioTwoHasHardEdges) {
  const QImage shown = ShownAtPixelRatioTwo(Cell(0, 0));  // L1
  const QRgb back = qRgb(0x1F, 0x1F, 0x1F), border = qRgb(0xFF, 0xFF, 0xFF), plate = qRgb(0x3A, 0x3A, 0x3A);
  const int y = 50 + 12;  // halfway between the signal line and the plate's bottom
  const QRgb expected[] = {back, back, border, border, plate, plate};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(shown.pixel(3 + i, y), expected[i]) << "device column " << 3 + i;
  // The signal line, canvas rows 24 to 26, left of the plate: device rows 48 to 51.
  const QRgb line = qRgb(0xC0, 0xC0, 0xC0);
  for (int row = 45; row <= 54; ++row)
    EXPECT_EQ(shown.pixel(1, row), row >= 48 && row <= 51 ? line : back) << "device row " << row;
}

TEST_F(PresetGrid, ClickHighlightsTheCellAndEnablesTheButtonsOfItsKind) {
  struct Case {
    int kind, column;
    const char* highlighted;
    const char* buttons;
  };
  const Case cases[] = {
      {0, 0, "pL1", "00111111"},   // a loop cell of the lower row
      {1, 8, "pVB", "00111111"},   // a loop cell of the upper row
      {2, 0, "SgP12", "11000000"}, // a joint in front of an element
      {2, 8, "SgP00", "11000000"}, // the joint where the split starts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.column));
    page->IniDisplayPreset();
    Click(c.kind, c.column);
    EXPECT_EQ(Cell(c.kind, c.column)->Backdrop(), Pic(c.highlighted));
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(page->PresetChange, 0);
  }
}

TEST_F(PresetGrid, CellsThatMayNotBeSelectedIgnoreTheClick) {
  Click(0, 2);  // L3 selected
  ASSERT_EQ(Cell(0, 2)->Backdrop(), Pic("pL3"));
  // The input cell, an upper-row joint, OL below, OR above, an empty cell.
  QTest::mouseClick(page->CV_In(), Qt::LeftButton, {}, QPoint(5, 5));
  Click(3, 8);
  Click(0, 9);
  Click(1, 9);
  Click(0, 10);
  EXPECT_EQ(Cell(0, 2)->Backdrop(), Pic("pL3"));
  EXPECT_EQ(Cell(3, 8)->Backdrop(), Pic("Sg04"));
  EXPECT_EQ(Cell(0, 9)->Backdrop(), Pic("nOL"));
  EXPECT_EQ(Buttons(), "00111111");
  EXPECT_EQ(page->ClickBefore[0], 0);
  EXPECT_EQ(page->ClickBefore[1], 2);
}

TEST_F(PresetGrid, ANewSelectionGivesThePreviousCellItsNormalLookBack) {
  ShowOrder(Order({64, 11, 1, 2, 3, 4, 5, 6, 7, 10, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9}));
  Click(0, 0);  // L1 with the carry-over mark
  EXPECT_EQ(Cell(0, 0)->Backdrop(), Pic("cpL1"));
  Click(0, 2);
  EXPECT_EQ(Cell(0, 0)->Backdrop(), Pic("cL1"));
  EXPECT_EQ(Cell(0, 2)->Backdrop(), Pic("pL2"));
  Click(0, 2);  // again: stays selected
  EXPECT_EQ(Cell(0, 2)->Backdrop(), Pic("pL2"));
  EXPECT_EQ(Buttons(), "00111111");
}

TEST_F(PresetGrid, ChoosingAnotherPresetClearsTheSelection) {
  Click(0, 3);
  ASSERT_EQ(Buttons(), "00111111");
  page->LB_PresetList()->setCurrentRow(5);
  EXPECT_EQ(page->PresetChange, 1);
  EXPECT_EQ(Buttons(), "00000000");
  EXPECT_EQ(Cell(0, 3)->Backdrop(), Pic("nL4"));
  // The first click after the change repaints no old cell.
  Click(0, 1);
  EXPECT_EQ(Cell(0, 3)->Backdrop(), Pic("nL4"));
  EXPECT_EQ(Cell(0, 1)->Backdrop(), Pic("pL2"));
}

TEST_F(PresetGrid, PresetButtonRedrawsWithTheGlobalStereoSettingsAndNoSelection) {
  Click(2, 3);
  ASSERT_EQ(Buttons(), "11000000");
  EXPECT_EQ(Cell(2, 7)->Backdrop(), Pic("Sg12"));  // the joint behind L5
  // LOOP 5 RETURN and LOOP 6 SEND set to STEREO on the Global page.
  Module1.DataGlobal[19] = 1;
  Module1.DataGlobal[21] = 1;
  main->Btn_Preset()->setEnabled(true);  // as it is once data exist
  Click(main->Btn_Preset());
  EXPECT_EQ(Cell(2, 7)->Backdrop(), Pic("Sg13"));
  EXPECT_EQ(Cell(2, 3)->Backdrop(), Pic("Sg12"));
  EXPECT_EQ(Buttons(), "00000000");
}


TEST_F(PresetGrid, TheColumnAfterAMixEndShowsWhatAClickSelectsThere) {
  // Preset bytes 16..27 0C 20 05 1B 08 0F.., 28..39 0F 0E 2E 04 09 0F..,
  // LOOP 5 RETURN and LOOP 6 RETURN mono, LOOP 6 SEND stereo: a mix region
  // over columns 1 and 2, then an open split region at VA with L5 above it.
  Module1.DataGlobal[19] = 0;
  Module1.DataGlobal[20] = 0;
  Module1.DataGlobal[21] = 1;
  const Loop::LoopOrder order = Order({12, 32, 5, 27, 8}, {15, 14, 46, 4, 9});
  ShowOrder(order, 2);
  EXPECT_EQ(Cell(0, 3)->Backdrop(), Pic("nVA"));
  EXPECT_EQ(Cell(1, 3)->Backdrop(), Pic("nL5"));
  EXPECT_EQ(Cell(2, 3)->Backdrop(), Pic("Sg00"));  // the split starts at VA
  EXPECT_EQ(Cell(3, 3)->Backdrop(), Pic("Sg07"));  // the mix's merge and the split's branch
  EXPECT_EQ(Cell(1, 4)->Backdrop(), Pic("nOR"));

  Click(1, 3);
  EXPECT_EQ(Cell(1, 3)->Backdrop(), Pic("pL5"));
  EXPECT_EQ(Buttons(), "00111111");

  // Every cell a click selects shows its highlighted picture; selecting
  // stores nothing.
  const auto before = Module1.DataPreset;
  for (int kind = 0; kind < 4; ++kind)
    for (int column = 0; column < Loop::ShownColumns; ++column) {
      SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(column));
      ShowOrder(order, 2);
      Click(kind, column);
      if (page->MouseEnable[kind][column] == 0) {
        EXPECT_EQ(page->PresetChange, 1);
        continue;
      }
      const int row = kind == 0 || kind == 2 ? 0 : 1;
      const auto code = kind < 2 ? page->DrawLp[row][column] : page->DrawSg[row][column];
      const QPixmap* shown = Cell(kind, column)->Backdrop();
      EXPECT_NE(shown, nullptr);
      EXPECT_EQ(shown, Loop::PictureOf(Loop::HighlightPicture(kind, static_cast<int>(code))));
      EXPECT_EQ(page->ClickBefore[0], kind);
      EXPECT_EQ(page->ClickBefore[1], column);
    }
  EXPECT_TRUE(Module1.DataPreset == before);
}

// Where the upper-row joint after a mix end also opens the next region, the
// page shows the joint that carries both, with the stereo side drawn stereo.
TEST_F(PresetGrid, AJointThatEndsAMixAndOpensARegionShowsBoth) {
  const struct {
    const char* what;
    Loop::LoopOrder order;
    int loop5Return, loop6Return, loop6Send;
    int column;
    const char* joint;
  } cases[] = {
      {"mono mix into a stereo mix at L6", Order({0, 36, 37, 13, 8}, {15, 33, 46, 15, 9}), 0, 1, 1, 2, "Sg16"},
      {"stereo mix into a split at VS", Order({0, 4, 37, 29, 8}, {15, 15, 46, 14, 9}), 1, 1, 1, 3, "Sg15"},
      {"mono mix into the outputs", Order({0, 1, 34, 8}, {15, 15, 46, 9}), 0, 0, 0, 3, "Sg07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Module1.DataGlobal[19] = static_cast<Byte>(c.loop5Return);
    Module1.DataGlobal[20] = static_cast<Byte>(c.loop6Return);
    Module1.DataGlobal[21] = static_cast<Byte>(c.loop6Send);
    ShowOrder(c.order, 2);
    EXPECT_EQ(Cell(3, c.column)->Backdrop(), Pic(c.joint));
  }
}

// Orders of the edit cases, as the two rows from column 0 on.
const Loop::LoopOrder kDefault = Loop::DefaultOrder();
const Loop::LoopOrder kPair = Order({0, 1, 2, 11, 12, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kVs = Order({0, 1, 2, 13, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kL2BeforeVs = Order({0, 1, 13, 2, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kL3BeforeVs = Order({0, 1, 2, 13, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kMixAtL3 = Order({0, 1, 34, 13, 3, 10, 7, 4, 5, 8}, {15, 15, 46, 15, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kL2ToVs = Order({0, 1, 2, 3, 13, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kMixThenX = Order({10, 32, 1, 11, 5, 12, 3, 4, 6, 7, 8}, {15, 2, 46, 15, 15, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kMixFull = Order({10, 32, 1, 13, 5, 6, 7, 4, 8}, {15, 2, 35, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kMixBeforeVa = Order({0, 1, 34, 3, 11, 12, 10, 7, 5, 6, 8}, {15, 15, 4, 46, 15, 15, 15, 15, 15, 15, 9});
const Loop::LoopOrder kMainCarry = Order({16, 1, 66, 11, 12, 3, 10, 7, 4, 5, 8}, {6, 14, 14, 14, 14, 14, 14, 14, 14, 14, 9});
const Loop::LoopOrder kFull = Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 13, 0, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9});

struct EditCase {
  const char* what;
  Loop::Edit button;
  Loop::LoopOrder before;
  Loop::Cell cell;
  Loop::LoopOrder after;  // accepted cases
  Loop::Cell select;      // accepted cases: the cell highlighted afterwards
};

TEST_F(PresetGrid, AnAcceptedEditIsStoredRedrawnAndSelectedAgain) {
  const EditCase cases[] = {
      {"UP", Loop::Edit::Up, kDefault, {0, 8},
       Order({0, 1, 2, 3, 10, 7, 4, 5, 30, 14, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 12, 11, 9}), {1, 9}},
      {"DOWN", Loop::Edit::Down, kDefault, {1, 8},
       Order({0, 1, 2, 3, 10, 7, 4, 5, 27, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 14, 14, 9}), {0, 9}},
      {"LEFT", Loop::Edit::Left, kMixThenX, {0, 4},
       Order({10, 32, 1, 5, 11, 12, 3, 4, 6, 7, 8}, {15, 2, 14, 46, 15, 15, 15, 15, 15, 15, 9}), {0, 3}},
      {"RIGHT", Loop::Edit::Right, kMixFull, {0, 1},
       Order({10, 33, 0, 13, 5, 6, 7, 4, 8}, {15, 2, 35, 15, 15, 15, 15, 15, 9}), {0, 2}},
      {"PARALLEL", Loop::Edit::Parallel, kL3BeforeVs, {2, 2}, kMixAtL3, {2, 2}},
      {"SPLIT", Loop::Edit::Split, kL2ToVs, {2, 1},
       Order({0, 17, 2, 3, 13, 10, 7, 4, 5, 8}, {15, 14, 14, 30, 15, 15, 15, 15, 15, 9}), {2, 1}},
      {"VA/VB <-> VS", Loop::Edit::ABS, kPair, {0, 3}, kVs, {0, 3}},
      {"CARRY OVER", Loop::Edit::Carry, kL2BeforeVs, {0, 1},
       Order({0, 65, 13, 2, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9}), {0, 1}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    ShowOrder(c.before, 7);
    const auto before = Module1.DataPreset;
    Click(c.cell.kind, c.cell.column);
    Click(page->OrderButton(static_cast<int>(c.button)));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(LoopKit::Text(Stored(7)), LoopKit::Text(c.after));
    // Only the OrderBlock of the shown preset changed.
    auto expected = before;
    c.after.ToRecord(expected[7].data());
    EXPECT_TRUE(Module1.DataPreset == expected);
    EXPECT_EQ(page->ClickBefore[0], c.select.kind);
    EXPECT_EQ(page->ClickBefore[1], c.select.column);
    EXPECT_EQ(page->PresetChange, 0);
    const Loop::PictureRef highlight = Loop::HighlightPicture(
        c.select.kind, c.select.kind < 2 ? page->DrawLp[c.select.kind][c.select.column]
                                         : page->DrawSg[c.select.kind - 2][c.select.column]);
    EXPECT_EQ(Cell(c.select.kind, c.select.column)->Backdrop(), Loop::PictureOf(highlight));
  }
}

TEST_F(PresetGrid, ARefusedEditShowsItsMessageAndChangesNothing) {
  struct Refusal {
    Loop::Edit button;
    Loop::LoopOrder order;
    Loop::Cell cell;
    const QString& message;
  };
  const Refusal cases[] = {
      {Loop::Edit::Up, kDefault, {0, 3}, LoopText::CanNotMove},
      {Loop::Edit::Left, kMixBeforeVa, {0, 4}, LoopText::RemoveMix},
      {Loop::Edit::Carry, kDefault, {0, 7}, LoopText::RemoveSplit},
      {Loop::Edit::Left, kMainCarry, {0, 3}, LoopText::RemoveCarryOver},
      {Loop::Edit::Parallel, kDefault, {2, 8}, LoopText::CanNotMix},
      {Loop::Edit::Split, kDefault, {2, 5}, LoopText::CanNotSplit},
      {Loop::Edit::ABS, kFull, {0, 9}, LoopText::CanNotConvert},
      {Loop::Edit::Carry, kDefault, {0, 4}, LoopText::CanNotMakeCarryOver},
      {Loop::Edit::ABS, kPair, {0, 4}, LoopText::RequiresVaVb},
      {Loop::Edit::Carry, kDefault, {0, 0}, LoopText::RequiresVaVbVs},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    ShowOrder(c.order, 3);
    const auto before = Module1.DataPreset;
    Click(c.cell.kind, c.cell.column);
    const std::string buttons = Buttons();
    prompts.messages.clear();
    Click(page->OrderButton(static_cast<int>(c.button)));
    EXPECT_EQ(prompts.messages, QStringList{c.message});
    EXPECT_TRUE(Module1.DataPreset == before);
    // The same cell is highlighted again, the same buttons enabled.
    EXPECT_EQ(page->ClickBefore[0], c.cell.kind);
    EXPECT_EQ(page->ClickBefore[1], c.cell.column);
    EXPECT_EQ(Buttons(), buttons);
    const int code = c.cell.kind < 2 ? page->DrawLp[c.cell.kind][c.cell.column] : page->DrawSg[c.cell.kind - 2][c.cell.column];
    EXPECT_EQ(Cell(c.cell.kind, c.cell.column)->Backdrop(), Loop::PictureOf(Loop::HighlightPicture(c.cell.kind, code)));
  }
}

TEST_F(PresetGrid, ASecondPressRepeatsTheEditOnTheCellNowSelected) {
  ShowOrder(kDefault, 4);
  Click(0, 0);  // L1
  QPushButton* right = page->OrderButton(static_cast<int>(Loop::Edit::Right));
  Click(right);
  Click(right);
  EXPECT_TRUE(prompts.messages.isEmpty());
  EXPECT_EQ(LoopKit::Text(Stored(4)), LoopKit::Text(Order({1, 2, 0, 3, 10, 7, 4, 5, 27, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 12, 9})));
  EXPECT_EQ(page->ClickBefore[0], 0);
  EXPECT_EQ(page->ClickBefore[1], 2);
  EXPECT_EQ(Cell(0, 2)->Backdrop(), Pic("pL1"));
  EXPECT_EQ(Cell(0, 1)->Backdrop(), Pic("nL3"));
  EXPECT_EQ(Cell(0, 0)->Backdrop(), Pic("nL2"));
}

TEST_F(PresetGrid, AMovedElementFoundOffTheGridIsSelectedButNeverRead) {
  // An order from a file with a second L3 in column 11 of the lower row: after
  // LEFT the search for the moved L3 finds that one first. The selection goes
  // there, nothing is highlighted, the loop-cell buttons stay enabled, and the
  // next press is refused without reading column 11.
  ShowOrder(Order({16, 1, 13, 8, 15, 15, 15, 15, 15, 15, 15, 2}, {14, 18, 15, 9}), 6);
  Click(1, 1);
  Click(page->OrderButton(static_cast<int>(Loop::Edit::Left)));
  EXPECT_TRUE(prompts.messages.isEmpty());
  const Loop::LoopOrder moved = Order({16, 1, 13, 8, 15, 15, 15, 15, 15, 15, 15, 2}, {2, 30, 15, 9});
  EXPECT_EQ(LoopKit::Text(Stored(6)), LoopKit::Text(moved));
  EXPECT_EQ(page->ClickBefore[0], 0);
  EXPECT_EQ(page->ClickBefore[1], 11);
  EXPECT_EQ(page->PresetChange, 0);
  EXPECT_EQ(Buttons(), "00111111");
  EXPECT_EQ(Cell(1, 0)->Backdrop(), Pic("nL3"));
  EXPECT_EQ(Cell(1, 1)->Backdrop(), Pic("nMN"));

  Click(page->OrderButton(static_cast<int>(Loop::Edit::Up)));
  EXPECT_EQ(prompts.messages, QStringList{LoopText::CanNotMove});
  EXPECT_EQ(Stored(6), moved);
}

TEST_F(PresetGrid, TheRedrawAlwaysShowsTheShownPreset) {
  Order({0, 1, 13, 8}, {15, 15, 15, 9}).ToRecord(Module1.DataPreset[5].data());
  ASSERT_EQ(Module1.PresetNumber, 0);
  page->DisplayLoopOrder(5);
  EXPECT_EQ(Cell(0, 2)->Backdrop(), Pic("nL3"));
  EXPECT_EQ(Cell(0, 3)->Backdrop(), Pic("nL4"));
  EXPECT_EQ(Loop::LoopOrder::FromWorkingCopy(), kDefault);
}

TEST_F(PresetGrid, TheGlobalPresetIsEditedLikeAnyOther) {
  page->LB_PresetList()->setCurrentRow(640);
  ASSERT_EQ(Module1.PresetNumber, 640);
  const Loop::LoopOrder before = Stored(640);
  Click(1, 8);  // VB above
  Click(page->OrderButton(static_cast<int>(Loop::Edit::Down)));
  EXPECT_NE(Stored(640), before);
  EXPECT_EQ(Stored(0), kDefault);
}

}  // namespace
