#include "app/MainWindow.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"

namespace {
// Builds a table of `count` controls, entry i from `at(i)`, and hands it over
// whole.
template <typename T, typename F>
std::vector<T*> Table(int count, F at) {
  std::vector<T*> table(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) table[static_cast<std::size_t>(i)] = at(i);
  return table;
}
}  // namespace

void MainWindow::FillPresetTables() {
  const Page_Preset* p = page_Preset1_;
  Module1.SelectPsMidi_BR = Table<RoundRectangle>(4, [p](int i) { return p->Bar(i + 1); });
  Module1.SelectPsVol_CB = {p->CB_VolA(), p->CB_VolB()};
  // Index 5 × row + column.
  Module1.SelectPsMidi_CB = Table<QComboBox>(20, [p](int i) { return p->PsM_CB(i + 1); });
  Module1.SelectPsMidi1_LL = Table<QLabel>(4, [p](int i) { return p->LL_1Midi(i + 1); });
  Module1.SelectPsMidi2_LL = Table<QLabel>(20, [p](int i) { return p->LL_2Midi(i + 1); });
  // Parallel, Split, ABS, Carry, Left, Right, Up, Down.
  Module1.SelectOrderBtn = Table<QPushButton>(8, [p](int i) { return p->OrderButton(i); });
  Module1.SelectPreset_OV = Table<Oval>(10, [p](int i) { return p->OvalN(i + 1); });
  std::vector<QLabel*> titles = Table<QLabel>(10, [p](int i) { return p->LbSw(i + 1); });
  titles.push_back(p->Lb_PageTitle());
  titles.push_back(p->Lb_PageNumber());
  Module1.SelectPsTitle_LL = std::move(titles);
}

void MainWindow::FillLoopGridTables() {
  const Page_Preset* p = page_Preset1_;
  Module1.SelectIn_CV = {p->CV_In()};
  // The index is the grid column; row 0 is the lower row.
  Module1.SelectLpLo_CV = Table<Canvas>(11, [p](int c) { return p->CV_Loop(0, c); });
  Module1.SelectLpHi_CV = Table<Canvas>(11, [p](int c) { return p->CV_Loop(1, c); });
  Module1.SelectSgLo_CV = Table<Canvas>(11, [p](int c) { return p->CV_Signal(0, c); });
  Module1.SelectSgHi_CV = Table<Canvas>(11, [p](int c) { return p->CV_Signal(1, c); });
}
