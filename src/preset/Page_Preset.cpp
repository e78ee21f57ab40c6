/*
 * Builds the preset page from a table of form rows, connects its input controls to handlers, and
 * carries preset data between Module1.DataPreset and the widgets. Controls are found again by
 * name, so the form table, the accessors and the tab chain must agree on every name. Selecting a
 * list row sets Module1.PresetNumber first and then runs the display methods; title, tempo and
 * volume edits go straight into the record that number points at. IniDisplayPreset does the first
 * full refresh, and after that the list's selection change drives the page. The widgets that show
 * preset data are mostly reached through tables in Module1, where a missing one is skipped in most
 * places.
 */
#include "preset/Page_Preset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <vector>

#include "form/FormKit.h"
#include "form/ListBoxRows.h"
#include "form/Shapes.h"
#include "model/Module1.h"
#include "model/PresetRecord.h"
#include "model/SongSetRecords.h"
#include "model/TitleField.h"

namespace {

constexpr FormFace kCaption{"Arial", 18, true};
constexpr FormFace kFieldCaption{"Arial", 14, true};
constexpr FormFace kList{"Consolas", 14};
constexpr FormFace kSwitchTitle{"Consolas", 12};
constexpr FormFace kPageTitle{"Consolas", 20};
constexpr FormFace kPageNumber{"Consolas", 18, true};
constexpr FormFace kStep{"Arial", 15, true};
constexpr FormFace kOrder{"Arial", 10, true, true};
constexpr FormFace kTab{"System", 0, true, true};
constexpr FormFace kColumn{"System", 13};
constexpr FormFace kRowCaption{"Arial", 14, true};
constexpr FormFace kSystem{"System", 0};

// LED places of the IA panel, switch 1..10 (page coordinates); each title
// label stands 32 left of and 33 above its LED.
constexpr QPoint kLed[10] = {{577, 625}, {677, 625}, {777, 625}, {877, 625}, {977, 625},
                             {777, 540}, {877, 540}, {977, 540}, {1087, 625}, {1087, 540}};

// The name is the key by which kOrderTable and the tab chain find the button again. Handlers are
// bound through kOrderTable, so moving an entry here changes the creation order but not what a
// button does.
struct OrderButtonPlace {
  const char* name;
  const char* caption;
  QRect at;
};
// In the order the form makes them; the order button table has its own order.
constexpr OrderButtonPlace kOrderButtons[] = {
    {"Btn_Up", "UP", {960, 210, 70, 25}},
    {"Btn_Down", "DOWN", {960, 270, 70, 25}},
    {"Btn_Left", "LEFT", {885, 240, 70, 25}},
    {"Btn_Right", "RIGHT", {1035, 240, 70, 25}},
    {"Btn_Parallel", "PARALLEL", {410, 240, 80, 25}},
    {"Btn_Split", "SPLIT", {520, 240, 80, 25}},
    {"Btn_ABS", "VA/VB  <-> VS", {660, 240, 80, 25}},
    {"Btn_Carry", "CARRY OVER", {770, 240, 80, 25}},
};
// OrderButton(index) looks buttons up here, so its indexes follow this order and not the creation
// order above: 0 is PARALLEL and 7 is DOWN.
constexpr const char* kOrderTable[8] = {"Btn_Parallel", "Btn_Split", "Btn_ABS", "Btn_Carry",
                                        "Btn_Left",     "Btn_Right", "Btn_Up",  "Btn_Down"};

// One entry places both a tab button and the bar under it, which keeps the two aligned: the
// buttons run from y 383 to 410 and the bars start at 410.
struct TabPlace {
  const char* caption;
  int left, width;
};
// Each left edge is the previous left plus its width, so the tabs meet without a gap: 30 + 120 =
// 150, 150 + 120 = 270, 270 + 120 = 390. A changed width means moving every tab to its right.
constexpr TabPlace kTabs[4] = {
    {"MIDI.01~MIDI.04", 30, 120}, {"MIDI.05~MIDI.08", 150, 120}, {"MIDI.09~MIDI.12", 270, 120}, {"XPDL", 390, 80}};

// MIDI grid columns: combo box left and width, column caption left and width.
struct MidiColumn {
  int boxLeft, boxWidth, captionLeft, captionWidth;
  const char* caption;
};
// Indexed by (k - 1) % 5 for both the combo boxes and their captions, so the number of entries is
// tied to the numbering of PsM_CB and LL_2Midi.
constexpr MidiColumn kMidiColumns[5] = {
    {75, 90, 75, 80, "TYPE"},   {183, 60, 172, 75, "CH"},   {261, 60, 252, 75, "NULL"},
    {339, 60, 330, 75, "NULL"}, {417, 60, 409, 75, "NULL"},
};

const char* const kMidiRowCaption[4] = {"MIDI.01", "MIDI.02", "MIDI.03", "MIDI.04"};

// The page's 153 controls in the order the page makes them; a frame comes
// before the controls it holds. Geometry is in page coordinates.
std::vector<FormRow> PresetForm() {
  std::vector<FormRow> f;
  // The count only saves reallocations. The vector still grows if rows are added, but the number
  // should follow the table.
  f.reserve(153);
  const Qt::Alignment centre = Qt::AlignHCenter;

  // The preset list.
  f.push_back({"LB_PresetList", FormKind::ListBox, nullptr, {0, 25, 330, 291}, "", kList});

  // IA switches 1 to 8, the page title and the page stepping.
  f.push_back({"RoundRectangle1", FormKind::Frame, nullptr, {540, 485, 500, 190}});
  // Switch numbers start at 1 and kLed at 0, hence n - 1. Switch 1 gets its LED at (577, 625) and
  // its title label at (545, 592).
  for (int n = 1; n <= 8; ++n)
    f.push_back({RowName("Oval", n), FormKind::Oval, "RoundRectangle1", {kLed[n - 1], QSize(26, 26)}});
  for (int n = 1; n <= 8; ++n)
    f.push_back({RowName("LbSw", n, 2), FormKind::Label, "RoundRectangle1",
                 {kLed[n - 1] - QPoint(32, 33), QSize(90, 20)}, "123456789012", kSwitchTitle, centre});
  // Coordinates stay in page space even inside this nested frame: the title label below is given
  // at (570, 545), not as an offset from the frame's corner (558, 530).
  f.push_back({"RoundRectangle6", FormKind::Frame, "RoundRectangle1", {558, 530, 175, 48}, "", {}, Qt::AlignLeft, 10});
  f.push_back({"Lb_PageTitle", FormKind::Label, "RoundRectangle6", {570, 545, 154, 20}, "123456789012", kPageTitle,
               centre});
  f.push_back({"Lb_PageNumber", FormKind::Label, "RoundRectangle1", {609, 501, 72, 20}, "PAGE 1", kPageNumber, centre});
  f.push_back({"Btn_Dec", FormKind::Button, "RoundRectangle1", {560, 501, 42, 18}, "-", kStep});
  f.push_back({"Btn_Inc", FormKind::Button, "RoundRectangle1", {690, 501, 42, 18}, "+", kStep});

  // IA switches 9 and 10.
  f.push_back({"RoundRectangle2", FormKind::Frame, nullptr, {1050, 485, 100, 190}});
  for (int n = 9; n <= 10; ++n)
    f.push_back({RowName("Oval", n), FormKind::Oval, "RoundRectangle2", {kLed[n - 1], QSize(26, 26)}});
  for (int n = 9; n <= 10; ++n)
    f.push_back({RowName("LbSw", n, 2), FormKind::Label, "RoundRectangle2",
                 {kLed[n - 1] - QPoint(32, 33), QSize(90, 20)}, "123456789012", kSwitchTitle, centre});

  // MIDI messages: combo box k at row (k - 1) / 5, column (k - 1) % 5; the
  // first tab button comes right after the first combo box.
  f.push_back({"RoundRectangle3", FormKind::Frame, nullptr, {0, 360, 500, 315}});
  // Appends at the point where it is called, so the place of the call decides the button's place
  // in the creation order. t counts from 0, the button names from 1.
  auto tabButton = [&f](int t) {
    f.push_back({RowName("Btn_Midi", t + 1), FormKind::Button, "RoundRectangle3", {kTabs[t].left, 383, kTabs[t].width, 27},
                 kTabs[t].caption, kTab});
  };
  // Five boxes make one message row, and rows are 60 apart. Box 7 gives r = 1 and column 1, so it
  // stands at left 183, top 445 + 60 = 505.
  for (int k = 1; k <= 20; ++k) {
    const int r = (k - 1) / 5;
    const MidiColumn& c = kMidiColumns[(k - 1) % 5];
    f.push_back({RowName("PsM_CB", k), FormKind::ComboBox, "RoundRectangle3", {c.boxLeft, 445 + 60 * r, c.boxWidth, 22},
                 "", kList});
    if (k == 1) tabButton(0);
  }
  for (int t = 1; t < 4; ++t) tabButton(t);
  for (int r = 0; r < 4; ++r)
    f.push_back({RowName("LL_1Midi", r + 1), FormKind::Label, "RoundRectangle3", {3, 447 + 60 * r, 63, 20},
                 kMidiRowCaption[r], kRowCaption, Qt::AlignRight});
  // Uses the same split of k as the boxes, so caption k stands above box k: its top is 423 + 60 *
  // r against 445 + 60 * r, 22 higher.
  for (int k = 1; k <= 20; ++k) {
    const int r = (k - 1) / 5;
    const MidiColumn& c = kMidiColumns[(k - 1) % 5];
    f.push_back({RowName("LL_2Midi", k), FormKind::Label, "RoundRectangle3",
                 {c.captionLeft, 423 + 60 * r, c.captionWidth, 20}, c.caption, kColumn, centre});
  }
  for (int t = 0; t < 4; ++t)
    f.push_back({RowName("Bar_", t + 1), FormKind::TabMark, "RoundRectangle3", {kTabs[t].left, 410, kTabs[t].width, 4}});

  // Routing: the input cell, then loop and joint cells of the lower and the
  // upper row, column by column; then the order buttons.
  f.push_back({"RoundRectangle4", FormKind::Frame, nullptr, {370, 25, 780, 291}});
  f.push_back({"CV_In", FormKind::Canvas, "RoundRectangle4", {410, 130, 36, 50}});
  // Row 0, the main row, is the lower one on screen. The cells tile without gaps: CV_In ends at
  // 410 + 36 = 446, where joint 0 starts; that joint ends at 470, where loop 0 starts, and loop 0
  // ends at 506, where joint 1 starts.
  for (int row : {0, 1}) {
    const int loopTop = row == 0 ? 130 : 60;
    const int jointTop = row == 0 ? 120 : 50;
    for (int n = 0; n <= 10; ++n)
      f.push_back({RowName(row == 0 ? "CV_Loop0" : "CV_Loop1", n, 2), FormKind::Canvas, "RoundRectangle4",
                   {470 + 60 * n, loopTop, 36, 50}});
    // Joint cells are 70 high against 50 for loop cells, so the two rows of joints touch: the
    // upper ones run from 50 to 120 and the lower ones from 120 to 190. A line drawn down a column
    // can cross rows unbroken.
    for (int n = 0; n <= 10; ++n)
      f.push_back({RowName(row == 0 ? "CV_Signal0" : "CV_Signal1", n, 2), FormKind::Canvas, "RoundRectangle4",
                   {446 + 60 * n, jointTop, 24, 70}});
  }
  for (const OrderButtonPlace& b : kOrderButtons)
    f.push_back({b.name, FormKind::Button, "RoundRectangle4", b.at, b.caption, kOrder});

  // Title, tempo and volumes.
  f.push_back({"RoundRectangle5", FormKind::Frame, nullptr, {540, 360, 610, 84}});
  f.push_back({"CB_BpmPreset", FormKind::ComboBox, "RoundRectangle5", {743, 401, 110, 22}, "", kList});
  f.push_back({"CB_VolA", FormKind::ComboBox, "RoundRectangle5", {877, 401, 110, 22}, "", kList});
  f.push_back({"CB_VolB", FormKind::ComboBox, "RoundRectangle5", {1010, 401, 110, 22}, "", kList});
  f.push_back({"Label7", FormKind::Label, "RoundRectangle5", {751, 376, 90, 20}, "BPM", kFieldCaption, centre});
  f.push_back({"Label8", FormKind::Label, "RoundRectangle5", {890, 376, 90, 20}, "VOLUME.A", kFieldCaption, centre});
  f.push_back({"Label9", FormKind::Label, "RoundRectangle5", {1021, 376, 90, 20}, "VOLUME.B", kFieldCaption, centre});
  f.push_back({"TF_PresetTitle", FormKind::TextField, "RoundRectangle5", {574, 403, 145, 22}, "", kList,
               Qt::AlignCenter, 12});
  f.push_back({"Label6", FormKind::Label, "RoundRectangle5", {589, 376, 111, 20}, "PRESET TITLE", kFieldCaption,
               centre});

  // Section captions and the hold boxes.
  f.push_back({"Label1", FormKind::Label, nullptr, {30, 0, 100, 20}, "PRESETS", kCaption});
  f.push_back({"Label2", FormKind::Label, nullptr, {403, 0, 100, 20}, "ROUTING", kCaption});
  f.push_back({"Label3", FormKind::Label, nullptr, {30, 335, 52, 20}, "MIDI", kCaption});
  f.push_back({"Label4", FormKind::Label, nullptr, {570, 335, 213, 20}, "TITLE / BPM / VOLUME", kCaption});
  f.push_back({"Label5", FormKind::Label, nullptr, {570, 460, 162, 20}, "IA COMBINATION", kCaption});
  // While this is checked, choosing another preset keeps the IA page on show instead of taking the
  // one SearchIaPage returns.
  f.push_back({"CH_Page", FormKind::CheckBox, nullptr, {760, 463, 20, 20}, "", kSystem});
  f.push_back({"Label11", FormKind::Label, nullptr, {780, 463, 80, 20}, "Hold page", kSystem});
  f.push_back({"Label10", FormKind::Label, nullptr, {116, 338, 134, 20}, "Hold MIDI menu tab", kSystem});
  // While this is checked, choosing another preset keeps the MIDI tab on show; otherwise the page
  // goes back to tab 0.
  f.push_back({"CH_Midi", FormKind::CheckBox, nullptr, {96, 338, 20, 20}, "", kSystem});
  return f;
}

}  // namespace

