// The global record without widgets: row lists, the store of each setting,
// the row a record shows, the bank limit and the enable rules.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "global/GlobalRecord.h"

namespace {

using GlobalRecord::Record;

// The default record of NEW, bytes 0 to 33.
Record DefaultRecord() {
  // Byte 6 = 16 is channel row 0 with the OFF flag set, and byte 11 = 112 is channel row 0 with
  // the flags 16, 32 and 64. Bytes 31 and 32 give a maximum bank of 1 * 128 + 31 = 159, which is
  // exactly the limit for the 4 in byte 29. Many expected values below are worked out from these
  // numbers.
  const Byte head[34] = {1, 0, 0, 0, 0, 1, 16, 0, 127, 0, 10, 112, 0, 0, 0, 0, 0,
                         0, 2, 0, 0, 0, 0, 0, 2,  0, 0, 0,  1,   4, 3, 1, 31, 0};
  // Value initialisation zeroes the bytes from 34 on, which the copy does not reach.
  Record r{};
  std::copy(std::begin(head), std::end(head), r.begin());
  return r;
}

// The bytes each setting owns (the store may write these and no others).
std::set<int> OwnBytes(int index) {
  // Bytes 6 and 11 belong to several settings at once, because the channel sits in the low four
  // bits and the OFF flags sit above it. The sets therefore overlap, and a test that needs the
  // bits themselves has to compare values.
  switch (index) {
    case 6: return {6};
    case 7: return {6, 7};
    case 11: return {11};
    case 12:
    case 13:
    case 14: return {11, index};
    case 23: return {27};
    case 24: return {28};
    // A new presets-per-bank value can pull the maximum bank down, so this setting may write bytes
    // 31 and 32 besides its own byte 29.
    case 25: return {29, 31, 32};
    case 26: return {30};
    case 27: return {31, 32};
    case 28: return {15};
    case 29: return {16};
    case 30: return {33};
    // Settings 15 to 22 lie three bytes higher than their number, so 15 owns byte 18 and 22 owns
    // byte 25. The rest that get here own the byte with their own number.
    default: return {index >= 15 && index <= 22 ? index + 3 : index};
  }
}

// The leading blanks in first and last are part of the row text and are compared exactly.
struct ListCase {
  int index;
  int count;
  const char* first;
  const char* last;
};

// Every list with its row count and its end rows, blanks counted.
const ListCase kLists[] = {
    {0, 2, "       0", "       1"},
    {1, 17, "      01", "     OFF"},
    {2, 2, "     OUT", "     THRU"},
    {3, 2, "      OFF", "      ON"},
    {4, 2, "      OFF", "      ON"},
    {5, 2, "    PEDAL", "    SWITCH"},
    {6, 16, "      01", "      16"},
    {7, 129, "     000", "     OFF"},
    {8, 128, "     000", "     127"},
    {9, 128, "     000", "     127"},
    {10, 21, "    00 ms", "    20 ms"},
    {11, 16, "      01", "      16"},
    {12, 129, "     000", "     OFF"},
    {13, 129, "     000", "     OFF"},
    {14, 129, "     000", "     OFF"},
    {15, 3, "     OFF", " L/R OUTPUTS"},
    {16, 2, "     MONO", "    STEREO"},
    {17, 2, "     MONO", "    STEREO"},
    {18, 2, "     MONO", "    STEREO"},
    {19, 3, "   LATCHED", "  TEMPO SYNC"},
    {20, 3, "   LATCHED", "  TEMPO SYNC"},
    {21, 3, " VOLUME SEND", " OUTPUT.RIGHT"},
    {22, 2, "  SND & RTN", "     SND"},
    {23, 62, "    PRESET", "    SET 60"},
    {24, 3, "     NONE", "  LAST PAGE"},
    {25, 3, "       3", "       5"},
    {26, 6, "       1", "       6"},
    {27, 160, "     001", "     160"},
    {28, 17, "     OFF", "      16"},
    {29, 51, "    00 ms", "    50 ms"},
    {30, 2, "  EACH PAGE", "   PAGE.1"},
};

// The row list and RowCount are separate calls that must agree, since Store and ShownRow are
// tested against RowCount while the texts come from SettingRows.
TEST(GlobalLists, EveryListHasItsRowsAndItsEnds) {
  const Record rec = DefaultRecord();
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.index);
    // The 4 is the presets-per-bank value and matches byte 29 of the default record. Only with
    // equal values do both calls give 160 rows for setting 27, whose length is 639 / 4 + 1.
    const QStringList rows = GlobalRecord::SettingRows(c.index, 4);
    // The size is asserted before the ends are read, because first() and last() must not be called
    // on an empty list.
    ASSERT_EQ(rows.size(), c.count);
    EXPECT_EQ(rows.first(), QString::fromLatin1(c.first));
    EXPECT_EQ(rows.last(), QString::fromLatin1(c.last));
    EXPECT_EQ(GlobalRecord::RowCount(c.index, rec), c.count);
  }
}

