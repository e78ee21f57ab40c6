#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSet>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "form/FormKit.h"
#include "form/ListBoxRows.h"
#include "form/Shapes.h"
#include "support/ComboActions.h"
#include "support/PageGestures.h"

namespace {

// A form shown in a window of its own, as a page is.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(600, 400);
  }
  void Show() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
  }
  template <typename T>
  T* Get(const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  std::unique_ptr<QWidget> window;
};

constexpr FormFace kList{"Consolas", 14};

const FormRow kNested[] = {
    {"Outer", FormKind::Frame, nullptr, {100, 50, 400, 300}},
    {"Inner", FormKind::Frame, "Outer", {120, 80, 200, 100}, "", {}, Qt::AlignLeft, 10},
    {"Deep", FormKind::Label, "Inner", {130, 90, 80, 20}, "deep", {"Arial", 18, true}},
    {"Side", FormKind::Button, "Outer", {350, 60, 60, 25}, "GO", {"Arial", 10, true, true}},
    {"Loose", FormKind::Label, nullptr, {5, 5, 50, 20}, "loose", {}, Qt::AlignRight, 0, 0x3F3F3F},
};

TEST_F(FormFixture, ChildrenArePlacedByFormCoordinatesInsideTheirFrames) {
  const std::vector<QObject*> made = BuildForm(window.get(), kNested);
  ASSERT_EQ(made.size(), 5u);
  EXPECT_EQ(made[0]->objectName(), "Outer");
  EXPECT_EQ(made[4]->objectName(), "Loose");

  auto* outer = Get<RoundRectangle>("Outer");
  auto* inner = Get<RoundRectangle>("Inner");
  auto* deep = Get<QLabel>("Deep");
  auto* side = Get<QPushButton>("Side");
  ASSERT_TRUE(outer && inner && deep && side);
  EXPECT_EQ(inner->parentWidget(), outer);
  EXPECT_EQ(deep->parentWidget(), inner);
  EXPECT_EQ(side->parentWidget(), outer);
  // The table's form coordinates hold whatever the depth.
  EXPECT_EQ(deep->mapTo(window.get(), QPoint(0, 0)), QPoint(130, 90));
  EXPECT_EQ(deep->geometry(), QRect(10, 10, 80, 20));
  EXPECT_EQ(side->mapTo(window.get(), QPoint(0, 0)), QPoint(350, 60));
  EXPECT_EQ(Get<QLabel>("Loose")->parentWidget(), window.get());
}

