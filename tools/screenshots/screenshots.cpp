// Makes the README's pictures of the five pages from the real main window:
// a demo memory image (the default image with real-looking titles) is saved
// as a ".syx" file and opened through OPEN, the window connects to a
// simulated unit through CONNECT, and each page is shown by its page button
// and grabbed. tools/screenshots.sh runs it under a virtual X server.
//
//   screenshots --list   prints the names of the pictures, one a line
//   screenshots DIR      writes them into DIR
//
// Anything that does not go as a user would see it (a message box, no
// connection, a page that does not show) ends it with exit code 1.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "form/ScreenFit.h"
#include "form/Theme.h"
#include "global/Page_Global.h"
#include "image/DefaultImage.h"
#include "image/ImageCodec.h"
#include "link/MidiKit.h"
#include "model/Module1.h"
#include "model/PresetRecord.h"
#include "model/Prompts.h"
#include "model/SongSetRecords.h"
#include "model/SwitchTitles.h"
#include "model/TitleField.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/OwnUserSettings.h"
#include "support/SimulatedUnitKit.h"
#include "switch/Page_Switch.h"

namespace {

struct Shot {
  const char* file;
  const char* button;  // the page button that shows the page
  std::function<QWidget*(MainWindow*)> page;
};

const Shot kShots[] = {
    {"connect.png", "Btn_Option", [](MainWindow* m) -> QWidget* { return m->Page_Connect1(); }},
    {"preset.png", "Btn_Preset", [](MainWindow* m) -> QWidget* { return m->Page_Preset1(); }},
    {"songset.png", "Btn_SongSet", [](MainWindow* m) -> QWidget* { return m->Page_SongSet1(); }},
    {"switch.png", "Btn_Switch", [](MainWindow* m) -> QWidget* { return m->Page_Switch1(); }},
    {"global.png", "Btn_Global", [](MainWindow* m) -> QWidget* { return m->Page_Global1(); }},
};

// ---- The demo memory image ------------------------------------------------

const char* const kPresetTitles[] = {
    "Clean Strum", "Crunch Rhy",  "Lead Boost",  "Ambient Pad", "Funk Wah",    "Blues Drive", "Chorus Verse",
    "Solo Delay",  "Octave Fuzz", "Tremolo",     "Acoustic",    "Slide Lead",  "Phaser",      "Metal Chug",
    "Country",     "Jazz Warm",   "Shoegaze",    "Reggae Skank", "Rockabilly", "Fuzz Wall",   "Doubler",
    "Swell Pad",   "Surf Spring", "Dry Rhythm",  "Big Chorus",  "Whammy Oct", "Vibe Clean",  "Crunch Lead",
    "Hi-Gain",     "Outro Verb",  "Click Intro", "Tuner Mute",
};
const char* const kSongTitles[] = {
    "Highway Home", "Blue Morning", "Neon Rain",   "Last Train",  "Paper Moon",  "Slow Burn",
    "Open Road",    "Wildfire",     "Midnight Run", "Silver Line", "Coastline",  "Old Town",
    "Northern Sky", "Red Dust",     "Echo Valley", "Gold Rush",   "Long Way",    "Firefly",
    "Low Tide",     "Glass House",  "Steel Heart", "Free Fall",   "Night Drive", "Encore",
};
const char* const kSetTitles[] = {
    "Friday Club", "Summer Fest", "Acoustic Eve", "Rehearsal", "Wedding Gig", "Studio Day",
};
const char* const kSwitchTitles[] = {"Clean", "Crunch", "Lead", "Ambient"};  // page 1, switches 1 to 4
const char* const kPageTitles[] = {"Live Rig", "Loops", "Outputs", "Volume", "Studio", "Spare"};

template <typename T, std::size_t N>
constexpr int Count(const T (&)[N]) {
  return static_cast<int>(N);
}

// The default image with titles, tempos and song and set slots as a
// guitarist's own memory might hold them.
void MakeDemoImage() {
  Codec::LoadNewCv();
  const int presets = Count(kPresetTitles);
  for (int p = 0; p < presets; ++p) {
    auto& record = Module1.DataPreset[static_cast<std::size_t>(p)];
    TitleField::Store(&record[PresetRecord::Title], QString::fromLatin1(kPresetTitles[p]));
    const int bpm = 80 + (p * 13) % 80;
    PresetRecord::StoreTempoRow(bpm - PresetRecord::TempoGlb, &record[PresetRecord::TempoHigh],
                                &record[PresetRecord::TempoLow]);
  }
  const int songs = Count(kSongTitles);
  for (int s = 0; s < songs; ++s) {
    SongSet::StoreSongTitle(s, QString::fromLatin1(kSongTitles[s]));
    for (int slot = 0; slot < SongSet::SongSlotsShown; ++slot) {
      SongSet::StoreSlotPreset(s, slot, (s + 5 * slot) % presets);
      SongSet::StoreSlotTempo(s, slot, 90 + (s * 7) % 70);
    }
  }
  for (int set = 0; set < Count(kSetTitles); ++set) {
    SongSet::StoreSetTitle(set, QString::fromLatin1(kSetTitles[set]));
    for (int slot = 0; slot < SongSet::SetSlotsShown; ++slot)
      SongSet::StoreSetSlotSong(set, slot, slot < songs ? (set * 5 + slot) % songs : slot);
  }
  for (int sw = 0; sw < Count(kSwitchTitles); ++sw)
    TitleField::Store(SwitchTitles::SwitchTitle(Module1, sw), QString::fromLatin1(kSwitchTitles[sw]));
  for (int page = 0; page < Count(kPageTitles); ++page)
    TitleField::Store(SwitchTitles::PageTitle(Module1, page), QString::fromLatin1(kPageTitles[page]));
}

bool WriteDemoFile(const QString& path) {
  MakeDemoImage();
  Codec::FileMake();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto* bytes = reinterpret_cast<const char*>(Module1.BufferOut.data());
  return file.write(bytes, Mem::DumpBytes) == Mem::DumpBytes && file.flush();
}

// ---- Answers for the dialogs a session meets --------------------------------

class DemoPrompts : public Prompts {
 public:
  explicit DemoPrompts(QString file) : file_(std::move(file)) { InstallPrompts(this); }
  ~DemoPrompts() override { InstallPrompts(nullptr); }

