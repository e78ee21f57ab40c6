// Songs and sets without a window: slot layout, row texts, stores and the
// selection rule.

#include <gtest/gtest.h>

#include <algorithm>

#include "image/DefaultImage.h"
#include "model/Module1.h"
#include "model/SongSetRecords.h"

namespace {

// Every test starts from the records that LoadNewCv puts in after a reset, so expectations such as
// "Song 001" hold whatever ran before. The tests poke raw bytes or call the stores, then read back
// through the row and view functions or compare the whole arrays.
class SongSetRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    Module1.ResetToStart();
    Codec::LoadNewCv();
  }
  void TearDown() override { Module1.ResetToStart(); }

  // Points into the live record, so a test can plant byte pairs that the store functions would
  // refuse. The bytes used here are 4m and 4m+1 for slot m's preset, 4m+2 and 4m+3 for its tempo,
  // and 48 to 59 for the title.
  static Byte* Song(int n) { return Module1.DataSong[static_cast<std::size_t>(n)].data(); }
  static Byte* Set(int s) { return Module1.DataSet[static_cast<std::size_t>(s)].data(); }
  // Copies exactly twelve characters and no terminator, so a shorter literal would be read past
  // its end.
  static void SetTitle(Byte* field, const char* twelve) { std::copy(twelve, twelve + 12, field); }
};

