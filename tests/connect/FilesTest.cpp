// OPEN, NEW and SAVE: files, questions, status display, failures.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "connect/DumpArea.h"
#include "connect/Page_Connect.h"
#include "image/BlockMessage.h"
#include "image/ImageCodec.h"
#include "model/UnsavedEdits.h"
#include "support/AppFixture.h"
#include "support/FifoFile.h"
#include "support/ScriptedPrompts.h"

namespace {

// Every used record byte of the six memory images.
std::vector<Byte> Images() {
  // Records are appended by block type and then by item, so two results are equal exactly when the
  // used bytes of all records are. The result is a copy and keeps its bytes when the images change
  // later.
  std::vector<Byte> out;
  for (int t = 0; t < Codec::BlockTypeCount; ++t)
    for (int i = 0; i < Codec::ItemCount[t]; ++i) {
      const Byte* r = Codec::RecordData(t, i);
      out.insert(out.end(), r, r + Codec::RecordBytes[t]);
    }
  return out;
}

// Fills the images as an opened file would: nothing in them is unsaved, so
// OPEN and NEW ask only whether to continue.
void FillImages(Byte value) {
  for (int t = 0; t < Codec::BlockTypeCount; ++t)
    for (int i = 0; i < Codec::ItemCount[t]; ++i)
      std::fill_n(Codec::RecordData(t, i), Codec::RecordBytes[t], value);
  MarkImagesKnown();
}

// A file that cannot be opened gives an empty array, the same as an empty file. Comparing the
// result with a full image therefore fails for a missing file too.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Replaces what the file held before, as WriteOnly truncates. A failed ASSERT here ends this
// helper and not the calling test.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A valid dump image of the memory images as they stand.
QByteArray EncodedImage() {
  // FileMake encodes into the shared Module1.BufferOut and overwrites what was there. The returned
  // array is a copy, so an image taken earlier is not changed by the next encoding.
  Codec::FileMake();
  return QByteArray(reinterpret_cast<const char*>(Module1.BufferOut.data()), Mem::DumpBytes);
}

// Clicks the page's real buttons while ScriptedPrompts stands in for the questions and file
// dialogs. Answers are queued before the click that uses them; with no answer queued, a question
// or dialog counts as cancelled. Tests of refused operations take a State before the click and
// compare it with one taken afterwards. Files go to a temporary folder that is removed with the
// fixture.
class Files : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Connect1();
    ASSERT_TRUE(dir.isValid());
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  // Everything that a refused or failed operation must leave as it was.
  struct State {
    std::vector<Byte> images;
    // The buffer OPEN reads a file into, up to the length of a dump.
    std::vector<Byte> bufferIn;
    // Is 1 once there is data; OPEN and NEW then ask before they replace it.
    std::int64_t chkBitData;
    // Six buttons, then the three area boxes, in the order Take adds them; a mismatch is traced to
    // its widget by position.
    std::vector<bool> enabled;
    QString status, percent;
    int bar;
    // Whether the reset of the status display is still pending.
    bool timer;
  };
  // Copies values rather than keeping pointers, so the snapshot stays as it was while the page
  // works on. Module1.ChkBitError is left out, because a refused OPEN sets it; tests check it
  // separately.
  State Take() const {
    State s;
    s.images = Images();
    s.bufferIn.assign(Module1.BufferIn.begin(), Module1.BufferIn.begin() + Mem::DumpBytes);
    s.chkBitData = Module1.ChkBitData;
    for (QPushButton* b : {page->Btn_Save, page->Btn_Dump, main->Btn_Preset(), main->Btn_SongSet(),
                           main->Btn_Switch(), main->Btn_Global()})
      s.enabled.push_back(b->isEnabled());
    for (QComboBox* cb : {page->CB_Area1, page->CB_Area2, page->CB_Area3}) s.enabled.push_back(cb->isEnabled());
    s.status = main->Label_Connect()->text();
    s.percent = main->Label_Percent()->text();
    s.bar = main->ProgressBar1()->value();
    s.timer = page->Tmr_Disp->isActive();
    return s;
  }
  // Uses EXPECT throughout, so one run reports all the parts that differ. The byte vectors are
  // compared inside EXPECT_TRUE, which keeps their contents out of the failure text.
  void ExpectSame(const State& a, const State& b) const {
    EXPECT_TRUE(a.images == b.images);
    EXPECT_TRUE(a.bufferIn == b.bufferIn);
    EXPECT_EQ(a.chkBitData, b.chkBitData);
    EXPECT_EQ(a.enabled, b.enabled);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.percent, b.percent);
    EXPECT_EQ(a.bar, b.bar);
    EXPECT_EQ(a.timer, b.timer);
  }
  // NEW (OK at its question), then the display reset, as a starting point.
  void MakeNew() {
    // NEW asks its question only when there is data. An answer queued without a question would
    // stay in the queue and be taken by a later one, turning an intended Cancel into OK.
    if (Module1.ChkBitData == 1) prompts.confirmAnswers.push_back(true);
    page->Btn_New->click();
    // Runs the timer's action directly instead of waiting for it; the label is back to its normal
    // text and no reset is pending.
    page->Tmr_Disp_Action();
  }

  Page_Connect* page = nullptr;
  ScriptedPrompts prompts;
  QTemporaryDir dir;
};

