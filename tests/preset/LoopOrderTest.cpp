/*
 * Checks the loop order model, its searches, its shifting and its shape rules on literal two-row
 * orders. In an order byte the low four bits hold the element code, with 14 as placeholder and 15
 * as empty cell, while 16 marks a split, 32 a mix region and 64 a carry-over. Most tests load such
 * an order into a LoopWork, call one operation and compare its bounds or the resulting order. The
 * region searches read the OrderEnd stored in the LoopWork, so it has to be set before them. The
 * first test instead goes through the global Module1 and resets that shared state itself.
 */
#include <gtest/gtest.h>

#include "image/DefaultImage.h"
#include "model/Module1.h"
#include "preset/LoopOrder.h"
#include "LoopTestKit.h"

using namespace Loop;
using LoopKit::Order;
using LoopKit::Text;

namespace {

// The example order: L1 L2 L3 L4 BM VL L5 L6 VA+split OL / VB OR, an open
// split region over column 8.
LoopOrder Example() { return DefaultOrder(); }

// Prepares a work copy for the region searches. SearchSplit ends an open region at OrderEnd - 1,
// so the column of OR has to be stored first; without an OR the stored value is 12.
LoopWork Searched(const LoopOrder& o) {
  LoopWork w = LoopWork::ForEdit(o);
  w.OrderEnd = w.SearchOrder(OR);
  return w;
}

TEST(LoopOrderModel, WorkingCopyMovesOnlyTheOrderBlock) {
  // Module1 is global, so the test builds its own starting state before it reads any preset.
  Module1.ResetToStart();
  Codec::LoadNewCv();
  EXPECT_EQ(LoopOrder::FromPreset(0), DefaultOrder()) << "NEW gives every preset the default order";

  auto& record = Module1.DataPreset[640];
  // Each of the first 100 bytes holds its own index, so a value read back later tells which byte
  // it came from.
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<Byte>(i % 100);
  const auto before = record;
  LoadWorkingCopy(640);
  // The order fills bytes 16 to 39 of a record, twelve bytes for the main row and then twelve for
  // the parallel row. Row 1, column 11 is therefore byte 16 + 12 + 11 = 39.
  EXPECT_EQ(Module1.PresetOrderBf[0][0], 16);
  EXPECT_EQ(Module1.PresetOrderBf[1][11], 39);

  Module1.PresetOrderBf = DefaultOrder().bytes;
  WriteBackWorkingCopy(640);
  // The record is a reference and now shows the written data, while "before" is a copy. Byte 28,
  // for instance, must hold row 1, column 0 of the default order, and bytes 15 and 40 must be
  // unchanged.
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (i >= 16 && i < 40)
      EXPECT_EQ(record[i], DefaultOrder().At(static_cast<int>((i - 16) / 12), static_cast<int>((i - 16) % 12)));
    else
      EXPECT_EQ(record[i], before[i]) << "byte " << i << " of the record is not the order's";
  }
  EXPECT_EQ(LoopOrder::FromPreset(639), LoopOrder::FromPreset(639)) << "other presets untouched";
  // The default order starts with L1, code 0, so a 0 here means the neighbouring preset still has
  // it.
  EXPECT_EQ(Module1.DataPreset[639][16], 0);

  // Out-of-range preset numbers never index outside the table.
  EXPECT_EQ(LoopOrder::FromPreset(5000), LoopOrder::FromPreset(640));
  EXPECT_EQ(LoopOrder::FromPreset(-3), LoopOrder::FromPreset(0));
}

TEST(LoopOrderModel, StereoSettingsComeFromGlobalBytes19To21) {
  std::array<Byte, 128> global{};
  global[19] = 1;
  global[20] = 0;
  global[21] = 1;
  const auto s = StereoSettings::FromGlobal(global.data());
  EXPECT_EQ(s.loop5Return, 1);
  EXPECT_EQ(s.loop6Return, 0);
  EXPECT_EQ(s.loop6Send, 1);
}

