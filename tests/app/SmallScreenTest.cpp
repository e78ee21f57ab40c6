// The main window on screens of common laptops and scaled desktops, which
// are lower than its form: every control of every page can still be reached.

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

#include <vector>

#include "connect/Page_Connect.h"
#include "form/HeldKeys.h"
#include "form/ScreenFit.h"
#include "global/Page_Global.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/MemoryImages.h"
#include "support/PageGestures.h"
#include "support/ScriptedPrompts.h"
#include "support/WindowActivation.h"
#include "switch/Page_Switch.h"

namespace {

// A main window opened on a screen of the size the test gives, with the
// default memory in place so that every page can be shown.
class SmallScreen : public AppFixture {
 protected:
  void SetUp() override { kept_ = AvailableScreenSize(nullptr); }
  void TearDown() override {
    if (main != nullptr) AppFixture::TearDown();
    SetAvailableScreenSize(kept_);
  }

  void Open(QSize screen) {
    if (main != nullptr) AppFixture::TearDown();
    SetAvailableScreenSize(screen);
    AppFixture::SetUp();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->Page_Connect1()->Btn_New->click();
  }

  QScrollArea* View() const { return main->findChild<QScrollArea*>(); }

  // The window on a 1280 x 720 screen, showing the Global page; the box of
  // that page named `name`.
  QComboBox* OpenOnGlobalBox(const char* name) {
    Open(QSize(1280, 720));
    main->Btn_Global()->click();
    return main->Page_Global1()->findChild<QComboBox*>(QString::fromLatin1(name));
  }

  // The window on a 1280 x 720 screen, scrolled to the bottom of the Global
  // page, where the user clicked PAUSE MIDI CHANNEL and pressed Escape: the
  // box keeps the focus. Null where that could not be done.
  QComboBox* FocusPauseChannelAtTheBottom() {
    QComboBox* box = OpenOnGlobalBox("CB_PauseCh");
    if (box == nullptr) return nullptr;
    QScrollBar* bar = View()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QTest::keyClick(box->lineEdit(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    return box->lineEdit()->hasFocus() ? box : nullptr;
  }

  struct PageCase {
    const char* name;
    QPushButton* button;
    QWidget* page;
  };
  std::vector<PageCase> Pages() const {
    return {{"Connect", main->Btn_Option(), main->Page_Connect1()},
            {"Preset", main->Btn_Preset(), main->Page_Preset1()},
            {"Song/Set", main->Btn_SongSet(), main->Page_SongSet1()},
            {"Switch", main->Btn_Switch(), main->Page_Switch1()},
            {"Global", main->Btn_Global(), main->Page_Global1()}};
  }

  // The controls of `page` the user can move the focus to; a combo box
  // counts once, not again for its line edit.
  static std::vector<QWidget*> Reachable(QWidget* page) {
    std::vector<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
      if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible()) continue;
      if (qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) continue;
      controls.push_back(w);
    }
    return controls;
  }

  bool InView(QWidget* w) const {
    QWidget* viewport = View()->viewport();
    return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
  }

