// The dump area choice (DUMP AREA, FROM, TO) and the lock of the page's
// controls around a transfer.

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

#include "app/MainWindow.h"
#include "connect/DumpArea.h"
#include "connect/Page_Connect.h"
#include "form/WindowFocus.h"
#include "model/Module1.h"

namespace {

// Every row change below is the program's own: it runs no handler.
void Refill(QComboBox* box, const QStringList& rows) {
  const QSignalBlocker block(box);
  box->clear();
  box->addItems(rows);
  if (!rows.isEmpty()) box->setCurrentIndex(0);
}

void Clear(QComboBox* box) {
  const QSignalBlocker block(box);
  box->clear();
}

}  // namespace

// The kit runs these only for a row the user chose, shown with its text.
void Page_Connect::CB_Area1_TextChanged() {
  const int area = CB_Area1->currentIndex();
  if (area < 0) return;
  Clear(CB_Area2);
  Clear(CB_Area3);
  if (DumpArea::HasItems(area)) {
    const QStringList rows = DumpArea::ItemRows(area, 0);
    Refill(CB_Area2, rows);
    Refill(CB_Area3, rows);
    CB_Area2->setEnabled(true);
    CB_Area3->setEnabled(true);
  } else {
    CB_Area2->setEnabled(false);
    CB_Area3->setEnabled(false);
  }
}

void Page_Connect::CB_Area2_TextChanged() {
  const int area = CB_Area1->currentIndex();
  if (CB_Area2->currentIndex() < 0 || !DumpArea::HasItems(area)) return;
  Refill(CB_Area3, DumpArea::ItemRows(area, CB_Area2->currentIndex()));
  CB_Area3->setEnabled(true);
}

// TO's row waits for DUMP.
void Page_Connect::CB_Area3_TextChanged() {}

void Page_Connect::ControlArea(int flag) {
  Clear(CB_Area2);
  Clear(CB_Area3);
  if (CB_Area1->count() > 0) {
    const QSignalBlocker block(CB_Area1);
    CB_Area1->setCurrentIndex(0);
  }
  CB_Area1->setEnabled(flag != 0);
  CB_Area2->setEnabled(false);
  CB_Area3->setEnabled(false);
}

namespace {
// The ten buttons in the order of their saved entries.
std::array<QPushButton*, 10> LockedButtons(const Page_Connect& page) {
  return {page.Btn_Search, page.Btn_Connect, page.Btn_New,    page.Btn_Open, page.Btn_Load,
          page.Btn_Show,   page.Btn_Firmware, page.Btn_Update, page.Btn_Save, page.Btn_Dump};
}
}  // namespace

void Page_Connect::EnabledStore() {
  // A second lock would save the locked states and the restore would then
  // leave every button disabled for good.
  if (locked_) return;
  // The focus the lock takes away, where the user put it on the job's button
  // (by Tab or a click) to start the job.
  QWidget* focus = FocusedControl(window());
  QPushButton* own = JobButton();
  focusBack_ = own != nullptr && focus == own ? own : nullptr;
  const auto buttons = LockedButtons(*this);
  for (std::size_t i = 0; i < buttons.size(); ++i) ControlEnabled[i] = buttons[i]->isEnabled();
  MainWindow* main = MainWindow::Main();
  std::vector<QWidget*> locked(buttons.begin(), buttons.end());
  locked.insert(locked.end(), {CB_Area1, CB_Area2, CB_Area3, main->Btn_Preset(), main->Btn_SongSet(),
                               main->Btn_Switch(), main->Btn_Global(), main->Btn_Option()});
  // The keys rest on no control while the job runs: passed on from a control
  // locked here, they would land on one the user never chose, and a press of
  // space meant for the button just used would act on it. The job's end
  // gives them back to its button.
  const auto holds = [focus](const QWidget* control) {
    return focus != nullptr && (focus == control || control->isAncestorOf(focus));
  };
  if (std::any_of(locked.begin(), locked.end(), holds)) FocusNoControl(window());
  for (QWidget* control : locked) control->setEnabled(false);
  locked_ = true;
  everStored_ = true;
}

void Page_Connect::EnabledRecall() {
  // Before the first lock nothing has been saved: the buttons keep their
  // states instead of all going off.
  if (everStored_) {
    const auto buttons = LockedButtons(*this);
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setEnabled(ControlEnabled[i]);
  }
  const bool wasLocked = locked_;
  locked_ = false;
  if (Btn_Dump->isEnabled()) {
    CB_Area1->setEnabled(true);
    const bool items = DumpArea::HasItems(CB_Area1->currentIndex());
    CB_Area2->setEnabled(items);
    CB_Area3->setEnabled(items);
  }
  MainWindow* main = MainWindow::Main();
  if (Module1.ChkBitData == 1)
    for (QPushButton* b : {main->Btn_Preset(), main->Btn_SongSet(), main->Btn_Switch(), main->Btn_Global()})
      b->setEnabled(true);
  main->Btn_Option()->setEnabled(true);
  if (wasLocked) emit Unlocked();
}
