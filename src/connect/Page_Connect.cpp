#include "connect/Page_Connect.h"

#include "app/Fonts.h"
#include "app/FormControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "app/MainWindow.h"
#include "app/Shapes.h"

namespace {

enum class Kind { Frame, PopupMenu, Button, Label, Slider, ComboBox, Timer };
// The frame that holds a control; Page for the frames, titles and timers.
enum class Group { Page, Midi, DataIn, DataOut, Firmware };
enum class Face { None, Button, Text, Title, List, Small, System, Tilde };

struct FormRow {
  const char* name;
  Kind kind;
  Group group;
  const char* text;
  QRect geometry;  // page coordinates, also inside a frame
  Face face;
  bool centred;
  int period = 0;  // timers only, in ms
};

// The page's 45 controls in the order they are created; a frame comes before
// the controls that it holds.
const FormRow kForm[] = {
    {"RoundRectangle1", Kind::Frame, Group::Page, "", {0, 25, 558, 180}, Face::None, false},
    {"PMenu_MidiIn", Kind::PopupMenu, Group::Midi, "", {130, 52, 250, 22}, Face::List, false},
    {"PMenu_MidiOut", Kind::PopupMenu, Group::Midi, "", {130, 102, 250, 22}, Face::List, false},
    {"Btn_Search", Kind::Button, Group::Midi, "SEARCH", {428, 52, 90, 28}, Face::Button, false},
    {"Btn_Connect", Kind::Button, Group::Midi, "CONNECT", {428, 102, 90, 28}, Face::Button, false},
    {"Lb04", Kind::Label, Group::Midi, "MIDI IN", {50, 55, 68, 20}, Face::Text, false},
    {"Lb05", Kind::Label, Group::Midi, "MIDI OUT", {50, 105, 68, 20}, Face::Text, false},
    {"Slider1", Kind::Slider, Group::Midi, "", {205, 153, 143, 24}, Face::None, false},
    {"Lb17", Kind::Label, Group::Midi, "MIDI SPEED", {50, 155, 108, 20}, Face::Text, false},
    {"Lb18", Kind::Label, Group::Midi, "Slow", {170, 152, 35, 20}, Face::Small, true},
    {"Lb19", Kind::Label, Group::Midi, "Fast", {345, 152, 35, 20}, Face::Small, true},
    {"RoundRectangle2", Kind::Frame, Group::Page, "", {592, 25, 558, 180}, Face::None, false},
    {"Btn_Open", Kind::Button, Group::DataIn, "OPEN", {1020, 102, 90, 28}, Face::Button, false},
    {"Btn_New", Kind::Button, Group::DataIn, "NEW", {1020, 52, 90, 28}, Face::Button, false},
    {"Lb08", Kind::Label, Group::DataIn, "Start a new edit with default setting.", {672, 55, 280, 20}, Face::Text,
     true},
    {"Lb09", Kind::Label, Group::DataIn, "Open an existing file.", {672, 105, 280, 20}, Face::Text, true},
    {"Btn_Load", Kind::Button, Group::DataIn, "LOAD", {1020, 152, 90, 28}, Face::Button, false},
    {"Lb06", Kind::Label, Group::DataIn, "Load all data from TAVRIN", {672, 155, 280, 22}, Face::Text, true},
    {"RoundRectangle3", Kind::Frame, Group::Page, "", {592, 255, 558, 180}, Face::None, false},
    {"Btn_Save", Kind::Button, Group::DataOut, "SAVE", {1020, 287, 90, 28}, Face::Button, false},
    {"Lb10", Kind::Label, Group::DataOut, "Save the current edit to a file.", {672, 290, 280, 20}, Face::Text, true},
    {"Btn_Dump", Kind::Button, Group::DataOut, "DUMP", {1020, 377, 90, 28}, Face::Button, false},
    {"Lb07", Kind::Label, Group::DataOut, "Dump data to TAVRIN", {672, 337, 280, 20}, Face::Text, true},
    {"CB_Area1", Kind::ComboBox, Group::DataOut, "", {625, 380, 110, 22}, Face::List, false},
    {"CB_Area2", Kind::ComboBox, Group::DataOut, "", {755, 380, 110, 22}, Face::List, false},
    {"CB_Area3", Kind::ComboBox, Group::DataOut, "", {881, 380, 110, 22}, Face::List, false},
    {"Lb20", Kind::Label, Group::DataOut, "DUMP AREA", {625, 360, 100, 20}, Face::System, true},
    {"Lb21", Kind::Label, Group::DataOut, "FROM", {749, 360, 100, 20}, Face::System, true},
    {"Lb22", Kind::Label, Group::DataOut, "TO", {881, 360, 100, 20}, Face::System, true},
    {"Label1", Kind::Label, Group::DataOut, "~", {865, 381, 17, 20}, Face::Tilde, true},
    {"Tmr_Disp", Kind::Timer, Group::Page, "", {}, Face::None, false, 2000},
    {"Tmr_Rx", Kind::Timer, Group::Page, "", {}, Face::None, false, 10},
    {"Tmr_Tx", Kind::Timer, Group::Page, "", {}, Face::None, false, 10},
    {"Tmr_Err", Kind::Timer, Group::Page, "", {}, Face::None, false, 1000},
    {"Lb01", Kind::Label, Group::Page, "MIDI", {30, 0, 68, 20}, Face::Title, false},
    {"Lb11", Kind::Label, Group::Page, "DATA IN", {622, 0, 68, 20}, Face::Title, false},
    {"Lb12", Kind::Label, Group::Page, "DATA OUT", {622, 230, 188, 20}, Face::Title, false},
    {"RoundRectangle4", Kind::Frame, Group::Page, "", {0, 255, 558, 180}, Face::None, false},
    {"Btn_Show", Kind::Button, Group::Firmware, "DETAILS", {428, 282, 90, 28}, Face::Button, false},
    {"Btn_Firmware", Kind::Button, Group::Firmware, "FIRMWARE", {428, 332, 90, 28}, Face::Button, false},
    {"Btn_Update", Kind::Button, Group::Firmware, "UPDATE", {428, 382, 90, 28}, Face::Button, false},
    {"Lb13", Kind::Label, Group::Firmware, "Show the procedure", {80, 285, 280, 20}, Face::Text, true},
    {"Lb14", Kind::Label, Group::Firmware, "Open the new firmware file.", {80, 335, 280, 20}, Face::Text, true},
    {"Lb15", Kind::Label, Group::Firmware, "Start updating.", {80, 385, 280, 20}, Face::Text, true},
    {"Lb16", Kind::Label, Group::Page, "FIRMWARE UPDATE", {30, 230, 188, 20}, Face::Title, false},
};

// The frame of each group, by the Group value (Page has none).
const char* const kGroupFrame[] = {nullptr, "RoundRectangle1", "RoundRectangle2", "RoundRectangle3",
                                   "RoundRectangle4"};

// Keyboard order: MIDI, DATA IN, DATA OUT, FIRMWARE UPDATE.
const char* const kTabOrder[] = {"PMenu_MidiIn", "PMenu_MidiOut", "Btn_Search", "Btn_Connect", "Slider1",
                                 "Btn_Open",     "Btn_New",       "Btn_Load",   "Btn_Save",    "Btn_Dump",
                                 "CB_Area1",     "CB_Area2",      "CB_Area3",   "Btn_Show",    "Btn_Firmware",
                                 "Btn_Update"};

QFont FontOf(Face face) {
  switch (face) {
    case Face::Button: return FormFont("Arial", 12, true, true);
    case Face::Text: return FormFont("Arial", 14, true);
    case Face::Title: return FormFont("Arial", 18, true);
    case Face::List: return FormFont("Consolas", 14);
    case Face::Small: return FormFont("System", 13);
    case Face::System: return FormFont("System", 0);
    case Face::Tilde: return FormFont("System", 14, true);
    case Face::None: break;
  }
  return FormFont("System", 0);
}

// `origin` is the page position of `parent`.
QObject* MakeControl(const FormRow& row, QWidget* parent, QPoint origin) {
  const QString text = QString::fromUtf8(row.text);
  // Inside a frame the page coordinates become the frame's own.
  const QRect at = row.geometry.translated(-origin);
  QWidget* w = nullptr;
  switch (row.kind) {
    case Kind::Timer: {
      auto* t = new QTimer(parent);
      t->setObjectName(QString::fromLatin1(row.name));
      t->setInterval(row.period);
      t->setSingleShot(false);
      t->setTimerType(Qt::PreciseTimer);
      return t;
    }
    case Kind::Frame:
      w = MakeFrame(parent, row.name, at);
      break;
    case Kind::PopupMenu:
      w = MakePopupMenu(parent, row.name, at);
      break;
    case Kind::ComboBox:
      w = MakeListCombo(parent, row.name, at);
      break;
    case Kind::Button:
      w = MakeButton(parent, row.name, text, at);
      break;
    case Kind::Label:
      w = MakeCaption(parent, row.name, text, at, row.centred ? Qt::AlignHCenter : Qt::AlignLeft);
      break;
    case Kind::Slider: {
      auto* s = new QSlider(Qt::Horizontal, parent);
      s->setObjectName(QString::fromLatin1(row.name));
      s->setGeometry(at);
      s->setRange(0, 100);
      s->setValue(0);
      s->setSingleStep(1);
      s->setPageStep(20);
      s->setTickPosition(QSlider::NoTicks);
      s->setTracking(false);
      w = s;
      break;
    }
  }
  if (row.face != Face::None) w->setFont(FontOf(row.face));
  return w;
}

}  // namespace

