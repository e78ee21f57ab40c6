// CONNECT, LOAD and DUMP from the Connect page's own buttons and combo boxes
// against the simulated unit: the timer handlers are called directly, except
// in the one test that lets the page's real timers run a short job.

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

#include "connect/Page_Connect.h"
#include "global/Page_Global.h"
#include "link/SysExMessages.h"
#include "support/AppFixture.h"
#include "support/FirmwareLines.h"
#include "support/MemoryImages.h"
#include "support/PageJobs.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnitKit.h"

namespace {

// The user picks a row, as the list's popup does.
void Choose(QComboBox* box, int row) {
  ASSERT_TRUE(box->isEnabled());
  box->setCurrentIndex(row);
  emit box->activated(row);
}

class TransferPageTest : public AppFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    unit = std::make_shared<SimulatedUnit>();
    unit->FillPattern(9);
    auto k = std::make_unique<SimulatedUnitKit>(unit);
    kit = k.get();
    return k;
  }
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Connect1();
    Choose(page->PMenu_MidiIn, 0);
    Choose(page->PMenu_MidiOut, 0);
    ASSERT_TRUE(page->Btn_Connect->isEnabled());
  }

  void Click(QPushButton* button) {
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
  }
  bool RunJob() { return RunPageJob(*page); }
  void Connect() {
    Click(page->Btn_Connect);
    ASSERT_TRUE(RunJob());
  }

  // Enabled states of the locked controls: the page's ten buttons and three
  // area lists, and the main window's five page buttons.
  std::vector<bool> Enabled() const {
    std::vector<bool> on;
    for (QWidget* w : std::initializer_list<QWidget*>{
             page->Btn_Search, page->Btn_Connect, page->Btn_New, page->Btn_Open, page->Btn_Load, page->Btn_Show,
             page->Btn_Firmware, page->Btn_Update, page->Btn_Save, page->Btn_Dump, page->CB_Area1, page->CB_Area2,
             page->CB_Area3, main->Btn_Preset(), main->Btn_SongSet(), main->Btn_Switch(), main->Btn_Global(),
             main->Btn_Option()})
      on.push_back(w->isEnabled());
    return on;
  }
  bool MemoryIsTheUnits() const { return unit->MemoryMatches(Module1); }
  // A firmware file holding `bytes`, for the FIRMWARE dialog to answer with.
  QString FirmwareFile(const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("tavrin.syx"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
  }
  QString Status() const { return main->Label_Connect()->text(); }

  std::shared_ptr<SimulatedUnit> unit;
  SimulatedUnitKit* kit = nullptr;
  Page_Connect* page = nullptr;
  ScriptedPrompts prompts;
  QTemporaryDir dir;
};

const QString kConnected = QStringLiteral("S/N A120834  v2.05 is connected ...");

