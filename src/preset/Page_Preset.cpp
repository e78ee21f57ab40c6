#include "preset/Page_Preset.h"

Page_Preset::Page_Preset(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Preset"));
  setFixedSize(1150, 675);
}

void Page_Preset::ResetPageProperties() { PresetChange = 1; }

// The preset editor's views are drawn by the Preset page once it is built.
void Page_Preset::IniDisplayPreset() {}
void Page_Preset::DisplaySwitchTitle(std::int64_t) {}
void Page_Preset::DisplayMidiPage(std::int64_t) {}
void Page_Preset::DisplayLoopOrder(std::int64_t) {}