Page_Connect::Page_Connect(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Connect"));
  setFixedSize(1150, 675);
  // The host window's background shows through.
  setAutoFillBackground(false);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x1F, 0x1F, 0x1F));
  setPalette(pal);
  setFocusPolicy(Qt::NoFocus);

  FirmwareBuffer.assign(FirmwareRows, std::array<Byte, FirmwareCols>{});
  FirmwareRow.assign(FirmwareRows, 0);

  BuildForm();
  BindHandlers();
}

Page_Connect::~Page_Connect() = default;

void Page_Connect::BuildForm() {
  for (const FormRow& row : kForm) {
    QWidget* holder = this;
    QPoint origin;
    if (row.group != Group::Page) {
      holder = findChild<QWidget*>(QString::fromLatin1(kGroupFrame[static_cast<int>(row.group)]));
      origin = holder->pos();
    }
    MakeControl(row, holder, origin);
  }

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
  Tmr_Disp = Control<QTimer>(QStringLiteral("Tmr_Disp"));
  Tmr_Rx = Control<QTimer>(QStringLiteral("Tmr_Rx"));
  Tmr_Tx = Control<QTimer>(QStringLiteral("Tmr_Tx"));
  Tmr_Err = Control<QTimer>(QStringLiteral("Tmr_Err"));
  CB_Area1 = Control<QComboBox>(QStringLiteral("CB_Area1"));
  CB_Area2 = Control<QComboBox>(QStringLiteral("CB_Area2"));
  CB_Area3 = Control<QComboBox>(QStringLiteral("CB_Area3"));

  QWidget* previous = nullptr;
  for (const char* name : kTabOrder) {
    QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }
}

