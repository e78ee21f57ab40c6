/*
 * Checks how a loop order becomes a grid of pictures and selectable cells. An order has two rows
 * of twelve bytes, the main and the parallel row, each byte a code in the low four bits plus marks
 * worth 16, 32 and 64. Tables of worked examples take the stages one by one: order and settings
 * give the stereo flags, order and flags give the picture codes, and the order alone gives the
 * click table. ComputeLoopGrid runs the stages together. The last tests map codes to picture
 * tables and send random bytes through the whole chain, checking ranges instead of exact pictures.
 */
#include <gtest/gtest.h>

#include <random>

#include "LoopTestKit.h"
#include "preset/LoopDisplay.h"

using namespace Loop;
using LoopKit::Order;
using LoopKit::RowText;

namespace {

// Flags go straight into DrawLoopOrder. Settings are the values before conversion, in the order
// LOOP 5 RETURN, LOOP 6 RETURN, LOOP 6 SEND, and go through MonoStereoConvert or ComputeLoopGrid.
StereoFlags Flags(int r1, int r2, int r3) { return {r1, r2, r3}; }
StereoSettings Settings(int b19, int b20, int b21) { return {b19, b20, b21}; }

// --- Mono/stereo flags -------------------------------------------------------

struct FlagCase {
  const char* what;
  LoopOrder order;
  StereoSettings settings;
  // The expected flags, in the same order as the settings they come from: real1 is either 0 or the
  // LOOP 5 RETURN value, and so on.
  int real1, real2, real3;
};

// A stereo setting reaches its flag only where the order allows it; otherwise the flag is 0. In
// the default order L5 (code 4) stands directly in front of L6 (code 5), so LOOP 5 RETURN = 1
// gives real1 = 1 when LOOP 6 SEND is 1 and real1 = 0 when it is 0. Marks matter as much as codes:
// 27 is VA (11) with the split mark 16, 46 is a placeholder (14) with the mix mark 32, and the
// same neighbours give other flags with and without them.
TEST(LoopStereoFlags, WorkedExamples) {
  const LoopOrder example = DefaultOrder();
  const FlagCase cases[] = {
      {"all MONO", example, Settings(0, 0, 0), 0, 0, 0},
      {"L5 in front of L6, LOOP 6 SEND stereo", example, Settings(1, 0, 1), 1, 0, 1},
      {"L5 in front of L6, LOOP 6 SEND mono", example, Settings(1, 0, 0), 0, 0, 0},
      {"L5 in front of VA with the split mark", Order({0, 1, 2, 3, 10, 7, 5, 4, 27, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 12, 9}),
       Settings(1, 0, 0), 1, 0, 0},
      {"L5 in front of OL, nothing above", Order({0, 1, 2, 3, 10, 7, 5, 13, 4, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
       Settings(1, 0, 0), 1, 0, 0},
      {"L5 in front of OL under an open split region", Order({0, 1, 2, 3, 10, 7, 5, 29, 4, 8}, {15, 15, 15, 15, 15, 15, 15, 14, 14, 9}),
       Settings(1, 0, 0), 0, 0, 0},
      {"L5 in the parallel row of a split region", Order({0, 1, 2, 3, 10, 7, 5, 27, 8}, {15, 15, 15, 15, 15, 15, 15, 4, 9}),
       Settings(1, 0, 0), 0, 0, 0},
      {"mix region ending L5 over L6, then plain VS", Order({0, 1, 2, 3, 10, 7, 38, 5, 13, 8}, {15, 15, 15, 15, 15, 15, 4, 46, 15, 9}),
       Settings(1, 1, 0), 1, 1, 0},
      {"the same followed by VA", Order({0, 1, 2, 3, 10, 7, 38, 5, 11, 12, 8}, {15, 15, 15, 15, 15, 15, 4, 46, 15, 15, 9}),
       Settings(1, 1, 0), 0, 0, 0},
      {"the same followed by VS with the split mark", Order({0, 1, 2, 3, 10, 7, 38, 5, 29, 8}, {15, 15, 15, 15, 15, 15, 4, 46, 14, 9}),
       Settings(1, 1, 0), 0, 1, 0},
      {"L6 in front of VA with the split mark", example, Settings(0, 1, 0), 0, 1, 0},
      {"L6 at column 0, LOOP 6 RETURN mono", Order({5, 0, 1, 13, 8}, {15, 15, 15, 15, 9}), Settings(0, 0, 1), 0, 0, 1},
      {"L6 at column 0, LOOP 6 RETURN stereo", Order({5, 0, 1, 13, 8}, {15, 15, 15, 15, 9}), Settings(0, 1, 1), 0, 0, 0},
      {"L6 behind L5", Order({0, 1, 2, 3, 10, 7, 4, 5, 13, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9}), Settings(0, 1, 1), 0, 1, 1},
      {"L6 behind L5 starting a split region", Order({0, 1, 2, 3, 10, 7, 4, 21, 13, 8}, {15, 15, 15, 15, 15, 15, 15, 30, 15, 9}),
       Settings(0, 1, 1), 0, 0, 0},
      {"L6 absent", Order({0, 1, 13, 8}, {15, 15, 15, 9}), Settings(1, 1, 1), 0, 0, 0},
  };
  for (const auto& c : cases) {
    const StereoFlags f = MonoStereoConvert(c.order, c.settings);
    EXPECT_EQ(f.real1, c.real1) << c.what;
    EXPECT_EQ(f.real2, c.real2) << c.what;
    EXPECT_EQ(f.real3, c.real3) << c.what;
  }
}

// --- Loop-cell and joint pictures ------------------------------------------------

struct PictureCase {
  const char* what;
  LoopOrder order;
  StereoFlags flags;
  // Each text lists the codes of columns 0 to 11, and 32 is a cell without a picture.
  const char* lp0;  // DrawLp rows, columns 0..11; nullptr: not checked
  const char* lp1;
  const char* sg0;  // DrawSg rows
  const char* sg1;
};

// Drawn codes differ from order bytes. Split and mix marks are dropped, so 27 is drawn as 11,
// while the carry-over mark turns into an offset of 16, so 64 is drawn as 16. In the joint rows, 0
// in the lower row with 4 in the upper one opens a region, as in column 8 of the default order.
// Drawing stops after the column that has OR in the parallel row, which is why the columns behind
// it hold 32.
TEST(LoopGridPictures, WorkedExamples) {
  const LoopOrder example = DefaultOrder();
  const LoopOrder carry = Order({64, 11, 1, 2, 3, 4, 5, 6, 7, 10, 8, 15}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9, 15});
  // Code 15 means an empty cell in an order but a stereo placeholder among the drawn codes. Here
  // L6 opens a mix region (5 + 32 = 37) and a placeholder follows it in the main row: with real2 =
  // 1 it is drawn as 15, with real2 = 0 as 14.
  const LoopOrder placeholderLook = Order({0, 37, 14, 3, 4, 8}, {15, 1, 34, 15, 15, 9});
  // A placeholder in the parallel row of a split region does not depend on the flags, so the cases
  // with all flags off and all on expect the same row.
  const LoopOrder splitPlaceholder = Order({0, 17, 2, 8}, {15, 3, 14, 9});
  // The byte 30 (14 + 16) in the parallel row closes the split region in column 3, so the merge, 6
  // below and 9 above, is drawn in column 4 in front of VS.
  const LoopOrder vsEnd = Order({0, 17, 2, 3, 13, 8}, {15, 14, 14, 30, 15, 9});
  // The same region ending before L6: the lower merge joint is 6 only when real3 is set, otherwise
  // 12. The upper joint is 9 either way.
  const LoopOrder l6End = Order({0, 17, 2, 3, 5, 8}, {15, 14, 14, 30, 15, 9});
  // Start mark (34 = 2 + 32) and end mark (46 = 14 + 32) share column 2, the smallest mix region
  // there can be. It branches in column 2 with 0 and 4 and merges in column 3 with 0 and 9.
  const LoopOrder newMix = Order({0, 1, 34, 3, 10, 7, 4, 5, 27, 8}, {15, 15, 46, 15, 15, 15, 15, 15, 12, 9});
  const LoopOrder mixAtL6 = Order({0, 1, 2, 3, 10, 7, 4, 37, 13, 8}, {15, 15, 15, 15, 15, 15, 15, 38, 15, 9});
  // With all flags set, what stands above L6 decides the joints: a placeholder gives 3 and 8 below
  // with 5 and 11 above, while L7 in the next order gives 2 and 8 below with 4 and 10 above.
  const LoopOrder mixBehindL5 = Order({0, 4, 37, 13, 8}, {15, 15, 46, 15, 9});
  const LoopOrder mixBehindL5WithL7 = Order({0, 4, 37, 13, 8}, {15, 15, 38, 15, 9});
  // 68 is L5 (4) with the carry-over mark 64 and is drawn as 4 + 16 = 20. The joint behind it, in
  // column 4, is 13 with a stereo return and 12 with a mono one.
  const LoopOrder carryL5 = Order({0, 1, 2, 68, 13, 8}, {15, 15, 15, 15, 15, 9});
  // OR stands in the main row here, so nothing in the parallel row ends the drawing, and the lower
  // joints run on to column 10, the last one shown.
  const LoopOrder orInMain = Order({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {});
  const PictureCase cases[] = {
      {"default order", example, Flags(0, 0, 0), "0 1 2 3 10 7 4 5 11 8 32 32", "32 32 32 32 32 32 32 32 12 9 32 32",
       "12 12 12 12 12 12 12 12 0 12 32 32", "32 32 32 32 32 32 32 32 4 12 32 32"},
      {"default, L5 return stereo", example, Flags(1, 0, 0), nullptr, nullptr, "12 12 12 12 12 12 12 13 0 12 32 32", nullptr},
      {"default, L5 and L6 return stereo", example, Flags(1, 1, 0), nullptr, nullptr, "12 12 12 12 12 12 12 13 1 12 32 32",
       nullptr},
      {"carry-over L1 in column 0", carry, Flags(0, 0, 0), "16 11 1 2 3 4 5 6 7 10 8 32", "32 32 32 32 32 32 32 32 32 32 9 32",
       "12 12 12 12 12 12 12 12 12 12 0 32", "32 32 32 32 32 32 32 32 32 32 4 32"},
      {"placeholder under stereo L6", placeholderLook, Flags(0, 1, 0), "0 5 15 3 4 8 32 32 32 32 32 32",
       "32 1 2 32 32 9 32 32 32 32 32 32", nullptr, nullptr},
      {"placeholder under mono L6", placeholderLook, Flags(0, 0, 0), "0 5 14 3 4 8 32 32 32 32 32 32",
       "32 1 2 32 32 9 32 32 32 32 32 32", nullptr, nullptr},
      {"split placeholder, flags off", splitPlaceholder, Flags(0, 0, 0), nullptr, "32 3 14 9 32 32 32 32 32 32 32 32", nullptr,
       nullptr},
      {"split placeholder, flags on", splitPlaceholder, Flags(1, 1, 1), nullptr, "32 3 14 9 32 32 32 32 32 32 32 32", nullptr,
       nullptr},
      {"VS in the parallel row is not drawn", Order({0, 17, 2, 8}, {15, 13, 14, 9}), Flags(0, 0, 0), nullptr,
       "32 32 14 9 32 32 32 32 32 32 32 32", nullptr, nullptr},
      {"no OR in the shown columns", Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
       Flags(0, 0, 0), "0 1 2 3 4 5 6 7 10 11 12 32", "32 32 32 32 32 32 32 32 32 32 32 32", nullptr, nullptr},
      {"split region ending before VS", vsEnd, Flags(0, 0, 0), nullptr, nullptr, "12 0 12 12 6 1 32 32 32 32 32 32",
       "32 4 12 12 9 4 32 32 32 32 32 32"},
      {"split region ending before L6, send stereo", l6End, Flags(0, 0, 1), nullptr, nullptr, "12 0 12 12 6 0 32 32 32 32 32 32",
       "32 4 12 12 9 4 32 32 32 32 32 32"},
      {"split region ending before L6, send mono", l6End, Flags(0, 0, 0), nullptr, nullptr, "12 0 12 12 12 0 32 32 32 32 32 32",
       "32 4 12 12 9 4 32 32 32 32 32 32"},
      {"new mix region at column 2", newMix, Flags(0, 0, 0), nullptr, nullptr, "12 12 0 0 12 12 12 12 0 12 32 32",
       "32 32 4 9 32 32 32 32 4 12 32 32"},
      {"mix region at L6 before VS, mono", mixAtL6, Flags(0, 0, 0), nullptr, nullptr, "12 12 12 12 12 12 12 0 0 1 32 32",
       "32 32 32 32 32 32 32 4 9 4 32 32"},
      {"mix region at L6 before VS, L6 return stereo", mixAtL6, Flags(0, 1, 0), nullptr, nullptr,
       "12 12 12 12 12 12 12 0 8 1 32 32", "32 32 32 32 32 32 32 4 10 4 32 32"},
      {"mix at L6 behind stereo L5, placeholder above", mixBehindL5, Flags(1, 1, 1), nullptr, nullptr,
       "12 12 3 8 1 32 32 32 32 32 32 32", "32 32 5 11 4 32 32 32 32 32 32 32"},
      {"mix at L6 behind stereo L5, L7 above", mixBehindL5WithL7, Flags(1, 1, 1), nullptr, nullptr,
       "12 12 2 8 1 32 32 32 32 32 32 32", "32 32 4 10 4 32 32 32 32 32 32 32"},
      {"mix at L6 behind mono L5", mixBehindL5, Flags(0, 1, 1), nullptr, nullptr, "12 12 0 8 1 32 32 32 32 32 32 32",
       "32 32 5 10 4 32 32 32 32 32 32 32"},
      {"carry-over L5 into VS, stereo return", carryL5, Flags(1, 0, 0), "0 1 2 20 13 8 32 32 32 32 32 32", nullptr,
       "12 12 12 12 13 1 32 32 32 32 32 32", "32 32 32 32 32 4 32 32 32 32 32 32"},
      {"carry-over L5 into VS, mono return", carryL5, Flags(0, 0, 0), nullptr, nullptr, "12 12 12 12 12 1 32 32 32 32 32 32",
       nullptr},
      {"OR in the main row", orInMain, Flags(0, 0, 0), nullptr, "32 32 32 32 32 32 32 32 32 32 32 32",
       "12 12 12 12 12 12 12 12 0 12 12 32", nullptr},
  };
  for (const auto& c : cases) {
    // The flags are used as given, without MonoStereoConvert, so a case can pair an order with
    // whichever flags it wants to see drawn.
    const LoopGrid g = DrawLoopOrder(c.order, c.flags);
    if (c.lp0) {
      EXPECT_EQ(RowText(g.drawLp, 0), c.lp0) << c.what;
    }
    if (c.lp1) {
      EXPECT_EQ(RowText(g.drawLp, 1), c.lp1) << c.what;
    }
    if (c.sg0) {
      EXPECT_EQ(RowText(g.drawSg, 0), c.sg0) << c.what;
    }
    if (c.sg1) {
      EXPECT_EQ(RowText(g.drawSg, 1), c.sg1) << c.what;
    }
  }
}

// A merge draws the plain follower of a mix region itself; a column with
// something in its parallel row right after the mix end is drawn by its own
// step, so nothing there that a click can select stays blank. Its upper
// joint carries both the merge coming in from the left and the branch going
// out to the right (7, or 15 / 16 where the merge or the branch is stereo),
// so the mix region's upper line does not stop short of it.
TEST(LoopGridPictures, TheColumnAfterAMixEndIsDrawnWhenItsParallelRowHoldsSomething) {
  struct Case {
    const char* what;
    LoopOrder order;
    // These cases give settings and not flags, because ComputeLoopGrid does the conversion itself.
    // The drawn joints therefore also depend on MonoStereoConvert giving the right flags.
    StereoSettings settings;
    const char *lp0, *lp1, *sg0, *sg1;
  } cases[] = {
      // Preset bytes 16..27 0C 20 05 1B 08 0F.., 28..39 0F 0E 2E 04 09 0F..,
      // LOOP 6 SEND stereo: the open split region at VA holds L5 above it.
      {"open split region right after a mix end", Order({12, 32, 5, 27, 8}, {15, 14, 46, 4, 9}), Settings(0, 0, 1),
       "12 0 5 11 8 32 32 32 32 32 32 32", "32 14 14 4 9 32 32 32 32 32 32 32", "12 0 12 0 12 32 32 32 32 32 32 32",
       "32 4 12 7 12 32 32 32 32 32 32 32"},
      // Two one-column mix regions side by side, VA moved up into the second.
      {"mix region right after a mix end", Order({0, 33, 46, 12, 8}, {15, 46, 43, 15, 9}), Settings(0, 0, 0),
       "0 1 14 12 8 32 32 32 32 32 32 32", "32 14 11 32 9 32 32 32 32 32 32 32", "12 0 0 0 0 32 32 32 32 32 32 32",
       "32 4 7 9 4 32 32 32 32 32 32 32"},
      // The outputs right after a mix end: OR is drawn and ends the pass.
      {"outputs right after a mix end", Order({0, 1, 34, 8}, {15, 15, 46, 9}), Settings(0, 0, 0),
       "0 1 2 8 32 32 32 32 32 32 32 32", "32 32 14 9 32 32 32 32 32 32 32 32", "12 12 0 0 32 32 32 32 32 32 32 32",
       "32 32 4 7 32 32 32 32 32 32 32 32"},
      // L2 above L5 mixes back before L6, which opens a stereo mix at once
      // (LOOP 6 RETURN and SEND stereo): a mono merge, a stereo branch.
      {"stereo branch right after a mono mix end", Order({0, 36, 37, 13, 8}, {15, 33, 46, 15, 9}), Settings(0, 1, 1),
       "0 4 5 13 8 32 32 32 32 32 32 32", "32 1 14 32 9 32 32 32 32 32 32 32", "12 0 0 8 1 32 32 32 32 32 32 32",
       "32 4 16 10 4 32 32 32 32 32 32 32"},
      // A stereo mix at L6 behind a stereo L5 ends into VS, which opens an
      // open split region: a stereo merge, a mono branch.
      {"mono branch right after a stereo mix end", Order({0, 4, 37, 29, 8}, {15, 15, 46, 14, 9}), Settings(1, 1, 1),
       "0 4 5 13 8 32 32 32 32 32 32 32", "32 32 15 14 9 32 32 32 32 32 32 32", "12 12 3 1 12 32 32 32 32 32 32 32",
       "32 32 5 15 12 32 32 32 32 32 32 32"},
      // A plain follower is still drawn by the merge alone.
      {"plain VS after a mix end", Order({0, 1, 34, 13, 8}, {15, 15, 46, 15, 9}), Settings(0, 0, 0),
       "0 1 2 13 8 32 32 32 32 32 32 32", "32 32 14 32 9 32 32 32 32 32 32 32", "12 12 0 0 1 32 32 32 32 32 32 32",
       "32 32 4 9 4 32 32 32 32 32 32 32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LoopGrid g = ComputeLoopGrid(c.order, c.settings);
    EXPECT_EQ(RowText(g.drawLp, 0), c.lp0);
    EXPECT_EQ(RowText(g.drawLp, 1), c.lp1);
    EXPECT_EQ(RowText(g.drawSg, 0), c.sg0);
    EXPECT_EQ(RowText(g.drawSg, 1), c.sg1);
    // Kinds 0 and 1 are the loop cells of the main and the parallel row, kind 2 the joints of the
    // lower row. Kind 3, the upper joints, is left out because no cell of it is ever selectable.
    for (int kind = 0; kind < 3; ++kind)
      for (int col = 0; col < ShownColumns; ++col)
        if (g.Clickable({kind, col})) {
          // Kind 2 has to read drawSg row 0, since drawLp has only the two loop-cell rows.
          const int code = kind < 2 ? g.drawLp[kind][col] : g.drawSg[0][col];
          EXPECT_TRUE(HighlightPicture(kind, code).table != PictureTable::None)
              << "selectable cell " << kind << "," << col << " shows " << code;
        }
  }
}

TEST(LoopGridPictures, DataFromAFileIsClippedToTheShownColumns) {
  // A carry-over element in column 10 and a mix end in column 10 would draw
  // into column 11, which has no cell: it stays blank.
  const LoopOrder carry10 = Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 75, 13}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15});
  LoopGrid g = DrawLoopOrder(carry10, Flags(0, 0, 0));
  // 75 is VA (11) with the carry-over mark 64. The element it carries over onto would be the one
  // in column 11.
  EXPECT_EQ(g.drawLp[0][10], 11 + 16);
  EXPECT_EQ(g.drawLp[0][11], NoPicture);
  EXPECT_EQ(g.drawSg[0][11], NoPicture);
  const LoopOrder mix10 = Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 43, 13}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 46, 15});
  g = DrawLoopOrder(mix10, Flags(0, 0, 0));
  // The region starts in column 10, so its branch is still drawn there, but the merge belongs to
  // column 11 and is dropped.
  EXPECT_EQ(g.drawSg[1][10], 4);
  EXPECT_EQ(g.drawLp[0][11], NoPicture);
  EXPECT_EQ(g.drawSg[0][11], NoPicture);
  EXPECT_EQ(g.drawSg[1][11], NoPicture);

  // A placeholder with the carry-over mark shows a placeholder.
  const LoopOrder carryPlaceholder = Order({0, 17, 2, 8}, {15, 78, 12, 9});
  g = DrawLoopOrder(carryPlaceholder, Flags(0, 0, 0));
  // 78 is 14 + 64. The usual offset would give 14 + 16 = 30, one above 29, the highest loop-cell
  // code, so a placeholder must ignore the mark.
  EXPECT_EQ(g.drawLp[1][1], 14);
  EXPECT_EQ(g.drawLp[1][2], 12) << "the next parallel cell is drawn by its own column";
}

