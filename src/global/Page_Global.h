#pragma once

#include <QWidget>

class QTimer;

class Page_Global : public QWidget {
  Q_OBJECT
 public:
  explicit Page_Global(QWidget* parent = nullptr);
  void ResetPageProperties();
  void FillGlobalControls();
  void IniDisplayGlobalCB();

  // Runs the progress display after a copy.
  QTimer* Timer1;
};