void Page_Connect::BindHandlers() {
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
  for (const TimerBinding& t : timers) connect(t.timer, &QTimer::timeout, this, t.handler);

  // A row chosen by the user; rows selected by the program run nothing.
  connect(PMenu_MidiIn, &QComboBox::activated, this, &Page_Connect::PMenu_MidiIn_Change);
  connect(PMenu_MidiOut, &QComboBox::activated, this, &Page_Connect::PMenu_MidiOut_Change);
  connect(Slider1, &QSlider::valueChanged, this, &Page_Connect::Slider1_ValueChanged);

  BindTypedText(CB_Area1, &Page_Connect::CB_Area1_TextChanged);
  BindTypedText(CB_Area2, &Page_Connect::CB_Area2_TextChanged);
  BindTypedText(CB_Area3, &Page_Connect::CB_Area3_TextChanged);
}

void Page_Connect::BindTypedText(QComboBox* box, void (Page_Connect::*handler)()) {
  // A row picked from the list takes effect at once (also the row already
  // shown). Typed text is matched once the user has finished typing (Return
  // or leaving the box): matching every keystroke would throw the text back
  // to row 0 before a longer row could ever be typed. Leaving the box
  // without typing changes nothing.
  connect(box, &QComboBox::activated, this, [this, box, handler] {
    box->setProperty("typed", false);
    (this->*handler)();
  });
  connect(box->lineEdit(), &QLineEdit::textEdited, box, [box] { box->setProperty("typed", true); });
  connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box, handler] {
    if (!box->property("typed").toBool()) return;
    box->setProperty("typed", false);
    (this->*handler)();
  });
}

void Page_Connect::StatusBegin(const QString& text) {
  MainWindow* main = MainWindow::Main();
  if (!Tmr_Disp->isActive()) Module1.Connect_Status = main->Label_Connect()->text();
  main->Label_Connect()->setText(text);
  main->ProgressBar1()->setValue(0);
  main->Label_Percent()->setText(QStringLiteral("0 %"));
}

void Page_Connect::StatusDone() {
  MainWindow* main = MainWindow::Main();
  main->ProgressBar1()->setValue(100);
  main->Label_Percent()->setText(QStringLiteral("100 %"));
  Tmr_Disp->start();
}
