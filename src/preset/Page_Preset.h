#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class Canvas;
class Oval;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RoundRectangle;

// The Preset page: the preset list, the routing grid, the MIDI messages and
// expression pedal, title, tempo and volumes, and the IA switch panel of
// the shown preset (Module1.PresetNumber).
//
// Its display operations reach their controls through the shared control
// tables, never through `this`, so they give the same result on any
// instance. The code lives in several files, one per section:
//   Page_Preset.cpp      form, preset list, title, tempo and volumes
//   Page_PresetIa.cpp    IA switch panel
//   Page_PresetLoop.cpp  loop order grid and its order buttons
//   Page_PresetMidi.cpp  MIDI messages and expression pedal
class Page_Preset : public QWidget {
  Q_OBJECT
 public:
  explicit Page_Preset(QWidget* parent = nullptr);

  // Any of the page's 153 controls by its form name, typed by its kind;
  // nullptr when the name or the kind is wrong.
  template <typename T>
  T* Control(const QString& name) const {
    return qobject_cast<T*>(controls_.value(name));
  }
  // The controls that the main window's tables and the page's handlers use.
  QListWidget* LB_PresetList() const { return lbPresetList_; }
  QLineEdit* TF_PresetTitle() const { return tfPresetTitle_; }
  QComboBox* CB_BpmPreset() const { return cbBpmPreset_; }
  QComboBox* CB_VolA() const { return cbVolA_; }
  QComboBox* CB_VolB() const { return cbVolB_; }
  QCheckBox* CH_Midi() const { return chMidi_; }
  QCheckBox* CH_Page() const { return chPage_; }
  QPushButton* Btn_Dec() const { return btnDec_; }
  QPushButton* Btn_Inc() const { return btnInc_; }
  // Oval1 .. Oval10 as Oval(1) .. Oval(10); the same for the other numbered
  // controls (LbSw01 .. LbSw10 as LbSw(1) .. LbSw(10)).
  Oval* OvalN(int n) const;
  QLabel* LbSw(int n) const;
  QLabel* Lb_PageTitle() const;
  QLabel* Lb_PageNumber() const;
  QComboBox* PsM_CB(int n) const;      // 1..20
  QLabel* LL_1Midi(int n) const;       // 1..4
  QLabel* LL_2Midi(int n) const;       // 1..20
  RoundRectangle* Bar(int n) const;    // 1..4
  QPushButton* Btn_Midi(int n) const;  // 1..4
  // The order buttons in the order of the order button table: Btn_Parallel,
  // Btn_Split, Btn_ABS, Btn_Carry, Btn_Left, Btn_Right, Btn_Up, Btn_Down.
  QPushButton* OrderButton(int index) const;
  Canvas* CV_In() const;
  // Loop cell (CV_Loop<row><column>) and joint cell (CV_Signal<row><column>),
  // row 0 the lower row, column 0..10.
  Canvas* CV_Loop(int row, int column) const;
  Canvas* CV_Signal(int row, int column) const;

  // ---- Page properties (the loop order editor's), with their start values.
  std::int64_t SearchRow = 0;
  std::int64_t OrderEnd = 0;
  std::int64_t MixerStart = 0;
  std::int64_t MixerEnd = 0;
  std::int64_t SplitStart = 0;
  std::int64_t SplitEnd = 0;
  std::int64_t Real1 = 0;
  std::int64_t Real2 = 0;
  std::int64_t Real3 = 0;
  std::array<std::array<std::int64_t, 13>, 3> DrawSg{};
  std::array<std::array<std::int64_t, 13>, 3> DrawLp{};
  std::array<std::int64_t, 4> ClickBefore{};
  std::array<std::array<std::int64_t, 13>, 5> MouseEnable{};
  // 1 while no cell of the loop grid is selected.
  std::int64_t PresetChange = 1;

  // Puts all 14 page properties back to their start values.
  void ResetPageProperties();

