// What other pages ask of the Song/Set page, through the main window.

#include "app/MainWindow.h"
#include "songset/Page_SongSet.h"

void MainWindow::PresetTitleChanged(int preset, const QString& typed) {
  page_SongSet1_->ShowPresetTitle(preset, typed);
}
