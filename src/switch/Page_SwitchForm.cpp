// The Switch page's form: every control with its kind, frame, place, font
// and caption, made in one pass; then the keyboard order and the bindings.

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "app/Fonts.h"
#include "app/FormControls.h"
#include "app/Shapes.h"
#include "model/Module1.h"
#include "switch/Page_Switch.h"
#include "switch/SwitchPaging.h"

namespace {

enum class Kind { Frame, TitleBox, Oval, TextField, ComboBox, Label, Button };
enum class Face { None, SwitchTitle, PageTitle, Heading, List, RowLabel, Header };

struct FormRow {
  QString name;
  Kind kind;
  QString parent;  // empty: the page
  QString text;
  QRect geometry;  // page coordinates, also inside a frame
  Face face;
  Qt::Alignment align = Qt::AlignLeft;
  int corner = 16;  // frames
};

QString Numbered(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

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

// Each switch title is a strip centred above its oval.
FormRow SwitchTitleRow(int k) {
  const OvalPlace& o = kOvals[k - 1];
  return {Numbered("TF_SwTitle", k), Kind::TextField, o.frame, {}, {o.left - 30, o.top - 40, 100, 18},
          Face::SwitchTitle, Qt::AlignHCenter};
}
FormRow OvalRow(int k) {
  const OvalPlace& o = kOvals[k - 1];
  return {Numbered("Sw", k), Kind::Oval, o.frame, {}, {o.left, o.top, 40, 40}, Face::None};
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
  const QString page;
  f.push_back({"RoundRectangle1", Kind::Frame, page, {}, {0, 30, 930, 260}, Face::None, Qt::AlignLeft, 10});
  for (int k = 1; k <= 8; ++k) f.push_back(OvalRow(k));
  f.push_back({"Rectangle1", Kind::TitleBox, "RoundRectangle1", {}, {43, 65, 287, 65}, Face::None});
  f.push_back({"TF_PgTitle", Kind::TextField, "Rectangle1", {}, {89, 83, 194, 38}, Face::PageTitle,
               Qt::AlignHCenter});
  for (int k : {5, 6, 7, 8, 1, 2, 3, 4}) f.push_back(SwitchTitleRow(k));
  f.push_back({"RoundRectangle2", Kind::Frame, page, {}, {950, 30, 200, 261}, Face::None});
  f.push_back(OvalRow(9));
  f.push_back(OvalRow(10));
  f.push_back(SwitchTitleRow(10));
  f.push_back(SwitchTitleRow(9));

  // MAIN: six captioned rows, one every 50.
  f.push_back({"RoundRectangle3", Kind::Frame, page, {}, {0, 345, 265, 330}, Face::None});
  for (int i : {0, 1, 2, 4, 3, 5})
    f.push_back({Numbered("ComboBox", i + 1), Kind::ComboBox, "RoundRectangle3", {}, {125, 375 + 50 * i, 115, 22},
                 Face::List});
  for (int i = 0; i < 6; ++i)
    f.push_back({Numbered("Label", i + 1), Kind::Label, "RoundRectangle3", kMainCaptions[i],
                 {13, 377 + 50 * i, 100, 20}, Face::RowLabel, Qt::AlignRight});

  // AUDIO: four rows, one every 60, each with its own LOOP and POLARITY
  // headers; the headers of row r are Label11 + 2r and Label12 + 2r.
  f.push_back({"RoundRectangle4", Kind::Frame, page, {}, {300, 345, 303, 290}, Face::None});
  for (int r = 0; r < 4; ++r)
    f.push_back({Numbered("ComboBox", 7 + r), Kind::ComboBox, "RoundRectangle4", {}, {389, 390 + 60 * r, 85, 22},
                 Face::List});
  for (int r = 0; r < 4; ++r)
    f.push_back({Numbered("ComboBox", 11 + r), Kind::ComboBox, "RoundRectangle4", {}, {494, 390 + 60 * r, 85, 22},
                 Face::List});
  for (int r = 0; r < 4; ++r)
    f.push_back({Numbered("Label", 7 + r), Kind::Label, "RoundRectangle4", "AUDIO." + QString::number(r + 1),
                 {319, 392 + 60 * r, 59, 20}, Face::RowLabel, Qt::AlignRight});
  for (int r = 0; r < 4; ++r) {
    f.push_back({Numbered("Label", 11 + 2 * r), Kind::Label, "RoundRectangle4", "LOOP", {389, 368 + 60 * r, 80, 20},
                 Face::Header, Qt::AlignHCenter});
    f.push_back({Numbered("Label", 12 + 2 * r), Kind::Label, "RoundRectangle4", "POLARITY",
                 {494, 368 + 60 * r, 80, 20}, Face::Header, Qt::AlignHCenter});
  }

  // MIDI: the grid of four messages and five columns. The combo boxes are
  // numbered down the columns (15 + r + 4c), the headers along the rows
  // (23 + 5r + c); the kind column comes first in the keyboard order.
  f.push_back({"RoundRectangle5", Kind::Frame, page, {}, {637, 345, 513, 290}, Face::None});
  auto midiCombo = [&f](int r, int c) {
    const MidiColumn& col = kMidiColumns[c];
    f.push_back({Numbered("ComboBox", 15 + r + 4 * c), Kind::ComboBox, "RoundRectangle5", {},
                 {col.comboLeft, 390 + 60 * r, col.comboWidth, 22}, Face::List});
  };
  for (int r = 0; r < 4; ++r) midiCombo(r, 0);
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 5; ++c) midiCombo(r, c);
  for (int r = 0; r < 4; ++r)
    f.push_back({Numbered("Label", 19 + r), Kind::Label, "RoundRectangle5", "MIDI." + QString::number(r + 1),
                 {642, 392 + 60 * r, 59, 20}, Face::RowLabel, Qt::AlignRight});
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      const MidiColumn& col = kMidiColumns[c];
      f.push_back({Numbered("Label", 23 + 5 * r + c), Kind::Label, "RoundRectangle5", col.header,
                   {col.headerLeft, 368 + 60 * r, col.headerWidth, 20}, Face::Header, Qt::AlignHCenter});
    }
  }

  // Page header and group captions.
  f.push_back({"Lb_PageNumber", Kind::Label, page, SwitchPaging::PageCaption(0), {137, 0, 95, 28}, Face::Heading,
               Qt::AlignHCenter});
  f.push_back({"Btn_Dec", Kind::Button, page, "-", {65, 3, 60, 22}, Face::Heading});
  f.push_back({"Btn_Inc", Kind::Button, page, "+", {244, 3, 60, 22}, Face::Heading});
  f.push_back({"Lb1", Kind::Label, page, "MAIN", {30, 320, 100, 20}, Face::Heading});
  f.push_back({"Lb2", Kind::Label, page, "AUDIO", {330, 320, 100, 20}, Face::Heading});
  f.push_back({"Lb3", Kind::Label, page, "MIDI", {667, 320, 100, 20}, Face::Heading});
  return f;
}

