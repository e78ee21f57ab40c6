// Answers that must not count: other devices' SysEx on a shared MIDI input
// is no answer at all, nor is the rest of a message still open when a step
// goes out, nor an answer cut off, and the unit's refused answers count
// towards the job's limit only within one step of one job. Whole jobs
// against the simulated unit on the virtual clock.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "TransferTestBase.h"
#include "image/BlockMessage.h"
#include "support/FirmwareLines.h"
#include "support/MemoryImages.h"

namespace {

enum class Job { Connect, Load, Dump, DumpArea, Update };

constexpr int kFirmwareLines = 8;
constexpr int kAreaSongs = 3;  // the DUMP area: songs 1 to 3

class JobRunTest : public TransferTestBase {
 protected:
  void SetUp() override {
    TransferTestBase::SetUp();
    unit->FillPattern(3);
    for (int i = 0; i < kFirmwareLines; ++i) firmware += FirmwareLine(20 + i, false, static_cast<char>(0x30 + i));
  }

  // Presses the job's button; UPDATE reads its firmware file first.
  void Start(Job job) {
    switch (job) {
      case Job::Connect:
        engine->Btn_Connect_Action();
        break;
      case Job::Load:
        engine->Btn_Load_Action();
        break;
      case Job::Dump:
      case Job::DumpArea:
        MemoryImages::FillRandom(11);  // differs from the unit's memory
        Module1.ChkBitData = 1;
        host.confirmAnswers = {true};
        host.area = job == Job::Dump ? DumpAreaRows{0, -1, -1} : DumpAreaRows{2, 0, kAreaSongs - 1};
        engine->Btn_Dump_Action();
        break;
      case Job::Update:
        unit->FirmwareMode = true;
        ASSERT_TRUE(ReadFirmwareFile(firmware));
        engine->Btn_Update_Action();
        break;
    }
    ASSERT_TRUE(host.TimerActive(LinkTimer::Tx));
  }

  static int Steps(Job job) {
    switch (job) {
      case Job::Connect: return 1;
      case Job::Load:
      case Job::Dump: return ItemsInMemory;
      case Job::DumpArea: return kAreaSongs;
      case Job::Update: return kFirmwareLines;
    }
    return 0;
  }
  // Sends of the job's steps so far (an item's block messages count once).
  int StepSends(Job job) const {
    switch (job) {
      case Job::Connect: return unit->IdentityRequests;
      case Job::Load: return unit->ItemRequests;
      case Job::Dump:
      case Job::DumpArea: return Sent([](const std::vector<Byte>& m) { return IsBlock(m) && m[10] == 0; });
      case Job::Update: return static_cast<int>(unit->FirmwareLines.size());
    }
    return 0;
  }
  // Whether a message the editor sends starts a send of a step (an item's
  // block messages start it at block 0).
  static bool StartsStep(Job job, const std::vector<Byte>& m) {
    switch (job) {
      case Job::Connect: return m.size() > 4 && m[4] == SysEx::KindIdentityRequest;
      case Job::Load: return IsItemRequest(m);
      case Job::Dump:
      case Job::DumpArea: return IsBlock(m) && m[10] == 0;
      case Job::Update: return true;
    }
    return false;
  }
  // Which step an answer that the unit is making answers.
  int StepOfAnswer(Job job) const {
    const auto& m = unit->Received.back();
    switch (job) {
      case Job::Connect: return 0;
      case Job::Load:
      case Job::Dump:
      case Job::DumpArea: return m[7] * 1000 + m[8] * 128 + m[9];
      case Job::Update: return m[1];
    }
    return 0;
  }
  // Makes the unit refuse-worthy: the first `count` answers to each of the
  // first `steps` steps are spoilt so that the editor refuses them.
  void SpoilAnswers(Job job, int steps, int count) {
    unit->RewriteAnswer = [this, job, steps, count](std::vector<Byte>& m) {
      // An item answer is four or two messages: count it at its block 0.
      if (job == Job::Load && m[10] != 0) return;
      const int step = StepOfAnswer(job);
      if (answersTo.count(step) == 0 && static_cast<int>(answersTo.size()) >= steps) return;
      if (answersTo[step]++ >= count) return;
      switch (job) {
        case Job::Connect: m[8] = 0x07; break;                 // not the model's serial byte
        case Job::Load: m[43] = (m[43] + 1) & 0x7F; break;     // checksum off by one
        case Job::Dump:
        case Job::DumpArea: m[4] = SysEx::KindDumpEnd; break;  // the unit's, of the wrong kind
        case Job::Update: m = {0xF0, 0x00, 0x5E, 0x13, SysEx::KindItemAck, 0xF7}; break;
      }
    };
  }

