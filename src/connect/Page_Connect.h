#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Module1.h"

class QComboBox;
class QPushButton;
class TransferEngine;
class TransferHost;
class QSlider;
class QTimer;

// The Connect page: MIDI ports, DATA IN, DATA OUT and FIRMWARE UPDATE.
//
// The page hosts the operations of the device link as well; their handlers
// live in Page_ConnectPorts.cpp (SEARCH, port menus, speed) and
// Page_ConnectLink.cpp (the transfer jobs and timers). Everything else (the form, the dump area
// choice, the control lock, OPEN / SAVE / NEW) lives in Page_Connect*.cpp.
class Page_Connect : public QWidget {
  Q_OBJECT
 public:
  explicit Page_Connect(QWidget* parent = nullptr);
  ~Page_Connect() override;

  // ---- Controls that other code addresses, by their form names.
  QComboBox* PMenu_MidiIn = nullptr;
  QComboBox* PMenu_MidiOut = nullptr;
  QPushButton* Btn_Search = nullptr;
  QPushButton* Btn_Connect = nullptr;
  QPushButton* Btn_New = nullptr;
  QPushButton* Btn_Open = nullptr;
  QPushButton* Btn_Load = nullptr;
  QPushButton* Btn_Save = nullptr;
  QPushButton* Btn_Dump = nullptr;
  QPushButton* Btn_Show = nullptr;
  QPushButton* Btn_Firmware = nullptr;
  QPushButton* Btn_Update = nullptr;
  QSlider* Slider1 = nullptr;
  QTimer* Tmr_Disp = nullptr;
  QTimer* Tmr_Rx = nullptr;
  QTimer* Tmr_Tx = nullptr;
  QTimer* Tmr_Err = nullptr;
  QComboBox* CB_Area1 = nullptr;
  QComboBox* CB_Area2 = nullptr;
  QComboBox* CB_Area3 = nullptr;

  // Any of the page's 45 controls (labels and frames included) by name,
  // typed by its kind; nullptr when the name or the kind is wrong.
  template <typename T>
  T* Control(const QString& name) const {
    return findChild<T*>(name);
  }

  // ---- Page properties, with their start values.
  static constexpr int FirmwareRows = 10001;  // lines 0 to 10000
  static constexpr int FirmwareCols = 51;     // bytes 0 to 50 of a line

  // Block messages that an area DUMP sends (divisor of its progress).
  std::int64_t TxParameter = 0;
  // First fault of the last dump image check: block type, item, block index.
  std::array<std::int64_t, 4> ErrorAddress{};
  QString ErrorString;
  std::vector<std::array<Byte, FirmwareCols>> FirmwareBuffer;  // FirmwareRows rows
  std::int64_t FirmwareLine = 0;
  std::vector<std::int64_t> FirmwareRow;  // FirmwareRows entries
  std::int64_t FirmwareCnt = 0;
  // Enabled states of the ten transfer and file buttons saved by the lock.
  std::array<bool, 14> ControlEnabled{};
  // The dump area of a DUMP: area code, first item, number of further items.
  std::array<std::int64_t, 4> Add{};

  // ---- Handlers of the device link: ports and speed (Page_ConnectPorts.cpp),
  // then the transfer jobs and timers (Page_ConnectLink.cpp).
  void PMenu_MidiIn_Change();
  void PMenu_MidiOut_Change();
  void Btn_Search_Action();
  void Slider1_ValueChanged();
  void Btn_Connect_Action();
  void Btn_Load_Action();
  void Btn_Dump_Action();
  void Btn_Firmware_Action();
  void Btn_Update_Action();
  void Tmr_Disp_Action();
  void Tmr_Rx_Action();
  void Tmr_Tx_Action();
  void Tmr_Err_Action();

  // ---- Files: OPEN, NEW, SAVE.
  void Btn_Open_Action();
  void Btn_New_Action();
  void Btn_Save_Action();
  // The steps of SAVE; true when the file was written.
  bool SaveEdit();
  // Asked before OPEN, NEW or LOAD replaces memory images that exist, with
  // `before` naming the command in the question about unsaved edits; Save
  // there runs SAVE first. True when the command may go on.
  bool AskBeforeReplacing(const QString& before);
  // What FileSave writes: the encoding of the memory images (BufferOut, as
  // SAVE leaves it) or the dump image that the unit sent in a LOAD whose
  // check failed (BufferIn), which is what the user is offered to keep.
  enum class SaveSource { Encoded, Received };
  // Asks for a file name, adds ".syx" when it lacks it, and writes the
  // 175140 bytes whole or not at all. Returns true when a file was written.
  bool FileSave(SaveSource source);
  // Checks BufferIn as a dump image and, only when it is wholly valid,
  // decodes it and enables SAVE (and DUMP with the area lists while
  // connected). 0 valid, 1 fault (ErrorString, ErrorAddress tell which).
  int FileCheck();
  // The message box text of the last fault that FileCheck found.
  QString FileCheckErrorText() const;

  // ---- Dump area choice.
  void CB_Area1_TextChanged();
  void CB_Area2_TextChanged();
  void CB_Area3_TextChanged();
  // Back to " ALL DATA" with FROM and TO empty and disabled; DUMP AREA
  // enabled when flag is not 0.
  void ControlArea(int flag);

  // ---- Lock around a transfer.
  // Saves the ten buttons' states and disables them, the area boxes and the
  // page buttons. A second call before EnabledRecall does nothing. The focus
  // on any of them goes to no control, not on to the next control; where it
  // lay on the running job's own button, the step that ends the job gives it
  // back (see the timer handlers).
  void EnabledStore();
  // Gives the buttons their saved states back and derives the rest.
  void EnabledRecall();
  bool Locked() const { return locked_; }

 signals:
  // The lock has just been released: the job is over, before it says how it
  // ended. Whatever was asked only because it ran no longer applies.
  void Unlocked();

 public:
  // ---- Firmware procedure window.
  void Btn_Show_Action();

  // ---- Status display of an operation.
  // Shows `text` and 0 % through the main window's one status rule, which
  // the copy animation of the Global page shares.
  void StatusBegin(const QString& text);
  // Shows 100 % and starts the 2-second reset.
  void StatusDone();

  // ---- The transfer jobs behind CONNECT, LOAD, DUMP and UPDATE; the timer
  // handlers run their steps (Page_ConnectLink.cpp).
  TransferEngine& Link();

 private:
  void BuildForm();
  void BindHandlers();
  // The button that starts the running job: CONNECT, LOAD, DUMP or UPDATE.
  QPushButton* JobButton() const;
  // Runs one step of the running job; where the step ends it, with every
  // box it ends with closed, the focus goes back to the job's button.
  void Step(void (TransferEngine::*step)());

  bool locked_ = false;
  // The job's button where the lock took the focus from it.
  QPointer<QPushButton> focusBack_;
  bool everStored_ = false;
  std::shared_ptr<TransferHost> linkHost_;
  std::shared_ptr<TransferEngine> link_;
};
