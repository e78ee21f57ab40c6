// The exact bytes of the messages the editor sends, the tests it applies to
// the unit's answers, and how input events become received bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "link/MidiKit.h"
#include "link/SysExMessages.h"

namespace {

using Bytes = std::vector<Byte>;

// ---- Messages the editor sends ----

struct RequestCase {
  int type;
  // Goes out as two 7-bit bytes, high part first, at bytes 8 and 9 of the request: 300 is 2 * 128
  // + 44, so 02 2C.
  int item;
  Bytes expected;
};

TEST(SysExMessages, ItemRequestBytes) {
  // Items 127 and 128 stand on both sides of the carry: 127 still fits the low byte (00 7F), while
  // 128 becomes 01 00. Without that pair a split at 8 bits instead of 7 would show only in the
  // larger numbers.
  const RequestCase cases[] = {
      {1, 300, {0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7E, 0x01, 0x02, 0x2C, 0xF7}},  // song 300
      {0, 640, {0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7E, 0x00, 0x05, 0x00, 0xF7}},  // global preset
      {5, 0, {0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7E, 0x05, 0x00, 0x00, 0xF7}},    // global settings
      {0, 127, {0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7E, 0x00, 0x00, 0x7F, 0xF7}},
      {0, 128, {0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7E, 0x00, 0x01, 0x00, 0xF7}},
      {3, 59, {0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7E, 0x03, 0x00, 0x3B, 0xF7}},
      {4, 0, {0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7E, 0x04, 0x00, 0x00, 0xF7}},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemRequest(c.type, c.item), c.expected) << c.type << "/" << c.item;
}

TEST(SysExMessages, IdentityRequestAndDumpEndBytes) {
  // Both messages are fixed: the four header bytes, one code at byte 4 and F7. They carry no type,
  // item or checksum.
  EXPECT_EQ(IdentityRequest(), (Bytes{0xF0, 0x00, 0x5E, 0x13, 0x01, 0xF7}));
  EXPECT_EQ(DumpEnd(), (Bytes{0xF0, 0x00, 0x5E, 0x13, 0x05, 0xF7}));
}

TEST(SysExMessages, BlockMessageLayout) {
  Byte data[32];
  // The values run from 0 to 155, and the last six (130 to 155) lie above 7F on purpose or not:
  // the comparison of the data below expects them to come out unmasked, so BlockMessage leaves the
  // range of the data to its caller.
  for (int i = 0; i < 32; ++i) data[i] = static_cast<Byte>(i * 5);
  const Bytes m = BlockMessage(2, 130, 3, data);
  ASSERT_EQ(m.size(), 45u);
  // Item 130 is 1 * 128 + 2, hence 01 02 at bytes 8 and 9, with the block index behind it at byte
  // 10. Byte 6 is 7F for a block where an item request has 7E.
  EXPECT_EQ(Bytes(m.begin(), m.begin() + 11), (Bytes{0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7F, 0x02, 0x01, 0x02, 0x03}));
  EXPECT_EQ(Bytes(m.begin() + 11, m.begin() + 43), Bytes(data, data + 32));
  // The checksum is the sum of the 32 data bytes alone, modulo 128: 496 * 5 = 2480, and 2480 - 19
  // * 128 = 48. The header takes no part in it, so a changed header byte can't be noticed by the
  // checksum.
  EXPECT_EQ(m[43], (31 * 32 / 2 * 5) % 128);
  EXPECT_EQ(m[44], 0xF7);

  Byte full[32];
  std::fill(std::begin(full), std::end(full), 0x7F);
  // 32 * 127 = 4064 = 31 * 128 + 96, and 96 is 60 hex. This is the largest sum that 7-bit data can
  // give.
  EXPECT_EQ(BlockMessage(0, 0, 0, full)[43], 0x60);  // 4064 mod 128
}

TEST(SysExMessages, BlockTypeTable) {
  // The totals are built from the table's rows and compared with constants kept elsewhere, so a
  // change to one row has to be matched by ItemsInMemory, Mem::DumpBlocks and Mem::DumpBytes.
  int items = 0, blocks = 0, bytes = 0;
  for (int t = 0; t < BlockTypeCount; ++t) {
    const auto* info = BlockTypeOf(t);
    // An assertion that stops the test, because the lines below read through the pointer.
    ASSERT_NE(info, nullptr);
    // A block message is 45 bytes long: 11 of head, 32 of data, the checksum and F7.
    EXPECT_EQ(info->BytesPerItem, info->BlocksPerItem * 45);
    // LastItem is a zero-based number, so a type with a single item has 0 here and still counts as
    // one.
    items += info->LastItem + 1;
    blocks += (info->LastItem + 1) * info->BlocksPerItem;
    bytes += (info->LastItem + 1) * info->BytesPerItem;
  }
  EXPECT_EQ(items, ItemsInMemory);
  EXPECT_EQ(blocks, Mem::DumpBlocks);
  EXPECT_EQ(bytes, Mem::DumpBytes);
  // Numbers on either side of the table give null, so callers that take a type from outside have
  // to test the pointer before they use it.
  EXPECT_EQ(BlockTypeOf(-1), nullptr);
  EXPECT_EQ(BlockTypeOf(6), nullptr);
}

// ---- Identity reply ----

Bytes Reply(Byte major = 0x02, Byte minor = 0x05) {
  // Bytes 6 to 9 make the serial number in the status text: 41 is the letter A, and 0C 08 22 read
  // as the decimal pairs 12, 08 and 34. Bytes 10 and 11 are the firmware version, also plain
  // numbers, so 02 05 is v2.05.
  return {0xF0, 0x00, 0x5E, 0x13, 0x02, 0x08, 0x41, 0x0C, 0x08, 0x22, major, minor, 0x00, 0xF7};
}

struct ReplyCase {
  const char* name;
  Bytes bytes;
  AnswerState expected;
};

// The message is taken by value, so the caller's bytes stay as they are and each table row starts
// from a good reply. An index past the end throws from at() instead of writing outside the vector.
Bytes With(Bytes b, std::size_t at, Byte value) {
  b.at(at) = value;
  return b;
}

TEST(IdentityReply, AcceptanceTable) {
  Bytes thirteen = Reply();
  // The F7 is still there, now at byte 12, and yet the answer counts as Incomplete: the length is
  // what decides, not the sight of an end byte.
  thirteen.erase(thirteen.begin() + 12);  // a reply one byte short
  Bytes twenty = Reply();
  twenty.insert(twenty.end(), {0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7});
  // Incomplete means that more bytes may still make a good reply, Refused that 14 bytes are there
  // and one of the tested ones is wrong. The version plays no part in acceptance: 01 63 is 1.99,
  // too old to be usable but still a valid reply.
  const ReplyCase cases[] = {
      {"firmware 2.05", Reply(), AnswerState::Accepted},
      {"firmware 1.99 is still a reply", Reply(0x01, 0x63), AnswerState::Accepted},
      {"byte 8 not 08", With(Reply(), 8, 0x07), AnswerState::Refused},
      {"byte 5 not 08", With(Reply(), 5, 0x09), AnswerState::Refused},
      {"13 bytes only", thirteen, AnswerState::Incomplete},
      {"byte 0 not F0", With(Reply(), 0, 0xF1), AnswerState::Refused},
      {"another maker", With(Reply(), 2, 0x5F), AnswerState::Refused},
      {"byte 4 not 02", With(Reply(), 4, 0x04), AnswerState::Refused},
      {"byte 13 not F7", With(Reply(), 13, 0x00), AnswerState::Refused},
      {"byte 12 is not read", With(Reply(), 12, 0x7F), AnswerState::Accepted},
      {"bytes behind the 14th are not read", twenty, AnswerState::Accepted},
      {"nothing yet", {}, AnswerState::Incomplete},
  };
  // In the row without bytes data() may be null, so the test has to look at the size before it
  // reads a byte.
  for (const auto& c : cases) EXPECT_EQ(TestIdentityReply(c.bytes.data(), c.bytes.size()), c.expected) << c.name;
}

TEST(IdentityReply, StatusTextAndFirmware) {
  const Bytes r = Reply();
  const auto id = ReadIdentityReply(r.data(), r.size());
  // The result is empty for a reply that is not accepted, so it must be tested before it is read.
  ASSERT_TRUE(id);
  EXPECT_EQ(id->StatusText(), "S/N A120834  v2.05 is connected ...");
  EXPECT_TRUE(id->FirmwareUsable());

  // 1.99 and 2.00 stand on both sides of the limit for usable firmware. The minor number is padded
  // to two digits (3 gives 03) and the major is not, and 10.03 shows that a two-digit major counts
  // as newer than 2.
  struct {
    Byte major, minor;
    bool usable;
    const char* text;
  } versions[] = {{1, 99, false, "S/N A120834  v1.99 is connected ..."},
                  {2, 0, true, "S/N A120834  v2.00 is connected ..."},
                  {10, 3, true, "S/N A120834  v10.03 is connected ..."}};
  for (const auto& v : versions) {
    const Bytes b = Reply(v.major, v.minor);
    const auto got = ReadIdentityReply(b.data(), b.size());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->FirmwareUsable(), v.usable) << v.text;
    EXPECT_EQ(got->StatusText(), v.text);
  }
  // One wrong fixed byte is enough to give no identity at all, rather than one with some fields
  // filled.
  const Bytes bad = With(Reply(), 8, 0x07);
  EXPECT_FALSE(ReadIdentityReply(bad.data(), bad.size()));
}

