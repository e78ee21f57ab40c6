#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"

void MainWindow::FillSongSetConnectTables() {
  // Entry 0 of the three tables that the Preset and Song/Set pages share is
  // the Preset page's control; the Song/Set page's controls follow it.
  const Page_Preset* preset = page_Preset1_;
  const Page_SongSet* songSet = page_SongSet1_;
  Module1.SelectPssTitle_TF = {
      preset->TF_PresetTitle(),  // 0
      songSet->TF_SongTitle,     // 1
      songSet->TF_SetTitle,      // 2
  };
  Module1.SelectPssList_LB = {
      preset->LB_PresetList(),   // 0
      songSet->LB_Songlist,      // 1
      songSet->LB_PresetInSong,  // 2
      songSet->LB_AvPreset,      // 3
      songSet->LB_Setlist,       // 4
      songSet->LB_SongInSet,     // 5
      songSet->LB_AvSong,        // 6
  };
  Module1.SelectBpm_CB = {
      preset->CB_BpmPreset(),  // 0
      songSet->CB_BpmSong,     // 1
  };
  Module1.SelectArea_CB = {page_Connect1_->CB_Area1, page_Connect1_->CB_Area2, page_Connect1_->CB_Area3};
}
