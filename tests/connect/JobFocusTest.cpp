// Where the keyboard focus goes when a job of the Connect page ends: the
// lock around the job takes it from the button that started it, and the
// end of the job gives it back, once the boxes the job ends with are closed,
// where the user had put it there and has not put it elsewhere meanwhile.

#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "form/ScreenFit.h"
#include "form/WindowFocus.h"
#include "support/AppFixture.h"
#include "support/FirmwareLines.h"
#include "support/KeyboardFocus.h"
#include "support/PageJobs.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnitKit.h"

namespace {

// Answers as ScriptedPrompts does, and notes where the focus lay as each
// message showed. With `realBoxes` each message stands as a real modal box
// over the window, which the user answers with Return.
class JobPrompts : public ScriptedPrompts {
 public:
  void Message(const QString& text) override {
    ScriptedPrompts::Message(text);
    focusAtMessages.push_back(FocusedControl(MainWindow::Main()));
    if (!realBoxes) return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("TAVRIN Editor"), text, QMessageBox::Ok,
                    MainWindow::Main());
    QTimer::singleShot(0, &box, [&box] {
      if (QTest::qWaitForWindowActive(&box))
        QTest::keyClick(&box, Qt::Key_Return);
      else
        box.reject();
    });
    box.exec();
  }
  bool realBoxes = false;
  std::vector<QWidget*> focusAtMessages;
};