 private:
  QSize kept_;
};

TEST_F(SmallScreen, OnALargeScreenTheWindowIsItsFixedSizeWithoutAScrollBar) {
  Open(QSize(1920, 1080));
  EXPECT_EQ(main->size(), QSize(1195, 800));
  EXPECT_EQ(main->minimumSize(), main->maximumSize());
  EXPECT_EQ(View(), nullptr);
  EXPECT_EQ(main->Page_Preset1()->mapTo(main, QPoint(0, 0)), QPoint(25, 100));
}

// On each screen the window fits, and the lowest and the rightmost control
// of each page come fully into view when they take the focus.
TEST_F(SmallScreen, EveryPageBringsItsFarthestControlsIntoViewWithTheFocus) {
  for (const QSize screen : {QSize(1366, 768), QSize(1280, 720), QSize(1024, 600)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    Open(screen);
    EXPECT_LE(main->width(), screen.width());
    EXPECT_LE(main->height(), screen.height());
    EXPECT_EQ(main->minimumSize(), main->maximumSize());
    ASSERT_NE(View(), nullptr);
    // Only as wide as the form and its bar where the screen is wider.
    EXPECT_LE(main->width(), 1195 + View()->verticalScrollBar()->sizeHint().width());
    EXPECT_EQ(View()->horizontalScrollBar()->isVisible(), screen.width() < 1195 + 50);

    for (const PageCase& p : Pages()) {
      SCOPED_TRACE(p.name);
      p.button->click();
      const std::vector<QWidget*> controls = Reachable(p.page);
      ASSERT_FALSE(controls.empty());
      auto farthest = [&](auto edge) {
        QWidget* best = controls.front();
        for (QWidget* w : controls)
          if (edge(w) > edge(best)) best = w;
        return best;
      };
      QWidget* lowest = farthest([&](QWidget* w) { return w->mapTo(p.page, QPoint(0, w->height())).y(); });
      QWidget* rightmost = farthest([&](QWidget* w) { return w->mapTo(p.page, QPoint(w->width(), 0)).x(); });
      for (QWidget* w : {lowest, rightmost}) {
        SCOPED_TRACE(w->objectName().toStdString());
        View()->verticalScrollBar()->setValue(0);
        View()->horizontalScrollBar()->setValue(0);
        w->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
        EXPECT_TRUE(InView(w));
        Leave();
      }
    }
  }
}

// The wheel over a page scrolls it, also over combo boxes without the focus,
// which keep their rows and store nothing.
TEST_F(SmallScreen, TheWheelOverAnUnfocusedBoxScrollsThePage) {
  Open(QSize(1280, 720));
  QScrollBar* bar = View()->verticalScrollBar();
  const std::vector<Byte> before = MemoryImages::Snapshot();
  const struct {
    QPushButton* button;
    QComboBox* box;
  } cases[] = {
      {main->Btn_Preset(), main->Page_Preset1()->CB_BpmPreset()},
      {main->Btn_Switch(), main->Page_Switch1()->Control<QComboBox>(QStringLiteral("ComboBox1"))},
      {main->Btn_Global(), Module1.SelectGlobal_CB[3]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    c.button->click();
    Leave();
    bar->setValue(0);
    const int row = c.box->currentIndex();
    SystemWheel(c.box, 1);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(c.box->currentIndex(), row);
    EXPECT_FALSE(c.box->hasFocus());
  }
  EXPECT_TRUE(MemoryImages::Snapshot() == before);
}

// A box the user focused and then scrolled away from stays where it is when
// the window becomes active again: the page does not jump back to it, which
// would also put another control under the pointer.
TEST_F(SmallScreen, AWindowActiveAgainLeavesThePageWhereTheUserScrolledIt) {
  QComboBox* box = OpenOnGlobalBox("CB_PauseCh");
  ASSERT_NE(box, nullptr);
  QScrollBar* bar = View()->verticalScrollBar();
  for (const Reactivation how : AllReactivations()) {
    SCOPED_TRACE(NameOf(how));
    bar->setValue(bar->maximum());
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QCoreApplication::processEvents();  // the click is done
    QTest::keyClick(box->lineEdit(), Qt::Key_Escape);
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    ASSERT_TRUE(InView(box));
    bar->setValue(0);
    ASSERT_FALSE(InView(box));
    ASSERT_TRUE(Reactivate(main, how));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(box->lineEdit()->hasFocus());
  }
  // The focus moved by the user brings its control into view.
  bar->setValue(0);
  QTest::keyClick(box->lineEdit(), Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(box->lineEdit()->hasFocus());
  EXPECT_TRUE(InView(box));
}

// A click on a page button never moves the view: the page shown gets the
// focus back on the control it was left on, where that lies, and the first
// key that acts on the control brings it into view. Down on a window the user
// has wheeled back to the top, and sideways on a portrait screen, where a
// moved view would put another control under the pointer for the next click
// at the same spot. The clicks go to the window at a point, as the pointer's
// do; the control they hit is whatever lies there then.
TEST_F(SmallScreen, APageButtonClickNeverMovesTheView) {
  const auto clickAt = [this](const QPoint& spot) {
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, spot);
    QCoreApplication::processEvents();
  };
  const auto spotOf = [this](QWidget* button) { return button->mapTo(main, button->rect().center()); };
  {
    SCOPED_TRACE("1280 x 720, down");
    QComboBox* box = FocusPauseChannelAtTheBottom();
    ASSERT_NE(box, nullptr);
    QScrollBar* bar = View()->verticalScrollBar();
    for (int n = 0; n < 20 && bar->value() > 0; ++n) SystemWheel(main->Page_Global1(), -1);
    ASSERT_EQ(bar->value(), 0);
    const int row = box->currentIndex();
    for (QPushButton* button : {main->Btn_Preset(), main->Btn_Global()}) {
      SCOPED_TRACE(button->objectName().toStdString());
      clickAt(spotOf(button));
      EXPECT_EQ(bar->value(), 0);
      EXPECT_TRUE(InView(button));
    }
    EXPECT_TRUE(main->Page_Global1()->isVisible());
    EXPECT_TRUE(box->lineEdit()->hasFocus());
    EXPECT_FALSE(InView(box));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Shift);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
    EXPECT_TRUE(InView(box));
    EXPECT_EQ(box->currentIndex(), row + 1);
  }
  {
    SCOPED_TRACE("800 x 1280, sideways");
    Open(QSize(800, 1280));
    QScrollBar* across = View()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    main->Btn_SongSet()->click();
    Page_SongSet* page = main->Page_SongSet1();
    QListWidget* available = page->findChild<QListWidget*>(QStringLiteral("LB_AvPreset"));
    ASSERT_NE(available, nullptr);
    across->setValue(across->maximum());
    ClickRow(available, 3);
    ASSERT_TRUE(available->hasFocus());
    across->setValue(0);
    ASSERT_FALSE(InView(available));
    const std::vector<Byte> before = MemoryImages::Snapshot();
    const int slot = page->LB_PresetInSong->currentRow();
    const QPoint songSet = spotOf(main->Btn_SongSet());
    clickAt(spotOf(main->Btn_Preset()));
    for (int click = 0; click < 2; ++click) {
      SCOPED_TRACE(click == 0 ? "SONG/SET" : "the same spot again");
      clickAt(songSet);
      EXPECT_EQ(across->value(), 0);
      EXPECT_TRUE(page->isVisible());
      EXPECT_TRUE(available->hasFocus());
      EXPECT_EQ(page->LB_PresetInSong->currentRow(), slot);
    }
    EXPECT_TRUE(MemoryImages::Snapshot() == before);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
    EXPECT_TRUE(InView(available));
    EXPECT_EQ(available->currentRow(), 4);
  }
}

// A key brings the focused control into view only where it acts on it: a
// modifier alone, a function key that nothing uses, Escape on a closed box
// and Alt+Tab away and back leave the page where the user scrolled it; Down
// brings the box into view and steps it.
TEST_F(SmallScreen, OnlyAKeyThatActsOnTheFocusedControlBringsItIntoView) {
  QComboBox* box = FocusPauseChannelAtTheBottom();
  ASSERT_NE(box, nullptr);
  QScrollBar* bar = View()->verticalScrollBar();
  const std::vector<Byte> before = MemoryImages::Snapshot();
  const int row = box->currentIndex();
  bar->setValue(0);
  for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_F1, Qt::Key_Escape}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
  }
  // Alt goes down on the box; the window system takes the Tab to another
  // program, and the user comes back.
  QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
  ASSERT_TRUE(Reactivate(main, Reactivation::OtherWindow));
  QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
  EXPECT_TRUE(box->lineEdit()->hasFocus());
  EXPECT_EQ(box->currentIndex(), row);
  EXPECT_TRUE(MemoryImages::Snapshot() == before);

  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_TRUE(InView(box));
  EXPECT_EQ(box->currentIndex(), row + 1);
}