TEST_F(Files, NewThenSaveThenOpenGivesTheSameBytes) {
  page->Btn_New->click();
  EXPECT_TRUE(prompts.confirms.isEmpty());  // no data yet: no question
  EXPECT_EQ(Module1.ChkBitData, 1);
  const std::vector<Byte> defaults = Images();

  prompts.saveAnswers.push_back(Path("new.syx"));
  page->Btn_Save->click();
  const QByteArray saved = ReadAll(Path("new.syx"));
  ASSERT_EQ(saved.size(), Mem::DumpBytes);
  // EncodedImage encodes the images afresh, so this ties the saved file to the images and not just
  // to whatever the buffer held.
  EXPECT_EQ(saved, EncodedImage());
  EXPECT_EQ(prompts.fileTypes, QStringList({"Syx File (*.syx)"}));
  EXPECT_TRUE(prompts.messages.isEmpty());

  prompts.saveAnswers.push_back(Path("again.syx"));
  page->Btn_Save->click();
  EXPECT_EQ(ReadAll(Path("again.syx")), saved);  // two SAVEs, same file

  // Wipes the images first, so that the defaults found after OPEN can have come only from the
  // file.
  FillImages(0);
  prompts.confirmAnswers.push_back(true);
  prompts.openAnswers.push_back(Path("new.syx"));
  page->Btn_Open->click();
  EXPECT_EQ(prompts.confirms, QStringList({" Do you want to continue?"}));
  EXPECT_TRUE(prompts.messages.isEmpty());
  EXPECT_TRUE(Images() == defaults);
  EXPECT_EQ(Module1.ChkBitError, 0);
}

TEST_F(Files, StatusTimelineOfNew) {
  std::vector<std::tuple<QString, QString, int>> seen;
  // The hook is called while the pages are being redrawn, which lets the test see the display in
  // the middle of the operation. At each such step the text is already up and the progress still
  // at zero; 100 % appears only after the work.
  main->OnDisplayStep = [&](const char*) {
    seen.emplace_back(main->Label_Connect()->text(), main->Label_Percent()->text(), main->ProgressBar1()->value());
  };
  page->Btn_New->click();
  // Without this check the loop below would pass with no step recorded.
  ASSERT_FALSE(seen.empty());
  for (const auto& s : seen) EXPECT_EQ(s, std::make_tuple(QString("Initializing..."), QString("0 %"), 0));
  EXPECT_EQ(main->Label_Connect()->text(), "Initializing...");
  EXPECT_EQ(main->Label_Percent()->text(), "100 %");
  EXPECT_EQ(main->ProgressBar1()->value(), 100);
  EXPECT_TRUE(page->Tmr_Disp->isActive());
  EXPECT_EQ(page->Tmr_Disp->interval(), 2000);
  for (QPushButton* b : {page->Btn_Save, main->Btn_Preset(), main->Btn_SongSet(), main->Btn_Switch(),
                         main->Btn_Global()})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(page->Btn_Dump->isEnabled());  // not connected

  // Stands in for the 2000 ms timer running out: it brings back the earlier status, clears the
  // progress and stops the timer.
  page->Tmr_Disp_Action();
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
  EXPECT_EQ(main->Label_Percent()->text(), "");
  EXPECT_EQ(main->ProgressBar1()->value(), 0);
  EXPECT_FALSE(page->Tmr_Disp->isActive());
}

