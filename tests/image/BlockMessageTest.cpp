// Layout of one block message and of the dump image, and the encoder.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numeric>

#include "support/CodecTestSupport.h"
#include "image/BlockMessage.h"
#include "image/ImageCodec.h"
#include "model/Module1.h"

using namespace Codec;

namespace {

// The codec works on the one global Module1, so it is reset before each test and again afterwards.
// Otherwise a filled image or a marker byte would leak into the next test of the program.
class BlockMessageTest : public ::testing::Test {
 protected:
  void SetUp() override { Module1.ResetToStart(); }
  void TearDown() override { Module1.ResetToStart(); }
};

// High and low are the item number split into 7-bit halves, item / 128 and item % 128. Item 300
// gives 2 and 44 (0x2C), and item 479 gives 3 and 95 (0x5F).
struct ItemCase {
  int type, item, block;
  Byte high, low;
};

TEST_F(BlockMessageTest, HeaderCountersAndEndSitWhereTheUnitExpectsThem) {
  const ItemCase cases[] = {
      {0, 0, 0, 0x00, 0x00},   {0, 127, 3, 0x00, 0x7F}, {0, 128, 0, 0x01, 0x00},
      {0, 640, 2, 0x05, 0x00}, {1, 300, 1, 0x02, 0x2C}, {1, 479, 1, 0x03, 0x5F},
      {2, 59, 3, 0x00, 0x3B},  {3, 59, 1, 0x00, 0x3B},  {4, 0, 3, 0x00, 0x00},
      {5, 0, 2, 0x00, 0x00},
  };
  std::array<Byte, 32> data{};
  // The values run down from 100 to 69 and are all different, so data copied to the wrong place or
  // in the wrong order cannot match. Their sum is 2704, which leaves a checksum of 16.
  for (int k = 0; k < 32; ++k) data[static_cast<std::size_t>(k)] = static_cast<Byte>(100 - k);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " item " << c.item << " block " << c.block);
    std::array<Byte, 45> m{};
    MakeBlockMessage(m.data(), c.type, c.item, c.block, data.data());
    const std::array<Byte, 7> head{0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7F};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), m.begin()));
    EXPECT_EQ(m[7], c.type);
    EXPECT_EQ(m[8], c.high);
    EXPECT_EQ(m[9], c.low);
    EXPECT_EQ(m[10], c.block);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), m.begin() + 11));
    EXPECT_EQ(m[43], (std::accumulate(data.begin(), data.end(), 0)) % 128);
    EXPECT_EQ(m[44], 0xF7);
    // The checking routine must accept what the building routine made for the same type, item and
    // block, so the two layouts cannot drift apart.
    EXPECT_EQ(TestBlockMessage(m.data(), c.type, c.item, c.block), BlockFault::None);
  }
}

// The sum covers the 32 data bytes and not the header. For 1 to 32 it is 528, and 528 - 4 * 128 =
// 16. For 32 times 127 it is 4064, and 4064 - 31 * 128 = 96, or 0x60.
TEST_F(BlockMessageTest, ChecksumIsTheDataSumModulo128) {
  struct Case {
    const char* name;
    std::array<Byte, 32> data;
    Byte sum;
  };
  std::array<Byte, 32> zeros{}, ones{}, counting{}, full{}, edge{};
  ones.fill(1);
  full.fill(0x7F);
  for (int k = 0; k < 32; ++k) counting[static_cast<std::size_t>(k)] = static_cast<Byte>(k + 1);
  edge[0] = 127;
  edge[1] = 1;  // 128 wraps to 0
  const Case cases[] = {{"zeros", zeros, 0},        {"ones", ones, 32},   {"1..32", counting, 16},
                        {"all 7F", full, 0x60},     {"127+1", edge, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Checksum(c.data.data()), c.sum);
    std::array<Byte, 45> m{};
    MakeBlockMessage(m.data(), 0, 0, 0, c.data.data());
    EXPECT_EQ(m[43], c.sum);
  }
}