TEST_F(FormFixture, RowsCarryFacesColoursAndOptions) {
  BuildForm(window.get(), kNested);
  const QFont deep = Get<QLabel>("Deep")->font();
  EXPECT_EQ(deep.pixelSize(), 18);
  EXPECT_TRUE(deep.bold());
  EXPECT_FALSE(deep.italic());
  EXPECT_TRUE(Get<QPushButton>("Side")->font().italic());
  EXPECT_FALSE(Get<QPushButton>("Side")->isDefault());
  EXPECT_TRUE(Get<QLabel>("Loose")->alignment() & Qt::AlignRight);
  EXPECT_EQ(Get<QLabel>("Loose")->palette().color(QPalette::WindowText), QColor(0x3F, 0x3F, 0x3F));
  EXPECT_EQ(Get<QLabel>("Deep")->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(FormFixture, EveryKindMakesItsControl) {
  const FormRow rows[] = {
      {"F", FormKind::Frame, nullptr, {0, 0, 10, 10}},
      {"M", FormKind::TabMark, nullptr, {0, 0, 10, 4}},
      {"L", FormKind::Label, nullptr, {0, 0, 10, 10}, "x"},
      {"B", FormKind::Button, nullptr, {0, 0, 10, 10}, "b", {}, Qt::AlignLeft, 1},
      {"C", FormKind::ComboBox, nullptr, {0, 0, 10, 10}, "", kList},
      {"P", FormKind::PopupMenu, nullptr, {0, 0, 10, 10}},
      {"T", FormKind::TextField, nullptr, {0, 0, 10, 10}, "", kList, Qt::AlignCenter, 12},
      {"LB", FormKind::ListBox, nullptr, {0, 0, 10, 10}},
      {"CH", FormKind::CheckBox, nullptr, {0, 0, 10, 10}},
      {"CV", FormKind::Canvas, nullptr, {0, 0, 10, 10}},
      {"O", FormKind::Oval, nullptr, {0, 0, 10, 10}},
      {"S", FormKind::Slider, nullptr, {0, 0, 10, 10}},
      {"PB", FormKind::ProgressBar, nullptr, {0, 0, 10, 10}},
      {"TM", FormKind::Timer, nullptr, {}, "", {}, Qt::AlignLeft, 250},
  };
  BuildForm(window.get(), rows);
  EXPECT_NE(Get<RoundRectangle>("F"), nullptr);
  ASSERT_NE(Get<RoundRectangle>("M"), nullptr);
  EXPECT_EQ(Get<RoundRectangle>("M")->FillColor(), QColor(0x00, 0x80, 0xFF));
  EXPECT_EQ(Get<RoundRectangle>("M")->BorderColor(), QColor(0, 0, 0));
  EXPECT_TRUE(Get<QPushButton>("B")->isDefault());
  ASSERT_NE(Get<QComboBox>("C"), nullptr);
  EXPECT_TRUE(Get<QComboBox>("C")->isEditable());
  EXPECT_EQ(Get<QComboBox>("C")->insertPolicy(), QComboBox::NoInsert);
  EXPECT_EQ(Get<QComboBox>("C")->completer(), nullptr);
  ASSERT_NE(Get<QComboBox>("P"), nullptr);
  EXPECT_FALSE(Get<QComboBox>("P")->isEditable());
  ASSERT_NE(Get<QLineEdit>("T"), nullptr);
  EXPECT_EQ(Get<QLineEdit>("T")->maxLength(), 12);
  EXPECT_EQ(Get<QLineEdit>("T")->alignment(), Qt::AlignCenter);
  ASSERT_NE(Get<QListWidget>("LB"), nullptr);
  EXPECT_EQ(Get<QListWidget>("LB")->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(Get<QListWidget>("LB")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  ASSERT_NE(Get<QCheckBox>("CH"), nullptr);
  EXPECT_FALSE(Get<QCheckBox>("CH")->isChecked());
  ASSERT_NE(Get<Canvas>("CV"), nullptr);
  EXPECT_EQ(Get<Canvas>("CV")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Get<Canvas>("CV")->Backdrop(), nullptr);
  ASSERT_NE(Get<Oval>("O"), nullptr);
  EXPECT_EQ(Get<Oval>("O")->FillColor(), QColor(0x1F, 0x1F, 0x1F));
  EXPECT_NE(Get<QSlider>("S"), nullptr);
  EXPECT_NE(Get<QProgressBar>("PB"), nullptr);
  ASSERT_NE(Get<QTimer>("TM"), nullptr);
  EXPECT_EQ(Get<QTimer>("TM")->interval(), 250);
  EXPECT_FALSE(Get<QTimer>("TM")->isActive());
}

TEST(FormKit, RowNamesAreNumberedAndLastTheRun) {
  const char* a = RowName("CV_Loop", 7, 3);
  EXPECT_STREQ(a, "CV_Loop007");
  EXPECT_STREQ(RowName("PsM_CB", 20), "PsM_CB20");
  EXPECT_STREQ(RowName("LbSw", 1, 2), "LbSw01");
  EXPECT_EQ(RowName("CV_Loop", 7, 3), a);
}

TEST_F(FormFixture, TabOrderFollowsTheList) {
  const FormRow rows[] = {
      {"A", FormKind::Button, nullptr, {0, 0, 10, 10}, "a"},
      {"B", FormKind::Button, nullptr, {20, 0, 10, 10}, "b"},
      {"C", FormKind::Button, nullptr, {40, 0, 10, 10}, "c"},
  };
  BuildForm(window.get(), rows);
  ChainTabOrder(window.get(), {"A", "C", "B"});
  EXPECT_EQ(Get<QWidget>("A")->nextInFocusChain(), Get<QWidget>("C"));
  EXPECT_EQ(Get<QWidget>("C")->nextInFocusChain(), Get<QWidget>("B"));
}

// ---- The wheel guard.

class WheelGuardTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    const FormRow rows[] = {
        {"Combo", FormKind::ComboBox, nullptr, {10, 10, 120, 22}},
        {"Menu", FormKind::PopupMenu, nullptr, {10, 50, 120, 22}},
        {"List", FormKind::ListBox, nullptr, {200, 10, 200, 100}},
        {"Other", FormKind::TextField, nullptr, {10, 200, 100, 22}},
    };
    BuildForm(window.get(), rows);
    for (const char* name : {"Combo", "Menu"}) {
      for (int i = 0; i < 10; ++i) Get<QComboBox>(name)->addItem(QString::number(i));
      Get<QComboBox>(name)->setCurrentIndex(3);
    }
    for (int i = 0; i < 100; ++i) Get<QListWidget>("List")->addItem(QString::number(i));
    Show();
    Get<QLineEdit>("Other")->setFocus();
  }
};

TEST_F(WheelGuardTest, UnfocusedBoxKeepsItsRowAndRunsNothing) {
  for (const char* name : {"Combo", "Menu"}) {
    QComboBox* box = Get<QComboBox>(name);
    QSignalSpy activated(box, &QComboBox::activated);
    SystemWheel(box, 1);
    SystemWheel(box, -1);
    SystemWheel(box, 1);
    EXPECT_EQ(box->currentIndex(), 3) << name;
    EXPECT_EQ(activated.count(), 0) << name;
    EXPECT_FALSE(box->hasFocus()) << name;
  }
}

TEST_F(WheelGuardTest, FocusedBoxStillTakesTheWheel) {
  QComboBox* box = Get<QComboBox>("Menu");
  box->setFocus();
  ASSERT_TRUE(box->hasFocus());
  QSignalSpy activated(box, &QComboBox::activated);
  SystemWheel(box, 1);
  EXPECT_NE(box->currentIndex(), 3);
  EXPECT_EQ(activated.count(), 1);
}

// A list is read by scrolling: the wheel scrolls it whether it has the focus
// or not, and never moves its selection (on the song lists a selection runs
// the page's handlers).
TEST_F(WheelGuardTest, ListsScrollWithTheWheelAndKeepTheirSelection) {
  QListWidget* list = Get<QListWidget>("List");
  SelectRow(list, 5);
  QSignalSpy selection(list, &QListWidget::itemSelectionChanged);
  QSignalSpy current(list, &QListWidget::currentRowChanged);
  SystemWheel(list->viewport(), 1);
  const int scrolled = list->verticalScrollBar()->value();
  EXPECT_GT(scrolled, 0);
  EXPECT_FALSE(list->hasFocus());
  list->setFocus();
  SystemWheel(list->viewport(), 2);
  EXPECT_GT(list->verticalScrollBar()->value(), scrolled);
  const int deeper = list->verticalScrollBar()->value();
  Get<QLineEdit>("Other")->setFocus();
  SystemWheel(list->viewport(), -1);
  EXPECT_LT(list->verticalScrollBar()->value(), deeper);
  EXPECT_EQ(SelectedRow(list), 5);
  EXPECT_EQ(selection.count(), 0);
  EXPECT_EQ(current.count(), 0);
}

// ---- Typed text in editable combo boxes.

class TypedTextTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    const FormRow rows[] = {
        {"Combo", FormKind::ComboBox, nullptr, {10, 10, 120, 22}},
        {"Other", FormKind::TextField, nullptr, {10, 200, 100, 22}},
    };
    BuildForm(window.get(), rows);
    box = Get<QComboBox>("Combo");
    box->addItems({"    GLB", "    040", "    120"});
    BindTypedText(box, window.get(), [this] { seen.push_back(box->currentText()); });
    Show();
    box->setFocus();
  }
  // The handler ran once for row `chosen` (-1: not at all), and the box shows
  // that row, or still `shown`, with the text `after`.
  void ExpectChosen(int chosen, int shown, const char* after) {
    if (chosen >= 0) {
      ASSERT_EQ(seen.size(), 1);
      EXPECT_EQ(seen[0], box->itemText(chosen));
    } else {
      EXPECT_TRUE(seen.isEmpty());
    }
    EXPECT_EQ(box->currentIndex(), chosen >= 0 ? chosen : shown);
    EXPECT_EQ(box->currentText(), QString::fromLatin1(after));
  }
  QComboBox* box = nullptr;
  QStringList seen;
};