// BuildForm must run before BindHandlers, which connects the pointers and named controls it sets
// up. No preset is shown yet; that is left to IniDisplayPreset.
Page_Preset::Page_Preset(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Preset"));
  setFixedSize(1150, 675);
  // The main window's background shows through.
  setAutoFillBackground(false);
  // Keeps only the page itself out of keyboard focus. The controls on it have their own focus
  // policies and still take part in the tab chain.
  setFocusPolicy(Qt::NoFocus);
  BuildForm();
  BindHandlers();
}

void Page_Preset::BuildForm() {
  // The leading colons are needed: inside the class the member of the same name hides the form
  // kit's function. Each Control lookup relies on this index, so it has to be filled first.
  controls_ = IndexByName(::BuildForm(this, PresetForm()));
  lbPresetList_ = Control<QListWidget>(QStringLiteral("LB_PresetList"));
  tfPresetTitle_ = Control<QLineEdit>(QStringLiteral("TF_PresetTitle"));
  cbBpmPreset_ = Control<QComboBox>(QStringLiteral("CB_BpmPreset"));
  cbVolA_ = Control<QComboBox>(QStringLiteral("CB_VolA"));
  cbVolB_ = Control<QComboBox>(QStringLiteral("CB_VolB"));
  chMidi_ = Control<QCheckBox>(QStringLiteral("CH_Midi"));
  chPage_ = Control<QCheckBox>(QStringLiteral("CH_Page"));
  btnDec_ = Control<QPushButton>(QStringLiteral("Btn_Dec"));
  btnInc_ = Control<QPushButton>(QStringLiteral("Btn_Inc"));

  // Reading order: the list, the routing buttons, then the lower band from
  // left to right.
  std::vector<const char*> order{"LB_PresetList", "Btn_Up",  "Btn_Down",  "Btn_Left", "Btn_Right",
                                 "Btn_Parallel",  "Btn_Split", "Btn_ABS", "Btn_Carry", "CH_Midi",
                                 "PsM_CB1",       "Btn_Midi1"};
  // Starts at 2 because PsM_CB1 and the first tab button are already in the list. The vector holds
  // bare pointers, so the texts from RowName must stay valid until ChainTabOrder has run.
  for (int k = 2; k <= 20; ++k) order.push_back(RowName("PsM_CB", k));
  for (const char* name : {"Btn_Midi2", "Btn_Midi3", "Btn_Midi4", "CB_BpmPreset", "CB_VolA", "CB_VolB",
                           "TF_PresetTitle", "CH_Page", "Btn_Dec", "Btn_Inc"})
    order.push_back(name);
  ChainTabOrder(controls_, order);
}

