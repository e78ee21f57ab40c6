// The OPEN, SAVE and FIRMWARE dialogs start in the folder the user last
// worked in, kept in the user's settings across runs; memory images and
// firmware files each have their own.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "connect/Page_Connect.h"
#include "image/DefaultImage.h"
#include "image/ImageCodec.h"
#include "model/FileFolders.h"
#include "support/AppFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnitKit.h"

namespace {

QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TAVRIN"),
                   QStringLiteral("TAVRIN Editor"));
}

// The folders a test saw the dialogs start in, readable in a failure.
std::string Shown(const QStringList& folders) { return folders.join(QStringLiteral(" | ")).toStdString(); }

class DialogFolders : public AppFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    return std::make_unique<SimulatedUnitKit>(std::make_shared<SimulatedUnit>());
  }
  void SetUp() override {
    UserSettings().clear();  // the test program's own settings, never the user's
    AppFixture::SetUp();
    page = main->Page_Connect1();
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    AppFixture::TearDown();
    UserSettings().clear();
  }

  // A folder of the test's own with a file in it.
  QString Folder(const char* name) {
    const QString folder = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  static QByteArray DefaultImageFile() {
    Codec::LoadNewCv();
    Codec::FileMake();
    return QByteArray(reinterpret_cast<const char*>(Module1.BufferOut.data()), Mem::DumpBytes);
  }
  // Where a dialog starts with nothing remembered.
  static QString FirstRunFolder() {
    return FileFolders::Choose(QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                               QDir::homePath());
  }
  void Click(QPushButton* b) {
    ASSERT_TRUE(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void ChoosePorts() {
    for (QComboBox* box : {page->PMenu_MidiIn, page->PMenu_MidiOut}) {
      box->setCurrentIndex(0);
      emit box->activated(0);
    }
  }

  Page_Connect* page = nullptr;
  ScriptedPrompts prompts;
  QTemporaryDir dir;
};

TEST_F(DialogFolders, SaveStartsWhereTheLastFileWasOpenedAlsoAfterARestart) {
  const QString work = Folder("Tavrin");
  Write(work + "/gig.syx", DefaultImageFile());
  prompts.openAnswers = {work + "/gig.syx"};
  Click(page->Btn_Open);
  ASSERT_TRUE(prompts.messages.isEmpty());
  Click(page->Btn_Save);  // cancelled: nothing new to remember
  EXPECT_EQ(Shown(prompts.folders), Shown({FirstRunFolder(), work}));

  // The folder is in the settings file, not only in this run's memory.
  QFile stored(UserSettings().fileName());
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_TRUE(stored.readAll().contains(work.toUtf8()));

  MainWindow::Discard();
  Module1.ResetToStart();
  main = MainWindow::Main();
  page = main->Page_Connect1();
  Click(page->Btn_New);
  Click(page->Btn_Save);
  prompts.confirmAnswers = {true};
  Click(page->Btn_Open);
  EXPECT_EQ(Shown(prompts.folders.mid(2)), Shown({work, work}));
}

TEST_F(DialogFolders, RemovedFolderFallsBackToTheDocumentsFolder) {
  const QString work = Folder("backup");
  Click(page->Btn_New);
  prompts.saveAnswers = {work + "/gig-backup.syx"};
  Click(page->Btn_Save);
  ASSERT_TRUE(QFile::exists(work + "/gig-backup.syx"));
  Click(page->Btn_Save);
  ASSERT_EQ(prompts.folders.last().toStdString(), work.toStdString());

  ASSERT_TRUE(QDir(work).removeRecursively());
  Click(page->Btn_Save);
  EXPECT_EQ(prompts.folders.last().toStdString(), FirstRunFolder().toStdString());
  EXPECT_NE(prompts.folders.last().toStdString(), work.toStdString());
}

TEST_F(DialogFolders, FirmwareFilesKeepAFolderOfTheirOwn) {
  const QString images = Folder("images"), firmware = Folder("firmware");
  Write(images + "/gig.syx", DefaultImageFile());
  Write(firmware + "/tavrin.syx", QByteArray::fromHex("f0112233f7f0445566f7"));
  ChoosePorts();
  prompts.openAnswers = {images + "/gig.syx", firmware + "/tavrin.syx"};
  Click(page->Btn_Open);
  Click(page->Btn_Firmware);
  ASSERT_TRUE(page->Btn_Update->isEnabled());
  Click(page->Btn_Firmware);
  Click(page->Btn_Save);
  EXPECT_EQ(Shown(prompts.folders), Shown({FirstRunFolder(), FirstRunFolder(), firmware, images}));
}

// A save or an open that fails keeps the folder the user works in: a folder
// that does not exist is never remembered, nor one that took no file.
TEST_F(DialogFolders, AFailedSaveOrOpenKeepsTheRememberedFolder) {
  const QString work = Folder("Tavrin"), other = Folder("other");
  Write(work + "/gig.syx", DefaultImageFile());
  ASSERT_TRUE(QDir().mkpath(other + "/taken.syx"));  // a folder where the file would go
  prompts.openAnswers = {work + "/gig.syx"};
  Click(page->Btn_Open);
  ASSERT_TRUE(prompts.messages.isEmpty());

  prompts.saveAnswers = {dir.filePath("Tavirn/backup"), other + "/taken"};
  Click(page->Btn_Save);  // "No such file or directory"
  Click(page->Btn_Save);  // refused: a folder of that name
  ASSERT_EQ(prompts.messages.size(), 2);
  for (const QString& m : prompts.messages) EXPECT_TRUE(m.startsWith("Can Not Save The File !!!")) << m.toStdString();

  prompts.confirmAnswers = {true};
  prompts.openAnswers = {dir.filePath("Tavirn/gig.syx")};
  Click(page->Btn_Open);  // a file in a folder that does not exist
  Click(page->Btn_Save);  // cancelled
  EXPECT_EQ(Shown(prompts.folders), Shown({FirstRunFolder(), work, work, work, work}));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("Tavirn")));
}

}  // namespace
