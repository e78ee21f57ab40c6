#include "app/MainWindow.h"
#include "model/Module1.h"

void MainWindow::FillSwitchTables() {
}
