#include "global/Page_Global.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/Fonts.h"
#include "app/FormControls.h"
#include "app/Shapes.h"
#include "global/GlobalRecord.h"
#include "model/Module1.h"

namespace {

enum class Kind { Frame, Title, Caption, Combo, Label, Button, Timer };
// The frame that holds a control; Page for the frames, titles and the timer.
enum class Group { Page, Midi, Audio, Others, Copy };
enum class Face { None, Caption, Title, List, Small, Button };

struct FormRow {
  const char* name;
  Kind kind;
  Group group;
  const char* text;
  QRect geometry;  // page coordinates, also inside a frame
  Face face;
  Qt::Alignment align;
  int period = 0;  // timers only, in ms
};

constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;

#define CAPTION(name, group, text, x, y, w) {name, Kind::Caption, group, text, {x, y, w, 20}, Face::Caption, kCentre}
#define COMBO(name, group, x, y, w) {name, Kind::Combo, group, "", {x, y, w, 22}, Face::List, kLeft}

// The page's controls in the order they are created; a frame comes before
// the controls that it holds.
const FormRow kForm[] = {
    // MIDI panel.
    {"RoundRectangle1", Kind::Frame, Group::Page, "", {0, 25, 360, 650}, Face::None, kLeft},
    COMBO("CB_PcOffset", Group::Midi, 30, 70, 135),
    COMBO("CB_MidiOutThru", Group::Midi, 195, 130, 135),
    COMBO("CB_MidiMtcTx", Group::Midi, 30, 190, 135),
    COMBO("CB_MidiMtcRx", Group::Midi, 195, 190, 135),
    COMBO("CB_XpdlSource", Group::Midi, 30, 270, 135),
    COMBO("CB_XpdlCh", Group::Midi, 195, 270, 135),
    COMBO("CB_XpdlNumber", Group::Midi, 30, 330, 135),
    COMBO("CB_XpdlMax", Group::Midi, 195, 330, 135),
    COMBO("CB_XpdlMin", Group::Midi, 30, 390, 135),
    COMBO("CB_XpdlRate", Group::Midi, 195, 390, 135),
    COMBO("CB_TempoCh", Group::Midi, 30, 470, 135),
    COMBO("CB_TempoNumber", Group::Midi, 195, 470, 135),
    COMBO("CB_TempoOn", Group::Midi, 30, 530, 135),
    COMBO("CB_TempoOff", Group::Midi, 195, 530, 135),
    CAPTION("Label11", Group::Midi, "PC OFFSET", 13, 50, 160),
    CAPTION("Label12", Group::Midi, "MIDI IN CHANNEL", 13, 110, 160),
    CAPTION("Label13", Group::Midi, "MIDI OUT/THRU", 180, 110, 160),
    CAPTION("Label14", Group::Midi, "TIME CLOCK TX", 13, 170, 160),
    CAPTION("Label15", Group::Midi, "TIME CLOCK RX", 180, 170, 160),
    CAPTION("Label16", Group::Midi, "XPDL SOURCE", 13, 250, 160),
    CAPTION("Label17", Group::Midi, "XPDL CHANNEL", 180, 250, 160),
    CAPTION("Label18", Group::Midi, "XPDL NUMBER", 13, 310, 160),
    CAPTION("Label19", Group::Midi, "XPDL MAX VALUE", 180, 310, 160),
    CAPTION("Label20", Group::Midi, "XPDL MIN VALUE", 13, 370, 160),
    CAPTION("Label21", Group::Midi, "XPDL RATE", 180, 370, 160),
    CAPTION("Label22", Group::Midi, "TEMPO.CC CHANNEL", 13, 450, 160),
    CAPTION("Label23", Group::Midi, "TEMPO.CC NUMBER", 180, 450, 160),
    CAPTION("Label24", Group::Midi, "TEMPO.CC ON VALUE", 13, 510, 160),
    CAPTION("Label25", Group::Midi, "TEMPO.CC OFF VALUE", 180, 510, 160),
    COMBO("CB_MidiInCh", Group::Midi, 30, 130, 135),
    COMBO("CB_PauseCh", Group::Midi, 30, 610, 135),
    COMBO("CB_PauseTime", Group::Midi, 195, 610, 135),
    CAPTION("Label51", Group::Midi, "PAUSE MIDI CHANNEL", 13, 590, 160),
    CAPTION("Label52", Group::Midi, "PAUSE TIME", 180, 590, 160),
    // AUDIO panel.
    {"RoundRectangle2", Kind::Frame, Group::Page, "", {395, 25, 360, 401}, Face::None, kLeft},
    COMBO("CB_Clickless", Group::Audio, 425, 70, 135),
    COMBO("CB_Lp5Return", Group::Audio, 425, 130, 135),
    COMBO("CB_Lp6Return", Group::Audio, 425, 190, 135),
    COMBO("CB_Lp6Send", Group::Audio, 590, 190, 135),
    COMBO("CB_FuncSwitch1", Group::Audio, 425, 250, 135),
    COMBO("CB_FuncSwitch2", Group::Audio, 590, 250, 135),
    COMBO("CB_IsoSource", Group::Audio, 425, 310, 135),
    CAPTION("Label26", Group::Audio, "CLICKLESS", 408, 50, 160),
    CAPTION("Label27", Group::Audio, "LOOP 5 RETURN", 408, 110, 160),
    CAPTION("Label28", Group::Audio, "LOOP 6 RETURN", 408, 170, 160),
    CAPTION("Label29", Group::Audio, "LOOP 6 SEND", 590, 170, 135),
    CAPTION("Label30", Group::Audio, "FUNC. SWITCH 1", 408, 230, 160),
    CAPTION("Label31", Group::Audio, "FUNC. SWITCH 2", 590, 230, 135),
    CAPTION("Label32", Group::Audio, "ISO-OUT SOURCE", 408, 290, 160),
    COMBO("CB_ParallelControl", Group::Audio, 425, 370, 135),
    CAPTION("Label38", Group::Audio, "PARALLEL CONTROL", 410, 350, 160),
    // OTHERS panel.
    {"RoundRectangle3", Kind::Frame, Group::Page, "", {790, 25, 360, 401}, Face::None, kLeft},
    COMBO("CB_OpMode", Group::Others, 820, 70, 135),
    COMBO("CB_BnkSngPst", Group::Others, 820, 190, 135),
    COMBO("CB_MaxPage", Group::Others, 820, 250, 135),
    COMBO("CB_MaxBnk", Group::Others, 985, 250, 135),
    CAPTION("Label33", Group::Others, "OPERATE MODE", 803, 50, 160),
    CAPTION("Label34", Group::Others, "PRESET 2ND PRESS", 803, 110, 160),
    CAPTION("Label35", Group::Others, "PRESET / BANK.SONG", 803, 170, 160),
    CAPTION("Label36", Group::Others, "MAXIMUM PAGE", 803, 230, 160),
    COMBO("CB_Pst2nd", Group::Others, 820, 130, 135),
    CAPTION("Label37", Group::Others, "MAXIMUM BANK", 970, 230, 160),
    COMBO("CB_ExtSwitch", Group::Others, 820, 310, 135),
    CAPTION("Label53", Group::Others, "EXT SWITCHES", 803, 290, 160),
    // Titles above the three settings panels.
    {"Lb1", Kind::Title, Group::Page, "MIDI", {30, 0, 100, 20}, Face::Title, kLeft},
    {"Lb2", Kind::Title, Group::Page, "AUDIO", {425, 0, 100, 20}, Face::Title, kLeft},
    {"Lb3", Kind::Title, Group::Page, "OTHERS", {820, 0, 100, 20}, Face::Title, kLeft},
    // COPY panel.
    {"RoundRectangle4", Kind::Frame, Group::Page, "", {395, 482, 755, 193}, Face::None, kLeft},
    {"Label39", Kind::Label, Group::Copy, "PRESET COPY", {405, 522, 110, 20}, Face::Caption, kRight},
    {"Label40", Kind::Label, Group::Copy, "SONG COPY", {405, 577, 110, 20}, Face::Caption, kRight},
    {"Label41", Kind::Label, Group::Copy, "SET COPY", {405, 632, 110, 20}, Face::Caption, kRight},
    COMBO("CB_CopyPreset1", Group::Copy, 525, 520, 110),
    COMBO("CB_CopyPreset2", Group::Copy, 650, 520, 100),
    COMBO("CB_CopyPreset4", Group::Copy, 915, 520, 110),
    COMBO("CB_CopyPreset3", Group::Copy, 785, 520, 110),
    COMBO("CB_CopySong1", Group::Copy, 586, 575, 110),
    COMBO("CB_CopySong2", Group::Copy, 858, 575, 110),
    COMBO("CB_CopySet1", Group::Copy, 586, 630, 110),
    COMBO("CB_CopySet2", Group::Copy, 858, 630, 110),
    {"Label42", Kind::Label, Group::Copy, "SOURCE", {520, 500, 110, 20}, Face::Caption, kCentre},
    {"Label43", Kind::Label, Group::Copy, "DESTINATION", {850, 500, 110, 20}, Face::Caption, kCentre},
    {"Btn_CopyPreset", Kind::Button, Group::Copy, "COPY", {1045, 520, 80, 22}, Face::Button, kLeft},
    {"Btn_CopySong", Kind::Button, Group::Copy, "COPY", {1045, 575, 80, 22}, Face::Button, kLeft},
    {"Btn_CopySet", Kind::Button, Group::Copy, "COPY", {1045, 630, 80, 22}, Face::Button, kLeft},
    {"Label44", Kind::Label, Group::Copy, "AREA", {640, 500, 110, 20}, Face::Caption, kCentre},
    {"Label45", Kind::Label, Group::Copy, "FROM", {788, 500, 40, 20}, Face::Small, kCentre},
    {"Label46", Kind::Label, Group::Copy, "TO", {990, 500, 40, 20}, Face::Small, kCentre},
    {"Label47", Kind::Label, Group::Copy, "~", {898, 522, 15, 20}, Face::Caption, kCentre},
    {"Label48", Kind::Label, Group::Copy, ">>", {753, 522, 30, 20}, Face::Caption, kCentre},
    {"Label49", Kind::Label, Group::Copy, ">>", {753, 577, 30, 20}, Face::Caption, kCentre},
    {"Label50", Kind::Label, Group::Copy, ">>", {753, 632, 30, 20}, Face::Caption, kCentre},
    {"Lb4", Kind::Title, Group::Page, "COPY", {425, 457, 100, 20}, Face::Title, kLeft},
    {"Timer1", Kind::Timer, Group::Page, "", {}, Face::None, kLeft, 100},
};

#undef CAPTION
#undef COMBO

const char* const kGroupFrame[] = {nullptr, "RoundRectangle1", "RoundRectangle2", "RoundRectangle3",
                                   "RoundRectangle4"};

// Keyboard order: MIDI (MIDI IN CHANNEL after the TEMPO.CC settings), AUDIO,
// OTHERS (PRESET 2ND PRESS fifth), COPY (TO before FROM).
const char* const kTabOrder[] = {
    "CB_PcOffset",    "CB_MidiOutThru", "CB_MidiMtcTx",   "CB_MidiMtcRx",       "CB_XpdlSource",
    "CB_XpdlCh",      "CB_XpdlNumber",  "CB_XpdlMax",     "CB_XpdlMin",         "CB_XpdlRate",
    "CB_TempoCh",     "CB_TempoNumber", "CB_TempoOn",     "CB_TempoOff",        "CB_MidiInCh",
    "CB_PauseCh",     "CB_PauseTime",   "CB_Clickless",   "CB_Lp5Return",       "CB_Lp6Return",
    "CB_Lp6Send",     "CB_FuncSwitch1", "CB_FuncSwitch2", "CB_IsoSource",       "CB_ParallelControl",
    "CB_OpMode",      "CB_BnkSngPst",   "CB_MaxPage",     "CB_MaxBnk",          "CB_Pst2nd",
    "CB_ExtSwitch",   "CB_CopyPreset1", "CB_CopyPreset2", "CB_CopyPreset4",     "CB_CopyPreset3",
    "CB_CopySong1",   "CB_CopySong2",   "CB_CopySet1",    "CB_CopySet2",        "Btn_CopyPreset",
    "Btn_CopySong",   "Btn_CopySet"};

QFont FontOf(Face face) {
  switch (face) {
    case Face::Caption: return FormFont("Arial", 14, true);
    case Face::Title: return FormFont("Arial", 18, true);
    case Face::List: return FormFont("Consolas", 14);
    case Face::Small: return FormFont("System", 11);
    case Face::Button: return FormFont("Arial", 0, true, true);
    case Face::None: break;
  }
  return FormFont("System", 0);
}

QObject* MakeControl(const FormRow& row, QWidget* parent, QPoint origin) {
  const QString text = QString::fromUtf8(row.text);
  const QRect at = row.geometry.translated(-origin);
  QWidget* w = nullptr;
  switch (row.kind) {
    case Kind::Timer: {
      auto* t = new QTimer(parent);
      t->setObjectName(QString::fromLatin1(row.name));
      t->setInterval(row.period);
      t->setSingleShot(false);
      return t;
    }
    case Kind::Frame: w = MakeFrame(parent, row.name, at); break;
    case Kind::Combo: w = MakeListCombo(parent, row.name, at); break;
    case Kind::Button: {
      auto* b = MakeButton(parent, row.name, text, at);
      b->setDefault(false);
      b->setAutoDefault(false);
      w = b;
      break;
    }
    case Kind::Title:
    case Kind::Caption:
    case Kind::Label: w = MakeCaption(parent, row.name, text, at, row.align); break;
  }
  if (row.face != Face::None) w->setFont(FontOf(row.face));
  return w;
}

// Captions of settings that an enable rule switches off are drawn dim.
void SetCaptionColour(QLabel* label, bool available) {
  label->setStyleSheet(available ? QStringLiteral("color: #FFFFFF; background: transparent;")
                                 : QStringLiteral("color: #2F2F2F; background: transparent;"));
}

// Shows row `row` of `box`, or no row and no text when `row` is -1. Runs no
// handler.
void ShowRow(QComboBox* box, int row) {
  const QSignalBlocker block(box);
  if (row < 0 || row >= box->count()) {
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return;
  }
  box->setCurrentIndex(row);
  box->setEditText(box->itemText(row));
}

// The row rule: the first row whose text equals the box's text, else row 0
// with its text. False when the box has no rows to fall back to.
bool SnapToRow(QComboBox* box) {
  if (box->count() == 0) return false;
  const QString text = box->currentText();
  int found = 0;
  for (int i = 0; i < box->count(); ++i) {
    if (GlobalRecord::RowTextEquals(text, box->itemText(i))) {
      found = i;
      break;
    }
  }
  ShowRow(box, found);
  return true;
}

void Refill(QComboBox* box, const QStringList& rows) {
  const QSignalBlocker block(box);
  box->clear();
  box->addItems(rows);
}

void ApplyXpdlRule() {
  const bool on = GlobalRecord::XpdlEnabled(Module1.SelectGlobal_CB[GlobalRecord::XpdlSource]->currentIndex());
  for (int i = 0; i < GlobalRecord::XpdlDependentCount; ++i) {
    Module1.SelectGlobal_CB[GlobalRecord::XpdlFirstDependent + i]->setEnabled(on);
    SetCaptionColour(Module1.SelectGlobal_LL[i], on);
  }
}

void ApplyPauseRule() {
  const bool on =
      GlobalRecord::PauseTimeEnabled(Module1.SelectGlobal_CB[GlobalRecord::PauseChannel]->currentIndex());
  Module1.SelectGlobal_CB[GlobalRecord::PauseTime]->setEnabled(on);
  SetCaptionColour(Module1.SelectGlobal_LLL[1], on);
}

// MAXIMUM BANK's rows for the presets per bank of the record, with the
// stored maximum bank shown (at most the bank limit).
void RebuildMaxBank() {
  QComboBox* box = Module1.SelectGlobal_CB[GlobalRecord::MaxBank];
  Refill(box, GlobalRecord::MaxBankRows(Module1.DataGlobal[GlobalRecord::PerBankByte]));
  ShowRow(box, GlobalRecord::ShownRow(Module1.DataGlobal, GlobalRecord::MaxBank));
}

}  // namespace