// The end rows alone would not show an error in the middle. These rows lie next to a special
// entry, such as 127 just before OFF in setting 7, or check the numbering, such as row 2 of
// setting 23 being SET 01 after two named rows.
TEST(GlobalLists, InnerRowsThatTheTablesSpellOut) {
  struct Row {
    int index;
    int row;
    const char* text;
  };
  const Row rows[] = {
      {1, 15, "      16"}, {7, 127, "     127"}, {15, 1, " VOLUME SEND"}, {19, 1, "  MOMENTARY"},
      {21, 1, "VOLUME RETURN"}, {23, 1, "     SONG"}, {23, 2, "    SET 01"}, {24, 1, "GLOBAL PRESET"},
      {28, 1, "      01"}, {10, 7, "    07 ms"}, {26, 3, "       4"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(GlobalRecord::SettingRows(r.index, 4).at(r.row), QString::fromLatin1(r.text));
  }
}

// Numbered copy lists start at 001, so their last number equals their row count. List 1 is made of
// words instead and is compared in full at the end.
TEST(GlobalLists, CopyListsAsTheFullRefreshFillsThem) {
  const int counts[8] = {640, 4, 640, 640, 480, 480, 60, 60};
  const char* firsts[8] = {"PRESET 001", "   ALL", "PRESET 001", "PRESET 001", " SONG 001", " SONG 001",
                           "  SET 01", "  SET 01"};
  const char* lasts[8] = {"PRESET 640", "  TITLE", "PRESET 640", "PRESET 640", " SONG 480", " SONG 480",
                          "  SET 60", "  SET 60"};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const QStringList rows = GlobalRecord::CopyRows(i);
    ASSERT_EQ(rows.size(), counts[i]);
    EXPECT_EQ(rows.first(), QString::fromLatin1(firsts[i]));
    EXPECT_EQ(rows.last(), QString::fromLatin1(lasts[i]));
  }
  EXPECT_EQ(GlobalRecord::CopyRows(1), (QStringList{"   ALL", "  AUDIO", "  MIDI", "  TITLE"}));
}

// The bank limit and the MAXIMUM BANK rows for every presets-per-bank byte.
TEST(GlobalBank, LimitAndRowsForEveryPresetsPerBankValue) {
  for (int p = 0; p < 128; ++p) {
    SCOPED_TRACE(p);
    // The limit is a zero-based bank number: 639 is the last of 640 presets, and the integer
    // division gives the bank it falls in. With 4 per bank 639 / 4 = 159, so the list has 160 rows
    // and its last text is 160.
    const int limit = 639 / (p == 0 ? 1 : p);
    EXPECT_EQ(GlobalRecord::BankLimit(p), limit);
    const QStringList rows = GlobalRecord::MaxBankRows(p);
    ASSERT_EQ(rows.size(), limit + 1);
    EXPECT_EQ(rows.first(), QStringLiteral("     001"));
    EXPECT_EQ(rows.last(), QString::asprintf("     %03d", limit + 1));
    // Only byte 29 is set here, so the row count of setting 27 must depend on presets per bank and
    // not on the stored maximum bank.
    Record rec{};
    rec[29] = static_cast<Byte>(p);
    EXPECT_EQ(GlobalRecord::RowCount(27, rec), limit + 1);
  }
  EXPECT_EQ(GlobalRecord::BankLimit(3), 213);
  EXPECT_EQ(GlobalRecord::BankLimit(4), 159);
  EXPECT_EQ(GlobalRecord::BankLimit(5), 127);
  EXPECT_EQ(GlobalRecord::MaxBankRows(1).last(), QStringLiteral("     640"));
  EXPECT_EQ(GlobalRecord::MaxBankRows(127).size(), 6);
  // A zero byte is read as 1: 640 rows, no division by zero.
  EXPECT_EQ(GlobalRecord::MaxBankRows(0).size(), 640);
}

