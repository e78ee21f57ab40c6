// FIRMWARE (reading the file) and UPDATE (sending it line by line) against
// the simulated unit in firmware mode, on the virtual clock.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TransferTestBase.h"
#include "support/FifoFile.h"
#include "support/FirmwareLines.h"

namespace {


// Buttons are pressed by calling the engine's actions directly. The host then fires the timers
// those actions start, and the unit records every line that reaches it. Tests either let a whole
// job run through Update() or step it one timer at a time with FireNext, which lets them look at
// the state between a line and its acknowledgement.
class FirmwareUpdateTest : public TransferTestBase {
 protected:
  // The base must set up first, since unit and host are used right after it. The status gets a
  // known text here so that tests can tell whether a finished or failed job brings it back.
  void SetUp() override {
    TransferTestBase::SetUp();
    unit->FirmwareMode = true;
    host.status = QStringLiteral("Not Connected ...");
    ASSERT_TRUE(dir.isValid());
  }
  // A second call with the same name overwrites the first file, so a test that needs two files at
  // once must pass a name. The QFile closes on return, so the bytes are on disk before the engine
  // opens the path.
  QString File(const QByteArray& bytes, const QString& name = QStringLiteral("fw.syx")) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
  }
  // FIRMWARE with `bytes` as the chosen file; the status reset runs out.
  void ReadFirmware(const QByteArray& bytes) {
    // One entry answers one file dialog and is then used up. A further press with the list empty
    // counts as a cancelled dialog.
    host.firmwareFiles = {File(bytes)};
    engine->Btn_Firmware_Action();
    host.RunAll(*engine);
  }
  void Update() {
    engine->Btn_Update_Action();
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    ASSERT_TRUE(host.RunJob(*engine));
  }
  // The third argument differs from line to line, so a line sent twice or out of order shows in
  // the bytes. No line is an end line, so the reader keeps all of them.
  QByteArray Lines(int count) {
    QByteArray file;
    for (int i = 0; i < count; ++i) file += FirmwareLine(20, false, static_cast<char>(0x30 + i));
    return file;
  }

  QTemporaryDir dir;
};

TEST_F(FirmwareUpdateTest, FirmwareReadsTheLinesAndEnablesUpdate) {
  host.firmwareFiles = {File(FirmwareLine(20) + FirmwareLine(30, true) + FirmwareLine(25))};
  engine->Btn_Firmware_Action();
  EXPECT_EQ(host.status, "Firmware Loading...");
  // While the loading text is on show, the earlier status waits in Connect_Status. The Disp timer
  // puts it back and clears the percentage.
  EXPECT_EQ(Module1.Connect_Status, "Not Connected ...");
  EXPECT_TRUE(host.updateEnabled);
  EXPECT_EQ(host.progress, 100);
  EXPECT_EQ(host.percent, "100 %");
  EXPECT_TRUE(host.TimerActive(LinkTimer::Disp));
  EXPECT_TRUE(host.messages.isEmpty());
  // FirmwareLine is the index of the last line, not a count: reading stops at the end line, two
  // lines are kept, and the value is 1. FirmwareRow likewise holds the index of a line's last
  // byte, so 20 bytes give 19 and 30 give 29.
  EXPECT_EQ(props.FirmwareLine, 1);
  EXPECT_EQ(props.FirmwareRow[0], 19);
  EXPECT_EQ(props.FirmwareRow[1], 29);
  EXPECT_EQ(props.FirmwareBuffer[1][29], 0xF7);
  EXPECT_EQ(props.FirmwareBuffer[1][13], '0');
  ASSERT_TRUE(host.RunAll(*engine));
  EXPECT_EQ(host.status, "Not Connected ...");
  EXPECT_EQ(host.percent, "");
}

TEST_F(FirmwareUpdateTest, FirmwareNeedsBothPorts) {
  host.portsChosen = false;
  host.firmwareFiles = {File(FirmwareLine(20))};
  engine->Btn_Firmware_Action();
  EXPECT_EQ(host.messages, QStringList{"Select MIDI IN and OUT !!!"});
  // The ports are checked before the dialog opens, so the user is not asked for a file that could
  // not be used.
  EXPECT_EQ(host.fileDialogs, 0);
  EXPECT_FALSE(host.updateEnabled);
}