// Without a window manager nothing makes the window active again once
// another window of the program (a box, the data window) closes: the
// application then names no focus, and the window system still sends the
// window's keys, which reach the control the window holds the focus on. A
// key that acts there brings it into view as it does anywhere: Down steps
// PAUSE MIDI CHANNEL, space presses LOAD, each where the user sees it.
TEST_F(SmallScreen, WithoutAWindowManagerAKeyThatActsBringsTheControlItReachesIntoView) {
  ScriptedPrompts prompts;  // LOAD asks first, and is cancelled
  QComboBox* box = FocusPauseChannelAtTheBottom();
  ASSERT_NE(box, nullptr);
  QScrollBar* bar = View()->verticalScrollBar();
  const auto leaveInactive = [this] {
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    return QTest::qWaitForWindowActive(&other);  // and it closes
  };
  const int row = box->currentIndex();
  bar->setValue(0);
  ASSERT_TRUE(leaveInactive());
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  ASSERT_TRUE(box->lineEdit()->hasFocus() || main->focusWidget() == box);
  QTest::keyClick(main->windowHandle(), Qt::Key_Down);
  EXPECT_EQ(box->currentIndex(), row + 1);
  EXPECT_TRUE(InView(box));

  Open(QSize(1024, 600));
  QPushButton* load = main->Page_Connect1()->Btn_Load;
  load->setEnabled(true);
  QSignalSpy loads(load, &QPushButton::clicked);
  load->setFocus(Qt::TabFocusReason);
  QScrollBar* down = View()->verticalScrollBar();
  QScrollBar* across = View()->horizontalScrollBar();
  for (int y : {0, down->maximum()})
    for (int x : {0, across->maximum()})
      if (InView(load)) {
        down->setValue(y);
        across->setValue(x);
      }
  ASSERT_FALSE(InView(load));
  ASSERT_TRUE(leaveInactive());
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  QTest::keyPress(main->windowHandle(), Qt::Key_Space);
  EXPECT_TRUE(InView(load));
  QTest::keyRelease(main->windowHandle(), Qt::Key_Space);
  SettleHeldKeys();
  EXPECT_EQ(loads.count(), 1);
  EXPECT_EQ(prompts.confirms.size(), 1);
}

