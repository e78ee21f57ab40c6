#pragma once
// A Connect page stand-in for the transfer engine, with a virtual clock: the
// four timers are due times on that clock, and Advance() fires them in time
// order by calling the engine's handlers directly. A whole LOAD thus runs in
// milliseconds of real time, and times (three sends 1000 ms apart, the status
// reset 2000 ms after the end) are exact on the virtual clock.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

#include "link/TransferEngine.h"

class TransferTestHost : public TransferHost {
 public:
  // ---- The status display.
  QString StatusText() const override { return status; }
  void SetStatusText(const QString& text) override { status = text; }
  void SetProgress(int value) override { progress = value; }
  void SetPercentText(const QString& text) override { percent = text; }
  void SetCounterText(const QString& text) override {
    counter = text;
    if (onCounter) onCounter(text);
  }
  QString status = QStringLiteral("Not Connected ...");
  int progress = 0;
  QString percent;
  QString counter;
  std::function<void(const QString&)> onCounter;

  // ---- Message boxes.
  void Message(const QString& text) override {
    messages << text;
    if (onMessage) onMessage(text);
  }
  bool Confirm(const QString& text) override {
    confirms << text;
    if (confirmAnswers.empty()) return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
  }
  QString OpenFirmwareFileName() override {
    fileDialogs += 1;
    if (firmwareFiles.empty()) return QString();
    QString f = firmwareFiles.front();
    firmwareFiles.pop_front();
    return f;
  }
  QStringList messages;
  QStringList confirms;
  std::deque<bool> confirmAnswers;
  std::deque<QString> firmwareFiles;
  int fileDialogs = 0;
  std::function<void(const QString&)> onMessage;

  // ---- Controls.
  void EnabledStore() override {
    locked = true;
    stores += 1;
  }
  void EnabledRecall() override {
    locked = false;
    recalls += 1;
  }
  void SetLoadEnabled(bool on) override { loadEnabled = on; }
  void SetDumpEnabled(bool on) override { dumpEnabled = on; }
  void ControlArea(int flag) override { controlArea = flag; }
  void SetUpdateEnabled(bool on) override { updateEnabled = on; }
  void EnableDataPages() override { dataPages = true; }
  void DisplayFull() override { displayFulls += 1; }
  bool locked = false;
  int stores = 0;
  int recalls = 0;
  bool loadEnabled = false;
  bool dumpEnabled = false;
  bool updateEnabled = false;
  int controlArea = -1;
  bool dataPages = false;
  int displayFulls = 0;

  bool PortsChosen() const override { return portsChosen; }
  DumpAreaRows AreaRows() const override { return area; }
  bool portsChosen = true;
  DumpAreaRows area;

  // ---- Memory image operations.
  void FileMake() override {
    fileMakes += 1;
    if (onFileMake) onFileMake();
  }
  int FileCheck(QString& boxText) override {
    fileChecks += 1;
    return onFileCheck ? onFileCheck(boxText) : 0;
  }
  void SaveReceivedImage() override { saves += 1; }
  int fileMakes = 0;
  int fileChecks = 0;
  int saves = 0;
  std::function<void()> onFileMake;
  std::function<int(QString&)> onFileCheck;

  // ---- Timers on the virtual clock.
  void SetTimer(LinkTimer timer, bool on) override {
    auto& t = timers[Index(timer)];
    t.on = on;
    if (on) t.due = now + t.period;
  }
  bool TimerActive(LinkTimer timer) const override { return timers[Index(timer)].on; }
  void SetStepPeriod(int ms) override {
    for (LinkTimer timer : {LinkTimer::Tx, LinkTimer::Rx}) {
      auto& t = timers[Index(timer)];
      t.period = ms;
      if (t.on) t.due = now + ms;  // a new period restarts a running timer
    }
  }
  struct Timer {
    bool on = false;
    std::int64_t period = 0;
    std::int64_t due = 0;
  };
  std::array<Timer, 4> timers{{{false, 10, 0}, {false, 10, 0}, {false, 1000, 0}, {false, 2000, 0}}};
  std::int64_t now = 0;  // virtual milliseconds
  static std::size_t Index(LinkTimer t) { return static_cast<std::size_t>(t); }
  bool Any() const {
    for (const auto& t : timers)
      if (t.on) return true;
    return false;
  }
  // A job runs while its send, receive or time-out timer runs.
  bool JobRunning() const { return timers[0].on || timers[1].on || timers[2].on; }

  // Fires the timer that is due first (send, receive, time-out, display in
  // that order on a tie) and returns it; false when no timer runs.
  bool FireNext(TransferEngine& engine, LinkTimer* fired = nullptr) {
    int next = -1;
    for (int i = 0; i < 4; ++i)
      if (timers[i].on && (next < 0 || timers[i].due < timers[next].due)) next = i;
    if (next < 0) return false;
    auto& t = timers[next];
    now = t.due;
    t.due += t.period;  // repeating, as the Connect page's timers are
    if (fired) *fired = static_cast<LinkTimer>(next);
    switch (static_cast<LinkTimer>(next)) {
      case LinkTimer::Tx: engine.Tmr_Tx_Action(); break;
      case LinkTimer::Rx: engine.Tmr_Rx_Action(); break;
      case LinkTimer::Err: engine.Tmr_Err_Action(); break;
      case LinkTimer::Disp: engine.Tmr_Disp_Action(); break;
    }
    return true;
  }
  // Runs until the job has ended (the status reset may still be pending),
  // or `limit` virtual milliseconds have passed. Returns false on the limit.
  bool RunJob(TransferEngine& engine, std::int64_t limit = 100'000'000) {
    const std::int64_t end = now + limit;
    while (JobRunning()) {
      if (now > end) return false;
      FireNext(engine);
    }
    return true;
  }
  // Runs every timer, the status reset included, until none is left.
  bool RunAll(TransferEngine& engine, std::int64_t limit = 100'000'000) {
    const std::int64_t end = now + limit;
    while (Any()) {
      if (now > end) return false;
      FireNext(engine);
    }
    return true;
  }
};
