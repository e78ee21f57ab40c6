// The copies of presets, songs and sets inside the memory images, without
// widgets: the byte ranges per area, the range FROM ~ TO, the records that a
// copy must never write.

#include <gtest/gtest.h>

#include <memory>

#include "global/CopyTool.h"

namespace {

using PresetTable = ByteTable<Mem::PresetCount, Mem::PresetBytes>;

// Every byte distinct enough to tell where it came from.
std::unique_ptr<PresetTable> Patterned() {
  auto t = std::make_unique<PresetTable>();
  for (int r = 0; r < Mem::PresetCount; ++r)
    for (int b = 0; b < Mem::PresetBytes; ++b) (*t)[r][b] = static_cast<Byte>((r * 7 + b * 3 + 1) % 128);
  return t;
}

TEST(CopyRanges, AreaRowsAndTheirBytes) {
  struct Case {
    int area, first, last;
  };
  const Case cases[] = {{0, 0, 127}, {1, 0, 41}, {2, 42, 111}, {3, 112, 127}, {4, 112, 127}, {-1, 112, 127}};
  for (const Case& c : cases) {
    const CopyTool::ByteRange r = CopyTool::PresetArea(c.area);
    EXPECT_EQ(r.first, c.first) << c.area;
    EXPECT_EQ(r.last, c.last) << c.area;
  }
}

// For each area: the destinations get exactly the area's bytes of the
// source, everything else (their other bytes, the source, other presets)
// stays.
TEST(CopyRanges, EachAreaWritesOnlyItsBytesOfTheRange) {
  for (int area = 0; area < 4; ++area) {
    SCOPED_TRACE(area);
    auto data = Patterned();
    const auto before = Patterned();
    const int source = 11, from = 9, toRow = 4;  // presets 9..13, the source inside
    EXPECT_EQ(CopyTool::CopyPreset(*data, source, area, from, toRow), 4);
    const CopyTool::ByteRange r = CopyTool::PresetArea(area);
    for (int p = 0; p < Mem::PresetCount; ++p) {
      const bool destination = p >= from && p <= from + toRow && p != source;
      for (int b = 0; b < Mem::PresetBytes; ++b) {
        const bool copied = destination && b >= r.first && b <= r.last;
        ASSERT_EQ((*data)[p][b], copied ? (*before)[source][b] : (*before)[p][b]) << "preset " << p << " byte " << b;
      }
    }
  }
}

TEST(CopyRanges, ToRowsBeginAtFrom) {
  EXPECT_EQ(CopyTool::ToRows(0).size(), 640);
  EXPECT_EQ(CopyTool::ToRows(0).first(), QStringLiteral("PRESET 001"));
  EXPECT_EQ(CopyTool::ToRows(639), QStringList{QStringLiteral("PRESET 640")});
  EXPECT_EQ(CopyTool::ToRows(5).first(), QStringLiteral("PRESET 006"));
  EXPECT_EQ(CopyTool::ToRows(5).size(), 635);
  EXPECT_EQ(CopyTool::ToRows(5).last(), QStringLiteral("PRESET 640"));
}

// Every FROM / TO pair on a grid that reaches past both ends: the global
// preset never changes, no record past the range is written, and the
// count of written presets is the range without the source.
TEST(CopyRanges, NoPairWritesTheGlobalPresetOrPastTheEnd) {
  const int froms[] = {-5, -1, 0, 1, 320, 637, 638, 639, 640, 641, 5000};
  const int tos[] = {-3, -1, 0, 1, 2, 3, 318, 639, 640, 641, 100000};
  const int sources[] = {-1, 0, 638, 639, 640};
  for (int source : sources)
    for (int from : froms)
      for (int toRow : tos) {
        auto data = Patterned();
        const int written = CopyTool::CopyPreset(*data, source, 0, from, toRow);
        const int last = CopyTool::LastDestination(from, toRow);
        const bool valid = source >= 0 && source < 640 && from >= 0 && from < 640 && toRow >= 0;
        int expect = 0;
        if (valid) {
          EXPECT_EQ(last, std::min(from + toRow, 639));
          for (int d = from; d <= last; ++d) expect += d != source ? 1 : 0;
        }
        ASSERT_EQ(written, expect) << source << " " << from << " " << toRow;
        const auto fresh = Patterned();
        ASSERT_EQ((*data)[640], (*fresh)[640]) << source << " " << from << " " << toRow;
        for (int p = 0; p < 640; ++p) {
          const bool inRange = valid && p >= from && p <= last && p != source;
          if (!inRange) {
            ASSERT_EQ((*data)[p], (*fresh)[p]) << p;
          }
        }
      }
}

TEST(CopyRecords, SongsAndSetsWholeOrNothing) {
  auto songs = std::make_unique<ByteTable<Mem::SongCount, Mem::SongBytes>>();
  for (int r = 0; r < Mem::SongCount; ++r) (*songs)[r].fill(static_cast<Byte>(r % 128));
  EXPECT_TRUE(CopyTool::CopySong(*songs, 3, 479));
  EXPECT_EQ((*songs)[479], (*songs)[3]);
  EXPECT_EQ((*songs)[478][0], 478 % 128);
  const auto before = *songs;
  EXPECT_FALSE(CopyTool::CopySong(*songs, 7, 7));
  EXPECT_FALSE(CopyTool::CopySong(*songs, 0, 480));
  EXPECT_FALSE(CopyTool::CopySong(*songs, -1, 2));
  EXPECT_EQ(*songs, before);

  auto sets = std::make_unique<ByteTable<Mem::SetCount, Mem::SetBytes>>();
  for (int r = 0; r < Mem::SetCount; ++r) (*sets)[r].fill(static_cast<Byte>(r + 1));
  EXPECT_TRUE(CopyTool::CopySet(*sets, 59, 0));
  EXPECT_EQ((*sets)[0], (*sets)[59]);
  EXPECT_EQ((*sets)[1][127], 2);
  const auto setsBefore = *sets;
  EXPECT_FALSE(CopyTool::CopySet(*sets, 10, 10));
  EXPECT_FALSE(CopyTool::CopySet(*sets, 60, 0));
  EXPECT_FALSE(CopyTool::CopySet(*sets, 0, -1));
  EXPECT_EQ(*sets, setsBefore);
}

}  // namespace
