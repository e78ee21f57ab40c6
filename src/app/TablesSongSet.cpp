#include "app/MainWindow.h"
#include "model/Module1.h"
#include "connect/Page_Connect.h"

void MainWindow::FillSongSetConnectTables() {
  Module1.SelectArea_CB = {page_Connect1_->CB_Area1, page_Connect1_->CB_Area2, page_Connect1_->CB_Area3};
}