TEST(LoopSearches, SearchOrderOnTheExample) {
  LoopWork w = LoopWork::ForDisplay(Example());
  struct Case {
    int code, column, row;
  } cases[] = {
      {9, 9, 1},   // OR: the end column, in the parallel row
      {8, 9, 0},   // OL
      {6, 12, 2},  // L7 is absent
      {11, 8, 0},  // VA found although its byte is 27
      {14, 12, 2}, // no placeholder
      {15, 10, 0}, // first empty cell, main row first
      {16, 12, 2}, // codes above 15 are never found
  };
  // A miss is reported as column 12 with SearchRow 2, both one past the last valid index. Marks
  // are masked off before comparing, which is how code 11 matches the byte 27 = 11 + 16.
  for (const auto& c : cases) {
    EXPECT_EQ(w.SearchOrder(c.code), c.column) << "code " << c.code;
    EXPECT_EQ(w.SearchRow, c.row) << "code " << c.code;
  }
}

TEST(LoopSearches, SplitAndMixOnTheExample) {
  LoopWork w = LoopWork::ForDisplay(Example());
  w.OrderEnd = 9;
  for (int column : {8, 9}) {
    // Both bounds are cleared so that each pass has to set them anew. The output column 9 counts
    // as inside the open region, although SplitEnd stays at 9 - 1 = 8.
    w.SplitStart = w.SplitEnd = -1;
    EXPECT_EQ(w.SearchSplit(column), 1) << column;
    EXPECT_EQ(w.SplitStart, 8);
    EXPECT_EQ(w.SplitEnd, 8) << "an open region ends before the outputs";
  }
  // 77 is no column, so it reveals any write to the start. The end behaves differently: even a
  // miss sets it to OrderEnd - 1.
  w.SplitStart = 77;
  EXPECT_EQ(w.SearchSplit(7), 0);
  EXPECT_EQ(w.SplitEnd, 8);
  EXPECT_EQ(w.SplitStart, 77) << "a failed search leaves the start alone";
  EXPECT_EQ(w.SearchMixer(8), 0);
}

TEST(LoopSearches, MixRegions) {
  // One-column region at column 2 (start and end mark in one column).
  LoopWork one = Searched(Order({0, 1, 34, 13, 8}, {15, 15, 46, 15, 9}));
  EXPECT_EQ(one.SearchMixer(2), 1);
  EXPECT_EQ(one.MixerStart, 2);
  EXPECT_EQ(one.MixerEnd, 2);
  EXPECT_EQ(one.SearchMixer(3), 0);
  EXPECT_EQ(one.MixerStart, 2) << "a failed search leaves the bounds alone";
  EXPECT_EQ(one.MixerEnd, 2);

  // Regions 1..2 and 5..6.
  LoopWork two = Searched(Order({0, 33, 2, 3, 4, 37, 6, 8}, {15, 7, 46, 15, 15, 11, 44, 9}));
  // The marks may sit on elements as well as on placeholders: 37 is 5 + 32 in the main row and
  // opens the region, 44 is 12 + 32 in the parallel row and closes it.
  EXPECT_EQ(two.SearchMixer(6), 1);
  EXPECT_EQ(two.MixerStart, 5);
  EXPECT_EQ(two.MixerEnd, 6);
  EXPECT_EQ(two.SearchMixer(3), 0);
  EXPECT_EQ(two.SearchMixer(1), 1);
  EXPECT_EQ(two.MixerEnd, 2);
}