  // ---- Preset list, selection and title (Page_Preset.cpp).
  // The full refresh after new data: preset 0, MIDI tab 0, the first switch
  // page with an IA switch, value lists refilled, list rebuilt.
  void IniDisplayPreset();
  // Shows the title of preset n (0..640) in the title field.
  void DisplayPresetTitle(std::int64_t n);
  // The selected row of the preset list changed (no row: the global preset).
  void LB_PresetList_Change();
  // The user changed the title text: stores it into the shown preset and
  // rewrites the rows that show it.
  void TF_PresetTitle_TextEdited();
  // Refills the MIDI, tempo and volume value lists.
  void FillCB();

  // ---- Tempo and volumes (Page_Preset.cpp).
  void DisplayBpmVol(std::int64_t n);
  void CB_BpmPreset_TextChanged();
  void CB_VolA_TextChanged();
  void CB_VolB_TextChanged();

  // ---- IA switch panel (Page_PresetIa.cpp).
  void DisplaySwitchTitle(std::int64_t page);
  void DisplaySwitchLed(std::int64_t page);
  // 1 when switch n (0..9) of page PresetPgNr is an IA switch.
  std::int64_t CheckSwitchMouse(std::int64_t n);
  // The first switch page with an IA switch (0 when none); stored in
  // PresetPgNr.
  std::int64_t SearchIaPage();
  void ChangedIaSwitch(std::int64_t n);
  // LED n (1..10).
  void Oval_MouseEnter(int n);
  bool Oval_MouseDown(int n, int x, int y);
  void Btn_Dec_Action();
  void Btn_Inc_Action();

  // ---- Loop order grid (Page_PresetLoop.cpp).
  // Redraws the grid of preset n and the order buttons' enabled states.
  void DisplayLoopOrder(std::int64_t preset);
  // A press on a grid cell: kind 0 lower loop, 1 upper loop, 2 lower joint,
  // 3 upper joint; column 0..10. Returns false.
  bool CV_Cell_MouseDown(int kind, int column, int x, int y);
  // Selects the cell when it may be selected: the cell selected before gets
  // its normal picture back, this one its highlighted picture.
  void ChangedMouse(std::int64_t kind, std::int64_t column);
  // The order buttons for the selection: none, a loop cell or a joint cell.
  void DisplayBtnEnable();
  void Btn_Parallel_Action();
  void Btn_Split_Action();
  void Btn_ABS_Action();
  void Btn_Carry_Action();
  void Btn_Left_Action();
  void Btn_Right_Action();
  void Btn_Up_Action();
  void Btn_Down_Action();

  // ---- MIDI messages and expression pedal (Page_PresetMidi.cpp).
  // Shows MIDI tab 0..3 (3: expression pedal) of the shown preset.
  void DisplayMidiPage(std::int64_t tab);
  // Refills the value lists of the 20 MIDI combo boxes.
  void FillMidiCB();
  // Tab button n (1..4).
  void Btn_Midi_Action(int n);
  // MIDI combo box k (1..20), row (k - 1) / 5, column (k - 1) % 5.
  void PsM_CB_TextChanged(int k);
  // Stores the choice in the grid box of row 0..3, column 0..4 into the shown
  // preset for the shown tab, then redraws the tab.
  void ChangedPsMidiCB(std::int64_t row, std::int64_t column);

 private:
  void BuildForm();
  void BindHandlers();
  // One order button: runs the edit on the shown preset, shows a refusal,
  // redraws and selects again.
  void RunOrderEdit(int edit);
  // Stores the selected row of volume box `box` (0 A, 1 B) into byte `at`.
  void StoreVolume(int box, int at);

  // The 153 controls by name.
  QHash<QString, QObject*> controls_;
  QListWidget* lbPresetList_ = nullptr;
  QLineEdit* tfPresetTitle_ = nullptr;
  QComboBox* cbBpmPreset_ = nullptr;
  QComboBox* cbVolA_ = nullptr;
  QComboBox* cbVolB_ = nullptr;
  QCheckBox* chMidi_ = nullptr;
  QCheckBox* chPage_ = nullptr;
  QPushButton* btnDec_ = nullptr;
  QPushButton* btnInc_ = nullptr;
};
