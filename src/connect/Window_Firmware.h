#pragma once

#include "app/AuxWindow.h"

class QLabel;

// The firmware procedure window: the steps of a firmware update as text.
// There is at most one; it holds no state.
class Window_Firmware : public AuxWindow {
  Q_OBJECT
 public:
  // The single instance, created and built on first use.
  static Window_Firmware* Instance();
  // The instance if it exists, without creating it.
  static Window_Firmware* Existing();

  ~Window_Firmware() override;

  // The labels by their names (there is no Lb14).
  QLabel* Label(const char* name) const;

 private:
  Window_Firmware();
};
