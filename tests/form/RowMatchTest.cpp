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
      {"-48.50", 8},      // a number alone is compared as a number
      {"0 dB", 9},
      {"0", 10},          // "000" is the number 0
      {"00", 10},
      {"7", 11},
      {"+7", 11},         // a sign makes it no whole number, but the number 7
      {"12", -1},
      {"C", -1},          // part of a row names nothing
      {"", -1},
      {"   ", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(RowMatch::FindRow(rows, QString::fromLatin1(c.typed)), c.row) << c.typed;
}

// A number typed alone names the one row whose first number it is, sign and
// decimals compared as numbers; text that names a row exactly wins.
TEST(RowMatch, ANumberAloneNamesTheOneRowThatShowsItFirst) {
  const QStringList volume{"  -3.5 dB", "  -3.0 dB", "      0 dB", "  +0.5 dB", "  +3.0 dB"};
  const QStringList kinds{"  NONE", "   PC", "   CC", "  NOTE"};
  const QStringList program{"001", "002", "128"};
  const QStringList several{"CC 64", "1-16", "CC 65", "17-32", " LOOP-9", "A+8", "V.2"};
  const QStringList loops{" NONE", " LOOP1", " LOOP2", " FN.SW1"};
  const QStringList notes{"C#3", "D3", "C#4"};
  const QStringList tempo{"    GLB", "    040", "    120", "  7 ms", "007"};
  struct Case {
    const QStringList* rows;
    const char* typed;
    int row;
  };
  const Case cases[] = {
      {&volume, "-3", 1},      {&volume, "-3.00", 1}, {&volume, "- 3", 1},   {&volume, "-3.5", 0},
      {&volume, "3", 4},       {&volume, "+3", 4},    {&volume, "03", 4},    {&volume, "3.", 4},
      {&volume, ".5", 3},      {&volume, "+.5", 3},   {&volume, "0", 2},     {&volume, "-0", 2},
      {&volume, "000", 2},     {&volume, "0.0", 2},   {&volume, "-3.25", -1}, {&volume, "4", -1},
      {&volume, "3 dB", -1},   // text with a unit must name the row as it is written
      {&volume, "3-", -1},     {&volume, "+", -1},    {&volume, ".", -1},    {&volume, "--3", -1},
      {&volume, "3.0.0", -1},  {&volume, "1e1", -1},
      {&kinds, "0", -1},       {&kinds, "000", -1},   // no row shows a number
      {&program, "+1", 0},     {&program, "1.0", 0},  {&program, "128.", 2}, {&program, "-1", -1},
      {&several, "64", 0},     {&several, "1", 1},    {&several, "16", -1},  // only a row's first number counts
      {&several, "17", 3},     {&several, "32", -1},
      {&several, "9", 4},      {&several, "-9", -1},  // a minus inside a word is no sign
      {&several, "8", 5},      {&several, "+8", 5},   {&several, "2", 6},    {&several, ".2", -1},
      {&loops, "1", -1},       {&loops, "2", 2},      // two rows show 1 first: neither is named
      {&notes, "3", -1},       {&notes, "4", 2},      {&notes, "#4", -1},
      {&tempo, "40.0", 1},     {&tempo, "120", 2},
      {&tempo, "7", 4},        // "007" is 7 exactly, ahead of the 7 that "  7 ms" shows
      {&tempo, "+7", -1},      // as a number alone 7 stands first in two rows
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowMatch::FindRow(*c.rows, QString::fromLatin1(c.typed)), c.row) << c.rows->join('|').toStdString()
                                                                              << " typed " << c.typed;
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