TEST_F(Files, StatusTimelineOfOpen) {
  MakeNew();
  WriteAll(Path("image.syx"), EncodedImage());
  // A text that differs from the usual idle one, so the check at the end shows that the reset
  // restores what was displayed before OPEN and not a fixed string.
  main->Label_Connect()->setText("Ready");
  std::vector<std::tuple<QString, QString, int>> seen;
  main->OnDisplayStep = [&](const char*) {
    seen.emplace_back(main->Label_Connect()->text(), main->Label_Percent()->text(), main->ProgressBar1()->value());
  };
  prompts.confirmAnswers.push_back(true);
  prompts.openAnswers.push_back(Path("image.syx"));
  page->Btn_Open->click();
  ASSERT_EQ(seen.size(), 5u);  // the pages are redrawn once
  for (const auto& s : seen) EXPECT_EQ(s, std::make_tuple(QString("Opening..."), QString("0 %"), 0));
  EXPECT_EQ(main->Label_Connect()->text(), "Opening...");
  EXPECT_EQ(main->Label_Percent()->text(), "100 %");
  EXPECT_EQ(main->ProgressBar1()->value(), 100);
  EXPECT_TRUE(page->Tmr_Disp->isActive());
  page->Tmr_Disp_Action();
  EXPECT_EQ(main->Label_Connect()->text(), "Ready");
  EXPECT_EQ(main->Label_Percent()->text(), "");
  EXPECT_EQ(main->ProgressBar1()->value(), 0);
}

TEST_F(Files, AnOperationDuringThePendingResetKeepsTheRealStatus) {
  page->Btn_New->click();  // "Not Connected ..." saved, reset pending
  // The first NEW found no data and asked nothing; the second finds the data of the first and
  // needs an OK.
  prompts.confirmAnswers.push_back(true);
  page->Btn_New->click();  // the label shows "Initializing..." now
  // If the second NEW had saved the label as it found it, the reset would bring back
  // "Initializing..." and leave it there for good.
  page->Tmr_Disp_Action();
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
}

TEST_F(Files, OpenOfAWrongLengthChangesNothing) {
  MakeNew();
  // Fills the buffer with a known value, so that even a few bytes read from a refused file would
  // show in the comparison.
  Module1.BufferIn.fill(7);
  const QByteArray good = EncodedImage();
  // One byte short, one byte long and empty: the length has to match exactly, and a valid
  // beginning is not enough.
  const QByteArray cases[] = {good.left(Mem::DumpBytes - 1), good + QByteArray(1, '\x00'), QByteArray()};
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    WriteAll(Path("wrong.syx"), bytes);
    const State before = Take();
    prompts.messages.clear();
    prompts.confirmAnswers.push_back(true);
    prompts.openAnswers.push_back(Path("wrong.syx"));
    page->Btn_Open->click();
    EXPECT_EQ(prompts.messages, QStringList({"Invalid Data !!!"}));
    EXPECT_EQ(Module1.ChkBitError, 1);
    ExpectSame(Take(), before);
  }
}

// The message names the failing block as type, item padded to three digits, and block, so item 12
// reads 012. The cases lie in the first type, a middle one and type 5, so the check has to hold
// well into the file and not just at its start.
TEST_F(Files, OpenOfABadChecksumShowsTextAndPositionAndChangesNothing) {
  struct Case {
    int type, item, block;
    const char* position;
  };
  const Case cases[] = {{0, 12, 3, "0 - 012 - 3"}, {1, 479, 1, "1 - 479 - 1"}, {5, 0, 2, "5 - 000 - 2"}};
  // The first round runs before any NEW, with no data and so no question. MakeNew at the end of
  // that round supplies the data the second round needs.
  for (bool dataBefore : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.position << " data " << dataBefore);
      FillImages(3);
      QByteArray bytes = EncodedImage();
      // Flipping one bit is sure to make the checksum wrong while the rest of the file stays
      // valid, so nothing else can be the cause of the refusal.
      bytes[Codec::MessageOffset(c.type, c.item, c.block) + Codec::PosChecksum] ^= 0x01;
      WriteAll(Path("bad.syx"), bytes);
      // The file holds 3 in its records and the images now hold 9. Had OPEN stored the good blocks
      // ahead of the bad one, the images would show threes.
      FillImages(9);
      const State before = Take();
      prompts.messages.clear();
      if (dataBefore) prompts.confirmAnswers.push_back(true);
      prompts.openAnswers.push_back(Path("bad.syx"));
      page->Btn_Open->click();
      EXPECT_EQ(prompts.messages, QStringList({QString("Invalid - Checksum !!!\n") + c.position}));
      State after = Take();
      after.bufferIn = before.bufferIn;  // BufferIn holds the file, as it may
      ExpectSame(after, before);
      EXPECT_EQ(Module1.ChkBitError, 1);
    }
    MakeNew();
  }
}