// The stored bank is high * 128 + low. For 5 per bank, 1 * 128 + 100 = 228 is above 639 / 5 = 127
// and becomes 0 and 127. For 3 per bank the limit 213 becomes 1 and 85. A bank equal to the limit,
// such as 159 with 4 per bank, stays and the call returns false.
TEST(GlobalBank, ClampLowersOnlyAboveTheLimit) {
  struct Case {
    int perBank, high, low;
    int wantHigh, wantLow;
    bool changed;
  };
  const Case cases[] = {
      {5, 1, 100, 0, 127, true}, {4, 1, 100, 1, 31, true}, {3, 1, 100, 1, 85, true},
      {4, 1, 31, 1, 31, false},  {4, 0, 5, 0, 5, false},   {1, 4, 127, 4, 127, false},
      {0, 5, 0, 4, 127, true},   {127, 0, 6, 0, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perBank);
    Record rec = DefaultRecord();
    rec[29] = static_cast<Byte>(c.perBank);
    rec[31] = static_cast<Byte>(c.high);
    rec[32] = static_cast<Byte>(c.low);
    // The copy is taken after the case values are set, so the loop below proves that the clamp
    // writes nothing but bytes 31 and 32.
    const Record before = rec;
    EXPECT_EQ(GlobalRecord::ClampMaxBank(rec), c.changed);
    EXPECT_EQ(rec[31], c.wantHigh);
    EXPECT_EQ(rec[32], c.wantLow);
    for (int n = 0; n < 128; ++n)
      if (n != 31 && n != 32) {
        EXPECT_EQ(rec[n], before[n]) << n;
      }
  }
}

// One stored row per setting, from the default record: the bytes it gives.
struct StoreCase {
  // Bytes not listed must keep their default value. A listed byte may also keep it, as byte 6
  // would if its flag were already clear.
  int index;
  int row;
  std::vector<std::pair<int, int>> bytes;  // (byte, value) after the store
};

// For settings 12 to 14 the store clears one flag of byte 11 and leaves the other two: 112 - 16 =
// 96, 112 - 32 = 80 and 112 - 64 = 48. Setting 25 stores its row plus 3, and setting 27 splits its
// row, so 138 becomes 1 and 10.
const std::vector<StoreCase>& StoreCases() {
  static const std::vector<StoreCase> cases = {
      {0, 0, {{0, 0}}},
      {1, 16, {{1, 16}}},
      {2, 1, {{2, 1}}},
      {3, 1, {{3, 1}}},
      {4, 1, {{4, 1}}},
      {5, 0, {{5, 0}}},
      {6, 5, {{6, 21}}},                 // channel 6, XPDL NUMBER stays OFF
      {7, 40, {{6, 0}, {7, 40}}},        // flag cleared, value stored
      {8, 3, {{8, 3}}},
      {9, 127, {{9, 127}}},
      {10, 20, {{10, 20}}},
      {11, 15, {{11, 127}}},             // channel 16, the three flags stay
      {12, 7, {{11, 96}, {12, 7}}},
      {13, 9, {{11, 80}, {13, 9}}},
      {14, 100, {{11, 48}, {14, 100}}},
      {15, 1, {{18, 1}}},
      {16, 1, {{19, 1}}},
      {17, 1, {{20, 1}}},
      {18, 1, {{21, 1}}},
      {19, 2, {{22, 2}}},
      {20, 1, {{23, 1}}},
      {21, 0, {{24, 0}}},
      {22, 1, {{25, 1}}},
      {23, 61, {{27, 61}}},
      {24, 2, {{28, 2}}},
      {25, 2, {{29, 5}, {31, 0}, {32, 127}}},  // 5 per bank: M = 159 comes down to 127
      {26, 5, {{30, 5}}},
      {27, 138, {{31, 1}, {32, 10}}},
      {28, 16, {{15, 16}}},
      {29, 50, {{16, 50}}},
      {30, 1, {{33, 1}}},
  };
  return cases;
}

