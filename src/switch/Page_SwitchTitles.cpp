/*
 * Shows the page caption, the page title and the switch titles, and stores an edited title back
 * into the model. Both directions convert through TitleField and share one field table, where
 * entries 0 to 9 are switches and entry 10 is the page title.
 */
#include <QLabel>
#include <QLineEdit>

#include "model/Module1.h"
#include "model/SwitchTitles.h"
#include "model/TitleField.h"
#include "switch/Page_Switch.h"
#include "switch/SwitchPaging.h"

void Page_Switch::DisplaySwitchTitle(std::int64_t p) {
  Module1.SelectSwType_LL[6]->setText(SwitchPaging::PageCaption(Module1.SwitchPgNr));
  // Showing titles stores nothing: setText raises no textEdited.
  if (const Byte* title = SwitchTitles::PageTitle(Module1, p)) {
    Module1.SelectSwTitle_TF[10]->setText(TitleField::Shown(title));
  }
  for (int j = 0; j < SwitchTitles::SwitchesPerPage; ++j) {
    const Byte* title = SwitchTitles::SwitchTitle(Module1, SwitchTitles::AbsoluteSwitch(p, j));
    // A missing title ends the loop, so the fields from here on keep the text they had.
    if (title == nullptr) break;
    Module1.SelectSwTitle_TF[static_cast<std::size_t>(j)]->setText(TitleField::Shown(title));
  }
}

void Page_Switch::ChangedTitleTF(int n) {
  if (n < 0 || n > 10) return;
  // Taken before DisplaySwitchAction runs, so nothing done to the field there can alter the text
  // stored below.
  const QString text = Module1.SelectSwTitle_TF[static_cast<std::size_t>(n)]->text();
  if (n <= 9) {
    Byte* title = SwitchTitles::SwitchTitle(Module1, SwitchTitles::AbsoluteSwitch(Module1.SwitchPgNr, n));
    // The edited switch becomes the chosen one before anything is written.
    Module1.SwitchSelectedSw = n;
    DisplaySwitchAction(n);
    if (title != nullptr) TitleField::Store(title, text);
  } else if (Byte* title = SwitchTitles::PageTitle(Module1, Module1.SwitchPgNr)) {
    TitleField::Store(title, text);
  }
}
