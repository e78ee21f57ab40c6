#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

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

// --- What the grid shows -------------------------------------------------------

// A random order in normal shape, as a file or the unit may hold one: some or
// all of the elements, plain columns and mix and split regions in any
// sequence (a region may follow another directly, or stand right before the
// outputs), each row of a region packed, the region as wide as its fuller
// row (one column when it holds nothing), and carry-over marks in front of
// VA, VB or VS.
LoopOrder RandomStoredOrder(std::mt19937& rng) {
  // VA and VB or VS always, any number of the others.
  std::vector<int> pool = {L1, L2, L3, L4, L5, L6, L7, VL, BM};
  std::shuffle(pool.begin(), pool.end(), rng);
  pool.resize(rng() % 3 == 0 ? pool.size() : rng() % (pool.size() + 1));
  if (rng() % 2) {
    pool.push_back(VA);
    pool.push_back(VB);
  } else {
    pool.push_back(VS);
  }
  std::shuffle(pool.begin(), pool.end(), rng);
  std::size_t next = 0;
  // The next element; VS never stands in the parallel row.
  auto take = [&](bool parallel) {
    for (std::size_t i = next; i < pool.size(); ++i) {
      if (parallel && pool[i] == VS) continue;
      std::swap(pool[i], pool[next]);
      return pool[next++];
    }
    return -1;
  };

  std::array<int, Columns> main, par;
  main.fill(Empty);
  par.fill(Empty);
  int col = 0;
  int lastSplitEnd = -1;
  while (next < pool.size()) {
    const unsigned shape = rng() % 5;  // 0..2 a plain column, 3 a mix region, 4 a split region
    if (shape < 3) {
      main[static_cast<std::size_t>(col++)] = take(false);
      continue;
    }
    std::vector<int> upper, lower;
    for (unsigned k = rng() % 4; k > 0; --k)
      if (const int e = take(false); e >= 0) lower.push_back(e);
    for (unsigned k = rng() % 4; k > 0; --k)
      if (const int e = take(true); e >= 0) upper.push_back(e);
    // A region without elements only where it leaves room for the rest:
    // every element placed takes a column at most.
    if (lower.empty() && upper.empty() && ShownColumns - col <= static_cast<int>(pool.size() - next)) continue;
    const int width = static_cast<int>(std::max({lower.size(), upper.size(), std::size_t{1}}));
    for (int k = 0; k < width; ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      main[static_cast<std::size_t>(col + k)] = i < lower.size() ? lower[i] : Placeholder;
      par[static_cast<std::size_t>(col + k)] = i < upper.size() ? upper[i] : Placeholder;
    }
    const int mark = shape == 3 ? MixMark : SplitMark;
    main[static_cast<std::size_t>(col)] |= mark;
    par[static_cast<std::size_t>(col + width - 1)] |= mark;
    if (shape == 4) lastSplitEnd = col + width - 1;
    col += width;
  }
  const int end = col;
  // A split region that runs up to the outputs has no end mark.
  if (lastSplitEnd == end - 1) par[static_cast<std::size_t>(end - 1)] &= ~SplitMark;
  main[static_cast<std::size_t>(end)] = OL;
  par[static_cast<std::size_t>(end)] = OR;
  for (auto* row : {&main, &par})
    for (int c = 0; c + 1 < end; ++c) {
      const int here = (*row)[static_cast<std::size_t>(c)];
      const int after = CodeOf((*row)[static_cast<std::size_t>(c + 1)]);
      if (CodeOf(here) <= VL && after >= VA && after <= VS && rng() % 3 == 0)
        (*row)[static_cast<std::size_t>(c)] = here | CarryMark;
    }
  return LoopOrder::FromRows(main, par);
}

// Empty when the grid of `o` draws every element that stands in a shown
// column in its own cell, and every cell a click can select shows a picture
// that has a highlighted form; otherwise what is wrong.
std::string GridFault(const LoopOrder& o, const StereoSettings& s) {
  const LoopGrid g = ComputeLoopGrid(o, s);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < ShownColumns; ++c) {
      const int b = o.At(r, c);
      const int shown = g.drawLp[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (IsElement(b) && shown != CodeOf(b) && shown != CodeOf(b) + 16)
        return "element " + std::to_string(CodeOf(b)) + " in row " + std::to_string(r) + " column " + std::to_string(c) +
               " shows picture " + std::to_string(shown);
    }
  for (int kind = 0; kind < 3; ++kind)
    for (int c = 0; c < ShownColumns; ++c) {
      if (!g.Clickable({kind, c})) continue;
      const int code = kind < 2 ? g.drawLp[static_cast<std::size_t>(kind)][static_cast<std::size_t>(c)]
                                : g.drawSg[0][static_cast<std::size_t>(c)];
      if (HighlightPicture(kind, code).table == PictureTable::None)
        return "selectable cell " + std::to_string(kind) + "," + std::to_string(c) + " shows picture " + std::to_string(code);
    }
  return {};
}

