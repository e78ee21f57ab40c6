// CONNECT: the identity handshake with the unit, the job start and its end
// states, on the virtual clock against the simulated unit.
#include "TransferTestBase.h"

namespace {

// Drives CONNECT through the engine on the virtual clock and compares what the simulated unit was
// asked with what Module1 and the host end up holding. The click only opens the ports and starts
// the job; one timer tick then sends the request and a later one reads the reply. Tests either run
// the whole job at once or fire single ticks, so that they can slip bytes in between those two
// steps. A fault has to be set on the unit or the kit before the step it is meant to spoil.
class HandshakeTest : public TransferTestBase {
 protected:
  // A failed ASSERT in here leaves only this helper, not the test that called it, so the caller's
  // own checks still run after a job that did not end.
  void Connect() {
    engine->Btn_Connect_Action();
    ASSERT_TRUE(host.RunJob(*engine));
  }
};

TEST_F(HandshakeTest, UnitWithFirmware205IsConnected) {
  host.status = QStringLiteral("Not Connected ...");
  engine->Btn_Connect_Action();
  // No timer has fired yet, so these checks show what the click does by itself, before the unit
  // has been asked anything.
  EXPECT_EQ(host.status, "Connecting...");
  EXPECT_EQ(Module1.TmrType, 1);
  EXPECT_TRUE(host.locked);
  EXPECT_EQ(kit->LastFilter, 0x7FFFFFFE);
  EXPECT_EQ(kit->LastBufferSize, 1000);
  EXPECT_EQ(kit->LastLatency, 0);
  ASSERT_TRUE(host.RunJob(*engine));

  EXPECT_EQ(unit->IdentityRequests, 1);
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(Module1.Connect_Status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(host.progress, 100);
  EXPECT_EQ(host.percent, "100 %");
  EXPECT_TRUE(host.loadEnabled);
  EXPECT_EQ(Module1.ChkBitConnect, 1);
  EXPECT_FALSE(host.dumpEnabled);  // no memory image yet
  EXPECT_FALSE(host.locked);
  EXPECT_EQ(host.stores, 1);
  EXPECT_EQ(host.recalls, 1);
  EXPECT_TRUE(host.messages.isEmpty());
  EXPECT_EQ(Module1.SysExCnt1, 0);
}

TEST_F(HandshakeTest, WithDataTheDumpAndAreaListsComeOn) {
  Module1.ChkBitData = 1;
  Connect();
  EXPECT_TRUE(host.dumpEnabled);
  EXPECT_EQ(host.controlArea, 1);
  EXPECT_TRUE(host.confirms.isEmpty());  // CONNECT never asks
}

TEST_F(HandshakeTest, StatusComesBackTwoSecondsAfterTheEnd) {
  engine->Btn_Connect_Action();
  ASSERT_TRUE(host.RunJob(*engine));
  const std::int64_t end = host.now;
  ASSERT_TRUE(host.TimerActive(LinkTimer::Disp));
  // Overwrites the text so that the later check can only pass if the Disp tick really writes the
  // status again.
  host.SetStatusText(QStringLiteral("something else"));
  LinkTimer fired{};
  ASSERT_TRUE(host.FireNext(*engine, &fired));
  EXPECT_EQ(fired, LinkTimer::Disp);
  EXPECT_EQ(host.now - end, 2000);
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(host.progress, 0);
  EXPECT_EQ(host.percent, "");
  EXPECT_FALSE(host.Any());  // one run per start
}

// The two texts differ on purpose: the version found is shown at once, while Connect_Status
// already holds the text that the pending reset brings back when RunAll lets it fire.
TEST_F(HandshakeTest, Firmware199IsShownButNotConnected) {
  unit->ReportOldFirmware();
  Connect();
  EXPECT_EQ(host.status, "S/N A120834  v1.99 is connected ...");
  EXPECT_EQ(Module1.Connect_Status, "Not Connected...");
  EXPECT_EQ(host.messages, QStringList{"Please, Update to the latest firmware !!!"});
  EXPECT_EQ(Module1.ChkBitConnect, 0);
  EXPECT_FALSE(host.loadEnabled);
  host.RunAll(*engine);
  EXPECT_EQ(host.status, "Not Connected...");
}

TEST_F(HandshakeTest, OldFirmwareAfterAGoodHandshakeEndsTheConnection) {
  Module1.ChkBitData = 1;
  Connect();
  // Both flags must be on before the second handshake, or finding them off afterwards would prove
  // nothing.
  ASSERT_EQ(Module1.ChkBitConnect, 1);
  ASSERT_TRUE(host.loadEnabled && host.dumpEnabled);
  unit->ReportOldFirmware();
  Connect();
  EXPECT_EQ(Module1.ChkBitConnect, 0);
  EXPECT_FALSE(host.loadEnabled);
  EXPECT_FALSE(host.dumpEnabled);
  EXPECT_EQ(host.controlArea, 0);
}

// The lower edge of what is accepted: 1.99 is turned down and 2.00 passes. The minor number is
// shown with two digits, so 0 gives "v2.00".
TEST_F(HandshakeTest, Firmware200IsUsable) {
  unit->FirmwareMajor = 2;
  unit->FirmwareMinor = 0;
  Connect();
  EXPECT_EQ(Module1.ChkBitConnect, 1);
  EXPECT_TRUE(host.loadEnabled);
  EXPECT_EQ(host.status, "S/N A120834  v2.00 is connected ...");
}

TEST_F(HandshakeTest, RefusedReplyIsSentAgainAtOnce) {
  int answers = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& m) {
    // Spoils the first reply only; the second passes unchanged and ends the job well.
    if (answers++ == 0) m[8] = 0x07;  // only 08 is accepted there
  };
  engine->Btn_Connect_Action();
  host.FireNext(*engine);  // send
  host.FireNext(*engine);  // the refused reply
  // The refused bytes are out of the count again, and Tx rather than Err is running, so the resend
  // does not wait for a time-out.
  EXPECT_EQ(Module1.SysExCnt1, 0);
  EXPECT_TRUE(host.TimerActive(LinkTimer::Tx));
  EXPECT_FALSE(host.TimerActive(LinkTimer::Err));
  EXPECT_EQ(engine->Refusals(), 1);
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->IdentityRequests, 2);
  EXPECT_EQ(Module1.ChkBitConnect, 1);
  EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(HandshakeTest, WhatArrivesBetweenARefusalAndTheResendIsDropped) {
  int answers = 0;
  unit->RewriteAnswer = [&](std::vector<Byte>& m) {
    if (answers++ == 0) m[5] = 0x09;
  };
  engine->Btn_Connect_Action();
  host.FireNext(*engine);  // send
  host.FireNext(*engine);  // refused
  // Left in place, these three bytes would stand ahead of the second reply and shift it, and a
  // third request would be needed.
  unit->QueueMessage({0xF0, 0x00, 0xF7});  // a straggler before the resend
  ASSERT_TRUE(host.RunJob(*engine));
  EXPECT_EQ(unit->IdentityRequests, 2);
  EXPECT_EQ(Module1.ChkBitConnect, 1);
}

TEST_F(HandshakeTest, TwentyBytesInOneTickTakeTheFirstFourteen) {
  engine->Btn_Connect_Action();
  host.FireNext(*engine);  // send: the reply waits
  // Six bytes behind the 14 of the reply make the twenty; the surplus must neither spoil the reply
  // nor stay in the count.
  unit->QueueMessage({0xF0, 0x00, 0x5E, 0x13, 0x04, 0xF7});
  host.FireNext(*engine);
  EXPECT_EQ(Module1.ChkBitConnect, 1);
  EXPECT_EQ(Module1.SysExCnt1, 0);
}

TEST_F(HandshakeTest, TenRefusalsInARowGiveUp) {
  unit->RewriteAnswer = [](std::vector<Byte>& m) { m[8] = 0x07; };
  Connect();
  // The tenth refusal ends the job instead of causing an eleventh request.
  EXPECT_EQ(unit->IdentityRequests, 10);
  EXPECT_EQ(host.messages, QStringList{"Invalid Response !!!"});
  EXPECT_EQ(host.status, "Not Connected ...");
  EXPECT_EQ(Module1.ChkBitConnect, 0);
  // Unlike a good end, giving up leaves no Disp reset pending; the status is put back at once.
  EXPECT_FALSE(host.Any());
  EXPECT_FALSE(host.locked);
}

TEST_F(HandshakeTest, SilentUnitGetsThreeRequestsThenNoResponse) {
  // Starts as if connected, so the zeros and disabled buttons at the end show that a failed
  // handshake takes an existing connection away.
  Module1.ChkBitConnect = 1;
  host.loadEnabled = host.dumpEnabled = true;
  unit->Silent = -1;
  std::vector<std::int64_t> sends;
  engine->Btn_Connect_Action();
  QString statusAtMessage;
  // Records the status at the moment the message appears, which shows that the message comes
  // before the status changes.
  host.onMessage = [&](const QString&) { statusAtMessage = host.status; };
  LinkTimer fired{};
  while (host.JobRunning()) {
    host.FireNext(*engine, &fired);
    // Only Tx ticks are sends; the Rx and Err ticks in between are passed over.
    if (fired == LinkTimer::Tx) sends.push_back(host.now);
  }
  // Must be an ASSERT, as the checks below index up to sends[2].
  ASSERT_EQ(sends.size(), 3u);
  EXPECT_EQ(unit->IdentityRequests, 3);
  // Each resend follows its time-out, 1000 ms after the send, by one period.
  EXPECT_EQ(sends[1] - sends[0], 1010);
  EXPECT_EQ(sends[2] - sends[1], 1010);
  EXPECT_EQ(host.messages, QStringList{"No Response !!!"});
  EXPECT_EQ(statusAtMessage, "Connecting...");
  EXPECT_EQ(host.status, "Not Connected ...");
  EXPECT_FALSE(host.loadEnabled);
  EXPECT_FALSE(host.dumpEnabled);
  EXPECT_EQ(host.controlArea, 0);
  EXPECT_EQ(Module1.ChkBitConnect, 0);
  EXPECT_EQ(host.percent, "");
  // Giving up clears the count, whereas a handshake answered after a time-out leaves it standing.
  EXPECT_EQ(Module1.ErrorCnt, 0);
  EXPECT_FALSE(host.Any());
  EXPECT_FALSE(host.locked);
}

TEST_F(HandshakeTest, AnAnswerAfterOneTimeoutLetsTheJobGoOn) {
  // Just the first request goes unanswered, so one time-out and one resend give two requests.
  unit->Silent = 1;
  Connect();
  EXPECT_EQ(unit->IdentityRequests, 2);
  EXPECT_EQ(Module1.ChkBitConnect, 1);
  EXPECT_EQ(Module1.ErrorCnt, 1);  // the handshake's own count is left as it stood
  EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(HandshakeTest, PartReplyBeforeATimeoutDoesNotSpoilTheNextReply) {
  unit->Partial = 1;
  // If these 8 bytes outlived the time-out, the next 14 would be judged as 8 old and 6 new ones
  // and refused, which would take a third request.
  unit->PartialBytes = 8;  // two events, the message left open
  Connect();
  EXPECT_EQ(unit->IdentityRequests, 2);
  EXPECT_EQ(Module1.ChkBitConnect, 1);
}

TEST_F(HandshakeTest, FailedOpenChangesNothingAndLocksNothing) {
  host.status = QStringLiteral("S/N A120834  v2.05 is connected ...");
  // An odd value that a reset to 0 or a finished job at 100 could not leave behind by chance.
  host.progress = 37;
  kit->FailOpenOutput = 1;
  engine->Btn_Connect_Action();
  EXPECT_EQ(host.messages, QStringList{"Check MIDI Device !!!"});
  // The open is tried before the controls are stored and locked, so a failure has nothing to
  // recall.
  EXPECT_EQ(host.stores, 0);
  EXPECT_EQ(host.recalls, 0);
  EXPECT_FALSE(host.Any());
  EXPECT_EQ(host.status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(host.progress, 37);
  EXPECT_EQ(unit->IdentityRequests, 0);
  // Opens the input all the same, as the pair is always opened together.
  EXPECT_EQ(kit->InputsOpened, 1);
}

// The other half of the pair fails here, with the same message and again no timer started.
TEST_F(HandshakeTest, FailedInputOpenToo) {
  kit->FailOpenInput = 1;
  engine->Btn_Connect_Action();
  EXPECT_EQ(host.messages, QStringList{"Check MIDI Device !!!"});
  EXPECT_FALSE(host.Any());
  EXPECT_EQ(host.stores, 0);
}

}  // namespace