TEST_F(Files, OpenWhileConnectedEnablesDumpAndTheChosenAreaLists) {
  // Sets the connected state by hand; no unit takes part in this test.
  Module1.ChkBitConnect = 1;
  page->CB_Area1->setEnabled(true);
  page->CB_Area1->setCurrentIndex(DumpArea::Set);
  // Qt sends activated for a user's choice and not for setCurrentIndex, so the signal is emitted
  // here to run the page's handler and fill FROM and TO.
  emit page->CB_Area1->activated(DumpArea::Set);
  // Disables all three boxes again, so that finding them enabled at the end is the work of OPEN.
  page->CB_Area1->setEnabled(false);
  page->CB_Area2->setEnabled(false);
  page->CB_Area3->setEnabled(false);
  WriteAll(Path("image.syx"), EncodedImage());
  prompts.openAnswers.push_back(Path("image.syx"));
  page->Btn_Open->click();
  EXPECT_TRUE(page->Btn_Save->isEnabled());
  EXPECT_TRUE(page->Btn_Dump->isEnabled());
  for (QComboBox* cb : {page->CB_Area1, page->CB_Area2, page->CB_Area3}) EXPECT_TRUE(cb->isEnabled());
  // OPEN keeps the chosen area: the 60 rows of SET are still there.
  EXPECT_EQ(page->CB_Area2->count(), 60);
}

// Unlike OPEN, NEW puts the area back to ALL DATA. That area has no items, so the area box is
// enabled while FROM and TO are emptied and disabled.
TEST_F(Files, NewWhileConnectedResetsTheAreaChoice) {
  Module1.ChkBitConnect = 1;
  page->CB_Area1->setEnabled(true);
  page->CB_Area1->setCurrentIndex(DumpArea::Song);
  emit page->CB_Area1->activated(DumpArea::Song);
  page->Btn_New->click();
  EXPECT_TRUE(page->Btn_Dump->isEnabled());
  EXPECT_TRUE(page->CB_Area1->isEnabled());
  EXPECT_EQ(page->CB_Area1->currentText(), " ALL DATA");
  EXPECT_EQ(page->CB_Area2->count(), 0);
  EXPECT_FALSE(page->CB_Area2->isEnabled());
  EXPECT_FALSE(page->CB_Area3->isEnabled());
}

TEST_F(Files, CancelAtEveryQuestionChangesNothing) {
  MakeNew();
  // Makes the images differ from the defaults; a NEW that went ahead in spite of Cancel would
  // otherwise write the same bytes and go unnoticed.
  FillImages(5);
  const State before = Take();

  page->Btn_New->click();  // Cancel at the question
  ExpectSame(Take(), before);

  page->Btn_Open->click();  // Cancel at the question: no dialog
  EXPECT_TRUE(prompts.fileTypes.isEmpty());
  ExpectSame(Take(), before);

  // Set to 1 so that the clearing can be seen: OPEN resets the error flag once its question is
  // answered with OK, even when the dialog is then cancelled.
  Module1.ChkBitError = 1;
  prompts.confirmAnswers.push_back(true);
  page->Btn_Open->click();  // the open dialog cancelled
  EXPECT_EQ(prompts.fileTypes.size(), 1);
  EXPECT_EQ(Module1.ChkBitError, 0);
  ExpectSame(Take(), before);

  page->Btn_Save->click();  // the save dialog cancelled
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  ExpectSame(Take(), before);

  prompts.confirmAnswers.push_back(true);
  prompts.openAnswers.push_back(Path("missing.syx"));
  page->Btn_Open->click();  // a file that does not exist
  ExpectSame(Take(), before);
  // A file that is not there is treated like a cancelled dialog, without a message.
  EXPECT_TRUE(prompts.messages.isEmpty());
  // One question from NEW and three from OPEN; SAVE asked none.
  EXPECT_EQ(prompts.confirms.size(), 4);
}

TEST_F(Files, OpenOfAnUnreadableFileShowsWhyAndChangesNothing) {
  MakeNew();
  // A folder with a fitting name exists but cannot be read as a file, so OPEN gets past the check
  // for a missing file and has to report a reason.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.syx"));
  const State before = Take();
  prompts.confirmAnswers.push_back(true);
  prompts.openAnswers.push_back(Path("folder.syx"));
  page->Btn_Open->click();
  ASSERT_EQ(prompts.messages.size(), 1);
  // Checks the first line only; the reason after the line break is left open and printed if the
  // check fails.
  EXPECT_TRUE(prompts.messages[0].startsWith("Can Not Open The File !!!\n")) << prompts.messages[0].toStdString();
  ExpectSame(Take(), before);
}