TEST_F(FirmwareUpdateTest, CancelledOrMissingFileChangesNothing) {
  ReadFirmware(FirmwareLine(20) + FirmwareLine(22));
  // The first read switched UPDATE on. Clearing the flag makes a wrong enabling by either of the
  // next two presses visible.
  host.updateEnabled = false;
  engine->Btn_Firmware_Action();  // cancelled
  host.firmwareFiles = {dir.filePath(QStringLiteral("missing.syx"))};
  engine->Btn_Firmware_Action();
  // One dialog each for the first read, the cancel and the missing file. A missing file is passed
  // over without a message, unlike a file with bad content.
  EXPECT_EQ(host.fileDialogs, 3);
  EXPECT_TRUE(host.messages.isEmpty());
  EXPECT_FALSE(host.updateEnabled);
  EXPECT_EQ(props.FirmwareLine, 1);
  EXPECT_EQ(host.status, "Not Connected ...");
}

struct BadFile {
  const char* name;
  QByteArray bytes;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// object's raw bytes.
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }
// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class FirmwareRefusedTest : public FirmwareUpdateTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(FirmwareRefusedTest, GivesTheBoxAndChangesNothing) {
  ReadFirmware(FirmwareLine(20) + FirmwareLine(21) + FirmwareLine(22));
  host.updateEnabled = false;  // as after a transfer that left it so
  host.status = QStringLiteral("S/N A120834  v2.05 is connected ...");
  host.firmwareFiles = {File(GetParam().bytes, QStringLiteral("bad.syx"))};
  engine->Btn_Firmware_Action();
  EXPECT_EQ(host.messages, QStringList{"Invalid Firmware File !!!"});
  EXPECT_FALSE(host.updateEnabled);
  EXPECT_FALSE(host.TimerActive(LinkTimer::Disp));
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(props.FirmwareLine, 2);
  // The third line of the earlier file has 22 bytes, so its last index is 21.
  EXPECT_EQ(props.FirmwareRow[2], 21);
  // The earlier file is still the one UPDATE sends.
  host.messages.clear();
  // The action is called directly, so the cleared updateEnabled flag does not hold it back.
  Update();
  ASSERT_EQ(unit->FirmwareLines.size(), 3u);
  EXPECT_EQ(unit->FirmwareLines[2], BytesOf(FirmwareLine(22)));
}

// 10002 lines of 4 bytes make 40008 bytes, far below the 510051 that the size check allows, so it
// is the line count that refuses this file.
QByteArray TooManyLines() {
  QByteArray file;
  for (int i = 0; i < 10002; ++i) file += FirmwareLine(4);
  return file;
}