// Keyboard order: the footswitch panel's fields, the MAIN, AUDIO and MIDI
// groups, then the page buttons.
std::vector<QString> TabOrder() {
  std::vector<QString> order{"TF_PgTitle"};
  for (int k : {5, 6, 7, 8, 1, 2, 3, 4, 10, 9}) order.push_back(Numbered("TF_SwTitle", k));
  for (int n : {1, 2, 3, 5, 4, 6}) order.push_back(Numbered("ComboBox", n));
  for (int n = 7; n <= 14; ++n) order.push_back(Numbered("ComboBox", n));
  for (int r = 0; r < 4; ++r) order.push_back(Numbered("ComboBox", 15 + r));
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 5; ++c) order.push_back(Numbered("ComboBox", 15 + r + 4 * c));
  order.push_back("Btn_Dec");
  order.push_back("Btn_Inc");
  return order;
}

QFont FontOf(Face face) {
  switch (face) {
    case Face::SwitchTitle: return FormFont("Consolas", 13, true);
    case Face::PageTitle: return FormFont("Consolas", 25, true);
    case Face::Heading: return FormFont("Arial", 18, true);
    case Face::List: return FormFont("Consolas", 14);
    case Face::RowLabel: return FormFont("Arial", 14, true);
    case Face::Header: return FormFont("System", 13);
    case Face::None: break;
  }
  return FormFont("System", 0);
}