// ---- Acknowledgements ----

TEST(Acknowledgements, ItemAckTable) {
  // Six bytes are needed before anything is accepted, and then bytes 1 to 4 decide. The two
  // firmware acknowledgements in a row have those six bytes, so the length lets them through and
  // the header refuses them: byte 2 is F7 where 5E is wanted.
  const ReplyCase cases[] = {
      {"shortest form", {0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7}, AnswerState::Accepted},
      {"longer form", {0xF0, 0x00, 0x5E, 0x13, 0x04, 0x01, 0x02, 0xF7}, AnswerState::Accepted},
      {"byte 0 is not tested", {0x00, 0x00, 0x5E, 0x13, 0x04, 0xF7}, AnswerState::Accepted},
      {"byte 5 is not tested", {0xF0, 0x00, 0x5E, 0x13, 0x04, 0x00}, AnswerState::Accepted},
      {"five bytes", {0xF0, 0x00, 0x5E, 0x13, 0x04}, AnswerState::Incomplete},
      {"not an ack", {0xF0, 0x00, 0x5E, 0x13, 0x05, 0xF7}, AnswerState::Refused},
      {"another maker", {0xF0, 0x00, 0x5E, 0x14, 0x04, 0xF7}, AnswerState::Refused},
      {"firmware ack twice", {0xF0, 0x00, 0xF7, 0xF0, 0x00, 0xF7}, AnswerState::Refused},
  };
  for (const auto& c : cases) EXPECT_EQ(TestItemAck(c.bytes.data(), c.bytes.size()), c.expected) << c.name;
}

TEST(Acknowledgements, FirmwareAckTable) {
  // Three bytes are enough here, and what stands behind them doesn't matter. An item
  // acknowledgement starts with the same F0 00 but has 5E at byte 2 instead of F7, so the two
  // kinds can't be mistaken for each other.
  const ReplyCase cases[] = {
      {"ack", {0xF0, 0x00, 0xF7}, AnswerState::Accepted},
      {"ack and more", {0xF0, 0x00, 0xF7, 0x12}, AnswerState::Accepted},
      {"two bytes", {0xF0, 0x00}, AnswerState::Incomplete},
      {"other byte 1", {0xF0, 0x01, 0xF7}, AnswerState::Refused},
      {"item ack", {0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7}, AnswerState::Refused},
  };
  for (const auto& c : cases) EXPECT_EQ(TestFirmwareAck(c.bytes.data(), c.bytes.size()), c.expected) << c.name;
}

// ---- Item acceptance ----

Bytes Item(int type, int item) {
  // The pointer is used untested, so the type has to be one of the table's, 0 to 5.
  const auto* info = BlockTypeOf(type);
  Bytes all;
  for (int b = 0; b < info->BlocksPerItem; ++b) {
    Byte data[32];
    // The mask keeps each data byte within 7 bits, as the check demands. Adding the block number
    // times 32 makes neighbouring blocks differ, so swapped blocks differ in their data as well as
    // in their index.
    for (int i = 0; i < 32; ++i) data[i] = static_cast<Byte>((type * 7 + item + b * 32 + i) & 0x7F);
    const Bytes m = BlockMessage(type, item, b, data);
    all.insert(all.end(), m.begin(), m.end());
  }
  return all;
}

