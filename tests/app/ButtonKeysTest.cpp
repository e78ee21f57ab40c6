// Return and keypad Enter press a focused push button of the main window as
// space does: the button goes down with the key and clicks as it comes up,
// once however long the key is held.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "connect/Page_Connect.h"
#include "global/Page_Global.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"
#include "support/KeyboardFocus.h"
#include "support/PageGestures.h"
#include "support/ScriptedPrompts.h"
#include "switch/Page_Switch.h"

namespace {

class ButtonKeys : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(ShowActive());
    main->Page_Connect1()->Btn_New->click();
  }

  std::vector<QPushButton*> PageButtons() const {
    return {main->Btn_Preset(), main->Btn_SongSet(), main->Btn_Switch(), main->Btn_Global(), main->Btn_Option()};
  }

  ScriptedPrompts prompts;
};

// Round the Tab chain of every page: each push button it stops at, the
// page's own and the page buttons, goes down with Return and with Enter and
// clicks nothing before the key comes up; Escape lets it up unpressed, as
// after space. Every button of every page is among them.
TEST_F(ButtonKeys, ReturnAndEnterPutEveryButtonOfEveryPageDownAsSpaceDoes) {
  for (QPushButton* pageButton : PageButtons()) {
    SCOPED_TRACE(pageButton->objectName().toStdString());
    QTest::mouseClick(pageButton, Qt::LeftButton);
    QWidget* page = nullptr;
    for (QWidget* p : std::initializer_list<QWidget*>{main->Page_Preset1(), main->Page_SongSet1(),
                                                      main->Page_Switch1(), main->Page_Global1(),
                                                      main->Page_Connect1()})
      if (p->isVisible()) page = p;
    ASSERT_NE(page, nullptr);
    std::set<QPushButton*> expected;
    for (QPushButton* b : page->findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled()) expected.insert(b);
    for (QPushButton* b : PageButtons()) expected.insert(b);

    std::set<QPushButton*> tried;
    KeyStroke(Qt::Key_Tab);
    QWidget* entered = QApplication::focusWidget();
    for (int n = 0; n < 400; ++n) {
      if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
        SCOPED_TRACE(button->objectName().toStdString());
        tried.insert(button);
        QSignalSpy clicks(button, &QPushButton::clicked);
        for (const ButtonKey& key : {kReturn, kEnter}) {
          SCOPED_TRACE(key.name);
          KeyDown(key.key, key.modifiers);
          EXPECT_TRUE(button->isDown());
          KeyStroke(Qt::Key_Escape);
          EXPECT_FALSE(button->isDown());
          KeyUp(key.key, key.modifiers);
        }
        EXPECT_EQ(clicks.count(), 0);
        ASSERT_TRUE(button->hasFocus());
      }
      KeyStroke(Qt::Key_Tab);
      if (QApplication::focusWidget() == entered) break;
    }
    EXPECT_EQ(tried, expected);
    EXPECT_TRUE(prompts.confirms.isEmpty() && prompts.fileTypes.isEmpty() && prompts.messages.isEmpty());
  }
}

// A key held on a button clicks it once, as it finally comes up, whatever
// repeats the keyboard sends meanwhile, marked by Qt or not: space, Return
// and Enter alike, on a page button, on SAVE (which carries the default
// mark), on PAGE + of the Switch page and on NEW over unsaved edits, whose
// question comes once and is answered by nothing but the user.
TEST_F(ButtonKeys, AHeldKeyPressesAButtonOnceAsItFinallyComesUp) {
  Page_Connect* connect = main->Page_Connect1();
  auto* nextPage = main->Page_Switch1()->Control<QPushButton>(QStringLiteral("Btn_Inc"));
  ASSERT_NE(nextPage, nullptr);
  const struct {
    const char* what;
    QPushButton* pageButton;  // shows the button's page
    QPushButton* button;
  } cases[] = {{"a page button", main->Btn_Option(), main->Btn_Switch()},
               {"SAVE", main->Btn_Option(), connect->Btn_Save},
               {"PAGE +", main->Btn_Switch(), nextPage},
               {"NEW over unsaved edits", main->Btn_Option(), connect->Btn_New}};
  for (const auto& c : cases)
    for (auto repeats : {KeyRepeats, UnmarkedKeyRepeats, LaggingKeyRepeats})
      for (const ButtonKey& key : {kSpace, kReturn, kEnter}) {
        SCOPED_TRACE(std::string(c.what) + ", " + key.name + ", " + NameOfRepeats(repeats));
        QTest::mouseClick(c.pageButton, Qt::LeftButton);
        c.button->setFocus(Qt::TabFocusReason);
        Module1.DataPreset[5][0] = Module1.KnownPreset[5][0] ^ 1;  // an edit not saved
        const std::int64_t switchPage = Module1.SwitchPgNr;
        QSignalSpy clicks(c.button, &QPushButton::clicked);
        KeyDown(key.key, key.modifiers);
        repeats(key.key, 10, key.modifiers);
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_TRUE(prompts.fileTypes.isEmpty() && prompts.saveQuestions.isEmpty());
        KeyUp(key.key, key.modifiers);
        EXPECT_EQ(clicks.count(), 1);
        if (c.button == nextPage) {
          EXPECT_EQ(Module1.SwitchPgNr, switchPage + 1);
        } else if (c.button == connect->Btn_Save) {
          EXPECT_EQ(prompts.fileTypes.size(), 1);  // the save dialog, cancelled
        } else if (c.button == connect->Btn_New) {
          EXPECT_EQ(prompts.saveQuestions.size(), 1);  // cancelled
          EXPECT_TRUE(prompts.fileTypes.isEmpty());
        } else {
          EXPECT_TRUE(main->Page_Switch1()->isVisible());
        }
        if (Module1.SwitchPgNr == 5) main->Page_Switch1()->Control<QPushButton>(QStringLiteral("Btn_Dec"))->click();
        prompts.fileTypes.clear();
        prompts.folders.clear();
        prompts.saveQuestions.clear();
      }
}