// A mix region's end mark directly followed by a column whose parallel row
// holds something.
bool MixEndBeforeAHeldColumn(const LoopOrder& o) {
  for (int c = 0; c + 1 < Columns; ++c)
    if (HasMix(o.At(1, c)) && CodeOf(o.At(1, c + 1)) != Empty) return true;
  return false;
}

// Over the orders the editor reaches from several starts and the orders a
// file may hold, under every mono/stereo setting: what a click can select is
// drawn, and so is every element in columns 0..10. An order that fills all
// eleven shown columns (all eleven elements, one a column) puts OL and OR
// into column 11, which has no cell; no edit adds an element, so such an
// order only comes from a file, and it is left as it is: its column 11 holds
// nothing but the outputs.
TEST(LoopGridCoverage, EverythingAClickCanSelectIsDrawn) {
  std::vector<StereoSettings> settings;
  for (int s = 0; s < 8; ++s) settings.push_back({s & 1, (s >> 1) & 1, (s >> 2) & 1});

  std::set<std::array<std::array<Byte, Columns>, 2>> seen;
  std::vector<LoopOrder> orders;
  auto keep = [&](const LoopOrder& o) {
    if (seen.insert(o.bytes).second) orders.push_back(o);
  };

  std::mt19937 rng(25);
  const LoopOrder starts[] = {
      DefaultOrder(),
      Order({0, 1, 2, 3, 10, 7, 4, 5, 13, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
      Order({64, 11, 12, 1, 2, 3, 4, 5, 6, 10, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
  };
  for (const LoopOrder& start : starts) {
    for (const StereoSettings& s : settings) {
      LoopOrder o = start;
      for (int step = 0; step < 1500; ++step) {
        const Edit edit = static_cast<Edit>(rng() % 8);
        const Cell cell{edit == Edit::Parallel || edit == Edit::Split ? 2 : static_cast<int>(rng() % 2),
                        static_cast<int>(rng() % ShownColumns)};
        if (!CheckClickEnable(o)[static_cast<std::size_t>(cell.kind)][static_cast<std::size_t>(cell.column)]) continue;
        const EditResult r = RunEdit(edit, o, cell, s);
        if (!r.accepted) continue;
        o = r.order;
        keep(o);
      }
    }
  }
  const std::size_t reached = orders.size();

  for (int n = 0; n < 20000; ++n) {
    const LoopOrder o = RandomStoredOrder(rng);
    ASSERT_TRUE(HasValidShape(o)) << Text(o) << ": " << ShapeFault(o)->toStdString();
    keep(o);
  }
  int storedMixEnds = 0;
  int outputsOffTheGrid = 0;
  for (std::size_t i = reached; i < orders.size(); ++i) storedMixEnds += MixEndBeforeAHeldColumn(orders[i]);

  for (const LoopOrder& o : orders) {
    for (int r = 0; r < 2; ++r) {
      if (!IsElement(o.At(r, Columns - 1))) continue;
      ASSERT_EQ(CodeOf(o.At(r, Columns - 1)), r == 0 ? OL : OR) << Text(o);
      outputsOffTheGrid += r;
    }
    for (const StereoSettings& s : settings) {
      const std::string fault = GridFault(o, s);
      ASSERT_TRUE(fault.empty()) << fault << " in " << Text(o) << " with settings " << s.loop5Return << s.loop6Return
                                 << s.loop6Send;
    }
  }
  // The walks went far; the stored orders held columns with something
  // above right after a mix end (which the walks do not reach), and orders
  // reaching column 11.
  EXPECT_GT(reached, 2000u);
  EXPECT_GT(storedMixEnds, 100);
  EXPECT_GT(outputsOffTheGrid, 0);
}

}  // namespace
