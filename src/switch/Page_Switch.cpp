/*
 * Steps through the switch pages and handles the choice of one of ten switches. The shown page and
 * the chosen switch live in Module1.SwitchPgNr and Module1.SwitchSelectedSw; the methods set these
 * first and then redraw ovals, titles and editor.
 */
#include "switch/Page_Switch.h"

#include <QPalette>

#include "form/Shapes.h"
#include "model/Module1.h"
#include "switch/SwitchPaging.h"

Page_Switch::Page_Switch(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_Switch"));
  setFixedSize(1150, 675);
  // The host window's background shows between the frames.
  setAutoFillBackground(false);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x1F, 0x1F, 0x1F));
  setPalette(pal);
  setFocusPolicy(Qt::NoFocus);

  BuildForm();
  BindHandlers();
}

void Page_Switch::ResetPageProperties() {}

namespace {
// Marks oval n as the chosen switch; every oval gets its white border again.
void MarkOval(std::int64_t n) {
  for (int i = 0; i < 10; ++i) {
    Oval* oval = Module1.SelectSwitch_OV[i];
    oval->SetBorderColor(SwitchPaging::OvalBorder());
    oval->SetFillColor(SwitchPaging::OvalFill(false));
  }
  // The loop has already cleared all ten ovals, so a number outside 0 to 9 leaves none marked.
  if (n < 0 || n > 9) return;
  Oval* chosen = Module1.SelectSwitch_OV[static_cast<std::size_t>(n)];
  chosen->SetBorderColor(SwitchPaging::OvalBorder());
  chosen->SetFillColor(SwitchPaging::OvalFill(true));
}
}  // namespace

void Page_Switch::IniDisplaySwitch() {
  MarkOval(0);
  Module1.SwitchPgNr = 0;
  Module1.SwitchSelectedSw = 0;
  DisplaySwitchTitle(0);
  // The lists first: showing a switch chooses rows of them.
  FillSwitchCB();
  DisplaySwitchCB(Module1.SwitchSelectedSw);
}

void Page_Switch::DisplaySwitchAction(std::int64_t n) {
  MarkOval(n);
  // Set before the editor is drawn, so the shared choice already matches the switch being shown.
  Module1.SwitchSelectedSw = n;
  DisplaySwitchCB(n);
}

void Page_Switch::Btn_Dec_Action() {
  // The page changes first because DisplaySwitchAction shows a switch of the current page. A page
  // change also returns the choice to switch 0.
  Module1.SwitchPgNr = SwitchPaging::PreviousPage(Module1.SwitchPgNr);
  Module1.SwitchSelectedSw = 0;
  DisplaySwitchAction(0);
  DisplaySwitchTitle(Module1.SwitchPgNr);
}

void Page_Switch::Btn_Inc_Action() {
  Module1.SwitchPgNr = SwitchPaging::NextPage(Module1.SwitchPgNr);
  Module1.SwitchSelectedSw = 0;
  DisplaySwitchAction(0);
  DisplaySwitchTitle(Module1.SwitchPgNr);
}
