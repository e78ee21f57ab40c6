// The Switch page's form: every control with its kind, frame, place, font
// and caption, made in one pass; then the keyboard order and the bindings.

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "form/FormKit.h"
#include "form/Shapes.h"
#include "model/Module1.h"
#include "switch/Page_Switch.h"
#include "switch/SwitchPaging.h"

namespace {

constexpr FormFace kSwitchTitleFace{"Consolas", 13, true};
constexpr FormFace kPageTitleFace{"Consolas", 25, true};
constexpr FormFace kHeadingFace{"Arial", 18, true};  // page header and group captions
constexpr FormFace kListFace{"Consolas", 14};        // rows are aligned with blanks
constexpr FormFace kRowLabelFace{"Arial", 14, true};
constexpr FormFace kHeaderFace{"System", 13};        // column headers
constexpr int kTitleLength = 12;
constexpr int kWhite = 0xFFFFFF;

// The ovals in switch order: the lower row holds switches 1 to 5, the upper
// row 6 to 8 above 3 to 5; 9 (lower) and 10 (upper) stand in the box at the
// right.
struct OvalPlace {
  int left;
  int top;
  const char* frame;
};
const OvalPlace kOvals[10] = {
    {73, 220, "RoundRectangle1"},  {259, 220, "RoundRectangle1"}, {445, 220, "RoundRectangle1"},
    {631, 220, "RoundRectangle1"}, {817, 220, "RoundRectangle1"}, {445, 100, "RoundRectangle1"},
    {631, 100, "RoundRectangle1"}, {817, 100, "RoundRectangle1"}, {1030, 220, "RoundRectangle2"},
    {1030, 100, "RoundRectangle2"},
};

FormRow OvalRow(int k) {
  const OvalPlace& o = kOvals[k - 1];
  return {RowName("Sw", k), FormKind::Oval, o.frame, {o.left, o.top, 40, 40}};
}
// Each switch title is a white strip centred above its oval.
FormRow SwitchTitleRow(int k) {
  const OvalPlace& o = kOvals[k - 1];
  return {RowName("TF_SwTitle", k), FormKind::TextField, o.frame, {o.left - 30, o.top - 40, 100, 18}, "",
          kSwitchTitleFace, Qt::AlignCenter, kTitleLength};
}

const char* const kMainCaptions[6] = {"TYPE", "LED COLOR", "PRESET #", "CHANGE", "GROUP", "MIDI IN"};

struct MidiColumn {
  const char* header;
  int comboLeft;
  int comboWidth;
  int headerLeft;
  int headerWidth;
};
const MidiColumn kMidiColumns[5] = {
    {"TYPE", 712, 95, 714, 80},  {"CH", 827, 60, 829, 50},    {"NULL", 907, 60, 909, 50},
    {"NULL", 987, 60, 977, 80},  {"NULL", 1067, 60, 1057, 80},
};

// The page's controls in the order they are made: the footswitch panel, the
// MAIN, AUDIO and MIDI groups, last the page header and the group captions.
// A frame comes before the controls that it holds, which lie above it.
std::vector<FormRow> SwitchForm() {
  std::vector<FormRow> f;
  f.push_back({"RoundRectangle1", FormKind::Frame, nullptr, {0, 30, 930, 260}, "", {}, Qt::AlignLeft, 10});
  for (int k = 1; k <= 8; ++k) f.push_back(OvalRow(k));
  f.push_back({"Rectangle1", FormKind::Frame, "RoundRectangle1", {43, 65, 287, 65}, "", {}, Qt::AlignLeft, 16,
               kWhite});
  f.push_back({"TF_PgTitle", FormKind::TextField, "Rectangle1", {89, 83, 194, 38}, "", kPageTitleFace,
               Qt::AlignCenter, kTitleLength});
  for (int k : {5, 6, 7, 8, 1, 2, 3, 4}) f.push_back(SwitchTitleRow(k));
  f.push_back({"RoundRectangle2", FormKind::Frame, nullptr, {950, 30, 200, 261}});
  f.push_back(OvalRow(9));
  f.push_back(OvalRow(10));
  f.push_back(SwitchTitleRow(10));
  f.push_back(SwitchTitleRow(9));

  // MAIN: six captioned rows, one every 50.
  f.push_back({"RoundRectangle3", FormKind::Frame, nullptr, {0, 345, 265, 330}});
  for (int i : {0, 1, 2, 4, 3, 5})
    f.push_back({RowName("ComboBox", i + 1), FormKind::ComboBox, "RoundRectangle3", {125, 375 + 50 * i, 115, 22},
                 "", kListFace});
  for (int i = 0; i < 6; ++i)
    f.push_back({RowName("Label", i + 1), FormKind::Label, "RoundRectangle3", {13, 377 + 50 * i, 100, 20},
                 kMainCaptions[i], kRowLabelFace, Qt::AlignRight});

  // AUDIO: four rows, one every 60, each with its own LOOP and POLARITY
  // headers; the headers of row r are Label11 + 2r and Label12 + 2r.
  f.push_back({"RoundRectangle4", FormKind::Frame, nullptr, {300, 345, 303, 290}});
  for (int r = 0; r < 4; ++r)
    f.push_back({RowName("ComboBox", 7 + r), FormKind::ComboBox, "RoundRectangle4", {389, 390 + 60 * r, 85, 22},
                 "", kListFace});
  for (int r = 0; r < 4; ++r)
    f.push_back({RowName("ComboBox", 11 + r), FormKind::ComboBox, "RoundRectangle4", {494, 390 + 60 * r, 85, 22},
                 "", kListFace});
  for (int r = 0; r < 4; ++r)
    f.push_back({RowName("Label", 7 + r), FormKind::Label, "RoundRectangle4", {319, 392 + 60 * r, 59, 20},
                 RowName("AUDIO.", r + 1), kRowLabelFace, Qt::AlignRight});
  for (int r = 0; r < 4; ++r) {
    f.push_back({RowName("Label", 11 + 2 * r), FormKind::Label, "RoundRectangle4", {389, 368 + 60 * r, 80, 20},
                 "LOOP", kHeaderFace, Qt::AlignHCenter});
    f.push_back({RowName("Label", 12 + 2 * r), FormKind::Label, "RoundRectangle4", {494, 368 + 60 * r, 80, 20},
                 "POLARITY", kHeaderFace, Qt::AlignHCenter});
  }

  // MIDI: the grid of four messages and five columns. The combo boxes are
  // numbered down the columns (15 + r + 4c), the headers along the rows
  // (23 + 5r + c); the kind column comes first in the keyboard order.
  f.push_back({"RoundRectangle5", FormKind::Frame, nullptr, {637, 345, 513, 290}});
  auto midiCombo = [&f](int r, int c) {
    const MidiColumn& col = kMidiColumns[c];
    f.push_back({RowName("ComboBox", 15 + r + 4 * c), FormKind::ComboBox, "RoundRectangle5",
                 {col.comboLeft, 390 + 60 * r, col.comboWidth, 22}, "", kListFace});
  };
  for (int r = 0; r < 4; ++r) midiCombo(r, 0);
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 5; ++c) midiCombo(r, c);
  for (int r = 0; r < 4; ++r)
    f.push_back({RowName("Label", 19 + r), FormKind::Label, "RoundRectangle5", {642, 392 + 60 * r, 59, 20},
                 RowName("MIDI.", r + 1), kRowLabelFace, Qt::AlignRight});
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      const MidiColumn& col = kMidiColumns[c];
      f.push_back({RowName("Label", 23 + 5 * r + c), FormKind::Label, "RoundRectangle5",
                   {col.headerLeft, 368 + 60 * r, col.headerWidth, 20}, col.header, kHeaderFace, Qt::AlignHCenter});
    }
  }

  // Page header and group captions.
  f.push_back({"Lb_PageNumber", FormKind::Label, nullptr, {137, 0, 95, 28}, "PAGE 1", kHeadingFace, Qt::AlignHCenter});
  f.push_back({"Btn_Dec", FormKind::Button, nullptr, {65, 3, 60, 22}, "-", kHeadingFace});
  f.push_back({"Btn_Inc", FormKind::Button, nullptr, {244, 3, 60, 22}, "+", kHeadingFace});
  f.push_back({"Lb1", FormKind::Label, nullptr, {30, 320, 100, 20}, "MAIN", kHeadingFace});
  f.push_back({"Lb2", FormKind::Label, nullptr, {330, 320, 100, 20}, "AUDIO", kHeadingFace});
  f.push_back({"Lb3", FormKind::Label, nullptr, {667, 320, 100, 20}, "MIDI", kHeadingFace});
  return f;
}

