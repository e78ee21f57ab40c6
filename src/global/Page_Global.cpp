/*
 * Builds the Global page from a table of control rows and keeps its setting combo boxes and the
 * global record in step. Display runs from record to boxes: FillGlobalControls loads the lists,
 * then IniDisplayGlobalCB picks the rows and applies the enable rules. A user's choice runs the
 * other way, through CB_Setting_TextChanged to ChangedGlobalCB, which stores the row and refreshes
 * what depends on it. Controls are looked up by form name while building and binding, whereas
 * later work goes through the control tables shared in Module1.
 */
#include "global/Page_Global.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "form/FormKit.h"
#include "form/WindowFocus.h"
#include "global/ComboRows.h"
#include "global/GlobalRecord.h"
#include "model/Module1.h"

namespace {

constexpr FormFace kCaptionFace{"Arial", 14, true};
constexpr FormFace kTitleFace{"Arial", 18, true};
constexpr FormFace kListFace{"Consolas", 14};
constexpr FormFace kSmallFace{"System", 11};
constexpr FormFace kButtonFace{"Arial", 0, true, true};

// A row without a frame name sits on the page itself, as the frames, the titles and the timer do.
constexpr const char* kPage = nullptr;
constexpr const char* kMidi = "RoundRectangle1";
constexpr const char* kAudio = "RoundRectangle2";
constexpr const char* kOthers = "RoundRectangle3";
constexpr const char* kCopy = "RoundRectangle4";

constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// Positions count from the page's corner even for a control in a frame: the AUDIO frame begins at
// x 395 and is 360 wide, yet its first combo box has x 425.
FormRow Caption(const char* name, const char* frame, const char* text, int x, int y, int width) {
  return {name, FormKind::Label, frame, {x, y, width, 20}, text, kCaptionFace, kCentre};
}
// The text stays empty because the rows come later, from FillGlobalControls.
FormRow Combo(const char* name, const char* frame, int x, int y, int width) {
  return {name, FormKind::ComboBox, frame, {x, y, width, 22}, "", kListFace};
}
FormRow Frame(const char* name, int x, int y, int width, int height) {
  return {name, FormKind::Frame, kPage, {x, y, width, height}};
}
FormRow Title(const char* name, const char* text, int x, int y) {
  return {name, FormKind::Label, kPage, {x, y, 100, 20}, text, kTitleFace};
}
FormRow CopyButton(const char* name, int y) {
  return {name, FormKind::Button, kCopy, {1045, y, 80, 22}, "COPY", kButtonFace};
}

// The page's controls in the order they are created; a frame comes before
// the controls that it holds.
const std::vector<FormRow> kForm = {
    // MIDI panel.
    Frame("RoundRectangle1", 0, 25, 360, 650),
    Combo("CB_PcOffset", kMidi, 30, 70, 135),
    Combo("CB_MidiOutThru", kMidi, 195, 130, 135),
    Combo("CB_MidiMtcTx", kMidi, 30, 190, 135),
    Combo("CB_MidiMtcRx", kMidi, 195, 190, 135),
    Combo("CB_XpdlSource", kMidi, 30, 270, 135),
    Combo("CB_XpdlCh", kMidi, 195, 270, 135),
    Combo("CB_XpdlNumber", kMidi, 30, 330, 135),
    Combo("CB_XpdlMax", kMidi, 195, 330, 135),
    Combo("CB_XpdlMin", kMidi, 30, 390, 135),
    Combo("CB_XpdlRate", kMidi, 195, 390, 135),
    Combo("CB_TempoCh", kMidi, 30, 470, 135),
    Combo("CB_TempoNumber", kMidi, 195, 470, 135),
    Combo("CB_TempoOn", kMidi, 30, 530, 135),
    Combo("CB_TempoOff", kMidi, 195, 530, 135),
    Caption("Label11", kMidi, "PC OFFSET", 13, 50, 160),
    Caption("Label12", kMidi, "MIDI IN CHANNEL", 13, 110, 160),
    Caption("Label13", kMidi, "MIDI OUT/THRU", 180, 110, 160),
    Caption("Label14", kMidi, "TIME CLOCK TX", 13, 170, 160),
    Caption("Label15", kMidi, "TIME CLOCK RX", 180, 170, 160),
    Caption("Label16", kMidi, "XPDL SOURCE", 13, 250, 160),
    Caption("Label17", kMidi, "XPDL CHANNEL", 180, 250, 160),
    Caption("Label18", kMidi, "XPDL NUMBER", 13, 310, 160),
    Caption("Label19", kMidi, "XPDL MAX VALUE", 180, 310, 160),
    Caption("Label20", kMidi, "XPDL MIN VALUE", 13, 370, 160),
    Caption("Label21", kMidi, "XPDL RATE", 180, 370, 160),
    Caption("Label22", kMidi, "TEMPO.CC CHANNEL", 13, 450, 160),
    Caption("Label23", kMidi, "TEMPO.CC NUMBER", 180, 450, 160),
    Caption("Label24", kMidi, "TEMPO.CC ON VALUE", 13, 510, 160),
    Caption("Label25", kMidi, "TEMPO.CC OFF VALUE", 180, 510, 160),
    Combo("CB_MidiInCh", kMidi, 30, 130, 135),
    Combo("CB_PauseCh", kMidi, 30, 610, 135),
    Combo("CB_PauseTime", kMidi, 195, 610, 135),
    Caption("Label51", kMidi, "PAUSE MIDI CHANNEL", 13, 590, 160),
    Caption("Label52", kMidi, "PAUSE TIME", 180, 590, 160),
    // AUDIO panel.
    Frame("RoundRectangle2", 395, 25, 360, 401),
    Combo("CB_Clickless", kAudio, 425, 70, 135),
    Combo("CB_Lp5Return", kAudio, 425, 130, 135),
    Combo("CB_Lp6Return", kAudio, 425, 190, 135),
    Combo("CB_Lp6Send", kAudio, 590, 190, 135),
    Combo("CB_FuncSwitch1", kAudio, 425, 250, 135),
    Combo("CB_FuncSwitch2", kAudio, 590, 250, 135),
    Combo("CB_IsoSource", kAudio, 425, 310, 135),
    Caption("Label26", kAudio, "CLICKLESS", 408, 50, 160),
    Caption("Label27", kAudio, "LOOP 5 RETURN", 408, 110, 160),
    Caption("Label28", kAudio, "LOOP 6 RETURN", 408, 170, 160),
    Caption("Label29", kAudio, "LOOP 6 SEND", 590, 170, 135),
    Caption("Label30", kAudio, "FUNC. SWITCH 1", 408, 230, 160),
    Caption("Label31", kAudio, "FUNC. SWITCH 2", 590, 230, 135),
    Caption("Label32", kAudio, "ISO-OUT SOURCE", 408, 290, 160),
    Combo("CB_ParallelControl", kAudio, 425, 370, 135),
    Caption("Label38", kAudio, "PARALLEL CONTROL", 410, 350, 160),
    // OTHERS panel.
    Frame("RoundRectangle3", 790, 25, 360, 401),
    Combo("CB_OpMode", kOthers, 820, 70, 135),
    Combo("CB_BnkSngPst", kOthers, 820, 190, 135),
    Combo("CB_MaxPage", kOthers, 820, 250, 135),
    Combo("CB_MaxBnk", kOthers, 985, 250, 135),
    Caption("Label33", kOthers, "OPERATE MODE", 803, 50, 160),
    Caption("Label34", kOthers, "PRESET 2ND PRESS", 803, 110, 160),
    Caption("Label35", kOthers, "PRESET / BANK.SONG", 803, 170, 160),
    Caption("Label36", kOthers, "MAXIMUM PAGE", 803, 230, 160),
    Combo("CB_Pst2nd", kOthers, 820, 130, 135),
    Caption("Label37", kOthers, "MAXIMUM BANK", 970, 230, 160),
    Combo("CB_ExtSwitch", kOthers, 820, 310, 135),
    Caption("Label53", kOthers, "EXT SWITCHES", 803, 290, 160),
    // Titles above the three settings panels.
    Title("Lb1", "MIDI", 30, 0),
    Title("Lb2", "AUDIO", 425, 0),
    Title("Lb3", "OTHERS", 820, 0),
    // COPY panel.
    Frame("RoundRectangle4", 395, 482, 755, 193),
    {"Label39", FormKind::Label, kCopy, {405, 522, 110, 20}, "PRESET COPY", kCaptionFace, Qt::AlignRight},
    {"Label40", FormKind::Label, kCopy, {405, 577, 110, 20}, "SONG COPY", kCaptionFace, Qt::AlignRight},
    {"Label41", FormKind::Label, kCopy, {405, 632, 110, 20}, "SET COPY", kCaptionFace, Qt::AlignRight},
    Combo("CB_CopyPreset1", kCopy, 525, 520, 110),
    Combo("CB_CopyPreset2", kCopy, 650, 520, 100),
    Combo("CB_CopyPreset4", kCopy, 915, 520, 110),
    Combo("CB_CopyPreset3", kCopy, 785, 520, 110),
    Combo("CB_CopySong1", kCopy, 586, 575, 110),
    Combo("CB_CopySong2", kCopy, 858, 575, 110),
    Combo("CB_CopySet1", kCopy, 586, 630, 110),
    Combo("CB_CopySet2", kCopy, 858, 630, 110),
    Caption("Label42", kCopy, "SOURCE", 520, 500, 110),
    Caption("Label43", kCopy, "DESTINATION", 850, 500, 110),
    CopyButton("Btn_CopyPreset", 520),
    CopyButton("Btn_CopySong", 575),
    CopyButton("Btn_CopySet", 630),
    Caption("Label44", kCopy, "AREA", 640, 500, 110),
    {"Label45", FormKind::Label, kCopy, {788, 500, 40, 20}, "FROM", kSmallFace, kCentre},
    {"Label46", FormKind::Label, kCopy, {990, 500, 40, 20}, "TO", kSmallFace, kCentre},
    Caption("Label47", kCopy, "~", 898, 522, 15),
    Caption("Label48", kCopy, ">>", 753, 522, 30),
    Caption("Label49", kCopy, ">>", 753, 577, 30),
    Caption("Label50", kCopy, ">>", 753, 632, 30),
    Title("Lb4", "COPY", 425, 457),
    {"Timer1", FormKind::Timer, kPage, {}, "", {}, Qt::AlignLeft, 100},
};

// Keyboard order: MIDI (MIDI IN CHANNEL after the TEMPO.CC settings), AUDIO,
// OTHERS (PRESET 2ND PRESS fifth), COPY (TO before FROM).
const std::vector<const char*> kTabOrder = {
    "CB_PcOffset",    "CB_MidiOutThru", "CB_MidiMtcTx",   "CB_MidiMtcRx",       "CB_XpdlSource",
    "CB_XpdlCh",      "CB_XpdlNumber",  "CB_XpdlMax",     "CB_XpdlMin",         "CB_XpdlRate",
    "CB_TempoCh",     "CB_TempoNumber", "CB_TempoOn",     "CB_TempoOff",        "CB_MidiInCh",
    "CB_PauseCh",     "CB_PauseTime",   "CB_Clickless",   "CB_Lp5Return",       "CB_Lp6Return",
    "CB_Lp6Send",     "CB_FuncSwitch1", "CB_FuncSwitch2", "CB_IsoSource",       "CB_ParallelControl",
    "CB_OpMode",      "CB_BnkSngPst",   "CB_MaxPage",     "CB_MaxBnk",          "CB_Pst2nd",
    "CB_ExtSwitch",   "CB_CopyPreset1", "CB_CopyPreset2", "CB_CopyPreset4",     "CB_CopyPreset3",
    "CB_CopySong1",   "CB_CopySong2",   "CB_CopySet1",    "CB_CopySet2",        "Btn_CopyPreset",
    "Btn_CopySong",   "Btn_CopySet"};

const QColor kDim(0x2F, 0x2F, 0x2F);

// Captions of settings that an enable rule switches off are drawn dim.
void SetAvailable(QLabel* caption, bool available) { SetCaptionColour(caption, available ? kFormInk : kDim); }

// Reads the row shown in the combo box, not the record, so XPDL SOURCE must show its row before
// this runs. No row (-1) disables the five settings, as SWITCH does.
void ApplyXpdlRule() {
  const bool on = GlobalRecord::XpdlEnabled(Module1.SelectGlobal_CB[GlobalRecord::XpdlSource]->currentIndex());
  for (int i = 0; i < GlobalRecord::XpdlDependentCount; ++i) {
    Module1.SelectGlobal_CB[GlobalRecord::XpdlFirstDependent + i]->setEnabled(on);
    SetAvailable(Module1.SelectGlobal_LL[i], on);
  }
}

// Also reads the box and not the record. Here a box without a row (-1) leaves PAUSE TIME enabled,
// since only row 0 disables it.
void ApplyPauseRule() {
  const bool on =
      GlobalRecord::PauseTimeEnabled(Module1.SelectGlobal_CB[GlobalRecord::PauseChannel]->currentIndex());
  Module1.SelectGlobal_CB[GlobalRecord::PauseTime]->setEnabled(on);
  SetAvailable(Module1.SelectGlobal_LLL[1], on);
}

// MAXIMUM BANK's rows for the presets per bank of the record, with the
// stored maximum bank shown (at most the bank limit).
void RebuildMaxBank() {
  // The list is refilled before the row is chosen, since the row must exist in the new list. Going
  // from 3 to 4 presets per bank cuts 214 rows to 160, and a stored maximum of 200 is then shown
  // as row 159, labelled 160.
  QComboBox* box = Module1.SelectGlobal_CB[GlobalRecord::MaxBank];
  ComboRows::Refill(box, GlobalRecord::MaxBankRows(Module1.DataGlobal[GlobalRecord::PerBankByte]));
  ComboRows::ShowRow(box, GlobalRecord::ShownRow(Module1.DataGlobal, GlobalRecord::MaxBank));
}

}  // namespace

