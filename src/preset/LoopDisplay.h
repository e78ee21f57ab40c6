#pragma once
// What the loop order grid shows, computed without widgets: the mono/stereo
// flags, the picture of every cell and which cells may be selected. The page
// paints the canvases from this and keeps it until the next redraw.

#include <QPixmap>
#include <array>

#include "preset/LoopOrder.h"

namespace Loop {

// Picture code recorded for a cell that the redraw left blank (nEM, sg14).
constexpr int NoPicture = 32;

// The upper-row joint of a column that both ends a mix region (the merge
// down into the main row) and opens the next region or holds the outputs
// (the branch up out of it) carries both: in from the left, out to the
// right and down. Each stroke keeps the form the merge or the branch alone
// would have drawn.
constexpr int MergeAndBranch = 7;
constexpr int StereoMergeAndBranch = 15;
constexpr int MergeAndStereoBranch = 16;

// Real1..Real3: the three stereo settings, each cleared where the order does
// not allow a stereo connection of loop 5's return, loop 6's return or
// loop 6's send. Leaves OrderEnd and the region bounds in `work`.
struct StereoFlags {
  int real1 = 0;
  int real2 = 0;
  int real3 = 0;
};
StereoFlags MonoStereoConvert(LoopWork& work, const StereoSettings& settings);
StereoFlags MonoStereoConvert(const LoopOrder& order, const StereoSettings& settings);

// MouseEnable: [kind][column], 1 where the cell may be selected. Columns 11
// and parallel-row joint cells (kind 3) are never selectable.
using ClickTable = std::array<std::array<int, Columns + 1>, 4>;
ClickTable CheckClickEnable(const LoopOrder& order);

// One redraw of the grid.
//  drawLp[row][column]: 0..15 = SelectLpN_IMG index (element, 14 nMN, 15 nST),
//                       16..29 = SelectLpC_IMG index + 16 (carry-over look),
//                       32 = nothing drawn (the cell shows nEM).
//  drawSg[row][column]: SelectSg_IMG index 0..13, 15 or 16, or 32 (the cell
//                       shows sg14).
// Column 11 has no cell on screen: whatever would fall into it is clipped and
// stays 32. Row 0 is the main row, row 1 the parallel row.
struct LoopGrid {
  std::array<std::array<int, Columns>, 2> drawLp{};
  std::array<std::array<int, Columns>, 2> drawSg{};
  StereoFlags real;
  ClickTable mouseEnable{};

  bool Clickable(Cell cell) const;
};
// The whole redraw: flags from the settings, pictures, clickable cells.
LoopGrid ComputeLoopGrid(const LoopOrder& order, const StereoSettings& settings);
// The picture pass alone, with the flags given (drawLp, drawSg; real = flags).
LoopGrid DrawLoopOrder(const LoopOrder& order, const StereoFlags& flags);

// Which picture a recorded code names, for painting a cell normally or
// highlighted. `table` is one of the shared picture tables.
enum class PictureTable { None, LpN, LpC, LpP, LpCP, Sg, SgP };
struct PictureRef {
  PictureTable table = PictureTable::None;
  int index = 0;
};
// kind 0/1: a DrawLp code; kind 2/3: a DrawSg code. Blank cells (32) give
// nEM (LpN 16) or sg14 (Sg 14) normally and None highlighted, as does any
// code the highlighted tables do not hold.
PictureRef NormalPicture(int kind, int code);
PictureRef HighlightPicture(int kind, int code);
// The picture in Module1's tables, or nullptr for None or a missing entry.
const QPixmap* PictureOf(PictureRef ref);

}  // namespace Loop