TEST_F(TypedTextTest, KeystrokesWaitForReturn) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "    12");
  EXPECT_TRUE(seen.isEmpty());
  QTest::keyClicks(box->lineEdit(), "0");
  EXPECT_TRUE(seen.isEmpty());
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0], "    120");
  EXPECT_EQ(box->currentIndex(), 2);
}

TEST_F(TypedTextTest, LeavingTheBoxJudgesTypedTextOnce) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "40");
  Get<QLineEdit>("Other")->setFocus();
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0], "    040");
  EXPECT_EQ(box->currentIndex(), 1);
  // Back in and out again without typing: nothing more.
  box->setFocus();
  Get<QLineEdit>("Other")->setFocus();
  EXPECT_EQ(seen.size(), 1);
}

TEST_F(TypedTextTest, ChosenRowsActAtOnceProgramRowsNever) {
  box->setCurrentIndex(1);
  box->setEditText("    120");
  EXPECT_TRUE(seen.isEmpty());
  ChooseRow(box, 1);
  PickRow(box, 2);
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0], "    120");
  // The row already shown, chosen again, is no choice.
  PickRow(box, 2);
  EXPECT_EQ(seen.size(), 1);
  PickRow(box, 0);
  EXPECT_EQ(seen.size(), 2);
}

// The user's own gestures with the box's list: open it and click a row.
TEST_F(TypedTextTest, ClosingTheListOnTheShownRowChoosesNothing) {
  ChooseRow(box, 1);
  PickFromList(box, 1);
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(box->currentIndex(), 1);
  // Typing left in the box goes with the look at the list.
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "zz");
  PickFromList(box, 1);
  EXPECT_EQ(box->currentText(), "    040");
  Get<QLineEdit>("Other")->setFocus();
  EXPECT_TRUE(seen.isEmpty());

  PickFromList(box, 2);
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0], "    120");
  // A box that shows no row: every row picked is a choice, row 0 too.
  ChooseRow(box, -1);
  PickFromList(box, 0);
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1], "    GLB");
}

TEST_F(TypedTextTest, TypedTextNamesRowsAsAUserMeansThem) {
  struct Case {
    int shown;           // the row the box shows before (-1: none)
    const char* typed;
    int chosen;          // the row the handler gets; -1: it does not run
    const char* after;   // the box's text afterwards
  };
  const Case cases[] = {
      {1, "120", 2, "    120"},         // a number without its blanks
      {1, " glb ", 0, "    GLB"},       // blanks around and letter case
      {0, "0040", 1, "    040"},        // leading zeros
      {0, "    120", 2, "    120"},     // the whole row
      {1, "40", -1, "    040"},         // names the row shown: no choice
      {1, "zz", -1, "    040"},         // names nothing: the row shown again
      {1, "", -1, "    040"},
      {1, "4", -1, "    040"},          // part of a row
      {1, "+120", 2, "    120"},        // a number alone, compared as a number
      {2, "40.0", 1, "    040"},
      {1, "-40", -1, "    040"},        // a sign the row does not show
      {-1, "zz", -1, ""},               // no row shown: stays empty
      {-1, "40", 1, "    040"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ChooseRow(box, c.shown);
    seen.clear();
    QSignalSpy activated(box, &QComboBox::activated);
    TypeText(box, QString::fromLatin1(c.typed));
    ExpectChosen(c.chosen, c.shown, c.after);
    // The box's own whole-text matching reports no pick of its own.
    EXPECT_EQ(activated.count(), 0);
    // Leaving the box afterwards judges nothing again.
    Get<QLineEdit>("Other")->setFocus();
    box->setFocus();
    EXPECT_EQ(seen.size(), c.chosen >= 0 ? 1 : 0);
  }
}

TEST_F(TypedTextTest, EscapeCancelsTheTyping) {
  for (int shown : {1, -1}) {
    SCOPED_TRACE(shown);
    ChooseRow(box, shown);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "120");
    // The key goes where the application sends it: the widget with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(box->currentText(), shown >= 0 ? box->itemText(shown) : QString());
    EXPECT_EQ(box->currentIndex(), shown);
    Get<QLineEdit>("Other")->setFocus();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(box->currentIndex(), shown);
  }
  // Typed to the field itself, and Return after Escape: still nothing.
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "glb");
  QTest::keyClick(box->lineEdit(), Qt::Key_Escape);
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(seen.isEmpty());
}

