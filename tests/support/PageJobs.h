#pragma once
// Runs a job of the Connect page to its end without waiting for real time.

#include <QTimer>

#include "connect/Page_Connect.h"

// Ticks the job's timers by calling their handlers, as the timers would:
// send and receive in turn, and the time-out handler once the receive timer
// has waited 1000 ms worth of its periods. True when the job ended.
inline bool RunPageJob(Page_Connect& page) {
  int waited = 0;
  for (int tick = 0; tick < 100000; ++tick) {
    if (page.Tmr_Tx->isActive()) {
      page.Tmr_Tx_Action();
      waited = 0;
    } else if (page.Tmr_Rx->isActive()) {
      page.Tmr_Rx_Action();
      if (page.Tmr_Rx->isActive() && ++waited * page.Tmr_Rx->interval() >= page.Tmr_Err->interval()) {
        page.Tmr_Err_Action();
        waited = 0;
      }
    } else {
      return true;
    }
  }
  return false;
}
