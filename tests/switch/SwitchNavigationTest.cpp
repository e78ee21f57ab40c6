// Switch pages, the choice of a switch and the page's reset after new data.

#include <QComboBox>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

#include "SwitchPageFixture.h"
#include "model/Module1.h"
#include "model/SwitchTitles.h"
#include "model/TitleField.h"
#include "support/MemoryImages.h"
#include "support/KeyboardFocus.h"
#include "support/PageGestures.h"
#include "support/WindowActivation.h"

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

  // Over an oval that the pointer has entered, it is the pointing hand.
  QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
  QApplication::sendEvent(Sw(2), &enter);
  EXPECT_EQ(Sw(2)->cursor().shape(), Qt::PointingHandCursor);

  Click(PgTitle());  // the page title chooses no switch
  ExpectChosen(3, 10);
  EXPECT_EQ(QApplication::focusWidget(), PgTitle());
}

// Any key pressed and let go in the title field of a switch chooses that
// switch, also one that changes nothing; nothing is stored, so a title in a
// form that an edit would rewrite (left-aligned, as a file may hold it)
// stays as it came. A Tab or Shift+Tab that only passes through a title
// chooses nothing: its keys went down in the control left. The page title
// chooses nothing.
TEST_F(SwitchNavigation, AKeyLetGoInASwitchTitleChoosesItsSwitchAndStoresNothing) {
  const Byte raw[12] = {'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::memcpy(SwitchTitles::SwitchTitle(Module1, 24), raw, 12);  // switch 5 of PAGE 3
  main->DisplayFull();
  Inc()->click();
  Inc()->click();
  const std::vector<Byte> before = MemoryImages::Snapshot();

  Click(PgTitle());
  ExpectChosen(3, 1);
  for (int k : {5, 6, 7, 8, 1, 2, 3, 4, 10, 9}) {  // the fields in Tab order
    SCOPED_TRACE(k);
    KeyStroke(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), SwTitle(k));
    ExpectChosen(3, 1);
  }
  for (int k : {10, 4, 3, 2, 1, 8, 7, 6, 5}) {  // and back by Shift+Tab, Shift held throughout
    SCOPED_TRACE(k);
    KeyDown(Qt::Key_Shift);
    KeyStroke(Qt::Key_Tab, Qt::ShiftModifier);
    KeyUp(Qt::Key_Shift);
    ASSERT_EQ(QApplication::focusWidget(), SwTitle(k));
    ExpectChosen(3, 1);
  }

  // An oval chooses another switch; the field keeps the focus.
  for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                      Qt::Key_Shift, Qt::Key_Control, Qt::Key_Return}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    Click(Sw(2));
    ExpectChosen(3, 2);
    KeyStroke(key);
    ExpectChosen(3, 5);
  }
  KeyStroke(Qt::Key_Tab, Qt::ShiftModifier);  // into the page title
  ASSERT_EQ(QApplication::focusWidget(), PgTitle());
  ExpectChosen(3, 5);
  Click(Sw(2));
  for (Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Shift}) KeyStroke(key);
  ExpectChosen(3, 2);
  EXPECT_EQ(SwTitle(5)->text(), "AB");
  EXPECT_EQ(MemoryImages::FirstDifference(MemoryImages::Snapshot(), before), "none");
}

// By keys alone: a switch chosen in its title stays chosen while Tab or
// Shift+Tab walks past the other titles to the editor, and the box stepped
// there stores into that switch's record, not into the record of a title
// passed on the way.
TEST_F(SwitchNavigation, TheEditorsKeysEditTheSwitchChosenInItsTitle) {
  main->DisplayFull();
  const struct {
    const char* way;
    int chosen;  // the switch chosen in its title
    int passed;  // the last title the walk passes
    Qt::KeyboardModifiers mods;
  } walks[] = {{"Tab", 3, 9, Qt::NoModifier}, {"Shift+Tab", 7, 5, Qt::ShiftModifier}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.way);
    Click(PgTitle());
    KeyStroke(Qt::Key_Tab);  // into title 5
    ASSERT_TRUE(TabTo(SwTitle(walk.chosen)));
    KeyStroke(Qt::Key_End);
    ExpectChosen(1, walk.chosen);
    const auto before = Module1.DataSwitch;
    QComboBox* box = nullptr;
    for (int n = 0; n < 40 && box == nullptr; ++n) {
      if (walk.mods != Qt::NoModifier) KeyDown(Qt::Key_Shift);
      KeyStroke(Qt::Key_Tab, walk.mods);
      if (walk.mods != Qt::NoModifier) KeyUp(Qt::Key_Shift);
      box = qobject_cast<QComboBox*>(QApplication::focusWidget());
      if (box == nullptr && QApplication::focusWidget() != nullptr)
        box = qobject_cast<QComboBox*>(QApplication::focusWidget()->parentWidget());
    }
    ASSERT_NE(box, nullptr);
    SCOPED_TRACE(box->objectName().toStdString());
    ExpectChosen(1, walk.chosen);
    KeyStroke(Qt::Key_Down);
    ExpectChosen(1, walk.chosen);
    EXPECT_NE(Module1.DataSwitch[walk.chosen - 1], before[walk.chosen - 1]);
    EXPECT_EQ(Module1.DataSwitch[walk.passed - 1], before[walk.passed - 1]);
    for (int k = 1; k <= 10; ++k) {
      if (k == walk.chosen) continue;
      EXPECT_EQ(Module1.DataSwitch[k - 1], before[k - 1]) << "switch " << k;
    }
  }
}

// A key that went down elsewhere and comes up in a title field that the
// window's activation or a page switch gave the focus back to chooses
// nothing, nor do the repeats of such a key held down; a key the user then
// presses in the field does.
TEST_F(SwitchNavigation, AKeyThatWentDownElsewhereChoosesNothingWhereItComesUp) {
  main->DisplayFull();
  Click(PgTitle());
  KeyStroke(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), SwTitle(5));
  Click(Sw(2));
  ExpectChosen(1, 2);

  for (Reactivation how : AllReactivations()) {
    SCOPED_TRACE(NameOf(how));
    KeyDown(Qt::Key_Alt);  // Alt+Tab away: the window system takes the Tab
    ASSERT_TRUE(Reactivate(main, how));
    ASSERT_EQ(QApplication::focusWidget(), SwTitle(5));
    // Back by Alt+Tab, or Escape that closed the box: each comes up here.
    KeyUp(Qt::Key_Tab);
    KeyUp(Qt::Key_Alt);
    KeyUp(Qt::Key_Escape);
    ExpectChosen(1, 2);
  }

  // Away to the Preset page and back by clicks on the page buttons, with a
  // key held down meanwhile, its repeats marked or not (X11).
  for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Right})
    for (auto repeats : {KeyRepeats, UnmarkedKeyRepeats}) {
      SCOPED_TRACE(QKeySequence(key).toString().toStdString());
      SCOPED_TRACE(repeats == KeyRepeats ? "marked" : "unmarked");
      QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
      KeyDown(key);
      QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
      ASSERT_EQ(QApplication::focusWidget(), SwTitle(5));
      repeats(key, 3, {});
      KeyUp(key);
      ExpectChosen(1, 2);
    }

  KeyStroke(Qt::Key_End);
  ExpectChosen(1, 5);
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