QWidget* MakeControl(const FormRow& row, QWidget* parent, QPoint origin) {
  const QByteArray name = row.name.toLatin1();
  const QRect at = row.geometry.translated(-origin);
  QWidget* w = nullptr;
  switch (row.kind) {
    case Kind::Frame:
    case Kind::TitleBox: {
      RoundRectangle* frame = MakeFrame(parent, name.constData(), at);
      frame->SetCorner(row.corner, row.corner);
      if (row.kind == Kind::TitleBox) frame->SetFillColor(QColor(0xFF, 0xFF, 0xFF));
      w = frame;
      break;
    }
    case Kind::Oval: {
      auto* o = new Oval(parent);
      o->setObjectName(row.name);
      o->setGeometry(at);
      o->SetBorderColor(SwitchPaging::OvalBorder());
      o->SetFillColor(SwitchPaging::OvalFill(false));
      o->SetBorderWidth(1);
      o->setCursor(Qt::PointingHandCursor);
      w = o;
      break;
    }
    case Kind::TextField: {
      auto* t = new QLineEdit(parent);
      t->setObjectName(row.name);
      t->setGeometry(at);
      t->setMaxLength(12);
      t->setFrame(false);
      t->setAlignment(row.align | Qt::AlignVCenter);
      t->setStyleSheet(QStringLiteral("QLineEdit { color: #000000; background: #FFFFFF; border: none; }"));
      w = t;
      break;
    }
    case Kind::ComboBox: w = MakeListCombo(parent, name.constData(), at); break;
    case Kind::Label: w = MakeCaption(parent, name.constData(), row.text, at, row.align); break;
    case Kind::Button: {
      QPushButton* b = MakeButton(parent, name.constData(), row.text, at);
      b->setDefault(false);
      b->setAutoDefault(false);
      w = b;
      break;
    }
  }
  if (row.face != Face::None) w->setFont(FontOf(row.face));
  return w;
}

}  // namespace

void Page_Switch::BuildForm() {
  for (const FormRow& row : SwitchForm()) {
    QWidget* holder = this;
    QPoint origin;
    if (!row.parent.isEmpty()) {
      holder = findChild<QWidget*>(row.parent);
      origin = holder->mapTo(this, QPoint(0, 0));
    }
    MakeControl(row, holder, origin);
  }
  QWidget* previous = nullptr;
  for (const QString& name : TabOrder()) {
    QWidget* w = findChild<QWidget*>(name);
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }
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
    auto* oval = Control<Oval>(Numbered("Sw", k));
    connect(oval, &Oval::MouseDown, this, [this, k] { DisplaySwitchAction(k - 1); });
    // A click into a title field chooses its switch and then goes on into
    // the field (focus and caret), so it is watched, not taken.
    Control<QLineEdit>(Numbered("TF_SwTitle", k))->installEventFilter(this);
  }
  // Every edit of the text stores the title (typing, paste, cut, undo,
  // drop); keys that change nothing, like arrows or Tab, store nothing.
  for (int n = 0; n <= 10; ++n) {
    const QString name = n < 10 ? Numbered("TF_SwTitle", n + 1) : QStringLiteral("TF_PgTitle");
    connect(Control<QLineEdit>(name), &QLineEdit::textEdited, this, [this, n] { ChangedTitleTF(n); });
  }
  connect(Control<QPushButton>("Btn_Dec"), &QPushButton::clicked, this, &Page_Switch::Btn_Dec_Action);
  connect(Control<QPushButton>("Btn_Inc"), &QPushButton::clicked, this, &Page_Switch::Btn_Inc_Action);
}

bool Page_Switch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int k = 1; k <= 10; ++k) {
      if (watched->objectName() == Numbered("TF_SwTitle", k)) {
        DisplaySwitchAction(k - 1);
        break;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}