// Keyboard order: the footswitch panel's fields, the MAIN, AUDIO and MIDI
// groups, then the page buttons.
std::vector<const char*> TabOrder() {
  std::vector<const char*> order{"TF_PgTitle"};
  for (int k : {5, 6, 7, 8, 1, 2, 3, 4, 10, 9}) order.push_back(RowName("TF_SwTitle", k));
  for (int n : {1, 2, 3, 5, 4, 6}) order.push_back(RowName("ComboBox", n));
  for (int n = 7; n <= 14; ++n) order.push_back(RowName("ComboBox", n));
  for (int r = 0; r < 4; ++r) order.push_back(RowName("ComboBox", 15 + r));
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 5; ++c) order.push_back(RowName("ComboBox", 15 + r + 4 * c));
  order.push_back("Btn_Dec");
  order.push_back("Btn_Inc");
  return order;
}

}  // namespace

void Page_Switch::BuildForm() {
  ::BuildForm(this, SwitchForm());
  // The title fields have no visible border: a switch title shows as a white
  // strip and the page title merges into its white box. The border is there,
  // white, so that the field with the focus can ring it without its text
  // moving.
  for (int n = 0; n <= 10; ++n) {
    auto* field = Control<QLineEdit>(n < 10 ? RowName("TF_SwTitle", n + 1) : "TF_PgTitle");
    field->setFrame(false);
    field->setStyleSheet(QStringLiteral("QLineEdit { color: #000000; background: #FFFFFF; border: 1px solid #FFFFFF; }"
                                        "QLineEdit:focus { border: 1px solid #0080FF; }"));
  }
  ChainTabOrder(this, TabOrder());
}