struct CheckCase {
  const char* name;
  int type;
  int item;
  // Changes the freshly built item in place. It may also change the length, and the check is then
  // given the new size.
  std::function<void(Bytes&)> change;
  // What GetMidiCheck returns: 0 for an item that can be taken, 1 for one that is refused.
  int expected;
};

TEST(GetMidiCheck, Table) {
  // Most rows break one thing, so that one test alone must catch it. Setting bit 7 of a data byte
  // adds 128 to the sum, which leaves it the same modulo 128: only the test of the byte's range
  // can refuse that row. Header changes leave the checksum right too. Item 130 has 01 02 at bytes
  // 8 and 9, and the two rows for another item change one of these each.
  const CheckCase cases[] = {
      {"good preset", 0, 5, [](Bytes&) {}, 0},
      {"good global preset", 0, 640, [](Bytes&) {}, 0},
      {"good song", 1, 300, [](Bytes&) {}, 0},
      {"good global settings", 5, 0, [](Bytes&) {}, 0},
      {"swapped song blocks", 1, 300,
       [](Bytes& b) { std::swap_ranges(b.begin(), b.begin() + 45, b.begin() + 45); }, 1},
      {"data byte above 7F, checksum matching", 0, 5,
       [](Bytes& b) { b[45 * 2 + 20] |= 0x80; }, 1},
      {"byte 44 not F7 is not tested", 0, 5, [](Bytes& b) { b[45 + 44] = 0x00; }, 0},
      {"byte 0 not F0 is not tested", 0, 5, [](Bytes& b) { b[45 * 3] = 0x00; }, 0},
      {"checksum off", 2, 59, [](Bytes& b) { b[45 * 3 + 43] ^= 0x01; }, 1},
      {"data changed", 2, 59, [](Bytes& b) { b[11] ^= 0x01; }, 1},
      {"another maker", 0, 5, [](Bytes& b) { b[45 + 3] = 0x14; }, 1},
      {"byte 4 not 00", 0, 5, [](Bytes& b) { b[4] = 0x01; }, 1},
      {"byte 5 not 08", 0, 5, [](Bytes& b) { b[5] = 0x09; }, 1},
      {"an item request, not a block", 0, 5, [](Bytes& b) { b[6] = 0x7E; }, 1},
      {"another block type", 3, 12, [](Bytes& b) { b[45 + 7] = 0x01; }, 1},
      {"another item high", 0, 130, [](Bytes& b) { b[8] = 0x00; }, 1},
      {"another item low", 0, 130, [](Bytes& b) { b[45 + 9] = 0x03; }, 1},
      {"block index repeated", 4, 0, [](Bytes& b) { b[45 * 2 + 10] = 1; }, 1},
      {"bytes behind the item are not looked at", 1, 0,
       [](Bytes& b) { b.insert(b.end(), {0x00, 0x12, 0xF7}); }, 0},
      {"one byte short", 1, 0, [](Bytes& b) { b.pop_back(); }, 1},
  };
  for (const auto& c : cases) {
    // Built anew for each row, so no change carries over to the next.
    Bytes b = Item(c.type, c.item);
    c.change(b);
    EXPECT_EQ(GetMidiCheck(b.data(), b.size(), c.type, c.item), c.expected) << c.name;
  }
}

TEST(GetMidiCheck, ItemWhoseBlocksAreValidButForAnotherItem) {
  // Each block is sound in itself, with a matching checksum. Only the comparison with the type and
  // item that were asked for can refuse them, once for the item number and once for the type.
  const Bytes other = Item(0, 6);
  EXPECT_EQ(GetMidiCheck(other.data(), other.size(), 0, 5), 1);
  EXPECT_EQ(GetMidiCheck(other.data(), other.size(), 2, 6), 1);
}

TEST(GetMidiCheck, AllSevenFDataNeedsChecksum60) {
  Byte full[32];
  std::fill(std::begin(full), std::end(full), 0x7F);
  Bytes b;
  // Type 3 has two blocks to an item, so these 90 bytes are a whole one.
  for (int k = 0; k < 2; ++k) {
    Bytes m = BlockMessage(3, 0, k, full);
    b.insert(b.end(), m.begin(), m.end());
  }
  EXPECT_EQ(GetMidiCheck(b.data(), b.size(), 3, 0), 0);
  // Byte 43 is the checksum of the first block, here one less than the sum of 32 * 127 gives
  // modulo 128.
  b[43] = 0x5F;
  EXPECT_EQ(GetMidiCheck(b.data(), b.size(), 3, 0), 1);
}

TEST(GetMidiCheck, ReadsTheStepBufferAndRequestedItemOfTheSharedState) {
  // Module1 is shared by the whole program and outlives the test, so it is reset before use and
  // again at the end. An assertion that stopped the test early would skip the second reset, which
  // is why only EXPECT is used here.
  Module1.ResetToStart();
  const Bytes b = Item(1, 479);
  std::copy(b.begin(), b.end(), Module1.BufferInS.begin());
  // SysExCnt0 is the number of valid bytes in BufferInS. What lies behind it in the buffer doesn't
  // count.
  Module1.SysExCnt0 = static_cast<std::int64_t>(b.size());
  // The form without arguments takes the expected type from MidiTxType and the expected item from
  // MidiTxAddress, so both must still name the item asked for when its answer is checked.
  Module1.MidiTxType = 1;
  Module1.MidiTxAddress = 479;
  EXPECT_EQ(GetMidiCheck(), 0);
  Module1.MidiTxAddress = 478;
  EXPECT_EQ(GetMidiCheck(), 1);
  Module1.MidiTxAddress = 479;
  Module1.MidiTxType = 6;  // after the last item of a full dump: nothing to take
  EXPECT_EQ(GetMidiCheck(), 1);
  Module1.MidiTxType = 1;
  // A song is two blocks, 90 bytes. At 89 the last F7 is still in the buffer but no longer
  // counted, and the item is refused for its length.
  Module1.SysExCnt0 = 89;
  EXPECT_EQ(GetMidiCheck(), 1);
  EXPECT_EQ(Module1.SysExCnt0, 89);  // changes nothing
  Module1.ResetToStart();
}