INSTANTIATE_TEST_SUITE_P(Files, FirmwareRefusedTest,
                         ::testing::Values(BadFile{"Empty", QByteArray()}, BadFile{"NoF7", QByteArray(100, 0x05)},
                                           BadFile{"LineOf52Bytes", FirmwareLine(20) + FirmwareLine(52)},
                                           BadFile{"Lines10002", TooManyLines()}),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// A file far too large for firmware gets its answer at once, from its size:
// a 3 GB sparse file whose first line is an end line.
TEST_F(FirmwareUpdateTest, FileTooLargeForFirmwareIsRefusedAtOnce) {
  ReadFirmware(Lines(3));
  const QString path = File(FirmwareLine(20, true), QStringLiteral("huge.syx"));
  // The shift is done in qint64 because 3 << 30 is 3221225472, more than a 32-bit int holds.
  ASSERT_TRUE(QFile::resize(path, qint64{3} << 30));
  host.firmwareFiles = {path};
  engine->Btn_Firmware_Action();
  EXPECT_EQ(host.messages, QStringList{"Invalid Firmware File !!!"});
  EXPECT_EQ(host.status, "Not Connected ...");
  EXPECT_FALSE(host.TimerActive(LinkTimer::Disp));
  // Had the file been read, its first line would have ended the read and left 0 here. The 2
  // belongs to the three earlier lines.
  EXPECT_EQ(props.FirmwareLine, 2);
  EXPECT_EQ(props.FirmwareBuffer[0][1], 0x30);  // the earlier file's first line
}

// A FIFO would hold FIRMWARE in its open (and a device such as /dev/zero in
// an endless read): it is not opened, and the earlier lines stay in force.
TEST_F(FirmwareUpdateTest, FifoIsRefusedUnopened) {
  ReadFirmware(FirmwareLine(20) + FirmwareLine(21));
  // The pipe offers three valid lines, so reading it would succeed and leave FirmwareLine at 2 and
  // FirmwareRow[1] at 30. The checks below expect the earlier file's 1 and 20.
  FifoFile fifo(dir.filePath(QStringLiteral("pipe.syx")), FirmwareLine(30) + FirmwareLine(31) + FirmwareLine(32));
  ASSERT_TRUE(fifo.Made());
  host.updateEnabled = false;
  host.firmwareFiles = {dir.filePath(QStringLiteral("pipe.syx"))};
  engine->Btn_Firmware_Action();
  EXPECT_FALSE(fifo.WasOpened());
  EXPECT_EQ(host.messages, QStringList{"Invalid Firmware File !!!"});
  EXPECT_FALSE(host.updateEnabled);
  EXPECT_EQ(props.FirmwareLine, 1);
  EXPECT_EQ(props.FirmwareRow[1], 20);
}

// A line takes two timer steps, one to send it and one to take its acknowledgement, and
// FirmwareCnt moves on only at the second. The last line has no second step: the job reports
// success as soon as that line is sent.
TEST_F(FirmwareUpdateTest, SendsUpToTheEndLineAndWaitsForNoAckAfterTheLast) {
  ReadFirmware(FirmwareLine(20, false, 1) + FirmwareLine(30, true, 2) + FirmwareLine(25, false, 3));
  engine->Btn_Update_Action();
  EXPECT_EQ(host.status, "Firmware Updating...");
  EXPECT_EQ(Module1.TmrType, 5);
  host.FireNext(*engine);  // line 0
  host.FireNext(*engine);  // its acknowledgement
  EXPECT_EQ(props.FirmwareCnt, 1);
  EXPECT_EQ(host.counter, "0001 / 0002");
  host.FireNext(*engine);  // line 1, the last: the job ends here
  EXPECT_FALSE(host.JobRunning());
  EXPECT_EQ(unit->FirmwareLines, (std::vector<std::vector<Byte>>{BytesOf(FirmwareLine(20, false, 1)), BytesOf(FirmwareLine(30, true, 2))}));
  EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
  EXPECT_EQ(host.counter, "0002 / 0002");
  EXPECT_EQ(host.percent, "100 %");
  EXPECT_EQ(host.progress, 100);
  EXPECT_FALSE(host.locked);
  EXPECT_TRUE(host.TimerActive(LinkTimer::Disp));
  ASSERT_TRUE(host.RunAll(*engine));
  EXPECT_EQ(host.status, "Not Connected ...");
}

TEST_F(FirmwareUpdateTest, OneLineFileEndsAtOnce) {
  ReadFirmware(FirmwareLine(40));
  engine->Btn_Update_Action();
  LinkTimer fired{};
  host.FireNext(*engine, &fired);
  // The only timer to fire is the sending one, since the first line is also the last.
  EXPECT_EQ(fired, LinkTimer::Tx);
  EXPECT_FALSE(host.JobRunning());  // no time-out armed
  EXPECT_EQ(unit->FirmwareLines.size(), 1u);
  EXPECT_EQ(host.counter, "0001 / 0001");
  EXPECT_EQ(host.percent, "100 %");
  EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
}

// 51 bytes is the longest line the reader accepts; one of 52 is refused.
TEST_F(FirmwareUpdateTest, LineOf51BytesIsSentWhole) {
  ReadFirmware(FirmwareLine(51, false, 7) + FirmwareLine(10));
  Update();
  ASSERT_EQ(unit->FirmwareLines.size(), 2u);
  EXPECT_EQ(unit->FirmwareLines[0], BytesOf(FirmwareLine(51, false, 7)));
  EXPECT_EQ(kit->WritesRefused, 0);
}

TEST_F(FirmwareUpdateTest, RefusedAckSendsTheSameLineAgain) {
  ReadFirmware(FirmwareLine(20, false, 1) + FirmwareLine(20, false, 2) + FirmwareLine(20, false, 3));
  int answers = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& m) {
    if (answers++ == 1) m = {0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7};  // the unit's, but no firmware acknowledgement
  };
  Update();
  ASSERT_EQ(unit->FirmwareLines.size(), 4u);
  EXPECT_EQ(unit->FirmwareLines[1], BytesOf(FirmwareLine(20, false, 2)));
  EXPECT_EQ(unit->FirmwareLines[2], BytesOf(FirmwareLine(20, false, 2)));
  EXPECT_EQ(unit->FirmwareLines[3], BytesOf(FirmwareLine(20, false, 3)));
  EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
}

TEST_F(FirmwareUpdateTest, SilenceGivesThreeSendsThenNoResponse) {
  ReadFirmware(Lines(4));
  unit->Silent = -1;
  Update();
  ASSERT_EQ(unit->FirmwareLines.size(), 3u);
  EXPECT_EQ(unit->FirmwareLines[0], unit->FirmwareLines[2]);
  EXPECT_EQ(host.messages, QStringList{"No Response !!!"});
  EXPECT_EQ(host.status, "Not Connected ...");
  EXPECT_EQ(host.progress, 0);
  EXPECT_EQ(host.percent, "");
  EXPECT_FALSE(host.locked);
}