TEST_F(BlockMessageTest, SectionTablesMatchTheDumpImage) {
  // Each start is the one before plus items * blocks * 45 bytes. The first section takes 641 * 4 *
  // 45 = 115380, the second adds 480 * 2 * 45 = 43200, and so on up to 175140 bytes for the whole
  // image.
  const std::array<int, 6> firstByte{0, 115380, 158580, 169380, 174780, 174960};
  const std::array<int, 6> blocks{4, 2, 4, 2, 4, 4};
  const std::array<int, 6> items{641, 480, 60, 60, 1, 1};
  EXPECT_EQ(SectionFirstByte, firstByte);
  EXPECT_EQ(BlocksPerItem, blocks);
  EXPECT_EQ(ItemCount, items);
  for (int t = 0; t < 6; ++t) EXPECT_EQ(MessageOffset(t, 0, 0), firstByte[static_cast<std::size_t>(t)]) << t;
  // The last message of a section ends right where the next section begins, so there is no gap
  // between them.
  EXPECT_EQ(MessageOffset(0, 640, 3), 115380 - 45);
  EXPECT_EQ(MessageOffset(1, 479, 1), 158580 - 45);
  EXPECT_EQ(MessageOffset(5, 0, 3) + 44, 175139);
  EXPECT_EQ(SyxRowBytes(BlockPreset), 180);
  EXPECT_EQ(SyxRowBytes(BlockSong), 90);
}

TEST_F(BlockMessageTest, MessageIndexMapsToTypeItemAndBlock) {
  struct Case {
    int index, type, item, block;
  };
  // The cases take the first and last message around the section borders. Index 13 is 3 * 4 + 1,
  // so item 3, block 1. The first section has 641 * 4 = 2564 messages, so 2563 is its last and
  // 2564 opens type 1.
  const Case cases[] = {{0, 0, 0, 0},     {13, 0, 3, 1},    {2563, 0, 640, 3}, {2564, 1, 0, 0},
                        {3523, 1, 479, 1}, {3524, 2, 0, 0}, {3764, 3, 0, 0},   {3884, 4, 0, 0},
                        {3887, 4, 0, 3},   {3888, 5, 0, 0}, {3891, 5, 0, 3}};
  for (const auto& c : cases) {
    MessagePosition pos;
    ASSERT_TRUE(PositionOfMessage(c.index, pos)) << c.index;
    EXPECT_EQ(pos.type, c.type) << c.index;
    EXPECT_EQ(pos.item, c.item) << c.index;
    EXPECT_EQ(pos.block, c.block) << c.index;
    // MessageOffset has to be the inverse of PositionOfMessage, with 45 bytes for each message
    // index.
    EXPECT_EQ(MessageOffset(pos.type, pos.item, pos.block), c.index * 45);
  }
  // There are 3892 messages, so 3891 is the last valid index. A refused index must leave the
  // caller's type as it was.
  MessagePosition untouched{9, 9, 9};
  EXPECT_FALSE(PositionOfMessage(-1, untouched));
  EXPECT_FALSE(PositionOfMessage(3892, untouched));
  EXPECT_EQ(untouched.type, 9);
}

TEST_F(BlockMessageTest, RecordAndRowAccessRefusesOutOfRange) {
  // The pointers must lead into Module1 itself and not to a copy. Item 640 is valid for type 0,
  // which has 641 records, one more than the 640 numbered presets.
  EXPECT_EQ(RecordData(0, 640), Module1.DataPreset[640].data());
  EXPECT_EQ(RecordData(3, 59), Module1.DataSwitch[59].data());
  EXPECT_EQ(SyxRow(1, 479), Module1.SyxSong[479].data());
  EXPECT_EQ(SyxRow(5, 0), Module1.SyxGlobal.data());
  for (auto [t, i] : {std::pair{0, 641}, {1, 480}, {2, 60}, {3, 60}, {4, 1}, {5, 1}, {-1, 0}, {6, 0}, {0, -1}}) {
    EXPECT_EQ(RecordData(t, i), nullptr) << t << "/" << i;
    EXPECT_EQ(SyxRow(t, i), nullptr) << t << "/" << i;
  }
}

TEST_F(BlockMessageTest, AllZeroImageEncodesToBareMessages) {
  // The buffer is longer than the image, so a mark right behind it shows a write that runs one
  // byte too far.
  Module1.BufferOut[175140] = 0x55;  // beyond the image: never written
  FileMake();
  const std::array<Byte, 11> start{0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7F, 0x00, 0x00, 0x00, 0x00};
  EXPECT_TRUE(std::equal(start.begin(), start.end(), Module1.BufferOut.begin()));
  // Bytes 11 to 42 are data and byte 43 is the checksum, which is zero for zero data.
  for (int p = 11; p <= 43; ++p) EXPECT_EQ(Module1.BufferOut[static_cast<std::size_t>(p)], 0) << p;
  EXPECT_EQ(Module1.BufferOut[44], 0xF7);
  // The second message belongs to the same item, so it equals the first except for the block
  // number in byte 10.
  for (int p = 0; p < 45; ++p) {
    const Byte expect = p == 10 ? 1 : Module1.BufferOut[static_cast<std::size_t>(p)];
    EXPECT_EQ(Module1.BufferOut[static_cast<std::size_t>(45 + p)], expect) << p;
  }
  EXPECT_EQ(Module1.BufferOut[175139], 0xF7);
  EXPECT_EQ(Module1.BufferOut[175140], 0x55);
}