TEST(LoopSearches, ClosedSplitRegion) {
  LoopWork w = Searched(Order({0, 1, 18, 3, 4, 13, 5, 7, 8}, {15, 15, 14, 14, 30, 15, 15, 15, 9}));
  ASSERT_EQ(w.OrderEnd, 8);
  // 18 = 2 + 16 opens the split in main column 2 and 30 = 14 + 16 closes it in parallel column 4.
  // After the miss at column 5, SplitEnd is no longer 4 but OrderEnd - 1 = 7.
  EXPECT_EQ(w.SearchSplit(4), 1);
  EXPECT_EQ(w.SplitStart, 2);
  EXPECT_EQ(w.SplitEnd, 4);
  EXPECT_EQ(w.SearchSplit(5), 0);
  EXPECT_EQ(w.SplitEnd, 7);
}

TEST(LoopSearches, BrokenMarksFromAFileStayInsideTheTable) {
  // Five one-column mix regions: the search table holds three, the rest
  // count as no region.
  LoopWork many = Searched(Order({32, 33, 34, 35, 36, 8}, {46, 46, 46, 46, 46, 9}));
  EXPECT_EQ(many.SearchMixer(2), 1);
  EXPECT_EQ(many.SearchMixer(3), 0);
  EXPECT_EQ(many.SearchMixer(4), 0);
  // Several start marks before one end mark, and an end mark with no start.
  LoopWork odd = Searched(Order({32, 33, 34, 35, 4, 8}, {15, 15, 15, 46, 46, 9}));
  EXPECT_NO_FATAL_FAILURE(odd.SearchMixer(3));
  EXPECT_NO_FATAL_FAILURE(odd.SearchMixer(4));
  LoopWork noOr = LoopWork::ForDisplay(Order({0, 17, 2}, {15, 14, 14}));
  noOr.OrderEnd = noOr.SearchOrder(OR);
  // The not-found column 12 serves as OrderEnd here, so the open region that starts at column 1
  // runs to the last column, 12 - 1 = 11.
  EXPECT_EQ(noOr.OrderEnd, 12);
  EXPECT_EQ(noOr.SearchSplit(12), 1) << "the end column counts as inside an open region";
  EXPECT_EQ(noOr.SplitStart, 1);
  EXPECT_EQ(noOr.SplitEnd, 11);
}

TEST(LoopShifting, DataRightAndDataLeft) {
  LoopWork w = LoopWork::ForEdit(Example());
  // DataRight empties the given column in both rows by moving it and all that follows one to the
  // right. DataLeft(9) then pulls column 9 back onto the empty column 8, which restores the order.
  w.DataRight(8);
  EXPECT_EQ(Text(w.Order()), Text(Order({0, 1, 2, 3, 10, 7, 4, 5, 15, 27, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 12, 9})));
  EXPECT_TRUE(w.FitsTwelve());
  w.DataLeft(9);
  EXPECT_EQ(w.Order(), Example());

  LoopWork mainOnly = LoopWork::ForEdit(Example());
  // The second argument 1 limits the shift to the main row, so VA moves to column 9 while VB stays
  // in column 8 of the parallel row.
  mainOnly.DataRight(3, 1);
  EXPECT_EQ(Text(mainOnly.Order()),
            Text(Order({0, 1, 2, 15, 3, 10, 7, 4, 5, 27, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 12, 9})));

  LoopWork none = LoopWork::ForEdit(Example());
  // Columns 10 and 11 are empty in the example, so shifting at the edge of the table moves nothing
  // but empty cells.
  none.DataLeft(12);
  none.DataRight(11);
  EXPECT_EQ(none.Order(), Example());
  EXPECT_TRUE(none.FitsTwelve());

  // A shift never drops a cell: what leaves column 11 is kept and reported.
  LoopWork full = LoopWork::ForEdit(Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9}));
  // All twelve columns are in use, so OL and OR move into the extra column 12, and FitsTwelve
  // tells the caller that the result no longer fits a preset.
  full.DataRight(5);
  EXPECT_FALSE(full.FitsTwelve());
  EXPECT_EQ(full.Get(0, 12), 8);
  EXPECT_EQ(full.Get(1, 12), 9);
}