// The lambdas capture their numbers by value, since the loop variables are gone when a signal
// arrives. In the direct connects, passing the page as context makes Qt drop the connection when
// the page is destroyed.
void Page_Preset::BindHandlers() {
  // Listens to the selection rather than the current row, so losing the selection is reported as
  // well; the handler turns that case into the global preset.
  connect(lbPresetList_, &QListWidget::itemSelectionChanged, this, &Page_Preset::LB_PresetList_Change);
  BindEditedText(tfPresetTitle_, this, [this] { TF_PresetTitle_TextEdited(); });
  BindTypedText(cbBpmPreset_, this, [this] { CB_BpmPreset_TextChanged(); });
  BindTypedText(cbVolA_, this, [this] { CB_VolA_TextChanged(); });
  BindTypedText(cbVolB_, this, [this] { CB_VolB_TextChanged(); });

  for (int n = 1; n <= 10; ++n) {
    Oval* led = OvalN(n);
    connect(led, &Oval::MouseEnter, this, [this, n] { Oval_MouseEnter(n); });
    connect(led, &Oval::MouseDown, this, [this, n](int x, int y) { Oval_MouseDown(n, x, y); });
  }
  connect(btnDec_, &QPushButton::clicked, this, &Page_Preset::Btn_Dec_Action);
  connect(btnInc_, &QPushButton::clicked, this, &Page_Preset::Btn_Inc_Action);

  for (int n = 1; n <= 4; ++n)
    connect(Btn_Midi(n), &QPushButton::clicked, this, [this, n] { Btn_Midi_Action(n); });
  for (int k = 1; k <= 20; ++k) BindTypedText(PsM_CB(k), this, [this, k] { PsM_CB_TextChanged(k); });

  // The first handler argument matches the kinds of Loop::Cell: loop cells pass 0 or 1, joint
  // cells 2 + row. A press on joint 4 of the parallel row therefore arrives as (3, 4). CV_In gets
  // no handler here.
  for (int row : {0, 1}) {
    for (int c = 0; c <= 10; ++c) {
      connect(CV_Loop(row, c), &Canvas::MouseDown, this,
              [this, row, c](int x, int y) { CV_Cell_MouseDown(row, c, x, y); });
      connect(CV_Signal(row, c), &Canvas::MouseDown, this,
              [this, row, c](int x, int y) { CV_Cell_MouseDown(2 + row, c, x, y); });
    }
  }
  // Entry i must be the handler of kOrderTable[i], as the loop below pairs them by index alone.
  // Swapping two entries in one array still compiles but binds buttons to the wrong actions.
  void (Page_Preset::*const orderHandlers[8])() = {
      &Page_Preset::Btn_Parallel_Action, &Page_Preset::Btn_Split_Action, &Page_Preset::Btn_ABS_Action,
      &Page_Preset::Btn_Carry_Action,    &Page_Preset::Btn_Left_Action,  &Page_Preset::Btn_Right_Action,
      &Page_Preset::Btn_Up_Action,       &Page_Preset::Btn_Down_Action};
  for (int i = 0; i < 8; ++i) connect(OrderButton(i), &QPushButton::clicked, this, orderHandlers[i]);
}