  // Every step went out once and the job ended well with the right bytes.
  void ExpectDoneOnce(Job job, int extraSends = 0) {
    EXPECT_EQ(StepSends(job), Steps(job) + extraSends);
    switch (job) {
      case Job::Connect:
        EXPECT_EQ(Module1.ChkBitConnect, 1);
        EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
        EXPECT_TRUE(host.messages.isEmpty());
        break;
      case Job::Load:
        EXPECT_TRUE(unit->MemoryMatches(Module1));
        EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
        break;
      case Job::Dump:
        EXPECT_TRUE(unit->MemoryMatches(Module1));
        EXPECT_EQ(unit->DumpEnds, 1);
        EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
        break;
      case Job::DumpArea:
        for (int item = 0; item < kAreaSongs; ++item) {
          const Byte* ours = Codec::RecordData(1, item, Module1);
          const auto& theirs = unit->Record(1, item);
          ASSERT_NE(ours, nullptr);
          EXPECT_TRUE(std::equal(theirs.begin(), theirs.end(), ours)) << "song " << item + 1;
        }
        EXPECT_EQ(unit->DumpEnds, 1);
        EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
        break;
      case Job::Update: {
        std::vector<std::vector<Byte>> lines;
        for (int i = 0; i < kFirmwareLines; ++i)
          lines.push_back(BytesOf(FirmwareLine(20 + i, false, static_cast<char>(0x30 + i))));
        // Each line once, unless refusals sent it again.
        if (extraSends == 0) {
          EXPECT_EQ(unit->FirmwareLines, lines);
        }
        EXPECT_EQ(unit->FirmwareLines.back(), lines.back());
        EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
        break;
      }
    }
    EXPECT_FALSE(host.locked);
  }