TEST(GlobalStore, EachSettingWritesItsBytesAndShowsItsRowBack) {
  // One case per setting number is expected; a setting added without a case makes this count
  // wrong.
  ASSERT_EQ(StoreCases().size(), 31u);
  for (const StoreCase& c : StoreCases()) {
    SCOPED_TRACE(c.index);
    Record rec = DefaultRecord();
    Record want = rec;
    // The expected record is built from the same start, so comparing whole records also catches a
    // write to a byte that the case does not name.
    for (auto [n, v] : c.bytes) want[n] = static_cast<Byte>(v);
    ASSERT_TRUE(GlobalRecord::Store(rec, c.index, c.row));
    EXPECT_EQ(rec, want);
    EXPECT_EQ(GlobalRecord::ShownRow(rec, c.index), c.row);
  }
}

// Every row of every list, from the default record and from a varied one:
// the store touches only the setting's bytes, keeps every byte 7-bit, and
// the display gives the row back.
TEST(GlobalStore, EveryRowOfEverySettingRoundTrips) {
  // This record has the opposite flag state to the default in byte 6 and a mixed state in byte 11:
  // 53 is 32 + 16 + 5. Marks in bytes 17, 26 and 100 reveal a store that rewrites bytes it does
  // not own.
  Record varied = DefaultRecord();
  varied[6] = 3;     // channel 4, XPDL NUMBER on
  varied[11] = 53;   // channel 6, NUMBER and ON VALUE OFF
  varied[29] = 3;    // 214 banks
  varied[17] = 99;   // bytes of no setting
  varied[26] = 77;
  varied[100] = 55;
  for (const Record& start : {DefaultRecord(), varied}) {
    for (int index = 0; index < GlobalRecord::SettingCount; ++index) {
      // The count comes from the start record and not from the changed copy, because storing
      // setting 25 changes the length of list 27.
      const int count = GlobalRecord::RowCount(index, start);
      for (int row = 0; row < count; ++row) {
        // Each row starts from a fresh copy, so an earlier store can neither hide nor cause a
        // difference.
        Record rec = start;
        ASSERT_TRUE(GlobalRecord::Store(rec, index, row)) << index << " row " << row;
        // PRESET / BANK.SONG is read back against the list it has just changed.
        if (index != GlobalRecord::PerBank) {
          ASSERT_EQ(GlobalRecord::ShownRow(rec, index), row) << index << " row " << row;
        }
        const std::set<int> own = OwnBytes(index);
        for (int n = 0; n < 128; ++n) {
          ASSERT_LE(rec[n], 127) << index;
          if (own.count(n) == 0) {
            ASSERT_EQ(rec[n], start[n]) << "setting " << index << " wrote byte " << n;
          }
        }
      }
    }
  }
}

// Row 128 is OFF: it sets the flag and writes zero to the value byte, so 3 becomes 3 + 16 = 19.
// Any lower row clears the flag and stores the row itself. A channel store replaces only the low
// four bits, so 19 with row 5 gives 16 + 5 = 21.
TEST(GlobalStore, FlagsAndChannelsShareTheirBytes) {
  Record rec = DefaultRecord();
  rec[6] = 3;
  ASSERT_TRUE(GlobalRecord::Store(rec, 7, 128));  // XPDL NUMBER OFF
  EXPECT_EQ(rec[6], 19);
  EXPECT_EQ(rec[7], 0);
  ASSERT_TRUE(GlobalRecord::Store(rec, 7, 40));
  EXPECT_EQ(rec[6], 3);
  EXPECT_EQ(rec[7], 40);

  rec[6] = 19;
  ASSERT_TRUE(GlobalRecord::Store(rec, 6, 5));
  EXPECT_EQ(rec[6], 21);

  rec[11] = 0;
  ASSERT_TRUE(GlobalRecord::Store(rec, 13, 128));  // TEMPO.CC ON VALUE OFF
  EXPECT_EQ(rec[11], 32);
  EXPECT_EQ(rec[13], 0);
}

