#pragma once

#include <QWidget>

class Page_Switch : public QWidget {
  Q_OBJECT
 public:
  explicit Page_Switch(QWidget* parent = nullptr);
  void ResetPageProperties();
  void IniDisplaySwitch();
  void DisplaySwitchCB(std::int64_t sw);
};