// ---- Reception of events ----

struct EventCase {
  const char* name;
  // A number as in the shared state, not a flag: 1 is inside a message, and any other value is
  // treated as outside and left as it was unless a message starts.
  std::int64_t readingBefore;
  std::array<Byte, 4> event;
  // The bytes to be stored, which may be fewer than the event's four. An event carries its bytes
  // in order, and those behind an F7 are only filling.
  Bytes taken;
  std::int64_t readingAfter;
};

TEST(Reception, EventTable) {
  // Outside a message only F0 at byte 0 opens one; inside, bytes are taken up to and including F7.
  // An event that starts with F8 or FE gives nothing and leaves the state at 1, because such
  // real-time bytes may come in the middle of a SysEx. In the first row F0 and F7 share an event,
  // so the message opens and closes at once and the state ends at 0.
  const EventCase cases[] = {
      {"short message outside", 0, {0xF0, 0x00, 0xF7, 0x00}, {0xF0, 0x00, 0xF7}, 0},
      {"start of a message", 0, {0xF0, 0x00, 0x5E, 0x13}, {0xF0, 0x00, 0x5E, 0x13}, 1},
      {"F7 mid-event inside", 1, {0x7F, 0xF7, 0x00, 0x00}, {0x7F, 0xF7}, 0},
      {"F7 first inside", 1, {0xF7, 0x00, 0x00, 0x00}, {0xF7}, 0},
      {"F7 last inside", 1, {0x01, 0x02, 0x03, 0xF7}, {0x01, 0x02, 0x03, 0xF7}, 0},
      {"data inside", 1, {0x01, 0x02, 0x03, 0x04}, {0x01, 0x02, 0x03, 0x04}, 1},
      {"bytes behind F7 dropped", 1, {0x05, 0xF7, 0xF0, 0x01}, {0x05, 0xF7}, 0},
      {"system common outside", 0, {0xF2, 0x01, 0x02, 0x00}, {}, 0},
      {"note on outside", 0, {0x90, 0x40, 0x7F, 0x00}, {}, 0},
      {"stray F7 outside", 0, {0xF7, 0x00, 0x00, 0x00}, {}, 0},
      {"F0 only tested at byte 0", 0, {0x00, 0xF0, 0x01, 0xF7}, {}, 0},
      {"clock inside a message", 1, {0xF8, 0x00, 0x00, 0x00}, {}, 1},
      {"active sensing inside a message", 1, {0xFE, 0x00, 0x00, 0x00}, {}, 1},
      {"clock outside", 0, {0xF8, 0x00, 0x00, 0x00}, {}, 0},
      {"only 1 means inside", 2, {0x01, 0x02, 0x03, 0x04}, {}, 2},
  };
  for (const auto& c : cases) {
    // A copy, since the call changes it through a reference and the table is const.
    std::int64_t reading = c.readingBefore;
    // Four bytes are room enough, as one event can't give more than it holds.
    Byte out[4] = {};
    const int n = SysExBytesOfEvent(c.event, reading, out);
    EXPECT_EQ(Bytes(out, out + n), c.taken) << c.name;
    EXPECT_EQ(reading, c.readingAfter) << c.name;
  }
}

// A stream that gives a fixed list of events, tick by tick.
class ScriptStream : public MidiStream {
 public:
  std::deque<MidiEvent> events;
  std::deque<int> pollResults;  // taken before the queue is asked
  int SetFilter(std::int32_t) override { return 0; }
  int Poll() override {
    ++polls;
    if (!pollResults.empty()) {
      // A scripted result hides the queue for this one call and leaves the events where they are.
      // That is how a test makes Poll fail, or promise an event that Read hasn't got.
      const int r = pollResults.front();
      pollResults.pop_front();
      return r;
    }
    return events.empty() ? 0 : 1;
  }
  int Read(MidiEvent& e) override {
    // Zero means that no event was read, and the event passed in is left untouched.
    if (events.empty()) return 0;
    e = events.front();
    events.pop_front();
    return 1;
  }
  int WriteSysEx(const std::vector<std::uint8_t>&) override { return 0; }
  void Add(std::array<Byte, 4> raw) {
    MidiEvent e;
    std::copy(raw.begin(), raw.end(), e.RawData);
    events.push_back(e);
  }
  // Counts each call, scripted or not, so a test can tell that a drain stopped after the first
  // one.
  int polls = 0;
};

class ReceptionTest : public ::testing::Test {
 protected:
  // The counters, buffers and ReadingSysEx sit in the shared Module1, so without a reset a test
  // would go on from the bytes and the open message of the one before.
  void SetUp() override { Module1.ResetToStart(); }
  void TearDown() override { Module1.ResetToStart(); }
};

TEST_F(ReceptionTest, IdentityReplyOverTwoTicksWithNoiseBetween) {
  ScriptStream s;
  s.Add({0xF0, 0x00, 0x5E, 0x13});
  s.Add({0x02, 0x08, 0x41, 0x0C});
  auto r = ReceiveMidiInput(s, Module1);
  // Both events are drained in one call, and 8 of the 14 bytes have come.
  EXPECT_EQ(r.Events, 2);
  EXPECT_EQ(TestIdentityReply(Module1.BufferIn.data(), Module1.SysExCnt1), AnswerState::Incomplete);
  s.Add({0xF8, 0x00, 0x00, 0x00});  // a clock between two events of the reply
  s.Add({0x08, 0x22, 0x02, 0x05});
  s.Add({0x00, 0xF7, 0x00, 0x00});
  s.Add({0x90, 0x40, 0x7F, 0x00});  // a note after it
  r = ReceiveMidiInput(s, Module1);
  // Events counts what was read from the stream, including the clock and the note, which give no
  // bytes.
  EXPECT_EQ(r.Events, 4);
  // 8 from the first tick, then 4 and 2: the F7 stands at byte 1 of its event, so the two zeros
  // behind it are left out. Each byte went to both buffers, so both counters agree.
  EXPECT_EQ(Module1.SysExCnt1, 14);
  EXPECT_EQ(Module1.SysExCnt0, 14);
  EXPECT_EQ(Module1.ReadingSysEx, 0);
  EXPECT_TRUE(std::equal(Module1.BufferIn.begin(), Module1.BufferIn.begin() + 14, Reply().begin()));
  EXPECT_EQ(TestIdentityReply(Module1.BufferIn.data(), Module1.SysExCnt1), AnswerState::Accepted);
}

