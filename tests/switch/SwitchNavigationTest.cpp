// Switch pages, the choice of a switch and the page's reset after new data.

#include <QTest>
#include <gtest/gtest.h>

#include "SwitchPageFixture.h"
#include "model/Module1.h"
#include "model/SwitchTitles.h"
#include "model/TitleField.h"

namespace {

class SwitchNavigation : public SwitchPageFixture {
 protected:
  void SetUp() override {
    SwitchPageFixture::SetUp();
    MakeNew();
    // Titles that tell page and switch apart: "P3 S10" is switch 10 of PAGE 3.
    for (int p = 0; p < 6; ++p) {
      for (int k = 1; k <= 10; ++k)
        TitleField::Store(SwitchTitles::SwitchTitle(Module1, p * 10 + k - 1),
                          QString("P%1 S%2").arg(p + 1).arg(k));
      TitleField::Store(SwitchTitles::PageTitle(Module1, p), QString("Page %1").arg(p + 1));
    }
    ShowSwitchPage();
  }

  // What the page shows: page caption, page title, the ten switch titles.
  void ExpectShowsPage(int p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(PageNumber()->text(), QString("PAGE %1").arg(p));
    EXPECT_EQ(PgTitle()->text(), QString("Page %1").arg(p));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(SwTitle(k)->text(), QString("P%1 S%2").arg(p).arg(k));
  }
  void ExpectChosen(int page, int sw) {
    EXPECT_EQ(Module1.SwitchPgNr, page - 1);
    EXPECT_EQ(Module1.SwitchSelectedSw, sw - 1);
    EXPECT_EQ(BlueOval(), sw);
  }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 9)); }
};

TEST_F(SwitchNavigation, NewShowsPageOneAndSwitchOne) {
  // NEW ran the reset before these titles were stored; the reset shows them.
  main->DisplayFull();
  ExpectShowsPage(1);
  ExpectChosen(1, 1);
}

TEST_F(SwitchNavigation, PlusStepsThroughPagesOneToSixAndStopsThere) {
  main->DisplayFull();
  for (int p = 2; p <= 6; ++p) {
    Click(Sw(7));  // "+" chooses switch 1 whichever was chosen
    Inc()->click();
    ExpectShowsPage(p);
    ExpectChosen(p, 1);
  }
  Click(Sw(4));
  Inc()->click();  // on PAGE 6: stays, switch 1 chosen again
  ExpectShowsPage(6);
  ExpectChosen(6, 1);
  EXPECT_TRUE(Inc()->isEnabled());

  for (int p = 5; p >= 1; --p) {
    Dec()->click();
    ExpectShowsPage(p);
    ExpectChosen(p, 1);
  }
  Click(Sw(5));
  ExpectChosen(1, 5);
  Dec()->click();  // on PAGE 1: stays, switch 1 chosen
  ExpectShowsPage(1);
  ExpectChosen(1, 1);
  EXPECT_TRUE(Dec()->isEnabled());
}

TEST_F(SwitchNavigation, OvalsAndTitleFieldsChooseTheirSwitch) {
  main->DisplayFull();
  Inc()->click();
  Inc()->click();  // PAGE 3
  for (int k : {10, 1, 6, 9, 3}) {
    SCOPED_TRACE(k);
    Click(Sw(k));
    ExpectChosen(3, k);  // absolute switch 20 + k - 1
    EXPECT_EQ(SwitchTitles::AbsoluteSwitch(Module1.SwitchPgNr, Module1.SwitchSelectedSw), 20 + k - 1);
  }
  Click(SwTitle(10));
  ExpectChosen(3, 10);
  EXPECT_EQ(QApplication::focusWidget(), SwTitle(10));  // the click goes on into the field

  Click(Sw(10));  // the blue oval again: still the one blue oval
  ExpectChosen(3, 10);

  Click(PgTitle());  // the page title chooses no switch
  ExpectChosen(3, 10);
  EXPECT_EQ(QApplication::focusWidget(), PgTitle());
}

TEST_F(SwitchNavigation, TheChoiceOutlastsOtherPagesButNotNewData) {
  main->DisplayFull();
  for (int i = 0; i < 3; ++i) Inc()->click();
  Click(Sw(6));
  SwTitle(2)->setText("typed");  // a field keeps its text while the page is away

  main->Btn_Preset()->click();
  main->Btn_Switch()->click();
  EXPECT_EQ(PageNumber()->text(), "PAGE 4");
  ExpectChosen(4, 6);
  EXPECT_EQ(SwTitle(2)->text(), "typed");

  MakeNew();  // new data: back to PAGE 1, switch 1
  ExpectChosen(1, 1);
  EXPECT_EQ(PageNumber()->text(), "PAGE 1");
  EXPECT_EQ(PgTitle()->text(), "Page.1");
  EXPECT_EQ(SwTitle(2)->text(), TitleField::Shown(SwitchTitles::SwitchTitle(Module1, 1)));
}

TEST_F(SwitchNavigation, DefaultPageTitlesAfterNew) {
  MakeNew();
  EXPECT_EQ(PgTitle()->text(), "Page.1");
  for (int i = 0; i < 5; ++i) Inc()->click();
  EXPECT_EQ(PgTitle()->text(), "Page.6");
}

}  // namespace
