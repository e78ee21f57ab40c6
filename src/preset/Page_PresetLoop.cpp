// The loop order grid of the Preset page and its eight order buttons. The
// grid's controls are made by the page's form; they reach the loop order
// editor through these operations.
#include "preset/Page_Preset.h"

void Page_Preset::DisplayLoopOrder(std::int64_t) {}

bool Page_Preset::CV_Cell_MouseDown(int, int, int, int) { return false; }

void Page_Preset::Btn_Parallel_Action() {}
void Page_Preset::Btn_Split_Action() {}
void Page_Preset::Btn_ABS_Action() {}
void Page_Preset::Btn_Carry_Action() {}
void Page_Preset::Btn_Left_Action() {}
void Page_Preset::Btn_Right_Action() {}
void Page_Preset::Btn_Up_Action() {}
void Page_Preset::Btn_Down_Action() {}
