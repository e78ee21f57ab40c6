// Which row typed text names: the same rule on every page.

#include <QStringList>
#include <gtest/gtest.h>

#include "form/RowMatch.h"

namespace {

TEST(RowMatch, TypedTextNamesTheRowAUserMeans) {
  const QStringList rows{"    GLB", "    040", "    064", "    120", "  NOTE", "   PC", "    05 ms", "OFF",
                         "  -48.5 dB", "      0 dB", "000", "007"};
  struct Case {
    const char* typed;
    int row;
  };
  const Case cases[] = {
      {"    120", 3},     // the whole row
      {"120", 3},         // blanks around do not count
      {"  120  ", 3},
      {"0120", 3},        // a whole number with leading zeros
      {"64", 2},          // the row writes it with a leading zero
      {"40", 1},
      {"pc", 5},          // letter case does not count
      {"Note", 4},
      {"glb", 0},
      {"05 MS", 6},
      {"05MS", 6},        // blanks inside do not count either
      {"0 5ms", 6},
      {"5 ms", -1},       // a number inside text is text
      {"off", 7},
      {"-48.5 dB", 8},
      {"-48.5dB", 8},
      {"- 48.5 d B", 8},
      {"-48.50 dB", -1},  // a number inside text is text
      {"0 dB", 9},
      {"0", 10},          // "000" is the number 0
      {"00", 10},
      {"7", 11},
      {"+7", -1},         // a sign makes it no whole number
      {"12", -1},
      {"C", -1},          // part of a row names nothing
      {"", -1},
      {"   ", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(RowMatch::FindRow(rows, QString::fromLatin1(c.typed)), c.row) << c.typed;
}

TEST(RowMatch, TheFirstOfRowsThatNameTheSameWins) {
  EXPECT_EQ(RowMatch::FindRow({"  1", "001", "ON", "on"}, "01"), 0);
  EXPECT_EQ(RowMatch::FindRow({"  1", "001", "ON", "on"}, "001"), 0);
  EXPECT_EQ(RowMatch::FindRow({"  1", "001", "ON", "on"}, "on"), 2);
  EXPECT_EQ(RowMatch::FindRow({}, "1"), -1);
}

TEST(RowMatch, KeysAreBlankLessFoldedAndZeroLess) {
  EXPECT_EQ(RowMatch::Key("    064"), "64");
  EXPECT_EQ(RowMatch::Key("000"), "0");
  EXPECT_EQ(RowMatch::Key("  PRESET 010 "), "preset010");
  EXPECT_EQ(RowMatch::Key("  CC #050"), "cc#050");
  EXPECT_EQ(RowMatch::Key(" 0 40 "), "40");
  EXPECT_EQ(RowMatch::Key(" OFF"), "off");
}

}  // namespace