// One arranging step: mix chooses between ArrangeMix and ArrangeSplit, and column is the argument,
// a column inside the region.
struct ArrangeCase {
  const char* what;
  bool mix;
  int column;
  LoopOrder before;
  LoopOrder after;
};

TEST(LoopShifting, ArrangeMixAndArrangeSplit) {
  // Arranging packs the elements of each row to the left and drops surplus columns, and the marks
  // stay at the region's edges. In the second case the end mark leaves the placeholder 46 and
  // lands on L4, giving 3 + 32 = 35. A surplus of three placeholders loses one column only, unlike
  // a surplus of two. An open split has no end mark to move.
  const ArrangeCase cases[] = {
      {"mix 2..4: L3 slides onto the start, last column removed", true, 2,
       Order({0, 1, 46, 2, 67, 13, 8}, {15, 15, 4, 14, 46, 15, 9}),
       Order({0, 1, 34, 67, 13, 8}, {15, 15, 4, 46, 15, 9})},
      {"mix 2..4 with a surplus of two: one column wide again", true, 2,
       Order({0, 1, 34, 14, 14, 13, 8}, {15, 15, 14, 3, 46, 15, 9}),
       Order({0, 1, 34, 13, 8}, {15, 15, 35, 15, 9})},
      {"mix 2..5 with a surplus of three: one column removed", true, 2,
       Order({0, 1, 34, 14, 14, 14, 13, 8}, {15, 15, 14, 3, 14, 46, 15, 9}),
       Order({0, 1, 34, 14, 14, 13, 8}, {15, 15, 3, 14, 46, 15, 9})},
      {"mix 2..3 in normal shape", true, 3,
       Order({0, 1, 34, 4, 13, 8}, {15, 15, 3, 46, 15, 9}),
       Order({0, 1, 34, 4, 13, 8}, {15, 15, 3, 46, 15, 9})},
      {"mix 3..4 whose main row holds no element", true, 3,
       Order({0, 1, 2, 46, 14, 13, 7, 4, 5, 8}, {15, 15, 15, 14, 35, 15, 15, 15, 15, 9}),
       Order({0, 1, 2, 46, 13, 7, 4, 5, 8}, {15, 15, 15, 35, 15, 15, 15, 15, 9})},
      {"open split 6..8 stays open", false, 6,
       Order({0, 1, 2, 3, 10, 7, 20, 5, 11, 8}, {15, 15, 15, 15, 15, 15, 14, 14, 12, 9}),
       Order({0, 1, 2, 3, 10, 7, 20, 5, 11, 8}, {15, 15, 15, 15, 15, 15, 12, 14, 14, 9})},
      {"closed split 1..3 before VS: two columns removed", false, 1,
       Order({0, 17, 14, 14, 13, 8}, {15, 2, 14, 30, 15, 9}),
       Order({0, 17, 13, 8, 15, 15}, {15, 18, 15, 9, 15, 15})},
  };
  for (const auto& c : cases) {
    LoopWork w = LoopWork::ForEdit(c.before);
    if (c.mix)
      w.ArrangeMix(c.column);
    else
      w.ArrangeSplit(c.column);
    EXPECT_EQ(Text(w.Order()), Text(c.after)) << c.what;
    EXPECT_TRUE(w.FitsTwelve()) << c.what;
  }
  // The first case narrows the region from 2..4 to 2..3, yet MixerEnd keeps the value found
  // beforehand. Code that needs the bounds after arranging has to search again.
  LoopWork w = LoopWork::ForEdit(cases[0].before);
  w.ArrangeMix(2);
  EXPECT_EQ(w.MixerEnd, 4) << "the bounds are not updated when the region narrows";
}

