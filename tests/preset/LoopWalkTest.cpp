#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "LoopTestKit.h"
#include "image/DefaultImage.h"
#include "model/Module1.h"
#include "preset/LoopDisplay.h"
#include "preset/LoopOps.h"

using namespace Loop;
using LoopKit::Order;
using LoopKit::Text;

namespace {

// Element census: each element, OL and OR, with VA and VB counted as the
// one VS they can become.
struct Census {
  std::array<int, 11> plain{};  // L1..L7, VL, OL, OR, BM
  int pairs = 0;                // VS, or VA and VB
  bool operator==(const Census& o) const { return plain == o.plain && pairs == o.pairs; }
};

Census Count(const LoopOrder& o) {
  Census c;
  int va = 0, vb = 0, vs = 0;
  for (int r = 0; r < 2; ++r) {
    for (int col = 0; col < Columns; ++col) {
      const int code = CodeOf(o.At(r, col));
      if (code <= BM) ++c.plain[static_cast<std::size_t>(code)];
      va += code == VA;
      vb += code == VB;
      vs += code == VS;
    }
  }
  c.pairs = vs + (va == vb ? va : -100);
  return c;
}

const char* Name(Edit e) {
  static const char* names[] = {"PARALLEL", "SPLIT", "ABS", "CARRY", "LEFT", "RIGHT", "UP", "DOWN"};
  return names[static_cast<int>(e)];
}

// From several valid orders and every mono/stereo setting, random edits on
// random cells, through the shared state the page uses: an accepted edit
// keeps the order's shape and every element; a refused one changes nothing.
TEST(LoopEditWalk, RandomEditsKeepTheShapeAndEveryElement) {
  const LoopOrder starts[] = {
      DefaultOrder(),
      Order({0, 1, 2, 3, 10, 7, 4, 5, 13, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
      Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
      Order({64, 11, 12, 1, 2, 3, 4, 5, 6, 10, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
  };
  Module1.ResetToStart();
  Codec::LoadNewCv();
  static ByteTable<Mem::PresetCount, Mem::PresetBytes> image;
  std::mt19937 rng(5150);
  std::array<int, 8> accepted{};
  std::array<int, 8> tried{};
  int walks = 0;
  for (const LoopOrder& start : starts) {
    ASSERT_TRUE(HasValidShape(start)) << Text(start);
    const Census census = Count(start);
    for (int setting = 0; setting < 8; ++setting) {
      Module1.DataGlobal[19] = static_cast<Byte>(setting & 1);
      Module1.DataGlobal[20] = static_cast<Byte>((setting >> 1) & 1);
      Module1.DataGlobal[21] = static_cast<Byte>((setting >> 2) & 1);
      const std::int64_t preset = (walks * 37) % Mem::PresetCount;
      ++walks;
      start.ToPreset(preset);
      image = Module1.DataPreset;
      for (int step = 0; step < 2500; ++step) {
        const auto row = Module1.DataPreset[static_cast<std::size_t>(preset)];
        const LoopOrder before = LoopOrder::FromPreset(preset);
        const Edit edit = static_cast<Edit>(rng() % 8);
        // Mostly the cells the grid lets the user select, some of any kind
        // and column, a few outside the grid.
        const LoopGrid grid = ComputeLoopGrid(before, StereoSettings::FromShared());
        Cell cell{edit == Edit::Parallel || edit == Edit::Split ? 2 : static_cast<int>(rng() % 2),
                  static_cast<int>(rng() % ShownColumns)};
        const unsigned pick = rng() % 10;
        if (pick < 6) {
          for (int tries = 0; tries < 12 && !grid.Clickable(cell); ++tries) cell.column = static_cast<int>(rng() % ShownColumns);
        } else if (pick == 9) {
          cell = {static_cast<int>(rng() % 6) - 1, static_cast<int>(rng() % 15) - 2};
        }
        ++tried[static_cast<std::size_t>(edit)];
        const EditResult r = ApplyToShownPreset(edit, preset, cell);
        const LoopOrder after = LoopOrder::FromPreset(preset);
        if (r.accepted) {
          ++accepted[static_cast<std::size_t>(edit)];
          ASSERT_TRUE(HasValidShape(after)) << Name(edit) << " on " << cell.kind << "," << cell.column << ": "
                                            << Text(before) << " -> " << Text(after) << ": "
                                            << ShapeFault(after)->toStdString();
          ASSERT_TRUE(Count(after) == census) << Name(edit) << ": " << Text(before) << " -> " << Text(after);
          ASSERT_EQ(after, r.order);
        } else {
          ASSERT_FALSE(r.refusal.isEmpty());
          ASSERT_EQ(r.order, before);
          ASSERT_TRUE(Module1.DataPreset[static_cast<std::size_t>(preset)] == row)
              << Name(edit) << ": a refusal changed the preset";
        }
        if (step % 64 == 0 || step == 2499) {
          // Nothing but the shown preset's order ever changes.
          image[static_cast<std::size_t>(preset)] = Module1.DataPreset[static_cast<std::size_t>(preset)];
          ASSERT_EQ(std::memcmp(&image, &Module1.DataPreset, sizeof image), 0) << Name(edit);
        }
      }
    }
  }
  // Every operation was accepted many times, so the walk went everywhere.
  for (int e = 0; e < 8; ++e)
    EXPECT_GT(accepted[static_cast<std::size_t>(e)], 20)
        << Name(static_cast<Edit>(e)) << " accepted " << accepted[static_cast<std::size_t>(e)] << " of "
        << tried[static_cast<std::size_t>(e)];
}

// The same walk without the final check of the result: the operations'
// own steps, with the faults mended in them, already keep the shape and the
// elements on every cell the grid lets the user select.
TEST(LoopEditWalk, OwnStepsNeedNoFinalCheckOnSelectableCells) {
  std::mt19937 rng(77);
  const StereoSettings settings[] = {{0, 0, 0}, {1, 1, 1}, {0, 1, 1}, {1, 0, 0}};
  int accepted = 0;
  for (const StereoSettings& s : settings) {
    for (const LoopOrder& start : {DefaultOrder(), Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8},
                                                         {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9})}) {
      LoopOrder o = start;
      const Census census = Count(start);
      for (int step = 0; step < 4000; ++step) {
        const Edit edit = static_cast<Edit>(rng() % 8);
        const Cell cell{edit == Edit::Parallel || edit == Edit::Split ? 2 : static_cast<int>(rng() % 2),
                        static_cast<int>(rng() % ShownColumns)};
        if (!CheckClickEnable(o)[static_cast<std::size_t>(cell.kind)][static_cast<std::size_t>(cell.column)]) continue;
        const EditResult r = detail::RunEditChecked(edit, o, cell, s, false);
        if (!r.accepted) continue;
        ++accepted;
        ASSERT_TRUE(HasValidShape(r.order)) << Name(edit) << " on " << cell.kind << "," << cell.column << ": " << Text(o)
                                            << " -> " << Text(r.order) << ": " << ShapeFault(r.order)->toStdString();
        ASSERT_TRUE(Count(r.order) == census) << Name(edit) << ": " << Text(o) << " -> " << Text(r.order);
        o = r.order;
      }
    }
  }
  EXPECT_GT(accepted, 2000);
}

}  // namespace
