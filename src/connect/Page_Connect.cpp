/*
 * Builds the connection page from a table of controls and wires its buttons, timers, slider and
 * lists to the page's handlers. The constructor sizes the firmware buffers, then BuildForm creates
 * the controls and stores those the code needs in members, and BindHandlers connects through these
 * members, so the order of the two calls is fixed. A status display opens with StatusBegin, which
 * hands the text to the main window, and closes with StatusDone, which fills the bar and starts
 * the timer Tmr_Disp.
 */
#include "connect/Page_Connect.h"

#include "form/FormKit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "app/MainWindow.h"

namespace {

// The faces of the page.
constexpr FormFace kButton{"Arial", 12, true, true};
constexpr FormFace kText{"Arial", 14, true};
constexpr FormFace kTitle{"Arial", 18, true};
constexpr FormFace kList{"Consolas", 14};
constexpr FormFace kSmall{"System", 13};
constexpr FormFace kSystem{"System", 0};
constexpr FormFace kTilde{"System", 14, true};

// The page's 45 controls in the order they are created; a frame comes before
// the controls that it holds. Buttons are default buttons (option 1), timers
// carry their period in ms.
const FormRow kForm[] = {
    {"RoundRectangle1", FormKind::Frame, nullptr, {0, 25, 558, 180}},
    {"PMenu_MidiIn", FormKind::PopupMenu, "RoundRectangle1", {130, 52, 250, 22}, "", kList},
    {"PMenu_MidiOut", FormKind::PopupMenu, "RoundRectangle1", {130, 102, 250, 22}, "", kList},
    {"Btn_Search", FormKind::Button, "RoundRectangle1", {428, 52, 90, 28}, "SEARCH", kButton, Qt::AlignLeft, 1},
    {"Btn_Connect", FormKind::Button, "RoundRectangle1", {428, 102, 90, 28}, "CONNECT", kButton, Qt::AlignLeft, 1},
    {"Lb04", FormKind::Label, "RoundRectangle1", {50, 55, 68, 20}, "MIDI IN", kText},
    {"Lb05", FormKind::Label, "RoundRectangle1", {50, 105, 68, 20}, "MIDI OUT", kText},
    {"Slider1", FormKind::Slider, "RoundRectangle1", {205, 153, 143, 24}},
    {"Lb17", FormKind::Label, "RoundRectangle1", {50, 155, 108, 20}, "MIDI SPEED", kText},
    {"Lb18", FormKind::Label, "RoundRectangle1", {170, 152, 35, 20}, "Slow", kSmall, Qt::AlignHCenter},
    {"Lb19", FormKind::Label, "RoundRectangle1", {345, 152, 35, 20}, "Fast", kSmall, Qt::AlignHCenter},
    {"RoundRectangle2", FormKind::Frame, nullptr, {592, 25, 558, 180}},
    {"Btn_Open", FormKind::Button, "RoundRectangle2", {1020, 102, 90, 28}, "OPEN", kButton, Qt::AlignLeft, 1},
    {"Btn_New", FormKind::Button, "RoundRectangle2", {1020, 52, 90, 28}, "NEW", kButton, Qt::AlignLeft, 1},
    {"Lb08", FormKind::Label, "RoundRectangle2", {672, 55, 280, 20}, "Start a new edit with default setting.", kText,
     Qt::AlignHCenter},
    {"Lb09", FormKind::Label, "RoundRectangle2", {672, 105, 280, 20}, "Open an existing file.", kText, Qt::AlignHCenter},
    {"Btn_Load", FormKind::Button, "RoundRectangle2", {1020, 152, 90, 28}, "LOAD", kButton, Qt::AlignLeft, 1},
    {"Lb06", FormKind::Label, "RoundRectangle2", {672, 155, 280, 22}, "Load all data from TAVRIN", kText, Qt::AlignHCenter},
    {"RoundRectangle3", FormKind::Frame, nullptr, {592, 255, 558, 180}},
    {"Btn_Save", FormKind::Button, "RoundRectangle3", {1020, 287, 90, 28}, "SAVE", kButton, Qt::AlignLeft, 1},
    {"Lb10", FormKind::Label, "RoundRectangle3", {672, 290, 280, 20}, "Save the current edit to a file.", kText, Qt::AlignHCenter},
    {"Btn_Dump", FormKind::Button, "RoundRectangle3", {1020, 377, 90, 28}, "DUMP", kButton, Qt::AlignLeft, 1},
    {"Lb07", FormKind::Label, "RoundRectangle3", {672, 337, 280, 20}, "Dump data to TAVRIN", kText, Qt::AlignHCenter},
    {"CB_Area1", FormKind::ComboBox, "RoundRectangle3", {625, 380, 110, 22}, "", kList},
    {"CB_Area2", FormKind::ComboBox, "RoundRectangle3", {755, 380, 110, 22}, "", kList},
    {"CB_Area3", FormKind::ComboBox, "RoundRectangle3", {881, 380, 110, 22}, "", kList},
    {"Lb20", FormKind::Label, "RoundRectangle3", {625, 360, 100, 20}, "DUMP AREA", kSystem, Qt::AlignHCenter},
    {"Lb21", FormKind::Label, "RoundRectangle3", {749, 360, 100, 20}, "FROM", kSystem, Qt::AlignHCenter},
    {"Lb22", FormKind::Label, "RoundRectangle3", {881, 360, 100, 20}, "TO", kSystem, Qt::AlignHCenter},
    {"Label1", FormKind::Label, "RoundRectangle3", {865, 381, 17, 20}, "~", kTilde, Qt::AlignHCenter},
    {"Tmr_Disp", FormKind::Timer, nullptr, {}, "", {}, Qt::AlignLeft, 2000},
    {"Tmr_Rx", FormKind::Timer, nullptr, {}, "", {}, Qt::AlignLeft, 10},
    {"Tmr_Tx", FormKind::Timer, nullptr, {}, "", {}, Qt::AlignLeft, 10},
    {"Tmr_Err", FormKind::Timer, nullptr, {}, "", {}, Qt::AlignLeft, 1000},
    {"Lb01", FormKind::Label, nullptr, {30, 0, 68, 20}, "MIDI", kTitle},
    {"Lb11", FormKind::Label, nullptr, {622, 0, 68, 20}, "DATA IN", kTitle},
    {"Lb12", FormKind::Label, nullptr, {622, 230, 188, 20}, "DATA OUT", kTitle},
    {"RoundRectangle4", FormKind::Frame, nullptr, {0, 255, 558, 180}},
    {"Btn_Show", FormKind::Button, "RoundRectangle4", {428, 282, 90, 28}, "DETAILS", kButton, Qt::AlignLeft, 1},
    {"Btn_Firmware", FormKind::Button, "RoundRectangle4", {428, 332, 90, 28}, "FIRMWARE", kButton, Qt::AlignLeft, 1},
    {"Btn_Update", FormKind::Button, "RoundRectangle4", {428, 382, 90, 28}, "UPDATE", kButton, Qt::AlignLeft, 1},
    {"Lb13", FormKind::Label, "RoundRectangle4", {80, 285, 280, 20}, "Show the procedure", kText, Qt::AlignHCenter},
    {"Lb14", FormKind::Label, "RoundRectangle4", {80, 335, 280, 20}, "Open the new firmware file.", kText, Qt::AlignHCenter},
    {"Lb15", FormKind::Label, "RoundRectangle4", {80, 385, 280, 20}, "Start updating.", kText, Qt::AlignHCenter},
    {"Lb16", FormKind::Label, nullptr, {30, 230, 188, 20}, "FIRMWARE UPDATE", kTitle},
};

}  // namespace

