// What every job start and every accepted answer must reset, shown by jobs
// run back to back and by steps that time out, against the simulated unit on
// the virtual clock.
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "TransferTestBase.h"
#include "support/FirmwareLines.h"

namespace {

class JobStartTest : public TransferTestBase {
 protected:
  void SetUp() override {
    TransferTestBase::SetUp();
    host.status = QStringLiteral("S/N A120834  v2.05 is connected ...");
  }
  // FIRMWARE with `lines` lines, each marked with its number.
  void ReadFirmware(int lines) {
    QByteArray file;
    for (int i = 0; i < lines; ++i) file += FirmwareLine(20, false, static_cast<char>(0x30 + i));
    ASSERT_TRUE(ReadFirmwareFile(file));
  }
  void Dump(DumpAreaRows rows) {
    Module1.ChkBitData = 1;
    host.area = rows;
    host.confirmAnswers = {true};
    engine->Btn_Dump_Action();
  }
  // Block 0 of each item sent, as (type, item).
  std::vector<std::pair<int, int>> ItemsSent() const {
    std::vector<std::pair<int, int>> items;
    for (const auto& m : unit->Received)
      if (IsBlock(m) && m[10] == 0) items.push_back({m[7], m[8] * 128 + m[9]});
    return items;
  }
  // The unit answers neither the first nor the second send of the steps that
  // `step` names, so each of them times out twice.
  void SilenceTwice(std::function<bool(const std::vector<Byte>&)> step) {
    auto seen = std::make_shared<std::vector<std::vector<Byte>>>();
    unit->OnReceive = [this, step, seen](const std::vector<Byte>& m) {
      if (!step(m) || std::find(seen->begin(), seen->end(), m) != seen->end()) return;
      seen->push_back(m);
      unit->Silent = 2;
    };
  }
};

// A step that times out twice and is then answered leaves the next step its
// own three sends: a good answer resets the time-out count.
TEST_F(JobStartTest, TwoStepsThatEachTimeOutTwiceStillSucceed_Load) {
  SilenceTwice([](const std::vector<Byte>& m) {
    return IsItemRequest(m) && m[7] == 0 && m[8] == 0 && (m[9] == 2 || m[9] == 5);
  });
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->ItemRequests, 1243 + 4);
  EXPECT_TRUE(unit->MemoryMatches(Module1));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

TEST_F(JobStartTest, TwoStepsThatEachTimeOutTwiceStillSucceed_Dump) {
  // The answer comes with the last block of an item.
  SilenceTwice([](const std::vector<Byte>& m) { return IsBlock(m) && m[10] == 3 && (m[9] == 1 || m[9] == 3); });
  Dump({1, 0, 4});
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(ItemsSent(), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 2}, {0, 3}, {0, 3},
                                                           {0, 3}, {0, 4}}));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully dumped."});
}

TEST_F(JobStartTest, TwoStepsThatEachTimeOutTwiceStillSucceed_Update) {
  unit->FirmwareMode = true;
  ReadFirmware(6);
  SilenceTwice([](const std::vector<Byte>& m) { return m[1] == 0x31 || m[1] == 0x33; });
  engine->Btn_Update_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  std::vector<int> lines;
  for (const auto& m : unit->FirmwareLines) lines.push_back(m[1] - 0x30);
  EXPECT_EQ(lines, (std::vector<int>{0, 1, 1, 1, 2, 3, 3, 3, 4, 5}));
  EXPECT_EQ(host.messages, QStringList{"The firmware has been successfully sent."});
}

TEST_F(JobStartTest, TimeOutCountOfAnEarlierJobDoesNotCarryOver) {
  unit->Silent = 1;
  engine->Btn_Connect_Action();  // answered after one time-out
  ASSERT_TRUE(host.RunJob(*engine));
  ASSERT_EQ(Module1.ErrorCnt, 1);
  SilenceTwice([](const std::vector<Byte>& m) { return IsItemRequest(m) && m[7] == 0 && m[8] == 0 && m[9] == 0; });
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(host.messages, QStringList{"The Data has been successfully loaded."});
}

