#pragma once
// A main window with the Switch page at hand, data made by NEW.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "form/Shapes.h"
#include "connect/Page_Connect.h"
#include "model/UnsavedEdits.h"
#include "support/AppFixture.h"
#include "support/ScriptedPrompts.h"
#include "switch/Page_Switch.h"

class SwitchPageFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Switch1();
  }

  // NEW on the Connect page (OK at its question when data exist, Discard
  // when they hold edits).
  void MakeNew() {
    if (HasUnsavedEdits())
      prompts.saveChangesAnswers.push_back(Prompts::SaveAnswer::Discard);
    else if (Module1.ChkBitData == 1)
      prompts.confirmAnswers.push_back(true);
    main->Page_Connect1()->Btn_New->click();
  }
  // The window on screen with the Switch page shown through its button.
  void ShowSwitchPage() {
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->Btn_Switch()->click();
  }

  Oval* Sw(int k) const { return page->Control<Oval>("Sw" + QString::number(k)); }
  QLineEdit* SwTitle(int k) const { return page->Control<QLineEdit>("TF_SwTitle" + QString::number(k)); }
  QLineEdit* PgTitle() const { return page->Control<QLineEdit>("TF_PgTitle"); }
  QLabel* PageNumber() const { return page->Control<QLabel>("Lb_PageNumber"); }
  QPushButton* Dec() const { return page->Control<QPushButton>("Btn_Dec"); }
  QPushButton* Inc() const { return page->Control<QPushButton>("Btn_Inc"); }

  // The number 1 to 10 of the one blue oval; 0 when none is, -1 when more
  // than one is or an oval lost its white border.
  int BlueOval() const {
    int blue = 0;
    for (int k = 1; k <= 10; ++k) {
      if (Sw(k)->BorderColor() != QColor(0xFF, 0xFF, 0xFF)) return -1;
      if (Sw(k)->FillColor() == QColor(0x00, 0x80, 0xFF)) {
        if (blue != 0) return -1;
        blue = k;
      } else if (Sw(k)->FillColor() != QColor(0x1F, 0x1F, 0x1F)) {
        return -1;
      }
    }
    return blue;
  }

  Page_Switch* page = nullptr;
  ScriptedPrompts prompts;
};
