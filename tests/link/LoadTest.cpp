// LOAD: the whole memory item by item, with its counters, refusals,
// time-outs and end, on the virtual clock against the simulated unit.
#include <algorithm>
#include <functional>

#include "TransferTestBase.h"
#include "model/UnsavedEdits.h"

namespace {

class LoadTest : public TransferTestBase {
 protected:
  void SetUp() override {
    TransferTestBase::SetUp();
    unit->FillPattern(5);
    host.status = QStringLiteral("S/N A120834  v2.05 is connected ...");
    host.onCounter = [this](const QString& text) { progressAt.push_back({text, host.progress, host.percent}); };
  }

  bool ImageIsTheUnits() const {
    const auto image = unit->DumpImage();
    return std::equal(image.begin(), image.end(), Module1.BufferIn.begin());
  }
  // The decoded memory images hold the unit's records byte for byte.
  bool MemoryIsTheUnits() const { return unit->MemoryMatches(Module1); }
  std::vector<std::vector<Byte>> ItemRequests() const {
    std::vector<std::vector<Byte>> r;
    for (const auto& m : unit->Received)
      if (IsItemRequest(m)) r.push_back(m);
    return r;
  }

  struct Shown {
    QString counter;
    int progress;
    QString percent;
  };
  std::vector<Shown> progressAt;
};

TEST_F(LoadTest, ReadsTheWholeMemoryItemByItemInMemoryOrder) {
  engine->Btn_Load_Action();
  EXPECT_TRUE(host.confirms.isEmpty());  // no memory image: nothing to ask
  EXPECT_EQ(host.status, "Loading...");
  EXPECT_EQ(Module1.TmrType, 4);
  const std::int64_t start = host.now;
  ASSERT_TRUE(host.RunJob(*engine));

  // One request a step, one step a send period and a receive period.
  EXPECT_EQ(host.now - start, 2486 * 10);
  const auto requests = ItemRequests();
  ASSERT_EQ(requests.size(), 1243u);
  EXPECT_EQ(unit->Received.size(), 1243u);
  std::size_t k = 0;
  for (int type = 0; type < 6; ++type)
    for (int item = 0; item <= BlockTypes[type].LastItem; ++item, ++k)
      ASSERT_EQ(requests[k], ItemRequest(type, item)) << type << " " << item;
  EXPECT_EQ(requests[640], (std::vector<Byte>{0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7E, 0x00, 0x05, 0x00, 0xF7}));

  EXPECT_TRUE(ImageIsTheUnits());
  EXPECT_TRUE(MemoryIsTheUnits());
  EXPECT_EQ(Module1.ChkBitData, 1);
  EXPECT_EQ(Module1.SysExCnt2, 175140);
  EXPECT_EQ(Module1.SysExCnt1, 175140);
  EXPECT_EQ(host.fileChecks, 1);
  EXPECT_EQ(Module1.ChkBitError, 0);
  EXPECT_TRUE(host.dataPages);
  EXPECT_EQ(host.displayFulls, 1);
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
  EXPECT_TRUE(host.TimerActive(LinkTimer::Disp));
  EXPECT_FALSE(host.locked);
}

TEST_F(LoadTest, CounterAndPercentAtEachItem) {
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  ASSERT_EQ(progressAt.size(), 1243u);
  EXPECT_EQ(progressAt.front().counter, "00180 / 175140");
  EXPECT_EQ(progressAt.front().progress, 0);
  EXPECT_EQ(progressAt.front().percent, "0 %");
  // The first song follows the 641 presets.
  EXPECT_EQ(progressAt[641].counter, "115470 / 175140");
  EXPECT_EQ(progressAt[641].progress, 115470 / 1751);
  EXPECT_EQ(progressAt.back().counter, "175140 / 175140");
  EXPECT_EQ(progressAt.back().progress, 100);
  EXPECT_EQ(progressAt.back().percent, "100 %");
  EXPECT_EQ(host.counter, "175140 / 175140");
}

TEST_F(LoadTest, ControlsStayLockedForTheWholeJob) {
  bool lockedEverywhere = true;
  host.onCounter = [&](const QString&) { lockedEverywhere &= host.locked || host.counter == "175140 / 175140"; };
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_TRUE(lockedEverywhere);
  EXPECT_EQ(host.stores, 1);
  EXPECT_EQ(host.recalls, 1);
  EXPECT_FALSE(host.locked);
}

TEST_F(LoadTest, StatusResetTwoSecondsAfterTheEnd) {
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  const std::int64_t end = host.now;
  EXPECT_EQ(host.status, "Loading...");
  ASSERT_TRUE(host.RunAll(*engine));
  EXPECT_EQ(host.now - end, 2000);
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(host.percent, "");
  EXPECT_EQ(host.progress, 0);
  EXPECT_EQ(Module1.SysExCnt0, 0);
  EXPECT_EQ(Module1.SysExCnt1, 0);
  EXPECT_EQ(Module1.SysExCnt2, 0);
}

// Faults the unit can make in one item answer; each is refused and the item
// requested again, and the image still comes out whole.
struct ItemFault {
  const char* name;
  void (*apply)(SimulatedUnit&);
};
void PrintTo(const ItemFault& c, std::ostream* os) { *os << c.name; }

class LoadItemFaultTest : public LoadTest, public ::testing::WithParamInterface<ItemFault> {};

TEST_P(LoadItemFaultTest, BadItemIsRequestedAgain) {
  engine->Btn_Load_Action();
  // Let the first two presets through, then spoil the next answer.
  for (int i = 0; i < 4; ++i) host.FireNext(*engine);
  ASSERT_EQ(Module1.SysExCnt2, 360);
  GetParam().apply(*unit);
  host.FireNext(*engine);  // the request for preset 2
  host.FireNext(*engine);  // its spoilt answer
  EXPECT_EQ(Module1.SysExCnt1, 360);  // back to where it was before the item
  EXPECT_EQ(Module1.SysExCnt0, 0);
  EXPECT_EQ(Module1.MidiTxAddress, 2);
  EXPECT_EQ(host.counter, "00360 / 175140");  // display unchanged
  ASSERT_TRUE(host.RunJob(*engine));
  const auto requests = ItemRequests();
  ASSERT_EQ(requests.size(), 1244u);
  EXPECT_EQ(requests[2], ItemRequest(0, 2));
  EXPECT_EQ(requests[3], ItemRequest(0, 2));
  EXPECT_TRUE(ImageIsTheUnits());
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LoadItemFaultTest,
    ::testing::Values(ItemFault{"Checksum",
                                [](SimulatedUnit& u) {
                                  u.CorruptChecksum = 1;
                                  u.CorruptBlock = 2;
                                }},
                      ItemFault{"HighDataByte",
                                [](SimulatedUnit& u) {
                                  u.CorruptData = 1;
                                  u.CorruptBlock = 3;
                                }},
                      ItemFault{"BlocksSwapped", [](SimulatedUnit& u) { u.SwapBlocks = 1; }}),
    [](const ::testing::TestParamInfo<ItemFault>& info) { return std::string(info.param.name); });

// Block messages that answer an earlier send (they name another item, or are
// the requested item's blocks before its block 0) are the unit's late
// answers: more of them than the refusal limit ahead of the answer neither
// answer nor refuse the step. A unit that answers the requested item only
// with such messages gets three requests and "No Response !!!".
TEST_F(LoadTest, LateAnswersToEarlierSendsAreNeitherAnswerNorRefusal) {
  const struct {
    const char* what;
    int firstBlock;   // of the messages put ahead of the answer
    int item;         // that they name
    bool neverAnswered;
  } cases[] = {
      {"the item before", 0, 1, false},
      {"the item after", 0, 3, false},
      {"the item 128 on", 0, 130, false},  // the same low byte
      {"blocks 1 to 3 of the item", 1, 2, false},
      {"only other items' blocks", 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Module1.ResetToStart();
    Module1.MidiSpeed = 10;
    Module1.IdMidiIn = 0;
    Module1.IdMidiOut = 1;
    host.messages.clear();
    host.fileChecks = 0;
    unit->ItemRequests = 0;
    const auto memory = Module1.DataPreset;
    // Preset 2's requests find twelve late blocks on the wire ahead of the
    // answer.
    unit->OnReceive = [&](const std::vector<Byte>& m) {
      if (m != ItemRequest(0, 2)) return;
      for (int round = 0; round < 4; ++round)
        for (int b = c.firstBlock; b < c.firstBlock + 3; ++b)
          unit->QueueMessage(BlockMessage(0, c.item, b, unit->Record(0, c.item).data() + 32 * b));
    };
    unit->RewriteAnswer = [&](std::vector<Byte>& m) {
      if (c.neverAnswered && unit->Received.back() == ItemRequest(0, 2)) {
        m[9] = 1;
        m[43] = BlockChecksum(m.data() + 11);
      }
    };
    engine->Btn_Load_Action();
    ASSERT_TRUE(host.RunJob(*engine));
    if (c.neverAnswered) {
      EXPECT_EQ(unit->ItemRequests, 5);  // presets 0 and 1, then preset 2 three times
      EXPECT_EQ(host.messages, QStringList{"No Response !!!"});
      EXPECT_EQ(host.fileChecks, 0);
      EXPECT_EQ(Module1.DataPreset, memory);
    } else {
      EXPECT_EQ(unit->ItemRequests, ItemsInMemory);
      EXPECT_TRUE(ImageIsTheUnits());
      EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
    }
  }
}

// A slow cable: every item answer lacks its final F7 at the receive tick
// after it began to come, and only the next tick brings it.
TEST_F(LoadTest, ItemAByteShortIsJudgedOnlyWhenItsLastByteHasCome) {
  unit->Clock = [this] { return host.now; };
  unit->AnswerDelayMs = [] { return 25; };
  unit->Straggle = -1;
  engine->Btn_Load_Action();
  int byteShort = 0;
  LinkTimer fired{};
  while (host.JobRunning()) {
    host.FireNext(*engine, &fired);
    if (fired != LinkTimer::Rx || Module1.SysExCnt0 != BlockTypes[Module1.MidiTxType].BytesPerItem - 1) continue;
    ++byteShort;
    EXPECT_TRUE(host.TimerActive(LinkTimer::Rx));  // still waiting for the item
    EXPECT_EQ(engine->Refusals(), 0);
  }
  EXPECT_EQ(byteShort, 1243);
  EXPECT_EQ(unit->ItemRequests, 1243);
  EXPECT_TRUE(ImageIsTheUnits());
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

TEST_F(LoadTest, BytesBeyondTheItemInTheSameStepAreDropped) {
  engine->Btn_Load_Action();
  LinkTimer fired{};
  int sends = 0;
  while (host.JobRunning()) {
    host.FireNext(*engine, &fired);
    // A stray acknowledgement right behind the answer to preset 5.
    if (fired == LinkTimer::Tx && ++sends == 6) unit->QueueMessage({0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7});
  }
  EXPECT_EQ(unit->ItemRequests, 1243);
  EXPECT_TRUE(ImageIsTheUnits());
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

TEST_F(LoadTest, TenRefusalsOfOneItemGiveTheJobUp) {
  unit->Echo = true;  // a MIDI thru: every request comes back before the item
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->ItemRequests, 10);
  EXPECT_EQ(host.messages, QStringList{"Invalid Response !!!"});
  EXPECT_EQ(host.fileChecks, 0);
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_FALSE(host.locked);
  EXPECT_FALSE(host.Any());
}

TEST_F(LoadTest, SilenceGivesThreeRequestsThenNoResponse) {
  Module1.DataPreset[0][0] = 99;
  Module1.DataGlobal[127] = 98;
  engine->Btn_Load_Action();
  for (int i = 0; i < 20; ++i) host.FireNext(*engine);  // ten items in
  ASSERT_EQ(Module1.SysExCnt2, 1800);
  unit->Partial = 1;  // the last answer before the silence comes in part
  unit->PartialBytes = 100;
  host.FireNext(*engine);  // request preset 10: part of it comes
  host.FireNext(*engine);
  EXPECT_GT(Module1.SysExCnt0, 90);
  EXPECT_LT(Module1.SysExCnt0, 180);
  unit->Silent = -1;
  std::vector<std::int64_t> sends;
  QString statusAtMessage;
  host.onMessage = [&](const QString&) { statusAtMessage = host.status; };
  LinkTimer fired{};
  while (host.JobRunning()) {
    host.FireNext(*engine, &fired);
    if (fired == LinkTimer::Tx) sends.push_back(host.now);
    if (fired == LinkTimer::Err && host.JobRunning()) {
      // The part received so far has left the buffers.
      EXPECT_EQ(Module1.SysExCnt0, 0);
      EXPECT_EQ(Module1.SysExCnt1, 1800);
    }
  }
  EXPECT_EQ(sends.size(), 2u);  // two resends after the first request
  const auto requests = ItemRequests();
  ASSERT_EQ(requests.size(), 13u);
  EXPECT_EQ(requests[10], ItemRequest(0, 10));
  EXPECT_EQ(requests[12], ItemRequest(0, 10));
  EXPECT_EQ(host.messages, QStringList{"No Response !!!"});
  EXPECT_EQ(statusAtMessage, "Loading...");
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(host.progress, 0);
  EXPECT_EQ(host.percent, "");
  EXPECT_EQ(host.fileChecks, 0);  // nothing decoded
  EXPECT_EQ(Module1.DataPreset[0][0], 99);
  EXPECT_EQ(Module1.DataGlobal[127], 98);
  EXPECT_FALSE(host.locked);
  EXPECT_FALSE(host.Any());
}

TEST_F(LoadTest, LateAnswerAfterATimeoutIsNotCountedTwice) {
  engine->Btn_Load_Action();
  for (int i = 0; i < 6; ++i) host.FireNext(*engine);  // presets 0 to 2
  unit->Silent = 1;
  LinkTimer fired{};
  // The request for preset 3 goes unanswered until its time-out; the answer
  // then comes late, just before the request goes again.
  do host.FireNext(*engine, &fired);
  while (fired != LinkTimer::Err);
  for (int b = 0; b < 4; ++b)
    unit->QueueMessage(BlockMessage(0, 3, b, unit->Record(0, 3).data() + 32 * b));
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->ItemRequests, 1244);
  EXPECT_TRUE(ImageIsTheUnits());
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

TEST_F(LoadTest, ImageThatFailsTheCheckIsShownAndOfferedForSaving) {
  host.onFileCheck = [](QString& text) {
    text = QStringLiteral("Invalid - Checksum !!!\n0 - 005 - 2");
    return 1;
  };
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(host.messages, QStringList{"Invalid - Checksum !!!\n0 - 005 - 2"});
  EXPECT_EQ(host.saves, 1);
  EXPECT_FALSE(host.dataPages);
  EXPECT_EQ(host.displayFulls, 0);
  EXPECT_EQ(Module1.ChkBitError, 0);  // cleared before the check; the check sets it
}

TEST_F(LoadTest, WithDataCancelAtTheQuestionChangesNothing) {
  Module1.ChkBitData = 1;
  Module1.TmrType = 2;
  host.confirmAnswers = {false};
  engine->Btn_Load_Action();
  EXPECT_EQ(host.confirms, QStringList{" Do you want to continue?"});
  EXPECT_EQ(Module1.TmrType, 2);
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(kit->OutputsOpened, 0);
  EXPECT_FALSE(host.Any());
  host.confirmAnswers = {true};
  engine->Btn_Load_Action();
  EXPECT_EQ(Module1.TmrType, 4);
  EXPECT_TRUE(host.TimerActive(LinkTimer::Tx));
}

TEST_F(LoadTest, AStartWhileAStatusResetIsPendingKeepsTheStatusToComeBack) {
  // A job has just ended: its text is still shown and the reset pending.
  Module1.Connect_Status = QStringLiteral("S/N A120834  v2.05 is connected ...");
  host.status = QStringLiteral("Dumping...");
  host.SetTimer(LinkTimer::Disp, true);
  unit->Silent = -1;
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
}

TEST_F(LoadTest, SpeedChangeTakesEffectAtTheNextHandOver) {
  engine->Btn_Load_Action();
  host.FireNext(*engine);
  host.FireNext(*engine);
  EXPECT_EQ(host.timers[0].period, 10);
  Module1.MidiSpeed = 30;
  EXPECT_EQ(host.timers[0].period, 10);
  host.FireNext(*engine);  // send: the new period from here on
  EXPECT_EQ(host.timers[1].period, 30);
  const std::int64_t before = host.now;
  host.FireNext(*engine);
  EXPECT_EQ(host.now - before, 30);
}

TEST_F(LoadTest, VanishedPortEndsTheJobWithCheckMidiDevice) {
  engine->Btn_Load_Action();
  for (int i = 0; i < 4; ++i) host.FireNext(*engine);
  kit->ReInitialize();  // the device is gone: both streams are closed
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(host.messages, QStringList{"Check MIDI Device !!!"});
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(host.fileChecks, 0);
  EXPECT_FALSE(host.locked);
  EXPECT_FALSE(host.Any());
}

// Only a LOAD that ends well makes the memory images the unit's: one whose
// image fails the check, that gets no answer or loses its port leaves the
// edits shown unsaved, whatever the unit sent.
TEST_F(LoadTest, OnlyALoadThatEndsWellCountsAsSaved) {
  Module1.ChkBitData = 1;
  Module1.DataSet[7][9] = 3;
  ASSERT_TRUE(HasUnsavedEdits());
  const struct {
    const char* what;
    std::function<void()> fault;
  } cases[] = {
      {"the check fails",
       [this] {
         host.onFileCheck = [](QString& text) {
           text = QStringLiteral("Invalid - Checksum !!!\n0 - 005 - 2");
           return 1;
         };
       }},
      {"silence", [this] { unit->Silent = -1; }},
      {"vanished port", [this] { kit->ReInitialize(); }},
  };
  const auto checks = host.onFileCheck;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    unit->Silent = 0;
    host.onFileCheck = checks;
    host.messages.clear();
    host.confirmAnswers = {true};
    engine->Btn_Load_Action();
    host.FireNext(*engine);
    c.fault();
    ASSERT_TRUE(host.RunJob(*engine));
    ASSERT_FALSE(host.messages.contains("The Data has been successfully loaded."));
    EXPECT_TRUE(HasUnsavedEdits());
    EXPECT_EQ(Module1.DataSet[7][9], 3);
  }
  unit->Silent = 0;
  host.onFileCheck = checks;
  host.confirmAnswers = {true};
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_TRUE(MemoryIsTheUnits());
  EXPECT_FALSE(HasUnsavedEdits());
}

}  // namespace