TEST_F(ReceptionTest, ReadingSysExCarriesOverBetweenTicks) {
  ScriptStream s;
  s.Add({0xF0, 0x00, 0x5E, 0x13});
  ReceiveMidiInput(s, Module1);
  // The open message is remembered in Module1 and not in the call, so the next tick knows that an
  // event starting with 04 is a continuation.
  EXPECT_EQ(Module1.ReadingSysEx, 1);
  s.Add({0x04, 0xF7, 0x00, 0x00});
  ReceiveMidiInput(s, Module1);
  EXPECT_EQ(Module1.ReadingSysEx, 0);
  EXPECT_EQ(TestItemAck(Module1.BufferInS.data(), Module1.SysExCnt0), AnswerState::Accepted);
}

TEST_F(ReceptionTest, FullBuffersDropBytesAndSayWhichOne) {
  ScriptStream s;
  // Room is left for two bytes in the step buffer and one in the other. Of the four bytes that
  // come, 2 and 3 are therefore dropped, and each buffer is cut at its own limit.
  Module1.SysExCnt0 = Mem::StepBufferBytes - 2;
  Module1.SysExCnt1 = Mem::BufferBytes - 1;
  // A mark in the last place, so the 01 found there afterwards must have been written by this
  // reception.
  Module1.BufferInS[Mem::StepBufferBytes - 1] = 0x55;
  s.Add({0xF0, 0x01, 0x02, 0xF7});
  const auto r = ReceiveMidiInput(s, Module1);
  EXPECT_EQ(Module1.SysExCnt0, Mem::StepBufferBytes);
  EXPECT_EQ(Module1.SysExCnt1, Mem::BufferBytes);
  EXPECT_EQ(r.DroppedStep, 2);
  EXPECT_EQ(r.DroppedIn, 3);
  EXPECT_EQ(Module1.BufferInS[Mem::StepBufferBytes - 2], 0xF0);
  EXPECT_EQ(Module1.BufferInS[Mem::StepBufferBytes - 1], 0x01);
  EXPECT_EQ(Module1.BufferIn[Mem::BufferBytes - 1], 0xF0);
  // The F7 fits in neither buffer and still closes the message. Otherwise a full buffer would
  // leave the next tick believing it is inside a message.
  EXPECT_EQ(Module1.ReadingSysEx, 0);
}

TEST_F(ReceptionTest, NegativePollOrReadEndsTheDrain) {
  ScriptStream s;
  s.Add({0xF0, 0x00, 0xF7, 0x00});
  // Poll gives a negative result once, although an event waits in the queue.
  s.pollResults = {-9997};
  auto r = ReceiveMidiInput(s, Module1);
  EXPECT_TRUE(r.StreamError);
  EXPECT_EQ(s.polls, 1);
  EXPECT_EQ(Module1.SysExCnt0, 0);
  // The scripted result is used up, so Poll answers from the queue again. The event was not lost
  // by the failed tick: its three bytes arrive now.
  r = ReceiveMidiInput(s, Module1);
  EXPECT_FALSE(r.StreamError);
  EXPECT_EQ(Module1.SysExCnt0, 3);
}

TEST_F(ReceptionTest, PollThatPromisesMoreThanReadGivesDoesNotSpin) {
  ScriptStream s;
  // Poll says 1 while the queue is empty, so Read gives 0. The drain has to end on that; going by
  // Poll alone it would use up all three results.
  s.pollResults = {1, 1, 1};
  const auto r = ReceiveMidiInput(s, Module1);
  EXPECT_EQ(r.Events, 0);
  EXPECT_EQ(s.polls, 1);
}

TEST_F(ReceptionTest, SeveralMessagesInOneTickStandOneAfterTheOther) {
  ScriptStream s;
  for (int k = 0; k < 3; ++k) {
    s.Add({0xF0, 0x00, 0x5E, 0x13});
    s.Add({0x04, 0xF7, 0x00, 0x00});
  }
  ReceiveMidiInput(s, Module1);
  // Three messages of 4 + 2 bytes each. Nothing is put between them, so message k starts at 6 * k.
  EXPECT_EQ(Module1.SysExCnt0, 18);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(TestItemAck(Module1.BufferInS.data() + 6 * k, 6), AnswerState::Accepted) << k;
}

// What can answer a step, by the head of a message (its F0 and three bytes
// more, fewer when its F7 comes among them).
TEST(AnswerFilterTable, OnlyTheUnitsMessagesAndTheFirmwareAckCanAnswer) {
  struct Case {
    const char* name;
    Bytes first;  // the message's head
    // Whether the head passes in an ordinary step, where only the unit's own header will do.
    bool unitStep;
    // The same in a firmware step, which lets F0 00 F7 through in addition to the unit's header.
    bool firmwareStep;
  };
  const Case cases[] = {
      {"the unit's header, whatever follows", {0xF0, 0x00, 0x5E, 0x13}, true, true},
      {"firmware acknowledgement", {0xF0, 0x00, 0xF7}, false, true},
      {"non-commercial ID", {0xF0, 0x7D, 0x01, 0x02}, false, false},
      {"universal identity reply", {0xF0, 0x7E, 0x7F, 0x06}, false, false},
      {"extended ID that starts with 00", {0xF0, 0x00, 0x20, 0x29}, false, false},
      {"a byte away from the unit's ID", {0xF0, 0x00, 0x5E, 0x14}, false, false},
      {"the unit's ID cut short", {0xF0, 0x00, 0x5E, 0xF7}, false, false},
      {"one-byte ID", {0xF0, 0x01, 0xF7}, false, false},
      {"empty", {0xF0, 0xF7}, false, false},
  };
  for (const auto& c : cases) {
    // The length matters, as a short message has its F7 within the head: F0 F7 is judged on two
    // bytes, and reading four would run past the vector.
    const int n = static_cast<int>(c.first.size());
    EXPECT_EQ(CanBeUnitAnswer(c.first.data(), n, false), c.unitStep) << c.name;
    EXPECT_EQ(CanBeUnitAnswer(c.first.data(), n, true), c.firmwareStep) << c.name;
  }
}

