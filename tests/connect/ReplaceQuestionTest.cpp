// OPEN, NEW and LOAD replace the memory images: with edits not yet saved
// they ask closing's Save / Discard / Cancel question, worded for the
// command; with nothing to lose, and for DUMP and UPDATE, the plain
// " Do you want to continue?".

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "connect/Page_Connect.h"
#include "image/DefaultImage.h"
#include "model/UnsavedEdits.h"
#include "support/AppFixture.h"
#include "support/FirmwareLines.h"
#include "support/MemoryImages.h"
#include "support/PageJobs.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnitKit.h"

namespace {

using Answer = Prompts::SaveAnswer;

const QString kContinue = QStringLiteral(" Do you want to continue?");

QString Unsaved(const char* before) {
  return QStringLiteral("The current edit has changes that are not saved.\nDo you want to save them before %1?")
      .arg(QLatin1String(before));
}

class ReplaceQuestion : public AppFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    unit = std::make_shared<SimulatedUnit>();
    unit->FillPattern(9);
    return std::make_unique<SimulatedUnitKit>(unit);
  }
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Connect1();
    ASSERT_TRUE(dir.isValid());
    for (QComboBox* box : {page->PMenu_MidiIn, page->PMenu_MidiOut}) {
      box->setCurrentIndex(0);
      emit box->activated(0);
    }
    Click(page->Btn_Connect);
    ASSERT_TRUE(RunJob());
    Click(page->Btn_New);
    ASSERT_TRUE(prompts.confirms.isEmpty());
    defaults = MemoryImages::EncodedImage();

    // A file that differs from the default image, for OPEN.
    MemoryImages::FillRandom(4);
    fileImage = MemoryImages::EncodedImage();
    QFile f(Path("other.syx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(fileImage), fileImage.size());
  }

 public:  // for the table of commands
  void Click(QPushButton* button) {
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
  }
  bool RunJob() { return RunPageJob(*page); }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // An image unlike the file, the defaults and the unit's memory, taken as
  // what lasts, with `edited` an edit on top.
  void Start(bool edited) {
    MemoryImages::FillRandom(5);
    MarkImagesKnown();
    if (edited) Module1.DataGlobal[3] ^= 1;
    ASSERT_EQ(HasUnsavedEdits(), edited);
    page->Tmr_Disp_Action();
    QFile::remove(Path("kept.syx"));
    prompts.confirms.clear();
    prompts.saveQuestions.clear();
    prompts.messages.clear();
    prompts.fileTypes.clear();
  }

  std::shared_ptr<SimulatedUnit> unit;
  Page_Connect* page = nullptr;
  ScriptedPrompts prompts;
  QTemporaryDir dir;
  QByteArray defaults, fileImage;
};