// --- Clickable cells -------------------------------------------------------------

std::string Clickables(const ClickTable& t, int kind) { return RowText(t, kind, Columns); }

// Selectable loop cells are those that hold an element: placeholders (14) and the output column
// are 0. A joint is closed behind a carry-over element, inside a region, behind its end and at the
// outputs. In the mix region 3..5 the joints of column 3, its start, and column 5, its last
// column, stay open, while columns 4 and 6 are closed.
TEST(LoopClickableCells, WorkedExamples) {
  struct Case {
    const char* what;
    LoopOrder order;
    const char* loopMain;
    const char* loopPar;
    const char* jointMain;
  } cases[] = {
      {"default order", DefaultOrder(), "1 1 1 1 1 1 1 1 1 0 0 0", "0 0 0 0 0 0 0 0 1 0 0 0", "1 1 1 1 1 1 1 1 1 0 0 0"},
      {"behind a carry-over element", Order({0, 65, 11, 12, 2, 8}, {15, 15, 15, 15, 15, 9}), "1 1 1 1 1 0 0 0 0 0 0 0",
       nullptr, "1 1 0 1 1 0 0 0 0 0 0 0"},
      {"mix region 3..5, elements in the main row 2..6", Order({0, 1, 2, 35, 4, 5, 13, 8}, {15, 15, 15, 6, 14, 46, 15, 9}),
       "1 1 1 1 1 1 1 0 0 0 0 0", "0 0 0 1 0 0 0 0 0 0 0 0", "1 1 1 1 0 1 0 0 0 0 0 0"},
      {"region made a moment ago at column 2", Order({0, 1, 34, 13, 8}, {15, 15, 46, 15, 9}), nullptr, nullptr,
       "1 1 1 0 0 0 0 0 0 0 0 0"},
      {"open split region", Order({0, 17, 2, 3, 8}, {15, 14, 14, 14, 9}), nullptr, nullptr, "1 1 0 0 0 0 0 0 0 0 0 0"},
      {"placeholder with the start mark, placeholder without", Order({0, 46, 14, 13, 8}, {15, 1, 34, 15, 9}),
       "1 0 0 1 0 0 0 0 0 0 0 0", "0 1 1 0 0 0 0 0 0 0 0 0", "1 1 0 0 0 0 0 0 0 0 0 0"},
      {"placeholder with the start mark at column 0", Order({46, 14, 13, 8}, {1, 34, 15, 9}), nullptr, nullptr,
       "1 0 0 0 0 0 0 0 0 0 0 0"},
      {"OL and empty cells keep a region open", Order({0, 17, 8, 15, 2, 8}, {15, 14, 15, 15, 15, 9}), nullptr, nullptr,
       "1 1 0 0 0 0 0 0 0 0 0 0"},
      {"VS in the parallel row, OL in the main row", Order({0, 17, 13}, {15, 13, 8}), "1 1 1 0 0 0 0 0 0 0 0 0",
       "0 0 1 0 0 0 0 0 0 0 0 0", nullptr},
  };
  for (const auto& c : cases) {
    const ClickTable t = CheckClickEnable(c.order);
    if (c.loopMain) {
      EXPECT_EQ(Clickables(t, 0), c.loopMain) << c.what;
    }
    if (c.loopPar) {
      EXPECT_EQ(Clickables(t, 1), c.loopPar) << c.what;
    }
    if (c.jointMain) {
      EXPECT_EQ(Clickables(t, 2), c.jointMain) << c.what;
    }
    // Kind 3 is checked in each case, even where the table leaves another row out.
    EXPECT_EQ(Clickables(t, 3), "0 0 0 0 0 0 0 0 0 0 0 0") << c.what;
  }
}