TEST_F(TransferPageTest, ConnectLoadThenDumpAnArea) {
  Connect();
  EXPECT_EQ(Status(), kConnected);
  EXPECT_TRUE(page->Btn_Load->isEnabled());
  EXPECT_FALSE(page->Btn_Dump->isEnabled());
  EXPECT_TRUE(prompts.messages.isEmpty());

  Click(page->Btn_Load);
  EXPECT_EQ(Status(), "Loading...");
  // Locked for the job; the port menus and the slider are not part of it.
  EXPECT_EQ(Enabled(), std::vector<bool>(18, false));
  ASSERT_TRUE(RunJob());
  EXPECT_TRUE(MemoryIsTheUnits());
  EXPECT_EQ(prompts.messages, QStringList{"The Data has been successfully loaded."});
  EXPECT_EQ(main->LabelS()->text(), "175140 / 175140");
  EXPECT_EQ(main->Label_Percent()->text(), "100 %");
  EXPECT_TRUE(main->Btn_Preset()->isEnabled());
  EXPECT_TRUE(main->Btn_Option()->isEnabled());
  EXPECT_TRUE(page->Btn_Save->isEnabled());
  EXPECT_TRUE(page->Btn_Dump->isEnabled());  // connected, and now there is data
  EXPECT_TRUE(page->CB_Area1->isEnabled());
  EXPECT_TRUE(page->Btn_Search->isEnabled());
  ASSERT_TRUE(page->Tmr_Disp->isActive());
  page->Tmr_Disp_Action();
  EXPECT_EQ(Status(), kConnected);
  EXPECT_EQ(main->Label_Percent()->text(), "");
  EXPECT_FALSE(page->Tmr_Disp->isActive());

  // An edit, then the switch pages 2 and 3 go back to the unit.
  Module1.DataSwitch[15][3] = 0x55;
  Module1.DataPageTitle[20] = 0x41;
  Choose(page->CB_Area1, 4);
  Choose(page->CB_Area2, 1);
  Choose(page->CB_Area3, 1);
  prompts.confirmAnswers = {true};
  prompts.messages.clear();
  unit->Received.clear();
  Click(page->Btn_Dump);
  EXPECT_EQ(prompts.confirms, QStringList{" Do you want to continue?"});
  EXPECT_EQ(Status(), "Dumping...");
  EXPECT_EQ(page->Add, (std::array<std::int64_t, 4>{4, 1, 1, 0}));
  EXPECT_EQ(page->TxParameter, 44);
  ASSERT_TRUE(RunJob());
  EXPECT_EQ(prompts.messages, QStringList{"The Data has been successfully dumped."});
  EXPECT_EQ(unit->ItemsStored, 21);
  EXPECT_EQ(unit->Received.size(), 45u);  // 44 block messages and the dump end
  EXPECT_EQ(unit->Received.back(), DumpEnd());
  EXPECT_EQ(unit->Record(3, 15)[3], 0x55);
  EXPECT_EQ(unit->Record(4, 0)[20], 0x41);
  EXPECT_EQ(main->LabelS()->text(), "0044 / 0044");
  // The area choice outlives the job.
  EXPECT_TRUE(page->CB_Area2->isEnabled());
  EXPECT_EQ(page->CB_Area2->currentIndex(), 1);
}

TEST_F(TransferPageTest, DumpAllAfterNewWritesTheWholeImage) {
  Connect();
  prompts.confirmAnswers = {true};
  Click(page->Btn_New);
  ASSERT_TRUE(page->Btn_Dump->isEnabled());
  prompts.confirmAnswers = {true};
  Click(page->Btn_Dump);
  ASSERT_TRUE(RunJob());
  EXPECT_EQ(unit->ItemsStored, 1243);
  EXPECT_EQ(unit->DumpEnds, 1);
  EXPECT_TRUE(MemoryIsTheUnits());
  EXPECT_EQ(main->LabelS()->text(), "3892 / 3892");
  EXPECT_EQ(prompts.messages.last(), "The Data has been successfully dumped.");
}

TEST_F(TransferPageTest, FailedOpenLeavesEveryControlAsItWas) {
  const auto before = Enabled();
  kit->FailOpenInput = 1;
  Click(page->Btn_Connect);
  EXPECT_EQ(prompts.messages, QStringList{"Check MIDI Device !!!"});
  EXPECT_EQ(Enabled(), before);
  EXPECT_EQ(Status(), "Not Connected ...");
  EXPECT_FALSE(page->Tmr_Tx->isActive());
  EXPECT_FALSE(page->Tmr_Rx->isActive());
  // And the next try works.
  Connect();
  EXPECT_EQ(Status(), kConnected);
}

TEST_F(TransferPageTest, SilentUnitLeavesTheEditorNotConnected) {
  Connect();
  unit->Silent = -1;
  const int before = unit->IdentityRequests;
  Click(page->Btn_Connect);
  ASSERT_TRUE(RunJob());
  EXPECT_EQ(unit->IdentityRequests - before, 3);
  EXPECT_EQ(prompts.messages, QStringList{"No Response !!!"});
  EXPECT_EQ(Status(), "Not Connected ...");
  EXPECT_FALSE(page->Btn_Load->isEnabled());
  EXPECT_TRUE(page->Btn_Connect->isEnabled());
  EXPECT_EQ(main->Label_Percent()->text(), "");
  EXPECT_EQ(Module1.ChkBitConnect, 0);
}