// A quick double tap is two presses. A release that a button waits on to
// tell it from a repeat's reaches it before the next key or click, or after
// a moment without keys: a click at once elsewhere takes the focus only
// after the button has clicked.
TEST_F(ButtonKeys, ADoubleTapPressesTwiceAndAReleaseWaitsNoLongerThanTheNextKeyOrClick) {
  QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
  auto* nextPage = main->Page_Switch1()->Control<QPushButton>(QStringLiteral("Btn_Inc"));
  ASSERT_NE(nextPage, nullptr);
  ASSERT_EQ(Module1.SwitchPgNr, 0);
  nextPage->setFocus(Qt::TabFocusReason);
  QSignalSpy clicks(nextPage, &QPushButton::clicked);
  KeyStroke(Qt::Key_Space);
  KeyStroke(Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(Module1.SwitchPgNr, 2);

  KeyDown(Qt::Key_Return);
  QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Return);
  KeyStroke(Qt::Key_Tab);
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_FALSE(nextPage->hasFocus());

  nextPage->setFocus(Qt::TabFocusReason);
  KeyDown(Qt::Key_Space);
  QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 4; }));
  EXPECT_EQ(Module1.SwitchPgNr, 4);

  auto* pageTitle = main->Page_Switch1()->Control<QLineEdit>(QStringLiteral("TF_PgTitle"));
  ASSERT_NE(pageTitle, nullptr);
  nextPage->setFocus(Qt::TabFocusReason);
  KeyDown(Qt::Key_Return);
  QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Return);
  QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, pageTitle->mapTo(main, pageTitle->rect().center()));
  EXPECT_EQ(clicks.count(), 5);
  EXPECT_EQ(Module1.SwitchPgNr, 5);
  EXPECT_TRUE(pageTitle->hasFocus());
}

// A single tap, a key that goes down and comes up with no key or click
// after it, presses the button through the held-key rule's own wait, sooner
// than a person notices: before a timer of 200 ms started as the key comes
// up. The event loop runs timers in the order they fall due, however busy
// the machine, so the bound holds on a loaded one too.
TEST_F(ButtonKeys, ASingleTapPressesTheButtonSoonerThanAPersonNotices) {
  QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
  auto* nextPage = main->Page_Switch1()->Control<QPushButton>(QStringLiteral("Btn_Inc"));
  ASSERT_NE(nextPage, nullptr);
  QSignalSpy clicks(nextPage, &QPushButton::clicked);
  int taps = 0;
  for (const ButtonKey& key : {kSpace, kReturn, kEnter}) {
    SCOPED_TRACE(key.name);
    nextPage->setFocus(Qt::TabFocusReason);
    KeyDown(key.key, key.modifiers);
    QTest::keyRelease(static_cast<QWidget*>(nullptr), key.key, key.modifiers);
    NoteKeyUp(key.key, key.modifiers);
    ++taps;
    qsizetype clicksAtBound = -1;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bound, &QTimer::timeout, [&] { clicksAtBound = clicks.count(); });
    bound.start(200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicksAtBound >= 0; }, 10000));
    EXPECT_EQ(clicksAtBound, taps);
    EXPECT_EQ(Module1.SwitchPgNr, taps);
  }
}

// A key that comes up over a button it never pressed presses nothing: the
// Return that answered a question box comes up over the button the focus
// went back to.
TEST_F(ButtonKeys, AKeyReleasedOverAButtonItDidNotPressPressesNothing) {
  QTest::mouseClick(main->Btn_Global(), Qt::LeftButton);
  auto* copy = main->Page_Global1()->findChild<QPushButton*>(QStringLiteral("Btn_CopySong"));
  ASSERT_NE(copy, nullptr);
  copy->setFocus(Qt::TabFocusReason);
  QSignalSpy clicks(copy, &QPushButton::clicked);
  for (const ButtonKey& key : {kSpace, kReturn, kEnter}) {
    SCOPED_TRACE(key.name);
    KeyUp(key.key, key.modifiers);
    EXPECT_EQ(clicks.count(), 0);
  }
  KeyStroke(Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
