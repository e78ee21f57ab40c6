// The switch record: its lists, how a record is shown as rows, and the bytes
// each MAIN and AUDIO edit stores.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "switch/SwitchRecord.h"

namespace {

namespace R = SwitchRecord;
using Record = std::array<Byte, Mem::SwitchBytes>;

// A record with every byte set to a distinct value, so that a stray write
// anywhere shows.
Record Patterned() {
  // The factor 37 is odd, so no two of the record's indexes give the same value modulo 128: bytes
  // 0 to 4 become 11, 48, 85, 122 and 31. The modulo also keeps each byte within 7 bits.
  Record r{};
  for (int i = 0; i < Mem::SwitchBytes; ++i) r[i] = static_cast<Byte>((i * 37 + 11) % 128);
  return r;
}

// Only type and option are set here. The other bytes keep their pattern, so a test that depends on
// MIDI IN, LED or an audio slot must set that byte itself.
Record WithType(int type, int option = 0) {
  Record r = Patterned();
  r[R::Type] = static_cast<Byte>(type);
  r[R::Option] = static_cast<Byte>(option);
  return r;
}

// The order of the rows matters as much as their text, because a row's index is what gets stored:
// RED is row 2 of the LED list and is stored as 2. A row moved or inserted would change the
// meaning of existing records.
TEST(SwitchLists, RowsAreTheUnitsTextsBlanksIncluded) {
  EXPECT_EQ(R::TypeRows().size(), 16);
  EXPECT_EQ(R::TypeRows()[0], "   OFF");
  EXPECT_EQ(R::TypeRows()[2], "    IA");
  EXPECT_EQ(R::TypeRows()[4], "PAGE+/MUTE");
  EXPECT_EQ(R::TypeRows()[15], "   BPM-");
  EXPECT_EQ(R::LedRows(), QStringList({"   NONE", "   BLUE", "   RED", "  PURPLE"}));
  EXPECT_EQ(R::PresetRows(), QStringList({" PRESET 1", " PRESET 2", " PRESET 3", " PRESET 4", " PRESET 5"}));
  EXPECT_EQ(R::SwitchFuncRows(), QStringList({"  LATCHED", " MOMENTARY"}));
  EXPECT_EQ(R::ChangeRows(), QStringList({"LINK/PRESET", "CLR/PRESET", "N.C/PRESET"}));
  EXPECT_EQ(R::GroupRows(), QStringList({" NO GROUP", " GROUP 1", " GROUP 2", " GROUP 3"}));
  EXPECT_EQ(R::LoopRows().size(), 17);
  EXPECT_EQ(R::LoopRows()[7], " NULL");
  EXPECT_EQ(R::LoopRows()[8], "LOOP-VL");
  EXPECT_EQ(R::LoopRows()[12], "MOV.BUF");
  EXPECT_EQ(R::LoopRows()[16], " FN.SW2");
  EXPECT_EQ(R::PolarityRows(), QStringList({"NORMAL", "REVERSE"}));
  EXPECT_EQ(R::MidiInStandingRows(), QStringList({"   NONE", "  CC#000"}));
  EXPECT_EQ(R::NoneRow(), "   NONE");
}

TEST(SwitchLists, MidiInRowNamesTheSwitchsOwnControlChange) {
  // The control change number is 40 plus the absolute switch: page 1, switch 2 is 10 + 2 = 12 and
  // reads 52. The last switch, 59, reads 99.
  const struct {
    int page, sw;
    const char* row;
  } cases[] = {{0, 0, "  CC #040"}, {1, 2, "  CC #052"}, {1, 3, "  CC #053"}, {5, 9, "  CC #099"}};
  for (const auto& c : cases) {
    EXPECT_EQ(R::MidiInRows(R::Absolute(c.page, c.sw)), QStringList({"   NONE", c.row})) << c.row;
  }
  EXPECT_EQ(R::Absolute(1, 3), 13);
}

TEST(SwitchShow, MainRowsFollowTheType) {
  struct Case {
    int type, option, midiIn, led;
    R::MainRows rows;
  };
  // For type 2 the option byte is a bit field: bit 0 is SWITCH.FUNC, bits 1 and 2 are CHANGE, bits
  // 5 and 6 are GROUP. So 97 = 64 + 32 + 1 shows MOMENTARY, LINK/PRESET and GROUP 3. For type 1
  // the whole byte is the preset index.
  const Case cases[] = {
      {0, 99, 1, 2, {0, 0, 0, 0, 0, 2}},      // OFF ignores every option byte
      {1, 3, 1, 1, {1, 3, 0, 0, 0, 1}},       // PRESET 4, CHANGE/GROUP/MIDI IN at row 0
      {1, 9, 0, 0, {1, 9, 0, 0, 0, 0}},       // a preset index beyond the list is handed on
      {2, 97, 1, 3, {2, 1, 0, 3, 1, 3}},      // MOMENTARY, LINK, GROUP 3, CC
      {2, 6, 0, 0, {2, 0, 2, 0, 0, 0}},       // both CHANGE bits read N.C/PRESET
      {2, 2, 0, 0, {2, 0, 1, 0, 0, 0}},       // CLR/PRESET
      {2, 24 + 64, 0, 0, {2, 0, 0, 2, 0, 0}}, // bits 3 and 4 are not shown
      {7, 99, 1, 0, {7, 0, 0, 0, 0, 0}},
      {42, 99, 1, 9, {42, 0, 0, 0, 0, 9}},    // out-of-range type and LED passed on
  };
  for (const auto& c : cases) {
    Record r = WithType(c.type, c.option);
    r[R::MidiIn] = static_cast<Byte>(c.midiIn);
    r[R::Led] = static_cast<Byte>(c.led);
    // The copy is compared after the call, since working out the rows must leave the record as it
    // was.
    const Record before = r;
    const R::MainRows got = R::ShownMainRows(r.data());
    SCOPED_TRACE(testing::Message() << "type " << c.type << " option " << c.option);
    EXPECT_EQ(got.type, c.rows.type);
    EXPECT_EQ(got.option, c.rows.option);
    EXPECT_EQ(got.change, c.rows.change);
    EXPECT_EQ(got.group, c.rows.group);
    EXPECT_EQ(got.midiIn, c.rows.midiIn);
    EXPECT_EQ(got.led, c.rows.led);
    EXPECT_EQ(r, before);
  }
}

TEST(SwitchShow, AudioSlotSplitsDestinationAndPolarity) {
  // The low six bits are the destination and bit 6 is the polarity: 73 = 64 + 9 is destination 9,
  // reversed. Polarity is usable only with a destination other than 0, so 64 still reads as
  // reversed but not usable. Destination 63 lies beyond the loop list and is passed on unchanged.
  const struct {
    int byte, loop, polarity;
    bool usable;
  } cases[] = {{73, 9, 1, true}, {64, 0, 1, false}, {0, 0, 0, false},
               {7, 7, 0, true},  {67, 3, 1, true},  {127, 63, 1, true}};
  for (const auto& c : cases) {
    for (int slot = 0; slot < 4; ++slot) {
      // The other slots stay 0, so reading the wrong slot fails for each byte that is not 0.
      Record r{};
      r[R::Audio + slot] = static_cast<Byte>(c.byte);
      const R::AudioRows a = R::ShownAudioRows(r.data(), slot);
      EXPECT_EQ(a.loop, c.loop) << c.byte;
      EXPECT_EQ(a.polarity, c.polarity) << c.byte;
      EXPECT_EQ(a.polarityUsable, c.usable) << c.byte;
    }
  }
}

// Each case: a record, one edit, and the bytes that must differ afterwards.
struct StoreCase {
  // The field number n picks the setting: 0 TYPE, 1 LED, 2 PRESET or SWITCH.FUNC depending on the
  // type, 3 CHANGE, 4 GROUP, and other numbers MIDI IN. An empty changed list means the edit is
  // ignored. redisplay is the expected return value, which is true for a TYPE edit that is stored.
  const char* what;
  int type, option;
  int n, row;
  std::vector<std::pair<int, int>> changed;  // (byte, new value)
  bool redisplay;
};

TEST(SwitchStore, MainEditsStoreExactlyTheirBytes) {
  // An edit replaces only its own bits of the option byte. N.C/PRESET on 99 takes away 2 and adds
  // 4, giving 101; GROUP 3 on 25 adds 64 + 32, giving 121, with bits 3 and 4 still set.
  const StoreCase cases[] = {
      {"LED RED", 3, 0, 1, 2, {{3, 2}}, false},
      {"LED on OFF still stores", 0, 0, 1, 3, {{3, 3}}, false},
      {"third PRESET row", 1, 0, 2, 2, {{1, 2}}, false},
      {"MOMENTARY", 2, 96, 2, 1, {{1, 97}}, false},
      {"LATCHED", 2, 97, 2, 0, {{1, 96}}, false},
      {"SWITCH.FUNC on TAP stores nothing", 3, 0, 2, 1, {}, false},
      {"CLR/PRESET on 97", 2, 97, 3, 1, {{1, 99}}, false},
      {"N.C/PRESET on 99", 2, 99, 3, 2, {{1, 101}}, false},
      {"LINK/PRESET on 99", 2, 99, 3, 0, {{1, 97}}, false},
      {"CHANGE on PRESET stores nothing", 1, 3, 3, 1, {}, false},
      {"NO GROUP on 97", 2, 97, 4, 0, {{1, 1}}, false},
      {"GROUP 1", 2, 0, 4, 1, {{1, 32}}, false},
      {"GROUP 2 on GROUP 1", 2, 32, 4, 2, {{1, 64}}, false},
      {"GROUP 3", 2, 1, 4, 3, {{1, 97}}, false},
      {"GROUP on OFF stores nothing", 0, 0, 4, 3, {}, false},
      {"bits 3 and 4 survive CHANGE", 2, 24, 3, 1, {{1, 26}}, false},
      {"bits 3 and 4 survive GROUP", 2, 25, 4, 3, {{1, 121}}, false},
      {"bits 3 and 4 survive SWITCH.FUNC", 2, 25, 2, 0, {{1, 24}}, false},
      {"MIDI IN CC", 2, 0, 5, 1, {{2, 1}}, false},
      {"MIDI IN NONE", 2, 0, 5, 0, {{2, 0}}, false},
      {"any other n is MIDI IN", 2, 0, 9, 1, {{2, 1}}, false},
      {"no row chosen", 2, 0, 3, -1, {}, false},
      {"LED row beyond the list", 2, 0, 1, 4, {}, false},
      {"PRESET row beyond the list", 1, 0, 2, 5, {}, false},
      {"TYPE row beyond the list", 2, 0, 0, 16, {}, false},
  };
  for (const auto& c : cases) {
    Record r = WithType(c.type, c.option);
    r[R::MidiIn] = 0;
    // The expected record starts as a full copy, so the comparison also catches a write to a byte
    // the case does not list.
    Record want = r;
    for (auto [byte, value] : c.changed) want[byte] = static_cast<Byte>(value);
    EXPECT_EQ(R::StoreMain(r.data(), c.n, c.row), c.redisplay) << c.what;
    EXPECT_EQ(r, want) << c.what;
  }
}

TEST(SwitchStore, TypeChangeClearsEverySettingAndKeepsTheTitle) {
  // The pairs include a type chosen again, such as 5 to 5, which clears the settings too, and an
  // old type of 40, which is outside the list.
  for (int from : {0, 1, 2, 3, 5, 15, 40}) {
    for (int to = 0; to < 16; ++to) {
      Record r = Patterned();
      r[R::Type] = static_cast<Byte>(from);
      r[R::Led] = 2;
      r[R::Audio] = 67;
      r[R::Midi] = 2;
      const Record before = r;
      EXPECT_TRUE(R::StoreMain(r.data(), 0, to));
      EXPECT_EQ(r[0], to);
      for (int b = 1; b <= 47; ++b) ASSERT_EQ(r[b], 0) << from << "->" << to << " byte " << b;
      for (int b = 48; b < 64; ++b) ASSERT_EQ(r[b], before[b]) << from << "->" << to << " byte " << b;
    }
  }
}

// A new destination replaces the whole byte and so drops REVERSE: 67 becomes 5, not 69. A polarity
// edit changes only bit 6, so 3 becomes 67 and back. NULL counts as stored although it writes 0,
// while a row outside the list leaves the byte alone and returns false.
TEST(SwitchStore, AudioEditsStoreTheSlotByte) {
  const struct {
    const char* what;
    int before, column, row, after;
    bool stored;
  } cases[] = {
      {"LOOP5 over LOOP3 reversed", 67, 0, 5, 5, true},
      {"NULL is refused", 67, 0, 7, 0, true},
      {"NONE", 67, 0, 0, 0, true},
      {"LOOP4 over LOOP2 reversed", 66, 0, 4, 4, true},
      {"FN.SW2", 0, 0, 16, 16, true},
      {"REVERSE keeps the destination", 3, 1, 1, 67, true},
      {"NORMAL keeps the destination", 67, 1, 0, 3, true},
      {"REVERSE twice", 67, 1, 1, 67, true},
      {"any column but 0 is POLARITY", 9, 4, 1, 73, true},
      {"LOOP row beyond the list", 67, 0, 17, 67, false},
      {"no POLARITY row", 67, 1, -1, 67, false},
  };
  for (const auto& c : cases) {
    for (int slot = 0; slot < 4; ++slot) {
      Record r = Patterned();
      r[R::Audio + slot] = static_cast<Byte>(c.before);
      Record want = r;
      want[R::Audio + slot] = static_cast<Byte>(c.after);
      EXPECT_EQ(R::StoreAudio(r.data(), slot, c.column, c.row), c.stored) << c.what;
      EXPECT_EQ(r, want) << c.what << " slot " << slot;
    }
  }
  EXPECT_EQ(R::AcceptedLoopRow(7), 0);
  EXPECT_EQ(R::AcceptedLoopRow(8), 8);
}

// Whatever a file holds and whatever row arrives, an edit writes only bytes
// 0 to 47 (1 to 7 but for TYPE), never a byte above 127 and never the title.
TEST(SwitchStore, NoEditReachesBeyondItsFieldsOrAbove127) {
  // The fixed seed repeats the same edits on each run, so a failure can be reproduced.
  std::mt19937 rng(1234);
  std::uniform_int_distribution<int> byte(0, 127);
  std::uniform_int_distribution<int> n(-1, 7);
  std::uniform_int_distribution<int> row(-3, 140);
  for (int i = 0; i < 20000; ++i) {
    Record r{};
    for (auto& b : r) b = static_cast<Byte>(byte(rng));
    if (i % 3 == 0) r[0] = static_cast<Byte>(i % 18);
    const Record before = r;
    // Both numbers are drawn before the branch, so either kind of edit uses up the same amount of
    // the random sequence.
    const int which = n(rng), chosen = row(rng);
    if (i % 2) R::StoreMain(r.data(), which, chosen);
    else R::StoreAudio(r.data(), which, chosen % 2, chosen);
    for (int b = 0; b < 64; ++b) {
      // The bytes started at 127 or less, so a larger one can only come from the edit.
      ASSERT_LE(r[b], 127);
      // This limits where a change may happen without requiring one, since an edit can be refused
      // or store the value already there. With which at 4 in a main edit, for example, bytes 1 to
      // 3 may differ but byte 0 may not.
      const bool mayChange = i % 2 ? (which == 0 ? b <= 47 : b >= 1 && b <= 3)
                                   : (b == R::Audio + which);
      if (!mayChange) {
        ASSERT_EQ(r[b], before[b]) << "edit " << which << " row " << chosen << " byte " << b;
      }
    }
  }
}

}  // namespace
