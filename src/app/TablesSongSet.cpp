#include "app/MainWindow.h"
#include "model/Module1.h"
#include "connect/Page_Connect.h"
#include "songset/Page_SongSet.h"

void MainWindow::FillSongSetConnectTables() {
  // Entry 0 of the first three tables is the Preset page's control of the
  // same role; the Song/Set page's follow.
  Page_SongSet* ss = page_SongSet1_;
  Module1.SelectPssTitle_TF = {nullptr, ss->TF_SongTitle, ss->TF_SetTitle};
  Module1.SelectPssList_LB = {nullptr,          ss->LB_Songlist,  ss->LB_PresetInSong, ss->LB_AvPreset,
                              ss->LB_Setlist,   ss->LB_SongInSet, ss->LB_AvSong};
  Module1.SelectBpm_CB = {nullptr, ss->CB_BpmSong};
  Module1.SelectArea_CB = {page_Connect1_->CB_Area1, page_Connect1_->CB_Area2, page_Connect1_->CB_Area3};
}