// Files that are no memory image whatever their name: refused before any
// byte is read, and without waiting on them.
TEST_F(Files, OpenOfAFifoADeviceOrAHugeFileReadsNothing) {
  MakeNew();
  const QString notPlain = QStringLiteral("Can Not Open The File !!!\nNot a regular file");
  {
    // Opening a pipe for reading normally blocks until something opens it for writing, which would
    // freeze the program. WasOpened therefore has to stay false: the kind of file is looked at
    // before any open.
    FifoFile fifo(Path("pipe.syx"), QByteArray(Mem::DumpBytes, '\x00'));
    ASSERT_TRUE(fifo.Made());
    const State before = Take();
    prompts.confirmAnswers.push_back(true);
    prompts.openAnswers.push_back(Path("pipe.syx"));
    page->Btn_Open->click();
    EXPECT_FALSE(fifo.WasOpened());
    EXPECT_EQ(prompts.messages, QStringList{notPlain});
    ExpectSame(Take(), before);
  }
  {
    // /dev/zero never ends, so reading it to the end would not return. The link gives it an
    // ordinary name, and OPEN has to judge what the link leads to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("zero.syx")));
    const State before = Take();
    prompts.messages.clear();
    prompts.confirmAnswers.push_back(true);
    prompts.openAnswers.push_back(Path("zero.syx"));
    page->Btn_Open->click();
    EXPECT_EQ(prompts.messages, QStringList{notPlain});
    ExpectSame(Take(), before);
  }
  {
    // Eight gigabytes that take no room on the disk: only the length is looked at.
    QFile huge(Path("huge.syx"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 8 << 30 is 8,589,934,592, too large for a 32-bit int, hence the qint64.
    ASSERT_TRUE(huge.resize(qint64{8} << 30));
    huge.close();
    const State before = Take();
    prompts.messages.clear();
    prompts.confirmAnswers.push_back(true);
    prompts.openAnswers.push_back(Path("huge.syx"));
    page->Btn_Open->click();
    // This one is a regular file, so it passes the first check and is refused for its length, with
    // the message for wrong data.
    EXPECT_EQ(prompts.messages, QStringList{"Invalid Data !!!"});
    ExpectSame(Take(), before);
  }
}

TEST_F(Files, AFailedSaveLeavesTheOldFileIntact) {
  MakeNew();
  // As long as a dump but with one repeated value, so a partly overwritten file would be told
  // apart by its contents even where the length still fits.
  const QByteArray old(Mem::DumpBytes, '\x11');
  WriteAll(Path("old.syx"), old);

  // The write stops part-way: files may not grow beyond 64 KiB.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the save can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Lowers the soft limit only. The hard limit stays as it was, so the process may raise the soft
  // one again afterwards.
  small.rlim_cur = 65536;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  prompts.saveAnswers.push_back(Path("old.syx"));
  page->Btn_Save->click();
  // Restored before the checks, since a failing ASSERT leaves the test at once and later tests
  // would inherit the limit. The limit goes back before the signal handler, so no write can meet
  // the small limit with the default action in place.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_TRUE(prompts.messages[0].startsWith("Can Not Save The File !!!\n")) << prompts.messages[0].toStdString();
  EXPECT_EQ(ReadAll(Path("old.syx")), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"old.syx"}));  // no leftovers

  // A save into a folder that does not exist fails with a message of its own, the second in the
  // list.
  prompts.saveAnswers.push_back(Path("no/such/folder/x.syx"));
  page->Btn_Save->click();
  EXPECT_EQ(prompts.messages.size(), 2);
}

TEST_F(Files, FileSaveAfterAFailedLoadWritesTheReceivedBytes) {
  // Values run from 0 to 250 and start over at index 251, so bytes that were shifted or taken from
  // the zeroed BufferOut would not match.
  for (int i = 0; i < Mem::DumpBytes; ++i) Module1.BufferIn[i] = static_cast<Byte>(i % 251);
  Module1.BufferOut.fill(0);
  prompts.saveAnswers.push_back(Path("received.syx"));
  EXPECT_TRUE(page->FileSave(Page_Connect::SaveSource::Received));
  EXPECT_EQ(ReadAll(Path("received.syx")),
            QByteArray(reinterpret_cast<const char*>(Module1.BufferIn.data()), Mem::DumpBytes));
  prompts.saveAnswers.push_back(Path("encoded.syx"));
  EXPECT_TRUE(page->FileSave(Page_Connect::SaveSource::Encoded));
  // Zeros in the file show that FileSave writes BufferOut as it stands and does not encode the
  // images itself; the caller has to run the encoding first.
  EXPECT_EQ(ReadAll(Path("encoded.syx")), QByteArray(Mem::DumpBytes, '\x00'));
  EXPECT_FALSE(page->FileSave(Page_Connect::SaveSource::Encoded));  // cancelled
}

