#include "app/MainWindow.h"
#include "model/Module1.h"

void MainWindow::FillPresetTables() {
}

void MainWindow::FillLoopGridTables() {
}
