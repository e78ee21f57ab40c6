/*
 * Brings up the firmware window on request.
 */
#include "connect/Page_Connect.h"
#include "connect/Window_Firmware.h"

void Page_Connect::Btn_Show_Action() {
  Window_Firmware* w = Window_Firmware::Instance();
  w->show();
  // An already visible window is not restacked by show().
  w->raise();
  w->activateWindow();
}