Page_Connect::Page_Connect(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Connect"));
  // The width is the right edge of the right-hand frames, 592 + 558 = 1150. A frame moved or
  // widened past it in the table would be clipped unless this size grows too.
  setFixedSize(1150, 675);
  // The host window's background shows through.
  setAutoFillBackground(false);
  // Changing a copy keeps the other colour roles as they are. The page does not fill itself with
  // this colour, but child widgets inherit it by default.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x1F, 0x1F, 0x1F));
  setPalette(pal);
  // Neither Tab nor a click on the background can put the focus on the page itself; the controls
  // on it keep their own focus policies.
  setFocusPolicy(Qt::NoFocus);

  // Both buffers get their full number of rows here, zeroed, so a row index below FirmwareRows is
  // valid before any firmware file has been opened.
  FirmwareBuffer.assign(FirmwareRows, std::array<Byte, FirmwareCols>{});
  FirmwareRow.assign(FirmwareRows, 0);

  BuildForm();
  BindHandlers();
}

Page_Connect::~Page_Connect() = default;

// Creates the controls, then fetches the ones used later by their object names. A name here must
// equal the one in the table, so a control is renamed in both places and in the tab order list as
// well. The frames and labels get no member.
void Page_Connect::BuildForm() {
  ::BuildForm(this, kForm);

  PMenu_MidiIn = Control<QComboBox>(QStringLiteral("PMenu_MidiIn"));
  PMenu_MidiOut = Control<QComboBox>(QStringLiteral("PMenu_MidiOut"));
  Btn_Search = Control<QPushButton>(QStringLiteral("Btn_Search"));
  Btn_Connect = Control<QPushButton>(QStringLiteral("Btn_Connect"));
  Btn_New = Control<QPushButton>(QStringLiteral("Btn_New"));
  Btn_Open = Control<QPushButton>(QStringLiteral("Btn_Open"));
  Btn_Load = Control<QPushButton>(QStringLiteral("Btn_Load"));
  Btn_Save = Control<QPushButton>(QStringLiteral("Btn_Save"));
  Btn_Dump = Control<QPushButton>(QStringLiteral("Btn_Dump"));
  Btn_Show = Control<QPushButton>(QStringLiteral("Btn_Show"));
  Btn_Firmware = Control<QPushButton>(QStringLiteral("Btn_Firmware"));
  Btn_Update = Control<QPushButton>(QStringLiteral("Btn_Update"));
  Slider1 = Control<QSlider>(QStringLiteral("Slider1"));
  // The timers are fetched like the widgets and already carry their periods from the table: 2000
  // ms for Tmr_Disp, 10 ms for Tmr_Rx and Tmr_Tx, 1000 ms for Tmr_Err.
  Tmr_Disp = Control<QTimer>(QStringLiteral("Tmr_Disp"));
  Tmr_Rx = Control<QTimer>(QStringLiteral("Tmr_Rx"));
  Tmr_Tx = Control<QTimer>(QStringLiteral("Tmr_Tx"));
  Tmr_Err = Control<QTimer>(QStringLiteral("Tmr_Err"));
  // By their places under the captions, the three boxes are DUMP AREA, FROM and TO, from left to
  // right.
  CB_Area1 = Control<QComboBox>(QStringLiteral("CB_Area1"));
  CB_Area2 = Control<QComboBox>(QStringLiteral("CB_Area2"));
  CB_Area3 = Control<QComboBox>(QStringLiteral("CB_Area3"));

  // Keyboard order: MIDI, DATA IN, DATA OUT, FIRMWARE UPDATE.
  ChainTabOrder(this, {"PMenu_MidiIn", "PMenu_MidiOut", "Btn_Search", "Btn_Connect", "Slider1", "Btn_Open",
                       "Btn_New", "Btn_Load", "Btn_Save", "Btn_Dump", "CB_Area1", "CB_Area2", "CB_Area3",
                       "Btn_Show", "Btn_Firmware", "Btn_Update"});
}

