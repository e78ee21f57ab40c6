// The MIDI group of the Connect page: SEARCH, the MIDI IN and MIDI OUT menus
// and the MIDI SPEED slider.

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "form/WindowFocus.h"
#include "link/MidiKit.h"
#include "link/MidiPorts.h"
#include "model/Module1.h"

namespace {
// The user's choice of a row: takes its device id and locks the menu until
// the next SEARCH. CONNECT and FIRMWARE need both ports.
void ChoosePort(Page_Connect& page, QComboBox* menu, const std::vector<std::int64_t>& rows,
                std::int64_t& id, QComboBox* other) {
  const auto device = PortIdOfRow(rows, menu->count(), menu->currentIndex());
  if (!device) return;
  id = *device;
  const bool both = other->currentIndex() >= 0;
  if (both) {
    page.Btn_Connect->setEnabled(true);
    page.Btn_Firmware->setEnabled(true);
  }
  // The focus the locked menu held goes to the user's next step: the other
  // port while it is still to be chosen, then CONNECT, which the page's Tab
  // order puts after SEARCH, a press of which would undo both choices.
  DisableLeadingTo(menu, both ? static_cast<QWidget*>(page.Btn_Connect) : other);
}
}  // namespace

void Page_Connect::Btn_Search_Action() {
  MainWindow* main = MainWindow::Main();
  PMenu_MidiIn->setEnabled(true);
  PMenu_MidiOut->setEnabled(true);

  // Closes the streams of the last transfer and reads the device list anew.
  MidiKit& kit = CurrentMidiKit();
  kit.ReInitialize();
  {
    const QSignalBlocker blockIn(PMenu_MidiIn);
    const QSignalBlocker blockOut(PMenu_MidiOut);
    PMenu_MidiIn->clear();
    PMenu_MidiOut->clear();
    const MidiPortList ports = ListMidiPorts(kit);
    PMenu_MidiIn->addItems(ports.InNames);
    PMenu_MidiOut->addItems(ports.OutNames);
    StorePortRows(ports, Module1.MidiInCnt, Module1.MidiOutCnt);
    // The user must choose again.
    PMenu_MidiIn->setCurrentIndex(-1);
    PMenu_MidiOut->setCurrentIndex(-1);
  }

  Module1.ChkBitConnect = 0;
  Btn_Connect->setEnabled(false);
  Btn_Dump->setEnabled(false);
  ControlArea(0);
  Btn_Load->setEnabled(false);

  // A status reset still pending from the last job would bring its text
  // ("... is connected ...") back over the one set here.
  if (Tmr_Disp->isActive()) {
    Tmr_Disp->stop();
    main->ProgressBar1()->setValue(0);
    main->Label_Percent()->setText(QString());
  }
  main->Label_Connect()->setText(QStringLiteral("Not Connected ..."));
}

void Page_Connect::PMenu_MidiIn_Change() {
  ChoosePort(*this, PMenu_MidiIn, Module1.MidiInCnt, Module1.IdMidiIn, PMenu_MidiOut);
}

void Page_Connect::PMenu_MidiOut_Change() {
  ChoosePort(*this, PMenu_MidiOut, Module1.MidiOutCnt, Module1.IdMidiOut, PMenu_MidiIn);
}

void Page_Connect::Slider1_ValueChanged() { Module1.MidiSpeed = MidiSpeedOf(Slider1->value()); }
