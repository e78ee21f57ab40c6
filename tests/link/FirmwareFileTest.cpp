// Cutting a firmware file into the lines that UPDATE sends.
#include <gtest/gtest.h>

#include <QByteArray>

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

TEST(FirmwareFileTest, TenThousandAndOneLinesFit) {
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(ManyLines(10001), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.LastLine(), 10000);
  // An end line as the 10001st stops the read before the limit is passed.
  ASSERT_EQ(SplitFirmwareLines(ManyLines(10000) + FirmwareLine(20, true) + ManyLines(5), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.LastLine(), 10000);
}

}  // namespace