Page_Switch::ComboHandler Page_Switch::ComboBoxHandler(int number) {
  static const ComboHandler kHandlers[34] = {
      &Page_Switch::ComboBox1_TextChanged,  &Page_Switch::ComboBox2_TextChanged,
      &Page_Switch::ComboBox3_TextChanged,  &Page_Switch::ComboBox4_TextChanged,
      &Page_Switch::ComboBox5_TextChanged,  &Page_Switch::ComboBox6_TextChanged,
      &Page_Switch::ComboBox7_TextChanged,  &Page_Switch::ComboBox8_TextChanged,
      &Page_Switch::ComboBox9_TextChanged,  &Page_Switch::ComboBox10_TextChanged,
      &Page_Switch::ComboBox11_TextChanged, &Page_Switch::ComboBox12_TextChanged,
      &Page_Switch::ComboBox13_TextChanged, &Page_Switch::ComboBox14_TextChanged,
      &Page_Switch::ComboBox15_TextChanged, &Page_Switch::ComboBox16_TextChanged,
      &Page_Switch::ComboBox17_TextChanged, &Page_Switch::ComboBox18_TextChanged,
      &Page_Switch::ComboBox19_TextChanged, &Page_Switch::ComboBox20_TextChanged,
      &Page_Switch::ComboBox21_TextChanged, &Page_Switch::ComboBox22_TextChanged,
      &Page_Switch::ComboBox23_TextChanged, &Page_Switch::ComboBox24_TextChanged,
      &Page_Switch::ComboBox25_TextChanged, &Page_Switch::ComboBox26_TextChanged,
      &Page_Switch::ComboBox27_TextChanged, &Page_Switch::ComboBox28_TextChanged,
      &Page_Switch::ComboBox29_TextChanged, &Page_Switch::ComboBox30_TextChanged,
      &Page_Switch::ComboBox31_TextChanged, &Page_Switch::ComboBox32_TextChanged,
      &Page_Switch::ComboBox33_TextChanged, &Page_Switch::ComboBox34_TextChanged,
  };
  if (number < 1 || number > 34) return nullptr;
  return kHandlers[number - 1];
}

void Page_Switch::BindHandlers() {
  for (int k = 1; k <= 10; ++k) {
    auto* oval = Control<Oval>(RowName("Sw", k));
    // The pointer over an oval that it has entered is the pointing hand.
    connect(oval, &Oval::MouseEnter, oval, [oval] { oval->setCursor(Qt::PointingHandCursor); });
    connect(oval, &Oval::MouseDown, this, [this, k] { DisplaySwitchAction(k - 1); });
    // A click into a title field chooses its switch and then goes on into
    // the field (focus and caret), so it is watched, not taken.
    auto* title = Control<QLineEdit>(RowName("TF_SwTitle", k));
    title->installEventFilter(this);
    // Any key pressed and let go in the field chooses its switch, also one
    // that changes nothing; a Tab only passing through chooses nothing, or
    // the page's Tab order would hand the editor to the last title passed.
    // Only an edit of the text stores the title.
    BindKeyReleased(title, this, [this, k] { DisplaySwitchAction(k - 1); });
  }
  for (int n = 0; n <= 10; ++n) {
    auto* field = Control<QLineEdit>(n < 10 ? RowName("TF_SwTitle", n + 1) : "TF_PgTitle");
    BindEditedText(field, this, [this, n] { ChangedTitleTF(n); });
  }
  connect(Control<QPushButton>("Btn_Dec"), &QPushButton::clicked, this, &Page_Switch::Btn_Dec_Action);
  connect(Control<QPushButton>("Btn_Inc"), &QPushButton::clicked, this, &Page_Switch::Btn_Inc_Action);
  // Each combo box runs the handler named after it on the user's choice or
  // finished typing; rows and texts set from code run nothing.
  for (int number = 1; number <= 34; ++number) {
    auto* box = Control<QComboBox>(RowName("ComboBox", number));
    const ComboHandler handler = ComboBoxHandler(number);
    BindTypedText(box, this, [this, box, handler] { (this->*handler)(box); });
  }
}

bool Page_Switch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int k = 1; k <= 10; ++k) {
      if (watched->objectName() == QLatin1String(RowName("TF_SwTitle", k))) {
        DisplaySwitchAction(k - 1);
        break;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}
