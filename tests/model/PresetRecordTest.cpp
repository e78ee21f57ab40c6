/*
 * Checks how a preset record is turned into display text: tempo and volume rows, and the line a
 * preset gets in the preset list. The tempo and volume tests walk tables of codes, rows and texts
 * and compare the single-row function with the full list, so that the two must agree. The last
 * test writes titles into a 128-byte record through TitleField and expects them back inside a list
 * row.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/PresetRecord.h"
#include "model/TitleField.h"

namespace {

using namespace PresetRecord;

struct TempoCase {
  int code;
  Byte high, low;
  int row;
  const char* text;
};

TEST(PresetRecord, TempoCodesRowsAndBytes) {
  const TempoCase cases[] = {
      {39, 0, 39, 0, "    GLB"},    {40, 0, 40, 1, "    040"},   {120, 0, 120, 81, "    120"},
      {127, 0, 127, 88, "    127"}, {128, 1, 0, 89, "    128"},  {209, 1, 81, 170, "    209"},
  };
  // The code is high * 128 + low, so bytes 1 and 81 give 209, and the row is the code less 39,
  // here 170. Row 0 holds code 39 but shows GLB instead of a number.
  for (const TempoCase& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(TempoCode(c.high, c.low), c.code);
    EXPECT_EQ(TempoRow(c.code), c.row);
    EXPECT_EQ(TempoText(c.row), QString::fromLatin1(c.text));
    EXPECT_EQ(TempoList().at(c.row), QString::fromLatin1(c.text));
    Byte high = 99, low = 99;
    ASSERT_TRUE(StoreTempoRow(c.row, &high, &low));
    EXPECT_EQ(high, c.high);
    EXPECT_EQ(low, c.low);
  }
  EXPECT_EQ(TempoList().size(), 171);
}

TEST(PresetRecord, TempoCodesWithoutARow) {
  // 38 and 210 (from bytes 1 and 82) are the direct neighbours of the valid range 39..209.
  for (int code : {0, 38, 210, TempoCode(1, 82), TempoCode(127, 127)}) EXPECT_EQ(TempoRow(code), -1) << code;
  // Rows outside the list store nothing.
  for (int row : {-1, 171}) {
    Byte high = 7, low = 9;
    EXPECT_FALSE(StoreTempoRow(row, &high, &low));
    EXPECT_EQ(high, 7);
    EXPECT_EQ(low, 9);
    EXPECT_TRUE(TempoText(row).isEmpty());
  }
}

TEST(PresetRecord, VolumeRowTexts) {
  const std::pair<int, const char*> cases[] = {
      {0, "  -48.5 dB"},  {1, "  -48.0 dB"}, {2, "  -47.5 dB"}, {77, "  -10.0 dB"}, {78, "   -9.5 dB"},
      {95, "   -1.0 dB"}, {96, "   -0.5 dB"}, {97, "      0 dB"}, {98, "   +0.5 dB"}, {99, "   +1.0 dB"},
      {116, "   +9.5 dB"}, {117, "  +10.0 dB"}, {126, "  +14.5 dB"}, {127, "  +15.0 dB"},
  };
  // A volume code is its own row, in half-dB steps around 97: code 77 gives (77 - 97) / 2 = -10.0
  // dB.
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(VolumeText(code), QString::fromLatin1(text)) << code;
    EXPECT_EQ(VolumeList().at(code), QString::fromLatin1(text)) << code;
  }
  ASSERT_EQ(VolumeList().size(), 128);
  for (const QString& row : VolumeList()) EXPECT_EQ(row.size(), 10) << row.toStdString();
  EXPECT_EQ(VolumeRow(127), 127);
  EXPECT_EQ(VolumeRow(128), -1);
  EXPECT_EQ(VolumeRow(-1), -1);
  EXPECT_TRUE(VolumeText(128).isEmpty());
}

TEST(PresetRecord, ListRowsOfPresetsAndTheGlobalPreset) {
  std::array<Byte, 128> record{};
  record.fill(0);
  TitleField::Store(record.data() + Title, QStringLiteral("AB"));
  // The title takes the twelve bytes 112..123 and is right-aligned, so two letters leave ten
  // blanks in front.
  for (int i = 112; i <= 121; ++i) EXPECT_EQ(record[i], 32) << i;
  EXPECT_EQ(record[122], 65);
  EXPECT_EQ(record[123], 66);
  EXPECT_EQ(record[124], 0);  // the byte after the title stays
  EXPECT_EQ(PresetListRow(0, record.data()), QStringLiteral("     PRESET 001  :            AB"));
  EXPECT_EQ(PresetListRow(639, record.data()), QStringLiteral("     PRESET 640  :            AB"));
  EXPECT_EQ(PresetListRow(Global, record.data()), QStringLiteral("     GLOBAL PST  :            AB"));
  EXPECT_EQ(PresetListRow(Global, record.data()).size(), 32);

  // Bytes outside 32..125 show as blanks, unstripped.
  TitleField::Store(record.data() + Title, QStringLiteral("Preset 001"));
  // "Preset 001" has ten characters, so bytes 112 and 113 are the leading blanks that get replaced
  // here.
  record[112] = 0;
  record[113] = 127;
  EXPECT_EQ(PresetListRow(4, record.data()), QStringLiteral("     PRESET 005  :    Preset 001"));
}

}  // namespace