// Each command against each answer: the question asked, the file SAVE
// wrote, and whether the images were replaced afterwards.
TEST_F(ReplaceQuestion, EachCommandAndAnswerWithUnsavedEdits) {
  const struct {
    const char* name;
    const char* before;
    std::function<void(ReplaceQuestion&)> run;  // the click and what follows it
    std::function<bool(ReplaceQuestion&)> replaced;
  } commands[] = {
      {"OPEN", "opening a file",
       [](ReplaceQuestion& t) {
         t.prompts.openAnswers = {t.Path("other.syx")};
         t.Click(t.page->Btn_Open);
       },
       [](ReplaceQuestion& t) { return MemoryImages::EncodedImage() == t.fileImage; }},
      {"NEW", "starting a new edit", [](ReplaceQuestion& t) { t.Click(t.page->Btn_New); },
       [](ReplaceQuestion& t) { return MemoryImages::EncodedImage() == t.defaults && !HasUnsavedEdits(); }},
      {"LOAD", "loading from the TAVRIN",
       [](ReplaceQuestion& t) {
         t.Click(t.page->Btn_Load);
         EXPECT_TRUE(t.RunJob());
       },
       [](ReplaceQuestion& t) { return t.unit->MemoryMatches(Module1); }},
  };
  enum class Dialog { None, Answered, Cancelled, Fails };
  const struct {
    const char* name;
    Answer answer;
    Dialog dialog;
    bool goesOn;
  } answers[] = {
      {"Save, file written", Answer::Save, Dialog::Answered, true},
      {"Save, dialog cancelled", Answer::Save, Dialog::Cancelled, false},
      {"Save, write fails", Answer::Save, Dialog::Fails, false},
      {"Discard", Answer::Discard, Dialog::None, true},
      {"Cancel", Answer::Cancel, Dialog::None, false},
  };
  for (const auto& c : commands) {
    for (const auto& a : answers) {
      SCOPED_TRACE(std::string(c.name) + " / " + a.name);
      Start(true);
      const QByteArray edited = MemoryImages::EncodedImage();
      prompts.saveChangesAnswers = {a.answer};
      if (a.dialog == Dialog::Answered) prompts.saveAnswers = {Path("kept")};
      if (a.dialog == Dialog::Fails) prompts.saveAnswers = {Path("no/such/folder/kept")};
      c.run(*this);

      EXPECT_EQ(prompts.saveQuestions, QStringList{Unsaved(c.before)});
      EXPECT_TRUE(prompts.confirms.isEmpty()) << prompts.confirms.join('|').toStdString();
      QFile kept(Path("kept.syx"));
      EXPECT_EQ(kept.exists(), a.dialog == Dialog::Answered);
      if (kept.open(QIODevice::ReadOnly)) {
        EXPECT_EQ(kept.readAll(), edited);
      }
      EXPECT_EQ(c.replaced(*this), a.goesOn);
      if (!a.goesOn) {
        EXPECT_EQ(MemoryImages::EncodedImage(), edited);
        EXPECT_TRUE(HasUnsavedEdits());
        EXPECT_FALSE(page->Locked());
      }
      // The command's own dialog follows only when it goes on; a save
      // dialog comes before it.
      const int saveDialogs = a.dialog == Dialog::None ? 0 : 1;
      const int openDialogs = std::string(c.name) == "OPEN" && a.goesOn ? 1 : 0;
      EXPECT_EQ(prompts.fileTypes.size(), saveDialogs + openDialogs);
      if (a.dialog == Dialog::Fails) {
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].startsWith("Can Not Save The File !!!"));
      }
    }
  }
}

// With nothing unsaved the images are asked about as before: OK goes on,
// Cancel changes nothing; DUMP and UPDATE change no image and keep that
// question even with edits unsaved.
TEST_F(ReplaceQuestion, NothingUnsavedAndDumpOrUpdateAskToContinue) {
  const struct {
    const char* name;
    QPushButton* button;
    bool edited;
  } commands[] = {
      {"OPEN", page->Btn_Open, false}, {"NEW", page->Btn_New, false}, {"LOAD", page->Btn_Load, false},
      {"DUMP", page->Btn_Dump, true},  {"UPDATE", page->Btn_Update, true},
  };
  QFile firmware(Path("tavrin.syx"));
  ASSERT_TRUE(firmware.open(QIODevice::WriteOnly));
  firmware.write(FirmwareLine(20).repeated(3) + FirmwareLine(20, true));
  firmware.close();
  prompts.openAnswers = {Path("tavrin.syx")};
  Click(page->Btn_Firmware);
  for (const auto& c : commands) {
    for (bool ok : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (ok ? " / OK" : " / Cancel"));
      Start(c.edited);
      const QByteArray before = MemoryImages::EncodedImage();
      unit->FirmwareMode = c.button == page->Btn_Update;
      prompts.confirmAnswers = {ok};
      prompts.openAnswers = {Path("other.syx")};
      Click(c.button);
      EXPECT_EQ(prompts.confirms, QStringList{kContinue});
      EXPECT_TRUE(prompts.saveQuestions.isEmpty()) << prompts.saveQuestions.join('|').toStdString();
      EXPECT_EQ(page->Locked(), ok && c.button != page->Btn_Open && c.button != page->Btn_New);
      if (page->Locked()) {
        EXPECT_TRUE(RunJob());
      }
      const bool replaced = MemoryImages::EncodedImage() != before;
      EXPECT_EQ(replaced, ok && !c.edited);
    }
  }
}

}  // namespace