// Jobs back to back, each started before the status reset of the one before
// has run (which would zero some counters on its own).
TEST_F(JobStartTest, TwoUpdatesInARowEachSendEveryLine) {
  unit->FirmwareMode = true;
  ReadFirmware(4);
  engine->Btn_Update_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  ASSERT_EQ(unit->FirmwareLines.size(), 4u);
  ASSERT_TRUE(host.TimerActive(LinkTimer::Disp));
  engine->Btn_Update_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  ASSERT_EQ(unit->FirmwareLines.size(), 8u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(unit->FirmwareLines[4 + i], unit->FirmwareLines[i]) << i;
  EXPECT_EQ(host.messages, QStringList({"The firmware has been successfully sent.",
                                        "The firmware has been successfully sent."}));
  EXPECT_EQ(host.counter, "0004 / 0004");
}

TEST_F(JobStartTest, TwoLoadsInARowBothLoadEverything) {
  unit->FillPattern(1);
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  ASSERT_TRUE(unit->MemoryMatches(Module1));
  unit->FillPattern(2);  // the unit was edited meanwhile
  host.confirmAnswers = {true};
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->ItemRequests, 2 * 1243);
  EXPECT_TRUE(unit->MemoryMatches(Module1));
  const auto image = unit->DumpImage();
  EXPECT_TRUE(std::equal(image.begin(), image.end(), Module1.BufferIn.begin()));
  EXPECT_EQ(host.counter, "175140 / 175140");
  EXPECT_EQ(host.messages.size(), 2);
  EXPECT_EQ(host.messages.last(), "The Data has been successfully loaded.");
}

TEST_F(JobStartTest, DumpAllRightAfterALoadSendsEveryItem) {
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  unit->Received.clear();
  Dump({0, -1, -1});
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(ItemsSent().size(), 1243u);
  EXPECT_EQ(ItemsSent().front(), std::make_pair(0, 0));
  EXPECT_EQ(host.counter, "3892 / 3892");
  // And once more: the acknowledged blocks count from 0 again.
  unit->Received.clear();
  Dump({0, -1, -1});
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(ItemsSent().size(), 1243u);
  EXPECT_EQ(host.counter, "3892 / 3892");
  EXPECT_EQ(host.messages.last(), "The Data has been successfully dumped.");
}

// A port keeps what reached it before a job: an answer that was still on its
// way when the last job ended must not count for the next job's first step.
TEST_F(JobStartTest, StaleAnswerBeforeAJobDoesNotCountForItsFirstStep) {
  unit->QueueMessage({0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7});
  unit->Silent = 1;  // preset 1 gets no answer to its first send
  Dump({1, 0, 1});
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(ItemsSent(), (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 1}}));
  EXPECT_EQ(unit->ItemsStored, 3);
}

TEST_F(JobStartTest, StaleItemBeforeALoadDoesNotCountForItsFirstItem) {
  // Preset 1 as the unit held it before it was edited.
  for (int b = 0; b < 4; ++b) unit->QueueMessage(BlockMessage(0, 0, b, unit->Record(0, 0).data() + 32 * b));
  unit->Record(0, 0)[5] ^= 0x11;
  engine->Btn_Load_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(Module1.DataPreset[0][5], unit->Record(0, 0)[5]);
  EXPECT_TRUE(unit->MemoryMatches(Module1));
}

// The refusal limit: ten refused answers of one step in a row end the job.
TEST_F(JobStartTest, TenRefusalsOfOneDumpItemGiveUp) {
  unit->RewriteAnswer = [](std::vector<Byte>& ack) { ack[4] = 0x05; };
  Dump({2, 0, 0});
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(ItemsSent().size(), 10u);
  EXPECT_EQ(host.messages, QStringList{"Invalid Response !!!"});
  EXPECT_FALSE(host.locked);
}

}  // namespace