// ---- Accessors of the numbered controls.

Oval* Page_Preset::OvalN(int n) const { return Control<Oval>(QString::fromLatin1(RowName("Oval", n))); }
// The last RowName argument must equal the one used in PresetForm, or the name looked up is not
// the name that was built. The same holds for the routing cells.
QLabel* Page_Preset::LbSw(int n) const { return Control<QLabel>(QString::fromLatin1(RowName("LbSw", n, 2))); }
QLabel* Page_Preset::Lb_PageTitle() const { return Control<QLabel>(QStringLiteral("Lb_PageTitle")); }
QLabel* Page_Preset::Lb_PageNumber() const { return Control<QLabel>(QStringLiteral("Lb_PageNumber")); }
QComboBox* Page_Preset::PsM_CB(int n) const {
  return Control<QComboBox>(QString::fromLatin1(RowName("PsM_CB", n)));
}
QLabel* Page_Preset::LL_1Midi(int n) const { return Control<QLabel>(QString::fromLatin1(RowName("LL_1Midi", n))); }
QLabel* Page_Preset::LL_2Midi(int n) const { return Control<QLabel>(QString::fromLatin1(RowName("LL_2Midi", n))); }
RoundRectangle* Page_Preset::Bar(int n) const {
  return Control<RoundRectangle>(QString::fromLatin1(RowName("Bar_", n)));
}
QPushButton* Page_Preset::Btn_Midi(int n) const {
  return Control<QPushButton>(QString::fromLatin1(RowName("Btn_Midi", n)));
}
// Counts from 0, unlike the switch and MIDI accessors, and gives null outside 0..7, so callers
// that pass a computed index must test the result.
QPushButton* Page_Preset::OrderButton(int index) const {
  if (index < 0 || index >= 8) return nullptr;
  return Control<QPushButton>(QString::fromLatin1(kOrderTable[index]));
}
Canvas* Page_Preset::CV_In() const { return Control<Canvas>(QStringLiteral("CV_In")); }
// Any row other than 0 means the parallel row; columns run from 0 to 10 as in PresetForm.
Canvas* Page_Preset::CV_Loop(int row, int column) const {
  return Control<Canvas>(QString::fromLatin1(RowName(row == 0 ? "CV_Loop0" : "CV_Loop1", column, 2)));
}
Canvas* Page_Preset::CV_Signal(int row, int column) const {
  return Control<Canvas>(QString::fromLatin1(RowName(row == 0 ? "CV_Signal0" : "CV_Signal1", column, 2)));
}

