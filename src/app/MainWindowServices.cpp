/*
 * Starts an operation's status display on the main window and redraws the pages that list copied
 * records. Both reach the pages through the window's own pointers, so the pages must exist before
 * any call.
 */
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "global/Page_Global.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"

bool MainWindow::StatusResetPending() const {
  return page_Connect1_->Tmr_Disp->isActive() || page_Global1_->Timer1->isActive();
}

void MainWindow::StatusBegin(const QString& text) {
  if (!StatusResetPending()) Module1.Connect_Status = label_Connect_->text();
  label_Connect_->setText(text);
  progressBar1_->setValue(0);
  label_Percent_->setText(QStringLiteral("0 %"));
}

void MainWindow::DisplayAfterCopy(bool presetsCopied) {
  auto step = [this](const char* name) {
    if (OnDisplayStep) OnDisplayStep(name);
  };
  if (presetsCopied) {
    // The properties are reset before the step is reported, so a listener on OnDisplayStep sees
    // the page already reset but not yet redrawn.
    page_Preset1_->ResetPageProperties();
    step("IniDisplayPreset");
    page_Preset1_->IniDisplayPreset();
  }
  page_SongSet1_->ResetPageProperties();
  step("IniDisplaySongSet");
  page_SongSet1_->IniDisplaySongSet();
}
