// Answers that come late or get lost on the way: a DUMP or UPDATE step whose
// first answer comes just after its time-out, and an input queue that
// overflows, against the simulated unit on the virtual clock.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "TransferTestBase.h"
#include "support/FirmwareLines.h"

namespace {

// A slow cable: every answer comes 25 ms after the message it answers, so a
// step waits some receive ticks, and the first answer to one chosen step
// comes just after that step's time-out, when it has gone out again.
class StaleAnswerTest : public TransferTestBase {
 protected:
  void SetUp() override {
    TransferTestBase::SetUp();
    unit->Clock = [this] { return host.now; };
    unit->AnswerDelayMs = [this]() -> std::int64_t {
      if (lateStep && lateStep(unit->Received.back()) && !lateDone) {
        lateDone = true;
        return 1015;
      }
      return 25;
    };
    // Whenever a new step goes out, every answer the unit sent before must
    // have been read: an answer still on the way would be taken for the new
    // step's.
    unit->OnReceive = [this](const std::vector<Byte>& m) {
      if (!newStep || !newStep(m)) return;
      onTheWay.push_back(static_cast<int>(unit->QueuedEvents() + unit->HeldEvents()));
    };
  }

  std::function<bool(const std::vector<Byte>&)> lateStep;
  std::function<bool(const std::vector<Byte>&)> newStep;
  bool lateDone = false;
  std::vector<int> onTheWay;
};

// Item number of a block message.
int ItemOf(const std::vector<Byte>& m) { return m[8] * 128 + m[9]; }

TEST_F(StaleAnswerTest, DumpSendsNoItemBeforeTheOneBeforeItIsAcknowledged) {
  for (int item = 0; item < 10; ++item) Module1.DataPreset[item][0] = static_cast<Byte>(item + 1);
  Module1.ChkBitData = 1;
  host.confirmAnswers = {true};
  host.area = {1, 0, 9};  // presets 1 to 10
  // Preset 5's first acknowledgement comes after its resend; preset 6's first
  // answer is refused.
  lateStep = [](const std::vector<Byte>& m) { return IsBlock(m) && ItemOf(m) == 5; };
  int answersTo6 = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& ack) {
    if (ItemOf(unit->Received.back()) == 6 && answersTo6++ == 0) ack[4] = 0x05;
  };
  int lastItem = -1;
  newStep = [&](const std::vector<Byte>& m) {
    if (!IsBlock(m) || m[10] != 0 || ItemOf(m) == lastItem) return false;
    lastItem = ItemOf(m);
    return true;
  };
  engine->Btn_Dump_Action();
  ASSERT_TRUE(host.RunJob(*engine));

  std::vector<int> sent;
  for (const auto& m : unit->Received)
    if (IsBlock(m) && m[10] == 0) sent.push_back(ItemOf(m));
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9}));
  EXPECT_EQ(onTheWay, std::vector<int>(10, 0));
  for (int item = 0; item < 10; ++item) EXPECT_EQ(unit->Record(0, item)[0], item + 1) << item;
  EXPECT_EQ(unit->Received.back(), DumpEnd());
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
  EXPECT_EQ(host.counter, "0040 / 0040");
}

TEST_F(StaleAnswerTest, UpdateSendsNoLineBeforeTheOneBeforeItIsAcknowledged) {
  unit->FirmwareMode = true;
  QByteArray file;
  for (int i = 0; i < 6; ++i) file += FirmwareLine(20, false, static_cast<char>(0x30 + i));
  ASSERT_TRUE(ReadFirmwareFile(file));
  ASSERT_EQ(props.FirmwareLine, 5);

  auto lineNo = [](const std::vector<Byte>& m) { return m.size() > 1 ? m[1] - 0x30 : -1; };
  lateStep = [&](const std::vector<Byte>& m) { return lineNo(m) == 2; };
  int answersTo3 = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& ack) {
    if (lineNo(unit->Received.back()) == 3 && answersTo3++ == 0) ack = {0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7};
  };
  int lastLine = -1;
  newStep = [&](const std::vector<Byte>& m) {
    if (lineNo(m) == lastLine) return false;
    lastLine = lineNo(m);
    return true;
  };
  engine->Btn_Update_Action();
  ASSERT_TRUE(host.RunJob(*engine));

  std::vector<int> sent;
  for (const auto& m : unit->FirmwareLines) sent.push_back(lineNo(m));
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 2, 2, 3, 3, 4, 5}));
  EXPECT_EQ(onTheWay, std::vector<int>(6, 0));
  EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
  EXPECT_EQ(host.counter, "0006 / 0006");
}