// BuildForm must come first: BindHandlers finds the combo boxes by name, so they have to exist by
// then.
Page_Global::Page_Global(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Global"));
  // The size ends where the panels end: 790 + 360 = 1150 across and 25 + 650 = 675 down.
  setFixedSize(1150, 675);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  BuildForm();
  BindHandlers();
}

// The leading :: in the call below selects the form kit's function; without it the name would mean
// this member, which takes no arguments.
void Page_Global::BuildForm() {
  ::BuildForm(this, kForm);
  Timer1 = Control<QTimer>(QStringLiteral("Timer1"));
  ChainTabOrder(this, kTabOrder);
}

void Page_Global::ResetPageProperties() {}

// Replaces lists without choosing rows; IniDisplayGlobalCB does that and needs these lists in
// place. MAXIMUM BANK's list is sized by byte 29 as it stands now, so after a record with another
// count is loaded, this has to run before the display.
void Page_Global::FillGlobalControls() {
  const std::int64_t perBank = Module1.DataGlobal[GlobalRecord::PerBankByte];
  for (int i = 0; i < GlobalRecord::SettingCount; ++i)
    ComboRows::Refill(Module1.SelectGlobal_CB[i], GlobalRecord::SettingRows(i, perBank));
  // TO gets all 640 presets again, which matches FROM at its first row, the state
  // IniDisplayGlobalCB sets.
  for (int j = 0; j < GlobalRecord::CopyCount; ++j) ComboRows::Refill(Module1.SelectCopy_CB[j], GlobalRecord::CopyRows(j));
}

