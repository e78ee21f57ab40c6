// Cutting a firmware file into the lines that UPDATE sends.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

#include "link/FirmwareFile.h"
#include "support/FirmwareLines.h"

namespace {


TEST(FirmwareFileTest, ReadingStopsAfterTheEndLine) {
  const QByteArray file = FirmwareLine(20, false, 1) + FirmwareLine(30, true, 2) + FirmwareLine(25, false, 3);
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(file, lines), FirmwareReadError::None);
  ASSERT_EQ(lines.Lines.size(), 2u);
  EXPECT_EQ(lines.LastLine(), 1);
  EXPECT_EQ(lines.Lines[0], BytesOf(FirmwareLine(20, false, 1)));
  EXPECT_EQ(lines.Lines[1], BytesOf(FirmwareLine(30, true, 2)));  // the end line is a line like any other
}

TEST(FirmwareFileTest, WithoutAnEndLineEveryCompleteLineIsKept) {
  const QByteArray file = FirmwareLine(10) + FirmwareLine(40) + FirmwareLine(51) + QByteArray("\xF0\x01\x02", 3);
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(file, lines), FirmwareReadError::None);
  ASSERT_EQ(lines.Lines.size(), 3u);  // the bytes after the last F7 are no line
  EXPECT_EQ(lines.Lines[2].size(), 51u);
  EXPECT_EQ(lines.Lines[2].back(), 0xF7);
}

TEST(FirmwareFileTest, LineShorterThan16BytesNeverEndsTheFile) {
  // "0" at 13 but F7 at 14: not an end line, so the next line is read.
  QByteArray shortLine = FirmwareLine(15);
  shortLine[13] = '0';
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(shortLine + FirmwareLine(16, true) + FirmwareLine(5), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.Lines.size(), 2u);
}

TEST(FirmwareFileTest, BytesAfterTheEndLineAreNotLookedAt) {
  const QByteArray file = FirmwareLine(20, true) + QByteArray(500, 0x11) + FirmwareLine(60);
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(file, lines), FirmwareReadError::None);
  EXPECT_EQ(lines.Lines.size(), 1u);
}

TEST(FirmwareFileTest, LongGarbageBehindTheLastLineIsIgnored) {
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(FirmwareLine(30) + QByteArray(200, 0x11), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.Lines.size(), 1u);
}

struct Refused {
  const char* name;
  QByteArray file;
  FirmwareReadError error;
};
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class FirmwareFileRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(FirmwareFileRefusedTest, KeepsNothing) {
  FirmwareLines lines;
  lines.Lines = {{0xF0, 0xF7}};
  EXPECT_EQ(SplitFirmwareLines(GetParam().file, lines), GetParam().error);
  EXPECT_EQ(lines.Lines, (std::vector<std::vector<Byte>>{{0xF0, 0xF7}}));
}

QByteArray ManyLines(int count) {
  QByteArray file;
  for (int i = 0; i < count; ++i) file += FirmwareLine(5);
  return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FirmwareFileRefusedTest,
    ::testing::Values(Refused{"Empty", QByteArray(), FirmwareReadError::NoCompleteLine},
                      Refused{"NoF7", QByteArray(300, 0x10), FirmwareReadError::NoCompleteLine},
                      Refused{"LineOf52Bytes", FirmwareLine(10) + FirmwareLine(52), FirmwareReadError::LineTooLong},
                      Refused{"HugeLine", FirmwareLine(5000), FirmwareReadError::LineTooLong},
                      Refused{"Lines10002", ManyLines(10002), FirmwareReadError::TooManyLines}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// 10001 lines of 51 bytes, stated as the number so that a wrong limit in the
// reader fails the size tests.
constexpr qint64 kLargestFirmware = 510051;

TEST(FirmwareFileTest, TenThousandAndOneLinesFit) {
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(ManyLines(10001), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.LastLine(), 10000);
  // An end line as the 10001st stops the read before the limit is passed.
  ASSERT_EQ(SplitFirmwareLines(ManyLines(10000) + FirmwareLine(20, true) + ManyLines(5), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.LastLine(), 10000);
}

// No firmware is larger than 10001 lines of 51 bytes, so a larger file is
// refused by its size alone, before a byte is read: here its first line is an
// end line, which a read would stop at and accept. The files are sparse
// (grown by truncation), so even 3 GB take no disk space.
TEST(FirmwareFileTest, FileLargerThanTheLargestFirmwareIsRefusedUnread) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("fw.syx"));
  struct Size {
    qint64 bytes;
    FirmwareReadError error;
  };
  for (const Size& size : {Size{kLargestFirmware, FirmwareReadError::None},
                           Size{kLargestFirmware + 1, FirmwareReadError::TooLarge},
                           Size{qint64{3} << 30, FirmwareReadError::TooLarge}}) {
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(f.write(FirmwareLine(20, true)), 20);
      ASSERT_TRUE(f.resize(size.bytes));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    FirmwareLines lines;
    EXPECT_EQ(ReadFirmwareLines(f, lines), size.error) << size.bytes;
    EXPECT_EQ(lines.Lines.size(), size.error == FirmwareReadError::None ? 1u : 0u) << size.bytes;
    if (size.error != FirmwareReadError::None) {
      EXPECT_EQ(f.pos(), 0) << size.bytes;
    }
  }
}

// A stream whose size is unknown until it ends: one line, then zeros.
class ZeroStream : public QIODevice {
 public:
  explicit ZeroStream(qint64 length) : length_(length) { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }
  bool atEnd() const override { return given_ >= length_ && QIODevice::atEnd(); }

 protected:
  qint64 readData(char* data, qint64 max) override {
    const qint64 n = std::min(max, length_ - given_);
    std::memset(data, 0, static_cast<std::size_t>(n));
    if (given_ == 0 && n >= 20) std::memcpy(data, FirmwareLine(20).constData(), 20);
    given_ += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  qint64 length_;
  qint64 given_ = 0;
};

TEST(FirmwareFileTest, StreamIsRefusedOnceItGivesMoreThanTheLargestFirmware) {
  FirmwareLines lines;
  ZeroStream fits(kLargestFirmware);
  EXPECT_EQ(ReadFirmwareLines(fits, lines), FirmwareReadError::None);
  EXPECT_EQ(lines.Lines.size(), 1u);
  ZeroStream tooLong(kLargestFirmware + 1);
  EXPECT_EQ(ReadFirmwareLines(tooLong, lines), FirmwareReadError::TooLarge);
}

}  // namespace
