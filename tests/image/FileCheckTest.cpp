// Checking and decoding a dump image: the exact error, its position, the
// order of the tests, and that a bad image changes nothing.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/CodecTestSupport.h"
#include "image/BlockMessage.h"
#include "image/ImageCodec.h"
#include "model/Module1.h"

using namespace Codec;

namespace {

// The tests compare these texts whole, so a changed space or exclamation mark fails them.
const QString kHigh = QStringLiteral("Invalid - High Value !!!");
const QString kHeader = QStringLiteral("Invalid - SysEx Header !!!");
const QString kCounter = QStringLiteral("Invalid - Counter !!!");
const QString kChecksum = QStringLiteral("Invalid - Checksum !!!");

// Records what the check does to the Connect page's controls.
class FakeControls : public CheckControls {
 public:
  explicit FakeControls(int row = 0) : row_(row) {}
  void EnableSave() override { calls.push_back("save"); }
  void EnableDump() override { calls.push_back("dump"); }
  int AreaRow() const override { return row_; }
  void SetAreaEnabled(int entry, bool on) override {
    // The entry and its new state become one string, so SetAreaEnabled(1, false) is recorded as
    // "area1-" and SetAreaEnabled(0, true) as "area0+".
    calls.push_back("area" + std::to_string(entry) + (on ? "+" : "-"));
  }
  // Kept in call order, and the tests compare the whole list, so a different order of the same
  // calls fails too.
  std::vector<std::string> calls;

 private:
  int row_;
};

// A valid dump image of random records sits in BufferIn; the memory images
// hold different bytes, so a decode is visible.
class FileCheckTest : public ::testing::Test {
 protected:
  // The order matters: seed 1 must be encoded before seed 2 overwrites the memory images.
  // Afterwards encoded is what a good check has to produce, and before is what a failed one has to
  // leave.
  void SetUp() override {
    Module1.ResetToStart();
    CodecTest::FillRandom(1);
    CodecTest::EncodeIntoBufferIn();
    encoded = CodecTest::Snapshot();
    CodecTest::FillRandom(2);
    before = CodecTest::Snapshot();
  }
  // Module1 is shared by all tests in the program, so flags and bytes changed here must not reach
  // the next one.
  void TearDown() override { Module1.ResetToStart(); }

  // Returns a reference into BufferIn, so assigning to it damages or repairs the image in place.
  // pos runs from 0 to 44 within the 45-byte message.
  Byte& At(int type, int item, int block, int pos) {
    return Module1.BufferIn[static_cast<std::size_t>(MessageOffset(type, item, block) + pos)];
  }
  // Keeps a message's checksum right after its data bytes were changed.
  void FixChecksum(int type, int item, int block) {
    At(type, item, block, 43) = Checksum(&At(type, item, block, 11));
  }
  int Check() { return FileCheck(errorString, errorAddress, &controls); }
  QString Box() const { return ErrorBoxText(errorString, errorAddress); }
  // Fits a fault with no good check since SetUp, because it expects ChkBitData to be 0 still. A
  // test that has already loaded an image has to compare for itself.
  void ExpectUnchanged() {
    EXPECT_EQ(CodecTest::Snapshot(), before);
    EXPECT_EQ(Module1.ChkBitData, 0);
    EXPECT_EQ(Module1.ChkBitError, 1);
    EXPECT_TRUE(controls.calls.empty());
  }

