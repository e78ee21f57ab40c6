#pragma once
// The eight edit operations of the loop order editor, widget-free. Each takes
// an order, the selected cell and the global stereo settings, and returns the
// new order or its refusal; nothing is shown and nothing is stored here. The
// Preset page's button handler shows `refusal` through CurrentPrompts(),
// stores an accepted order into the preset (ApplyToShownPreset does both
// halves of the store), redraws and selects `select`.
//
// How the page uses this and LoopDisplay.h:
//   redraw:  LoadWorkingCopy(PresetNumber);
//            grid = ComputeLoopGrid(LoopOrder::FromWorkingCopy(), StereoSettings::FromShared());
//            paint each cell with PictureOf(NormalPicture(kind, grid.drawLp/drawSg code));
//   press:   ignore a cell for which grid.Clickable(cell) is false; highlight
//            with PictureOf(HighlightPicture(kind, code)), nothing when None;
//   button:  r = ApplyToShownPreset(edit, PresetNumber, selection);
//            if (!r.accepted) CurrentPrompts().Message(r.refusal);
//            redraw; selection = r.select; select it again if clickable.

#include "preset/LoopOrder.h"

namespace Loop {

// In the order of the buttons in SelectOrderBtn.
enum class Edit { Parallel = 0, Split, ABS, Carry, Left, Right, Up, Down };

struct EditResult {
  bool accepted = false;
  QString refusal;  // one of LoopText's messages when refused, else empty
  LoopOrder order;  // the edited order; the order given when refused
  // The cell to select afterwards: the moved element's new loop cell after
  // LEFT, RIGHT, UP and DOWN (kind 0 main row, 1 parallel row), the cell
  // given otherwise and after every refusal. It may not be clickable.
  Cell select;
  // The operation's own result: the moved element's OrderCode or 100 for the
  // moves, 0 done or 1 refused for the other four.
  int result = 0;
};

// Runs one edit. Selections outside the eleven shown columns, and loop-cell
// edits on a cell kind other than 0 or 1, are refused without being read.
// An edit whose result would not fit the twelve columns, would lose an
// element, OL or OR, or would break the shape of an order that had it, is
// refused as well, with the operation's general message.
EditResult RunEdit(Edit edit, const LoopOrder& order, Cell selected, const StereoSettings& settings);

namespace detail {
// RunEdit with the check of the result switched off when `checkResult` is
// false: the operation's own steps alone, cut to twelve columns. For tests
// that show what the check guards against.
EditResult RunEditChecked(Edit edit, const LoopOrder& order, Cell selected, const StereoSettings& settings,
                          bool checkResult);
}  // namespace detail

// The button handlers' half on the shared state: runs the edit on preset
// `preset`'s stored order with Module1.DataGlobal's settings; when accepted,
// writes all 24 bytes into DataPreset and the working copy PresetOrderBf.
// A refusal changes nothing in the memory image.
EditResult ApplyToShownPreset(Edit edit, std::int64_t preset, Cell selected);

}  // namespace Loop