// Resets the page's own working members only. Module1, the stored presets and the widgets keep
// their state, so a redraw has to be asked for separately.
void Page_Preset::ResetPageProperties() {
  SearchRow = 0;
  OrderEnd = 0;
  MixerStart = 0;
  MixerEnd = 0;
  SplitStart = 0;
  SplitEnd = 0;
  Real1 = 0;
  Real2 = 0;
  Real3 = 0;
  DrawSg = {};
  DrawLp = {};
  ClickBefore = {};
  MouseEnable = {};
  // Set to 1 and not cleared like the rest, the same value that both refresh paths set before they
  // redraw.
  PresetChange = 1;
}

// ---- Preset list, selection and title.

namespace {
// A list row and its preset number are the same value, so this is both the bound of the preset
// table and the row count of a full list.
constexpr int kRows = Mem::PresetCount;  // 640 presets and the global preset

// The shown preset, inside the table even if something wrote a stray value.
int ShownPreset() {
  // A stray value is not moved to the nearest end: -1 and a number past the table both give preset
  // 0. Edit handlers that use this result then write into preset 0.
  const std::int64_t n = Module1.PresetNumber;
  return n >= 0 && n < kRows ? static_cast<int>(n) : 0;
}

// Gives null for an index past the end, so one pointer test in the caller covers both a table that
// is too short and an empty slot.
template <typename T>
T* Entry(const std::vector<T*>& table, std::size_t index) {
  return index < table.size() ? table[index] : nullptr;
}

// Selects `row` of a value list, or no row with an empty text when the
// stored value has none, without running a handler.
void ShowRow(QComboBox* box, int row) {
  if (box != nullptr) ChooseRow(box, row);
}

// The row the user chose in `box`, which the kit shows with its text; -1
// for no row.
int ChosenRow(const QComboBox* box) { return box == nullptr ? -1 : box->currentIndex(); }
}  // namespace

