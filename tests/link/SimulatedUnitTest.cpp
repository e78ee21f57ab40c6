// The simulated unit is the far side of every transfer test, so its answers
// and each of its fault switches are checked here against the editor's own
// reception and acceptance code.
#include <gtest/gtest.h>

#include <array>
#include <deque>

#include "link/SysExMessages.h"
#include "support/SimulatedUnit.h"
#include "support/SimulatedUnitKit.h"

namespace {

class SimulatedUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Module1.ResetToStart();
    unit = std::make_shared<SimulatedUnit>();
    kit = std::make_unique<SimulatedUnitKit>(unit);
    int error = 0;
    out = kit->OpenOutput(1, 1000, 0, error);
    in = kit->OpenInput(0, 1000, error);
    ASSERT_TRUE(out && in);
  }
  void TearDown() override { Module1.ResetToStart(); }

  // One receive tick: everything waiting goes into the buffers.
  ReceiveResult Drain() { return ReceiveMidiInput(*in, Module1); }
  void ClearStep() {
    Module1.SysExCnt0 = 0;
    Module1.SysExCnt1 = 0;
  }
  std::vector<Byte> Step() const {
    return {Module1.BufferInS.begin(), Module1.BufferInS.begin() + Module1.SysExCnt0};
  }
  int RequestItem(int type, int item) {
    ClearStep();
    out->WriteSysEx(ItemRequest(type, item));
    Drain();
    Module1.MidiTxType = type;
    Module1.MidiTxAddress = item;
    return GetMidiCheck();
  }

  std::shared_ptr<SimulatedUnit> unit;
  std::unique_ptr<SimulatedUnitKit> kit;
  std::shared_ptr<MidiStream> out;
  std::shared_ptr<MidiStream> in;
};

TEST_F(SimulatedUnitTest, AnswersIdentityRequestPackedFourBytesAnEvent) {
  out->WriteSysEx(IdentityRequest());
  EXPECT_EQ(unit->QueuedEvents(), 4u);  // 14 bytes: F7 in the fourth event
  const auto r = Drain();
  EXPECT_EQ(r.Events, 4);
  EXPECT_EQ(Module1.SysExCnt1, 14);
  EXPECT_EQ(Module1.ReadingSysEx, 0);
  const auto id = ReadIdentityReply(Module1.BufferIn.data(), Module1.SysExCnt1);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->StatusText(), "S/N A120834  v2.05 is connected ...");
  EXPECT_TRUE(id->FirmwareUsable());
}

TEST_F(SimulatedUnitTest, ReportsOldFirmware) {
  unit->ReportOldFirmware();
  out->WriteSysEx(IdentityRequest());
  Drain();
  const auto id = ReadIdentityReply(Module1.BufferIn.data(), Module1.SysExCnt1);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->FirmwareMajor * 100 + id->FirmwareMinor, 199);
  EXPECT_FALSE(id->FirmwareUsable());
}

TEST_F(SimulatedUnitTest, AnswersEveryItemRequestOfTheWholeMemoryInOrder) {
  // The load sequence: every item in memory order; the accepted bytes in
  // BufferIn then form the unit's dump image.
  std::int64_t kept = 0;
  for (int t = 0; t < BlockTypeCount; ++t)
    for (int item = 0; item <= BlockTypes[t].LastItem; ++item) {
      Module1.SysExCnt0 = 0;
      out->WriteSysEx(ItemRequest(t, item));
      Drain();
      Module1.MidiTxType = t;
      Module1.MidiTxAddress = item;
      ASSERT_EQ(Module1.SysExCnt0, BlockTypes[t].BytesPerItem) << t << " " << item;
      ASSERT_EQ(GetMidiCheck(), 0) << t << " " << item;
      kept += Module1.SysExCnt0;
    }
  EXPECT_EQ(kept, Mem::DumpBytes);
  EXPECT_EQ(unit->ItemRequests, ItemsInMemory);
  const auto image = unit->DumpImage();
  ASSERT_EQ(image.size(), static_cast<std::size_t>(Mem::DumpBytes));
  EXPECT_TRUE(std::equal(image.begin(), image.end(), Module1.BufferIn.begin()));
}

