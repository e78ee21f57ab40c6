#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"

void MainWindow::FillSongSetConnectTables() {
  // Entry 0 of the three tables that the Preset and Song/Set pages share is
  // the Preset page's control; the Song/Set page's controls follow it.
  const Page_Preset* preset = page_Preset1_;
  Module1.SelectPssTitle_TF = {
      preset->TF_PresetTitle(),  // 0
  };
  Module1.SelectPssList_LB = {
      preset->LB_PresetList(),  // 0
  };
  Module1.SelectBpm_CB = {
      preset->CB_BpmPreset(),  // 0
  };
  Module1.SelectArea_CB = {page_Connect1_->CB_Area1, page_Connect1_->CB_Area2, page_Connect1_->CB_Area3};
}