  std::vector<Byte> encoded;
  std::vector<Byte> before;
  QString errorString;
  // Block type, item and block of the message, then a fourth element that ErrorBoxText does not
  // print.
  ErrorAddressArray errorAddress{};
  FakeControls controls;
};

TEST_F(FileCheckTest, ValidImageDecodesIntoEveryRecord) {
  // Set beforehand so that the 0 expected below proves that a good check clears the flag.
  Module1.ChkBitError = 1;
  errorString = QStringLiteral("earlier fault");
  ASSERT_EQ(Check(), 0);
  EXPECT_EQ(CodecTest::Snapshot(), encoded);
  EXPECT_EQ(Module1.ChkBitData, 1);
  EXPECT_EQ(Module1.ChkBitError, 0);
  // The address follows the check from message to message, so after a good image it stands at the
  // last one: type 5, item 0, block 3.
  EXPECT_EQ(errorAddress, (ErrorAddressArray{5, 0, 3, 0}));
  EXPECT_EQ(errorString, QStringLiteral("earlier fault"));  // left as it was
}

TEST_F(FileCheckTest, RoundTripOfAnyValidImageGivesTheSameMemoryImages) {
  for (unsigned seed : {3u, 4u, 5u}) {
    CodecTest::FillRandom(seed);
    const auto image = CodecTest::Snapshot();
    CodecTest::EncodeIntoBufferIn();
    // Other bytes must replace the source first, or the comparison would succeed even if the check
    // decoded nothing.
    CodecTest::FillRandom(seed + 100);
    ASSERT_EQ(Check(), 0) << seed;
    EXPECT_EQ(CodecTest::Snapshot(), image) << seed;
  }
  // The extremes of the 7-bit range.
  for (Byte v : {Byte{0}, Byte{127}}) {
    CodecTest::FillRandom(0, 0);
    // Fills each record of each type with the same byte, 0 or 127, so both ends of the range pass
    // through encoding, checksum and decoding.
    for (int t = 0; t < BlockTypeCount; ++t)
      for (int i = 0; i < ItemCount[t]; ++i) std::memset(RecordData(t, i), v, static_cast<std::size_t>(RecordBytes[t]));
    const auto image = CodecTest::Snapshot();
    CodecTest::EncodeIntoBufferIn();
    CodecTest::FillRandom(9);
    ASSERT_EQ(Check(), 0) << int(v);
    EXPECT_EQ(CodecTest::Snapshot(), image) << int(v);
  }
}

// One fault: the byte at pos of the message named by type, item and block is replaced by value,
// and box is the second line the error box must then show.
struct FaultCase {
  const char* name;
  int type, item, block, pos;
  int value;  // -1: checksum + 1
  const QString* text;
  const char* box;
};

TEST_F(FileCheckTest, EachFaultGivesItsTextAndPosition) {
  // The item number is split into two 7-bit bytes. Item 640 is 5 * 128 + 0, so writing 0 at
  // position 8 breaks the high part; item 300 is 2 * 128 + 44, so 45 at position 9 breaks the low
  // part.
  const FaultCase cases[] = {
      {"data byte 128 first message", 0, 0, 0, 11, 128, &kHigh, "0 - 000 - 0"},
      {"data byte 255 last data position", 2, 17, 3, 42, 255, &kHigh, "2 - 017 - 3"},
      {"manufacturer byte", 0, 5, 2, 2, 0x5F, &kHeader, "0 - 005 - 2"},
      {"byte 1", 1, 0, 0, 1, 0x01, &kHeader, "1 - 000 - 0"},
      {"byte 4", 3, 10, 1, 4, 0x01, &kHeader, "3 - 010 - 1"},
      {"byte 5", 4, 0, 1, 5, 0x09, &kHeader, "4 - 000 - 1"},
      {"byte 6 above 127", 0, 300, 0, 6, 0xFF, &kHeader, "0 - 300 - 0"},
      {"block type", 0, 1, 0, 7, 1, &kCounter, "0 - 001 - 0"},
      {"item high", 0, 640, 0, 8, 0, &kCounter, "0 - 640 - 0"},
      {"item low", 1, 300, 1, 9, 45, &kCounter, "1 - 300 - 1"},
      {"block index", 5, 0, 2, 10, 3, &kCounter, "5 - 000 - 2"},
      {"checksum off by one", 0, 12, 3, 43, -1, &kChecksum, "0 - 012 - 3"},
      {"checksum 128", 1, 7, 1, 43, 128, &kChecksum, "1 - 007 - 1"},
      {"checksum 255", 1, 479, 1, 43, 255, &kChecksum, "1 - 479 - 1"},
      {"last message", 5, 0, 3, 43, -1, &kChecksum, "5 - 000 - 3"},
      {"page titles", 4, 0, 3, 20, 200, &kHigh, "4 - 000 - 3"},
  };
  const std::vector<Byte> good(Module1.BufferIn.begin(), Module1.BufferIn.begin() + Mem::DumpBytes);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the valid image, so each case has a single fault and an earlier one cannot be
    // reported in its place.
    std::memcpy(Module1.BufferIn.data(), good.data(), good.size());
    Byte& b = At(c.type, c.item, c.block, c.pos);
    if (c.value < 0) {
      // The modulo keeps the wrong checksum within 7 bits: 127 becomes 0, not 128.
      b = static_cast<Byte>((b + 1) % 128);
    } else {
      // Guards the table itself: a value equal to the byte already there would make no fault at
      // all.
      ASSERT_NE(b, c.value);
      b = static_cast<Byte>(c.value);
    }
    errorString.clear();
    ASSERT_EQ(Check(), 1);
    EXPECT_EQ(errorString, *c.text);
    EXPECT_EQ(Box(), *c.text + QLatin1Char('\n') + QLatin1String(c.box));
    ExpectUnchanged();
  }
}