TEST_F(SimulatedUnitTest, StoresDumpedItemsAndAcknowledgesEach) {
  std::vector<Byte> song(64);
  for (int i = 0; i < 64; ++i) song[i] = static_cast<Byte>(127 - i);
  for (int b = 0; b < 2; ++b) out->WriteSysEx(BlockMessage(1, 300, b, song.data() + 32 * b));
  Drain();
  EXPECT_EQ(TestItemAck(Module1.BufferInS.data(), Module1.SysExCnt0), AnswerState::Accepted);
  EXPECT_EQ(Module1.SysExCnt0, 6);
  EXPECT_EQ(unit->Record(1, 300), song);
  EXPECT_EQ(unit->ItemsStored, 1);

  out->WriteSysEx(DumpEnd());
  EXPECT_EQ(unit->DumpEnds, 1);
  EXPECT_EQ(unit->QueuedEvents(), 0u);  // the dump end gets no answer
}

TEST_F(SimulatedUnitTest, RefusesBadDumpedBlocksWithoutAnAcknowledgement) {
  const auto before = unit->Record(0, 3);
  std::vector<Byte> rec(128, 1);
  auto bad = BlockMessage(0, 3, 1, rec.data() + 32);
  bad[43] ^= 1;
  out->WriteSysEx(BlockMessage(0, 3, 0, rec.data()));
  out->WriteSysEx(bad);
  out->WriteSysEx(BlockMessage(0, 3, 2, rec.data() + 64));
  out->WriteSysEx(BlockMessage(0, 3, 3, rec.data() + 96));
  EXPECT_EQ(unit->QueuedEvents(), 0u);
  EXPECT_GE(unit->BadBlocks, 1);
  EXPECT_EQ(unit->Record(0, 3), before);
}

TEST_F(SimulatedUnitTest, FirmwareModeKeepsAndAcknowledgesEachLine) {
  unit->FirmwareMode = true;
  const std::vector<Byte> line = {0x3A, 0x31, 0x30, 0xF7};
  out->WriteSysEx(line);
  Drain();
  ASSERT_EQ(unit->FirmwareLines.size(), 1u);
  EXPECT_EQ(unit->FirmwareLines[0], line);
  EXPECT_EQ(TestFirmwareAck(Module1.BufferIn.data(), Module1.SysExCnt1), AnswerState::Accepted);
}

TEST_F(SimulatedUnitTest, SilentUnitAnswersNothingUntilTheSwitchRunsOut) {
  unit->Silent = 2;
  out->WriteSysEx(IdentityRequest());
  out->WriteSysEx(IdentityRequest());
  EXPECT_EQ(Drain().Events, 0);
  out->WriteSysEx(IdentityRequest());
  EXPECT_EQ(Drain().Events, 4);
  EXPECT_EQ(unit->IdentityRequests, 3);
}

TEST_F(SimulatedUnitTest, LateAnswerAppearsAfterTheGivenNumberOfPolls) {
  unit->LatePolls = 3;
  out->WriteSysEx(IdentityRequest());
  EXPECT_EQ(Drain().Events, 0);
  EXPECT_EQ(Drain().Events, 0);
  EXPECT_EQ(unit->HeldEvents(), 4u);
  EXPECT_EQ(Drain().Events, 4);
  EXPECT_EQ(Module1.SysExCnt1, 14);
}