class FilteredReceptionTest : public ReceptionTest {
 protected:
  ReceiveResult Receive() { return ReceiveMidiInput(s, Module1, &filter); }
  ScriptStream s;
  // Remembers between calls whether a message is being dropped, so the same filter has to be
  // passed on each tick. A new one in mid-message would no longer know that the rest belongs to a
  // foreign message.
  AnswerFilter filter;
};

// A long message of another device comes over two ticks between the unit's
// messages: all of it is dropped, the unit's bytes stand together.
TEST_F(FilteredReceptionTest, ForeignMessageIsDroppedWholeAcrossTicks) {
  s.Add({0xF0, 0x00, 0x5E, 0x13});
  s.Add({0x04, 0xF7, 0x00, 0x00});
  s.Add({0xF0, 0x43, 0x10, 0x4C});
  s.Add({0x01, 0x02, 0x03, 0x04});
  auto r = Receive();
  // A foreign message is counted once, when its head is judged. The second tick drops the rest of
  // the same message and so reports 0.
  EXPECT_EQ(r.Foreign, 1);
  EXPECT_TRUE(filter.Open.Dropping());
  EXPECT_EQ(Module1.SysExCnt0, 6);
  s.Add({0x05, 0x06, 0x07, 0x08});
  s.Add({0xF1, 0x20, 0x00, 0x00});  // system common inside: it ends no SysEx here
  s.Add({0x09, 0xF7, 0x00, 0x00});
  s.Add({0xF2, 0x01, 0x02, 0x00});  // system common between messages
  s.Add({0xF0, 0x00, 0x5E, 0x13});
  s.Add({0x04, 0xF7, 0x00, 0x00});
  r = Receive();
  EXPECT_EQ(r.Foreign, 0);
  EXPECT_FALSE(filter.Open.Dropping());
  EXPECT_EQ(Module1.ReadingSysEx, 0);
  ASSERT_EQ(Module1.SysExCnt0, 12);
  ASSERT_EQ(Module1.SysExCnt1, 12);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(TestItemAck(Module1.BufferInS.data() + 6 * k, 6), AnswerState::Accepted) << k;
    EXPECT_EQ(TestItemAck(Module1.BufferIn.data() + 6 * k, 6), AnswerState::Accepted) << k;
  }
}

// The end of a dropped message may be lost (read away before a send): the
// next message's F0 starts afresh, and the unit's answer is not dropped.
TEST_F(FilteredReceptionTest, StartOfAMessageEndsTheDropOfOneThatLostItsEnd) {
  s.Add({0xF0, 0x7D, 0x01, 0x02});
  Receive();
  ASSERT_TRUE(filter.Open.Dropping());
  s.Add({0xF0, 0x00, 0xF7, 0x00});
  // Set before the bytes are received, since the head is judged as it arrives and F0 00 F7 would
  // otherwise count as foreign.
  filter.FirmwareAck = true;
  Receive();
  EXPECT_FALSE(filter.Open.Dropping());
  // Just the three bytes of the acknowledgement: nothing of the dropped message was stored, either
  // before or after the new F0.
  EXPECT_EQ(Module1.SysExCnt1, 3);
  EXPECT_EQ(TestFirmwareAck(Module1.BufferIn.data(), 3), AnswerState::Accepted);
}

// A message of the unit's may lose its end too: its rest read away before a
// send, or the job over before it came. Another device's message behind it
// is still dropped whole rather than taken as that rest, and the unit's next
// message stands on its own.
TEST_F(FilteredReceptionTest, ForeignMessageIsNoRestOfAnOpenMessage) {
  struct Case {
    const char* name;
    Bytes open;  // what the open message gave before its end was lost
  };
  const Bytes cut = {0xF0, 0x00, 0x5E, 0x13, 0x02, 0x08, 0x41, 0x0C};
  for (const Case& c : {Case{"its bytes read away", {}}, Case{"its bytes taken", cut}}) {
    Module1.ResetToStart();
    filter = AnswerFilter{};
    // Module1 says that a message is open, while the filter is new and knows of none. The F0 that
    // comes next has to overrule this, or the foreign bytes would be taken as the rest.
    Module1.ReadingSysEx = 1;
    for (std::size_t i = 0; i < c.open.size(); ++i) Module1.BufferIn[i] = Module1.BufferInS[i] = c.open[i];
    Module1.SysExCnt0 = Module1.SysExCnt1 = static_cast<std::int64_t>(c.open.size());
    s.Add({0xF0, 0x7D, 0x01, 0x02});
    s.Add({0x03, 0xF7, 0x00, 0x00});
    s.Add({0xF0, 0x00, 0x5E, 0x13});
    s.Add({0x04, 0xF7, 0x00, 0x00});
    EXPECT_EQ(Receive().Foreign, 1) << c.name;
    EXPECT_EQ(Module1.ReadingSysEx, 0) << c.name;
    const auto n = c.open.size();
    // The bytes that stood there before stay, and the unit's next message goes behind them: 8 + 6
    // = 14 in one case, 0 + 6 in the other.
    ASSERT_EQ(Module1.SysExCnt0, static_cast<std::int64_t>(n + 6)) << c.name;
    EXPECT_TRUE(std::equal(c.open.begin(), c.open.end(), Module1.BufferInS.begin())) << c.name;
    EXPECT_EQ(TestItemAck(Module1.BufferInS.data() + n, 6), AnswerState::Accepted) << c.name;
  }
}