// A unit that stalls for over two seconds and then answers all three sends of
// an item, one after the other: the third answer must not stand for the next
// item's either.
TEST_F(StaleAnswerTest, DumpWaitsOutEveryAnswerOfAStepSentThreeTimes) {
  for (int item = 0; item < 10; ++item) Module1.DataPreset[item][0] = static_cast<Byte>(item + 1);
  Module1.ChkBitData = 1;
  host.confirmAnswers = {true};
  host.area = {1, 0, 9};  // presets 1 to 10
  std::int64_t firstSend = -1;
  int sendsOf5 = 0;
  unit->AnswerDelayMs = [&]() -> std::int64_t {
    if (ItemOf(unit->Received.back()) != 5) return 25;
    if (firstSend < 0) firstSend = host.now;
    // All three answers come after the third send, 40 ms apart.
    return firstSend + 2100 + 40 * sendsOf5++ - host.now;
  };
  int answersTo6 = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& ack) {
    if (ItemOf(unit->Received.back()) == 6 && answersTo6++ == 0) ack[4] = 0x05;
  };
  int lastItem = -1;
  newStep = [&](const std::vector<Byte>& m) {
    if (!IsBlock(m) || m[10] != 0 || ItemOf(m) == lastItem) return false;
    lastItem = ItemOf(m);
    return true;
  };
  engine->Btn_Dump_Action();
  ASSERT_TRUE(host.RunJob(*engine));

  std::vector<int> sent;
  for (const auto& m : unit->Received)
    if (IsBlock(m) && m[10] == 0) sent.push_back(ItemOf(m));
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 5, 6, 6, 7, 8, 9}));
  EXPECT_EQ(onTheWay, std::vector<int>(10, 0));
  EXPECT_EQ(unit->Received.back(), DumpEnd());
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
}

TEST_F(StaleAnswerTest, UpdateWaitsOutEveryAnswerOfALineSentThreeTimes) {
  unit->FirmwareMode = true;
  QByteArray file;
  for (int i = 0; i < 6; ++i) file += FirmwareLine(20, false, static_cast<char>(0x30 + i));
  ASSERT_TRUE(ReadFirmwareFile(file));

  auto lineNo = [](const std::vector<Byte>& m) { return m.size() > 1 ? m[1] - 0x30 : -1; };
  std::int64_t firstSend = -1;
  int sendsOf2 = 0;
  unit->AnswerDelayMs = [&]() -> std::int64_t {
    if (lineNo(unit->Received.back()) != 2) return 25;
    if (firstSend < 0) firstSend = host.now;
    return firstSend + 2100 + 40 * sendsOf2++ - host.now;
  };
  int answersTo3 = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& ack) {
    if (lineNo(unit->Received.back()) == 3 && answersTo3++ == 0) ack = {0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7};
  };
  int lastLine = -1;
  newStep = [&](const std::vector<Byte>& m) {
    if (lineNo(m) == lastLine) return false;
    lastLine = lineNo(m);
    return true;
  };
  engine->Btn_Update_Action();
  ASSERT_TRUE(host.RunJob(*engine));

  std::vector<int> sent;
  for (const auto& m : unit->FirmwareLines) sent.push_back(lineNo(m));
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 2, 2, 2, 3, 3, 4, 5}));
  EXPECT_EQ(onTheWay, std::vector<int>(6, 0));
  EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
}

