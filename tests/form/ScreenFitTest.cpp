#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "form/FormControls.h"
#include "form/ScreenFit.h"
#include "support/PageGestures.h"

namespace {

TEST(FitWindow, KeepsTheFormWhereItFitsAndElseTakesTheRoomItNeeds) {
  const QSize form(1195, 800);
  const int bar = 15;
  const struct {
    QSize room;
    QSize size;
    bool scrolls;
  } cases[] = {
      {{1195, 800}, {1195, 800}, false},   // exactly the form
      {{1904, 992}, {1195, 800}, false},   // a large desktop: no larger than the form
      {{1264, 672}, {1210, 672}, true},    // too low: a vertical bar beside the whole width
      {{1200, 672}, {1200, 672}, true},    // the vertical bar leaves too little width: both bars
      {{1000, 900}, {1000, 815}, true},    // too narrow: a horizontal bar under the whole height
      {{1000, 810}, {1000, 810}, true},    // the horizontal bar leaves too little height: both bars
      {{1195, 799}, {1195, 799}, true},    // one pixel short, and the bar takes width: both bars
      {{640, 480}, {640, 480}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.room.width()).arg(c.room.height()).toStdString());
    const WindowFit fit = FitWindow(form, c.room, bar, bar);
    EXPECT_EQ(fit.size, c.size);
    EXPECT_EQ(fit.scrolls, c.scrolls);
  }
}

// A window of 400 x 300 holding its form, on a screen of the size each test
// sets; the screen of the other tests comes back afterwards.
class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override { kept_ = AvailableScreenSize(nullptr); }
  void TearDown() override {
    window.reset();
    SetAvailableScreenSize(kept_);
  }

  QScrollArea* Build(QSize screen, bool fixed = true) {
    SetAvailableScreenSize(screen);
    window = std::make_unique<QWidget>();
    if (fixed) {
      window->setFixedSize(400, 300);
    } else {
      window->resize(400, 300);
      window->setMaximumSize(400, 600);
    }
    form = new QWidget(window.get());
    form->setGeometry(0, 0, 400, 300);
    top = new QLineEdit(form);
    top->setGeometry(10, 10, 80, 22);
    bottom = new QLineEdit(form);
    bottom->setGeometry(300, 270, 80, 22);
    box = MakePopupMenu(form, "Box", QRect(150, 140, 80, 22));
    box->addItems({"one", "two", "three"});
    box->setCurrentIndex(1);
    list = MakeListBox(form, "List", QRect(10, 60, 100, 100));
    for (int i = 0; i < 50; ++i) list->addItem(QString::number(i));
    slider = MakeSlider(form, "Slider", QRect(150, 200, 100, 22));
    slider->setValue(50);
    return FitFormToScreen(window.get(), form);
  }

  void Show() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  static bool InView(QScrollArea* view, QWidget* w) {
    return view->viewport()->rect().contains(QRect(w->mapTo(view->viewport(), QPoint(0, 0)), w->size()));
  }

  std::unique_ptr<QWidget> window;
  QWidget* form = nullptr;
  QLineEdit* top = nullptr;
  QLineEdit* bottom = nullptr;
  QComboBox* box = nullptr;
  QListWidget* list = nullptr;
  QSlider* slider = nullptr;

 private:
  QSize kept_;
};

TEST_F(ScreenFit, AFormThatFitsStaysInTheWindowAsItIs) {
  EXPECT_EQ(Build(QSize(1366, 768)), nullptr);
  EXPECT_EQ(form->parentWidget(), window.get());
  EXPECT_EQ(form->geometry(), QRect(0, 0, 400, 300));
  EXPECT_EQ(window->size(), QSize(400, 300));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->findChild<QScrollArea*>(), nullptr);
}

TEST_F(ScreenFit, AFormLargerThanTheScreenScrollsInAWindowThatFits) {
  for (const bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed window" : "resizable window");
    QScrollArea* view = Build(QSize(420, 250), fixed);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->widget(), form);
    EXPECT_EQ(form->size(), QSize(400, 300));  // the controls keep their places
    EXPECT_LE(window->height(), 250);
    EXPECT_GE(window->width(), 400);  // room for the form's whole width and the bar
    EXPECT_LE(window->width(), 420);
    // Grown to its largest, the window still fits.
    EXPECT_LE(window->maximumHeight(), 250);
    EXPECT_EQ(window->minimumSize() == window->maximumSize(), fixed);
    Show();
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_EQ(view->geometry(), window->rect());
  }
}