Page_Global::Page_Global(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Global"));
  setFixedSize(1150, 675);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  BuildForm();
  BindHandlers();
}

void Page_Global::BuildForm() {
  for (const FormRow& row : kForm) {
    QWidget* holder = this;
    QPoint origin;
    if (row.group != Group::Page) {
      holder = findChild<QWidget*>(QString::fromLatin1(kGroupFrame[static_cast<int>(row.group)]));
      origin = holder->pos();
    }
    MakeControl(row, holder, origin);
  }
  Timer1 = Control<QTimer>(QStringLiteral("Timer1"));

  QWidget* previous = nullptr;
  for (const char* name : kTabOrder) {
    QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }
}

void Page_Global::ResetPageProperties() {}

void Page_Global::FillGlobalControls() {
  const std::int64_t perBank = Module1.DataGlobal[GlobalRecord::PerBankByte];
  for (int i = 0; i < GlobalRecord::SettingCount; ++i)
    Refill(Module1.SelectGlobal_CB[i], GlobalRecord::SettingRows(i, perBank));
  for (int j = 0; j < GlobalRecord::CopyCount; ++j) Refill(Module1.SelectCopy_CB[j], GlobalRecord::CopyRows(j));
}

void Page_Global::IniDisplayGlobalCB() {
  const GlobalRecord::Record snapshot = Module1.DataGlobal;
  for (int i = 0; i < GlobalRecord::SettingCount; ++i)
    ShowRow(Module1.SelectGlobal_CB[i], GlobalRecord::ShownRow(snapshot, i));
  ApplyXpdlRule();
  ApplyPauseRule();
  for (int j = 0; j < GlobalRecord::CopyCount; ++j) ShowRow(Module1.SelectCopy_CB[j], 0);
}

