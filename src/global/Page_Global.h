#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;
class QPushButton;
class QTimer;

// The Global page: the 31 global settings in the MIDI, AUDIO and OTHERS
// panels and the COPY panel. Its operations reach the setting and copy
// combo boxes only through the shared control tables, so they act on the
// embedded page whichever instance they run on.
class Page_Global : public QWidget {
  Q_OBJECT
 public:
  explicit Page_Global(QWidget* parent = nullptr);

  // Any control of the page by its form name, typed by its kind; nullptr
  // when the name or the kind is wrong.
  template <typename T>
  T* Control(const QString& name) const {
    return findChild<T*>(name);
  }

  // The page keeps no display state of its own between refreshes; the copy
  // animation's Counter belongs to the running animation and stays.
  void ResetPageProperties();

  // Empties and refills the rows of the 31 setting and 8 copy combo boxes.
  void FillGlobalControls();
  // Shows DataGlobal in the setting combo boxes with both enable rules, and
  // row 0 in the copy combo boxes. Writes nothing.
  void IniDisplayGlobalCB();
  // Stores the selected row of setting `index` (0 to 30) into DataGlobal.
  void ChangedGlobalCB(std::int64_t index);
  // The text-changed handler of every setting combo box: snaps the text to
  // a row and stores it under the box's setting index.
  void CB_Setting_TextChanged(int index);

  // ---- COPY panel.
  // The row rule of the seven copy combo boxes other than FROM.
  void CB_Copy_TextChanged(int copyIndex);
  // FROM: the row rule, then TO's rows begin at the chosen preset.
  void CB_CopyPreset3_TextChanged();
  void Btn_CopyPreset_Action();
  void Btn_CopySong_Action();
  void Btn_CopySet_Action();
  // Starts the "Copying..." display.
  void TmrRun2();
  void Timer1_Action();

  // Runs the progress display after a copy.
  QTimer* Timer1 = nullptr;
  // Ticks of the copy animation, in steps of 10.
  std::int64_t Counter = 0;

 private:
  void BuildForm();
  void BindHandlers();
  void BindCopyHandlers();  // Page_GlobalCopy.cpp
};