TEST_F(TypedTextTest, TypingLeftUnfinishedIsDroppedWhenTheProgramShowsARow) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "    04");
  {
    // Another record shown while the typing is unfinished.
    const QSignalBlocker block(box);
    box->setCurrentIndex(2);
    box->setEditText(box->itemText(2));
  }
  Get<QLineEdit>("Other")->setFocus();
  EXPECT_TRUE(seen.isEmpty());
  // Typing that ends equal to the row shown next keeps its text; the
  // program says so itself.
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "    040");
  {
    const QSignalBlocker block(box);
    box->setCurrentIndex(1);
    DropTypedText(box);
  }
  Get<QLineEdit>("Other")->setFocus();
  EXPECT_TRUE(seen.isEmpty());
}

// The program may disable or hide the box being typed into (a transfer
// locks the form): the focus then leaves it, and the typing stores nothing.
TEST_F(TypedTextTest, TypingInABoxTheProgramTakesAwayIsDropped) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hidden" : "disabled");
    ChooseRow(box, 1);
    box->setEnabled(true);
    box->setVisible(true);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "120");
    if (hide)
      box->setVisible(false);
    else
      box->setEnabled(false);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(box->currentText(), "    040");
    // Shown and enabled again, the box holds no typing to store.
    box->setVisible(true);
    box->setEnabled(true);
    box->setFocus();
    Get<QLineEdit>("Other")->setFocus();
    EXPECT_TRUE(seen.isEmpty());
  }
}

TEST_F(TypedTextTest, ChoosingTheShownRowAgainShowsItsTextAndDropsTheTyping) {
  ChooseRow(box, 1);
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "    12");
  ChooseRow(box, 1);  // the program shows the same record's row again
  EXPECT_EQ(box->currentText(), "    040");
  Get<QLineEdit>("Other")->setFocus();
  EXPECT_TRUE(seen.isEmpty());
}

// A look at the list is not a choice: the typing stays pending while the
// list is open, the list marks the row it names, and only a pick from the
// list stores, judged against the row stored.
TEST_F(TypedTextTest, OpeningTheListAfterTypingEndsNothing) {
  enum Close { Escape, Return, ClickRow, Beside };
  struct Case {
    int shown;
    const char* typed;
    int marked;  // the row the open list marks; -1: none
    Close close;
    int clicked;       // ClickRow only
    int chosen;        // the row the handler gets; -1: it does not run
    const char* after;
  };
  const Case cases[] = {
      {1, "120", 2, Escape, 0, -1, "    040"},
      {1, "120", 2, Return, 0, 2, "    120"},     // the marked row picked
      {1, "120", 2, ClickRow, 1, -1, "    040"},  // the row stored picked
      {1, "120", 2, ClickRow, 0, 0, "    GLB"},   // another row picked
      {1, "120", 2, Beside, 0, -1, "    040"},
      {1, "zz", 1, Return, 0, -1, "    040"},     // names nothing: the row shown is marked
      {1, "+120.0", 2, Return, 0, 2, "    120"},  // a number alone marks the row that shows it
      {2, "-40", 2, Return, 0, -1, "    120"},    // a sign the row does not show: nothing
      {-1, "40", 1, Return, 0, 1, "    040"},
      {-1, "zz", -1, Return, 0, -1, ""},
  };
  for (ListOpening how : {ListOpening::AltDown, ListOpening::F4, ListOpening::ArrowClick}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(NameOf(how)) + " after \"" + c.typed + "\" close " + std::to_string(c.close) + " " +
                   std::to_string(c.clicked));
      ChooseRow(box, c.shown);
      seen.clear();
      TypeOver(box, QString::fromLatin1(c.typed));
      OpenList(box, how);
      ASSERT_TRUE(ListShown(box));
      EXPECT_TRUE(seen.isEmpty());
      EXPECT_EQ(box->currentIndex(), c.shown);
      EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed));
      EXPECT_EQ(HighlightedRow(box), c.marked);
      switch (c.close) {
        case Escape:
          PressKey(Qt::Key_Escape);
          break;
        case Return:
          PressKey(Qt::Key_Return);
          break;
        case ClickRow:
          ClickListRow(box, c.clicked);
          break;
        case Beside:
          ClickBesideList(box);
          break;
      }
      EXPECT_FALSE(ListShown(box));
      ExpectChosen(c.chosen, c.shown, c.after);
      // Nothing is left pending to store later.
      Get<QLineEdit>("Other")->setFocus();
      box->setFocus();
      PressKey(Qt::Key_Return);
      EXPECT_EQ(seen.size(), c.chosen >= 0 ? 1 : 0);
    }
  }
}

// Where the box shows no row the open list marks none, though its cursor
// stands on row 0: the keys that pick the row under the cursor pick nothing
// then. A row the user marks is picked as any other.
TEST_F(TypedTextTest, AListThatMarksNoRowPicksNothing) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_F4, Qt::NoModifier},
      {Qt::Key_Down, Qt::AltModifier}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(key);
    ChooseRow(box, -1);
    OpenList(box, ListOpening::ArrowClick);
    ASSERT_TRUE(ListShown(box));
    EXPECT_EQ(HighlightedRow(box), -1);
    PressKey(key, modifiers);
    EXPECT_FALSE(ListShown(box));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->currentText(), "");
  }
  OpenList(box, ListOpening::AltDown);
  PressKey(Qt::Key_Down);
  const int marked = HighlightedRow(box);
  ASSERT_GE(marked, 0);
  PressKey(Qt::Key_Return);
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0], box->itemText(marked));
  EXPECT_EQ(box->currentIndex(), marked);
}