TEST_F(BlockMessageTest, BlockMessageImagesAndDumpImageCarryEveryRecordInMemoryOrder) {
  CodecTest::FillRandom(7);
  // Stale content from an earlier encoding must not survive.
  for (auto& row : Module1.SyxPreset) row.fill(0xAA);
  Module1.SyxGlobal.fill(0xAA);
  Module1.BufferOut.fill(0xAA);
  FileMake();
  for (int t = 0; t < BlockTypeCount; ++t) {
    for (int i = 0; i < ItemCount[t]; ++i) {
      const Byte* row = SyxRow(t, i);
      const Byte* record = RecordData(t, i);
      // The messages of a record stand next to each other in both images, 45 bytes apart, so one
      // comparison over SyxRowBytes covers all blocks of the record.
      ASSERT_EQ(std::memcmp(row, Module1.BufferOut.data() + MessageOffset(t, i, 0),
                            static_cast<std::size_t>(SyxRowBytes(t))),
                0)
          << t << "/" << i;
      for (int b = 0; b < BlocksPerItem[t]; ++b) {
        const Byte* m = row + 45 * b;
        ASSERT_EQ(m[0], 0xF0);
        ASSERT_EQ(m[7], t);
        // The item number is put together again from its two 7-bit halves, which also proves that
        // each row carries its own number and not that of a neighbour.
        ASSERT_EQ(m[8] * 128 + m[9], i);
        ASSERT_EQ(m[10], b);
        ASSERT_EQ(std::memcmp(m + 11, record + 32 * b, 32), 0) << t << "/" << i << "/" << b;
        ASSERT_EQ(m[43], Checksum(record + 32 * b));
        ASSERT_EQ(m[44], 0xF7);
      }
    }
  }
  EXPECT_EQ(Module1.BufferOut[175140], 0xAA);
}

TEST_F(BlockMessageTest, EncodingTwiceWithoutAnEditGivesTheSameBytes) {
  CodecTest::FillRandom(11);
  FileMake();
  // The first result has to be copied out, because the second call writes into the same buffer.
  std::vector<Byte> first(Module1.BufferOut.begin(), Module1.BufferOut.begin() + Mem::DumpBytes);
  FileMake();
  EXPECT_TRUE(std::equal(first.begin(), first.end(), Module1.BufferOut.begin()));
}

// FileMake may only read the records; a caller can encode at any time without losing edits.
TEST_F(BlockMessageTest, EncoderLeavesTheMemoryImagesAlone) {
  CodecTest::FillRandom(12);
  const auto before = CodecTest::Snapshot();
  FileMake();
  EXPECT_EQ(CodecTest::Snapshot(), before);
}

#ifdef NDEBUG
// Release builds pass the byte through unmasked, and the check refuses the
// image rather than storing a changed value.
TEST_F(BlockMessageTest, ByteAbove127GoesOutUnmaskedAndTheCheckRefusesIt) {
  // Byte 40 of a 64-byte song record is in block 1 at position 40 - 32 = 8, behind the 11 header
  // bytes. That gives the offset used below and the block number at the end of the error text.
  Module1.DataSong[7][40] = 200;
  FileMake();
  const int at = MessageOffset(1, 7, 1) + 11 + 8;
  EXPECT_EQ(Module1.BufferOut[static_cast<std::size_t>(at)], 200);
  // FileCheck reads from BufferIn while FileMake writes to BufferOut, so the image has to be
  // carried over by hand.
  std::memcpy(Module1.BufferIn.data(), Module1.BufferOut.data(), Mem::DumpBytes);
  QString text;
  ErrorAddressArray address{};
  EXPECT_EQ(FileCheck(text, address, nullptr), 1);
  EXPECT_EQ(ErrorBoxText(text, address), QStringLiteral("Invalid - High Value !!!\n1 - 007 - 1"));
}
#else
TEST_F(BlockMessageTest, ByteAbove127StopsTheEncoderInDebugBuilds) {
  // The threadsafe style starts the test program again for the child process, which runs this test
  // from its beginning. The bad byte is therefore set in the child as well before FileMake stops
  // it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Module1.DataSong[7][40] = 200;
  EXPECT_DEATH(FileMake(), "above 127");
}
#endif

}  // namespace
