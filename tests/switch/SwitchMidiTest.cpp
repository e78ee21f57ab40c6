// The switch MIDI slot: grid lists and PC numbering, the rows a slot shows,
// the grid layout per switch type and kind, and the bytes each choice stores.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "switch/SwitchMidi.h"

namespace {

namespace M = SwitchMidi;
using Record = std::array<Byte, Mem::SwitchBytes>;

Record Patterned() {
  Record r{};
  for (int i = 0; i < Mem::SwitchBytes; ++i) r[i] = static_cast<Byte>((i * 29 + 5) % 128);
  return r;
}

TEST(SwitchMidiLists, RowsAndNumbering) {
  EXPECT_EQ(M::KindRows(), QStringList({"  NONE", "   PC", "   CC", "  NOTE"}));
  ASSERT_EQ(M::ChannelRows().size(), 16);
  EXPECT_EQ(M::ChannelRows().front(), " 01");
  EXPECT_EQ(M::ChannelRows().back(), " 16");
  const struct {
    int column;
    bool pc;
    int count;
    const char* first;
    const char* last;
    const char* lastNumber;
  } cases[] = {{2, false, 128, "000", "127", "127"}, {3, false, 129, "000", "OFF", "127"},
               {4, false, 129, "000", "OFF", "127"}, {2, true, 128, "001", "128", "128"},
               {3, true, 129, "001", "OFF", "128"},  {4, true, 129, "001", "OFF", "128"}};
  for (const auto& c : cases) {
    const QStringList rows = M::ValueRows(c.column, c.pc);
    ASSERT_EQ(rows.size(), c.count) << c.column;
    EXPECT_EQ(M::RowCount(c.column), c.count);
    EXPECT_EQ(rows.front(), c.first);
    EXPECT_EQ(rows.back(), c.last);
    EXPECT_EQ(rows[127], c.lastNumber);
    EXPECT_EQ(rows[41], c.pc ? "042" : "041");
  }
  EXPECT_EQ(M::RowCount(0), 4);
  EXPECT_EQ(M::RowCount(1), 16);
  EXPECT_TRUE(M::WantsPcNumbering(1, 1));
  EXPECT_FALSE(M::WantsPcNumbering(1, 0));
  EXPECT_FALSE(M::WantsPcNumbering(1, 2));
  EXPECT_FALSE(M::WantsPcNumbering(2, 1));
}

TEST(SwitchMidiLists, ComboNumbersMapToGridCells) {
  EXPECT_EQ(M::ComboNumber(1, 0), 16);
  EXPECT_EQ(M::ComboNumber(0, 1), 19);
  EXPECT_EQ(M::ComboNumber(3, 3), 30);
  EXPECT_EQ(M::ComboNumber(3, 4), 34);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      const int n = M::ComboNumber(r, c);
      EXPECT_EQ(M::RowOfCombo(n), r);
      EXPECT_EQ(M::ColumnOfCombo(n), c);
    }
  }
}

