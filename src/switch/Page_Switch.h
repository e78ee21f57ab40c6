#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

class QComboBox;

// The Switch page: six switch pages of ten footswitches, the choice of a
// switch, the switch and page titles, and the switch function editor with
// the switch's MIDI messages below.
//
// Every operation reaches the page's controls through the control tables of
// Module1, never through its own instance, so the main window may run them on
// any instance. Where they live:
//   Page_SwitchForm.cpp    the form: controls, geometry, tab order, bindings
//   Page_Switch.cpp        navigation and the choice of a switch
//   Page_SwitchTitles.cpp  switch and page titles
//   Page_SwitchEditor.cpp  the switch function editor (MAIN and AUDIO groups)
//   Page_SwitchMidi.cpp    the switch's MIDI messages (MIDI group)
class Page_Switch : public QWidget {
  Q_OBJECT
 public:
  explicit Page_Switch(QWidget* parent = nullptr);

  // Any control of the page by its form name, typed by its kind; nullptr
  // when the name or the kind is wrong.
  template <typename T>
  T* Control(const QString& name) const {
    return findChild<T*>(name);
  }

  // Puts the page's own properties back to their start values (it has none;
  // the selection lives in Module1).
  void ResetPageProperties();

  // ---- Navigation and the choice of a switch.
  // The reset after new data: PAGE 1, switch 1, lists filled, switch shown.
  void IniDisplaySwitch();
  // Chooses switch n (0 to 9) of the shown switch page and shows it.
  void DisplaySwitchAction(std::int64_t n);
  void Btn_Dec_Action();
  void Btn_Inc_Action();

  // ---- Titles.
  // Page number, page title and the ten switch titles of switch page p.
  void DisplaySwitchTitle(std::int64_t p);
  // Stores title field n: 0 to 9 a switch title, 10 the page title.
  void ChangedTitleTF(int n);

  // ---- Switch function editor (MAIN and AUDIO groups).
  // Clears and fills every list of the three groups.
  void FillSwitchCB();
  // The editor's one display routine: shows switch n of the shown page.
  void DisplaySwitchCB(std::int64_t n);
  void DisplayChangeAudio(std::int64_t n);
  // Arranges captions, lists and enabled states for switch n's type.
  void FillSwitchTypeChange(std::int64_t n);
  // Writers: MAIN row k (0 to 5); AUDIO row r, column 0 LOOP or 1 POLARITY.
  void ChangedTypeCB(int k);
  void ChangedAudioCB(int r, int column);
  // The user's changes of the fourteen editor combo boxes.
  void ComboBox1_TextChanged(QComboBox* box);
  void ComboBox2_TextChanged(QComboBox* box);
  void ComboBox3_TextChanged(QComboBox* box);
  void ComboBox4_TextChanged(QComboBox* box);
  void ComboBox5_TextChanged(QComboBox* box);
  void ComboBox6_TextChanged(QComboBox* box);
  void ComboBox7_TextChanged(QComboBox* box);
  void ComboBox8_TextChanged(QComboBox* box);
  void ComboBox9_TextChanged(QComboBox* box);
  void ComboBox10_TextChanged(QComboBox* box);
  void ComboBox11_TextChanged(QComboBox* box);
  void ComboBox12_TextChanged(QComboBox* box);
  void ComboBox13_TextChanged(QComboBox* box);
  void ComboBox14_TextChanged(QComboBox* box);

  // ---- The switch's MIDI messages (MIDI group).
  // Shows the four MIDI messages of switch n; called last by DisplaySwitchCB.
  void DisplayChangeMidi(std::int64_t n);
  // Stores grid row `row` (0 to 3), column `column` (0 to 4).
  void ChangedMidiCB(int row, int column);
  // The user's changes of the twenty grid combo boxes; box 15 + r + 4c
  // stands at grid row r, column c.
  void ComboBox15_TextChanged(QComboBox* box);
  void ComboBox16_TextChanged(QComboBox* box);
  void ComboBox17_TextChanged(QComboBox* box);
  void ComboBox18_TextChanged(QComboBox* box);
  void ComboBox19_TextChanged(QComboBox* box);
  void ComboBox20_TextChanged(QComboBox* box);
  void ComboBox21_TextChanged(QComboBox* box);
  void ComboBox22_TextChanged(QComboBox* box);
  void ComboBox23_TextChanged(QComboBox* box);
  void ComboBox24_TextChanged(QComboBox* box);
  void ComboBox25_TextChanged(QComboBox* box);
  void ComboBox26_TextChanged(QComboBox* box);
  void ComboBox27_TextChanged(QComboBox* box);
  void ComboBox28_TextChanged(QComboBox* box);
  void ComboBox29_TextChanged(QComboBox* box);
  void ComboBox30_TextChanged(QComboBox* box);
  void ComboBox31_TextChanged(QComboBox* box);
  void ComboBox32_TextChanged(QComboBox* box);
  void ComboBox33_TextChanged(QComboBox* box);
  void ComboBox34_TextChanged(QComboBox* box);

  // The handler that the form binds to combo box `number` (1 to 34), so that
  // a test can check the binding without the handlers' behaviour.
  using ComboHandler = void (Page_Switch::*)(QComboBox*);
  static ComboHandler ComboBoxHandler(int number);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildForm();
  void BindHandlers();
};