// In a list that marks no row, the first key that moves its cursor marks a
// row: the first, or the last for End. Moved on from the unmarked row 0 the
// cursor would skip the first row, and with one row go nowhere.
TEST_F(TypedTextTest, TheFirstKeyThatMovesTheCursorOfAnUnmarkedListMarksARow) {
  const struct {
    Qt::Key key;
    int marked;  // of three rows; of one row, always 0
  } cases[] = {{Qt::Key_Down, 0}, {Qt::Key_Up, 0},   {Qt::Key_PageDown, 0},
               {Qt::Key_PageUp, 0}, {Qt::Key_Home, 0}, {Qt::Key_End, 2}};
  for (const int rows : {3, 1}) {
    if (rows == 1) {
      const QSignalBlocker quiet(box);
      box->removeItem(2);
      box->removeItem(1);
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(rows) + " rows, key " + std::to_string(c.key));
      const int marked = rows == 1 ? 0 : c.marked;
      seen.clear();
      ChooseRow(box, -1);
      OpenList(box, ListOpening::ArrowClick);
      ASSERT_TRUE(ListShown(box));
      ASSERT_EQ(HighlightedRow(box), -1);
      PressKey(c.key);
      EXPECT_EQ(HighlightedRow(box), marked);
      EXPECT_TRUE(ListShown(box));
      EXPECT_TRUE(seen.isEmpty());
      PressKey(Qt::Key_Return);
      EXPECT_FALSE(ListShown(box));
      ExpectChosen(marked, -1, box->itemText(marked).toLatin1().constData());
    }
  }
  // Once a row is marked the keys move on from it as usual.
  const QSignalBlocker quiet(box);
  box->addItems({"    040", "    120"});
  seen.clear();
  ChooseRow(box, -1);
  OpenList(box, ListOpening::F4);
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Down);
  EXPECT_EQ(HighlightedRow(box), 1);
  PressKey(Qt::Key_Escape);
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(box->currentIndex(), -1);
}

// A press of the mouse elsewhere in the window finishes the typing before it
// acts, as Return does, also where it takes no focus: a button that shows
// another record must find the typed row stored into the record shown.
// Presses on the box itself or in another window do not.
TEST_F(TypedTextTest, APressElsewhereInTheWindowFinishesTheTypingBeforeItActs) {
  auto* next = new QPushButton(QStringLiteral("next"), window.get());
  next->setGeometry(300, 10, 80, 22);
  next->setFocusPolicy(Qt::NoFocus);
  next->show();
  QStringList seenByNext;
  QObject::connect(next, &QPushButton::pressed, [&] {
    seenByNext = seen;
    ChooseRow(box, 0);  // the next record shows its own row
  });
  QWidget other;
  other.resize(100, 100);
  other.show();

  const struct {
    const char* what;
    std::function<void()> press;
    bool finishes;
  } cases[] = {
      {"a button that takes no focus", [&] { QTest::mouseClick(next, Qt::LeftButton); }, true},
      {"the form's background", [&] { QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(500, 350)); },
       true},
      {"the box's text", [&] { QTest::mouseClick(box->lineEdit(), Qt::LeftButton); }, false},
      {"another window", [&] { QTest::mouseClick(&other, Qt::LeftButton); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seen.clear();
    seenByNext.clear();
    ChooseRow(box, 1);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "120");
    c.press();
    if (c.finishes) {
      ASSERT_EQ(seen.size(), 1);
      EXPECT_EQ(seen[0], "    120");
    } else {
      EXPECT_TRUE(seen.isEmpty());
      EXPECT_EQ(box->currentText(), "120");  // still typing
      EXPECT_TRUE(box->lineEdit()->isModified());
    }
  }
  // The button acted after the typing was stored, on the record it showed.
  seen.clear();
  ChooseRow(box, 1);
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "120");
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(seenByNext, QStringList({"    120"}));
  EXPECT_EQ(box->currentIndex(), 0);
  // Typing that names the row shown, or none, still stores nothing.
  for (const char* typed : {"040", "nothing"}) {
    seen.clear();
    ChooseRow(box, 1);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(500, 350));
    EXPECT_TRUE(seen.isEmpty()) << typed;
    EXPECT_EQ(box->currentText(), "    040");
  }
}

// ---- Edited text of title fields.

TEST_F(FormFixture, TitleFieldsReportUserEditsOnly) {
  const FormRow rows[] = {{"Title", FormKind::TextField, nullptr, {10, 10, 145, 22}, "", kList, Qt::AlignCenter, 12}};
  BuildForm(window.get(), rows);
  auto* field = Get<QLineEdit>("Title");
  int edits = 0;
  BindEditedText(field, window.get(), [&] { ++edits; });
  Show();
  field->setFocus();

  field->setText("Preset 001");
  EXPECT_EQ(edits, 0);
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(edits, 0);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClicks(field, "AB");
  EXPECT_EQ(edits, 2);
  QApplication::clipboard()->setText("Lead");
  field->selectAll();
  field->paste();
  EXPECT_EQ(edits, 3);
  EXPECT_EQ(field->text(), "Lead");
  field->undo();
  EXPECT_EQ(edits, 4);
}

// ---- Keys let go in a control, rows picked from a list.

// A key counts where it went down since the control got the focus, once
// however long it is held; a Tab or Shift+Tab that brings the focus counts
// nowhere, nor does a key held from elsewhere.
TEST_F(FormFixture, KeysLetGoCountWhereTheyWentDownAndOnce) {
  const FormRow rows[] = {{"First", FormKind::TextField, nullptr, {10, 10, 145, 22}, "one"},
                          {"Second", FormKind::TextField, nullptr, {10, 40, 145, 22}, "two"}};
  BuildForm(window.get(), rows);
  auto* first = Get<QLineEdit>("First");
  auto* second = Get<QLineEdit>("Second");
  int ups[2] = {0, 0};
  BindKeyReleased(first, window.get(), [&] { ++ups[0]; });
  BindKeyReleased(second, window.get(), [&] { ++ups[1]; });
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  QTest::mouseClick(first, Qt::LeftButton);
  KeyUp(Qt::Key_Shift);  // down before the click
  EXPECT_EQ(ups[0], 0);
  for (auto repeats : {KeyRepeats, UnmarkedKeyRepeats}) {
    KeyDown(Qt::Key_Right);
    repeats(Qt::Key_Right, 3, {});
    KeyUp(Qt::Key_Right);
  }
  EXPECT_EQ(ups[0], 2);
  KeyStroke(Qt::Key_Tab);  // comes up in the second
  KeyDown(Qt::Key_Shift);
  KeyStroke(Qt::Key_Tab, Qt::ShiftModifier);  // back: both come up in the first
  KeyUp(Qt::Key_Shift);
  EXPECT_EQ(ups[0], 2);
  EXPECT_EQ(ups[1], 0);
  KeyStroke(Qt::Key_Shift);
  EXPECT_EQ(ups[0], 3);

  second->setFocus();  // the program's
  KeyUp(Qt::Key_Return);
  KeyRepeats(Qt::Key_Left, 2);
  KeyUp(Qt::Key_Left);
  EXPECT_EQ(ups[1], 0);
  KeyStroke(Qt::Key_End);
  EXPECT_EQ(ups[0], 3);
  EXPECT_EQ(ups[1], 1);
}

