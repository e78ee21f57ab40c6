// The full refresh after OPEN of a varied file (arbitrary 7-bit bytes in
// every record, so titles, slots and tempos all differ), with every page
// built so far: as OPEN runs it from the Connect page, and with the Song/Set
// page on screen, its repaint included.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "link/MidiKit.h"
#include "model/Module1.h"
#include "songset/Page_SongSet.h"
#include "support/DeviceListKit.h"
#include "support/MemoryImages.h"
#include "support/OwnUserSettings.h"
#include "support/ScriptedPrompts.h"

namespace {

struct OpenedFile {
  QTemporaryDir dir;
  ScriptedPrompts prompts;
  MainWindow* main = nullptr;

  OpenedFile() {
    MainWindow::Discard();
    Module1.ResetToStart();
    InstallMidiKit(std::make_unique<DeviceListKit>(std::vector<std::optional<MidiDeviceInfo>>{}));
    MemoryImages::FillRandom(20261217);
    const QByteArray image = MemoryImages::EncodedImage();
    const QString path = dir.filePath(QStringLiteral("varied.syx"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(image) != image.size()) std::abort();
    f.close();
    Module1.ResetToStart();
    main = MainWindow::Main();
    main->show();
    prompts.openAnswers.push_back(path);
    main->Page_Connect1()->Btn_Open->click();
    if (!prompts.messages.isEmpty()) std::abort();
    QApplication::processEvents();
  }
  ~OpenedFile() {
    MainWindow::Discard();
    Module1.ResetToStart();
    InstallMidiKit(nullptr);
  }
};

void BM_DisplayFullFromConnectPage(benchmark::State& state) {
  OpenedFile file;
  for (auto _ : state) file.main->DisplayFull();
}
BENCHMARK(BM_DisplayFullFromConnectPage)->Unit(benchmark::kMillisecond);

void BM_DisplayFullWithSongSetPageShown(benchmark::State& state) {
  OpenedFile file;
  file.main->Btn_SongSet()->click();
  QApplication::processEvents();
  for (auto _ : state) {
    file.main->DisplayFull();
    QApplication::processEvents();  // the repaint of what changed
  }
}
BENCHMARK(BM_DisplayFullWithSongSetPageShown)->Unit(benchmark::kMillisecond);

// The Song/Set page's part alone.
void BM_IniDisplaySongSet(benchmark::State& state) {
  OpenedFile file;
  for (auto _ : state) file.main->Page_SongSet1()->IniDisplaySongSet();
}
BENCHMARK(BM_IniDisplaySongSet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const OwnUserSettings settings;
  if (!settings.Valid()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