// Must run once only: Qt keeps duplicate connections, so a second run would make one click carry
// out its action twice.
void Page_Connect::BindHandlers() {
  // Pairs a button with its action. A new button needs a row in the form table, a member filled in
  // BuildForm, a pair here and a place in the tab order.
  struct ButtonBinding {
    QPushButton* button;
    void (Page_Connect::*handler)();
  };
  const ButtonBinding buttons[] = {
      {Btn_Search, &Page_Connect::Btn_Search_Action},     {Btn_Connect, &Page_Connect::Btn_Connect_Action},
      {Btn_Open, &Page_Connect::Btn_Open_Action},         {Btn_New, &Page_Connect::Btn_New_Action},
      {Btn_Load, &Page_Connect::Btn_Load_Action},         {Btn_Save, &Page_Connect::Btn_Save_Action},
      {Btn_Dump, &Page_Connect::Btn_Dump_Action},         {Btn_Show, &Page_Connect::Btn_Show_Action},
      {Btn_Firmware, &Page_Connect::Btn_Firmware_Action}, {Btn_Update, &Page_Connect::Btn_Update_Action},
  };
  // The pointer is read at this moment, so a member still null would get no connection even if it
  // were filled later. The checked flag that clicked carries is dropped, as the handlers take no
  // argument.
  for (const ButtonBinding& b : buttons) connect(b.button, &QPushButton::clicked, this, b.handler);

  struct TimerBinding {
    QTimer* timer;
    void (Page_Connect::*handler)();
  };
  const TimerBinding timers[] = {
      {Tmr_Disp, &Page_Connect::Tmr_Disp_Action},
      {Tmr_Rx, &Page_Connect::Tmr_Rx_Action},
      {Tmr_Tx, &Page_Connect::Tmr_Tx_Action},
      {Tmr_Err, &Page_Connect::Tmr_Err_Action},
  };
  // Connecting does not start a timer. Timeouts arrive through the event loop of the page's
  // thread, so the handlers need no locks between them, but a slow handler holds up the others,
  // including the two with a 10 ms period.
  for (const TimerBinding& t : timers) connect(t.timer, &QTimer::timeout, this, t.handler);

  // A port chosen by the user, judged as every box's choice is: an open
  // menu that marks no port chooses none. Rows selected by the program run
  // nothing.
  BindTypedText(PMenu_MidiIn, this, [this] { PMenu_MidiIn_Change(); });
  BindTypedText(PMenu_MidiOut, this, [this] { PMenu_MidiOut_Change(); });
  // Unlike the boxes, the slider also reports values set by the program: setValue with a new value
  // runs the handler, while setting the value it already has runs nothing.
  connect(Slider1, &QSlider::valueChanged, this, &Page_Connect::Slider1_ValueChanged);

  // Code that selects a row in one of these boxes must call the matching handler itself if it
  // wants the handler's effects.
  BindTypedText(CB_Area1, this, [this] { CB_Area1_TextChanged(); });
  BindTypedText(CB_Area2, this, [this] { CB_Area2_TextChanged(); });
  BindTypedText(CB_Area3, this, [this] { CB_Area3_TextChanged(); });
}

// Belongs before the work of an operation. If Tmr_Disp is still running from the operation before,
// the main window keeps the status it saved then, so two operations in quick succession still
// return to the first saved text.
void Page_Connect::StatusBegin(const QString& text) { MainWindow::Main()->StatusBegin(text); }

// Ends what StatusBegin opened. Just the bar and the percentage change here; the operation's text
// stays on the label.
void Page_Connect::StatusDone() {
  MainWindow* main = MainWindow::Main();
  main->ProgressBar1()->setValue(100);
  main->Label_Percent()->setText(QStringLiteral("100 %"));
  // Uses the period set from the table. Starting a running timer begins its period anew, so a
  // second operation that ends 1.5 s after the first pushes the timeout to 2 s after its own end.
  // While the timer is active, StatusResetPending is true and StatusBegin saves no new status.
  Tmr_Disp->start();
}