void Page_Global::ChangedGlobalCB(std::int64_t index) {
  if (index < 0 || index >= GlobalRecord::SettingCount) return;
  QComboBox* box = Module1.SelectGlobal_CB[static_cast<std::size_t>(index)];
  if (!GlobalRecord::Store(Module1.DataGlobal, static_cast<int>(index), box->currentIndex())) return;
  if (index == GlobalRecord::PerBank) RebuildMaxBank();
  if (index == GlobalRecord::XpdlSource) ApplyXpdlRule();
  if (index == GlobalRecord::PauseChannel) ApplyPauseRule();
}

void Page_Global::CB_Setting_TextChanged(int index) {
  if (!SnapToRow(Module1.SelectGlobal_CB[static_cast<std::size_t>(index)])) return;
  ChangedGlobalCB(index);
}

namespace {

// A row picked from the list acts at once; typed text is judged when the
// user has finished typing (Return, or the focus leaves the box).
template <typename Handler>
void BindTypedText(QComboBox* box, QObject* context, Handler handler) {
  QObject::connect(box, &QComboBox::activated, context, [box, handler] {
    box->setProperty("typed", false);
    handler();
  });
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box] { box->setProperty("typed", true); });
  QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, context, [box, handler] {
    if (!box->property("typed").toBool()) return;
    box->setProperty("typed", false);
    handler();
  });
}

}  // namespace

void Page_Global::BindHandlers() {
  for (int i = 0; i < GlobalRecord::SettingCount; ++i) {
    QComboBox* box = Control<QComboBox>(QString::fromLatin1(GlobalRecord::kSettings[i].combo));
    BindTypedText(box, this, [this, i] { CB_Setting_TextChanged(i); });
  }
}