// A key held where it went down repeats there, as in any box: an arrow
// steps a box, a letter types on, and a held Tab walks on with the focus;
// space held on a check box toggles it once, as it finally comes up. The
// focus the program moves elsewhere gets none of the repeats.
TEST_F(FormFixture, AHeldKeyRepeatsOnlyWhereItWentDown) {
  const FormRow rows[] = {{"Box", FormKind::ComboBox, nullptr, {10, 10, 110, 22}, "", kList},
                          {"Field", FormKind::TextField, nullptr, {10, 40, 145, 22}},
                          {"Check", FormKind::CheckBox, nullptr, {10, 70, 20, 20}},
                          {"Other", FormKind::ComboBox, nullptr, {10, 100, 110, 22}, "", kList}};
  const std::vector<QObject*> made = BuildForm(window.get(), rows);
  ChainTabOrder(IndexByName(made), {"Box", "Field", "Check", "Other"});
  auto* box = Get<QComboBox>("Box");
  auto* field = Get<QLineEdit>("Field");
  auto* check = Get<QCheckBox>("Check");
  auto* other = Get<QComboBox>("Other");
  for (QComboBox* b : {box, other}) {
    for (int n = 0; n < 20; ++n) b->addItem(QString::number(n));
    b->setCurrentIndex(0);
  }
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  for (auto repeats : {KeyRepeats, UnmarkedKeyRepeats, LaggingKeyRepeats}) {
    SCOPED_TRACE(NameOfRepeats(repeats));
    box->setCurrentIndex(0);
    box->setFocus(Qt::TabFocusReason);
    KeyDown(Qt::Key_Down);
    repeats(Qt::Key_Down, 3, {});
    KeyUp(Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 4);

    field->clear();
    field->setFocus(Qt::TabFocusReason);
    KeyDown(Qt::Key_A);
    repeats(Qt::Key_A, 3, {});
    KeyUp(Qt::Key_A);
    EXPECT_EQ(field->text(), "aaaa");

    box->setFocus(Qt::TabFocusReason);
    KeyDown(Qt::Key_Tab);
    repeats(Qt::Key_Tab, 2, {});
    KeyUp(Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus() || other->isAncestorOf(QApplication::focusWidget()));

    const bool checked = check->isChecked();
    check->setFocus(Qt::TabFocusReason);
    KeyDown(Qt::Key_Space);
    repeats(Qt::Key_Space, 10, {});
    EXPECT_EQ(check->isChecked(), checked);
    KeyUp(Qt::Key_Space);
    EXPECT_EQ(check->isChecked(), !checked);

    box->setCurrentIndex(0);
    other->setCurrentIndex(0);
    box->setFocus(Qt::TabFocusReason);
    KeyDown(Qt::Key_Down);
    other->setFocus();  // the program's
    repeats(Qt::Key_Down, 3, {});
    KeyUp(Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(other->currentIndex(), 0);
  }
}

// The window system stamps keys in 32-bit milliseconds, which wrap every 49
// days: a repeat whose release comes just before the wrap and its press
// just after is still a repeat, and space held on a check box toggles it
// once.
TEST_F(FormFixture, ARepeatAcrossTheWrapOfTheKeyboardsClockIsStillARepeat) {
  const FormRow rows[] = {{"Check", FormKind::CheckBox, nullptr, {10, 10, 20, 20}}};
  BuildForm(window.get(), rows);
  auto* check = Get<QCheckBox>("Check");
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  check->setFocus(Qt::TabFocusReason);
  const bool checked = check->isChecked();
  // Counted, not only read: two toggles would leave the box as it was.
  int clicks = 0;
  QObject::connect(check, &QCheckBox::clicked, check, [&clicks] { ++clicks; });
  KeyDown(Qt::Key_Space);
  KeyRepeatPairTo(window->windowHandle(), Qt::Key_Space, {}, 0xFFFFFFF0ul, 0xFFFFFFF0ul);
  KeyRepeatPairTo(window->windowHandle(), Qt::Key_Space, {}, 0xFFFFFFFCul, 0x00000003ul);
  KeyRepeatPairTo(window->windowHandle(), Qt::Key_Space, {}, 0x0000001Eul, 0x0000001Ful);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(check->isChecked(), checked);
  KeyUp(Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(check->isChecked(), !checked);
}

// A letter held in a field types on while the field's completer offers its
// rows, as in the save dialog's file name: the list that opens takes the
// field's keys and hands them on to it.
TEST_F(FormFixture, ALetterHeldInAFieldTypesOnWhileItsCompleterListIsOpen) {
  const FormRow rows[] = {{"Field", FormKind::TextField, nullptr, {10, 10, 145, 22}}};
  BuildForm(window.get(), rows);
  auto* field = Get<QLineEdit>("Field");
  field->setCompleter(new QCompleter(QStringList{"aaaaaaaa.syx", "aaaaaaab.syx"}, field));
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  for (auto repeats : {KeyRepeats, UnmarkedKeyRepeats}) {
    SCOPED_TRACE(repeats == KeyRepeats ? "marked" : "unmarked");
    field->clear();
    field->setFocus(Qt::TabFocusReason);
    KeyDown(Qt::Key_A);
    ASSERT_TRUE(field->completer()->popup()->isVisible());
    repeats(Qt::Key_A, 3, {});
    KeyUp(Qt::Key_A);
    EXPECT_EQ(field->text(), "aaaa");
    field->completer()->popup()->hide();
  }
}

// Return and keypad Enter pick the marked row once, however long held, and
// stay with the list: the window's default button is not pressed. With a
// modifier they are no pick.
TEST_F(FormFixture, ReturnPicksTheMarkedRowOnceAndStaysWithTheList) {
  const FormRow rows[] = {{"List", FormKind::ListBox, nullptr, {10, 10, 200, 120}, "", kList},
                          {"Default", FormKind::Button, nullptr, {220, 10, 90, 28}, "GO", {}, Qt::AlignLeft, 1}};
  BuildForm(window.get(), rows);
  PressDefaultOnReturn(window.get());
  auto* list = Get<QListWidget>("List");
  list->addItems({"  one", "  two", "  three"});
  int picks = 0;
  BindPickedRow(list, window.get(), [&] { ++picks; });
  QSignalSpy pressed(Get<QPushButton>("Default"), &QPushButton::clicked);
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  ClickRow(list, 1);
  EXPECT_EQ(picks, 0);
  KeyStroke(Qt::Key_Return);
  KeyStroke(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(picks, 2);
  KeyDown(Qt::Key_Return);
  KeyRepeats(Qt::Key_Return, 3);
  KeyUp(Qt::Key_Return);
  EXPECT_EQ(picks, 3);
  for (Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier})
    KeyStroke(Qt::Key_Return, mod);
  EXPECT_EQ(picks, 3);
  EXPECT_EQ(pressed.count(), 0);
}

// Return held in a field, which leaves the key to its window, presses the
// window's default button once, as it goes down, whether Qt marks the
// repeats or not.
TEST_F(FormFixture, ReturnHeldInAFieldPressesTheDefaultButtonOnce) {
  const FormRow rows[] = {{"Field", FormKind::TextField, nullptr, {10, 10, 145, 22}, "one"},
                          {"Default", FormKind::Button, nullptr, {220, 10, 90, 28}, "GO", {}, Qt::AlignLeft, 1}};
  BuildForm(window.get(), rows);
  PressDefaultOnReturn(window.get());
  QSignalSpy pressed(Get<QPushButton>("Default"), &QPushButton::clicked);
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  Get<QLineEdit>("Field")->setFocus(Qt::TabFocusReason);
  int presses = 0;
  for (auto repeats : {KeyRepeats, UnmarkedKeyRepeats, LaggingKeyRepeats}) {
    SCOPED_TRACE(NameOfRepeats(repeats));
    KeyDown(Qt::Key_Return);
    repeats(Qt::Key_Return, 10, {});
    KeyUp(Qt::Key_Return);
    EXPECT_EQ(pressed.count(), ++presses);
  }
}

// Under X11 Qt marks most repeats of a held key only when it lags behind the
// keyboard: the others come as plain ups and downs, each pair with one time
// stamp. They count as the held key they are: a key held in the list picks
// once, and one held elsewhere reaches the control the program focused with
// no key of the user's there.
TEST_F(FormFixture, RepeatsThatComeUnmarkedCountAsTheKeyHeldDown) {
  const FormRow rows[] = {{"Field", FormKind::TextField, nullptr, {10, 10, 145, 22}, "one"},
                          {"List", FormKind::ListBox, nullptr, {10, 40, 200, 120}, "", kList}};
  BuildForm(window.get(), rows);
  auto* field = Get<QLineEdit>("Field");
  auto* list = Get<QListWidget>("List");
  list->addItems({"  one", "  two", "  three"});
  int ups = 0;
  int picks = 0;
  BindKeyReleased(field, window.get(), [&] { ++ups; });
  BindPickedRow(list, window.get(), [&] { ++picks; });
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  ClickRow(list, 1);
  KeyDown(Qt::Key_Return);
  UnmarkedKeyRepeats(Qt::Key_Return, 3);
  KeyUp(Qt::Key_Return);
  EXPECT_EQ(picks, 1);

  KeyDown(Qt::Key_Left);
  field->setFocus();  // the program's
  UnmarkedKeyRepeats(Qt::Key_Left, 3);
  KeyUp(Qt::Key_Left);
  EXPECT_EQ(ups, 0);
  KeyDown(Qt::Key_Return);
  list->setFocus();  // the program's
  UnmarkedKeyRepeats(Qt::Key_Return, 3);
  KeyUp(Qt::Key_Return);
  EXPECT_EQ(picks, 1);

  // The user's own keys there count, also the same key pressed again.
  KeyStroke(Qt::Key_Return);
  EXPECT_EQ(picks, 2);
  field->setFocus();
  KeyStroke(Qt::Key_Left);
  EXPECT_EQ(ups, 1);
  // Keys that a program makes carry no time stamp; each press counts.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(picks, 4);
}

// Pixels of the focus ring's colour in what `w` shows now.
int FocusInkPixels(QWidget* w) {
  const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (QColor(image.pixel(x, y)) == kFocusInk) ++count;
  return count;
}

const FormRow kFocusForm[] = {
    {"Default", FormKind::Button, nullptr, {10, 10, 90, 28}, "NEW", {"Arial", 12, true, true}, Qt::AlignLeft, 1},
    {"Plain", FormKind::Button, nullptr, {110, 10, 90, 28}, "OPEN", {"Arial", 12, true, true}},
    {"Check", FormKind::CheckBox, nullptr, {210, 14, 20, 20}},
    {"List", FormKind::ListBox, nullptr, {10, 50, 200, 120}, "", kList},
    {"Combo", FormKind::ComboBox, nullptr, {220, 50, 110, 22}, "", kList},
    {"Menu", FormKind::PopupMenu, nullptr, {340, 50, 110, 22}, "", kList},
    {"Slider", FormKind::Slider, nullptr, {340, 100, 143, 24}},
};

// Tab moves a ring of the focus colour from control to control: the one
// left shows as before, the one reached changes, default button or not.
TEST_F(FormFixture, TabMovesTheFocusRingThroughButtonsCheckBoxesListsAndSliders) {
  const std::vector<QObject*> made = BuildForm(window.get(), kFocusForm);
  Get<QListWidget>("List")->addItems({"  one", "  two"});
  Get<QComboBox>("Combo")->addItems({" A", " B"});
  Get<QComboBox>("Menu")->addItems({" C", " D"});
  ChainTabOrder(window.get(), {"Default", "Plain", "Check", "List", "Combo", "Menu", "Slider"});
  Show();
  std::vector<QWidget*> controls;
  std::vector<QImage> plain;
  for (QObject* o : made) {
    controls.push_back(static_cast<QWidget*>(o));
    plain.push_back(controls.back()->grab().toImage());
    EXPECT_EQ(FocusInkPixels(controls.back()), 0) << o->objectName().toStdString();
  }
  ASSERT_TRUE(Get<QPushButton>("Default")->isDefault());

  controls.back()->setFocus();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    QWidget* from = QApplication::focusWidget();
    ASSERT_NE(from, nullptr);
    QTest::keyClick(from, Qt::Key_Tab);
    QWidget* now = controls[i];
    SCOPED_TRACE(now->objectName().toStdString());
    ASSERT_TRUE(now->hasFocus());
    EXPECT_NE(now->grab().toImage(), plain[i]);
    EXPECT_GT(FocusInkPixels(now), 0);
    const std::size_t left = (i + controls.size() - 1) % controls.size();
    EXPECT_EQ(controls[left]->grab().toImage(), plain[left]);
  }
}

TEST_F(FormFixture, ClicksAloneAndDisabledControlsShowNoRing) {
  BuildForm(window.get(), kFocusForm);
  Show();
  auto* plain = Get<QPushButton>("Plain");
  auto* list = Get<QListWidget>("List");
  QTest::mouseClick(plain, Qt::LeftButton);
  ASSERT_TRUE(plain->hasFocus());
  EXPECT_EQ(FocusInkPixels(plain), 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton);
  ASSERT_TRUE(list->hasFocus());
  EXPECT_EQ(FocusInkPixels(list), 0);

  // Once the keyboard has moved the focus, the ring shows; a control that
  // is disabled gives the focus up and its ring with it.
  QTest::keyClick(list, Qt::Key_Backtab);
  ASSERT_TRUE(Get<QCheckBox>("Check")->hasFocus());
  QTest::keyClick(Get<QCheckBox>("Check"), Qt::Key_Backtab);
  ASSERT_TRUE(plain->hasFocus());
  EXPECT_GT(FocusInkPixels(plain), 0);
  plain->setEnabled(false);
  EXPECT_FALSE(plain->hasFocus());
  EXPECT_EQ(FocusInkPixels(plain), 0);
}

// The colours in what `w` shows now that `before` lacks.
QSet<QRgb> NewColours(QWidget* w, const QImage& before) {
  const QImage now = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage old = before.convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> had;
  for (int y = 0; y < old.height(); ++y)
    for (int x = 0; x < old.width(); ++x) had.insert(old.pixel(x, y));
  QSet<QRgb> added;
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x)
      if (!had.contains(now.pixel(x, y))) added.insert(now.pixel(x, y));
  return added;
}