// PortMidi packs the next message's F0 behind the held bytes of one that
// never ended. Wherever that F0 stands, it cuts the open message, whose bytes
// leave the buffers again, and starts a message judged on its own once its
// head has come, whether read in one tick or an event a tick.
TEST_F(FilteredReceptionTest, F0AnywhereInAnEventCutsTheOpenMessage) {
  using Event = std::array<Byte, 4>;
  struct Case {
    const char* name;
    std::vector<Event> events;
    Bytes taken;  // what stands in both buffers at the end
    int foreign;
    bool firmwareAck = false;
  };
  const Bytes ack = {0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7};
  // In the first row five bytes are stored when F0 comes at byte 1 of the second event. They are
  // taken out again, and F0 00 5E with 13 04 F7 makes the ack of six. The last row has no message
  // open at all, and its F0 at byte 2 still starts one, unlike in SysExBytesOfEvent by itself,
  // which looks for a start at byte 0 only.
  const Case cases[] = {
      {"an ack short of its F7, then a whole one at byte 1",
       {{0xF0, 0x00, 0x5E, 0x13}, {0x04, 0xF0, 0x00, 0x5E}, {0x13, 0x04, 0xF7, 0x00}},
       ack,
       0},
      {"an identity reply at byte 3",
       {{0xF0, 0x00, 0x5E, 0x13},
        {0x02, 0x08, 0x41, 0xF0},
        {0x00, 0x5E, 0x13, 0x02},
        {0x08, 0x41, 0x0C, 0x08},
        {0x22, 0x02, 0x05, 0x00},
        {0xF7, 0x00, 0x00, 0x00}},
       Reply(),
       0},
      {"another device's message at byte 2, its head over two events",
       {{0xF0, 0x00, 0x5E, 0x13}, {0x04, 0x05, 0xF0, 0x43}, {0x10, 0x4C, 0x01, 0xF7}, {0xF0, 0x00, 0x5E, 0x13},
        {0x04, 0xF7, 0x00, 0x00}},
       ack,
       1},
      {"a firmware acknowledgement at byte 3",
       {{0xF0, 0x00, 0x5E, 0x13}, {0x00, 0x00, 0x00, 0xF0}, {0x00, 0xF7, 0x00, 0x00}},
       {0xF0, 0x00, 0xF7},
       0,
       true},
      {"a clock between the events of the new message's head",
       {{0xF0, 0x00, 0x5E, 0x13}, {0x04, 0x04, 0xF0, 0x00}, {0xF8, 0x00, 0x00, 0x00}, {0x5E, 0x13, 0x04, 0xF7}},
       ack,
       0},
      {"a message cut in its own first event",
       {{0xF0, 0x00, 0xF0, 0x00}, {0x5E, 0x13, 0x04, 0xF7}},
       ack,
       0},
      {"two cut messages, then the whole one",
       {{0xF0, 0x00, 0x5E, 0xF0}, {0x00, 0x5E, 0x13, 0x04}, {0xF0, 0x00, 0x5E, 0x13}, {0x04, 0xF7, 0x00, 0x00}},
       ack,
       0},
      {"the rest of a message whose start was read away, then a whole one at byte 2",
       {{0x08, 0x41, 0x0C, 0x08}, {0x22, 0x02, 0xF0, 0x00}, {0x5E, 0x13, 0x04, 0xF7}},
       ack,
       0},
  };
  // Both ways must give the same result. With an event a tick, a head that is split over two
  // events has to be kept in the filter until the next call.
  for (const bool tickAnEvent : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (tickAnEvent ? ", an event a tick" : ", one tick"));
      Module1.ResetToStart();
      filter = AnswerFilter{};
      filter.FirmwareAck = c.firmwareAck;
      int foreign = 0;
      for (const auto& e : c.events) {
        s.Add(e);
        if (tickAnEvent) foreign += Receive().Foreign;
      }
      if (!tickAnEvent) foreign += Receive().Foreign;
      EXPECT_EQ(foreign, c.foreign);
      EXPECT_EQ(Module1.ReadingSysEx, 0);
      // Bytes of cut messages would show here as extra ones in front, since the range is taken up
      // to the counter.
      EXPECT_EQ(Bytes(Module1.BufferInS.begin(), Module1.BufferInS.begin() + Module1.SysExCnt0), c.taken);
      EXPECT_EQ(Bytes(Module1.BufferIn.begin(), Module1.BufferIn.begin() + Module1.SysExCnt1), c.taken);
    }
  }
}