TEST(GlobalStore, MaximumBankAndPresetsPerBank) {
  struct Bank {
    int row, high, low;
  };
  // The three rows lie on both sides of the step where the high byte starts to count: 127 is 0 and
  // 127, 128 is 1 and 0, 200 is 1 and 72.
  for (const Bank& b : {Bank{127, 0, 127}, Bank{128, 1, 0}, Bank{200, 1, 72}}) {
    Record rec = DefaultRecord();
    // With 3 per bank the list has 214 rows. The default 4 per bank ends at row 159 and would
    // refuse row 200.
    rec[29] = 3;
    ASSERT_TRUE(GlobalRecord::Store(rec, 27, b.row));
    EXPECT_EQ(rec[31], b.high);
    EXPECT_EQ(rec[32], b.low);
  }
  Record rec = DefaultRecord();  // 4 per bank, M = 159
  // Row 0 means 3 per bank, which raises the limit from 159 to 213. A higher limit does not raise
  // the stored bank, so it stays at 159.
  ASSERT_TRUE(GlobalRecord::Store(rec, 25, 0));
  EXPECT_EQ(rec[29], 3);
  EXPECT_EQ(rec[31], 1);
  EXPECT_EQ(rec[32], 31);
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 27), 159);
  rec[31] = 0;
  rec[32] = 127;
  ASSERT_TRUE(GlobalRecord::Store(rec, 25, 2));  // M equals the new limit: stays
  EXPECT_EQ(rec[31], 0);
  EXPECT_EQ(rec[32], 127);
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 27), 127);
}

TEST(GlobalStore, RowsOutsideTheListWriteNothing) {
  for (int index = 0; index < GlobalRecord::SettingCount; ++index) {
    SCOPED_TRACE(index);
    Record rec = DefaultRecord();
    const Record before = rec;
    EXPECT_FALSE(GlobalRecord::Store(rec, index, -1));
    // RowCount is the first row past the end, so this catches a bound that is off by one, where
    // 1000 would not.
    EXPECT_FALSE(GlobalRecord::Store(rec, index, GlobalRecord::RowCount(index, rec)));
    EXPECT_FALSE(GlobalRecord::Store(rec, index, 1000));
    EXPECT_EQ(rec, before);
  }
  Record rec = DefaultRecord();
  // A setting number outside 0 to 30 is refused as well, even with row 0.
  EXPECT_FALSE(GlobalRecord::Store(rec, 31, 0));
  EXPECT_FALSE(GlobalRecord::Store(rec, -1, 0));
}

TEST(GlobalDisplay, DefaultRecordRows) {
  const Record rec = DefaultRecord();
  // OFF rows appear as 128, since settings 7 and 12 to 14 have their flag set and a zero value.
  // Setting 25 shows row 1 for the stored 4, and setting 27 shows 159.
  const int want[31] = {1, 0, 0, 0, 0, 1, 0, 128, 127, 0, 10, 0, 128, 128, 128, 2,
                        0, 0, 0, 0, 0, 2, 0, 0,   1,   1, 3,  159, 0, 0, 0};
  for (int i = 0; i < 31; ++i) EXPECT_EQ(GlobalRecord::ShownRow(rec, i), want[i]) << i;
  // Storing each shown row again gives the same bytes.
  Record again = rec;
  // The stores run one after another on one record, so a setting that disturbed a shared byte
  // would show up in the final comparison. Setting 25 comes before 27 and keeps the limit at 159,
  // so nothing is lowered on the way.
  for (int i = 0; i < 31; ++i) ASSERT_TRUE(GlobalRecord::Store(again, i, want[i]));
  EXPECT_EQ(again, rec);
}

// A channel row ignores the flag above it, so 19 and 3 both show row 3. In byte 11, 53 is 32 + 16
// + 5: channel row 5, OFF for settings 12 and 13, and no flag for 14, which shows its value 100.
TEST(GlobalDisplay, FlagBytesAndTheMaximumBank) {
  Record rec = DefaultRecord();
  rec[6] = 19;
  rec[7] = 0;
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 6), 3);
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 7), 128);
  rec[6] = 3;
  rec[7] = 77;
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 6), 3);
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 7), 77);

  rec[11] = 53;
  rec[12] = rec[13] = 0;
  rec[14] = 100;
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 11), 5);
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 12), 128);
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 13), 128);
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 14), 100);

  rec[31] = 1;
  rec[32] = 10;
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 27), 138);
  rec[27] = 2;
  EXPECT_EQ(GlobalRecord::ShownRow(rec, 23), 2);
}

