#pragma once

#include <QWidget>

// The data window: a byte viewer of the memory images behind an access code.
// There is at most one.
class Window_Data : public QWidget {
  Q_OBJECT
 public:
  // The single instance, created on first use.
  static Window_Data* Instance();
  // The instance if it exists, without creating it.
  static Window_Data* Existing();

  ~Window_Data() override;

 private:
  Window_Data();
};
