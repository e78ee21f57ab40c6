#pragma once
// The transfer jobs with the TAVRIN: CONNECT (identity handshake), LOAD,
// DUMP (all or one area) and UPDATE (firmware), each run one step per tick
// of the Connect page's send, receive, time-out and status timers.
//
// No widgets here: the engine owns the step logic and the job state, and
// reaches the page only through TransferHost (status texts, progress,
// counters, message boxes, control lock, button states, timers). The page
// forwards its button presses and timer ticks to the engine; tests call the
// same methods directly to run a whole job without waiting on real time.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "link/FirmwareFile.h"
#include "link/SysExMessages.h"
#include "model/Module1.h"

// The four timers of a job.
enum class LinkTimer { Tx, Rx, Err, Disp };

// The rows chosen in DUMP AREA, FROM and TO (-1 when none is chosen).
struct DumpAreaRows {
  int Area = 0;
  int From = -1;
  int To = -1;
};

class TransferHost {
 public:
  virtual ~TransferHost() = default;

  // The main window's status display.
  virtual QString StatusText() const = 0;
  virtual void SetStatusText(const QString& text) = 0;
  virtual void SetProgress(int value) = 0;                // ProgressBar1, 0..100
  virtual void SetPercentText(const QString& text) = 0;   // Label_Percent
  virtual void SetCounterText(const QString& text) = 0;   // LabelS

  // Message boxes and the firmware file dialog.
  virtual void Message(const QString& text) = 0;
  virtual bool Confirm(const QString& text) = 0;
  // Asked before a LOAD replaces memory images that exist; true to go on.
  virtual bool ConfirmLoad();
  virtual QString OpenFirmwareFileName() = 0;  // empty when cancelled

  // Control lock around a job, and the buttons a job changes.
  virtual void EnabledStore() = 0;
  virtual void EnabledRecall() = 0;
  virtual void SetLoadEnabled(bool on) = 0;
  virtual void SetDumpEnabled(bool on) = 0;
  virtual void ControlArea(int flag) = 0;
  virtual void SetUpdateEnabled(bool on) = 0;
  virtual void EnableDataPages() = 0;  // PRESET, SONG/SET, SWITCH, GLOBAL
  virtual void DisplayFull() = 0;

  // What the page knows.
  virtual bool PortsChosen() const = 0;  // a row chosen in MIDI IN and in MIDI OUT
  virtual DumpAreaRows AreaRows() const = 0;

  // The page's memory image operations.
  virtual void FileMake() = 0;
  // Checks and decodes BufferIn; 0 when good, else `boxText` is the error
  // text with its position as the message box shows it.
  virtual int FileCheck(QString& boxText) = 0;
  // Offers to save the bytes just received (BufferIn) as a ".syx" file.
  virtual void SaveReceivedImage() = 0;

  // Timers: on (re)starts a timer's period from now, off stops it.
  virtual void SetTimer(LinkTimer timer, bool on) = 0;
  virtual bool TimerActive(LinkTimer timer) const = 0;
  // True while some page will still put a saved status text back (the
  // display reset here, or another page's own animation).
  virtual bool StatusResetPending() const { return TimerActive(LinkTimer::Disp); }
  // The period of the send and receive timers.
  virtual void SetStepPeriod(int ms) = 0;
};

// Message texts of the jobs.
namespace LinkText {
inline const QString Continue = QStringLiteral(" Do you want to continue?");
inline const QString Connecting = QStringLiteral("Connecting...");
inline const QString Loading = QStringLiteral("Loading...");
inline const QString Dumping = QStringLiteral("Dumping...");
inline const QString FirmwareUpdating = QStringLiteral("Firmware Updating...");
inline const QString FirmwareLoading = QStringLiteral("Firmware Loading...");
inline const QString NotConnected = QStringLiteral("Not Connected ...");
inline const QString NotConnectedOldFirmware = QStringLiteral("Not Connected...");
inline const QString CheckMidiDevice = QStringLiteral("Check MIDI Device !!!");
inline const QString NoResponse = QStringLiteral("No Response !!!");
inline const QString InvalidResponse = QStringLiteral("Invalid Response !!!");
inline const QString UpdateFirmware = QStringLiteral("Please, Update to the latest firmware !!!");
inline const QString Loaded = QStringLiteral("The Data has been successfully loaded.");
inline const QString Dumped = QStringLiteral("The Data has been successfully dumped.");
inline const QString FirmwareSent = QStringLiteral("The firmware has been successfully sent.");
inline const QString SelectPorts = QStringLiteral("Select MIDI IN and OUT !!!");
inline const QString InvalidFirmware = QStringLiteral("Invalid Firmware File !!!");
inline const QString SyxFileType = QStringLiteral("Syx File (*.syx)");
}  // namespace LinkText