// Records count from 0 and row texts from 1, so index 479 reads SONG 480. Checking both ends of a
// list catches a shifted number or a wrong column width.
TEST_F(SongSetRecords, NewImageGivesTheFirstAndLastRowOfEveryList) {
  struct Case {
    QString row;
    const char* expected;
  };
  const Case cases[] = {
      {SongSet::SongListRow(0), "      SONG 001  :      Song 001"},
      {SongSet::SongListRow(479), "      SONG 480  :      Song 480"},
      {SongSet::PresetListRow(0), "     PRESET 001  :    Preset 001"},
      {SongSet::PresetListRow(639), "     PRESET 640  :    Preset 640"},
      {SongSet::SetListRow(0), "       SET 01  :        Set 01"},
      {SongSet::SetListRow(59), "       SET 60  :        Set 60"},
      {SongSet::SongSlotRowOf(0, 0), "   PRESET 1  =  (P001)   Preset 001"},
      {SongSet::SongSlotRowOf(479, 4), "   PRESET 5  =  (P001)   Preset 001"},
      {SongSet::SetSlotRowOf(0, 0), "   SONG 01  =  (S001)     Song 001"},
      {SongSet::SetSlotRowOf(59, 47), "   SONG 48  =  (S048)     Song 048"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.row, QLatin1String(c.expected));

  // Every song slot names preset 1 at the global tempo; slot m of every set
  // names song m+1.
  for (int n = 0; n < Mem::SongCount; ++n) {
    const SongSet::SongView v = SongSet::ViewSong(n);
    ASSERT_EQ(v.slotRows.size(), 5);
    EXPECT_EQ(v.presetRow, 0);
    EXPECT_EQ(v.tempoRow, 0);
    EXPECT_EQ(v.title, QStringLiteral("Song %1").arg(n + 1, 3, 10, QLatin1Char('0')));
  }
  for (int s = 0; s < Mem::SetCount; ++s) {
    const SongSet::SetView v = SongSet::ViewSet(s);
    // The size is asserted, not just expected, because the loop below indexes 48 rows and must not
    // run on a shorter list.
    ASSERT_EQ(v.slotRows.size(), 48);
    for (int m = 0; m < 48; ++m) EXPECT_TRUE(v.slotRows[m].contains(QStringLiteral("(S%1)").arg(m + 1, 3, 10, QLatin1Char('0'))));
    EXPECT_EQ(v.songRow, 0);
  }
}

// A row is a fixed prefix plus twelve title characters, for instance 19 + 12 = 31 for a song. A
// zero byte must therefore become a blank and not end the text.
TEST_F(SongSetRecords, RowLengthsHoldForAnyTitleBytes) {
  for (int b = 0; b < 12; ++b) {
    // Gives 0, then 121 to 127, then 120 to 123, which covers both ends of the printable range in
    // one title.
    Song(7)[48 + b] = static_cast<Byte>(b == 0 ? 0 : 120 + b % 8);
    Set(7)[112 + b] = 127;
    Module1.DataPreset[7][112 + b] = 126;
  }
  Song(7)[0] = 0;
  Song(7)[1] = 7;
  Set(7)[0] = 0;
  Set(7)[1] = 7;
  EXPECT_EQ(SongSet::SongListRow(7).size(), 31);
  EXPECT_EQ(SongSet::PresetListRow(7).size(), 32);
  EXPECT_EQ(SongSet::SetListRow(7).size(), 30);
  EXPECT_EQ(SongSet::SongSlotRowOf(7, 0).size(), 35);
  EXPECT_EQ(SongSet::SetSlotRowOf(7, 0).size(), 34);
  // 0, 126 and 127 show as blanks; 125 as itself.
  const QString blanks(12, QLatin1Char(' '));
  EXPECT_EQ(SongSet::SetListRow(7), QStringLiteral("       SET 08  :  ") + blanks);
  EXPECT_EQ(SongSet::SongSlotRowOf(7, 0), QStringLiteral("   PRESET 1  =  (P008) ") + blanks);
  EXPECT_EQ(SongSet::SongTitleText(7), QLatin1String(" yz{|}  xyz{"));
}

// Only the outer blanks go: "   Intro  A " becomes "Intro  A" with its inner pair kept, while the
// list rows still show the stored text with its padding.
TEST_F(SongSetRecords, TitleFieldShowsTrimmedAndRowsKeepAllTwelve) {
  struct Case {
    const char* stored;
    const char* field;
  };
  const Case cases[] = {
      {"            ", ""},
      {"   Intro  A ", "Intro  A"},
      {"Left        ", "Left"},
      {" }          ", "}"},
  };
  for (const Case& c : cases) {
    SetTitle(Song(3) + 48, c.stored);
    SetTitle(Set(3) + 112, c.stored);
    EXPECT_EQ(SongSet::ViewSong(3).title, QLatin1String(c.field));
    EXPECT_EQ(SongSet::ViewSet(3).title, QLatin1String(c.field));
    EXPECT_EQ(SongSet::SongListRow(3), QStringLiteral("      SONG 004  :  ") + QLatin1String(c.stored));
    EXPECT_EQ(SongSet::SetListRow(3), QStringLiteral("       SET 04  :  ") + QLatin1String(c.stored));
  }
}

// A slot value is high * 128 + low, so 1 and 81 make 209. That one number is tried as preset,
// tempo and song, since each list ends elsewhere: presets at 639, songs at 479, and tempo codes
// run from 39 to 209, giving rows 0 to 170.
TEST_F(SongSetRecords, SlotValuesFindTheirRowsOrNone) {
  struct Case {
    Byte high, low;
    int presetRow;   // the value as a preset index
    int tempoRow;    // the value as a tempo code
    int songRow;     // the value as a song index
    const char* presetNumber;  // as a song slot row shows it
    const char* songNumber;    // as a set slot row shows it
  };
  const Case cases[] = {
      {0, 0, 0, SongSet::NoRow, 0, "P001", "S001"},
      {0, 38, 38, SongSet::NoRow, 38, "P039", "S039"},
      {0, 39, 39, 0, 39, "P040", "S040"},
      {0, 40, 40, 1, 40, "P041", "S041"},
      {0, 120, 120, 81, 120, "P121", "S121"},
      {1, 81, 209, 170, 209, "P210", "S210"},
      {1, 82, 210, SongSet::NoRow, 210, "P211", "S211"},
      {3, 95, 479, SongSet::NoRow, 479, "P480", "S480"},
      {3, 96, 480, SongSet::NoRow, SongSet::NoRow, "P481", "S---"},
      {4, 127, 639, SongSet::NoRow, SongSet::NoRow, "P640", "S---"},
      {5, 0, SongSet::NoRow, SongSet::NoRow, SongSet::NoRow, "P641", "S---"},  // the global preset
      {5, 1, SongSet::NoRow, SongSet::NoRow, SongSet::NoRow, "P---", "S---"},
      {127, 127, SongSet::NoRow, SongSet::NoRow, SongSet::NoRow, "P---", "S---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.high * 128 + c.low);
    // The views take presetRow, tempoRow and songRow from slot 0, while the row texts are read
    // from slot 1 and slot 47, so a wrong slot offset shows up as well.
    Song(10)[4] = c.high;  // slot 1's preset
    Song(10)[5] = c.low;
    Song(10)[0] = c.high;  // slot 0's preset and tempo
    Song(10)[1] = c.low;
    Song(10)[2] = c.high;
    Song(10)[3] = c.low;
    Set(10)[2 * 47] = c.high;
    Set(10)[2 * 47 + 1] = c.low;
    Set(10)[0] = c.high;
    Set(10)[1] = c.low;
    const SongSet::SongView song = SongSet::ViewSong(10);
    EXPECT_EQ(song.presetRow, c.presetRow);
    EXPECT_EQ(song.tempoRow, c.tempoRow);
    // Column 16 is where the bracketed number starts after "   PRESET 2  =  "; set slot rows have
    // a prefix one character shorter, hence 15 below.
    EXPECT_EQ(song.slotRows[1].mid(16, 6), QStringLiteral("(") + QLatin1String(c.presetNumber) + ")");
    EXPECT_EQ(SongSet::ViewSet(10).songRow, c.songRow);
    EXPECT_EQ(SongSet::SetSlotRowOf(10, 47).mid(15, 6), QStringLiteral("(") + QLatin1String(c.songNumber) + ")");
  }
  // A slot without a record shows a blank title; the global preset shows its own.
  Song(10)[0] = 5;
  Song(10)[1] = 0;
  EXPECT_EQ(SongSet::SongSlotRowOf(10, 0), QLatin1String("   PRESET 1  =  (P641)   Global PST"));
  Song(10)[1] = 1;
  const QString blanks(12, QLatin1Char(' '));
  EXPECT_EQ(SongSet::SongSlotRowOf(10, 0), QStringLiteral("   PRESET 1  =  (P---) ") + blanks);
  // The low byte is still 127 from the last case, so the value is 16383, far beyond the last song.
  Set(10)[0] = 127;
  EXPECT_EQ(SongSet::SetSlotRowOf(10, 0), QStringLiteral("   SONG 01  =  (S---) ") + blanks);
}

// Whole arrays are compared with a copy patched by hand, so a stray write to any other record or
// byte fails too. Preset 299 in slot 2 lands in bytes 8 and 9 as 2 and 43, because 2 * 128 + 43 =
// 299.
TEST_F(SongSetRecords, StoresWriteTheirTwoBytesAndNothingElse) {
  const auto songsBefore = Module1.DataSong;
  const auto setsBefore = Module1.DataSet;
  SongSet::StoreSlotPreset(4, 2, 299);
  SongSet::StoreSlotTempo(4, 1, 200);
  SongSet::StoreSlotPreset(5, 4, 639);
  SongSet::StoreSetSlotSong(1, 47, 479);
  auto songs = songsBefore;
  auto sets = setsBefore;
  songs[4][8] = 2;
  songs[4][9] = 43;
  songs[4][6] = 1;
  songs[4][7] = 72;
  songs[5][16] = 4;
  songs[5][17] = 127;
  sets[1][94] = 3;
  sets[1][95] = 95;
  EXPECT_EQ(Module1.DataSong, songs);
  EXPECT_EQ(Module1.DataSet, sets);
}

// Each call has a single bad argument, mostly one step past a limit, so no other check can hide a
// missing one. Preset 640 can be shown when it is already in a slot, but it cannot be stored as a
// choice.
TEST_F(SongSetRecords, StoresRefuseWhatNoListOffers) {
  const auto songsBefore = Module1.DataSong;
  const auto setsBefore = Module1.DataSet;
  SongSet::StoreSlotPreset(0, 0, 640);
  SongSet::StoreSlotPreset(0, 0, -1);
  SongSet::StoreSlotPreset(0, 5, 3);
  SongSet::StoreSlotPreset(480, 0, 3);
  SongSet::StoreSlotPreset(-1, 0, 3);
  SongSet::StoreSlotTempo(0, 0, 38);
  SongSet::StoreSlotTempo(0, 0, 210);
  SongSet::StoreSlotTempo(0, -1, 100);
  SongSet::StoreSetSlotSong(0, 0, 480);
  SongSet::StoreSetSlotSong(0, 48, 1);
  SongSet::StoreSetSlotSong(60, 0, 1);
  SongSet::StoreSongTitle(480, QStringLiteral("X"));
  SongSet::StoreSetTitle(-1, QStringLiteral("X"));
  EXPECT_EQ(Module1.DataSong, songsBefore);
  EXPECT_EQ(Module1.DataSet, setsBefore);
}

TEST_F(SongSetRecords, TitlesAreStoredRightAlignedInTheirOwnTwelveBytes) {
  const auto songsBefore = Module1.DataSong;
  const auto setsBefore = Module1.DataSet;
  SongSet::StoreSongTitle(2, QStringLiteral("AB"));
  // Characters that cannot be stored still count for the alignment: five characters leave seven
  // blanks in front, and the last two turn into blanks.
  SongSet::StoreSetTitle(59, QStringLiteral("Gig~\u00e9"));
  auto songs = songsBefore;
  for (int b = 48; b <= 57; ++b) songs[2][b] = 32;
  songs[2][58] = 'A';
  songs[2][59] = 'B';
  EXPECT_EQ(Module1.DataSong, songs);
  auto sets = setsBefore;
  const char* stored = "       Gig  ";  // tilde and accented letter stored as blanks
  std::copy(stored, stored + 12, sets[59].begin() + 112);
  EXPECT_EQ(Module1.DataSet, sets);
}

// Too low and too high both give the last row, not the nearest one: -1 with last row 4 becomes 4,
// not 0.
TEST(SongSetRules, ASelectionOutsideItsListBecomesTheLastRow) {
  struct Case {
    int row, last, expected;
  };
  const Case cases[] = {{0, 479, 0}, {479, 479, 479}, {-1, 479, 479}, {480, 479, 479},
                        {-1, 4, 4},  {3, 4, 3},       {-1, 59, 59},   {-1, 47, 47}, {640, 639, 639}};
  for (const Case& c : cases) EXPECT_EQ(SongSet::RepairRow(c.row, c.last), c.expected) << c.row;
}

}  // namespace
