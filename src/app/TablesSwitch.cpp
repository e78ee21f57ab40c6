#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "form/Shapes.h"
#include "model/Module1.h"
#include "switch/Page_Switch.h"

namespace {

// Controls `stem`1 .. of the embedded Switch page, numbered by `number(i)`
// for the table index i.
template <typename T, typename Number>
std::vector<T*> Table(const Page_Switch* page, const char* stem, int count, Number number) {
  std::vector<T*> table;
  table.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    table.push_back(page->Control<T>(QString::fromLatin1(stem) + QString::number(number(i))));
  return table;
}

}  // namespace

void MainWindow::FillSwitchTables() {
  const Page_Switch* page = page_Switch1_;
  auto from = [](int first) { return [first](int i) { return first + i; }; };

  Module1.SelectSwitch_OV = Table<Oval>(page, "Sw", 10, from(1));

  std::vector<QLineEdit*> titles = Table<QLineEdit>(page, "TF_SwTitle", 10, from(1));
  titles.push_back(page->Control<QLineEdit>(QStringLiteral("TF_PgTitle")));
  Module1.SelectSwTitle_TF = std::move(titles);

  Module1.SelectSwType_CB = Table<QComboBox>(page, "ComboBox", 6, from(1));
  Module1.SelectSwAudio1_CB = Table<QComboBox>(page, "ComboBox", 4, from(7));
  Module1.SelectSwAudio2_CB = Table<QComboBox>(page, "ComboBox", 4, from(11));
  // The grid table runs along the rows (index 5r + c) while the combo boxes
  // are numbered down the columns (15 + r + 4c).
  Module1.SelectSwMidi_CB =
      Table<QComboBox>(page, "ComboBox", 20, [](int i) { return 15 + i / 5 + 4 * (i % 5); });

  std::vector<QLabel*> main = Table<QLabel>(page, "Label", 6, from(1));
  main.push_back(page->Control<QLabel>(QStringLiteral("Lb_PageNumber")));
  Module1.SelectSwType_LL = std::move(main);

  Module1.SelectSwAudio1_LL = Table<QLabel>(page, "Label", 4, from(7));
  // The four LOOP headers first, then the four POLARITY headers; the two
  // headers of AUDIO row r are Label11 + 2r and Label12 + 2r.
  Module1.SelectSwAudio2_LL = Table<QLabel>(page, "Label", 8, [](int i) { return i < 4 ? 11 + 2 * i : 12 + 2 * (i - 4); });
  Module1.SelectSwMidi1_LL = Table<QLabel>(page, "Label", 4, from(19));
  Module1.SelectSwMidi2_LL = Table<QLabel>(page, "Label", 20, from(23));
}