// Bytes that name no row of their list show no row; MAXIMUM BANK above the
// limit shows the limit's row. The record itself is never changed.
TEST(GlobalDisplay, OutOfRangeBytes) {
  struct Case {
    std::vector<std::pair<int, int>> bytes;
    int index;
    int row;
  };
  // An OFF flag together with a non-zero value names no row, so byte 6 = 16 with byte 7 = 5 gives
  // -1. Byte 11 = 127 is still a valid channel, 15, under three flags. With byte 29 at 0 the limit
  // is 639, and the stored 127 * 128 + 127 is shown as that row.
  const Case cases[] = {
      {{{0, 2}}, 0, -1},
      {{{1, 17}}, 1, -1},
      {{{1, 127}}, 1, -1},
      {{{5, 2}}, 5, -1},
      {{{6, 35}}, 6, -1},            // bit 5 set
      {{{6, 51}}, 6, -1},            // bits 4 and 5
      {{{6, 16}, {7, 5}}, 7, -1},    // OFF flag with a value
      {{{11, 112}, {13, 1}}, 13, -1},
      {{{10, 21}}, 10, -1},
      {{{18, 3}}, 15, -1},
      {{{27, 62}}, 23, -1},
      {{{29, 2}}, 25, -1},
      {{{29, 6}}, 25, -1},
      {{{29, 0}}, 25, -1},
      {{{30, 6}}, 26, -1},
      {{{15, 17}}, 28, -1},
      {{{16, 51}}, 29, -1},
      {{{33, 2}}, 30, -1},
      {{{29, 5}, {31, 1}, {32, 85}}, 27, 127},  // 213 shown at the 5-per-bank limit
      {{{29, 0}, {31, 127}, {32, 127}}, 27, 639},
      {{{29, 127}, {31, 0}, {32, 3}}, 27, 3},
      {{{11, 127}}, 11, 15},
  };
  for (const Case& c : cases) {
    Record rec = DefaultRecord();
    for (auto [n, v] : c.bytes) rec[n] = static_cast<Byte>(v);
    // ShownRow only limits what it reports, so the stored bytes must stay as they were even when
    // the row shown for the maximum bank is lower.
    const Record before = rec;
    EXPECT_EQ(GlobalRecord::ShownRow(rec, c.index), c.row) << "setting " << c.index;
    EXPECT_EQ(rec, before);
  }
}

TEST(GlobalDisplay, ArbitraryRecordsShowOnlyRowsOfTheirLists) {
  // The fixed seed makes a failing record come back on the next run with the same library.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(0, 127);
  for (int round = 0; round < 500; ++round) {
    Record rec{};
    for (Byte& b : rec) b = static_cast<Byte>(byte(rng));
    for (int i = 0; i < 31; ++i) {
      const int row = GlobalRecord::ShownRow(rec, i);
      ASSERT_GE(row, -1);
      // The bound is taken from the same random record, because the length of list 27 follows its
      // byte 29. Where a byte fits no row, -1 is the allowed answer.
      ASSERT_LT(row, GlobalRecord::RowCount(i, rec));
    }
  }
}

// The argument is a row number, so -1, which ShownRow gives for a byte without a row, must count
// as disabled.
TEST(GlobalRules, EnableRulesFollowTheRows) {
  EXPECT_TRUE(GlobalRecord::XpdlEnabled(0));
  EXPECT_FALSE(GlobalRecord::XpdlEnabled(1));
  EXPECT_FALSE(GlobalRecord::XpdlEnabled(-1));
  EXPECT_FALSE(GlobalRecord::PauseTimeEnabled(0));
  EXPECT_TRUE(GlobalRecord::PauseTimeEnabled(1));
  EXPECT_TRUE(GlobalRecord::PauseTimeEnabled(16));
}

}  // namespace
