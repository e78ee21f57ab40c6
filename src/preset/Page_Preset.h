#pragma once

#include <QWidget>

// The Preset page. Its display operations reach their controls through the
// shared control tables, so they can run on any instance.
class Page_Preset : public QWidget {
  Q_OBJECT
 public:
  explicit Page_Preset(QWidget* parent = nullptr);

  // Puts the page's own properties back to their start values.
  void ResetPageProperties();

  void IniDisplayPreset();
  void DisplaySwitchTitle(std::int64_t page);
  void DisplayMidiPage(std::int64_t tab);
  void DisplayLoopOrder(std::int64_t preset);

  // 1 while no cell of the loop grid is selected.
  std::int64_t PresetChange = 1;
};
