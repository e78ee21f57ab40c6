#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "form/Pictures.h"

namespace {

class PictureCatalogue : public ::testing::Test {
 protected:
  void TearDown() override { Pictures::SetFolder(QStringLiteral(":/pictures")); }
};

TEST_F(PictureCatalogue, EveryPictureIsInTheResources) {
  ASSERT_EQ(Pictures::AllNames().size(), 90);
  for (const QString& name : Pictures::AllNames())
    EXPECT_NE(Pictures::Get(name), nullptr) << name.toStdString();
}

TEST_F(PictureCatalogue, CellPicturesHaveTheirCanvasSizes) {
  EXPECT_EQ(Pictures::nL1()->size(), QSize(36, 50));
  EXPECT_EQ(Pictures::cpVS()->size(), QSize(36, 50));
  EXPECT_EQ(Pictures::nIN()->size(), QSize(36, 50));
  EXPECT_EQ(Pictures::Sg00()->size(), QSize(24, 70));
  EXPECT_EQ(Pictures::sg14()->size(), QSize(24, 70));
  EXPECT_EQ(Pictures::Logo()->size(), QSize(324, 40));
}

TEST_F(PictureCatalogue, SecondCallReturnsTheSameObject) {
  EXPECT_EQ(Pictures::nL3(), Pictures::nL3());
  EXPECT_EQ(Pictures::Get("SgP05"), Pictures::SgP05());
}

TEST_F(PictureCatalogue, MissingFileIsTriedAgainUntilItAppears) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Pictures::SetFolder(dir.path());
  EXPECT_EQ(Pictures::nL3(), nullptr);
  EXPECT_EQ(Pictures::nL3(), nullptr);
  ASSERT_TRUE(QFile::copy(":/pictures/nL3.png", dir.filePath("nL3.png")));
  const QPixmap* loaded = Pictures::nL3();
  ASSERT_NE(loaded, nullptr);
  QFile::remove(dir.filePath("nL3.png"));
  EXPECT_EQ(Pictures::nL3(), loaded);  // cached, the file is not read again
}

TEST_F(PictureCatalogue, BlankJointIsSpelledWithALowerCaseS) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Pictures::SetFolder(dir.path());
  ASSERT_TRUE(QFile::copy(":/pictures/sg14.png", dir.filePath("Sg14.png")));
  EXPECT_EQ(Pictures::sg14(), nullptr);
}

}  // namespace
