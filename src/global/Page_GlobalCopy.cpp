// The COPY panel of the Global page: the row rule of its eight combo boxes,
// TO following FROM, the three copies and the "Copying..." display.

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/MainWindow.h"
#include "form/FormKit.h"
#include "global/ComboRows.h"
#include "global/CopyTool.h"
#include "global/GlobalRecord.h"
#include "global/Page_Global.h"
#include "link/TransferEngine.h"
#include "model/Module1.h"
#include "model/Prompts.h"

namespace {

// SelectCopy_CB indexes.
enum CopyBox { PresetSource = 0, PresetArea, PresetFrom, PresetTo, SongSource, SongDestination, SetSource, SetDestination };

int Row(int copyIndex) { return Module1.SelectCopy_CB[static_cast<std::size_t>(copyIndex)]->currentIndex(); }

// A copy replaces data: with a memory image present the user confirms it.
bool Confirmed() { return Module1.ChkBitData != 1 || CurrentPrompts().Confirm(LinkText::Continue); }

constexpr int kPresets = 640;  // rows of SOURCE and FROM

const QString kCopying = QStringLiteral("Copying...");

constexpr int kTicksAtZero = 100;  // Counter values of the animation
constexpr int kTicksAtEnd = 200;

}  // namespace

void Page_Global::BindCopyHandlers() {
  const char* const boxes[] = {"CB_CopyPreset1", "CB_CopyPreset2", nullptr,       "CB_CopyPreset4",
                               "CB_CopySong1",   "CB_CopySong2",   "CB_CopySet1", "CB_CopySet2"};
  for (int j = 0; j < 8; ++j) {
    if (boxes[j] == nullptr) continue;
    BindTypedText(Control<QComboBox>(QString::fromLatin1(boxes[j])), this, [this, j] { CB_Copy_TextChanged(j); });
  }
  BindTypedText(Control<QComboBox>(QStringLiteral("CB_CopyPreset3")), this, [this] { CB_CopyPreset3_TextChanged(); });
  connect(Control<QPushButton>(QStringLiteral("Btn_CopyPreset")), &QPushButton::clicked, this,
          &Page_Global::Btn_CopyPreset_Action);
  connect(Control<QPushButton>(QStringLiteral("Btn_CopySong")), &QPushButton::clicked, this,
          &Page_Global::Btn_CopySong_Action);
  connect(Control<QPushButton>(QStringLiteral("Btn_CopySet")), &QPushButton::clicked, this,
          &Page_Global::Btn_CopySet_Action);
  connect(Timer1, &QTimer::timeout, this, &Page_Global::Timer1_Action);
}

// The kit shows the row the user chose; it waits for the copy button.
void Page_Global::CB_Copy_TextChanged(int) {}

void Page_Global::CB_CopyPreset3_TextChanged() {
  QComboBox* from = Module1.SelectCopy_CB[PresetFrom];
  QComboBox* to = Module1.SelectCopy_CB[PresetTo];
  // TO's rows are presets f + 1 to 640: their number tells the FROM row f
  // that they follow.
  const int followed = kPresets - to->count();
  // Choosing the FROM row that TO follows already leaves the range the user
  // set in TO.
  if (from->currentIndex() == followed) return;
  ComboRows::Refill(to, CopyTool::ToRows(from->currentIndex()));
  ComboRows::ShowRow(to, 0);
}

void Page_Global::Btn_CopyPreset_Action() {
  if (!Confirmed()) return;
  const int source = Row(PresetSource);
  const int area = Row(PresetArea);
  const int from = Row(PresetFrom);
  const int toRow = Row(PresetTo);
  CopyTool::CopyPreset(Module1.DataPreset, source, area, from, toRow);
  TmrRun2();
  MainWindow::Main()->DisplayAfterCopy(true);
}

void Page_Global::Btn_CopySong_Action() {
  if (!Confirmed()) return;
  const int source = Row(SongSource);
  const int destination = Row(SongDestination);
  CopyTool::CopySong(Module1.DataSong, source, destination);
  TmrRun2();
  MainWindow::Main()->DisplayAfterCopy(false);
}

void Page_Global::Btn_CopySet_Action() {
  if (!Confirmed()) return;
  const int source = Row(SetSource);
  const int destination = Row(SetDestination);
  CopyTool::CopySet(Module1.DataSet, source, destination);
  TmrRun2();
  MainWindow::Main()->DisplayAfterCopy(false);
}

void Page_Global::TmrRun2() {
  Counter = 0;
  // A second copy, or one during the Connect page's status reset, must not
  // save "Copying..." (or "Opening...") as the status to come back to.
  MainWindow::Main()->StatusBegin(kCopying);
  Timer1->start();
}

void Page_Global::Timer1_Action() {
  MainWindow* main = MainWindow::Main();
  // A transfer or file operation begun since the copy owns the status line
  // and the progress bar now, and puts the saved text back itself: the
  // animation must not draw over its progress or end it early.
  if (main->Label_Connect()->text() != kCopying) {
    Timer1->stop();
    return;
  }
  Counter += 10;
  if (Counter <= kTicksAtZero) {
    main->ProgressBar1()->setValue(0);
    main->Label_Percent()->setText(QStringLiteral("0 %"));
  } else {
    main->ProgressBar1()->setValue(100);
    main->Label_Percent()->setText(QStringLiteral("100 %"));
  }
  if (Counter >= kTicksAtEnd) {
    Timer1->stop();
    main->Label_Connect()->setText(Module1.Connect_Status);
    main->ProgressBar1()->setValue(0);
    main->Label_Percent()->setText(QString());
  }
}
