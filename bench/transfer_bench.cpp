// A full LOAD and a full DUMP against the simulated unit, paced by the
// Connect page's real timers at MIDI speed 10 ms, beside the pacing floor of
// the design: 2486 steps (1243 items, each one send tick and one receive
// tick) of MidiSpeed each. A third case runs the same LOAD with the timer
// handlers called back to back, which is the work the program itself does
// per job.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "link/MidiKit.h"
#include "model/Module1.h"
#include "support/OwnUserSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnitKit.h"

namespace {

constexpr int kSteps = 2486;
constexpr int kMidiSpeed = 10;

struct Bench {
  std::shared_ptr<SimulatedUnit> unit = std::make_shared<SimulatedUnit>();
  ScriptedPrompts prompts;
  Page_Connect* page = nullptr;

  Bench() {
    MainWindow::Discard();
    Module1.ResetToStart();
    unit->FillPattern(1);
    InstallMidiKit(std::make_unique<SimulatedUnitKit>(unit));
    page = MainWindow::Main()->Page_Connect1();
    for (QComboBox* menu : {page->PMenu_MidiIn, page->PMenu_MidiOut}) {
      menu->setCurrentIndex(0);
      emit menu->activated(0);
    }
    Module1.MidiSpeed = kMidiSpeed;
  }
  ~Bench() {
    MainWindow::Discard();
    Module1.ResetToStart();
    InstallMidiKit(nullptr);
  }
  // Lets the page's timers run until `done` or the bound (two minutes).
  template <typename Done>
  bool Run(Done done) {
    QDeadlineTimer bound(120000);
    // Wakes the wait below should the job stop ticking.
    QTimer guard;
    guard.start(1000);
    while (!done() && !bound.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
  }
  bool Finished(const QString& message) {
    return Run([&] { return prompts.messages.contains(message); });
  }
  bool Connect() {
    page->Btn_Connect->click();
    return Run([&] { return Module1.ChkBitConnect == 1 && !page->Tmr_Rx->isActive(); });
  }
  void StopStatusReset() { page->Tmr_Disp->stop(); }
};

void ReportFloor(benchmark::State& state) {
  state.counters["floor_ms"] = kSteps * kMidiSpeed;
  state.counters["steps"] = kSteps;
}

void BM_LoadOnRealTimers(benchmark::State& state) {
  Bench b;
  if (!b.Connect()) return state.SkipWithError("no handshake");
  b.StopStatusReset();
  for (auto _ : state) {
    b.page->Btn_Load->click();
    if (!b.Finished(QStringLiteral("The Data has been successfully loaded."))) state.SkipWithError("load did not end");
  }
  ReportFloor(state);
}
BENCHMARK(BM_LoadOnRealTimers)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DumpAllOnRealTimers(benchmark::State& state) {
  Bench b;
  if (!b.Connect()) return state.SkipWithError("no handshake");
  b.prompts.confirmAnswers = {true};
  b.page->Btn_New->click();
  b.StopStatusReset();
  for (auto _ : state) {
    b.prompts.confirmAnswers = {true};
    b.page->Btn_Dump->click();
    if (!b.Finished(QStringLiteral("The Data has been successfully dumped."))) state.SkipWithError("dump did not end");
  }
  if (b.unit->ItemsStored != 1243) state.SkipWithError("the unit did not get every item");
  ReportFloor(state);
}
BENCHMARK(BM_DumpAllOnRealTimers)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same LOAD with no waiting: the handlers back to back.
void BM_LoadHandlersOnly(benchmark::State& state) {
  Bench b;
  if (!b.Connect()) return state.SkipWithError("no handshake");
  b.StopStatusReset();
  for (auto _ : state) {
    b.prompts.messages.clear();
    b.prompts.confirmAnswers = {true};
    b.page->Btn_Load->click();
    while (b.page->Tmr_Tx->isActive() || b.page->Tmr_Rx->isActive()) {
      if (b.page->Tmr_Tx->isActive())
        b.page->Tmr_Tx_Action();
      else
        b.page->Tmr_Rx_Action();
    }
    b.StopStatusReset();
    if (!b.prompts.messages.contains(QStringLiteral("The Data has been successfully loaded.")))
      state.SkipWithError("load did not end");
  }
}
BENCHMARK(BM_LoadHandlersOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const OwnUserSettings settings;
  if (!settings.Valid()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