TEST_F(Files, SaveAddsTheSuffixUnlessTheNameHasItInAnyCase) {
  page->Btn_New->click();
  const QByteArray image = EncodedImage();
  // The suffix test looks at the end of the name and ignores case: "third.SYX" stays as typed,
  // while "fifth.syx.bak" ends in something else and gains ".syx". Dots at the end are dropped
  // before the suffix is added, so "seventh.." does not become "seventh...syx".
  const struct {
    const char* typed;
    const char* written;
  } names[] = {
      {"mybackup", "mybackup.syx"},
      {"other.syx", "other.syx"},
      {"third.SYX", "third.SYX"},
      {"fourth.Syx", "fourth.Syx"},
      {"fifth.syx.bak", "fifth.syx.bak.syx"},
      {"sixth.", "sixth.syx"},
      {"seventh..", "seventh.syx"},
  };
  QStringList expected;
  for (const auto& n : names) {
    SCOPED_TRACE(n.typed);
    prompts.saveAnswers.push_back(Path(n.typed));
    page->Btn_Save->click();
    EXPECT_EQ(ReadAll(Path(n.written)), image);
    expected << QString::fromLatin1(n.written);
  }
  expected.sort();
  // Compares the whole folder, so a second file left under the name as typed would fail here even
  // though the suffixed one is right.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
  EXPECT_TRUE(prompts.confirms.isEmpty());
  EXPECT_TRUE(prompts.messages.isEmpty());
}

// The save dialog asked before replacing the name typed; a name that gains
// the suffix may hit a file it never asked about.
TEST_F(Files, ASuffixAddedOntoAnExistingFileAsksBeforeReplacingIt) {
  page->Btn_New->click();
  const QByteArray old("older contents");
  WriteAll(Path("mybackup.syx"), old);

  prompts.saveAnswers.push_back(Path("mybackup"));
  page->Btn_Save->click();  // Cancel
  EXPECT_EQ(prompts.confirms, QStringList{"\"mybackup.syx\" already exists.\nDo you want to replace it?"});
  EXPECT_EQ(ReadAll(Path("mybackup.syx")), old);
  // Cancel must not fall back to writing under the name without the suffix.
  EXPECT_FALSE(QFile::exists(Path("mybackup")));

  prompts.confirmAnswers.push_back(true);
  prompts.saveAnswers.push_back(Path("mybackup"));
  page->Btn_Save->click();
  EXPECT_EQ(ReadAll(Path("mybackup.syx")), EncodedImage());

  // A name typed with its suffix was the dialog's to ask about.
  prompts.saveAnswers.push_back(Path("mybackup.syx"));
  page->Btn_Save->click();
  // The two questions came from the two saves typed without the suffix; the third save added none.
  EXPECT_EQ(prompts.confirms.size(), 2);
}

// A folder that the suffix leads to is not offered for replacing: the save
// is refused at once and the folder left as it was.
TEST_F(Files, ASuffixLeadingToAFolderIsRefusedWithoutAsking) {
  page->Btn_New->click();
  ASSERT_TRUE(QDir(dir.path()).mkdir("x.syx"));
  // The folder is reached once through the added suffix and once by its full name; both ways must
  // end in the same refusal.
  for (const char* typed : {"x", "x.syx"}) {
    SCOPED_TRACE(typed);
    prompts.messages.clear();
    prompts.saveAnswers.push_back(Path(typed));
    EXPECT_FALSE(page->SaveEdit());
    EXPECT_TRUE(prompts.confirms.isEmpty());
    EXPECT_EQ(prompts.messages, QStringList{"Can Not Save The File !!!\n\"x.syx\" is a folder."});
    EXPECT_TRUE(QFileInfo(Path("x.syx")).isDir());
    // The folder must also have gained no files from the attempt.
    EXPECT_TRUE(QDir(Path("x.syx")).isEmpty());
  }
}

}  // namespace
