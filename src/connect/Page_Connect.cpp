#include "connect/Page_Connect.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {
template <typename T>
T* Make(QWidget* parent, const char* name) {
  auto* w = new T(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}
QTimer* MakeTimer(QObject* parent, const char* name, int ms) {
  auto* t = new QTimer(parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setInterval(ms);
  t->setTimerType(Qt::PreciseTimer);
  return t;
}
}  // namespace

Page_Connect::Page_Connect(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Connect"));
  setFixedSize(1150, 675);
  PMenu_MidiIn = Make<QComboBox>(this, "PMenu_MidiIn");
  PMenu_MidiOut = Make<QComboBox>(this, "PMenu_MidiOut");
  Btn_Search = Make<QPushButton>(this, "Btn_Search");
  Btn_Connect = Make<QPushButton>(this, "Btn_Connect");
  Btn_New = Make<QPushButton>(this, "Btn_New");
  Btn_Open = Make<QPushButton>(this, "Btn_Open");
  Btn_Load = Make<QPushButton>(this, "Btn_Load");
  Btn_Save = Make<QPushButton>(this, "Btn_Save");
  Btn_Dump = Make<QPushButton>(this, "Btn_Dump");
  Btn_Show = Make<QPushButton>(this, "Btn_Show");
  Btn_Firmware = Make<QPushButton>(this, "Btn_Firmware");
  Btn_Update = Make<QPushButton>(this, "Btn_Update");
  Slider1 = Make<QSlider>(this, "Slider1");
  Slider1->setOrientation(Qt::Horizontal);
  Tmr_Disp = MakeTimer(this, "Tmr_Disp", 2000);
  Tmr_Rx = MakeTimer(this, "Tmr_Rx", 10);
  Tmr_Tx = MakeTimer(this, "Tmr_Tx", 10);
  Tmr_Err = MakeTimer(this, "Tmr_Err", 1000);
  CB_Area1 = Make<QComboBox>(this, "CB_Area1");
  CB_Area2 = Make<QComboBox>(this, "CB_Area2");
  CB_Area3 = Make<QComboBox>(this, "CB_Area3");
}