TEST_F(FirmwareUpdateTest, TenLinesAfterTheFifthAck) {
  ReadFirmware(Lines(10));
  engine->Btn_Update_Action();
  for (int i = 0; i < 10; ++i) host.FireNext(*engine);  // five lines and their acks
  EXPECT_EQ(props.FirmwareCnt, 5);
  EXPECT_EQ(host.counter, "0005 / 0010");
  // Five acknowledgements measured against the last index 9 give 55.6, rounded to 56. Measured
  // against the ten lines of the counter they would give 50.
  EXPECT_EQ(host.progress, 56);
  EXPECT_EQ(host.percent, "56 %");
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->FirmwareLines.size(), 10u);
  EXPECT_EQ(host.counter, "0010 / 0010");
}

TEST_F(FirmwareUpdateTest, UpdateChecksThePortsLikeFirmware) {
  ReadFirmware(Lines(2));
  host.portsChosen = false;  // SEARCH since the file was read
  engine->Btn_Update_Action();
  EXPECT_EQ(host.messages, QStringList{"Select MIDI IN and OUT !!!"});
  // The port check comes before any output is opened, so a refused UPDATE leaves the MIDI device
  // alone.
  EXPECT_EQ(kit->OutputsOpened, 0);
  EXPECT_NE(Module1.TmrType, 5);
}

TEST_F(FirmwareUpdateTest, UpdateAsksWhenDataExist) {
  ReadFirmware(Lines(2));
  Module1.ChkBitData = 1;
  host.confirmAnswers = {false};
  engine->Btn_Update_Action();
  EXPECT_EQ(host.confirms, QStringList{" Do you want to continue?"});
  // Answering no stops the job before an output is opened. The lines already read stay in force,
  // so the second press sends them without another FIRMWARE.
  EXPECT_EQ(kit->OutputsOpened, 0);
  host.confirmAnswers = {true};
  Update();
  EXPECT_EQ(unit->FirmwareLines.size(), 2u);
}

TEST_F(FirmwareUpdateTest, UpdateWithoutAFileSendsNothing) {
  // The page's start state: line 0 of an empty buffer, which has no F7.
  engine->Btn_Update_Action();
  EXPECT_EQ(host.messages, QStringList{"Invalid Firmware File !!!"});
  EXPECT_EQ(kit->OutputsOpened, 0);
}

TEST_F(FirmwareUpdateTest, LastLineThatCannotBeWrittenIsNoSuccess) {
  ReadFirmware(Lines(2));
  engine->Btn_Update_Action();
  host.FireNext(*engine);  // line 0
  host.FireNext(*engine);  // its acknowledgement
  Module1.MIDIOutput.reset();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->FirmwareLines.size(), 1u);
  EXPECT_EQ(host.messages, QStringList{"Check MIDI Device !!!"});
  EXPECT_EQ(host.status, "Not Connected ...");
  EXPECT_FALSE(host.Any());
  EXPECT_FALSE(host.locked);
}

// UPDATE starts while the loading text is still on show. If it kept that text as the status to
// restore, "Firmware Loading..." would come back at the end in place of the real status.
TEST_F(FirmwareUpdateTest, UpdateRightAfterFirmwareKeepsTheStatusToComeBack) {
  host.firmwareFiles = {File(Lines(3))};
  engine->Btn_Firmware_Action();  // its status reset is still pending
  EXPECT_EQ(host.status, "Firmware Loading...");
  Update();
  ASSERT_TRUE(host.RunAll(*engine));
  EXPECT_EQ(host.status, "Not Connected ...");
}

// The second file has fewer and shorter lines than the first. Comparing whole lines shows that
// neither the three surplus lines nor the tails of the 20-byte ones are sent.
TEST_F(FirmwareUpdateTest, ShorterSecondFileReplacesTheFirst) {
  ReadFirmware(Lines(5));
  ReadFirmware(FirmwareLine(12, false, 9) + FirmwareLine(13, false, 8));
  EXPECT_EQ(props.FirmwareLine, 1);
  Update();
  EXPECT_EQ(unit->FirmwareLines,
            (std::vector<std::vector<Byte>>{BytesOf(FirmwareLine(12, false, 9)), BytesOf(FirmwareLine(13, false, 8))}));
}

}  // namespace