// A setting whose bytes name no row gets -1 and its box shows nothing, while the record keeps
// those bytes.
void Page_Global::IniDisplayGlobalCB() {
  const ShowingRecord showing;
  // A copy, so all 31 rows come from one state of the record, whatever happens to DataGlobal
  // during the loop.
  const GlobalRecord::Record snapshot = Module1.DataGlobal;
  for (int i = 0; i < GlobalRecord::SettingCount; ++i)
    ComboRows::ShowRow(Module1.SelectGlobal_CB[i], GlobalRecord::ShownRow(snapshot, i));
  ApplyXpdlRule();
  ApplyPauseRule();
  for (int j = 0; j < GlobalRecord::CopyCount; ++j) ComboRows::ShowRow(Module1.SelectCopy_CB[j], 0);
}

// Stores the row that the shared box shows, then updates what hangs on it: the MAXIMUM BANK list,
// the XPDL settings or PAUSE TIME. An index outside 0 to 30 does nothing, which also guards the
// array access.
void Page_Global::ChangedGlobalCB(std::int64_t index) {
  if (index < 0 || index >= GlobalRecord::SettingCount) return;
  QComboBox* box = Module1.SelectGlobal_CB[static_cast<std::size_t>(index)];
  // With no row selected currentIndex is -1; Store refuses it, and the record and the dependent
  // controls stay as they are.
  if (!GlobalRecord::Store(Module1.DataGlobal, static_cast<int>(index), box->currentIndex())) return;
  // Declared after the early returns and kept to the end, so it covers the rebuilding of MAXIMUM
  // BANK's box.
  const ShowingRecord showing;
  // Store has already lowered the stored maximum to the new limit, so the rebuilt list contains
  // it.
  if (index == GlobalRecord::PerBank) RebuildMaxBank();
  if (index == GlobalRecord::XpdlSource) ApplyXpdlRule();
  if (index == GlobalRecord::PauseChannel) ApplyPauseRule();
}

// The kit runs this only for a row the user chose, shown with its text.
void Page_Global::CB_Setting_TextChanged(int index) { ChangedGlobalCB(index); }

// Ties each box to its position in kSettings, the index that ChangedGlobalCB stores under.
void Page_Global::BindHandlers() {
  for (int i = 0; i < GlobalRecord::SettingCount; ++i) {
    QComboBox* box = Control<QComboBox>(QString::fromLatin1(GlobalRecord::kSettings[i].combo));
    // `i` is captured by value, so each handler keeps its own index after the loop ends.
    BindTypedText(box, this, [this, i] { CB_Setting_TextChanged(i); });
  }
  BindCopyHandlers();
}
