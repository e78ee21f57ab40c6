// Showing is not editing: walking every switch of every switch page, over
// the defaults of NEW and over arbitrary 7-bit records, changes no byte of
// any memory image, and OPEN then SAVE gives the file back unchanged.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

#include "SwitchPageFixture.h"
#include "image/ImageCodec.h"
#include "model/Module1.h"
#include "support/MemoryImages.h"

namespace {

using MemoryImages::Images;
using MemoryImages::Take;

class SwitchShowing : public SwitchPageFixture {
 protected:
  // Every way the page shows a switch: the full refresh, the page button,
  // "+" and "-", a click on each oval and on each title field.
  void WalkEverySwitch() {
    main->DisplayFull();
    main->Btn_Switch()->click();
    for (int p = 0; p < 6; ++p) {
      for (int k = 1; k <= 10; ++k) {
        QTest::mouseClick(Sw(k), Qt::LeftButton);
        QTest::mouseClick(SwTitle(k), Qt::LeftButton);
      }
      main->Btn_Preset()->click();
      main->Btn_Switch()->click();
      Inc()->click();
    }
    for (int p = 0; p < 6; ++p) Dec()->click();
  }
  void ArbitraryRecords(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 127);
    auto fill = [&](auto& rows) {
      for (auto& row : rows)
        for (Byte& b : row) b = static_cast<Byte>(byte(rng));
    };
    fill(Module1.DataPreset);
    fill(Module1.DataSong);
    fill(Module1.DataSet);
    fill(Module1.DataSwitch);
    for (Byte& b : Module1.DataPageTitle) b = static_cast<Byte>(byte(rng));
    for (Byte& b : Module1.DataGlobal) b = static_cast<Byte>(byte(rng));
  }
};

TEST_F(SwitchShowing, WalkingTheDefaultsOfNewWritesNothing) {
  MakeNew();
  ShowSwitchPage();
  const Images before = Take();
  WalkEverySwitch();
  EXPECT_TRUE(Take() == before);
}

TEST_F(SwitchShowing, WalkingArbitraryRecordsWritesNothing) {
  MakeNew();
  ShowSwitchPage();
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    ArbitraryRecords(seed);
    const Images before = Take();
    WalkEverySwitch();
    EXPECT_TRUE(Take() == before);
  }
}

TEST_F(SwitchShowing, OpenThenSaveOfAnArbitraryFileGivesTheSameFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString in = dir.filePath("arbitrary.syx");
  const QString out = dir.filePath("saved.syx");
  ArbitraryRecords(7);
  Codec::FileMake();
  const QByteArray file(reinterpret_cast<const char*>(Module1.BufferOut.data()), Mem::DumpBytes);
  {
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(file), file.size());
  }
  MakeNew();  // other data in the images first
  prompts.confirmAnswers.push_back(true);
  prompts.openAnswers.push_back(in);
  main->Page_Connect1()->Btn_Open->click();
  ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
  ShowSwitchPage();
  WalkEverySwitch();

  prompts.saveAnswers.push_back(out);
  main->Page_Connect1()->Btn_Save->click();
  QFile saved(out);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll() == file);
}

}  // namespace