  QByteArray firmware;
  std::map<int, int> answersTo;
};

std::string JobName(Job job) {
  switch (job) {
    case Job::Connect: return "Connect";
    case Job::Load: return "Load";
    case Job::Dump: return "Dump";
    case Job::DumpArea: return "DumpArea";
    case Job::Update: return "Update";
  }
  return "";
}

void PrintTo(Job job, std::ostream* os) { *os << JobName(job); }

// ---- Other devices on the same input -------------------------------------

enum class Traffic { Burst, Stream };
void PrintTo(Traffic t, std::ostream* os) { *os << (t == Traffic::Burst ? "Burst" : "Stream"); }
using ForeignCase = std::tuple<Job, Traffic>;

class ForeignTrafficTest : public JobRunTest, public ::testing::WithParamInterface<ForeignCase> {};

// A merge box passes another device's messages on between the unit's: as a
// burst before every answer and between an item's blocks, or as a second of
// steady traffic at DIN speed against a unit behind a slow cable. Neither
// answers nor refuses any step.
TEST_P(ForeignTrafficTest, IsNeitherAnswerNorRefusal) {
  const auto [job, traffic] = GetParam();
  Start(job);
  std::vector<int> foreignAtSend;
  unit->OnReceive = [&](const std::vector<Byte>&) { foreignAtSend.push_back(unit->ForeignSent); };
  if (traffic == Traffic::Burst) {
    unit->ForeignBurst = -1;
  } else {
    unit->Clock = [this] { return host.now; };
    unit->AnswerDelayMs = [] { return 60; };
    unit->ForeignFromMs = host.now;
    unit->ForeignUntilMs = host.now + 1000;
  }
  ASSERT_TRUE(host.RunJob(*engine));
  ExpectDoneOnce(job);
  // More than the refusal limit came within a single step.
  int most = 0;
  for (std::size_t i = 1; i < foreignAtSend.size(); ++i) most = std::max(most, foreignAtSend[i] - foreignAtSend[i - 1]);
  if (foreignAtSend.size() > 1) {
    EXPECT_GT(most, TransferEngine::MaxRefusals);
  }
  EXPECT_GT(unit->ForeignSent, TransferEngine::MaxRefusals);
}

// Traffic that never lets an answer through is bounded by the time-out alone:
// three sends, then "No Response !!!", and nothing changes.
TEST_P(ForeignTrafficTest, LastingPastThreeTimeoutsEndsInNoResponse) {
  const auto [job, traffic] = GetParam();
  Start(job);
  const auto memory = MemoryImages::Snapshot();
  unit->Silent = -1;
  if (traffic == Traffic::Burst) {
    // Bursts come between the sends, as a device that answers every request.
    unit->OnReceive = [this](const std::vector<Byte>&) {
      for (int i = 0; i < 20; ++i) {
        const auto& foreign = SimulatedUnit::ForeignMessages();
        unit->QueueMessage(foreign[static_cast<std::size_t>(i) % foreign.size()]);
      }
    };
  }
  unit->Clock = [this] { return host.now; };
  unit->ForeignFromMs = host.now;
  unit->ForeignUntilMs = host.now + 10'000;
  const std::int64_t start = host.now;
  ASSERT_TRUE(host.RunJob(*engine, 60'000));
  EXPECT_EQ(StepSends(job), 3);
  EXPECT_EQ(host.messages, QStringList{"No Response !!!"});
  EXPECT_LT(host.now - start, 3100);  // given up at the third time-out
  EXPECT_GT(unit->ForeignSent, 900);
  EXPECT_EQ(MemoryImages::Snapshot(), memory);
  EXPECT_EQ(host.fileChecks, 0);
  EXPECT_FALSE(host.locked);
  EXPECT_FALSE(host.Any());
}

INSTANTIATE_TEST_SUITE_P(Jobs, ForeignTrafficTest,
                         ::testing::Combine(::testing::Values(Job::Connect, Job::Load, Job::Dump, Job::Update),
                                            ::testing::Values(Traffic::Burst, Traffic::Stream)),
                         [](const ::testing::TestParamInfo<ForeignCase>& info) {
                           return JobName(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == Traffic::Burst ? "Burst" : "Stream");
                         });

// A unit that stopped in the middle of a message (switched off, its cable
// pulled) leaves it open when its job is given up. The next job's input
// begins with other devices' messages: none of them is taken as that
// message's rest, so every step is still answered at its first send.
class AfterACutMessageTest : public JobRunTest, public ::testing::WithParamInterface<Job> {};

TEST_P(AfterACutMessageTest, ForeignMessagesAreNoRestOfIt) {
  const Job job = GetParam();
  unit->Partial = -1;
  unit->PartialBytes = 8;
  engine->Btn_Connect_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  ASSERT_EQ(host.messages, QStringList{"No Response !!!"});
  ASSERT_EQ(Module1.ReadingSysEx, 1);
  const int cutSends = unit->IdentityRequests;

  unit->Partial = 0;
  host.messages.clear();
  unit->ForeignBurst = 1;
  Start(job);
  ASSERT_TRUE(host.RunJob(*engine));
  ExpectDoneOnce(job, job == Job::Connect ? cutSends : 0);
}

INSTANTIATE_TEST_SUITE_P(Jobs, AfterACutMessageTest,
                         ::testing::Values(Job::Connect, Job::Load, Job::Dump, Job::Update),
                         [](const ::testing::TestParamInfo<Job>& info) { return JobName(info.param); });

// Another device's message in the shape of a firmware acknowledgement
// (F0 00 F7, no manufacturer ID) can answer only a firmware line: ahead of
// every answer of CONNECT, LOAD and DUMP it is dropped, and every step is
// answered at its first send.
class FirmwareAckShapeTest : public JobRunTest, public ::testing::WithParamInterface<Job> {};

TEST_P(FirmwareAckShapeTest, FromAnotherDeviceAnswersNoOtherJob) {
  const Job job = GetParam();
  int shapes = 0;
  unit->OnReceive = [&](const std::vector<Byte>&) {
    unit->QueueMessage({0xF0, 0x00, 0xF7});
    ++shapes;
  };
  Start(job);
  ASSERT_TRUE(host.RunJob(*engine));
  ExpectDoneOnce(job);
  EXPECT_GE(shapes, Steps(job));
}

INSTANTIATE_TEST_SUITE_P(Jobs, FirmwareAckShapeTest, ::testing::Values(Job::Connect, Job::Load, Job::Dump),
                         [](const ::testing::TestParamInfo<Job>& info) { return JobName(info.param); });

// The unit's own messages of the wrong kind still count: a MIDI thru that
// sends every item request back ends the job after ten refusals.
TEST_F(JobRunTest, UnitMessagesOfTheWrongKindAmongForeignOnesStillRefuse) {
  unit->Echo = true;
  unit->ForeignBurst = -1;
  Start(Job::Load);
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->ItemRequests, TransferEngine::MaxRefusals);
  EXPECT_EQ(host.messages, QStringList{"Invalid Response !!!"});
}

// Another device's long message begins right behind an answer, and its end
// is read away with whatever waits before the next send: the next answer is
// still taken whole, not as the rest of that message.
TEST_F(JobRunTest, ForeignMessageWhoseEndIsReadAwayBeforeASend) {
  Start(Job::Load);
  LinkTimer fired{};
  int sends = 0;
  bool restQueued = false;
  while (host.JobRunning()) {
    host.FireNext(*engine, &fired);
    if (fired == LinkTimer::Tx && ++sends == 3) unit->QueueEvent({0xF0, 0x43, 0x10, 0x4C});
    if (fired == LinkTimer::Rx && sends == 3 && !restQueued) {
      ASSERT_TRUE(host.TimerActive(LinkTimer::Tx));  // the third item was taken
      unit->QueueEvent({0x01, 0x02, 0x03, 0x04});
      unit->QueueEvent({0x05, 0xF7, 0x00, 0x00});
      restQueued = true;
    }
  }
  EXPECT_EQ(unit->ItemRequests, ItemsInMemory);
  ExpectDoneOnce(Job::Load);
}

// A message in the unit's header is still open when a step goes out: the
// unit's own answer, cut at its first event, whose step then timed out and
// went again; or a message begun right behind an accepted answer. Its rest
// comes after the send, ahead of the step's answer. Nothing sent before a
// step answers it, so the rest is no part of that answer: no refusal, no
// send more than the time-out made.
struct OpenAtSend {
  const char* name;
  Job job;
  int after;               // the step send (from 1) whose input leaves the message open
  bool cut;                // that send's answer is the open message: the next send is its resend
  std::vector<Byte> rest;  // comes right after the next send; none: the rest of the unit's block 0
};
void PrintTo(const OpenAtSend& c, std::ostream* os) { *os << c.name; }

class MessageOpenAtASendTest : public JobRunTest, public ::testing::WithParamInterface<OpenAtSend> {};

TEST_P(MessageOpenAtASendTest, ItsRestIsNoPartOfTheStepsAnswer) {
  const OpenAtSend c = GetParam();
  Start(c.job);
  int sends = 0;
  bool openAtSend = false;
  unit->OnReceive = [&](const std::vector<Byte>& m) {
    if (!StartsStep(c.job, m)) return;
    ++sends;
    if (sends == c.after && c.cut) {
      unit->Partial = 1;  // only the answer's first event comes
      unit->PartialBytes = 4;
    }
    if (sends == c.after + 1) {
      openAtSend = Module1.ReadingSysEx == 1;
      auto rest = c.rest;
      if (rest.empty()) {  // the item request names the item whose block 0 was cut
        const int item = m[8] * 128 + m[9];
        rest = BlockMessage(m[7], item, 0, unit->Record(m[7], item).data());
        rest.erase(rest.begin(), rest.begin() + 4);
      }
      unit->QueueMessage(rest);  // ahead of the answer the unit is about to make
    }
  };
  LinkTimer fired{};
  bool headQueued = c.cut;
  while (host.JobRunning()) {
    host.FireNext(*engine, &fired);
    if (fired == LinkTimer::Tx && sends == c.after && !headQueued) {
      unit->QueueEvent({0xF0, 0x00, 0x5E, 0x13});  // behind the answer, read in the same tick
      headQueued = true;
    }
  }
  ASSERT_GT(sends, c.after);
  EXPECT_TRUE(openAtSend);
  ExpectDoneOnce(c.job, c.cut ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, MessageOpenAtASendTest,
    ::testing::Values(
        // The identity reply's rest: F0 00 5E 13 | 02 08 'A' 12 8 34 2 5 00 F7.
        OpenAtSend{"ConnectAnswerCutAtItsTimeout", Job::Connect, 1, true,
                   {0x02, 0x08, 0x41, 0x0C, 0x08, 0x22, 0x02, 0x05, 0x00, 0xF7}},
        OpenAtSend{"DumpAnswerCutAtItsTimeout", Job::Dump, 3, true, {0x04, 0xF7}},
        OpenAtSend{"DumpAreaOpenBehindAnAnswer", Job::DumpArea, 1, false, {0x04, 0xF7}},
        OpenAtSend{"UpdateOpenBehindAnAnswer", Job::Update, 3, false, {0x01, 0x02, 0x03, 0x04, 0x05, 0xF7}},
        OpenAtSend{"LoadOpenBehindAnAnswer", Job::Load, 3, false, {0x04, 0xF7}},
        OpenAtSend{"LoadAnswerCutAtItsTimeout", Job::Load, 3, true, {}}),
    [](const ::testing::TestParamInfo<OpenAtSend>& info) { return std::string(info.param.name); });

// ---- Answers cut off -------------------------------------------------------

// The unit's answers to one step (the first, unless the row names another)
// are cut off, once or twice in a row (their ends never come), and then it
// answers whole. PortMidi holds the last bytes of a cut answer in its
// unfinished event and packs the next answer's F0 behind them
// (`02 08 41 F0`, then the rest), and a cut after a whole block message
// leaves the next block's head alone in that event. Each cut answer costs
// one time-out and one send more, never a refusal; the whole answer is taken
// wherever its F0 stands, and the job ends with the unit's bytes.
// When the first cut answer comes late, just after its step's time-out, the
// resend's whole answer follows it within the same step: the cut one's bytes
// leave the step, so that the two are not judged as one; of a LOAD answer
// cut in a block's first bytes, before its head could be judged, the blocks
// taken before it go too. When it comes between the time-out and the
// resend, the drain before the send reads its start away: the F0 behind its
// held bytes still starts the next answer.
struct CutAnswers {
  const char* name;
  Job job;
  int cuts;   // answers cut in a row before a whole one
  int bytes;  // bytes of each cut answer that leave the unit
  std::int64_t firstDelayMs = 0;  // the first cut answer's delay; 0: at once
  int step = 0;                   // the step whose answers are cut, from 0
};
void PrintTo(const CutAnswers& c, std::ostream* os) { *os << c.name; }

class CutAnswerTest : public JobRunTest, public ::testing::WithParamInterface<CutAnswers> {};

TEST_P(CutAnswerTest, CostsOneTimeoutAndTheWholeAnswerBehindItIsTaken) {
  const CutAnswers c = GetParam();
  bool firstCut = false;
  auto cutFromHere = [&] {
    unit->Partial = c.cuts;
    unit->PartialBytes = c.bytes;
    firstCut = true;
  };
  if (c.firstDelayMs > 0) {
    unit->Clock = [this] { return host.now; };
    unit->AnswerDelayMs = [&firstCut, delay = c.firstDelayMs]() -> std::int64_t {
      return std::exchange(firstCut, false) ? delay : 25;
    };
  }
  // The cuts begin with the answer to the step's first send.
  int sends = 0;
  if (c.step == 0) {
    cutFromHere();
  } else {
    unit->OnReceive = [&](const std::vector<Byte>& m) {
      if (StartsStep(c.job, m) && sends++ == c.step) cutFromHere();
    };
  }
  Start(c.job);
  // Time-outs of the step (the wait that may follow an accepted answer in a
  // DUMP or UPDATE counts none).
  std::int64_t timeouts = 0;
  while (host.JobRunning()) {
    host.FireNext(*engine);
    timeouts = std::max(timeouts, Module1.ErrorCnt);
  }
  EXPECT_EQ(unit->Partial, 0);  // every cut was made
  EXPECT_EQ(timeouts, c.cuts);
  ExpectDoneOnce(c.job, c.cuts);
}

// Where the whole answer's F0 stands in its event follows from the bytes
// held: (bytes × cuts) mod 4. The time-out comes 1000 ms after a send and
// the resend one period (10 ms) later. A firmware acknowledgement has too
// few bytes for a cut one to leave an event for the drain.
constexpr std::int64_t kLate = 1015;            // behind the resend
constexpr std::int64_t kBeforeTheResend = 1005;  // read by the drain before it
constexpr int kFirstSong = BlockTypes[0].LastItem + 1;  // LOAD's step of song 1
INSTANTIATE_TEST_SUITE_P(
    Jobs, CutAnswerTest,
    ::testing::Values(CutAnswers{"ConnectOnceAfter7", Job::Connect, 1, 7},  // 02 08 41 F0
                      CutAnswers{"ConnectTwiceAfter7", Job::Connect, 2, 7},
                      CutAnswers{"ConnectTwiceAfter5", Job::Connect, 2, 5},
                      CutAnswers{"ConnectTwiceShortOfItsF7", Job::Connect, 2, 13},
                      CutAnswers{"ConnectLateOnceAfter7", Job::Connect, 1, 7, kLate},
                      CutAnswers{"ConnectDrainedOnceAfter7", Job::Connect, 1, 7, kBeforeTheResend},
                      CutAnswers{"ConnectDrainedTwiceAfter7", Job::Connect, 2, 7, kBeforeTheResend},
                      CutAnswers{"LoadOnceAfter103", Job::Load, 1, 103},
                      CutAnswers{"LoadTwiceAfter101", Job::Load, 2, 101},
                      CutAnswers{"LoadTwiceAfterABlockAndTheNextOnesF0And00", Job::Load, 2, 47},
                      CutAnswers{"DumpOnceAfter3", Job::Dump, 1, 3},
                      CutAnswers{"DumpTwiceShortOfItsF7", Job::Dump, 2, 5},
                      CutAnswers{"DumpTwiceAfter3", Job::Dump, 2, 3},
                      CutAnswers{"DumpAreaTwiceAfterItsF0", Job::DumpArea, 2, 1},
                      CutAnswers{"UpdateOnceAfter2", Job::Update, 1, 2},
                      CutAnswers{"UpdateOnceAfterItsF0", Job::Update, 1, 1},
                      CutAnswers{"UpdateTwiceAfterItsF0", Job::Update, 2, 1},
                      CutAnswers{"LoadLateOnceAfter103", Job::Load, 1, 103, kLate},
                      // Block 0 whole, then block 1's F0, F0 00 or F0 00 5E: its head is cut
                      // before it can be judged.
                      CutAnswers{"LoadLateOnceAfter46", Job::Load, 1, 46, kLate},
                      CutAnswers{"LoadLateOnceAfter47", Job::Load, 1, 47, kLate},
                      CutAnswers{"SongLateOnceAfter48", Job::Load, 1, 48, kLate, kFirstSong},
                      CutAnswers{"LoadDrainedOnceAfter7", Job::Load, 1, 7, kBeforeTheResend},
                      CutAnswers{"DumpDrainedOnceAfter5", Job::Dump, 1, 5, kBeforeTheResend},
                      CutAnswers{"DumpDrainedTwiceAfter5", Job::Dump, 2, 5, kBeforeTheResend}),
    [](const ::testing::TestParamInfo<CutAnswers>& info) { return std::string(info.param.name); });

// Another device's message cut off between the blocks of LOAD answers, in its
// first bytes or behind a head already judged as another device's, with the
// next block's F0 packed right behind them: its head is none of the unit's,
// so it cuts no answer, and every item goes out once.
TEST_F(JobRunTest, AnotherDevicesMessageCutBetweenTheBlocksOfALoadAnswerCostsNoSend) {
  // The block (type, item, index) whose F0 comes right behind each head.
  const std::map<std::tuple<int, int, int>, std::vector<Byte>> heads = {
      {{0, 5, 1}, {0xF0, 0x7D}},        // non-commercial ID
      {{0, 6, 2}, {0xF0, 0x00, 0x20}},  // an extended ID that starts with 00
      {{0, 7, 3}, {0xF0, 0x7E, 0x7F}},  // universal
      {{1, 2, 1}, {0xF0, 0x43}},        // in front of a song's second block
      // Judged before the cut; the next block's F0 at each place in its event.
      {{0, 8, 1}, {0xF0, 0x7E, 0x10, 0x06}},                    // universal identity reply, its head alone
      {{0, 9, 2}, {0xF0, 0x7E, 0x10, 0x06, 0x02}},              // the same, a byte behind its head
      {{0, 10, 3}, {0xF0, 0x00, 0x5E, 0x14, 0x00, 0x01}},       // a byte away from the unit's ID
      {{1, 3, 1}, {0xF0, 0x00, 0x20, 0x29, 0x02, 0x18, 0x21}},  // an extended ID that starts with 00
  };
  std::size_t cut = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& m) {
    const auto at = heads.find(std::make_tuple(int{m[7]}, m[8] * 128 + m[9], int{m[10]}));
    if (at == heads.end()) return;
    m.insert(m.begin(), at->second.begin(), at->second.end());
    ++cut;
  };
  Start(Job::Load);
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(cut, heads.size());
  ExpectDoneOnce(Job::Load);
}

// ---- The refusal limit ----------------------------------------------------

class RefusalCountTest : public JobRunTest, public ::testing::WithParamInterface<Job> {};

// Four refusals on each of three steps: twelve in the job, never ten in a row
// of one step.
TEST_P(RefusalCountTest, AnAcceptedAnswerStartsTheCountAfresh) {
  const Job job = GetParam();
  SpoilAnswers(job, 3, 4);
  Start(job);
  ASSERT_TRUE(host.RunJob(*engine));
  ASSERT_EQ(answersTo.size(), 3u);
  ExpectDoneOnce(job, 12);
}

INSTANTIATE_TEST_SUITE_P(Jobs, RefusalCountTest, ::testing::Values(Job::Load, Job::Dump, Job::Update),
                         [](const ::testing::TestParamInfo<Job>& info) { return JobName(info.param); });

TEST_F(JobRunTest, EachJobStartsTheCountAfresh) {
  unit->Echo = true;  // a MIDI thru: every request comes back before the item
  Start(Job::Load);
  ASSERT_TRUE(host.RunJob(*engine));
  ASSERT_EQ(host.messages, QStringList{"Invalid Response !!!"});
  ASSERT_EQ(engine->Refusals(), TransferEngine::MaxRefusals);

  unit->Echo = false;
  host.messages.clear();
  const int before = unit->ItemRequests;
  SpoilAnswers(Job::Load, 1, TransferEngine::MaxRefusals - 1);
  Start(Job::Load);
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->ItemRequests - before, ItemsInMemory + TransferEngine::MaxRefusals - 1);
  EXPECT_TRUE(unit->MemoryMatches(Module1));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

}  // namespace