// In a LOAD an item's blocks come back to back: a block cut off within the
// item's length of the step cuts its whole answer, so the blocks taken before
// it leave with it and the next answer stands alone at the step's start. That
// holds from the cut block's first byte, while its head (not yet judged) can
// still be the unit's. Another device's message cut between two blocks takes
// nothing, in its head or once its head was judged, nor does a cut behind an
// item's length: the whole answer in front of it stays. The step is song 0
// (two blocks); BufferIn holds an accepted item in front of the step's bytes.
TEST_F(FilteredReceptionTest, InALoadACutBlockTakesItsWholeAnswer) {
  Byte data[2][32];
  // Unlike the data of BlockMessageLayout these values are masked to 7 bits. None can therefore be
  // F7 or F0, and the packing loop below ends an event only at a message's end or at four bytes.
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < 32; ++i) data[b][i] = static_cast<Byte>(((b * 32 + i) * 3) & 0x7F);
  const Bytes block0 = BlockMessage(1, 0, 0, data[0]);
  const Bytes block1 = BlockMessage(1, 0, 1, data[1]);
  auto join = [](std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const Bytes answer = join({block0, block1});
  struct Case {
    const char* name;
    Bytes input;  // as PortMidi packs it: the next F0 right behind a cut message's bytes
    Bytes taken;  // the step's bytes at the end
  };
  // In the first row 45 + 1 bytes are taken back and the 90 of the new answer stand alone. With F0
  // 7D between the blocks nothing of block 0 goes, and 45 + 45 make the answer. For the late block
  // 0 only its own 12 bytes leave, as the 90 in front already fill the item's length.
  const Case cases[] = {
      {"block 1 cut after its F0", join({block0, {0xF0}, answer}), answer},
      {"block 1 cut after F0 00", join({block0, {0xF0, 0x00}, answer}), answer},
      {"block 1 cut after F0 00 5E", join({block0, {0xF0, 0x00, 0x5E}, answer}), answer},
      {"block 1 cut after its head", join({block0, Bytes(block1.begin(), block1.begin() + 6), answer}), answer},
      {"another maker's message cut between the blocks", join({block0, {0xF0, 0x7D}, block1}), answer},
      {"an extended ID that starts with 00, cut between the blocks", join({block0, {0xF0, 0x00, 0x20}, block1}),
       answer},
      // Heads judged as another device's before the cut: the rest of such a
      // message is dropped, and its cut takes nothing either.
      {"a universal identity reply cut right behind its head", join({block0, {0xF0, 0x7E, 0x10, 0x06}, block1}),
       answer},
      {"a universal identity reply cut behind its head",
       join({block0, {0xF0, 0x7E, 0x10, 0x06, 0x02, 0x41, 0x0C}, block1}), answer},
      {"an ID a byte away from the unit's, cut behind its head",
       join({block0, {0xF0, 0x00, 0x5E, 0x14, 0x00}, block1}), answer},
      {"an extended ID that starts with 00, cut behind its head",
       join({block0, {0xF0, 0x00, 0x20, 0x29, 0x02, 0x18}, block1}), answer},
      {"a late block 0 cut behind the whole answer",
       join({answer, Bytes(block0.begin(), block0.begin() + 12), {0xF0, 0x7D, 0x01, 0xF7}}), answer},
      {"a head cut behind the whole answer", join({answer, {0xF0, 0x00}, {0xF0, 0x7D, 0x01, 0xF7}}), answer},
  };
  const Bytes accepted(90, 0x11);
  for (const bool tickAnEvent : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (tickAnEvent ? ", an event a tick" : ", one tick"));
      Module1.ResetToStart();
      std::copy(accepted.begin(), accepted.end(), Module1.BufferIn.begin());
      // BufferIn keeps the earlier item and the step's bytes go behind it, from 90 on, while
      // BufferInS starts at 0. A cut must therefore take bytes from the end of both and stop at 90
      // in this one.
      Module1.SysExCnt1 = Module1.SysExCnt2 = static_cast<std::int64_t>(accepted.size());
      filter = AnswerFilter{};
      // The filter needs to know that this is a load, and of which item: type 1 gives two blocks,
      // so the length within which a cut takes the whole answer is 90.
      filter.LoadItem = true;
      filter.ItemType = 1;
      filter.Item = 0;
      std::array<Byte, 4> event{};
      std::size_t n = 0;
      for (const Byte b : c.input) {
        event[n++] = b;
        // An event is sent when it has four bytes or its last one is F7; an F0 starts no new
        // event. In the first row block 0 fills eleven events and leaves its F7 alone in a
        // twelfth, and the next event is F0 F0 00 5E, with the cutting F0 at byte 1.
        if (n < 4 && b != SysEx::End) continue;
        s.Add(event);
        if (tickAnEvent) Receive();
        event = {};
        n = 0;
      }
      // Bytes left over here would not have been added to the stream, and the case would test less
      // than it says.
      ASSERT_EQ(n, 0u);  // every case ends with an F7
      if (!tickAnEvent) Receive();
      const auto taken = static_cast<std::int64_t>(c.taken.size());
      EXPECT_EQ(Module1.SysExCnt0, taken);
      EXPECT_TRUE(std::equal(c.taken.begin(), c.taken.end(), Module1.BufferInS.begin()));
      EXPECT_EQ(Module1.SysExCnt2, 90);
      // The step's bytes are counted on top of the 90 that were there, so both counters have to go
      // down by the same number at a cut.
      EXPECT_EQ(Module1.SysExCnt1, 90 + taken);
      EXPECT_TRUE(std::equal(accepted.begin(), accepted.end(), Module1.BufferIn.begin()));
      EXPECT_TRUE(std::equal(c.taken.begin(), c.taken.end(), Module1.BufferIn.begin() + 90));
    }
  }
}

TEST_F(FilteredReceptionTest, FirmwareAckPassesOnlyDuringAFirmwareUpdate) {
  // The filter is as constructed, with no firmware update announced, so these bytes count as
  // another device's. The same event passes further down once FirmwareAck is set.
  s.Add({0xF0, 0x00, 0xF7, 0x00});
  EXPECT_EQ(Receive().Foreign, 1);
  EXPECT_EQ(Module1.SysExCnt1, 0);
  EXPECT_FALSE(filter.Open.Dropping());  // ended in its first event
  filter.FirmwareAck = true;
  s.Add({0xF0, 0x00, 0xF7, 0x00});
  EXPECT_EQ(Receive().Foreign, 0);
  EXPECT_EQ(Module1.SysExCnt1, 3);
}

TEST(AnswerSearch, FirstMessageEndAndAcceptedAnswerTable) {
  const Bytes ack = {0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7};
  const Bytes fwAck = {0xF0, 0x00, 0xF7};
  // As long as an acknowledgement, so in the mixed rows only the content can tell which message
  // was accepted.
  const Bytes foreign = {0xF0, 0x7E, 0x7F, 0x06, 0x02, 0xF7};
  auto join = [](std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  struct Case {
    const char* name;
    Bytes bytes;
    // The index just behind the first F7, or the whole length when there is none: 5 for the ack
    // that is still open.
    std::size_t firstEnd;
    bool itemAck;
    bool firmwareAck;
  };
  const Case cases[] = {
      {"nothing", {}, 0, false, false},
      {"an ack", ack, 6, true, false},
      {"an ack still open", Bytes(ack.begin(), ack.begin() + 5), 5, false, false},
      {"foreign, then an ack", join({foreign, ack}), 6, true, false},
      {"foreign, then part of an ack", join({foreign, Bytes(ack.begin(), ack.begin() + 4)}), 6, false, false},
      {"firmware ack, then foreign", join({fwAck, foreign}), 3, false, true},
      {"two foreign", join({foreign, foreign}), 6, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstMessageEnd(c.bytes.data(), c.bytes.size()), c.firstEnd) << c.name;
    // The test to apply is passed in. A foreign message in front doesn't hide the answer behind
    // it, but four bytes of an ack are not enough, since TestItemAck calls them Incomplete and
    // only Accepted counts.
    EXPECT_EQ(HoldsAcceptedAnswer(c.bytes.data(), c.bytes.size(), TestItemAck), c.itemAck) << c.name;
    EXPECT_EQ(HoldsAcceptedAnswer(c.bytes.data(), c.bytes.size(), TestFirmwareAck), c.firmwareAck) << c.name;
  }
}

}  // namespace
