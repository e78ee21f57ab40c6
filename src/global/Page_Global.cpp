#include "global/Page_Global.h"

#include <QTimer>

Page_Global::Page_Global(QWidget* parent) : QWidget(parent), Timer1(new QTimer(this)) {
  setObjectName(QStringLiteral("Page_Global"));
  setFixedSize(1150, 675);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
}

void Page_Global::ResetPageProperties() {}
void Page_Global::FillGlobalControls() {}
void Page_Global::IniDisplayGlobalCB() {}