TEST_F(SimulatedUnitTest, PartialAnswerLeavesTheMessageOpenAndHoldsItsLastBytes) {
  unit->Partial = 1;
  unit->PartialBytes = 100;
  EXPECT_EQ(RequestItem(0, 7), 1);
  EXPECT_EQ(Module1.SysExCnt0, 90 + 8);  // two blocks and two events of the third
  EXPECT_EQ(Module1.ReadingSysEx, 1);
  EXPECT_EQ(unit->HeldBytes(), 2u);  // item high and low of the third block
  // The switch has run out: the next answer is whole, and as PortMidi packs
  // it, its F0 follows the held bytes in the same event.
  out->WriteSysEx(ItemRequest(0, 7));
  std::vector<std::array<Byte, 4>> events;
  MidiEvent e;
  while (in->Poll() > 0 && in->Read(e) == 1) events.push_back({e.RawData[0], e.RawData[1], e.RawData[2], e.RawData[3]});
  EXPECT_EQ(unit->HeldBytes(), 0u);
  ASSERT_EQ(events.size(), 48u);  // 2 + 45 bytes in 12 events, then 12 for each further block
  EXPECT_EQ(events[0], (std::array<Byte, 4>{0x00, 0x07, 0xF0, 0x00}));
  EXPECT_EQ(events[1], (std::array<Byte, 4>{0x5E, 0x13, 0x00, 0x08}));
  EXPECT_EQ(events[11][2], 0xF7);
  EXPECT_EQ(events[12][0], 0xF0);
}

// Behind a 5-pin cable the request takes its 11 bytes' time to reach the
// unit, each event of the answer comes once its bytes have crossed at 3125
// bytes a second, and two answers due together follow one another.
TEST_F(SimulatedUnitTest, DinCableGivesEveryByteItsTime) {
  std::int64_t now = 0;
  unit->Clock = [&now] { return now; };
  unit->WireBytesPerSecond = SimulatedUnit::DinBytesPerSecond;
  unit->AnswerDelayMs = [] { return 0; };
  out->WriteSysEx(ItemRequest(0, 7));  // crosses in 3.52 ms
  out->WriteSysEx(ItemRequest(0, 8));  // behind it, in 7.04 ms
  // Preset 7's answer, 180 bytes, is whole at 3.52 + 57.6 ms; preset 8's
  // comes right behind it, whole 57.6 ms later.
  std::vector<std::pair<std::int64_t, std::int64_t>> bytesAt;
  for (now = 0; now <= 130; ++now) {
    Drain();
    if (bytesAt.empty() || bytesAt.back().second != Module1.SysExCnt1) bytesAt.push_back({now, Module1.SysExCnt1});
  }
  auto when = [&](std::int64_t bytes) {
    for (const auto& [t, n] : bytesAt)
      if (n >= bytes) return t;
    return std::int64_t{-1};
  };
  EXPECT_EQ(when(4), 5);      // 3.52 + 1.28 ms
  EXPECT_EQ(when(180), 62);   // 61.12 ms
  EXPECT_EQ(when(184), 63);   // the next answer starts at once
  EXPECT_EQ(when(360), 119);  // 118.72 ms
  EXPECT_EQ(Module1.SysExCnt1, 360);
  Module1.MidiTxType = 0;
  Module1.MidiTxAddress = 8;
  EXPECT_EQ(GetMidiCheck(Module1.BufferIn.data() + 180, 180, 0, 8), 0);
}

struct ItemFault {
  const char* name;
  int SimulatedUnit::*fault;
};
void PrintTo(const ItemFault& f, std::ostream* os) { *os << f.name; }

class SimulatedUnitItemFault : public SimulatedUnitTest, public ::testing::WithParamInterface<ItemFault> {};