  void Message(const QString& text) override { messages << text; }
  bool Confirm(const QString&) override { return true; }
  QString OpenFileName(const QString&, const QString&) override { return file_; }
  QString SaveFileName(const QString&, const QString&) override { return QString(); }
  SaveAnswer AskSaveChanges(const QString&) override { return SaveAnswer::Discard; }
  bool ConfirmClose(const QString&) override { return true; }
  void WithdrawCloseQuestion() override {}

  QStringList messages;

 private:
  QString file_;
};

bool Fail(const QString& what) {
  std::fprintf(stderr, "screenshots: %s\n", qPrintable(what));
  return false;
}

// Runs the event loop until `done` holds or `ms` have passed.
bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

// The user picks the first row of a port menu.
void ChooseFirstPort(QComboBox* menu) {
  menu->setCurrentIndex(0);
  emit menu->activated(0);
}

// Opens the demo file and connects to the unit, as a first session does.
bool StartSession(MainWindow* main, DemoPrompts& prompts) {
  Page_Connect* page = main->Page_Connect1();
  page->Btn_Open->click();
  if (Module1.ChkBitData != 1) return Fail(QStringLiteral("OPEN did not take the demo file"));

  ChooseFirstPort(page->PMenu_MidiIn);
  ChooseFirstPort(page->PMenu_MidiOut);
  if (!page->Btn_Connect->isEnabled()) return Fail(QStringLiteral("CONNECT stays disabled"));
  page->Btn_Connect->click();
  // Connected, and the status display has settled after its 2-second reset.
  const bool settled = WaitUntil(
      [&] {
        return Module1.ChkBitConnect == 1 && !page->Tmr_Tx->isActive() && !page->Tmr_Rx->isActive() &&
               !page->Tmr_Disp->isActive();
      },
      10000);
  if (!settled) return Fail(QStringLiteral("the simulated unit did not connect"));
  if (!prompts.messages.isEmpty()) return Fail(QStringLiteral("message shown: ") + prompts.messages.join(" / "));
  return true;
}

bool ShowAndGrab(MainWindow* main, const Shot& shot, const QDir& dir) {
  auto* button = main->findChild<QPushButton*>(QString::fromLatin1(shot.button));
  if (button == nullptr || !button->isEnabled())
    return Fail(QStringLiteral("page button %1 cannot be pressed").arg(QString::fromLatin1(shot.button)));
  button->click();
  QCoreApplication::processEvents();
  if (!shot.page(main)->isVisible())
    return Fail(QStringLiteral("%1 does not show its page").arg(QString::fromLatin1(shot.button)));
  const QString path = dir.filePath(QString::fromLatin1(shot.file));
  if (!main->grab().save(path, "PNG")) return Fail(QStringLiteral("cannot write ") + path);
  std::printf("%s\n", qPrintable(path));
  return true;
}

int Run(const QDir& dir) {
  QTemporaryDir temp;
  const QString demo = temp.filePath(QStringLiteral("demo.syx"));
  if (!temp.isValid() || !WriteDemoFile(demo)) {
    Fail(QStringLiteral("cannot write the demo file"));
    return 1;
  }
  // OPEN remembers its folder in the user's settings; the demo's temporary
  // folder must not become the real user's next start folder.
  const OwnUserSettings settings;
  if (!settings.Valid()) {
    Fail(QStringLiteral("cannot keep the settings apart from the user's"));
    return 1;
  }
  // The window starts as the program does, with empty memory images, and
  // shows its whole form whatever the display the tool runs on.
  Module1.ResetToStart();
  SetAvailableScreenSize(QSize(1920, 1080));

  // One interface that leads to the unit, as the port menus list it.
  std::vector<std::optional<MidiDeviceInfo>> devices{MidiDeviceInfo{"USB MIDI Interface", true, false},
                                                     MidiDeviceInfo{"USB MIDI Interface", false, true}};
  InstallMidiKit(std::make_unique<SimulatedUnitKit>(std::make_shared<SimulatedUnit>(), devices, 0, 1));
  DemoPrompts prompts(demo);

  MainWindow* main = MainWindow::Main();
  main->show();
  bool ok = StartSession(main, prompts);
  for (const Shot& shot : kShots) ok = ok && ShowAndGrab(main, shot, dir);

  MainWindow::Discard();
  InstallMidiKit(nullptr);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--list")) {
    for (const Shot& shot : kShots) std::printf("%s\n", shot.file);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshots --list | screenshots DIR\n");
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TAVRIN Editor"));
  QApplication::setOrganizationName(QStringLiteral("TAVRIN"));
  ApplyTheme(app);
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "screenshots: cannot make %s\n", argv[1]);
    return 1;
  }
  return Run(dir);
}