TEST_F(TransferPageTest, OldFirmwareTurnsLoadAndDumpOff) {
  prompts.confirmAnswers = {true};
  Click(page->Btn_New);
  Connect();
  ASSERT_TRUE(page->Btn_Dump->isEnabled());
  unit->ReportOldFirmware();
  Click(page->Btn_Connect);
  ASSERT_TRUE(RunJob());
  EXPECT_EQ(prompts.messages, QStringList{"Please, Update to the latest firmware !!!"});
  EXPECT_EQ(Status(), "S/N A120834  v1.99 is connected ...");
  EXPECT_FALSE(page->Btn_Load->isEnabled());
  EXPECT_FALSE(page->Btn_Dump->isEnabled());
  EXPECT_FALSE(page->CB_Area1->isEnabled());
  page->Tmr_Disp_Action();
  EXPECT_EQ(Status(), "Not Connected...");
}

TEST_F(TransferPageTest, ShortJobsOnTheRealTimers) {
  // CONNECT, then the global settings alone, with every tick from the
  // page's own timers; the waits are bounds, not measurements.
  Click(page->Btn_Connect);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Status() == kConnected && !page->Tmr_Rx->isActive(); }, 20000));
  prompts.confirmAnswers = {true};
  Click(page->Btn_New);
  Module1.DataGlobal[7] = 0x33;
  Choose(page->CB_Area1, 5);
  prompts.confirmAnswers = {true};
  Click(page->Btn_Dump);
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.messages.contains("The Data has been successfully dumped."); },
                              20000));
  EXPECT_EQ(unit->ItemsStored, 1);
  EXPECT_EQ(unit->Record(5, 0)[7], 0x33);
  EXPECT_EQ(unit->DumpEnds, 1);
  // The status comes back by itself once the reset timer has run.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Status() == kConnected; }, 20000));
  EXPECT_EQ(main->Label_Percent()->text(), "");
  EXPECT_FALSE(page->Tmr_Disp->isActive());
}

TEST_F(TransferPageTest, FirmwareThenUpdateFromTheButtons) {
  QByteArray line(20, 0x22);
  line[0] = static_cast<char>(0xF0);
  line[19] = static_cast<char>(0xF7);
  QByteArray last = line;
  last[13] = '0';
  last[14] = '1';
  const QString path = FirmwareFile(line + line + last + line);
  unit->FirmwareMode = true;
  ASSERT_FALSE(page->Btn_Update->isEnabled());
  prompts.openAnswers = {path};
  Click(page->Btn_Firmware);
  EXPECT_EQ(prompts.fileTypes, QStringList{"Syx File (*.syx)"});
  EXPECT_EQ(Status(), "Firmware Loading...");
  EXPECT_EQ(page->FirmwareLine, 2);
  EXPECT_EQ(page->FirmwareRow[2], 19);
  ASSERT_TRUE(page->Btn_Update->isEnabled());

  Click(page->Btn_Update);
  EXPECT_EQ(Status(), "Firmware Updating...");
  EXPECT_FALSE(page->Btn_Update->isEnabled());
  ASSERT_TRUE(RunJob());
  EXPECT_EQ(unit->FirmwareLines.size(), 3u);
  EXPECT_EQ(prompts.messages, QStringList{"The firmware has been successfully sent."});
  EXPECT_EQ(main->LabelS()->text(), "0003 / 0003");
  EXPECT_TRUE(page->Btn_Update->isEnabled());
  page->Tmr_Disp_Action();
  EXPECT_EQ(Status(), "Not Connected ...");

  // After SEARCH the ports must be chosen again, for both buttons.
  Click(page->Btn_Search);
  prompts.messages.clear();
  Click(page->Btn_Firmware);
  Click(page->Btn_Update);
  EXPECT_EQ(prompts.messages, (QStringList{"Select MIDI IN and OUT !!!", "Select MIDI IN and OUT !!!"}));
  EXPECT_EQ(prompts.fileTypes.size(), 1);
}

