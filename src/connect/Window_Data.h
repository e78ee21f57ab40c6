#pragma once

#include <QString>

#include "app/AuxWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RoundRectangle;

// The data window: a byte viewer of the memory images behind an access code.
// There is at most one. It reads the memory images and never writes them.
class Window_Data : public AuxWindow {
  Q_OBJECT
 public:
  // The single instance, created on first use (a window that is closing
  // counts as gone: the next call makes a new one at the access step).
  static Window_Data* Instance();
  // The instance if it exists, without creating it.
  static Window_Data* Existing();

  ~Window_Data() override;

  // Controls by their form names.
  RoundRectangle* RoundRectangle2() const { return roundRectangle2_; }
  QLabel* Label3() const { return label3_; }
  QLineEdit* TextField1() const { return textField1_; }
  QPushButton* Btn_OK() const { return btn_OK_; }
  RoundRectangle* RoundRectangle1() const { return roundRectangle1_; }
  QLabel* Label1() const { return label1_; }
  QComboBox* CB_Area1() const { return cb_Area1_; }
  QLabel* Label2() const { return label2_; }
  QComboBox* CB_Area2() const { return cb_Area2_; }
  QPushButton* Btn_Show() const { return btn_Show_; }
  QLabel* Lb_Data() const { return lb_Data_; }

  // The access step: the entry against the installation's access code.
  void Btn_OK_Action();
  // AREA choice: snaps the text to a row and refills ADDRESS.
  void CB_Area1_TextChanged();
  void Btn_Show_Action();
  // Lists the bytes of the chosen record into Lb_Data.
  void Show_Data();

  // The byte listing of `count` bytes: "jjj : vvv" and six blanks per byte,
  // eight bytes a line, every line ended by the native line ending.
  static QString Listing(const unsigned char* bytes, int count);

 private:
  Window_Data();
  void BuildForm();
  void Event_Open();
  void FillAddressRows(int area);

  RoundRectangle* roundRectangle2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLineEdit* textField1_ = nullptr;
  QPushButton* btn_OK_ = nullptr;
  RoundRectangle* roundRectangle1_ = nullptr;
  QLabel* label1_ = nullptr;
  QComboBox* cb_Area1_ = nullptr;
  QLabel* label2_ = nullptr;
  QComboBox* cb_Area2_ = nullptr;
  QPushButton* btn_Show_ = nullptr;
  QLabel* lb_Data_ = nullptr;
};