TEST(LoopClickableCells, SelectionOutsideTheGridIsNeverClickable) {
  const LoopGrid g = ComputeLoopGrid(DefaultOrder(), Settings(0, 0, 0));
  EXPECT_TRUE(g.Clickable({0, 0}));
  // Clickable must test kind and column before it reads the table. Column 11 exists in the order
  // but is not shown, 12 and 100 lie past the end, and kinds -1 and 4 have no row at all.
  for (const Cell cell : {Cell{0, 11}, Cell{0, 12}, Cell{0, -1}, Cell{4, 0}, Cell{-1, 0}, Cell{2, 100}})
    EXPECT_FALSE(g.Clickable(cell)) << cell.kind << "," << cell.column;
}

// Codes from 16 to 29 go to the carry-over tables with 16 taken off, so 20 becomes index 4.
// NoPicture still has a normal picture, so that an empty cell gets painted, but no highlighted
// one.
TEST(LoopGridPictures, PictureReferences) {
  EXPECT_EQ(NormalPicture(0, 11).table, PictureTable::LpN);
  EXPECT_EQ(NormalPicture(1, 20).table, PictureTable::LpC);
  EXPECT_EQ(NormalPicture(1, 20).index, 4);
  EXPECT_EQ(NormalPicture(0, NoPicture).index, 16) << "blank loop cell shows nEM";
  EXPECT_EQ(NormalPicture(2, NoPicture).index, 14) << "blank joint shows sg14";
  EXPECT_EQ(HighlightPicture(0, 15).table, PictureTable::None) << "nST has no highlighted form";
  EXPECT_EQ(HighlightPicture(0, 29).table, PictureTable::LpCP);
  EXPECT_EQ(HighlightPicture(2, 13).table, PictureTable::SgP);
  EXPECT_EQ(HighlightPicture(2, NoPicture).table, PictureTable::None);
  // These three are 7, 15 and 16, so two of them lie above 14, the index of the blank joint. They
  // must map to themselves and not fall back to that blank.
  for (int joint : {MergeAndBranch, StereoMergeAndBranch, MergeAndStereoBranch}) {
    EXPECT_EQ(NormalPicture(3, joint).table, PictureTable::Sg);
    EXPECT_EQ(NormalPicture(3, joint).index, joint);
    EXPECT_EQ(HighlightPicture(3, joint).table, PictureTable::SgP);
    EXPECT_EQ(HighlightPicture(3, joint).index, joint);
  }
  EXPECT_EQ(NormalPicture(3, 17).index, 14) << "a code past the joints shows the blank";
  EXPECT_EQ(PictureOf({PictureTable::LpN, 99}), nullptr) << "an index past the table gives no picture";
}