// The periods of the send and receive timers follow MIDI SPEED as it stands
// when a job starts, before its first step.
TEST_F(TransferPageTest, EachJobStartsAtTheSpeedOfTheSlider) {
  const struct {
    int slider;
    int period;
  } speeds[] = {{0, 30}, {12, 18}, {20, 10}};
  QPushButton* jobs[] = {page->Btn_Connect, page->Btn_Load, page->Btn_Connect};
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(page->Slider1, Qt::Key_Home);  // the user's own moves
    for (int k = 0; k < speeds[i].slider; ++k) QTest::keyClick(page->Slider1, Qt::Key_Right);
    ASSERT_EQ(page->Slider1->value(), speeds[i].slider);
    prompts.confirmAnswers = {true};
    Click(jobs[i]);
    EXPECT_EQ(page->Tmr_Tx->interval(), speeds[i].period) << i;
    EXPECT_EQ(page->Tmr_Rx->interval(), speeds[i].period) << i;
    ASSERT_TRUE(RunJob());
  }
  EXPECT_EQ(prompts.messages, QStringList{"The Data has been successfully loaded."});
}

// FIRMWARE and UPDATE need both ports: after SEARCH, one chosen port is not
// enough for either.
TEST_F(TransferPageTest, FirmwareAndUpdateRefuseOnePortAlone) {
  prompts.openAnswers = {FirmwareFile(QByteArray::fromHex("f0112233f7f0445566f7"))};
  Click(page->Btn_Firmware);
  ASSERT_TRUE(page->Btn_Update->isEnabled());
  unit->FirmwareMode = true;
  for (QComboBox* chosen : {page->PMenu_MidiIn, page->PMenu_MidiOut}) {
    Click(page->Btn_Search);
    Choose(chosen, 0);
    prompts.messages.clear();
    Click(page->Btn_Firmware);
    Click(page->Btn_Update);
    EXPECT_EQ(prompts.messages, (QStringList{"Select MIDI IN and OUT !!!", "Select MIDI IN and OUT !!!"}))
        << chosen->objectName().toStdString();
    EXPECT_FALSE(page->Tmr_Tx->isActive());
  }
  EXPECT_EQ(prompts.fileTypes.size(), 1);
  EXPECT_TRUE(unit->FirmwareLines.empty());
}

// A job started while a copy on the Global page still shows "Copying..."
// must not take that text for the status to come back to.
TEST_F(TransferPageTest, JobDuringTheCopyAnimationKeepsTheRealStatus) {
  ScriptedPrompts prompts;
  Connect();
  const QString connected = main->Label_Connect()->text();
  Click(page->Btn_Load);
  ASSERT_TRUE(RunJob());
  page->Tmr_Disp_Action();
  ASSERT_EQ(main->Label_Connect()->text(), connected);

  Page_Global* global = main->Page_Global1();
  prompts.confirmAnswers = {true, true};
  global->Btn_CopySong_Action();
  ASSERT_EQ(main->Label_Connect()->text(), QStringLiteral("Copying..."));
  Click(page->Btn_Load);
  ASSERT_TRUE(RunJob());
  for (int tick = 0; tick < 100 && global->Timer1->isActive(); ++tick) global->Timer1_Action();
  page->Tmr_Disp_Action();
  EXPECT_EQ(main->Label_Connect()->text(), connected);
}