// The preset number and MIDI page are set before any display step, because later steps read them
// back from Module1. The IA page comes from SearchIaPage and must be stored before the titles and
// LEDs are drawn for it.
void Page_Preset::IniDisplayPreset() {
  PresetChange = 1;
  ClickBefore[0] = 5;
  ClickBefore[1] = 12;
  Module1.PresetNumber = 0;
  Module1.PresetMidiPage = 0;
  DisplayPresetTitle(0);
  Module1.PresetPgNr = SearchIaPage();
  DisplaySwitchTitle(Module1.PresetPgNr);
  DisplaySwitchLed(Module1.PresetPgNr);
  // The boxes need their rows before DisplayMidiPage and DisplayBpmVol can choose one. Filled
  // afterwards, they would lose the values just shown.
  FillCB();
  DisplayMidiPage(0);
  DisplayBpmVol(Module1.PresetNumber);
  DisplayLoopOrder(Module1.PresetNumber);

  // The list comes last, so without one the page still shows preset 0 and only the rows are left
  // out.
  QListWidget* list = Entry(Module1.SelectPssList_LB, 0);
  if (list == nullptr) return;
  QStringList rows;
  rows.reserve(kRows);
  // Row p must hold preset p, since LB_PresetList_Change takes the row number as the preset
  // number.
  for (int p = 0; p < kRows; ++p) rows << PresetRecord::PresetListRow(p, Module1.DataPreset[p].data());
  // Row 0 shows what the steps above have shown already.
  const QSignalBlocker block(list);
  list->clear();
  list->addItems(rows);
  list->setCurrentRow(0);
}

