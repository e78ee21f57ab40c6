// The IA switch panel: the LEDs of the IA switches of one switch page for the
// shown preset, the switch and page titles, and the page stepping. Every
// operation works on Module1.PresetNumber and PresetPgNr through the control
// tables, so any instance gives the same result.
#include <QCursor>
#include <QLabel>

#include "form/Shapes.h"
#include "model/Module1.h"
#include "model/PresetRecord.h"
#include "model/TitleField.h"
#include "preset/Page_Preset.h"

namespace {
constexpr int kPages = 6;
constexpr int kSwitches = 10;

// The switch page of the panel, kept inside 0..5 even if something else
// wrote a stray value.
int ShownPage() {
  const std::int64_t p = Module1.PresetPgNr;
  return p >= 0 && p < kPages ? static_cast<int>(p) : 0;
}

int ShownPreset() {
  const std::int64_t n = Module1.PresetNumber;
  return n >= 0 && n < Mem::PresetCount ? static_cast<int>(n) : 0;
}

bool IsIaSwitch(int page, int sw) {
  return Module1.DataSwitch[page * kSwitches + sw][0] == PresetRecord::SwitchTypeIa;
}
}  // namespace

void Page_Preset::DisplaySwitchTitle(std::int64_t page) {
  const auto& labels = Module1.SelectPsTitle_LL;
  if (labels.size() < 12) return;
  if (page < 0 || page >= kPages) page = ShownPage();
  labels[11]->setText(QStringLiteral("PAGE %1").arg(ShownPage() + 1));
  labels[10]->setText(TitleField::Shown(Module1.DataPageTitle.data() + 16 * page));
  for (int n = 0; n < kSwitches; ++n)
    labels[n]->setText(TitleField::Shown(Module1.DataSwitch[page * kSwitches + n].data() + 48));
}

void Page_Preset::DisplaySwitchLed(std::int64_t) {
  // The LEDs always show PresetPgNr, whatever the caller passes.
  const auto& leds = Module1.SelectPreset_OV;
  if (leds.size() < kSwitches) return;
  const int page = ShownPage();
  const Byte* record = Module1.DataPreset[ShownPreset()].data();
  const QColor white(0xFF, 0xFF, 0xFF), grey(0x3F, 0x3F, 0x3F), back(0x1F, 0x1F, 0x1F), red(0xFF, 0x00, 0x00);
  for (int n = 0; n < kSwitches; ++n) {
    if (IsIaSwitch(page, n)) {
      leds[n]->SetBorderColor(white);
      leds[n]->SetFillColor(PresetRecord::IaOn(record, page, n) ? red : back);
    } else {
      leds[n]->SetBorderColor(grey);
      leds[n]->SetFillColor(back);
    }
  }
}

std::int64_t Page_Preset::CheckSwitchMouse(std::int64_t n) {
  if (n < 0 || n >= kSwitches) return 0;
  return IsIaSwitch(ShownPage(), static_cast<int>(n)) ? 1 : 0;
}

std::int64_t Page_Preset::SearchIaPage() {
  Module1.PresetPgNr = PresetRecord::FirstIaPage(Module1.DataSwitch);
  return Module1.PresetPgNr;
}

void Page_Preset::ChangedIaSwitch(std::int64_t n) {
  if (n < 0 || n >= kSwitches) return;
  PresetRecord::ToggleIa(Module1.DataPreset[ShownPreset()].data(), ShownPage(), static_cast<int>(n));
  DisplaySwitchLed(Module1.PresetPgNr);
}

void Page_Preset::Oval_MouseEnter(int n) {
  const auto& leds = Module1.SelectPreset_OV;
  if (n < 1 || n > static_cast<int>(leds.size())) return;
  leds[n - 1]->setCursor(CheckSwitchMouse(n - 1) == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool Page_Preset::Oval_MouseDown(int n, int, int) {
  if (n >= 1 && n <= kSwitches && CheckSwitchMouse(n - 1) == 1) ChangedIaSwitch(n - 1);
  return false;
}

void Page_Preset::Btn_Dec_Action() {
  if (Module1.PresetPgNr > 0) --Module1.PresetPgNr;
  DisplaySwitchLed(Module1.PresetPgNr);
  DisplaySwitchTitle(Module1.PresetPgNr);
}

void Page_Preset::Btn_Inc_Action() {
  if (Module1.PresetPgNr < kPages - 1) ++Module1.PresetPgNr;
  DisplaySwitchLed(Module1.PresetPgNr);
  DisplaySwitchTitle(Module1.PresetPgNr);
}