TEST_F(FileCheckTest, WithinOneMessageHighValueThenHeaderThenCounterThenChecksum) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> edits;  // position, value
    const QString* text;
  };
  // Each case breaks two rules at once and names the one that must win. In the second, the bad
  // data byte at position 42 outranks the bad header byte at position 1, so rank decides and not
  // position.
  const Case cases[] = {
      {"header and high value", {{3, 0x14}, {30, 130}}, &kHigh},
      {"high value late in the data, header wrong", {{1, 0x7F}, {42, 128}}, &kHigh},
      {"header and block index", {{1, 0x01}, {10, 2}}, &kHeader},
      {"header and checksum", {{6, 0x00}, {43, 255}}, &kHeader},
      {"block index and checksum", {{10, 3}, {43, 200}}, &kCounter},
      {"item and checksum", {{9, 4}, {43, 0x7F}}, &kCounter},
  };
  const std::vector<Byte> good(Module1.BufferIn.begin(), Module1.BufferIn.begin() + Mem::DumpBytes);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::memcpy(Module1.BufferIn.data(), good.data(), good.size());
    // All edits go into block 1 of preset item 3, whose valid counter bytes are 0, 0, 3, 1. That
    // is why 4 at position 9 and 2 or 3 at position 10 are counter faults.
    for (auto [pos, value] : c.edits) At(0, 3, 1, pos) = static_cast<Byte>(value);
    ASSERT_EQ(Check(), 1);
    EXPECT_EQ(errorString, *c.text);
    EXPECT_EQ(errorAddress, (ErrorAddressArray{0, 3, 1, 0}));
    ExpectUnchanged();
  }
}

TEST_F(FileCheckTest, TheFirstFaultyMessageIsReported) {
  // Flipping the lowest bit always changes the checksum yet cannot lift it above 127.
  At(2, 0, 0, 43) ^= 1;  // later: checksum in the sets
  At(1, 20, 1, 30) = 250;  // earlier: high value in a song
  ASSERT_EQ(Check(), 1);
  EXPECT_EQ(Box(), QStringLiteral("Invalid - High Value !!!\n1 - 020 - 1"));
}

TEST_F(FileCheckTest, SwappedMessagesFailTheCounter) {
  // Both messages move whole, each with its own matching checksum, so only the block index betrays
  // the swap: 1 stands where 0 is expected.
  std::vector<Byte> m0(&At(0, 3, 0, 0), &At(0, 3, 0, 0) + 45);
  std::memmove(&At(0, 3, 0, 0), &At(0, 3, 1, 0), 45);
  std::memcpy(&At(0, 3, 1, 0), m0.data(), 45);
  ASSERT_EQ(Check(), 1);
  EXPECT_EQ(Box(), QStringLiteral("Invalid - Counter !!!\n0 - 003 - 0"));
  ExpectUnchanged();
}

TEST_F(FileCheckTest, FirstAndLastByteOfAMessageAreNeverTested) {
  for (Byte v : {Byte{0x00}, Byte{0xFF}, Byte{0x7F}}) {
    for (int m = 0; m < Mem::DumpBlocks; ++m) {
      Module1.BufferIn[static_cast<std::size_t>(45 * m)] = v;
      Module1.BufferIn[static_cast<std::size_t>(45 * m + 44)] = v;
    }
    // New bytes in memory for each round, since the previous round's decode would otherwise
    // already match encoded.
    CodecTest::FillRandom(50);
    ASSERT_EQ(Check(), 0) << int(v);
    EXPECT_EQ(CodecTest::Snapshot(), encoded);
  }
}