TEST(LoopShifting, EmptyCellInsideARegionNeverCostsAnElement) {
  // L4 stands behind an empty cell in the region's parallel row; narrowing
  // must not remove the column that holds it.
  LoopWork w = LoopWork::ForEdit(Order({0, 17, 14, 14, 13, 8}, {15, 2, 15, 19 /* L4 + split */, 15, 9}));
  // The parallel row holds L3 and L4, so the region 1..3 can shrink to two columns but not to one.
  // L4 moves from column 3 to 2 and keeps its split mark, 3 + 16 = 19.
  w.ArrangeSplit(1);
  const LoopOrder o = w.Order();
  EXPECT_EQ(Text(o), Text(Order({0, 17, 14, 13, 8}, {15, 2, 19, 15, 9})));
  // The streamed text is evaluated only when the expectation fails, so the optional is not
  // dereferenced for a valid order.
  EXPECT_TRUE(HasValidShape(o)) << ShapeFault(o)->toStdString();
}

TEST(LoopShape, ValidOrders) {
  // These cover an open split, mix and closed split regions, one-column regions, a carry-over on
  // L1 directly in front of VA (64 + 0), and an order that uses all twelve columns.
  const LoopOrder valid[] = {
      Example(),
      Order({0, 1, 34, 4, 13, 8}, {15, 15, 3, 46, 15, 9}),
      Order({0, 17, 13, 8}, {15, 18, 15, 9}),
      Order({0, 1, 2, 46, 13, 7, 4, 5, 8}, {15, 15, 15, 35, 15, 15, 15, 15, 9}),
      Order({64, 11, 12, 1, 2, 3, 4, 5, 6, 10, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
      Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
  };
  for (const auto& o : valid) EXPECT_TRUE(HasValidShape(o)) << Text(o) << ": " << ShapeFault(o).value_or("").toStdString();
}

// Any rejection satisfies this test, whichever rule caused it, so a new order should be valid
// apart from the one fault it is named for. A split that reaches the column before the outputs
// must be left open, whereas a mix region needs its end mark. In the unpacked region, L2 stands
// behind a placeholder in the main row.
TEST(LoopShape, EachRuleIsChecked) {
  struct Bad {
    const char* what;
    LoopOrder order;
  } bad[] = {
      {"no OR", Order({0, 13, 8}, {15, 15, 15})},
      {"OL and OR in different columns", Order({0, 13, 8, 15}, {15, 15, 15, 9})},
      {"something right of the outputs", Order({0, 13, 8, 1}, {15, 15, 9})},
      {"an element twice", Order({0, 0, 13, 8}, {15, 15, 15, 9})},
      {"VS beside VA", Order({0, 11, 12, 13, 8}, {15, 15, 15, 15, 9})},
      {"VA without VB", Order({0, 11, 8}, {15, 15, 9})},
      {"empty main-row cell before the outputs", Order({0, 15, 13, 8}, {15, 15, 15, 9})},
      {"parallel element outside a region", Order({0, 13, 8}, {1, 15, 9})},
      {"placeholder outside a region", Order({0, 14, 13, 8}, {15, 15, 15, 9})},
      {"end mark without start", Order({0, 13, 8}, {46, 15, 9})},
      {"mix region without end", Order({32, 1, 13, 8}, {14, 14, 15, 9})},
      {"nested regions", Order({32, 17, 13, 8}, {14, 30, 46, 9})},
      {"split end mark right before the outputs", Order({16, 13, 8}, {14, 30, 9})},
      {"empty parallel cell inside a region", Order({16, 1, 13, 8}, {2, 15, 14, 9})},
      {"region not packed", Order({32, 14, 1, 13, 8}, {2, 3, 46, 15, 9})},
      {"carry-over not in front of VA, VB or VS", Order({64, 1, 13, 8}, {15, 15, 15, 9})},
      {"carry-over on BM", Order({74, 13, 8}, {15, 15, 9})},
      {"bit 7", Order({128, 13, 8}, {15, 15, 9})},
      {"mark on OL", Order({0, 13, 24}, {15, 15, 9})},
  };
  for (const auto& b : bad) EXPECT_FALSE(HasValidShape(b.order)) << b.what;
}

}  // namespace