// The Connect page properties that the jobs share with the page.
struct TransferProperties {
  std::array<std::int64_t, 4>& Add;  // dump area: code, FROM row, TO row
  std::int64_t& TxParameter;         // block messages of an area dump
  // Firmware lines: row n holds line n in bytes 0 .. FirmwareRow(n), the
  // position of its F7; FirmwareLine is the last line.
  std::vector<std::array<Byte, Firmware::MaxLineBytes>>& FirmwareBuffer;
  std::vector<std::int64_t>& FirmwareRow;
  std::int64_t& FirmwareLine;
  std::int64_t& FirmwareCnt;  // the line being sent
};

// Storage for the properties where there is no page (tests, benchmarks).
struct TransferPropertyStore {
  std::array<std::int64_t, 4> Add{};
  std::int64_t TxParameter = 0;
  std::vector<std::array<Byte, Firmware::MaxLineBytes>> FirmwareBuffer =
      std::vector<std::array<Byte, Firmware::MaxLineBytes>>(Firmware::MaxLines);
  std::vector<std::int64_t> FirmwareRow = std::vector<std::int64_t>(Firmware::MaxLines, 0);
  std::int64_t FirmwareLine = 0;
  std::int64_t FirmwareCnt = 0;
  TransferProperties Refs() {
    return {Add, TxParameter, FirmwareBuffer, FirmwareRow, FirmwareLine, FirmwareCnt};
  }
};

class TransferEngine {
 public:
  // Job codes (TmrType).
  enum Job : std::int64_t { None = 0, Handshake = 1, DumpAll = 2, DumpArea = 3, LoadAll = 4, FirmwareUpdate = 5 };
  // A refused answer is sent again at once; this many refusals in a row of
  // one step give the job up.
  static constexpr int MaxRefusals = 10;
  // Sends of one step without an answer before the job is given up.
  static constexpr int MaxTimeouts = 3;
  static constexpr int BufferSize = 1000;

  TransferEngine(TransferHost& host, TransferProperties properties, SharedState& state = Module1);

  // The four commands, as their buttons run them.
  void Btn_Connect_Action();
  void Btn_Load_Action();
  void Btn_Dump_Action();
  void Btn_Update_Action();
  // Reads a firmware file (the FIRMWARE button).
  void Btn_Firmware_Action();

  // The job start: counters, item range, both MIDI streams, timers, lock.
  void TmrRun1();

  // Timer handlers.
  void Tmr_Tx_Action();
  void Tmr_Rx_Action();
  void Tmr_Err_Action();
  void Tmr_Disp_Action();

  // Ends the running job at once, as a vanished port ends it (controls back,
  // timers off, the status as before the job, the memory images as they
  // were) but without a message: the user chose to.
  void Stop();

  // Refused answers of the current step so far.
  int Refusals() const { return refusals_; }
  // True when lines 0 to FirmwareLine each end with their F7 inside the
  // buffer, so that UPDATE has something whole to send.
  bool FirmwareReady() const;

 private:
  // Settle: the answer was taken, but the step had gone out more than once,
  // so another answer to it may still be on the way (see BeginSettle).
  enum class Outcome { Wait, Next, Settle, Finished };

  bool WriteMessage(const Byte* bytes, std::size_t count);
  bool WriteMessage(const std::vector<Byte>& message) { return WriteMessage(message.data(), message.size()); }
  bool SendItemBlocks(int blockType, std::int64_t item);
  void DrainInput();
  void ClearStepCounters();
  // The answer of a DUMP or UPDATE step names no item: after a step that
  // went out more than once, the answers to its other sends may come late
  // and would stand for the next step's. So the next step waits until each
  // of them has come and been dropped, or one time-out period has passed
  // without the next of them. `step` and `count` are the step's buffer and
  // fill level, the accepted answer at their start.
  void BeginSettle(Byte* step, std::int64_t& count);
  // Takes the whole messages out of the step buffer; true once every answer
  // still awaited has come.
  bool SettleAnswerCame();

  Outcome EvaluateIdentity(bool& oldFirmware);
  Outcome EvaluateDumpAck();
  Outcome EvaluateLoadItem();
  Outcome EvaluateFirmwareAck();
  // Counts a refused answer; false when the step has been refused too often
  // and the job was given up.
  bool Refused();

  void StepSent();
  void HandOver();
  void Finish(bool oldFirmware);
  void FinishFirmware();
  // After a DUMP that ended well: what it sent now matches the unit.
  void MarkDumpedKnown();
  // Ends a job that cannot go on: controls back, timers off, the message
  // (none when empty), and the status display as before the job (a
  // handshake leaves the unit not connected).
  void GiveUp(const QString& message);

  void ShowPercent(std::int64_t percent);
  bool ValidArea(const DumpAreaRows& rows) const;
  void SaveStatus();
  void StoreFirmware(const FirmwareLines& lines);

  TransferHost& host_;
  TransferProperties p_;
  SharedState& s_;
  int refusals_ = 0;
  int sends_ = 0;  // sends of the current step
  bool settling_ = false;
  int settleAnswers_ = 0;  // answers of the settled step still to come
  AnswerFilter filter_;    // keeps other devices' messages out of the steps
};