// A box's list that closes gives the focus back to the box, and moves the
// page no more than a window that becomes active again: a box only half in
// view, clicked open and closed, stays where the user sees it.
TEST_F(SmallScreen, AListThatClosesLeavesThePageWhereItIs) {
  QComboBox* box = OpenOnGlobalBox("CB_PauseCh");
  ASSERT_NE(box, nullptr);
  QScrollBar* bar = View()->verticalScrollBar();
  // The box's lower half below the view's edge.
  const int boxBottom = box->mapTo(View()->widget(), QPoint(0, box->height())).y();
  bar->setValue(boxBottom - View()->viewport()->height() - box->height() / 2);
  ASSERT_FALSE(InView(box));
  const int scrolled = bar->value();
  ASSERT_GT(scrolled, 0);
  const QRect arrow = ArrowRect(box);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(arrow.center().x(), arrow.top() + 2));
  QCoreApplication::processEvents();
  ASSERT_TRUE(box->view()->isVisible());
  EXPECT_EQ(bar->value(), scrolled);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  ASSERT_FALSE(box->view()->isVisible());
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(bar->value(), scrolled);
}

// On a page that scrolls, the wheel over a box the user has just set
// scrolls the page and leaves the box as it is; the arrow keys still step
// it.
TEST_F(SmallScreen, TheWheelOverAFocusedBoxScrollsThePage) {
  QComboBox* box = OpenOnGlobalBox("CB_MidiInCh");
  ASSERT_NE(box, nullptr);
  QScrollBar* bar = View()->verticalScrollBar();
  bar->setValue(0);
  ASSERT_TRUE(InView(box));
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  QTest::keyClick(box->lineEdit(), Qt::Key_Escape);
  ASSERT_TRUE(box->lineEdit()->hasFocus());
  const std::vector<Byte> before = MemoryImages::Snapshot();
  const int row = box->currentIndex();
  for (int notch = 0; notch < 5; ++notch) SystemWheel(box, 1);
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(box->currentIndex(), row);
  EXPECT_TRUE(MemoryImages::Snapshot() == before);
  EXPECT_TRUE(box->lineEdit()->hasFocus());
  bar->setValue(0);
  QTest::keyClick(box->lineEdit(), Qt::Key_Down);
  EXPECT_EQ(box->currentIndex(), row + 1);
  EXPECT_FALSE(MemoryImages::Snapshot() == before);
}

// The MIDI SPEED slider takes the wheel as the boxes do. Where the window
// fits, the wheel over it changes the speed only once the user has given it
// the focus, and then steps it as before; without the focus it changes
// nothing.
TEST_F(SmallScreen, WhereTheWindowFitsTheWheelStepsTheSpeedSliderOnlyWithTheFocus) {
  Open(QSize(1920, 1080));
  ASSERT_EQ(View(), nullptr);
  QSlider* slider = main->Page_Connect1()->Slider1;
  ASSERT_EQ(slider->value(), 20);
  Leave();
  for (int notch = 0; notch < 3; ++notch) SystemWheel(slider, 1);
  EXPECT_EQ(slider->value(), 20);
  EXPECT_EQ(Module1.MidiSpeed, 10);
  EXPECT_FALSE(slider->hasFocus());

  slider->setFocus(Qt::TabFocusReason);
  SystemWheel(slider, 1);
  EXPECT_EQ(slider->value(), 20 - QApplication::wheelScrollLines());
  EXPECT_EQ(Module1.MidiSpeed, 10 + QApplication::wheelScrollLines());
}

