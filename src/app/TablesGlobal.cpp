#include <QComboBox>
#include <QLabel>

#include "app/MainWindow.h"
#include "global/GlobalRecord.h"
#include "global/Page_Global.h"
#include "model/Module1.h"

void MainWindow::FillGlobalTables() {
  const Page_Global* page = page_Global1_;
  auto labels = [page](std::initializer_list<const char*> names) {
    std::vector<QLabel*> table;
    for (const char* name : names) table.push_back(page->Control<QLabel>(QString::fromLatin1(name)));
    return table;
  };
  auto combos = [page](std::initializer_list<const char*> names) {
    std::vector<QComboBox*> table;
    for (const char* name : names) table.push_back(page->Control<QComboBox>(QString::fromLatin1(name)));
    return table;
  };
  // Captions of settings 6 to 10, then of settings 28 and 29.
  Module1.SelectGlobal_LL = labels({"Label17", "Label18", "Label19", "Label20", "Label21"});
  Module1.SelectGlobal_LLL = labels({"Label51", "Label52"});
  // By setting index, not by place on the page.
  std::vector<QComboBox*> settings;
  for (const GlobalRecord::Setting& s : GlobalRecord::kSettings)
    settings.push_back(page->Control<QComboBox>(QString::fromLatin1(s.combo)));
  Module1.SelectGlobal_CB = std::move(settings);
  // FROM (2) before TO (3), although the page makes TO first.
  Module1.SelectCopy_CB = combos({"CB_CopyPreset1", "CB_CopyPreset2", "CB_CopyPreset3", "CB_CopyPreset4",
                                  "CB_CopySong1", "CB_CopySong2", "CB_CopySet1", "CB_CopySet2"});
}
