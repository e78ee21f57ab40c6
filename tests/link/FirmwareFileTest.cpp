// Cutting a firmware file into the lines that UPDATE sends.
#include <gtest/gtest.h>

#include <QByteArray>

#include "link/FirmwareFile.h"

namespace {

// A firmware line of `length` bytes: F0, filler, F7 last; with `end` its
// bytes 13 and 14 are "0" and "1".
QByteArray Line(int length, bool end = false, char fill = 0x21) {
  QByteArray line(length, fill);
  line[0] = static_cast<char>(0xF0);
  if (end) {
    line[13] = '0';
    line[14] = '1';
  }
  line[length - 1] = static_cast<char>(0xF7);
  return line;
}

std::vector<Byte> Bytes(const QByteArray& a) { return {a.begin(), a.end()}; }

TEST(FirmwareFileTest, ReadingStopsAfterTheEndLine) {
  const QByteArray file = Line(20, false, 1) + Line(30, true, 2) + Line(25, false, 3);
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(file, lines), FirmwareReadError::None);
  ASSERT_EQ(lines.Lines.size(), 2u);
  EXPECT_EQ(lines.LastLine(), 1);
  EXPECT_EQ(lines.Lines[0], Bytes(Line(20, false, 1)));
  EXPECT_EQ(lines.Lines[1], Bytes(Line(30, true, 2)));  // the end line is a line like any other
}

TEST(FirmwareFileTest, WithoutAnEndLineEveryCompleteLineIsKept) {
  const QByteArray file = Line(10) + Line(40) + Line(51) + QByteArray("\xF0\x01\x02", 3);
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(file, lines), FirmwareReadError::None);
  ASSERT_EQ(lines.Lines.size(), 3u);  // the bytes after the last F7 are no line
  EXPECT_EQ(lines.Lines[2].size(), 51u);
  EXPECT_EQ(lines.Lines[2].back(), 0xF7);
}

TEST(FirmwareFileTest, LineShorterThan16BytesNeverEndsTheFile) {
  // "0" at 13 but F7 at 14: not an end line, so the next line is read.
  QByteArray shortLine = Line(15);
  shortLine[13] = '0';
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(shortLine + Line(16, true) + Line(5), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.Lines.size(), 2u);
}

TEST(FirmwareFileTest, BytesAfterTheEndLineAreNotLookedAt) {
  const QByteArray file = Line(20, true) + QByteArray(500, 0x11) + Line(60);
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(file, lines), FirmwareReadError::None);
  EXPECT_EQ(lines.Lines.size(), 1u);
}

TEST(FirmwareFileTest, LongGarbageBehindTheLastLineIsIgnored) {
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(Line(30) + QByteArray(200, 0x11), lines), FirmwareReadError::None);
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
  for (int i = 0; i < count; ++i) file += Line(5);
  return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FirmwareFileRefusedTest,
    ::testing::Values(Refused{"Empty", QByteArray(), FirmwareReadError::NoCompleteLine},
                      Refused{"NoF7", QByteArray(300, 0x10), FirmwareReadError::NoCompleteLine},
                      Refused{"LineOf52Bytes", Line(10) + Line(52), FirmwareReadError::LineTooLong},
                      Refused{"HugeLine", Line(5000), FirmwareReadError::LineTooLong},
                      Refused{"Lines10002", ManyLines(10002), FirmwareReadError::TooManyLines}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(FirmwareFileTest, TenThousandAndOneLinesFit) {
  FirmwareLines lines;
  ASSERT_EQ(SplitFirmwareLines(ManyLines(10001), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.LastLine(), 10000);
  // An end line as the 10001st stops the read before the limit is passed.
  ASSERT_EQ(SplitFirmwareLines(ManyLines(10000) + Line(20, true) + ManyLines(5), lines), FirmwareReadError::None);
  EXPECT_EQ(lines.LastLine(), 10000);
}

}  // namespace