// The three sends of one step are answered long after one another, each
// answer more than half a time-out after the one before: every answer that
// comes gives the wait a fresh period, so all of them are waited out, and the
// wait for an answer that never comes ends one period after the last one
// that did, not after the acceptance or the last send. When the first send's
// answer is lost, the second's comes 900 ms after the third send and the
// third's 600 ms after that, past the third send's time-out: the wait runs
// from the answer taken, so that one too is waited out. Other devices'
// traffic all through the wait neither lengthens nor ends it.
struct SpreadAnswers {
  const char* name;
  bool firmware;         // UPDATE, else DUMP
  bool thirdAnswerLost;
  bool firstAnswerLost = false;
  bool foreign = false;  // another device talks during the wait
};
void PrintTo(const SpreadAnswers& c, std::ostream* os) { *os << c.name; }

class SpreadAnswersTest : public StaleAnswerTest, public ::testing::WithParamInterface<SpreadAnswers> {};

TEST_P(SpreadAnswersTest, AreAllWaitedOutBeforeTheNextStep) {
  const SpreadAnswers c = GetParam();
  // Step 5 of a DUMP of presets 1 to 10, or line 2 of a six-line UPDATE.
  auto stepOf = [&c](const std::vector<Byte>& m) -> int {
    if (c.firmware) return m.size() > 1 ? m[1] - 0x30 : -1;
    return IsBlock(m) && m[10] == 0 ? ItemOf(m) : -1;
  };
  const int slowStep = c.firmware ? 2 : 5;
  if (c.firmware) {
    unit->FirmwareMode = true;
    QByteArray file;
    for (int i = 0; i < 6; ++i) file += FirmwareLine(20, false, static_cast<char>(0x30 + i));
    ASSERT_TRUE(ReadFirmwareFile(file));
  } else {
    for (int item = 0; item < 10; ++item) Module1.DataPreset[item][0] = static_cast<Byte>(item + 1);
    Module1.ChkBitData = 1;
    host.confirmAnswers = {true};
    host.area = {1, 0, 9};
  }
  std::vector<std::int64_t> answerDue;
  std::vector<std::int64_t> sendsOfSlow;
  unit->AnswerDelayMs = [&]() -> std::int64_t {
    // The answer of a DUMP item is made at its last block.
    const auto& m = unit->Received.back();
    const int step = c.firmware ? stepOf(m) : (IsBlock(m) ? ItemOf(m) : -1);
    if (step != slowStep) return 25;
    // After the third send, 600 ms apart.
    const std::int64_t first = sendsOfSlow.front() + (c.firstAnswerLost ? 2900 : 2100);
    answerDue.push_back(first + 600 * static_cast<std::int64_t>(answerDue.size()));
    if (c.foreign) {
      unit->ForeignFromMs = first - 20;
      unit->ForeignUntilMs = first + 2000;
    }
    return answerDue.back() - host.now;
  };
  std::vector<int> sent;
  std::vector<std::int64_t> sentAt;
  int lastStep = -1;
  unit->OnReceive = [&](const std::vector<Byte>& m) {
    const int step = stepOf(m);
    if (step < 0) return;
    sent.push_back(step);
    sentAt.push_back(host.now);
    if (step == slowStep) {
      sendsOfSlow.push_back(host.now);
      if ((c.firstAnswerLost && sendsOfSlow.size() == 1) || (c.thirdAnswerLost && sendsOfSlow.size() == 3))
        unit->Silent = 1;
    }
    if (step == lastStep) return;
    lastStep = step;
    onTheWay.push_back(static_cast<int>(unit->QueuedEvents() + unit->HeldEvents()));
  };
  if (c.firmware)
    engine->Btn_Update_Action();
  else
    engine->Btn_Dump_Action();
  ASSERT_TRUE(host.RunJob(*engine));

  const std::vector<int> expected =
      c.firmware ? std::vector<int>{0, 1, 2, 2, 2, 3, 4, 5} : std::vector<int>{0, 1, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9};
  ASSERT_EQ(sent, expected);
  EXPECT_EQ(onTheWay, std::vector<int>(c.firmware ? 6 : 10, 0));
  const bool answerLost = c.firstAnswerLost || c.thirdAnswerLost;
  ASSERT_EQ(answerDue.size(), answerLost ? 2u : 3u);
  if (c.firstAnswerLost) {
    EXPECT_GT(answerDue[0] - sendsOfSlow[2], 800);
    EXPECT_LT(answerDue[0] - sendsOfSlow[2], 1000);
    EXPECT_GT(answerDue[1] - sendsOfSlow[2], 1000);  // past the last send's time-out
  }
  if (c.foreign) {
    EXPECT_GT(unit->ForeignSent, 500);
  }
  // The step after the slow one goes one receive tick and one send period
  // after the last answer came, or one time-out period after that.
  const auto next = static_cast<std::size_t>(std::find(sent.begin(), sent.end(), slowStep + 1) - sent.begin());
  const std::int64_t wait = sentAt[next] - answerDue.back();
  const std::int64_t period = answerLost ? 1000 : 0;
  EXPECT_GT(wait, period);
  EXPECT_LE(wait, period + 2 * Module1.MidiSpeed);
  EXPECT_EQ(host.messages.size(), 1);
  EXPECT_TRUE(host.messages.front().contains(QStringLiteral("successfully")));
  if (!c.firmware) {
    for (int item = 0; item < 10; ++item) EXPECT_EQ(unit->Record(0, item)[0], item + 1) << item;
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, SpreadAnswersTest,
                         ::testing::Values(SpreadAnswers{"Dump", false, false},
                                           SpreadAnswers{"DumpThirdAnswerLost", false, true},
                                           SpreadAnswers{"Update", true, false},
                                           SpreadAnswers{"UpdateThirdAnswerLost", true, true},
                                           SpreadAnswers{"DumpFirstAnswerLost", false, false, true},
                                           SpreadAnswers{"DumpFirstAnswerLostAmongForeignTraffic", false, false,
                                                         true, true},
                                           SpreadAnswers{"UpdateFirstAnswerLost", true, false, true},
                                           SpreadAnswers{"UpdateFirstAnswerLostAmongForeignTraffic", true, false,
                                                         true, true}),
                         [](const ::testing::TestParamInfo<SpreadAnswers>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(StaleAnswerTest, SecondAnswerInTheSameTickEndsTheWaitAtOnce) {
  // Both answers to a resent item come together: nothing is left to wait for.
  Module1.ChkBitData = 1;
  host.confirmAnswers = {true};
  host.area = {2, 0, 1};  // songs 1 and 2
  unit->AnswerDelayMs = nullptr;
  unit->Silent = 1;  // the first send of song 1 gets no answer in time
  engine->Btn_Dump_Action();
  LinkTimer fired{};
  do host.FireNext(*engine, &fired);
  while (fired != LinkTimer::Err);
  host.FireNext(*engine, &fired);
  ASSERT_EQ(fired, LinkTimer::Tx);  // the resend, answered at once
  unit->QueueMessage({0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7});  // the late answer right behind it
  const std::int64_t resent = host.now;
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->ItemsStored, 3);
  EXPECT_LT(host.now - resent, 1000);  // no time-out period spent waiting
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
}

// A step that went out twice is answered, and the wait for its other answer
// begins; a message begins in that wait and is still open when the wait ends
// at its time-out. None of its bytes stay for the next step, whose answer is
// taken at once.
class SettleWaitTest : public StaleAnswerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SettleWaitTest, MessageBegunInTheWaitLeavesNoBytesForTheNextStep) {
  const bool firmware = GetParam();
  std::vector<int> sent;
  if (firmware) {
    unit->FirmwareMode = true;
    QByteArray file;
    for (int i = 0; i < 3; ++i) file += FirmwareLine(20, false, static_cast<char>(0x30 + i));
    ASSERT_TRUE(ReadFirmwareFile(file));
    unit->OnReceive = [&](const std::vector<Byte>& m) { sent.push_back(m[1] - 0x30); };
    engine->Btn_Update_Action();
  } else {
    Module1.ChkBitData = 1;
    host.confirmAnswers = {true};
    host.area = {2, 0, 1};  // songs 1 and 2
    unit->OnReceive = [&](const std::vector<Byte>& m) {
      if (IsBlock(m) && m[10] == 0) sent.push_back(ItemOf(m));
    };
    engine->Btn_Dump_Action();
  }
  unit->AnswerDelayMs = nullptr;
  unit->Silent = 1;  // the first send of the first step gets no answer in time
  LinkTimer fired{};
  do host.FireNext(*engine, &fired);
  while (fired != LinkTimer::Err);
  host.FireNext(*engine, &fired);
  ASSERT_EQ(fired, LinkTimer::Tx);  // the resend, answered at once
  host.FireNext(*engine, &fired);
  ASSERT_EQ(fired, LinkTimer::Rx);  // takes the answer; the wait begins
  ASSERT_TRUE(host.TimerActive(LinkTimer::Rx));
  ASSERT_FALSE(host.TimerActive(LinkTimer::Tx));
  unit->QueueEvent({0xF0, 0x00, 0x5E, 0x13});
  do host.FireNext(*engine, &fired);
  while (fired != LinkTimer::Err);
  ASSERT_EQ(Module1.ReadingSysEx, 1);
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(sent, firmware ? (std::vector<int>{0, 0, 1, 2}) : (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(host.messages.size(), 1);
  EXPECT_TRUE(host.messages.front().contains(QStringLiteral("successfully")));
}

INSTANTIATE_TEST_SUITE_P(Jobs, SettleWaitTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Update" : "Dump");
                         });

TEST_F(StaleAnswerTest, WhatArrivesBetweenAnAnswerAndTheNextSendIsDropped) {
  Module1.ChkBitData = 1;
  host.confirmAnswers = {true};
  host.area = {3, 0, 1};  // sets 1 and 2
  unit->AnswerDelayMs = nullptr;
  engine->Btn_Dump_Action();
  host.FireNext(*engine);  // set 1
  host.FireNext(*engine);  // its acknowledgement: set 2 is next
  ASSERT_TRUE(host.TimerActive(LinkTimer::Tx));
  unit->QueueMessage({0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7});  // a stray acknowledgement
  unit->Silent = 1;  // set 2's first send gets no answer
  ASSERT_TRUE(host.RunJob(*engine));
  std::vector<int> sent;
  for (const auto& m : unit->Received)
    if (IsBlock(m) && m[10] == 0) sent.push_back(ItemOf(m));
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(unit->ItemsStored, 3);
}

// LOAD with the unit behind a 5-pin cable. When one item's answer comes
// about 2.5 s late (a busy unit, or another device's long message holding a
// shared input), the item has gone out three times and the unit's answers to
// all three follow one another on the wire, into the next items' steps. They
// are the unit's own late answers, not refusals: the LOAD ends well with the
// unit's bytes, at every MIDI SPEED and over USB as well.
struct DinLate {
  const char* name;
  int speed;                // MIDI SPEED, ms
  std::vector<int> late;    // items in memory order whose answers come late
  bool foreignHold;         // another device's message holds the input instead
  int wire = SimulatedUnit::DinBytesPerSecond;  // 0: a USB interface
};
void PrintTo(const DinLate& c, std::ostream* os) { *os << c.name; }

class DinCableLoadTest : public TransferTestBase, public ::testing::WithParamInterface<DinLate> {
 protected:
  // The position in memory order of the item an item request names.
  static int MemoryIndex(const std::vector<Byte>& request) {
    int index = 0;
    for (int t = 0; t < request[7]; ++t) index += BlockTypes[t].LastItem + 1;
    return index + request[8] * 128 + request[9];
  }
};

TEST_P(DinCableLoadTest, LateAnswersOfEarlierSendsAreNoRefusals) {
  const DinLate c = GetParam();
  Module1.MidiSpeed = c.speed;
  unit->FillPattern(9);
  unit->Clock = [this] { return host.now; };
  unit->WireBytesPerSecond = c.wire;
  std::map<int, std::int64_t> firstSend;
  unit->OnReceive = [&](const std::vector<Byte>& m) {
    if (!IsItemRequest(m)) return;
    const int index = MemoryIndex(m);
    if (std::find(c.late.begin(), c.late.end(), index) == c.late.end() || firstSend.count(index) != 0) return;
    firstSend[index] = host.now;
    if (c.foreignHold) {
      // About 2.5 s of another maker's message ahead of the unit's answer.
      std::vector<Byte> hold = {0xF0, 0x43, 0x00, 0x09};
      hold.resize(7812, 0x11);
      hold.push_back(0xF7);
      unit->SendOnWire(hold);
    }
  };
  unit->AnswerDelayMs = [&]() -> std::int64_t {
    const auto& m = unit->Received.back();
    const auto first = firstSend.find(MemoryIndex(m));
    if (c.foreignHold || first == firstSend.end()) return 2;
    // Busy: every send of the item is answered 2.5 s after its first send.
    return std::max<std::int64_t>(2, first->second + 2500 - host.now);
  };
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));

  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
  const auto image = unit->DumpImage();
  EXPECT_TRUE(std::equal(image.begin(), image.end(), Module1.BufferIn.begin()));
  EXPECT_TRUE(unit->MemoryMatches(Module1));
  // Each late item went out three times, every other item once.
  EXPECT_EQ(unit->ItemRequests, ItemsInMemory + 2 * static_cast<int>(c.late.size()));
  EXPECT_EQ(engine->Refusals(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Items, DinCableLoadTest,
    ::testing::Values(DinLate{"FiveItemsAtTen", 10, {5, 200, 400, 600, 800}, false},
                      DinLate{"FiveItemsAtTwenty", 20, {5, 200, 400, 600, 800}, false},
                      DinLate{"FiveItemsAtThirty", 30, {5, 200, 400, 600, 800}, false},
                      DinLate{"OneSongAtTen", 10, {800}, false},
                      DinLate{"OneSongAtThirty", 30, {800}, false},
                      DinLate{"SwitchRecordAtFifteen", 15, {1181 + 7}, false},
                      // Page titles and global settings are both item 0: only
                      // the block type tells the late answers apart.
                      DinLate{"PageTitlesAtTen", 10, {1241}, false},
                      DinLate{"ForeignHoldBeforeASongAtTen", 10, {800}, true},
                      DinLate{"ForeignHoldBeforePresetsAtThirty", 30, {5, 400}, true},
                      DinLate{"FiveItemsOverUsbAtTen", 10, {5, 200, 400, 600, 800}, false, 0}),
    [](const ::testing::TestParamInfo<DinLate>& info) { return std::string(info.param.name); });

// PortMidi's input queue overflows under a burst of another device's SysEx:
// the answer behind the burst is lost, and no input gets in until a read
// reports the overflow.
class OverflowTest : public TransferTestBase {};

TEST_F(OverflowTest, LoadSurvivesAnOverflowWithTheRightBytes) {
  unit->FillPattern(7);
  engine->Btn_Load_Action();
  for (int i = 0; i < 20; ++i) host.FireNext(*engine);  // ten items in
  unit->Flood = 1;
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->OverflowsReported, 1);
  EXPECT_EQ(unit->ItemRequests, 1244);  // the lost item once more
  const auto image = unit->DumpImage();
  EXPECT_TRUE(std::equal(image.begin(), image.end(), Module1.BufferIn.begin()));
  EXPECT_TRUE(unit->MemoryMatches(Module1));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

TEST_F(OverflowTest, OverflowDropsThePartAnswerAndWaits) {
  engine->Btn_Load_Action();
  for (int i = 0; i < 4; ++i) host.FireNext(*engine);  // two items in
  unit->Partial = 1;  // half of the next answer comes, then the burst
  unit->PartialBytes = 90;
  host.FireNext(*engine);  // the request
  host.FireNext(*engine);  // takes the half answer
  ASSERT_GT(Module1.SysExCnt0, 0);
  // A burst that adds nothing to the half answer (system-common messages
  // pass the input filter but are no SysEx): only the overflow can tell
  // that the rest of the answer is lost.
  for (int i = 0; i < 1200; ++i) unit->QueueEvent({0xF2, 0x01, 0x02, 0x00});
  ASSERT_TRUE(unit->Overflowed());
  host.FireNext(*engine);  // reads the burst and is told of the overflow
  EXPECT_EQ(unit->OverflowsReported, 1);
  EXPECT_EQ(Module1.SysExCnt0, 0);
  EXPECT_EQ(Module1.SysExCnt1, 360);
  EXPECT_EQ(Module1.SysExCnt2, 360);
  EXPECT_TRUE(host.TimerActive(LinkTimer::Rx));  // no refusal: the answer may still come
  EXPECT_FALSE(host.TimerActive(LinkTimer::Tx));
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_TRUE(unit->MemoryMatches(Module1));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

// The burst overflows the queue right behind a whole answer: the answer was
// read before the overflow and stands, so nothing goes out twice.
TEST_F(OverflowTest, AnswerReadBeforeTheOverflowStands) {
  const std::vector<Byte> foreign = {0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x41, 0x10, 0x00, 0xF7};
  auto burstAfterSend = [&](int send) {
    LinkTimer fired{};
    int sends = 0;
    while (host.JobRunning()) {
      host.FireNext(*engine, &fired);
      if (fired == LinkTimer::Tx && ++sends == send) {
        for (int i = 0; i < 400; ++i) unit->QueueMessage(foreign);
        ASSERT_TRUE(unit->Overflowed());
      }
    }
  };
  unit->FillPattern(5);
  engine->Btn_Load_Action();
  burstAfterSend(6);
  EXPECT_EQ(unit->OverflowsReported, 1);
  EXPECT_EQ(unit->ItemRequests, 1243);
  EXPECT_TRUE(unit->MemoryMatches(Module1));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});

  unit->FirmwareMode = true;
  QByteArray file;
  for (int i = 0; i < 5; ++i) file += FirmwareLine(30, false, static_cast<char>(0x40 + i));
  ASSERT_TRUE(ReadFirmwareFile(file));
  host.messages.clear();
  host.confirmAnswers = {true};
  engine->Btn_Update_Action();
  burstAfterSend(3);  // behind line 2's acknowledgement
  EXPECT_EQ(unit->OverflowsReported, 2);
  std::vector<std::vector<Byte>> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(BytesOf(FirmwareLine(30, false, static_cast<char>(0x40 + i))));
  EXPECT_EQ(unit->FirmwareLines, expected);
  EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
}

// The queue overflows between an answer and the next send, and a stale
// acknowledgement reaches it right behind the overflow: the drain before the
// send reads on past the overflow, so that acknowledgement never stands for
// the next item's, whose first send gets no answer.
TEST_F(OverflowTest, DrainBeforeASendReadsOnPastAnOverflow) {
  Module1.ChkBitData = 1;
  host.confirmAnswers = {true};
  host.area = {2, 0, 2};  // songs 1 to 3
  engine->Btn_Dump_Action();
  host.FireNext(*engine);  // song 1
  host.FireNext(*engine);  // its acknowledgement: song 2 is next
  ASSERT_TRUE(host.TimerActive(LinkTimer::Tx));
  for (int i = 0; i < 1200; ++i) unit->QueueEvent({0xF2, 0x01, 0x02, 0x00});
  ASSERT_TRUE(unit->Overflowed());
  bool stale = true;
  unit->OnOverflowReported = [&] {
    if (std::exchange(stale, false)) unit->QueueMessage({0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7});
  };
  unit->Silent = 1;
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_FALSE(stale);
  EXPECT_EQ(unit->OverflowsReported, 1);
  std::vector<int> sent;
  for (const auto& m : unit->Received)
    if (IsBlock(m) && m[10] == 0) sent.push_back(ItemOf(m));
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 1, 2}));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
}

TEST_F(OverflowTest, UpdateSurvivesAnOverflowWithTheRightLines) {
  unit->FirmwareMode = true;
  QByteArray file;
  for (int i = 0; i < 5; ++i) file += FirmwareLine(30, false, static_cast<char>(0x40 + i));
  ASSERT_TRUE(ReadFirmwareFile(file));
  engine->Btn_Update_Action();
  for (int i = 0; i < 4; ++i) host.FireNext(*engine);  // two lines acknowledged
  unit->Flood = 1;  // line 2's acknowledgement is lost
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->OverflowsReported, 1);
  std::vector<std::vector<Byte>> expected;
  for (int i : {0, 1, 2, 2, 3, 4}) expected.push_back(BytesOf(FirmwareLine(30, false, static_cast<char>(0x40 + i))));
  EXPECT_EQ(unit->FirmwareLines, expected);
  EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
}

}  // namespace