TEST_F(FileCheckTest, FaultInTheVeryLastMessageLeavesEveryMemoryImageUntouched) {
  // Always differs from the old byte and stays between 1 and 100: 5 becomes 6, and 127 becomes 28.
  // The fault is therefore in the checksum and not a high value. With 3891 good messages before
  // it, decoding during the check would show in the memory images.
  At(5, 0, 3, 11) = 1 + At(5, 0, 3, 11) % 100;  // data changed, checksum not
  const std::vector<Byte> in(Module1.BufferIn.begin(), Module1.BufferIn.end());
  ASSERT_EQ(Check(), 1);
  EXPECT_EQ(Box(), QStringLiteral("Invalid - Checksum !!!\n5 - 000 - 3"));
  ExpectUnchanged();
  EXPECT_TRUE(std::equal(in.begin(), in.end(), Module1.BufferIn.begin()));  // never written
}

TEST_F(FileCheckTest, AFailedCheckKeepsAnEarlierImageAndItsFlag) {
  ASSERT_EQ(Check(), 0);
  const auto loaded = CodecTest::Snapshot();
  // The successful check above has recorded calls of its own, which would hide whether the failed
  // one makes any.
  controls.calls.clear();
  At(3, 59, 1, 43) ^= 0x10;
  ASSERT_EQ(Check(), 1);
  EXPECT_EQ(CodecTest::Snapshot(), loaded);
  // Still 1 from the first check, which is why ExpectUnchanged is not used here.
  EXPECT_EQ(Module1.ChkBitData, 1);
  EXPECT_TRUE(controls.calls.empty());
}

TEST_F(FileCheckTest, EveryChangedByteIsCaughtInItsOwnMessageExceptTheFrames) {
  // A change of any single byte at positions 1..43 of a message fails that
  // very message; positions 0 and 44 pass.
  std::mt19937 rng(77);
  const std::vector<Byte> good(Module1.BufferIn.begin(), Module1.BufferIn.begin() + Mem::DumpBytes);
  for (int round = 0; round < 400; ++round) {
    const int at = static_cast<int>(rng() % Mem::DumpBytes);
    const Byte old = good[static_cast<std::size_t>(at)];
    // Adds 1 to 255 and wraps at 256, so the result cannot equal the old byte: 250 plus 10 gives
    // 4.
    const Byte value = static_cast<Byte>(old + 1 + rng() % 255);  // any other byte
    std::memcpy(Module1.BufferIn.data(), good.data(), good.size());
    Module1.BufferIn[static_cast<std::size_t>(at)] = value;
    MessagePosition pos;
    ASSERT_TRUE(PositionOfMessage(at / 45, pos));
    const int p = at % 45;
    SCOPED_TRACE(testing::Message() << "byte " << at << " (position " << p << ") " << int(old) << "->" << int(value));
    // Above 127 counts as a high value only in the data, positions 11 to 42. The same value gives
    // a header fault at positions 1 to 6, a counter fault at 7 to 10 and a checksum fault at 43.
    const QString* expect = p == 0 || p == 44   ? nullptr
                            : p <= 6            ? &kHeader
                            : p <= 10           ? &kCounter
                            : p <= 42 && value > 127 ? &kHigh
                                                     : &kChecksum;
    // Also shows that the check runs without controls, including the good images from changes at
    // positions 0 and 44.
    const int result = FileCheck(errorString, errorAddress, nullptr);
    if (!expect) {
      EXPECT_EQ(result, 0);
      continue;
    }
    ASSERT_EQ(result, 1);
    EXPECT_EQ(errorString, *expect);
    EXPECT_EQ(errorAddress, (ErrorAddressArray{pos.type, pos.item, pos.block, 0}));
  }
}