TEST(SwitchMidiShow, RowsComeFromTheSlotAndItsOffFlags) {
  const struct {
    const char* what;
    std::array<int, 5> slot;  // kind, channel byte, number, first, second
    std::array<int, 5> rows;
  } cases[] = {
      {"plain CC", {2, 5, 64, 10, 100}, {2, 5, 64, 10, 100}},
      {"first OFF hides its byte", {1, 0x13, 0, 77, 5}, {1, 3, 0, 128, 5}},
      {"both OFF, channel 16", {3, 0x3F, 60, 9, 9}, {3, 15, 60, 128, 128}},
      {"second OFF", {2, 0x20, 1, 2, 3}, {2, 0, 1, 2, 128}},
      {"kind and channel beyond their lists", {9, 0x45, 1, 2, 3}, {9, 0x45, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    for (int r = 0; r < 4; ++r) {
      Record rec = Patterned();
      for (int i = 0; i < 5; ++i) rec[M::SlotBase(r) + i] = static_cast<Byte>(c.slot[i]);
      const Record before = rec;
      EXPECT_EQ(M::ShownRows(rec.data(), r), c.rows) << c.what << " row " << r;
      EXPECT_EQ(rec, before);
    }
  }
}

TEST(SwitchMidiStore, ChoicesStoreTheirBytes) {
  const struct {
    const char* what;
    std::array<int, 8> slot;
    int column, chosen;
    std::array<int, 8> after;
    bool stored;
  } cases[] = {
      {"NOTE over CC resets the message", {2, 0x15, 64, 0, 100, 7, 8, 9}, 0, 3, {3, 0, 0, 0, 0, 7, 8, 9}, true},
      {"the same kind resets too", {2, 0x35, 64, 0, 0, 1, 1, 1}, 0, 2, {2, 0, 0, 0, 0, 1, 1, 1}, true},
      {"kind clears bits 6 of the channel", {1, 0x45, 0, 0, 0, 0, 0, 0}, 0, 1, {1, 0, 0, 0, 0, 0, 0, 0}, true},
      {"channel 16 keeps both OFF flags", {1, 0x30, 0, 0, 0, 0, 0, 0}, 1, 15, {1, 0x3F, 0, 0, 0, 0, 0, 0}, true},
      {"channel keeps bit 6", {1, 0x4F, 0, 0, 0, 0, 0, 0}, 1, 2, {1, 0x42, 0, 0, 0, 0, 0, 0}, true},
      {"number", {2, 3, 0, 0, 0, 0, 0, 0}, 2, 127, {2, 3, 127, 0, 0, 0, 0, 0}, true},
      {"first value OFF", {1, 0x06, 0, 50, 9, 0, 0, 0}, 3, 128, {1, 0x16, 0, 0, 9, 0, 0, 0}, true},
      {"first value after OFF", {1, 0x16, 0, 0, 9, 0, 0, 0}, 3, 5, {1, 0x06, 0, 5, 9, 0, 0, 0}, true},
      {"second value OFF in CC", {2, 0x01, 7, 50, 9, 0, 0, 0}, 4, 128, {2, 0x21, 7, 50, 0, 0, 0, 0}, true},
      {"second value after OFF", {2, 0x31, 7, 0, 0, 0, 0, 0}, 4, 127, {2, 0x11, 7, 0, 127, 0, 0, 0}, true},
      {"no row chosen", {2, 1, 2, 3, 4, 5, 6, 7}, 3, -1, {2, 1, 2, 3, 4, 5, 6, 7}, false},
      {"kind beyond the list", {2, 1, 2, 3, 4, 5, 6, 7}, 0, 4, {2, 1, 2, 3, 4, 5, 6, 7}, false},
      {"channel beyond the list", {2, 1, 2, 3, 4, 5, 6, 7}, 1, 16, {2, 1, 2, 3, 4, 5, 6, 7}, false},
      {"number has no OFF row", {2, 1, 2, 3, 4, 5, 6, 7}, 2, 128, {2, 1, 2, 3, 4, 5, 6, 7}, false},
      {"value beyond OFF", {2, 1, 2, 3, 4, 5, 6, 7}, 4, 129, {2, 1, 2, 3, 4, 5, 6, 7}, false},
  };
  for (const auto& c : cases) {
    for (int r = 0; r < 4; ++r) {
      Record rec = Patterned();
      for (int i = 0; i < 8; ++i) rec[M::SlotBase(r) + i] = static_cast<Byte>(c.slot[i]);
      Record want = rec;
      for (int i = 0; i < 8; ++i) want[M::SlotBase(r) + i] = static_cast<Byte>(c.after[i]);
      EXPECT_EQ(M::Store(rec.data(), r, c.column, c.chosen), c.stored) << c.what;
      EXPECT_EQ(rec, want) << c.what << " row " << r;
    }
  }
}

// A choice writes only bytes +0..+4 of its own slot and nothing above 127,
// whatever the slot held before.
TEST(SwitchMidiStore, ChoicesStayInTheirSlot) {
  std::mt19937 rng(77);
  std::uniform_int_distribution<int> byte(0, 127), row(0, 3), column(0, 4), chosen(-2, 131);
  for (int i = 0; i < 20000; ++i) {
    Record rec{};
    for (auto& b : rec) b = static_cast<Byte>(byte(rng));
    const Record before = rec;
    const int r = row(rng), c = column(rng);
    M::Store(rec.data(), r, c, chosen(rng));
    for (int b = 0; b < 64; ++b) {
      ASSERT_LE(rec[b], 127);
      if (b < M::SlotBase(r) || b > M::SlotBase(r) + 4) {
        ASSERT_EQ(rec[b], before[b]) << b;
      }
    }
  }
}

TEST(SwitchMidiLayout, CaptionsColoursAndEnabledStatesPerTypeAndKind) {
  struct Line {
    std::array<bool, 4> enabled;  // columns 1 to 4; header white alike
    const char* caption[3];       // columns 2 to 4
  };
  const Line pairLines[] = {
      {{false, false, false, false}, {"NULL", "NuLL", "NULL"}},
      {{true, false, true, true}, {"NULL", "ON-PC#", "OFF-PC#"}},
      {{true, true, true, true}, {"CC#", "ON-VAL", "OFF-VAL"}},
      {{true, true, true, true}, {"NT#", "ON-VEL", "OFF-VEL"}},
  };
  const Line singleLines[] = {
      {{false, false, false, false}, {"NULL", "NuLL", "NULL"}},
      {{true, false, true, false}, {"NULL", "PC.#", "NULL"}},
      {{true, true, true, false}, {"CC#", "VALUE", "NULL"}},
      {{true, true, true, false}, {"NT#", "VELOCITY", "NULL"}},
  };
  for (int type : {1, 2, 3, 4, 5, 6, 9, 15, 16, 100}) {
    const bool pair = type >= 2 && type <= 5;
    for (int kind : {0, 1, 2, 3, 4, 127}) {
      const Line& want = (pair ? pairLines : singleLines)[kind > 3 ? 3 : kind];
      const M::RowLayout l = M::LayoutFor(type, kind);
      SCOPED_TRACE(testing::Message() << "type " << type << " kind " << kind);
      EXPECT_FALSE(l.touched[0]);  // the kind column belongs to the arrangement
      EXPECT_TRUE(l.caption[0].isEmpty());
      EXPECT_TRUE(l.caption[1].isEmpty());  // "CH" stays
      for (int c = 1; c <= 4; ++c) {
        EXPECT_TRUE(l.touched[c]);
        EXPECT_EQ(l.enabled[c], want.enabled[c - 1]) << c;
        EXPECT_EQ(l.white[c], want.enabled[c - 1]) << c;
      }
      for (int c = 2; c <= 4; ++c) EXPECT_EQ(l.caption[c], want.caption[c - 2]) << c;
    }
  }
}

TEST(SwitchMidiLayout, OffSwitchGreysTheWholeRow) {
  for (int kind : {0, 1, 2, 3, 9}) {
    const M::RowLayout l = M::LayoutFor(0, kind);
    for (int c = 0; c < 5; ++c) {
      EXPECT_TRUE(l.touched[c]);
      EXPECT_FALSE(l.enabled[c]);
      EXPECT_FALSE(l.white[c]);
    }
    EXPECT_TRUE(l.caption[0].isEmpty());
    EXPECT_TRUE(l.caption[1].isEmpty());
    for (int c = 2; c < 5; ++c) EXPECT_EQ(l.caption[c], "NULL");
  }
}

}  // namespace
