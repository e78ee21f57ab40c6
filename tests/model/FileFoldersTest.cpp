// Where a file dialog starts: the folder remembered while it exists, else the
// documents folder while that exists, else home.
#include <QDir>
#include <QFile>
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

}  // namespace