TEST_P(SimulatedUnitItemFault, CorruptedItemIsRefusedOnceThenGood) {
  (*unit).*(GetParam().fault) = 1;
  unit->CorruptBlock = 1;
  EXPECT_EQ(RequestItem(1, 300), 1);
  EXPECT_EQ(Module1.SysExCnt0, 90);
  EXPECT_EQ(RequestItem(1, 300), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, SimulatedUnitItemFault,
                         ::testing::Values(ItemFault{"Checksum", &SimulatedUnit::CorruptChecksum},
                                           ItemFault{"Data", &SimulatedUnit::CorruptData},
                                           ItemFault{"Swap", &SimulatedUnit::SwapBlocks}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedUnitTest, CorruptDataKeepsTheChecksumMatching) {
  unit->CorruptData = 1;
  RequestItem(5, 0);
  const Byte* m = Module1.BufferInS.data();
  bool high = false;
  for (int i = 11; i <= 42; ++i) high = high || m[i] > 0x7F;
  EXPECT_TRUE(high);
  unsigned sum = 0;
  for (int i = 11; i <= 42; ++i) sum += m[i];
  EXPECT_EQ(m[43], sum % 128);
}

TEST_F(SimulatedUnitTest, ForeignSysExComesFirst) {
  unit->ForeignFirst = 1;
  out->WriteSysEx(IdentityRequest());
  Drain();
  EXPECT_EQ(Module1.SysExCnt1, 9 + 14);
  EXPECT_EQ(Module1.BufferIn[1], 0x7E);
  EXPECT_EQ(TestIdentityReply(Module1.BufferIn.data() + 9, 14), AnswerState::Accepted);
}

TEST_F(SimulatedUnitTest, EchoSendsTheRequestBackBeforeTheAnswer) {
  unit->Echo = true;
  EXPECT_EQ(RequestItem(3, 59), 1);
  EXPECT_EQ(Module1.SysExCnt0, 11 + 90);
  const auto step = Step();
  EXPECT_EQ(std::vector<Byte>(step.begin(), step.begin() + 11), ItemRequest(3, 59));
  EXPECT_EQ(GetMidiCheck(Module1.BufferInS.data() + 11, 90, 3, 59), 0);
}

TEST_F(SimulatedUnitTest, RewriteHookChangesTheAnswer) {
  unit->RewriteAnswer = [](std::vector<Byte>& m) { m[8] = 0x07; };
  out->WriteSysEx(IdentityRequest());
  Drain();
  EXPECT_EQ(TestIdentityReply(Module1.BufferIn.data(), Module1.SysExCnt1), AnswerState::Refused);
}

TEST_F(SimulatedUnitTest, StreamFaultsEndTheDrainAndLeaveEventsQueued) {
  out->WriteSysEx(IdentityRequest());
  unit->PollErrors = 1;
  auto r = Drain();
  EXPECT_TRUE(r.StreamError);
  EXPECT_EQ(r.Events, 0);
  unit->ReadErrors = 1;
  r = Drain();
  EXPECT_TRUE(r.StreamError);
  EXPECT_EQ(unit->QueuedEvents(), 4u);
  r = Drain();
  EXPECT_FALSE(r.StreamError);
  EXPECT_EQ(r.Events, 4);
}

TEST_F(SimulatedUnitTest, FloodOverflowsTheQueueAsPortMidiDoes) {
  EXPECT_EQ(unit->InputCapacity, 1000u);  // the buffer size of the open
  unit->Flood = 1;
  out->WriteSysEx(IdentityRequest());
  ASSERT_TRUE(unit->Overflowed());
  // The events from before the overflow are read; the answer behind them is lost.
  int events = 0;
  MidiEvent e;
  while (in->Poll() > 0 && in->Read(e) == 1) ++events;
  EXPECT_EQ(events, 1000);
  EXPECT_EQ(e.RawData[1], 0x7E);
  // The poll says nothing waits, and nothing gets in until a read reports it.
  unit->QueueMessage({0xF0, 0x00, 0xF7});
  EXPECT_EQ(in->Poll(), 0);
  EXPECT_EQ(in->Read(e), MidiBufferOverflow);
  EXPECT_EQ(in->Read(e), 0);
  unit->QueueMessage({0xF0, 0x00, 0xF7});
  EXPECT_EQ(in->Poll(), 1);
  EXPECT_EQ(unit->OverflowsReported, 1);
}

TEST_F(SimulatedUnitTest, ReceptionReadsOnceMoreToClearAnOverflow) {
  unit->Flood = 1;
  out->WriteSysEx(IdentityRequest());
  Module1.ReadingSysEx = 1;
  const auto r = Drain();
  EXPECT_TRUE(r.Overflow);
  EXPECT_FALSE(r.StreamError);
  EXPECT_EQ(Module1.ReadingSysEx, 0);  // the message in progress lost its rest
  EXPECT_FALSE(unit->Overflowed());
  ClearStep();
  out->WriteSysEx(IdentityRequest());
  EXPECT_FALSE(Drain().Overflow);
  EXPECT_EQ(TestIdentityReply(Module1.BufferIn.data(), Module1.SysExCnt1), AnswerState::Accepted);
}

TEST_F(SimulatedUnitTest, DiscardClearsAnOverflowToo) {
  unit->Flood = 1;
  out->WriteSysEx(IdentityRequest());
  EXPECT_TRUE(DiscardMidiInput(*in, Module1, 100000));
  EXPECT_EQ(unit->QueuedEvents(), 0u);
  EXPECT_FALSE(unit->Overflowed());
  EXPECT_FALSE(DiscardMidiInput(*in, Module1, 100000));
}

TEST_F(SimulatedUnitTest, InputQueueOutlivesANewStream) {
  out->WriteSysEx(IdentityRequest());
  int error = 0;
  auto again = kit->OpenInput(0, 1000, error);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Poll(), 1);
}

TEST_F(SimulatedUnitTest, ClockedAnswersComeDueInOrder) {
  std::int64_t now = 0;
  std::deque<std::int64_t> delays = {30, 5};
  unit->Clock = [&] { return now; };
  unit->AnswerDelayMs = [&] {
    const std::int64_t d = delays.front();
    delays.pop_front();
    return d;
  };
  out->WriteSysEx(IdentityRequest());
  out->WriteSysEx(ItemRequest(5, 0));
  now = 29;
  EXPECT_EQ(in->Poll(), 0);  // the second is due, but never overtakes the first
  now = 30;
  EXPECT_EQ(Drain().Events, 4 + 48);
  EXPECT_EQ(TestIdentityReply(Module1.BufferIn.data(), 14), AnswerState::Accepted);
}

TEST_F(SimulatedUnitTest, KitClosesTheOldStreamWhenADeviceIsOpenedAgain) {
  int error = 0;
  auto in2 = kit->OpenInput(0, 1000, error);
  ASSERT_TRUE(in2);
  EXPECT_LT(in->Poll(), 0);
  EXPECT_EQ(in2->Poll(), 0);
  kit->ReInitialize();
  EXPECT_LT(in2->Poll(), 0);
  EXPECT_LT(out->WriteSysEx(IdentityRequest()), 0);
  EXPECT_EQ(unit->IdentityRequests, 0);
}

TEST_F(SimulatedUnitTest, KitRefusesWritesWithoutF7AndOpensOnlyMatchingDevices) {
  EXPECT_LT(out->WriteSysEx({0xF0, 0x00, 0x5E, 0x13, 0x01}), 0);
  EXPECT_EQ(kit->WritesRefused, 1);
  EXPECT_TRUE(unit->Received.empty());
  // Bytes behind the first F7 never reach the unit.
  out->WriteSysEx({0xF0, 0x00, 0x5E, 0x13, 0x01, 0xF7, 0x55, 0x66});
  ASSERT_EQ(unit->Received.size(), 1u);
  EXPECT_EQ(unit->Received[0], IdentityRequest());

  int error = 0;
  EXPECT_FALSE(kit->OpenInput(1, 1000, error));  // the unit's output is no input
  EXPECT_LT(error, 0);
  EXPECT_FALSE(kit->OpenOutput(5, 1000, 0, error));
  kit->FailOpenOutput = 1;
  EXPECT_FALSE(kit->OpenOutput(1, 1000, 0, error));
  EXPECT_TRUE(kit->OpenOutput(1, 1000, 0, error));
}

TEST_F(SimulatedUnitTest, StreamsOutliveTheKitSafely) {
  kit.reset();
  EXPECT_LT(in->Poll(), 0);
  EXPECT_LT(out->WriteSysEx(IdentityRequest()), 0);
}

}  // namespace
