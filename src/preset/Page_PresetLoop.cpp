// The loop order grid of the Preset page and its eight order buttons. The
// grid's controls are made by the page's form; what a cell shows and which
// cells may be selected are computed without widgets (LoopDisplay), the
// edits themselves by LoopOps. This file only paints, selects and commits.
#include "preset/Page_Preset.h"

#include <QPushButton>

#include "form/Pictures.h"
#include "form/Shapes.h"
#include "form/WindowFocus.h"
#include "model/Module1.h"
#include "model/Prompts.h"
#include "preset/LoopDisplay.h"
#include "preset/LoopOps.h"

namespace {

// The canvas of a grid cell through the shared tables; nullptr for a cell
// that has no canvas (column 11, an unknown kind, tables not filled yet).
Canvas* CellCanvas(std::int64_t kind, std::int64_t column) {
  const std::vector<Canvas*>* table = nullptr;
  switch (kind) {
    case 0: table = &Module1.SelectLpLo_CV; break;
    case 1: table = &Module1.SelectLpHi_CV; break;
    case 2: table = &Module1.SelectSgLo_CV; break;
    case 3: table = &Module1.SelectSgHi_CV; break;
    default: return nullptr;
  }
  if (column < 0 || column >= static_cast<std::int64_t>(table->size())) return nullptr;
  return (*table)[static_cast<std::size_t>(column)];
}

void Paint(std::int64_t kind, std::int64_t column, Loop::PictureRef picture) {
  if (Canvas* cell = CellCanvas(kind, column)) cell->SetBackdrop(Loop::PictureOf(picture));
}

bool IsShownCell(std::int64_t kind, std::int64_t column) {
  return kind >= 0 && kind <= 3 && column >= 0 && column < Loop::ShownColumns;
}

}  // namespace

void Page_Preset::DisplayLoopOrder(std::int64_t) {
  // Always the shown preset: the working copy is reloaded, which also drops
  // whatever a refused edit left in it.
  Loop::LoadWorkingCopy(Module1.PresetNumber);
  const Loop::LoopOrder order = Loop::LoopOrder::FromWorkingCopy();
  const Loop::StereoSettings settings = Loop::StereoSettings::FromShared();

  if (!Module1.SelectIn_CV.empty() && Module1.SelectIn_CV[0] != nullptr)
    Module1.SelectIn_CV[0]->SetBackdrop(Pictures::nIN());

  // The searches the stereo flags make leave their findings in the page's
  // properties, as the edit operations' own searches would.
  Loop::LoopWork work = Loop::LoopWork::ForDisplay(order);
  Loop::MonoStereoConvert(work, settings);
  OrderEnd = work.OrderEnd;
  SearchRow = work.SearchRow;
  MixerStart = work.MixerStart;
  MixerEnd = work.MixerEnd;

  const Loop::LoopGrid grid = Loop::ComputeLoopGrid(order, settings);
  Real1 = grid.real.real1;
  Real2 = grid.real.real2;
  Real3 = grid.real.real3;
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < Loop::Columns; ++c) {
      DrawLp[row][c] = grid.drawLp[row][c];
      DrawSg[row][c] = grid.drawSg[row][c];
    }
  for (int kind = 0; kind < 4; ++kind)
    for (int c = 0; c <= Loop::Columns; ++c) MouseEnable[kind][c] = grid.mouseEnable[kind][c];

  for (int c = 0; c < Loop::ShownColumns; ++c)
    for (int row = 0; row < 2; ++row) {
      Paint(row, c, Loop::NormalPicture(row, DrawLp[row][c]));
      Paint(2 + row, c, Loop::NormalPicture(2 + row, DrawSg[row][c]));
    }
  DisplayBtnEnable();
}

bool Page_Preset::CV_Cell_MouseDown(int kind, int column, int, int) {
  ChangedMouse(kind, column);
  return false;
}

void Page_Preset::ChangedMouse(std::int64_t kind, std::int64_t column) {
  if (!IsShownCell(kind, column) || MouseEnable[kind][column] == 0) return;
  if (PresetChange == 0 && IsShownCell(ClickBefore[0], ClickBefore[1]))
    Paint(ClickBefore[0], ClickBefore[1], Loop::NormalPicture(static_cast<int>(ClickBefore[0]), static_cast<int>(ClickBefore[2])));
  const int row = kind == 0 || kind == 2 ? 0 : 1;
  const std::int64_t code = kind <= 1 ? DrawLp[row][column] : DrawSg[row][column];
  Paint(kind, column, Loop::HighlightPicture(static_cast<int>(kind), static_cast<int>(code)));
  ClickBefore[0] = kind;
  ClickBefore[1] = column;
  ClickBefore[2] = code;
  PresetChange = 0;
  DisplayBtnEnable();
}

void Page_Preset::DisplayBtnEnable() {
  const ShowingRecord showing;
  const std::vector<QPushButton*>& buttons = Module1.SelectOrderBtn;
  auto set = [&buttons](std::size_t i, bool on) {
    if (i < buttons.size() && buttons[i] != nullptr) buttons[i]->setEnabled(on);
  };
  if (PresetChange == 1) {
    for (std::size_t i = 0; i < 8; ++i) set(i, false);
    return;
  }
  const bool loopCell = ClickBefore[0] == 0 || ClickBefore[0] == 1;
  for (std::size_t i = 2; i < 8; ++i) set(i, loopCell);
  set(0, !loopCell);
  set(1, !loopCell);
}

void Page_Preset::RunOrderEdit(int edit) {
  const Loop::Cell selected{static_cast<int>(ClickBefore[0]), static_cast<int>(ClickBefore[1])};
  const Loop::EditResult result = Loop::ApplyToShownPreset(static_cast<Loop::Edit>(edit), Module1.PresetNumber, selected);
  if (!result.accepted) {
    CurrentPrompts().Message(result.refusal);
  } else {
    // The highlight follows a moved element; other edits keep the cell.
    ClickBefore[0] = result.select.kind;
    ClickBefore[1] = result.select.column;
  }
  DisplayLoopOrder(Module1.PresetNumber);
  ChangedMouse(ClickBefore[0], ClickBefore[1]);
}

void Page_Preset::Btn_Parallel_Action() { RunOrderEdit(static_cast<int>(Loop::Edit::Parallel)); }
void Page_Preset::Btn_Split_Action() { RunOrderEdit(static_cast<int>(Loop::Edit::Split)); }
void Page_Preset::Btn_ABS_Action() { RunOrderEdit(static_cast<int>(Loop::Edit::ABS)); }
void Page_Preset::Btn_Carry_Action() { RunOrderEdit(static_cast<int>(Loop::Edit::Carry)); }
void Page_Preset::Btn_Left_Action() { RunOrderEdit(static_cast<int>(Loop::Edit::Left)); }
void Page_Preset::Btn_Right_Action() { RunOrderEdit(static_cast<int>(Loop::Edit::Right)); }
void Page_Preset::Btn_Up_Action() { RunOrderEdit(static_cast<int>(Loop::Edit::Up)); }
void Page_Preset::Btn_Down_Action() { RunOrderEdit(static_cast<int>(Loop::Edit::Down)); }
