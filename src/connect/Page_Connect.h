#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class QSlider;
class QTimer;

// The Connect page: MIDI ports, DATA IN, DATA OUT and FIRMWARE UPDATE.
class Page_Connect : public QWidget {
  Q_OBJECT
 public:
  explicit Page_Connect(QWidget* parent = nullptr);

  QComboBox* PMenu_MidiIn;
  QComboBox* PMenu_MidiOut;
  QPushButton* Btn_Search;
  QPushButton* Btn_Connect;
  QPushButton* Btn_New;
  QPushButton* Btn_Open;
  QPushButton* Btn_Load;
  QPushButton* Btn_Save;
  QPushButton* Btn_Dump;
  QPushButton* Btn_Show;
  QPushButton* Btn_Firmware;
  QPushButton* Btn_Update;
  QSlider* Slider1;
  QTimer* Tmr_Disp;
  QTimer* Tmr_Rx;
  QTimer* Tmr_Tx;
  QTimer* Tmr_Err;
  QComboBox* CB_Area1;
  QComboBox* CB_Area2;
  QComboBox* CB_Area3;
};