// Closing asks nothing when the images are what the unit holds: after a
// LOAD, a DUMP of all data, or a DUMP of an area for the records it sent.
TEST_F(TransferPageTest, ClosingAfterLoadOrDumpAsksOnlyAboutWhatTheUnitLacks) {
  Connect();
  Click(page->Btn_Load);
  ASSERT_TRUE(RunJob());
  EXPECT_TRUE(main->close());

  // Edits inside the area and in the records just outside it, before FROM
  // and after TO; after the area's DUMP only those outside are left, each
  // of them alone makes closing ask, and undoing them by hand leaves nothing.
  const struct {
    const char* area;
    int areaRow, fromRow, toRow;
    Byte* inside;
    Byte* inside2;
    Byte* before;
    Byte* after;
  } areas[] = {
      {"PRESET", 1, 3, 2, &Module1.DataPreset[5][112], &Module1.DataPreset[3][0], &Module1.DataPreset[2][127],
       &Module1.DataPreset[6][0]},
      {"SONG", 2, 10, 0, &Module1.DataSong[10][0], &Module1.DataSong[10][63], &Module1.DataSong[9][63],
       &Module1.DataSong[11][0]},
      {"SET", 3, 1, 57, &Module1.DataSet[58][127], &Module1.DataSet[1][5], &Module1.DataSet[0][127],
       &Module1.DataSet[59][0]},
      {"SWITCH", 4, 1, 1, &Module1.DataSwitch[29][3], &Module1.DataPageTitle[20], &Module1.DataSwitch[9][63],
       &Module1.DataSwitch[30][0]},
      {"GLOBAL", 5, -1, -1, &Module1.DataGlobal[9], &Module1.DataGlobal[0], &Module1.DataPreset[640][0],
       &Module1.DataSong[0][0]},
  };
  for (const auto& a : areas) {
    SCOPED_TRACE(a.area);
    const Byte wasBefore = *a.before;
    const Byte wasAfter = *a.after;
    *a.before = static_cast<Byte>(wasBefore ^ 1);
    *a.after = static_cast<Byte>(wasAfter ^ 1);
    *a.inside = static_cast<Byte>(*a.inside ^ 1);
    *a.inside2 = static_cast<Byte>(*a.inside2 ^ 2);
    Choose(page->CB_Area1, a.areaRow);
    if (a.fromRow >= 0) {
      Choose(page->CB_Area2, a.fromRow);
      Choose(page->CB_Area3, a.toRow);
    }
    prompts.confirmAnswers = {true};
    Click(page->Btn_Dump);
    ASSERT_TRUE(RunJob());
    ASSERT_EQ(prompts.messages.last(), "The Data has been successfully dumped.");

    prompts.saveQuestions.clear();
    EXPECT_FALSE(main->close());  // both edits outside: Cancel
    *a.before = wasBefore;
    EXPECT_FALSE(main->close());  // the one after TO alone
    EXPECT_EQ(prompts.saveQuestions.size(), 2);
    *a.before = static_cast<Byte>(wasBefore ^ 1);
    *a.after = wasAfter;
    EXPECT_FALSE(main->close());  // the one before FROM alone
    EXPECT_EQ(prompts.saveQuestions.size(), 3);
    *a.before = wasBefore;
    EXPECT_TRUE(main->close());
    EXPECT_EQ(prompts.saveQuestions.size(), 3);
  }

  Module1.DataSet[0][0] ^= 1;
  Choose(page->CB_Area1, 0);
  prompts.confirmAnswers = {true};
  Click(page->Btn_Dump);
  ASSERT_TRUE(RunJob());
  prompts.saveQuestions.clear();
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(prompts.saveQuestions.isEmpty());
  EXPECT_TRUE(MemoryIsTheUnits());
}

