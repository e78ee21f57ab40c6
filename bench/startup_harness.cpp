// Times the editor's start: from process start to the main window shown and
// exposed, and the resident memory at that point. Runs itself several times
// as child processes and reports the median.
//   ./build/bench/startup_harness            (offscreen unless DISPLAY is set)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/MainWindow.h"
#include "form/Theme.h"

namespace {

// Taken while static objects are built, before main runs.
const auto kProcessStart = std::chrono::steady_clock::now();

long ResidentKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

int RunOnce(int argc, char** argv) {
  QApplication app(argc, argv);
  ApplyTheme(app);
  MainWindow* w = MainWindow::Main();
  w->show();
  QElapsedTimer guard;
  guard.start();
  while (!(w->windowHandle() && w->windowHandle()->isExposed()) && guard.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  const auto shown = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(shown - kProcessStart).count();
  std::printf("%.2f %ld\n", ms, ResidentKiB());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && QByteArray(argv[1]) == "--once") return RunOnce(argc, argv);
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const int runs = 9;
  std::vector<double> times;
  std::vector<long> rss;
  for (int i = 0; i < runs; ++i) {
    QProcess child;
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--once")});
    child.waitForFinished(30000);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 2) {
      std::fprintf(stderr, "run %d gave no figures\n", i);
      return 1;
    }
    times.push_back(parts[0].toDouble());
    rss.push_back(parts[1].toLong());
  }
  std::sort(times.begin(), times.end());
  std::sort(rss.begin(), rss.end());
  std::printf("start to shown main window: median %.1f ms (min %.1f, max %.1f) over %d runs\n", times[runs / 2],
              times.front(), times.back(), runs);
  std::printf("resident memory when shown: median %ld KiB\n", rss[runs / 2]);
  return 0;
}
