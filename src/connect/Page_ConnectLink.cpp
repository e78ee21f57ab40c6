// Handlers of the device link on the Connect page: CONNECT, LOAD, DUMP,
// FIRMWARE, UPDATE and the transfer timers (port choice, speed and SEARCH are
// in Page_ConnectPorts.cpp). The steps themselves are the transfer engine's;
// the page lends it its controls, the main window's status display and the
// message boxes.

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "form/ScreenFit.h"
#include "form/WindowFocus.h"
#include "image/ImageCodec.h"
#include "link/TransferEngine.h"
#include "model/FileFolders.h"
#include "model/Module1.h"
#include "model/Prompts.h"

namespace {

class PageTransferHost : public TransferHost {
 public:
  explicit PageTransferHost(Page_Connect& page) : page_(page) {}

  QString StatusText() const override { return MainWindow::Main()->Label_Connect()->text(); }
  void SetStatusText(const QString& text) override { MainWindow::Main()->Label_Connect()->setText(text); }
  bool StatusResetPending() const override { return MainWindow::Main()->StatusResetPending(); }
  void SetProgress(int value) override { MainWindow::Main()->ProgressBar1()->setValue(value); }
  void SetPercentText(const QString& text) override { MainWindow::Main()->Label_Percent()->setText(text); }
  void SetCounterText(const QString& text) override { MainWindow::Main()->LabelS()->setText(text); }

  void Message(const QString& text) override { CurrentPrompts().Message(text); }
  bool Confirm(const QString& text) override { return CurrentPrompts().Confirm(text); }
  bool ConfirmLoad() override { return page_.AskBeforeReplacing(QStringLiteral("loading from the TAVRIN")); }
  QString OpenFirmwareFileName() override {
    const QString name =
        CurrentPrompts().OpenFileName(LinkText::SyxFileType, FileFolders::StartFolder(FileFolders::Kind::Firmware));
    FileFolders::Remember(FileFolders::Kind::Firmware, name);
    return name;
  }

  void EnabledStore() override { page_.EnabledStore(); }
  void EnabledRecall() override { page_.EnabledRecall(); }
  void SetLoadEnabled(bool on) override { page_.Btn_Load->setEnabled(on); }
  void SetDumpEnabled(bool on) override { page_.Btn_Dump->setEnabled(on); }
  void ControlArea(int flag) override { page_.ControlArea(flag); }
  void SetUpdateEnabled(bool on) override { page_.Btn_Update->setEnabled(on); }
  void EnableDataPages() override {
    MainWindow* main = MainWindow::Main();
    for (QPushButton* b : {main->Btn_Preset(), main->Btn_SongSet(), main->Btn_Switch(), main->Btn_Global()})
      b->setEnabled(true);
  }
  void DisplayFull() override { MainWindow::Main()->DisplayFull(); }

  bool PortsChosen() const override {
    return page_.PMenu_MidiIn->currentIndex() >= 0 && page_.PMenu_MidiOut->currentIndex() >= 0;
  }
  DumpAreaRows AreaRows() const override {
    const auto& boxes = Module1.SelectArea_CB;
    auto row = [&](std::size_t i, QComboBox* own) {
      QComboBox* box = i < boxes.size() && boxes[i] != nullptr ? boxes[i] : own;
      return box->currentIndex();
    };
    return {row(0, page_.CB_Area1), row(1, page_.CB_Area2), row(2, page_.CB_Area3)};
  }

  void FileMake() override { Codec::FileMake(); }
  int FileCheck(QString& boxText) override {
    const int result = page_.FileCheck();
    if (result != 0) boxText = page_.FileCheckErrorText();
    return result;
  }
  void SaveReceivedImage() override { page_.FileSave(Page_Connect::SaveSource::Received); }

  void SetTimer(LinkTimer timer, bool on) override {
    QTimer* t = Timer(timer);
    if (on)
      t->start();
    else
      t->stop();
  }
  bool TimerActive(LinkTimer timer) const override { return Timer(timer)->isActive(); }
  void SetStepPeriod(int ms) override {
    // A running timer starts its new period from now.
    page_.Tmr_Tx->setInterval(ms);
    page_.Tmr_Rx->setInterval(ms);
  }

 private:
  QTimer* Timer(LinkTimer timer) const {
    switch (timer) {
      case LinkTimer::Tx: return page_.Tmr_Tx;
      case LinkTimer::Rx: return page_.Tmr_Rx;
      case LinkTimer::Err: return page_.Tmr_Err;
      case LinkTimer::Disp: break;
    }
    return page_.Tmr_Disp;
  }

  Page_Connect& page_;
};

}  // namespace

TransferEngine& Page_Connect::Link() {
  if (!link_) {
    linkHost_ = std::make_shared<PageTransferHost>(*this);
    link_ = std::make_shared<TransferEngine>(
        *linkHost_, TransferProperties{Add, TxParameter, FirmwareBuffer, FirmwareRow, FirmwareLine, FirmwareCnt});
  }
  return *link_;
}

void Page_Connect::Btn_Connect_Action() { Link().Btn_Connect_Action(); }
void Page_Connect::Btn_Load_Action() { Link().Btn_Load_Action(); }
void Page_Connect::Btn_Dump_Action() { Link().Btn_Dump_Action(); }
void Page_Connect::Btn_Firmware_Action() { Link().Btn_Firmware_Action(); }
void Page_Connect::Btn_Update_Action() { Link().Btn_Update_Action(); }
void Page_Connect::Tmr_Tx_Action() { Step(&TransferEngine::Tmr_Tx_Action); }
void Page_Connect::Tmr_Rx_Action() { Step(&TransferEngine::Tmr_Rx_Action); }
void Page_Connect::Tmr_Err_Action() { Step(&TransferEngine::Tmr_Err_Action); }
// One start gives one run: the status display goes back 2 s after an
// operation ended (OPEN, NEW and the firmware file use it as well).
void Page_Connect::Tmr_Disp_Action() { Link().Tmr_Disp_Action(); }

QPushButton* Page_Connect::JobButton() const {
  switch (Module1.TmrType) {
    case TransferEngine::Handshake:
      return Btn_Connect;
    case TransferEngine::LoadAll:
      return Btn_Load;
    case TransferEngine::DumpAll:
    case TransferEngine::DumpArea:
      return Btn_Dump;
    case TransferEngine::FirmwareUpdate:
      return Btn_Update;
    default:
      return nullptr;
  }
}

void Page_Connect::Step(void (TransferEngine::*step)()) {
  const bool wasLocked = locked_;
  (Link().*step)();
  if (!wasLocked || locked_) return;
  // The job is over and has said how it ended: a keyboard user goes on from
  // the button that started it, with no round of Tabs to find the place
  // again. Only where the focus is still nowhere (the user has not put it
  // elsewhere meanwhile) and the button may take it; the view stays put.
  QPushButton* button = focusBack_;
  focusBack_ = nullptr;
  if (button != nullptr && FocusedControl(window()) == nullptr && button->isEnabled() &&
      button->isVisibleTo(window()))
    GiveFocusBack(button);
}