// While LOAD, DUMP or UPDATE runs, closing first says so; Cancel lets the
// job go on, closing anyway ends it as a vanished port would, without the
// port's message and with the images as they were.
TEST_F(TransferPageTest, ClosingDuringAJobAsksFirstAndEndsItQuietly) {
  Connect();
  prompts.openAnswers = {FirmwareFile(FirmwareLine(20).repeated(30) + FirmwareLine(20, true))};
  Click(page->Btn_Firmware);
  page->Tmr_Disp_Action();
  Click(page->Btn_New);
  page->Tmr_Disp_Action();
  ASSERT_TRUE(page->Btn_Dump->isEnabled());

  const struct {
    const char* job;
    QPushButton* button;
    const char* says;
  } jobs[] = {
      {"LOAD", page->Btn_Load, "loaded from the TAVRIN"},
      {"DUMP", page->Btn_Dump, "partly written"},
      {"UPDATE", page->Btn_Update, "half-flashed"},
  };
  for (const auto& j : jobs) {
    SCOPED_TRACE(j.job);
    unit->FirmwareMode = j.button == page->Btn_Update;
    const auto images = MemoryImages::Snapshot();
    const auto enabled = Enabled();
    const QString status = Status();
    prompts.confirmAnswers = {true};
    prompts.messages.clear();
    prompts.closeQuestions.clear();
    Click(j.button);
    for (int tick = 0; tick < 20; ++tick) {
      if (page->Tmr_Tx->isActive()) page->Tmr_Tx_Action();
      else page->Tmr_Rx_Action();
    }
    ASSERT_TRUE(page->Locked());

    EXPECT_FALSE(main->close());  // Cancel: the job goes on
    ASSERT_EQ(prompts.closeQuestions.size(), 1);
    EXPECT_TRUE(prompts.closeQuestions[0].contains(QLatin1String(j.says))) << prompts.closeQuestions[0].toStdString();
    EXPECT_TRUE(prompts.closeQuestions[0].endsWith("Do you want to close anyway?"));
    EXPECT_TRUE(page->Locked());
    EXPECT_TRUE(page->Tmr_Tx->isActive() || page->Tmr_Rx->isActive());

    prompts.closeAnswers = {true};
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(page->Locked());
    for (QTimer* t : {page->Tmr_Tx, page->Tmr_Rx, page->Tmr_Err, page->Tmr_Disp}) EXPECT_FALSE(t->isActive());
    EXPECT_EQ(Enabled(), enabled);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(main->Label_Percent()->text(), "");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    EXPECT_EQ(MemoryImages::Snapshot(), images);
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
  }

  // With an edit left unsaved, the job ends first, then the edit is asked
  // about; Cancel there keeps the window, with the job already ended.
  Module1.DataGlobal[3] ^= 1;
  prompts.confirmAnswers = {true};
  Click(page->Btn_Dump);
  page->Tmr_Tx_Action();
  prompts.closeAnswers = {true};
  prompts.saveChangesAnswers = {Prompts::SaveAnswer::Cancel};
  EXPECT_FALSE(main->close());
  EXPECT_EQ(prompts.saveQuestions.size(), 1);
  EXPECT_FALSE(page->Locked());
  EXPECT_FALSE(page->Tmr_Rx->isActive());

  // A CONNECT leaves nothing half done: it ends without a question.
  Module1.DataGlobal[3] ^= 1;
  prompts.closeQuestions.clear();
  Click(page->Btn_Connect);
  ASSERT_TRUE(page->Locked());
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(prompts.closeQuestions.isEmpty());
  EXPECT_FALSE(page->Locked());
}

// A job that ends while its close question stands takes the question down
// before its own message shows, and the window stays open whatever the
// question would have answered; the user closes again if they still want to.
TEST_F(TransferPageTest, AJobThatEndsWhileItsCloseQuestionStandsTakesItDown) {
  Connect();
  Click(page->Btn_Load);
  for (int tick = 0; tick < 20; ++tick) {
    if (page->Tmr_Tx->isActive()) page->Tmr_Tx_Action();
    else page->Tmr_Rx_Action();
  }
  ASSERT_TRUE(page->Locked());

  prompts.whileCloseQuestionOpen = [this] { EXPECT_TRUE(RunJob()); };
  prompts.closeAnswers = {true};
  EXPECT_FALSE(main->close());
  EXPECT_EQ(prompts.closeQuestions.size(), 1);
  EXPECT_EQ(prompts.messagesWhenWithdrawn, QList<qsizetype>{0});
  EXPECT_EQ(prompts.messages, QStringList{"The Data has been successfully loaded."});
  EXPECT_FALSE(page->Locked());
  EXPECT_TRUE(MemoryIsTheUnits());
  EXPECT_TRUE(prompts.saveQuestions.isEmpty());

  prompts.whileCloseQuestionOpen = nullptr;
  EXPECT_TRUE(main->close());
  EXPECT_EQ(prompts.closeQuestions.size(), 1);
  EXPECT_EQ(prompts.messagesWhenWithdrawn.size(), 1);
}

}  // namespace