// A missing field or a number outside the table leaves the old text standing. The text is read
// from the stored record, so it shows what was saved and not what was typed.
void Page_Preset::DisplayPresetTitle(std::int64_t n) {
  QLineEdit* field = Entry(Module1.SelectPssTitle_TF, 0);
  if (field == nullptr || n < 0 || n >= kRows) return;
  field->setText(TitleField::Shown(Module1.DataPreset[n].data() + PresetRecord::Title));
}

void Page_Preset::LB_PresetList_Change() {
  QListWidget* list = Entry(Module1.SelectPssList_LB, 0);
  // Only a full list chooses presets; the full refresh selects row 0 itself.
  if (list == nullptr || list->count() < kRows) return;
  // The selection can be empty while the list still has a current row, so the selected items
  // decide and -1 stands for none.
  const QList<QListWidgetItem*> chosen = list->selectedItems();
  int r = chosen.isEmpty() ? -1 : list->row(chosen.first());
  if (r < 0 || r >= kRows) {
    // No row: the global preset.
    r = PresetRecord::Global;
    // Moving the current row changes the selection, which would call this handler again from
    // inside itself; the blocker ends with this block.
    const QSignalBlocker block(list);
    list->setCurrentRow(r);
  }
  PresetChange = 1;
  // Must come before the display calls: SearchIaPage takes no preset argument, and the edit
  // handlers find their record through this number.
  Module1.PresetNumber = r;
  DisplayPresetTitle(r);
  DisplayBpmVol(Module1.PresetNumber);
  // The MIDI page is redrawn whether or not the tab is held, because its contents belong to the
  // preset and have changed even if the page number has not.
  if (!chMidi_->isChecked()) Module1.PresetMidiPage = 0;
  DisplayMidiPage(Module1.PresetMidiPage);
  DisplayLoopOrder(Module1.PresetNumber);
  if (!chPage_->isChecked()) Module1.PresetPgNr = SearchIaPage();
  DisplaySwitchTitle(Module1.PresetPgNr);
  DisplaySwitchLed(Module1.PresetPgNr);
}