// On a page that scrolls up and down, the wheel over the slider scrolls the
// page, whether the slider has the focus or not, and the speed stays; the
// arrow keys still step a focused slider.
TEST_F(SmallScreen, OnAScrollingPageTheWheelOverTheSpeedSliderScrollsThePage) {
  Open(QSize(1280, 720));
  ASSERT_NE(View(), nullptr);
  QScrollBar* bar = View()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  QSlider* slider = main->Page_Connect1()->Slider1;
  for (const bool focused : {false, true}) {
    SCOPED_TRACE(focused ? "focused slider" : "unfocused slider");
    bar->setValue(0);
    if (focused)
      slider->setFocus(Qt::TabFocusReason);
    else
      Leave();
    ASSERT_TRUE(InView(slider));
    for (int notch = 0; notch < 3; ++notch) SystemWheel(slider, 1);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(slider->value(), 20);
    EXPECT_EQ(Module1.MidiSpeed, 10);
    EXPECT_EQ(slider->hasFocus(), focused);
  }
  bar->setValue(0);
  QTest::keyClick(slider, Qt::Key_Left);
  EXPECT_EQ(slider->value(), 19);
  EXPECT_EQ(Module1.MidiSpeed, 11);
}

// On a portrait screen the form scrolls only sideways: the sideways wheel
// scrolls it over the box or the slider the user has just set, which keep
// their row and speed and the focus.
TEST_F(SmallScreen, OnAPortraitScreenTheSidewaysWheelOverAFocusedControlScrollsThePage) {
  Open(QSize(800, 1280));
  ASSERT_NE(View(), nullptr);
  QScrollBar* across = View()->horizontalScrollBar();
  ASSERT_EQ(View()->verticalScrollBar()->maximum(), 0);
  ASSERT_GT(across->maximum(), 0);
  const std::vector<Byte> before = MemoryImages::Snapshot();
  main->Btn_Global()->click();
  auto* box = main->Page_Global1()->findChild<QComboBox*>(QStringLiteral("CB_MidiInCh"));
  ASSERT_NE(box, nullptr);
  across->setValue(0);
  ASSERT_TRUE(InView(box));
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  QTest::keyClick(box->lineEdit(), Qt::Key_Escape);
  ASSERT_TRUE(box->lineEdit()->hasFocus());
  const int row = box->currentIndex();
  across->setValue(0);
  for (int notch = 0; notch < 3; ++notch) SystemWheel(box, 1, Qt::Horizontal);
  EXPECT_GT(across->value(), 0);
  EXPECT_EQ(box->currentIndex(), row);
  EXPECT_TRUE(box->lineEdit()->hasFocus());
  EXPECT_TRUE(MemoryImages::Snapshot() == before);

  main->Btn_Option()->click();
  QSlider* slider = main->Page_Connect1()->Slider1;
  across->setValue(0);
  slider->setFocus(Qt::TabFocusReason);
  across->setValue(0);
  SystemWheel(slider, 1, Qt::Horizontal);
  EXPECT_GT(across->value(), 0);
  EXPECT_EQ(slider->value(), 20);
  EXPECT_EQ(Module1.MidiSpeed, 10);
}

// Every box and slider of every page gets the wheel rule from the kit: the
// wheel over one without the focus changes nothing, and where the page
// scrolls it scrolls the page.
TEST_F(SmallScreen, TheWheelOverAnyUnfocusedBoxOrSliderOfAnyPageChangesNothing) {
  for (const QSize screen : {QSize(1920, 1080), QSize(1280, 720)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    Open(screen);
    const std::vector<Byte> before = MemoryImages::Snapshot();
    QScrollBar* bar = View() != nullptr ? View()->verticalScrollBar() : nullptr;
    int controls = 0;
    for (const PageCase& p : Pages()) {
      SCOPED_TRACE(p.name);
      p.button->click();
      std::vector<QWidget*> wheelTaking;
      for (QComboBox* b : p.page->findChildren<QComboBox*>()) wheelTaking.push_back(b);
      for (QSlider* sl : p.page->findChildren<QSlider*>()) wheelTaking.push_back(sl);
      for (QWidget* w : wheelTaking) {
        if (!w->isVisible()) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        ++controls;
        Leave();
        if (bar != nullptr) bar->setValue(0);
        const auto valueOf = [w] {
          auto* box = qobject_cast<QComboBox*>(w);
          return box != nullptr ? box->currentIndex() : static_cast<QSlider*>(w)->value();
        };
        const int value = valueOf();
        SystemWheel(w, 1);
        SystemWheel(w, 1);
        EXPECT_EQ(valueOf(), value);
        if (bar != nullptr && w->isEnabled()) {
          EXPECT_GT(bar->value(), 0);
        }
        EXPECT_FALSE(w->hasFocus());
      }
    }
    EXPECT_GT(controls, 100);
    EXPECT_EQ(Module1.MidiSpeed, 10);
    EXPECT_TRUE(MemoryImages::Snapshot() == before);
  }
}

}  // namespace
