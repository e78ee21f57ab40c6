// A key held down acts only where the user pressed it: a key that went down
// in another program or another window does nothing in the editor, and the
// repeats of a key never reach a box that its press brought up.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connect/Page_Connect.h"
#include "model/Module1.h"
#include "support/AppFixture.h"
#include "support/KeyboardFocus.h"
#include "support/MemoryImages.h"
#include "support/PageGestures.h"
#include "support/ScriptedPrompts.h"
#include "switch/Page_Switch.h"

namespace {

using Repeats = void (*)(Qt::Key, int, Qt::KeyboardModifiers);

// Asks whether to save as a real box does, over the main window, with Save
// as its default button. While it stands, the key that brought it up goes
// on repeating, as a key held down does; then the box is cancelled, unless
// something answered it first.
class RealSaveQuestion : public ScriptedPrompts {
 public:
  SaveAnswer AskSaveChanges(const QString& text) override {
    saveQuestions << text;
    QMessageBox box(QMessageBox::Question, QStringLiteral("TAVRIN Editor"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, MainWindow::Main());
    box.setDefaultButton(QMessageBox::Save);
    QTimer::singleShot(0, &box, [this, &box] {
      // The box's own window, not only the one under it: a transient window
      // counts as active as soon as its parent is.
      if (QTest::qWaitFor([&box] { return QGuiApplication::focusWindow() == box.windowHandle(); })) {
        repeats(key, 10, {});
        stood = box.isVisible();
      }
      if (box.isVisible()) box.reject();
    });
    const int answer = box.exec();
    // As a window manager does: the window under the box is active again.
    MainWindow::Main()->activateWindow();
    windowBack = QTest::qWaitForWindowActive(MainWindow::Main());
    if (answer == QMessageBox::Save) return SaveAnswer::Save;
    if (answer == QMessageBox::Discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
  }
  Qt::Key key = Qt::Key_Return;
  Repeats repeats = UnmarkedKeyRepeats;
  bool stood = false;
  bool windowBack = false;
};

template <class Answers>
class HeldKeysFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(ShowActive());
    main->Page_Connect1()->Btn_New->click();
  }

  // NEW again, over whatever the last case left.
  void MakeNewAgain() {
    prompts.saveChangesAnswers = {Prompts::SaveAnswer::Discard};
    prompts.confirmAnswers = {true};
    main->Page_Connect1()->Btn_New->click();
    prompts.saveChangesAnswers.clear();
    prompts.confirmAnswers.clear();
  }