// Stores the title in the shown preset's record, then patches the rows that display it: the preset
// list, list 3, and the slots of the selected song that use this preset. Patching single rows
// leaves the selections alone, where a rebuild would have to restore them.
void Page_Preset::TF_PresetTitle_TextEdited() {
  QLineEdit* field = Entry(Module1.SelectPssTitle_TF, 0);
  if (field == nullptr) return;
  // Cut to the field length before storing, so the record and the list rows start from the same
  // text.
  const QString typed = field->text().left(TitleField::Length);
  const int p = ShownPreset();
  TitleField::Store(Module1.DataPreset[p].data() + PresetRecord::Title, typed);

  // The rows take the text as typed; a rebuild shows what was stored.
  const QString title = TitleField::RowTitle(typed);
  const QString row = PresetRecord::PresetListHead(p) + title;
  auto setRow = [](QListWidget* list, int r, const QString& text) {
    if (list != nullptr) SetRowText(list, r, text);
  };
  setRow(Entry(Module1.SelectPssList_LB, 0), p, row);
  // The global preset changes its row in the preset list only; list 3 and the song slots are not
  // touched for it.
  if (p == PresetRecord::Global) return;
  setRow(Entry(Module1.SelectPssList_LB, 3), p, row);

  // The song that the Song/Set page shows is its selected row, which need
  // not be the list's current row.
  QListWidget* songs = Entry(Module1.SelectPssList_LB, 1);
  if (songs == nullptr) return;
  // With no song selected the row is negative and there are no slots to update.
  const int s = SelectedRow(songs);
  if (s < 0 || s >= Mem::SongCount) return;
  // Does not stop at the first match, so a song that uses the preset in two slots gets both rows
  // renamed. l serves as slot number and as list row.
  for (int l = 0; l < SongSet::SongSlotsShown; ++l) {
    if (SongSet::ReadSongSlot(s, l).preset == p)
      setRow(Entry(Module1.SelectPssList_LB, 2), l, SongSet::SongSlotRow(l, p, title));
  }
}

void Page_Preset::FillCB() {
  FillMidiCB();
  // Rows only: a box filled from empty would otherwise choose its first row
  // on its own, and showing a value is DisplayBpmVol's work.
  if (QComboBox* bpm = Entry(Module1.SelectBpm_CB, 0)) ReplaceRows(bpm, PresetRecord::TempoList());
  for (QComboBox* volume : Module1.SelectPsVol_CB) ReplaceRows(volume, PresetRecord::VolumeList());
}

// ---- Tempo and volumes.

void Page_Preset::DisplayBpmVol(std::int64_t n) {
  if (n < 0 || n >= kRows) return;
  const auto& record = Module1.DataPreset[n];
  // The tempo takes two bytes: TempoCode combines them and TempoRow finds the list row for the
  // result. A code without a row leaves the box empty instead of showing a wrong tempo.
  ShowRow(Entry(Module1.SelectBpm_CB, 0),
          PresetRecord::TempoRow(PresetRecord::TempoCode(record[PresetRecord::TempoHigh], record[PresetRecord::TempoLow])));
  ShowRow(Entry(Module1.SelectPsVol_CB, 0), PresetRecord::VolumeRow(record[PresetRecord::VolumeA]));
  ShowRow(Entry(Module1.SelectPsVol_CB, 1), PresetRecord::VolumeRow(record[PresetRecord::VolumeB]));
}

// The row can be -1 when nothing is chosen. It is passed on untested, unlike in StoreVolume, so
// StoreTempoRow has to deal with that case.
void Page_Preset::CB_BpmPreset_TextChanged() {
  const int row = ChosenRow(Entry(Module1.SelectBpm_CB, 0));
  auto& record = Module1.DataPreset[ShownPreset()];
  PresetRecord::StoreTempoRow(row, &record[PresetRecord::TempoHigh], &record[PresetRecord::TempoLow]);
}

// box picks the combo box and at the record byte. The caller must pair them as DisplayBpmVol does:
// box 0 with VolumeA, box 1 with VolumeB.
void Page_Preset::StoreVolume(int box, int at) {
  const int row = ChosenRow(Entry(Module1.SelectPsVol_CB, static_cast<std::size_t>(box)));
  // A row that VolumeRow does not accept is dropped and the record keeps its old volume.
  if (PresetRecord::VolumeRow(row) < 0) return;
  // The row number itself is the stored byte, so row 7 is saved as 7. Reordering the volume list
  // would change the meaning of presets already stored.
  Module1.DataPreset[ShownPreset()][at] = static_cast<Byte>(row);
}

void Page_Preset::CB_VolA_TextChanged() { StoreVolume(0, PresetRecord::VolumeA); }
void Page_Preset::CB_VolB_TextChanged() { StoreVolume(1, PresetRecord::VolumeB); }
