// OPEN, NEW and SAVE of memory image files.

#include "connect/Page_Connect.h"

void Page_Connect::Btn_Open_Action() {}
void Page_Connect::Btn_New_Action() {}
void Page_Connect::Btn_Save_Action() {}
bool Page_Connect::FileSave(SaveSource) { return false; }
