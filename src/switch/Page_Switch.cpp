#include "switch/Page_Switch.h"

Page_Switch::Page_Switch(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Switch"));
  setFixedSize(1150, 675);
}

void Page_Switch::ResetPageProperties() {}
void Page_Switch::IniDisplaySwitch() {}
void Page_Switch::DisplaySwitchCB(std::int64_t) {}
