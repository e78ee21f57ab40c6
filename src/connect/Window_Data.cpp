#include "connect/Window_Data.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "form/Fonts.h"
#include "form/FormKit.h"
#include "form/ListBoxRows.h"
#include "form/RowMatch.h"
#include "form/ScreenFit.h"
#include "app/MainWindow.h"
#include "form/Shapes.h"
#include "connect/AccessCode.h"
#include "image/BlockMessage.h"
#include "model/Module1.h"

namespace {

#ifdef Q_OS_WIN
const QString kLineEnd = QStringLiteral("\r\n");
#else
const QString kLineEnd = QStringLiteral("\n");
#endif

// The areas of the AREA list, in row order.
struct AreaSpec {
  const char* row;
  int records;  // ADDRESS rows "001" .. records
  int bytes;    // bytes listed
};
constexpr AreaSpec kAreas[] = {
    {"Preset", Mem::PresetCount, Mem::PresetBytes}, {"Song", Mem::SongCount, Mem::SongBytes},
    {"Set", Mem::SetCount, Mem::SetBytes},          {"Switch", Mem::SwitchCount, Mem::SwitchBytes},
    {"PageTitle", 1, Mem::PageTitleBytes},          {"Utility", 1, Mem::GlobalBytes},
};
constexpr int kAreaCount = static_cast<int>(std::size(kAreas));

// The record of `area` for ADDRESS row n, or nullptr when out of range. The
// AREA rows follow the block types of the memory.
const Byte* Record(int area, int n) {
  if (area < 0 || area >= kAreaCount || n < 0 || n >= kAreas[area].records) return nullptr;
  return Codec::RecordData(area, n);
}

constexpr QSize kFormSize(580, 680);
constexpr FormFace kPlain{"System", 0};
constexpr FormFace kBold{"System", 0, true};

// In creation order: each frame before the controls that lie on it.
const FormRow kForm[] = {
    {"RoundRectangle2", FormKind::Frame, nullptr, {46, 20, 490, 50}},
    {"Label3", FormKind::Label, nullptr, {85, 36, 72, 20}, "PASSWORD", kBold, Qt::AlignRight},
    {"TextField1", FormKind::TextField, nullptr, {170, 35, 157, 22}, "", kPlain, Qt::AlignCenter},
    {"Btn_OK", FormKind::Button, nullptr, {400, 32, 80, 27}, "Show", kPlain, Qt::AlignLeft, 1},
    {"RoundRectangle1", FormKind::Frame, nullptr, {46, 100, 491, 54}},
    {"Label1", FormKind::Label, nullptr, {58, 115, 36, 20}, "AREA", kBold, Qt::AlignRight},
    {"CB_Area1", FormKind::ComboBox, nullptr, {106, 114, 105, 22}, "", kBold},
    {"Label2", FormKind::Label, nullptr, {223, 115, 72, 20}, "ADDRESS", kBold, Qt::AlignRight},
    {"CB_Area2", FormKind::ComboBox, nullptr, {307, 114, 73, 22}, "", kBold},
    {"Btn_Show", FormKind::Button, nullptr, {435, 112, 80, 27}, "Show", kPlain, Qt::AlignLeft, 1},
    {"Lb_Data", FormKind::Label, nullptr, {46, 170, 503, 475}, "", kPlain, Qt::AlignLeft | Qt::AlignTop},
};

// A listing line (eight entries, 120 characters) is wider than Lb_Data in
// any readable font, and the value at its end would be cut off. The listing
// is set in a fixed-pitch font and wraps after four whole entries: the
// label's text area ends where the fourth entry's blanks end, so the fifth
// entry's index can never share that row, and the 16 lines of a 128-byte
// record take 32 rows of the label's height.
void FitListing(QLabel* label) {
  label->setFont(FormFont("Consolas", 12));
  label->setWordWrap(true);
  const QString fourEntries = QStringLiteral("000 : 000      ").repeated(4);
  const int rowWidth = QFontMetrics(label->font()).horizontalAdvance(fourEntries);
  label->setContentsMargins(0, 0, std::max(0, label->width() - rowWidth), 0);
}

}  // namespace

Window_Data* Window_Data::Instance() {
  return SingleWindow<Window_Data>::Instance([] { return new Window_Data(); });
}

Window_Data* Window_Data::Existing() { return SingleWindow<Window_Data>::Existing(); }

Window_Data::Window_Data() : AuxWindow("Window_Data", QStringLiteral("Show Data")) {
  resize(kFormSize);
  setMinimumSize(64, 64);
  setMaximumSize(580, 800);
  BuildForm();
  Event_Open();
}

Window_Data::~Window_Data() = default;