TEST_F(FileCheckTest, RandomBytesAreRefusedSafely) {
  std::mt19937 rng(5);
  for (int round = 0; round < 20; ++round) {
    for (int n = 0; n < Mem::DumpBytes; ++n) Module1.BufferIn[static_cast<std::size_t>(n)] = static_cast<Byte>(rng());
    ASSERT_EQ(Check(), 1);
    EXPECT_FALSE(errorString.isEmpty());
    ExpectUnchanged();
  }
}

TEST_F(FileCheckTest, ATruncatedImageFailsWhereItEnds) {
  // A short read or an interrupted LOAD leaves zeros (or old bytes) behind.
  const std::vector<Byte> good(Module1.BufferIn.begin(), Module1.BufferIn.begin() + Mem::DumpBytes);
  // The lengths sit on and around message borders; 115380 is 641 presets * 4 blocks * 45 bytes,
  // the end of the presets.
  for (int length : {0, 1, 44, 45, 1000, 115380, 174959, 175139}) {
    SCOPED_TRACE(length);
    std::memcpy(Module1.BufferIn.data(), good.data(), good.size());
    std::memset(Module1.BufferIn.data() + length, 0, static_cast<std::size_t>(Mem::DumpBytes - length));
    const int result = Check();
    if (length == 175139) {  // only the closing F7 is missing, which is not tested
      EXPECT_EQ(result, 0);
      continue;
    }
    ASSERT_EQ(result, 1);
    const int failed = MessageOffset(static_cast<int>(errorAddress[0]), static_cast<int>(errorAddress[1]),
                                     static_cast<int>(errorAddress[2])) / 45;
    // A cut that costs a message only its untested last byte shows one message later: length 44
    // leaves message 0 valid, so message 1 fails, while length 1 already fails message 0.
    EXPECT_GE(failed, length / 45);
    EXPECT_LE(failed, length / 45 + 1);
    ExpectUnchanged();
  }
}

TEST_F(FileCheckTest, BytesBehindTheImageAreNotRead) {
  std::fill(Module1.BufferIn.begin() + Mem::DumpBytes, Module1.BufferIn.end(), Byte{0xFF});
  EXPECT_EQ(Check(), 0);
}

TEST_F(FileCheckTest, ControlsFollowTheConnectionAndTheDumpArea) {
  struct Case {
    std::int64_t connected;
    int row;
    std::vector<std::string> calls;
  };
  // Without a connection only saving is enabled. With one, rows 0 and 5 leave just entry 0 on,
  // while the other rows tried switch on all three.
  const Case cases[] = {
      {0, 0, {"save"}},
      {0, 3, {"save"}},
      {1, 0, {"save", "dump", "area0+", "area1-", "area2-"}},
      {1, 5, {"save", "dump", "area0+", "area1-", "area2-"}},
      {1, 1, {"save", "dump", "area0+", "area1+", "area2+"}},
      {1, 3, {"save", "dump", "area0+", "area1+", "area2+"}},
      {1, 4, {"save", "dump", "area0+", "area1+", "area2+"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "connected " << c.connected << " row " << c.row);
    Module1.ChkBitConnect = c.connected;
    FakeControls fake(c.row);
    ASSERT_EQ(FileCheck(errorString, errorAddress, &fake), 0);
    EXPECT_EQ(fake.calls, c.calls);
  }
}

TEST(ErrorBoxText, TypeItemWithThreeDigitsAndBlock) {
  struct Case {
    ErrorAddressArray address;
    const char* line;
  };
  // Three digits are a minimum, so 1234 is printed in full, and the 9 in the fourth element leaves
  // no trace.
  const Case cases[] = {{{0, 0, 0, 0}, "0 - 000 - 0"},   {{0, 12, 3, 0}, "0 - 012 - 3"},
                        {{1, 7, 1, 0}, "1 - 007 - 1"},   {{1, 479, 1, 0}, "1 - 479 - 1"},
                        {{0, 640, 2, 9}, "0 - 640 - 2"}, {{5, 0, 2, 0}, "5 - 000 - 2"},
                        {{0, 1234, 0, 0}, "0 - 1234 - 0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Invalid - Checksum !!!"), c.address),
              QStringLiteral("Invalid - Checksum !!!\n") + QLatin1String(c.line));
  }
}

}  // namespace