// Where a slider draws its handle, in its own coordinates: a click there
// moves nothing.
QPoint HandleCentre(const QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->value();
  option.sliderValue = slider->value();
  return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// A click gives a slider the focus, and the wheel then steps it: it shows
// that focus as a clicked box does, with the box's outline, not the ring of
// the keyboard, and loses it with the focus.
TEST_F(FormFixture, AClickedSliderShowsItsFocusAsAClickedBoxDoes) {
  BuildForm(window.get(), kFocusForm);
  auto* box = Get<QComboBox>("Combo");
  auto* slider = Get<QSlider>("Slider");
  box->addItems({" A", " B"});
  Show();
  const QImage boxPlain = box->grab().toImage();
  const QImage sliderPlain = slider->grab().toImage();
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  ASSERT_TRUE(box->hasFocus());
  const QSet<QRgb> boxFocus = NewColours(box, boxPlain);
  ASSERT_FALSE(boxFocus.isEmpty());

  QTest::mouseClick(slider, Qt::LeftButton, {}, HandleCentre(slider));
  ASSERT_TRUE(slider->hasFocus());
  ASSERT_EQ(slider->value(), 0);
  EXPECT_TRUE(NewColours(slider, sliderPlain).intersects(boxFocus));
  EXPECT_EQ(FocusInkPixels(slider), 0);

  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(slider->grab().toImage(), sliderPlain);
  // Once the keyboard is used, the slider shows the ring as every control.
  QTest::keyClick(box, Qt::Key_Tab);
  ASSERT_TRUE(Get<QComboBox>("Menu")->hasFocus());
  QTest::keyClick(Get<QComboBox>("Menu"), Qt::Key_Tab);
  ASSERT_TRUE(slider->hasFocus());
  EXPECT_GT(FocusInkPixels(slider), 0);
}

}  // namespace