class JobFocus : public AppFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    unit = std::make_shared<SimulatedUnit>();
    unit->FillPattern(5);
    return std::make_unique<SimulatedUnitKit>(unit);
  }
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Connect1();
    ASSERT_TRUE(ShowActive());
    for (QComboBox* ports : {page->PMenu_MidiIn, page->PMenu_MidiOut}) {
      ports->setCurrentIndex(0);
      emit ports->activated(0);
    }
  }

  // The jobs' preparations, done from the buttons as a user does them.
  void Connect() {
    page->Btn_Connect->click();
    ASSERT_TRUE(RunPageJob(*page));
  }
  void ConnectWithData() {
    prompts.confirmAnswers = {true};
    page->Btn_New->click();
    Connect();
    ASSERT_TRUE(page->Btn_Dump->isEnabled());
  }
  void PickFirmware() {
    const QString path = dir.filePath(QStringLiteral("firmware.syx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(FirmwareLine(20) + FirmwareLine(20) + FirmwareLine(20, true));
    file.close();
    unit->FirmwareMode = true;
    prompts.openAnswers = {path};
    page->Btn_Firmware->click();
    ASSERT_TRUE(page->Btn_Update->isEnabled());
  }

  std::shared_ptr<SimulatedUnit> unit;
  Page_Connect* page = nullptr;
  JobPrompts prompts;
  QTemporaryDir dir;
};

// Each job started by a key on its focused button: the lock takes the focus
// (no control holds it while the job runs, nor as its message shows), and
// the end gives it back to the button, with its ring, once the message is
// answered: after a job that went well, one that failed, and one whose
// message stood as a real box over the window.
TEST_F(JobFocus, AJobStartedByAKeyGivesTheFocusBackToItsButtonAtItsEnd) {
  const struct {
    const char* what;
    std::function<void()> prepare;
    QPushButton* Page_Connect::*button;
    ButtonKey key;
    QString message;  // the last the job shows; none for a plain CONNECT
    bool realBox;
  } jobs[] = {
      {"CONNECT", [] {}, &Page_Connect::Btn_Connect, kSpace, QString(), false},
      {"CONNECT to a silent unit", [this] { unit->Silent = -1; }, &Page_Connect::Btn_Connect, kReturn,
       QStringLiteral("No Response !!!"), false},
      {"LOAD", [this] { Connect(); }, &Page_Connect::Btn_Load, kReturn,
       QStringLiteral("The Data has been successfully loaded."), false},
      {"LOAD, a real box", [this] { Connect(); }, &Page_Connect::Btn_Load, kSpace,
       QStringLiteral("The Data has been successfully loaded."), true},
      {"DUMP", [this] { ConnectWithData(); }, &Page_Connect::Btn_Dump, kEnter,
       QStringLiteral("The Data has been successfully dumped."), false},
      {"UPDATE", [this] { PickFirmware(); }, &Page_Connect::Btn_Update, kSpace,
       QStringLiteral("The firmware has been successfully sent."), false},
  };
  for (const auto& job : jobs) {
    SCOPED_TRACE(std::string(job.what) + " by " + job.key.name);
    TearDown();
    SetUp();
    job.prepare();
    QPushButton* button = page->*job.button;
    FocusNoControl(main);
    ASSERT_TRUE(TabTo(button));
    prompts.messages.clear();
    prompts.focusAtMessages.clear();
    prompts.confirmAnswers = {true};
    prompts.realBoxes = job.realBox;
    KeyStroke(job.key.key, job.key.modifiers);
    ASSERT_TRUE(page->Locked());
    EXPECT_TRUE(NoControlHolds(main));
    ASSERT_TRUE(RunPageJob(*page));
    prompts.realBoxes = false;
    if (job.message.isEmpty()) {
      EXPECT_TRUE(prompts.messages.isEmpty());
    } else {
      ASSERT_FALSE(prompts.messages.isEmpty());
      EXPECT_EQ(prompts.messages.last(), job.message);
      for (QWidget* focus : prompts.focusAtMessages) EXPECT_EQ(focus, nullptr);
    }
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_TRUE(Holds(button));
    EXPECT_TRUE(RingShows(button));
  }
}

// Where the user has put the focus elsewhere while the job ran, it stays
// there when the job ends.
TEST_F(JobFocus, TheFocusTheUserMovedDuringTheJobStaysWhereItIs) {
  Connect();
  FocusNoControl(main);
  ASSERT_TRUE(TabTo(page->Btn_Load));
  KeyStroke(Qt::Key_Space);
  ASSERT_TRUE(page->Locked());
  page->Tmr_Tx_Action();
  KeyStroke(Qt::Key_Tab);  // the first control the lock leaves enabled
  QWidget* chosen = FocusedControl(main);
  ASSERT_NE(chosen, nullptr);
  ASSERT_NE(chosen, page->Btn_Load);
  ASSERT_TRUE(RunPageJob(*page));
  EXPECT_EQ(prompts.messages.last(), "The Data has been successfully loaded.");
  EXPECT_EQ(FocusedControl(main), chosen);
}

// The end of a job gives the focus only to the job's own button, and only
// where the user had put it there: a job started by a click that left the
// focus where it was (on no control, or on another button the lock took it
// from) ends with no control focused. A click that focused the button
// counts as the user's.
TEST_F(JobFocus, TheEndOfAJobFocusesOnlyTheButtonTheUserHadFocused) {
  Connect();
  const struct {
    const char* what;
    std::function<void()> start;
    bool backOnLoad;
  } cases[] = {
      {"no control focused",
       [this] {
         FocusNoControl(main);
         page->Btn_Load->click();
       },
       false},
      {"SAVE focused",
       [this] {
         prompts.confirmAnswers = {true};
         page->Btn_New->click();
         FocusNoControl(main);
         ASSERT_TRUE(TabTo(page->Btn_Save));
         prompts.confirmAnswers = {true};
         page->Btn_Load->click();
       },
       false},
      {"LOAD clicked",
       [this] {
         prompts.confirmAnswers = {true};
         QTest::mouseClick(page->Btn_Load, Qt::LeftButton);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.start();
    ASSERT_TRUE(page->Locked());
    ASSERT_TRUE(RunPageJob(*page));
    ASSERT_FALSE(page->Locked());
    if (c.backOnLoad)
      EXPECT_TRUE(Holds(page->Btn_Load));
    else
      EXPECT_TRUE(NoControlHolds(main));
  }
}

// On a screen too small for the window, the focus that goes back to the
// job's button moves no view: the user has scrolled the page away from the
// button while the job ran, and the page stays where the user put it until
// a key acts on the button.
TEST_F(JobFocus, TheFocusGoingBackAtAJobsEndLeavesAScrolledViewWhereItIs) {
  // The screen's room goes back for the tests after this one, however it ends.
  struct KeptRoom {
    QSize size = AvailableScreenSize(nullptr);
    ~KeptRoom() { SetAvailableScreenSize(size); }
  } kept;
  TearDown();
  SetAvailableScreenSize(QSize(1024, 600));
  SetUp();
  auto* view = main->findChild<QScrollArea*>();
  ASSERT_NE(view, nullptr);
  QScrollBar* across = view->horizontalScrollBar();
  ASSERT_GT(across->maximum(), 0);
  Connect();
  FocusNoControl(main);
  ASSERT_TRUE(TabTo(page->Btn_Load));
  ASSERT_GT(across->value(), 0);  // Tab brought LOAD, at the right, into view
  KeyStroke(Qt::Key_Space);
  ASSERT_TRUE(page->Locked());
  across->setValue(0);
  ASSERT_TRUE(RunPageJob(*page));
  EXPECT_EQ(prompts.messages.last(), "The Data has been successfully loaded.");
  EXPECT_TRUE(Holds(page->Btn_Load));
  EXPECT_EQ(across->value(), 0);
}

}  // namespace