TEST_F(ScreenFit, AControlTakingTheFocusComesIntoView) {
  QScrollArea* view = Build(QSize(300, 220));
  ASSERT_NE(view, nullptr);
  Show();
  ASSERT_TRUE(InView(view, top));
  ASSERT_FALSE(InView(view, bottom));
  bottom->setFocus(Qt::MouseFocusReason);  // a click on what still shows of it, say
  EXPECT_TRUE(InView(view, bottom));
  EXPECT_GT(view->verticalScrollBar()->value(), 0);
  EXPECT_GT(view->horizontalScrollBar()->value(), 0);
  top->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(InView(view, top));
  QTest::keyClick(top, Qt::Key_Tab);  // the next control in the tab order
  ASSERT_TRUE(bottom->hasFocus());
  EXPECT_TRUE(InView(view, bottom));
}

// A key pressed on a focused control the view has scrolled away brings it
// into view only where the key acts on it: it types into a field or moves
// its cursor, steps a list, opens a box's list (beside the box, which shows
// first); a modifier alone, a function key the control does not use, Escape,
// and the keyboard's own keys (volume, media, Print, Pause), which reach the
// window as keys too, leave the view where the user scrolled it.
TEST_F(ScreenFit, OnlyAKeyThatActsOnTheFocusedControlBringsItIntoView) {
  QScrollArea* view = Build(QSize(500, 120));
  ASSERT_NE(view, nullptr);
  Show();
  QScrollBar* bar = view->verticalScrollBar();
  const struct {
    QWidget* control;
    int away;  // a place of the view where the control does not show
    std::vector<Qt::Key> acting;  // each brings it into view
  } cases[] = {
      {bottom, 0, {Qt::Key_Home, Qt::Key_A}},
      {box, bar->maximum(), {Qt::Key_F4}},
      {list, bar->maximum(), {Qt::Key_End, Qt::Key_Home, Qt::Key_Down}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->metaObject()->className());
    c.control->setFocus(Qt::OtherFocusReason);
    bar->setValue(c.away);
    const QRect seen(QPoint(0, 0), view->viewport()->size());
    ASSERT_FALSE(seen.intersects(QRect(c.control->mapTo(view->viewport(), QPoint(0, 0)), c.control->size())));
    for (const Qt::Key key :
         {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_F1, Qt::Key_F4, Qt::Key_F12,
          Qt::Key_Escape, Qt::Key_VolumeUp, Qt::Key_VolumeMute, Qt::Key_MediaPlay, Qt::Key_Print, Qt::Key_Pause}) {
      if (std::find(c.acting.begin(), c.acting.end(), key) != c.acting.end()) continue;
      SCOPED_TRACE(QKeySequence(key).toString().toStdString());
      QTest::keyClick(c.control, key);
      EXPECT_EQ(bar->value(), c.away);
    }
    for (const Qt::Key key : c.acting) {
      SCOPED_TRACE(QKeySequence(key).toString().toStdString());
      bar->setValue(c.away);
      QTest::keyClick(c.control, key);
      EXPECT_TRUE(InView(view, c.control));
    }
    if (c.control == box) {
      // The list opened where the box shows now, over it or under it.
      ASSERT_TRUE(box->view()->isVisible());
      const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
      const QRect listOnScreen(box->view()->mapToGlobal(QPoint(0, 0)), box->view()->size());
      EXPECT_LE(std::abs(listOnScreen.left() - boxOnScreen.left()), 8);
      EXPECT_TRUE(listOnScreen.adjusted(0, -boxOnScreen.height(), 0, boxOnScreen.height()).intersects(boxOnScreen));
      QTest::keyClick(box->view(), Qt::Key_Escape);
      ASSERT_FALSE(box->view()->isVisible());
    }
  }
  EXPECT_EQ(bottom->text(), QStringLiteral("a"));
  EXPECT_EQ(list->currentRow(), 1);
}