void Window_Data::BuildForm() {
  QWidget* form = MakeForm(this, kFormSize);
  ::BuildForm(form, kForm);
  roundRectangle2_ = findChild<RoundRectangle*>(QStringLiteral("RoundRectangle2"));
  label3_ = findChild<QLabel*>(QStringLiteral("Label3"));
  textField1_ = findChild<QLineEdit*>(QStringLiteral("TextField1"));
  btn_OK_ = findChild<QPushButton*>(QStringLiteral("Btn_OK"));
  roundRectangle1_ = findChild<RoundRectangle*>(QStringLiteral("RoundRectangle1"));
  label1_ = findChild<QLabel*>(QStringLiteral("Label1"));
  cb_Area1_ = findChild<QComboBox*>(QStringLiteral("CB_Area1"));
  label2_ = findChild<QLabel*>(QStringLiteral("Label2"));
  cb_Area2_ = findChild<QComboBox*>(QStringLiteral("CB_Area2"));
  btn_Show_ = findChild<QPushButton*>(QStringLiteral("Btn_Show"));
  lb_Data_ = findChild<QLabel*>(QStringLiteral("Lb_Data"));
  lb_Data_->setTextFormat(Qt::PlainText);
  FitListing(lb_Data_);
  textField1_->setEchoMode(QLineEdit::Password);
  // No context menu: nothing may copy the entry out of the field.
  textField1_->setContextMenuPolicy(Qt::NoContextMenu);

  connect(btn_OK_, &QPushButton::clicked, this, &Window_Data::Btn_OK_Action);
  connect(btn_Show_, &QPushButton::clicked, this, &Window_Data::Btn_Show_Action);
  // A picked row takes effect at once; typed text once typing is finished
  // (Return or leaving the box), as on the Connect page.
  BindTypedText(cb_Area1_, this, [this] { CB_Area1_TextChanged(); });
  // ADDRESS has no handler: a row chosen waits for Show. Bound all the
  // same, so that finished typing shows the row it names, or the row in
  // force again, as every box does.
  BindTypedText(cb_Area2_, this, [] {});
  // Both buttons carry the default mark and one at a time is enabled:
  // Return in PASSWORD runs the access step, and after it Return in ADDRESS
  // finishes the typing there and shows the row it names.
  PressDefaultOnReturn(this);

  FitFormToScreen(this, form);
}

void Window_Data::Event_Open() {
  btn_Show_->setEnabled(false);
  cb_Area1_->setEnabled(false);
  cb_Area2_->setEnabled(false);
}

void Window_Data::FillAddressRows(int area) {
  const QSignalBlocker block(cb_Area2_);
  cb_Area2_->clear();
  if (area < 0 || area >= kAreaCount) return;
  QStringList rows;
  rows.reserve(kAreas[area].records);
  for (int n = 1; n <= kAreas[area].records; ++n) rows << QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
  cb_Area2_->addItems(rows);
  cb_Area2_->setCurrentIndex(0);
}

void Window_Data::Btn_OK_Action() {
  {
    const QSignalBlocker block(cb_Area2_);
    cb_Area2_->clear();
  }
  if (!AccessCode::Matches(textField1_->text())) {
    close();
    return;
  }
  lb_Data_->setText(QString());
  {
    const QSignalBlocker block(cb_Area1_);
    cb_Area1_->clear();
    for (const AreaSpec& a : kAreas) cb_Area1_->addItem(QString::fromLatin1(a.row));
    cb_Area1_->setCurrentIndex(0);
  }
  FillAddressRows(0);
  // The viewer first: the focus that the access step's controls give up as
  // they lock goes on to AREA, where the user goes next.
  btn_Show_->setEnabled(true);
  cb_Area1_->setEnabled(true);
  cb_Area2_->setEnabled(true);
  btn_OK_->setEnabled(false);
  textField1_->setEnabled(false);
  QLabel* counter = MainWindow::Main()->LabelS();
  counter->setVisible(true);
  counter->setText(QStringLiteral("0000 / 0000"));
  Show_Data();
}

void Window_Data::CB_Area1_TextChanged() {
  if (cb_Area1_->count() == 0) return;
  // The kit hands over the row the user chose, shown with its text.
  FillAddressRows(cb_Area1_->currentIndex());
}

void Window_Data::Btn_Show_Action() { Show_Data(); }

void Window_Data::Show_Data() {
  lb_Data_->setText(QString());
  const int area = cb_Area1_->currentIndex();
  if (area < 0 || area >= kAreaCount) return;
  // The record is the ADDRESS row that the shown text names as typed text
  // names rows everywhere ("5" is "005"); text that names no row lists
  // nothing.
  const int n = RowMatch::FindRow(RowTexts(cb_Area2_), cb_Area2_->currentText());
  const Byte* record = Record(area, n);
  if (record == nullptr) return;
  lb_Data_->setText(Listing(record, kAreas[area].bytes));
}

QString Window_Data::Listing(const unsigned char* bytes, int count) {
  QString text;
  text.reserve(count * 15 + (count / 8) * 2);
  for (int j = 0; j < count; ++j) {
    text += QStringLiteral("%1 : %2      ")
                .arg(j, 3, 10, QLatin1Char('0'))
                .arg(static_cast<int>(bytes[j]), 3, 10, QLatin1Char('0'));
    if (j % 8 == 7) text += kLineEnd;
  }
  return text;
}
