// Return and keypad Enter press a focused push button of the main window as
// space does: the button goes down with the key and clicks as it comes up,
// once however long the key is held.

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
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

// A key held on a button clicks it once, as it comes up, whatever repeats
// the keyboard sends meanwhile: space, Return and Enter alike, on SAVE
// (which carries the default mark) and on PAGE + of the Switch page.
TEST_F(ButtonKeys, AHeldKeyPressesAButtonOnceAsItComesUp) {
  Page_Connect* connect = main->Page_Connect1();
  auto* nextPage = main->Page_Switch1()->Control<QPushButton>(QStringLiteral("Btn_Inc"));
  ASSERT_NE(nextPage, nullptr);
  const struct {
    QPushButton* pageButton;
    QPushButton* button;
  } cases[] = {{main->Btn_Option(), connect->Btn_Save}, {main->Btn_Switch(), nextPage}};
  for (const auto& c : cases) {
    for (const ButtonKey& key : {kSpace, kReturn, kEnter}) {
      SCOPED_TRACE(c.button->objectName().toStdString() + ", " + key.name);
      QTest::mouseClick(c.pageButton, Qt::LeftButton);
      c.button->setFocus(Qt::TabFocusReason);
      const std::int64_t switchPage = Module1.SwitchPgNr;
      QSignalSpy clicks(c.button, &QPushButton::clicked);
      KeyDown(key.key, key.modifiers);
      KeyRepeats(key.key, 5, key.modifiers);
      EXPECT_EQ(clicks.count(), 0);
      EXPECT_TRUE(prompts.fileTypes.isEmpty());
      KeyUp(key.key, key.modifiers);
      EXPECT_EQ(clicks.count(), 1);
      if (c.button == nextPage) {
        EXPECT_NE(Module1.SwitchPgNr, switchPage);
      } else {
        EXPECT_EQ(prompts.fileTypes.size(), 1);  // the save dialog, cancelled
      }
      prompts.fileTypes.clear();
      prompts.folders.clear();
    }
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