// A click on what the view still shows of a control acts as anywhere else:
// the view brings the control into view only once the button is up, so that
// the release falls where the press did and the control takes the click.
TEST_F(ScreenFit, AClickAtTheEdgeOfTheViewActsAndThenShowsTheControl) {
  QScrollArea* view = Build(QSize(300, 220));
  ASSERT_NE(view, nullptr);
  auto* button = new QPushButton(QStringLiteral("Go"), form);
  Show();
  button->setGeometry(20, view->viewport()->height() - 6, 80, 22);
  button->show();
  QSignalSpy clicked(button, &QPushButton::clicked);
  top->setFocus();

  const QPoint at = button->mapTo(window.get(), QPoint(40, 3));  // the pointer stays here
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(button->hasFocus());
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(clicked.count(), 1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(InView(view, button));
}

// The view is no control of its own: Tab goes from control to control, and a
// click on the form's background leaves the focus where it was, as in a
// window that holds its form directly.
TEST_F(ScreenFit, TheViewTakesNoFocus) {
  QScrollArea* view = Build(QSize(300, 220));
  ASSERT_NE(view, nullptr);
  Show();
  top->setFocus();
  QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(200, 40));  // nothing lies there
  EXPECT_TRUE(top->hasFocus());
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(form->isAncestorOf(focus))
        << "Tab " << i + 1 << " gave the focus to " << focus->metaObject()->className();
  }
}

// The wheel over the form scrolls it, also over a combo box, which keeps its
// row whether it has the focus or not: a user who has just set a box and
// scrolls on would set it again unseen. A list scrolls itself; the arrow
// keys still step a focused box.
TEST_F(ScreenFit, TheWheelScrollsTheFormOverBoxesAndLeavesListsTheirOwn) {
  QScrollArea* view = Build(QSize(500, 250));
  ASSERT_NE(view, nullptr);
  Show();
  QScrollBar* page = view->verticalScrollBar();
  ASSERT_GT(page->maximum(), 0);
  for (const bool focused : {false, true}) {
    SCOPED_TRACE(focused ? "focused box" : "unfocused box");
    page->setValue(0);
    if (focused)
      box->setFocus(Qt::MouseFocusReason);
    else
      top->setFocus();
    SystemWheel(box, 1);
    EXPECT_GT(page->value(), 0);
    EXPECT_EQ(box->currentIndex(), 1);
    SystemWheel(box, -1);
    EXPECT_EQ(page->value(), 0);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(box->hasFocus(), focused);
  }

  SystemWheel(list->viewport(), 1);
  EXPECT_GT(list->verticalScrollBar()->value(), 0);
  EXPECT_EQ(page->value(), 0);

  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->currentIndex(), 2);
}

// Where the form fits its window, or scrolls only sideways (a screen
// narrower than the form but high enough), the wheel scrolls nothing, and the
// box the user focused takes it; one without the focus still ignores it.
TEST_F(ScreenFit, WhereTheWheelScrollsNothingAFocusedBoxTakesIt) {
  for (const QSize screen : {QSize(1366, 768), QSize(350, 1000)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    QScrollArea* view = Build(screen);
    Show();
    ASSERT_TRUE(view == nullptr || view->verticalScrollBar()->maximum() == 0);
    top->setFocus();
    SystemWheel(box, 1);
    EXPECT_EQ(box->currentIndex(), 1);
    box->setFocus(Qt::MouseFocusReason);
    SystemWheel(box, 1);
    EXPECT_EQ(box->currentIndex(), 2);
    window.reset();
  }
}

// Where the form scrolls only sideways (a screen narrower than the form but
// high enough), the sideways wheel scrolls it, also over the box or the
// slider the user focused, which keep their row and value; the wheel up and
// down still steps them.
TEST_F(ScreenFit, WhereTheFormScrollsOnlySidewaysTheSidewaysWheelScrollsIt) {
  QScrollArea* view = Build(QSize(350, 1000));
  ASSERT_NE(view, nullptr);
  Show();
  QScrollBar* across = view->horizontalScrollBar();
  ASSERT_EQ(view->verticalScrollBar()->maximum(), 0);
  ASSERT_GT(across->maximum(), 0);
  for (QWidget* control : {static_cast<QWidget*>(box), static_cast<QWidget*>(slider)}) {
    SCOPED_TRACE(control->objectName().toStdString());
    across->setValue(0);
    control->setFocus(Qt::TabFocusReason);
    SystemWheel(control, 1, Qt::Horizontal);
    EXPECT_GT(across->value(), 0);
    SystemWheel(control, -1, Qt::Horizontal);
    EXPECT_EQ(across->value(), 0);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_TRUE(control->hasFocus());
  }
  SystemWheel(slider, 1);
  EXPECT_LT(slider->value(), 50);
  EXPECT_EQ(across->value(), 0);
}

}  // namespace
