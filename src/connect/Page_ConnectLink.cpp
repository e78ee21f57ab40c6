// Handlers of the device link on the Connect page: CONNECT, LOAD, DUMP,
// FIRMWARE, UPDATE and the transfer timers (port choice, speed and SEARCH are
// in Page_ConnectPorts.cpp).
// The device link replaces this file; until then the handlers do nothing,
// except the display reset, which OPEN and NEW already rely on.

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "model/Module1.h"

void Page_Connect::Btn_Connect_Action() {}
void Page_Connect::Btn_Load_Action() {}
void Page_Connect::Btn_Dump_Action() {}
void Page_Connect::Btn_Firmware_Action() {}
void Page_Connect::Btn_Update_Action() {}
void Page_Connect::Tmr_Rx_Action() {}
void Page_Connect::Tmr_Tx_Action() {}
void Page_Connect::Tmr_Err_Action() {}

// One start gives one run: the status display goes back 2 s after an
// operation ended. (The transfer counters are the device link's to clear.)
void Page_Connect::Tmr_Disp_Action() {
  MainWindow* main = MainWindow::Main();
  main->Label_Percent()->setText(QString());
  main->ProgressBar1()->setValue(0);
  Tmr_Disp->stop();
  main->Label_Connect()->setText(Module1.Connect_Status);
}