  Answers prompts;
};
using HeldKeys = HeldKeysFixture<ScriptedPrompts>;
using HeldKeysOverARealBox = HeldKeysFixture<RealSaveQuestion>;

// A key held down elsewhere while the editor becomes active: its repeats and
// its release do nothing, marked or not, on a box, a button or a title
// field, and store nothing; pressed again in the editor it acts. Elsewhere is
// another window, or another program, whose keys the editor never sees (the
// same key was last pressed in the editor on that very control).
TEST_F(HeldKeys, AKeyHeldDownOutsideTheEditorDoesNothingInIt) {
  Page_Switch* switchPage = main->Page_Switch1();
  const struct {
    const char* what;
    QPushButton* pageButton;
    QWidget* control;
    Qt::Key key;
  } cases[] = {
      {"switch 1's MIDI.3 TYPE", main->Btn_Switch(), switchPage->Control<QComboBox>(QStringLiteral("ComboBox17")),
       Qt::Key_Down},
      {"SEARCH", main->Btn_Option(), main->Page_Connect1()->Btn_Search, Qt::Key_Return},
      {"the title of switch 4", main->Btn_Switch(), switchPage->Control<QLineEdit>(QStringLiteral("TF_SwTitle4")),
       Qt::Key_A},
  };
  for (const auto& c : cases)
    for (const bool otherProgram : {false, true})
      for (Repeats repeats : {KeyRepeats, UnmarkedKeyRepeats}) {
        SCOPED_TRACE(std::string(c.what) + (otherProgram ? ", another program, " : ", another window, ") +
                     NameOfRepeats(repeats));
        ASSERT_NE(c.control, nullptr);
        QTest::mouseClick(c.pageButton, Qt::LeftButton);
        ASSERT_TRUE(c.control->isEnabled());
        c.control->setFocus(Qt::TabFocusReason);
        auto* button = qobject_cast<QPushButton*>(c.control);
        QSignalSpy clicks(button != nullptr ? button : main->Btn_Option(), &QPushButton::clicked);
        if (otherProgram) KeyStroke(c.key);
        const std::vector<Byte> before = MemoryImages::Snapshot();
        const std::int64_t chosen = Module1.SwitchSelectedSw;
        const qsizetype clicked = clicks.count();

        {
          QWidget other;
          other.resize(200, 100);
          other.show();
          other.activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
          if (!otherProgram) KeyDown(c.key);
          main->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        }
        ASSERT_TRUE(Holds(c.control));
        repeats(c.key, 5, {});
        KeyUp(c.key);
        EXPECT_EQ(MemoryImages::FirstDifference(MemoryImages::Snapshot(), before), "none");
        EXPECT_EQ(clicks.count(), clicked);
        EXPECT_EQ(Module1.SwitchSelectedSw, chosen);

        KeyStroke(c.key);
        if (button != nullptr) {
          EXPECT_EQ(clicks.count(), clicked + 1);
        } else {
          EXPECT_NE(MemoryImages::FirstDifference(MemoryImages::Snapshot(), before), "none");
        }
        MakeNewAgain();
      }
}

// Return or space held on NEW over unsaved edits asks once, as the key
// comes up, and the question, a real box with Save as its default, stands
// until the user answers it: the repeats of the key that brought it up never
// answer it, and no Save As opens that nobody asked for.
TEST_F(HeldKeysOverARealBox, TheRepeatsOfAKeyNeverReachTheBoxItsPressBroughtUp) {
  QPushButton* newButton = main->Page_Connect1()->Btn_New;
  for (Repeats repeats : {KeyRepeats, UnmarkedKeyRepeats, LaggingKeyRepeats})
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      SCOPED_TRACE(QKeySequence(key).toString().toStdString() + ", " + NameOfRepeats(repeats));
      Module1.DataPreset[5][0] = Module1.KnownPreset[5][0] ^ 1;  // an edit not saved
      prompts.saveQuestions.clear();
      prompts.stood = false;
      prompts.windowBack = false;
      prompts.key = key;
      prompts.repeats = repeats;
      main->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(main));
      newButton->setFocus(Qt::TabFocusReason);
      KeyDown(key);
      repeats(key, 10, {});
      KeyUp(key);
      EXPECT_EQ(prompts.saveQuestions.size(), 1);
      EXPECT_TRUE(prompts.stood);
      EXPECT_TRUE(prompts.windowBack);
      EXPECT_TRUE(prompts.fileTypes.isEmpty());
      EXPECT_NE(Module1.DataPreset[5][0], Module1.KnownPreset[5][0]);
    }
}

// The user lets go of space on NEW over unsaved edits and at once presses
// another key or clicks SEARCH: the question comes first, as the key came up
// first, and the Tab or the click, made before the question stood, does
// nothing once it is answered, as nothing reaches a window under a question.
TEST_F(HeldKeysOverARealBox, AKeyOrClickRightAfterTheReleaseComesAfterTheQuestionAndDoesNothing) {
  QPushButton* newButton = main->Page_Connect1()->Btn_New;
  QPushButton* search = main->Page_Connect1()->Btn_Search;
  ASSERT_TRUE(search->isEnabled());
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click ? "a click" : "a Tab");
    Module1.DataPreset[5][0] = Module1.KnownPreset[5][0] ^ 1;  // an edit not saved
    prompts.saveQuestions.clear();
    prompts.windowBack = false;
    prompts.key = Qt::Key_Space;
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    newButton->setFocus(Qt::TabFocusReason);
    QSignalSpy searches(search, &QPushButton::clicked);
    const QPoint overSearch = search->mapTo(main, search->rect().center());
    if (click) QTest::mouseMove(main->windowHandle(), overSearch);
    KeyDown(Qt::Key_Space);
    QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Space);  // no moment without keys follows
    if (click) {
      QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, overSearch);
    } else {
      KeyDown(Qt::Key_Tab);
    }
    EXPECT_EQ(prompts.saveQuestions.size(), 1);
    EXPECT_TRUE(prompts.windowBack);
    if (!click) KeyUp(Qt::Key_Tab);
    EXPECT_TRUE(newButton->hasFocus());
    EXPECT_EQ(searches.count(), 0);
    EXPECT_TRUE(prompts.fileTypes.isEmpty());
  }
}

}  // namespace
