#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iterator>

#include "form/Fonts.h"
#include "form/FormControls.h"
#include "form/Pictures.h"
#include "form/ScreenFit.h"
#include "form/Shapes.h"
#include "form/WindowFocus.h"
#include "connect/DumpArea.h"
#include "connect/Page_Connect.h"
#include "connect/Window_Data.h"
#include "global/Page_Global.h"
#include "link/MidiKit.h"
#include "link/MidiPorts.h"
#include "link/TransferEngine.h"
#include "model/BitHelpers.h"
#include "model/Module1.h"
#include "model/Prompts.h"
#include "model/UnsavedEdits.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "switch/Page_Switch.h"

namespace {

MainWindow*& Instance() {
  static MainWindow* window = nullptr;
  return window;
}

struct PageButtonSpec {
  const char* button;
  const char* caption;
  const char* bar;
  int x;
};

// Page buttons and their strips, left to right; row order is the
// navigation table's (Preset, Song/Set, Switch, Global, Option).
constexpr PageButtonSpec kPageButtons[5] = {
    {"Btn_Preset", "PRESET", "Bar_Preset", 25},
    {"Btn_SongSet", "SONG/SET", "Bar_SongSet", 125},
    {"Btn_Switch", "SWITCH", "Bar_Switch", 225},
    {"Btn_Global", "GLOBAL", "Bar_Global", 325},
    {"Btn_Option", "OPTION", "Bar_Option", 425},
};
constexpr int kPageButtonY = 35;
constexpr int kBarY = 65;
constexpr QSize kPageButtonSize(100, 30);
constexpr QSize kBarSize(100, 5);
constexpr QPoint kPagePos(25, 100);
constexpr QSize kWindowSize(1195, 800);

// What closing would cut short; empty for a job that leaves nothing half
// done (the identity handshake).
QString RunningJobQuestion(std::int64_t job) {
  switch (job) {
    case TransferEngine::LoadAll:
      return QStringLiteral("Data are being loaded from the TAVRIN. Closing stops the transfer.\n"
                            "Do you want to close anyway?");
    case TransferEngine::DumpAll:
    case TransferEngine::DumpArea:
      return QStringLiteral("Data are being dumped to the TAVRIN. Closing stops the transfer and leaves the "
                            "memory of the TAVRIN partly written.\nDo you want to close anyway?");
    case TransferEngine::FirmwareUpdate:
      return QStringLiteral("The firmware is being sent to the TAVRIN. Closing stops the update and leaves the "
                            "TAVRIN half-flashed.\nDo you want to close anyway?");
    default:
      return QString();
  }
}


template <typename PageT>
PageT* MakePage(QWidget* parent, const char* name) {
  auto* page = new PageT(parent);
  page->setObjectName(QString::fromLatin1(name));
  page->move(kPagePos);
  page->setAutoFillBackground(false);
  page->setAttribute(Qt::WA_TranslucentBackground);
  return page;
}

}  // namespace

MainWindow* MainWindow::Main() {
  auto& window = Instance();
  if (window == nullptr) {
    window = new MainWindow();
    window->Event_Open();
  }
  return window;
}

void MainWindow::Discard() {
  delete Instance();
  Instance() = nullptr;
}

