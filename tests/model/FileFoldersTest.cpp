// Where a file dialog starts: the folder remembered while it exists, else the
// documents folder while that exists, else home.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/FileFolders.h"

namespace {

TEST(FileFolders, StartFolderFallsBackWhenAFolderIsGone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString work = dir.filePath("work"), docs = dir.filePath("Documents"), home = dir.filePath("home");
  const QString file = dir.filePath("gig.syx");
  for (const QString& folder : {work, docs, home}) ASSERT_TRUE(QDir().mkpath(folder));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString gone = dir.filePath("gone");
  const struct {
    QString remembered, documents, expected;
  } cases[] = {
      {work, docs, work},      // the folder last used
      {QString(), docs, docs},  // first run
      {gone, docs, docs},       // removed since
      {file, docs, docs},       // not a folder
      {gone, gone, home},       // no documents folder either
      {QString(), QString(), home},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileFolders::Choose(c.remembered, c.documents, home), c.expected)
        << c.remembered.toStdString() << " | " << c.documents.toStdString();
}

QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TAVRIN"),
                   QStringLiteral("TAVRIN Editor"));
}

QString FirstRunFolder() {
  return FileFolders::Choose(QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                             QDir::homePath());
}

// The test program's own settings (never the user's), emptied around each test.
class KeptFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    UserSettings().clear();
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override { UserSettings().clear(); }
  QString Folder(const QString& name) {
    const QString folder = dir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
  }
  QTemporaryDir dir;
};

// Every test program keeps its settings apart: what its OPEN and SAVE
// remember never becomes the real user's start folder.
TEST_F(KeptFolders, TestProgramSettingsAreNotTheUsers) {
  const QString file = QFileInfo(UserSettings().fileName()).absoluteFilePath();
  EXPECT_FALSE(file.startsWith(QDir::homePath() + '/')) << file.toStdString();
  for (const QString& config : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    EXPECT_FALSE(file.startsWith(config + '/')) << file.toStdString();
}

// The settings file is an INI file, where commas, semicolons, quotes, equals
// signs and outer blanks mean something; a folder's name may hold any of them.
TEST_F(KeptFolders, FolderComesBackWhateverItsName) {
  using FileFolders::Kind;
  const QString firmware = Folder("firmware");
  FileFolders::Remember(Kind::Firmware, firmware + "/tavrin.syx");
  for (const char* name : {"Tavrin", "gigs, 2026; live=1", " blank at both ends ", "\"quoted\"", "#not a comment",
                           "back\\slash", "[Folders]", "M\xc3\xbcnchen \xe2\x9c\x93"}) {
    const QString folder = Folder(QString::fromUtf8(name));
    FileFolders::Remember(Kind::MemoryImage, folder + "/gig.syx");
    EXPECT_EQ(FileFolders::StartFolder(Kind::MemoryImage).toStdString(), folder.toStdString()) << name;
  }
  EXPECT_EQ(FileFolders::StartFolder(Kind::Firmware).toStdString(), firmware.toStdString());
}

// A settings file that cannot be read as settings costs only the remembered
// folder: the dialog starts where it does on the first run, and the next
// choice is remembered again.
TEST_F(KeptFolders, DamagedSettingsFileFallsBackAndIsMendedByTheNextChoice) {
  using FileFolders::Kind;
  const QByteArray damaged[] = {
      QByteArray("\x00\xff\xfe[Folders\nMemoryImage=@Variant(\x00\x01zz", 30),
      QByteArray("[Folders]\nMemoryImage=@ByteArray(\\xff\\xfe)\n"),
      QByteArray("[Folders]\nMemoryImage=one, two\n"),
      QByteArray(100000, '\xff'),
  };
  const QString work = Folder("work");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(UserSettings().fileName()).absolutePath()));
  for (const QByteArray& bytes : damaged) {
    {
      QFile file(UserSettings().fileName());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(bytes), bytes.size());
    }
    EXPECT_EQ(FileFolders::StartFolder(Kind::MemoryImage).toStdString(), FirstRunFolder().toStdString());
    FileFolders::Remember(Kind::MemoryImage, work + "/gig.syx");
    EXPECT_EQ(FileFolders::StartFolder(Kind::MemoryImage).toStdString(), work.toStdString());
  }
  // No settings file can be written at all: nothing is remembered, nothing fails.
  ASSERT_TRUE(QFile::remove(UserSettings().fileName()));
  ASSERT_TRUE(QDir().mkpath(UserSettings().fileName()));
  FileFolders::Remember(Kind::MemoryImage, work + "/gig.syx");
  EXPECT_EQ(FileFolders::StartFolder(Kind::MemoryImage).toStdString(), FirstRunFolder().toStdString());
  EXPECT_TRUE(QDir(UserSettings().fileName()).removeRecursively());
}

// A folder the user may no longer look into is no place to start a dialog.
// Root reads every folder whatever its permissions say, so the check reads
// the permissions themselves: the test runs alike for root and for a user.
TEST_F(KeptFolders, UnreadableFolderFallsBack) {
  using FileFolders::Kind;
  const QString locked = Folder("locked"), docs = Folder("Documents");
  FileFolders::Remember(Kind::MemoryImage, locked + "/gig.syx");
  ASSERT_EQ(FileFolders::StartFolder(Kind::MemoryImage).toStdString(), locked.toStdString());

  FileFolders::SetReadableCheck([](const QString& folder) {
    return QFileInfo(folder).permission(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  });
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
  const QString chosen = FileFolders::Choose(locked, docs, dir.path());
  const QString started = FileFolders::StartFolder(Kind::MemoryImage);
  const QString bothLocked = FileFolders::Choose(locked, locked, dir.path());
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString unlocked = FileFolders::Choose(locked, docs, dir.path());
  FileFolders::SetReadableCheck(nullptr);

  EXPECT_EQ(chosen.toStdString(), docs.toStdString());
  EXPECT_EQ(started.toStdString(), FirstRunFolder().toStdString());
  EXPECT_EQ(bothLocked.toStdString(), dir.path().toStdString());
  EXPECT_EQ(unlocked.toStdString(), locked.toStdString());
}

// A folder that does not exist is never remembered: a name typed into a
// mistyped folder leaves the folder the user works in.
TEST_F(KeptFolders, MissingFolderIsNotRemembered) {
  using FileFolders::Kind;
  const QString work = Folder("work");
  FileFolders::Remember(Kind::MemoryImage, work + "/gig.syx");
  FileFolders::Remember(Kind::MemoryImage, dir.filePath("wrok/gig.syx"));
  FileFolders::Remember(Kind::Firmware, dir.filePath("gone/tavrin.syx"));
  EXPECT_EQ(FileFolders::StartFolder(Kind::MemoryImage).toStdString(), work.toStdString());
  EXPECT_EQ(FileFolders::StartFolder(Kind::Firmware).toStdString(), FirstRunFolder().toStdString());
}

}  // namespace