// --- Any byte order ----------------------------------------------------------------

TEST(LoopGridPictures, AnyByteOrderStaysInsideTheTables) {
  // The fixed seed produces the same orders in each run with the same standard library, so a
  // failure can be repeated.
  std::mt19937 rng(20261217);
  // Mostly bytes that look like loop-order bytes (codes with marks), some
  // completely random, to reach every rule with broken shapes.
  std::uniform_int_distribution<int> any(0, 255);
  std::uniform_int_distribution<int> code(0, 15);
  std::uniform_int_distribution<int> marks(0, 7);
  std::uniform_int_distribution<int> pick(0, 9);
  for (int n = 0; n < 40000; ++n) {
    LoopOrder o;
    // About one byte in ten is fully random. The others combine a code of 0..15 with up to three
    // marks, for example 11 | (1 << 4) = 27, so that regions without an end, ends without a start
    // and stray marks come up often.
    for (auto& row : o.bytes)
      for (auto& b : row) b = static_cast<Byte>(pick(rng) == 0 ? any(rng) : code(rng) | (marks(rng) == 0 ? 0 : marks(rng) << 4));
    // The settings also take the value 2, which lets the checks below tell a flag that passes its
    // setting on from one that is turned into 0 or 1.
    const StereoSettings s{pick(rng) % 3, pick(rng) % 3, pick(rng) % 3};
    const LoopGrid g = ComputeLoopGrid(o, s);
    for (int r = 0; r < 2; ++r) {
      // The drawing rules write into the next column for merges and carry-over elements, so column
      // 11 is where a missing limit would show first.
      EXPECT_EQ(g.drawLp[r][11], NoPicture);
      EXPECT_EQ(g.drawSg[r][11], NoPicture);
      for (int c = 0; c < Columns; ++c) {
        const int lp = g.drawLp[r][c];
        const int sg = g.drawSg[r][c];
        ASSERT_TRUE((lp >= 0 && lp <= 29) || lp == NoPicture) << lp;
        // 14 is left out because drawSg never holds the blank's picture index; an empty joint is
        // NoPicture, and the two codes above 14 are the stereo forms of the combined joint.
        ASSERT_TRUE((sg >= 0 && sg <= 13) || sg == StereoMergeAndBranch || sg == MergeAndStereoBranch ||
                    sg == NoPicture)
            << sg;
        // The joint of a merge and a branch at once belongs to the upper row.
        if (sg == MergeAndBranch || sg == StereoMergeAndBranch || sg == MergeAndStereoBranch) {
          ASSERT_EQ(r, 1) << sg;
        }
      }
    }
    // Column 11 is never drawn, so it must not be selectable in any of the four kinds.
    for (int k = 0; k < 4; ++k) ASSERT_EQ(g.mouseEnable[k][11], 0);
    // A flag may suppress a setting but never invent a value: it is either 0 or exactly what the
    // setting holds.
    ASSERT_TRUE(g.real.real1 == 0 || g.real.real1 == s.loop5Return);
    ASSERT_TRUE(g.real.real2 == 0 || g.real.real2 == s.loop6Return);
    ASSERT_TRUE(g.real.real3 == 0 || g.real.real3 == s.loop6Send);
  }
}

}  // namespace