MainWindow::MainWindow() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Main"));
  setWindowTitle(QStringLiteral("TAVRIN Editor v1.30"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWindowSize);
  PaintDarkBackground(this);
  BuildForm();
  // A key pressed once the window is active again (a question answered, the
  // data window closed, back from another program) acts where the user left
  // the focus, or nowhere.
  KeepFocusThroughActivation(this);
  // A control taken from under the keys hands them on, or to no control.
  KeepFocusPastControlsTakenAway(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!MayClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  QCoreApplication::quit();
}

bool MainWindow::MayClose() {
  Page_Connect* pc = page_Connect1_;
  if (pc->Locked()) {
    const QString question = RunningJobQuestion(Module1.TmrType);
    if (!question.isEmpty()) {
      // The question is about the job alone: a job that ends while it is
      // open takes it down before the job's own message shows, and the window
      // stays so that the user sees how it ended.
      const QMetaObject::Connection ended =
          connect(pc, &Page_Connect::Unlocked, this, [] { CurrentPrompts().WithdrawCloseQuestion(); });
      const bool closeAnyway = CurrentPrompts().ConfirmClose(question);
      disconnect(ended);
      if (!closeAnyway || !pc->Locked()) return false;
    }
    pc->Link().Stop();
  }
  return SettleUnsavedEdits(UnsavedEditsQuestion(QStringLiteral("closing")), [pc] { return pc->SaveEdit(); });
}

void MainWindow::BuildForm() {
  // Every control lies on one form of the window's size, which scrolls
  // inside the window on a screen too small for it.
  QWidget* form = MakeForm(this, kWindowSize);

  label_Connect_ = MakeCaption(form, "Label_Connect", QStringLiteral("Not Connected ..."), QRect(550, 25, 213, 20));
  label_Connect_->setFont(FormFont("System", 13, true));

  progressBar1_ = new QProgressBar(form);
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar1_->setGeometry(550, 53, 280, 10);
  progressBar1_->setRange(0, 100);
  progressBar1_->setValue(0);
  progressBar1_->setTextVisible(false);

  area_Logo_ = new Canvas(form);
  area_Logo_->setObjectName(QStringLiteral("Area_Logo"));
  area_Logo_->setGeometry(851, 23, 324, 40);
  area_Logo_->setFocusPolicy(Qt::NoFocus);
  connect(area_Logo_, &Canvas::DoubleClick, this, &MainWindow::Area_Logo_DoubleClick);

  label_Percent_ = MakeCaption(form, "Label_Percent", QStringLiteral("0 %"), QRect(784, 25, 43, 20), Qt::AlignRight);
  label_Percent_->setFont(FormFont("System", 13));

  page_Connect1_ = MakePage<Page_Connect>(form, "Page_Connect1");
  page_Global1_ = MakePage<Page_Global>(form, "Page_Global1");
  page_SongSet1_ = MakePage<Page_SongSet>(form, "Page_SongSet1");
  page_Preset1_ = MakePage<Page_Preset>(form, "Page_Preset1");
  page_Switch1_ = MakePage<Page_Switch>(form, "Page_Switch1");

  // The page buttons are made after the pages, so that they come after the
  // controls of the page shown in the keyboard's order (Qt's order is the
  // order of making), the same for every page: the first Tab from no control
  // enters the page at its first control, as before the buttons took the
  // focus, and Backtab from there reaches them at once. Made before the
  // pages, as they stand on screen, they would take that first Tab. Nothing
  // of theirs overlaps a page, so nothing is drawn differently.
  const QFont buttonFont = FormFont("Arial", 14, true, true);
  for (int i = 0; i < 5; ++i) {
    QPushButton* b = MakeButton(form, kPageButtons[i].button, QString::fromLatin1(kPageButtons[i].caption),
                                QRect(QPoint(kPageButtons[i].x, kPageButtonY), kPageButtonSize), false);
    b->setFont(buttonFont);
    // Reached by Tab, so that the keyboard alone can show every page; a click
    // takes no focus, and the keys go on to the page shown.
    b->setFocusPolicy(Qt::TabFocus);
    // The captions fill the button; the style's own margins would clip them.
    b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    pageButtons_[i] = b;
  }
  for (int i = 0; i < 5; ++i) {
    auto* bar = new RoundRectangle(form);
    bar->setObjectName(QString::fromLatin1(kPageButtons[i].bar));
    bar->setGeometry(QRect(QPoint(kPageButtons[i].x, kBarY), kBarSize));
    bar->SetFillColor(QColor(0xFF, 0x80, 0x00));
    bar->SetBorderColor(QColor(0, 0, 0));
    bar->SetBorderWidth(1);
    bar->SetCorner(5, 5);
    bar->hide();
    bars_[i] = bar;
  }
  connect(pageButtons_[0], &QPushButton::clicked, this, &MainWindow::Btn_Preset_Action);
  connect(pageButtons_[1], &QPushButton::clicked, this, &MainWindow::Btn_SongSet_Action);
  connect(pageButtons_[2], &QPushButton::clicked, this, &MainWindow::Btn_Switch_Action);
  connect(pageButtons_[3], &QPushButton::clicked, this, &MainWindow::Btn_Global_Action);
  connect(pageButtons_[4], &QPushButton::clicked, this, &MainWindow::Btn_Option_Action);

  labelS_ = MakeCaption(form, "LabelS", QString(), QRect(695, 70, 133, 15), Qt::AlignRight);
  labelS_->setFont(FormFont("System", 0));

  FitFormToScreen(this, form);
}

void MainWindow::Event_Open() {
  FillControlTables();
  IniOpen();
}

void MainWindow::FillControlTables() {
  FillPresetTables();
  FillLoopGridTables();
  FillPictureTables();
  FillGlobalTables();
  FillSwitchTables();
  FillSongSetConnectTables();
}

void MainWindow::FillPictureTables() {
  // The loop grid draws only from these.
  auto pictures = [](int from, int count) {
    std::vector<const QPixmap*> table;
    table.reserve(count);
    const QStringList& names = Pictures::AllNames();
    for (int i = 0; i < count; ++i) table.push_back(Pictures::Get(names[from + i]));
    return table;
  };
  Module1.SelectLpN_IMG = pictures(0, 17);
  Module1.SelectLpP_IMG = pictures(17, 14);
  Module1.SelectLpC_IMG = pictures(31, 14);
  Module1.SelectLpCP_IMG = pictures(45, 14);
  Module1.SelectSg_IMG = pictures(59, 17);
  // Indexed like SelectSg_IMG; the blank joint shows as itself when selected.
  Module1.SelectSgP_IMG = pictures(76, 16);
  Module1.SelectSgP_IMG.insert(Module1.SelectSgP_IMG.begin() + 14, Pictures::sg14());
}

void MainWindow::IniOpen() {
  Page_Connect* pc = page_Connect1_;
  area_Logo_->SetBackdrop(Pictures::Logo());
  Module1.ChkBitConnect = 0;
  Module1.ChkBitData = 0;
  labelS_->hide();

  pc->show();
  page_Preset1_->hide();
  page_SongSet1_->hide();
  page_Switch1_->hide();
  page_Global1_->hide();

  Btn_Option()->setEnabled(true);
  Btn_Preset()->setEnabled(false);
  Btn_SongSet()->setEnabled(false);
  Btn_Switch()->setEnabled(false);
  Btn_Global()->setEnabled(false);

  Bar_Option()->show();
  Bar_Preset()->hide();
  Bar_SongSet()->hide();
  Bar_Switch()->hide();
  Bar_Global()->hide();

  pc->Tmr_Tx->stop();
  pc->Tmr_Rx->stop();
  pc->Tmr_Err->stop();
  pc->Tmr_Disp->stop();
  page_Global1_->Timer1->stop();

  for (QPushButton* b : {pc->Btn_Connect, pc->Btn_Dump, pc->Btn_Load, pc->Btn_Save, pc->Btn_Firmware, pc->Btn_Update})
    b->setEnabled(false);

  progressBar1_->setValue(0);
  label_Percent_->clear();

  // Filling the port menus must not count as the user choosing a port.
  {
    const QSignalBlocker blockIn(pc->PMenu_MidiIn);
    const QSignalBlocker blockOut(pc->PMenu_MidiOut);
    pc->PMenu_MidiIn->clear();
    pc->PMenu_MidiOut->clear();
    const MidiPortList ports = ListMidiPorts(CurrentMidiKit());
    pc->PMenu_MidiIn->addItems(ports.InNames);
    pc->PMenu_MidiOut->addItems(ports.OutNames);
    StorePortRows(ports, Module1.MidiInCnt, Module1.MidiOutCnt);
    pc->PMenu_MidiIn->setCurrentIndex(-1);
    pc->PMenu_MidiOut->setCurrentIndex(-1);
  }

  pc->Slider1->setMaximum(20);
  pc->Slider1->setMinimum(0);
  pc->Slider1->setValue(20);
  Module1.MidiSpeed = 10;

  QComboBox* area1 = Module1.SelectArea_CB[0];
  QComboBox* area2 = Module1.SelectArea_CB[1];
  QComboBox* area3 = Module1.SelectArea_CB[2];
  {
    const QSignalBlocker b1(area1);
    const QSignalBlocker b2(area2);
    const QSignalBlocker b3(area3);
    area1->clear();
    area2->clear();
    area3->clear();
    area1->addItems(DumpArea::AreaRows());
    area1->setCurrentIndex(0);
  }
  area1->setEnabled(false);
  area2->setEnabled(false);
  area3->setEnabled(false);
}

void MainWindow::ShowPage(int row, const std::function<void()>& redraw) {
  QWidget* pages[5] = {page_Preset1_, page_SongSet1_, page_Switch1_, page_Global1_, page_Connect1_};
  QWidget* own = pages[row];
  QWidget* focus = focusWidget();
  // A page button holds the focus only where the keyboard put it there; a
  // click takes none. So the focus on this very button means a key pressed
  // it (space), and the focus stays on it, in sight; on another page button
  // the click came from the mouse, and the keys go on to the page shown.
  const bool pressedByKey = focus == pageButtons_[row];
  const bool onPageButton =
      std::find(std::begin(pageButtons_), std::end(pageButtons_), focus) != std::end(pageButtons_);
  for (int i = 0; i < 5; ++i)
    if (i != row && pages[i]->isVisibleTo(this)) pageFocus_[i] = pages[i]->isAncestorOf(focus) ? focus : nullptr;
  for (QWidget* p : {static_cast<QWidget*>(page_Connect1_), static_cast<QWidget*>(page_Preset1_),
                     static_cast<QWidget*>(page_SongSet1_), static_cast<QWidget*>(page_Switch1_),
                     static_cast<QWidget*>(page_Global1_)})
    if (p != own) p->hide();
  // Hiding a page takes the focus from it only in the active window; a key
  // must never reach a control nobody can see.
  if (QWidget* left = focusWidget(); left != nullptr && !left->isVisibleTo(this)) FocusNoControl(this);
  DelayScreen();
  own->show();
  const int barOrder[5] = {4, 0, 1, 2, 3};  // Option, Preset, Song/Set, Switch, Global
  for (int b : barOrder) bars_[b]->setVisible(b == row);
  if (redraw) redraw();
  // The page shown gets back the control it was left on, or no control at
  // all: the next Tab enters it at its first control. The view stays where
  // the user put it, under the pointer that clicked the button. Only once
  // the page is drawn anew: a box shown its row again takes typing as the
  // user left it, and a control the redraw disabled (an order button once
  // no grid cell is chosen) hands the focus on as Tab would.
  QWidget* back = pageFocus_[row];
  if (!pressedByKey) {
    if (back != nullptr && !own->isAncestorOf(focusWidget()) && back->isVisibleTo(this)) {
      if (back->isEnabled())
        GiveFocusBack(back);
      else
        PassFocusOnFrom(back);
    } else if (onPageButton) {
      FocusNoControl(this);
    }
  }
}

bool MainWindow::focusNextPrevChild(bool next) {
  // Qt asks for the next control also when the one with the focus is hidden
  // (a page left) or disabled (a port menu locked on its port).
  return FocusPastControlTakenAway(this) || QWidget::focusNextPrevChild(next);
}

void MainWindow::Btn_Preset_Action() {
  // Redraw what the Switch and Global pages may have changed, with no loop
  // grid cell left selected.
  ShowPage(0, [page = page_Preset1_] {
    page->ResetPageProperties();
    page->PresetChange = 1;
    page->DisplayMidiPage(Module1.PresetMidiPage);
    page->DisplaySwitchTitle(Module1.PresetPgNr);
    page->DisplayLoopOrder(Module1.PresetNumber);
  });
}

void MainWindow::Btn_SongSet_Action() { ShowPage(1); }

void MainWindow::Btn_Switch_Action() {
  ShowPage(2, [page = page_Switch1_] {
    page->ResetPageProperties();
    page->DisplaySwitchCB(Module1.SwitchSelectedSw);
  });
}

void MainWindow::Btn_Global_Action() { ShowPage(3); }

void MainWindow::Btn_Option_Action() { ShowPage(4); }

void MainWindow::DelayScreen() {
  QElapsedTimer clock;
  clock.start();
  for (int pass = 0; pass < 10000; ++pass) {
    QThread::yieldCurrentThread();
    repaint();
    if (clock.nsecsElapsed() >= 10'000'000) return;
  }
}

void MainWindow::DisplayFull() {
  auto step = [this](const char* name) {
    if (OnDisplayStep) OnDisplayStep(name);
  };
  page_Global1_->ResetPageProperties();
  page_SongSet1_->ResetPageProperties();
  page_Preset1_->ResetPageProperties();
  page_Switch1_->ResetPageProperties();
  step("FillGlobalControls");
  page_Global1_->FillGlobalControls();
  step("IniDisplayGlobalCB");
  page_Global1_->IniDisplayGlobalCB();
  step("IniDisplaySwitch");
  page_Switch1_->IniDisplaySwitch();
  step("IniDisplaySongSet");
  page_SongSet1_->IniDisplaySongSet();
  step("IniDisplayPreset");
  page_Preset1_->IniDisplayPreset();
}

void MainWindow::Area_Logo_DoubleClick(int, int) {
  if (Module1.ChkBitData != 1) return;
  Window_Data* w = Window_Data::Instance();
  w->show();
  w->raise();
  w->activateWindow();
}

std::int64_t MainWindow::BitTest(std::int64_t value, int bit) { return Bits::BitTest(value, bit); }
std::int64_t MainWindow::BitClear(std::int64_t value, int bit) { return Bits::BitClear(value, bit); }
std::int64_t MainWindow::BitSet(std::int64_t value, int bit) { return Bits::BitSet(value, bit); }
std::int64_t MainWindow::NibbleHCapture(std::int64_t value) { return Bits::NibbleHCapture(value); }
std::int64_t MainWindow::NibbleLCapture(std::int64_t value) { return Bits::NibbleLCapture(value); }
std::int64_t MainWindow::Swap(std::int64_t value) { return Bits::Swap(value); }
