#include "link/TransferEngine.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#include "image/BlockMessage.h"
#include "link/MidiKit.h"
#include "link/SysExMessages.h"
#include "model/UnsavedEdits.h"

namespace {

QString Digits(std::int64_t n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

// Rows of the FROM list of each dump area (area rows 1 to 4): presets with
// the global preset, songs, sets, switch pages.
int AreaItemRows(int area) {
  switch (area) {
    case 1: return 641;
    case 2: return 480;
    case 3: return 60;
    case 4: return 6;
    default: return 0;
  }
}

// A stream that keeps sending cannot hold the GUI thread in a drain forever.
constexpr int MaxDrainEvents = 100000;

}  // namespace

bool TransferHost::ConfirmLoad() { return Confirm(LinkText::Continue); }

TransferEngine::TransferEngine(TransferHost& host, TransferProperties properties, SharedState& state)
    : host_(host), p_(properties), s_(state) {}

// ---- Commands ---------------------------------------------------------------

void TransferEngine::Btn_Connect_Action() {
  SaveStatus();
  host_.SetStatusText(LinkText::Connecting);
  s_.TmrType = Handshake;
  TmrRun1();
}

void TransferEngine::Btn_Load_Action() {
  if (s_.ChkBitData == 1 && !host_.ConfirmLoad()) return;
  SaveStatus();
  host_.SetStatusText(LinkText::Loading);
  s_.TmrType = LoadAll;
  TmrRun1();
}

bool TransferEngine::ValidArea(const DumpAreaRows& rows) const {
  if (rows.Area < 0) return false;
  const int count = AreaItemRows(rows.Area);
  if (count == 0) return true;  // all data, global: no item range
  return rows.From >= 0 && rows.To >= 0 && rows.From + rows.To < count;
}

void TransferEngine::Btn_Dump_Action() {
  const DumpAreaRows rows = host_.AreaRows();
  // Without a FROM and TO item that exist there is no range to send.
  if (!ValidArea(rows)) return;
  if (s_.ChkBitData == 1 && !host_.Confirm(LinkText::Continue)) return;
  SaveStatus();
  host_.SetStatusText(LinkText::Dumping);
  p_.Add[0] = rows.Area >= 5 ? 6 : rows.Area;
  p_.Add[1] = rows.From;
  p_.Add[2] = rows.To;
  s_.TmrType = p_.Add[0] == 0 ? DumpAll : DumpArea;
  host_.FileMake();
  TmrRun1();
}

void TransferEngine::Btn_Update_Action() {
  // The ports may have been searched anew since the file was read: the ids
  // kept from the earlier choice no longer name the chosen devices.
  if (!host_.PortsChosen()) {
    host_.Message(LinkText::SelectPorts);
    return;
  }
  if (!FirmwareReady()) {
    host_.Message(LinkText::InvalidFirmware);
    return;
  }
  if (s_.ChkBitData == 1 && !host_.Confirm(LinkText::Continue)) return;
  SaveStatus();
  host_.SetStatusText(LinkText::FirmwareUpdating);
  s_.TmrType = FirmwareUpdate;
  TmrRun1();
}

void TransferEngine::Btn_Firmware_Action() {
  if (!host_.PortsChosen()) {
    host_.Message(LinkText::SelectPorts);
    return;
  }
  const QString path = host_.OpenFirmwareFileName();
  if (path.isEmpty() || !QFile::exists(path)) return;
  // A FIFO would hold the program in its open, a device in an endless read.
  if (!QFileInfo(path).isFile()) {
    host_.Message(LinkText::InvalidFirmware);
    return;
  }
  QFile file(path);
  FirmwareLines lines;
  // A file that cannot be cut into whole lines is refused as a whole, so an
  // earlier good file stays in force and no line without its F7 is ever sent.
  if (!file.open(QIODevice::ReadOnly) || ReadFirmwareLines(file, lines) != FirmwareReadError::None) {
    host_.Message(LinkText::InvalidFirmware);
    return;
  }
  SaveStatus();
  host_.SetStatusText(LinkText::FirmwareLoading);
  host_.SetProgress(0);
  host_.SetPercentText(QStringLiteral("0 %"));
  StoreFirmware(lines);
  host_.SetUpdateEnabled(true);
  host_.SetProgress(100);
  host_.SetPercentText(QStringLiteral("100 %"));
  host_.SetTimer(LinkTimer::Disp, true);
}

void TransferEngine::SaveStatus() {
  // While a status reset is pending the label shows the last operation's
  // text ("Loading...", "Opening..."), not the status to come back to; the
  // job start cancels that reset, so the text saved for it stays in force.
  if (!host_.StatusResetPending()) s_.Connect_Status = host_.StatusText();
}

void TransferEngine::StoreFirmware(const FirmwareLines& lines) {
  const std::size_t count = lines.Lines.size();
  if (p_.FirmwareBuffer.size() < count) p_.FirmwareBuffer.resize(count);
  if (p_.FirmwareRow.size() < count) p_.FirmwareRow.resize(count, 0);
  for (auto& row : p_.FirmwareBuffer) row.fill(0);
  std::fill(p_.FirmwareRow.begin(), p_.FirmwareRow.end(), 0);
  for (std::size_t n = 0; n < count; ++n) {
    const auto& line = lines.Lines[n];
    std::copy(line.begin(), line.end(), p_.FirmwareBuffer[n].begin());
    p_.FirmwareRow[n] = static_cast<std::int64_t>(line.size()) - 1;
  }
  p_.FirmwareLine = lines.LastLine();
}

bool TransferEngine::FirmwareReady() const {
  const std::int64_t last = p_.FirmwareLine;
  if (last < 0 || last >= static_cast<std::int64_t>(p_.FirmwareBuffer.size()) ||
      last >= static_cast<std::int64_t>(p_.FirmwareRow.size()))
    return false;
  for (std::int64_t n = 0; n <= last; ++n) {
    const std::int64_t end = p_.FirmwareRow[static_cast<std::size_t>(n)];
    if (end < 0 || end >= Firmware::MaxLineBytes ||
        p_.FirmwareBuffer[static_cast<std::size_t>(n)][static_cast<std::size_t>(end)] != SysEx::End)
      return false;
  }
  return true;
}

// ---- Job start ----------------------------------------------------------------

void TransferEngine::TmrRun1() {
  s_.MidiTxType = 0;
  s_.MidiTxAddress = 0;
  s_.SysExCnt0 = s_.SysExCnt1 = s_.SysExCnt2 = s_.SysExCnt4 = 0;
  p_.FirmwareCnt = 0;
  s_.ErrorCnt = 0;
  refusals_ = 0;
  sends_ = 0;
  settling_ = false;

  if (s_.TmrType == DumpArea) {
    s_.MidiTxAddress = p_.Add[1];
    s_.MidiTxAddressEnd = p_.Add[1] + p_.Add[2];
    if (p_.Add[0] == 4) {
      s_.MidiTxAddress = p_.Add[1] * 10;
      s_.MidiTxAddressEnd = p_.Add[1] * 10 + p_.Add[2] * 10 + 9;
    } else if (p_.Add[0] == 6) {
      s_.MidiTxAddress = 0;
      s_.MidiTxAddressEnd = 0;
    }
  }
  const std::int64_t n = s_.MidiTxAddressEnd - s_.MidiTxAddress + 1;
  if (p_.Add[0] == 1 || p_.Add[0] == 3 || p_.Add[0] == 6)
    p_.TxParameter = n * 4;
  else if (p_.Add[0] == 2)
    p_.TxParameter = n * 2;
  else
    p_.TxParameter = n * 2 + 4;

  // The old streams go first: a device cannot be opened twice.
  MidiKit& kit = CurrentMidiKit();
  s_.MIDIOutput.reset();
  int outError = 0;
  s_.MIDIOutput = kit.OpenOutput(static_cast<int>(s_.IdMidiOut), BufferSize, 0, outError);
  s_.MIDIInput.reset();
  int inError = 0;
  s_.MIDIInput = kit.OpenInput(static_cast<int>(s_.IdMidiIn), BufferSize, inError);
  const bool opened = outError == 0 && inError == 0 && s_.MIDIOutput && s_.MIDIInput;

  if (opened) {
    s_.MIDIInput->SetFilter(MidiInputFilter);
    host_.SetTimer(LinkTimer::Tx, true);
    host_.SetTimer(LinkTimer::Rx, false);
    host_.SetTimer(LinkTimer::Err, false);
    host_.SetTimer(LinkTimer::Disp, false);
    host_.SetProgress(0);
    host_.SetPercentText(QStringLiteral("0 %"));
    DrainInput();
  } else {
    host_.Message(LinkText::CheckMidiDevice);
  }
  host_.SetStepPeriod(static_cast<int>(s_.MidiSpeed));
  if (opened) {
    host_.EnabledStore();
  } else {
    // No job runs, so nothing is locked and every control stays as it was.
    host_.SetStatusText(s_.Connect_Status);
  }
}

// ---- Send timer ---------------------------------------------------------------

bool TransferEngine::WriteMessage(const Byte* bytes, std::size_t count) {
  if (!s_.MIDIOutput) return false;
  return s_.MIDIOutput->WriteSysEx(std::vector<Byte>(bytes, bytes + count)) >= 0;
}

bool TransferEngine::SendItemBlocks(int blockType, std::int64_t item) {
  const BlockTypeInfo* type = BlockTypeOf(blockType);
  if (type == nullptr) return false;
  // Page titles and global settings are one item each: it is sent whatever
  // item number the job holds.
  if (type->LastItem == 0) item = 0;
  const Byte* row = Codec::SyxRow(blockType, item, s_);
  if (row == nullptr) return false;
  for (int b = 0; b < type->BlocksPerItem; ++b)
    if (!WriteMessage(row + SysEx::BlockBytes * b, SysEx::BlockBytes)) return false;
  return true;
}

void TransferEngine::DrainInput() {
  if (s_.MIDIInput) DiscardMidiInput(*s_.MIDIInput, s_, MaxDrainEvents);
}

void TransferEngine::Tmr_Tx_Action() {
  if (s_.TmrType < Handshake || s_.TmrType > FirmwareUpdate) return;
  // Whatever came since the last answer (a late answer to an earlier send,
  // another device's messages) must not count for this step.
  DrainInput();
  // Nor the rest of a message that began before this send, in any job: it
  // cannot answer what had not gone out yet, and its bytes would start the
  // step's own (in a LOAD another send's item; elsewhere the tail of an
  // answer cut at a time-out, or of a message begun behind the last answer),
  // so a good answer would be refused and sent for again.
  if (s_.ReadingSysEx == 1) filter_.Open.DropAtSend();
  bool written = false;
  switch (s_.TmrType) {
    case Handshake:
      written = WriteMessage(IdentityRequest());
      break;
    case DumpAll:
      written = SendItemBlocks(static_cast<int>(s_.MidiTxType), s_.MidiTxAddress);
      break;
    case DumpArea:
      written = SendItemBlocks(static_cast<int>(p_.Add[0] - 1), s_.MidiTxAddress);
      break;
    case LoadAll:
      written = WriteMessage(ItemRequest(static_cast<int>(s_.MidiTxType), static_cast<int>(s_.MidiTxAddress)));
      break;
    case FirmwareUpdate: {
      const std::int64_t n = p_.FirmwareCnt;
      if (n >= 0 && n < static_cast<std::int64_t>(p_.FirmwareBuffer.size()) &&
          n < static_cast<std::int64_t>(p_.FirmwareRow.size())) {
        const std::int64_t end = p_.FirmwareRow[static_cast<std::size_t>(n)];
        const auto& row = p_.FirmwareBuffer[static_cast<std::size_t>(n)];
        // Only a line that ends with its F7 inside the row goes out.
        if (end >= 0 && end < Firmware::MaxLineBytes && row[static_cast<std::size_t>(end)] == SysEx::End)
          written = WriteMessage(row.data(), static_cast<std::size_t>(end) + 1);
      }
      if (written && p_.FirmwareCnt >= p_.FirmwareLine) {
        FinishFirmware();
        return;
      }
      break;
    }
    default:
      return;
  }
  if (!written) {
    GiveUp(LinkText::CheckMidiDevice);
    return;
  }
  ++sends_;
  StepSent();
}

void TransferEngine::StepSent() {
  host_.SetTimer(LinkTimer::Tx, false);
  host_.SetTimer(LinkTimer::Rx, true);
  host_.SetTimer(LinkTimer::Err, true);
  host_.SetTimer(LinkTimer::Disp, false);
  host_.SetStepPeriod(static_cast<int>(s_.MidiSpeed));
}

void TransferEngine::FinishFirmware() {
  host_.EnabledRecall();
  s_.SysExCnt0 = s_.SysExCnt1 = s_.ErrorCnt = 0;
  const std::int64_t last = p_.FirmwareLine;
  std::int64_t percent = last == 0 ? 100 : p_.FirmwareCnt * 101 / last;
  if (percent > 99) percent = 100;
  ShowPercent(percent);
  host_.SetCounterText(Digits(p_.FirmwareCnt + 1, 4) + QStringLiteral(" / ") + Digits(last + 1, 4));
  host_.SetTimer(LinkTimer::Tx, false);
  host_.SetTimer(LinkTimer::Rx, false);
  host_.SetTimer(LinkTimer::Err, false);
  host_.SetTimer(LinkTimer::Disp, true);
  host_.Message(LinkText::FirmwareSent);
}

// ---- Receive timer ------------------------------------------------------------

void TransferEngine::Tmr_Rx_Action() {
  if (!s_.MIDIInput) return;
  // Other devices on the same input (a merge box, a second device talking)
  // are neither an answer nor a refusal: their messages never reach the
  // step's bytes, and only the time-out bounds the wait among them.
  filter_.FirmwareAck = s_.TmrType == FirmwareUpdate;
  filter_.LoadItem = s_.TmrType == LoadAll;
  filter_.ItemType = s_.MidiTxType;
  filter_.Item = s_.MidiTxAddress;
  const ReceiveResult received = ReceiveMidiInput(*s_.MIDIInput, s_, &filter_);
  // An overflow loses input only after the bytes taken, which stand as they
  // came: a whole answer among them still counts. What is left unjudged is
  // a message that the loss cut off; it can never be completed, so it goes,
  // and the answer may still come whole, else the time-out sends the step
  // again.
  if (settling_) {
    if (SettleAnswerCame()) {
      settling_ = false;
      ClearStepCounters();
      HandOver();
    } else if (received.Overflow) {
      ClearStepCounters();
    }
    return;
  }
  bool oldFirmware = false;
  Outcome outcome = Outcome::Wait;
  switch (s_.TmrType) {
    case Handshake: outcome = EvaluateIdentity(oldFirmware); break;
    case DumpAll:
    case DumpArea: outcome = EvaluateDumpAck(); break;
    case LoadAll: outcome = EvaluateLoadItem(); break;
    case FirmwareUpdate: outcome = EvaluateFirmwareAck(); break;
    default: return;
  }
  if (outcome == Outcome::Wait) {
    if (received.Overflow) ClearStepCounters();
  } else if (outcome == Outcome::Next) {
    HandOver();
  } else if (outcome == Outcome::Settle) {
    if (s_.TmrType == FirmwareUpdate)
      BeginSettle(s_.BufferIn.data(), s_.SysExCnt1);
    else
      BeginSettle(s_.BufferInS.data(), s_.SysExCnt0);
    if (settling_ && received.Overflow) ClearStepCounters();
  } else if (outcome == Outcome::Finished) {
    Finish(oldFirmware);
  }
}

void TransferEngine::BeginSettle(Byte* step, std::int64_t& count) {
  // Only what came behind the accepted answer is kept: it may hold the
  // other answers already.
  const auto n = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
  const std::size_t end = FirstMessageEnd(step, n);
  std::memmove(step, step + end, n - end);
  count = static_cast<std::int64_t>(n - end);
  if (s_.TmrType == FirmwareUpdate) s_.SysExCnt0 = count;
  if (SettleAnswerCame()) {
    ClearStepCounters();
    HandOver();
    return;
  }
  settling_ = true;
  // Waits as a step does: the receive timer reads, the time-out timer ends
  // the wait.
  host_.SetTimer(LinkTimer::Tx, false);
  host_.SetTimer(LinkTimer::Rx, true);
  host_.SetTimer(LinkTimer::Err, true);
  host_.SetTimer(LinkTimer::Disp, false);
  host_.SetStepPeriod(static_cast<int>(s_.MidiSpeed));
}

bool TransferEngine::SettleAnswerCame() {
  // Each whole message is judged once and leaves the buffer, so that the
  // buffer cannot fill up while the wait goes on; a message still open stays.
  const bool firmware = s_.TmrType == FirmwareUpdate;
  Byte* step = firmware ? s_.BufferIn.data() : s_.BufferInS.data();
  std::int64_t& count = firmware ? s_.SysExCnt1 : s_.SysExCnt0;
  const std::size_t size = firmware ? s_.BufferIn.size() : s_.BufferInS.size();
  const auto n = static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(size)));
  std::size_t start = 0;
  int came = 0;
  while (start < n) {
    const std::size_t end = start + FirstMessageEnd(step + start, n - start);
    if (step[end - 1] != SysEx::End) break;  // still open
    if ((firmware ? TestFirmwareAck : TestItemAck)(step + start, end - start) == AnswerState::Accepted) ++came;
    start = end;
  }
  std::memmove(step, step + start, n - start);
  count = static_cast<std::int64_t>(n - start);
  if (firmware) s_.SysExCnt0 = count;
  settleAnswers_ -= came;
  if (settleAnswers_ <= 0) return true;
  // Another answer is still to come: it gets its own time-out period.
  if (came > 0 && settling_) host_.SetTimer(LinkTimer::Err, true);
  return false;
}

bool TransferEngine::Refused() {
  if (++refusals_ >= MaxRefusals) {
    GiveUp(LinkText::InvalidResponse);
    return false;
  }
  return true;
}

TransferEngine::Outcome TransferEngine::EvaluateIdentity(bool& oldFirmware) {
  const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(s_.SysExCnt1, 0, s_.BufferIn.size()));
  const AnswerState state = TestIdentityReply(s_.BufferIn.data(), count);
  if (state == AnswerState::Incomplete) return Outcome::Wait;
  if (state == AnswerState::Refused) {
    s_.SysExCnt1 = 0;
    s_.SysExCnt0 = 0;
    return Refused() ? Outcome::Next : Outcome::Wait;
  }
  const UnitIdentity id = *ReadIdentityReply(s_.BufferIn.data(), count);
  host_.SetStatusText(id.StatusText());
  s_.Connect_Status = host_.StatusText();
  ShowPercent(100);
  host_.EnabledRecall();
  if (id.FirmwareUsable()) {
    host_.SetLoadEnabled(true);
    s_.ChkBitConnect = 1;
    if (s_.ChkBitData == 1) {
      host_.SetDumpEnabled(true);
      host_.ControlArea(1);
    }
  } else {
    // A unit that needs new firmware is not one the editor may load from or
    // dump to, whatever an earlier handshake found.
    oldFirmware = true;
    s_.ChkBitConnect = 0;
    host_.SetLoadEnabled(false);
    host_.SetDumpEnabled(false);
    host_.ControlArea(0);
  }
  s_.SysExCnt1 = 0;
  return Outcome::Finished;
}

TransferEngine::Outcome TransferEngine::EvaluateDumpAck() {
  const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(s_.SysExCnt0, 0, s_.BufferInS.size()));
  const AnswerState state = TestItemAck(s_.BufferInS.data(), count);
  if (state == AnswerState::Incomplete) return Outcome::Wait;
  Outcome outcome = Outcome::Next;
  const bool accepted = state == AnswerState::Accepted;
  if (!accepted) {
    s_.SysExCnt0 = 0;
    if (!Refused()) return Outcome::Wait;
  } else {
    refusals_ = 0;
    if (s_.TmrType == DumpAll) {
      const BlockTypeInfo* type = BlockTypeOf(s_.MidiTxType);
      s_.MidiTxAddress += 1;
      s_.SysExCnt4 += type ? type->BlocksPerItem : 0;
      if (type == nullptr || s_.MidiTxAddress > type->LastItem) {
        s_.MidiTxAddress = 0;
        s_.MidiTxType += 1;
        if (s_.MidiTxType > 5) {
          host_.EnabledRecall();
          outcome = Outcome::Finished;
        }
      }
    } else {
      const BlockTypeInfo* type = BlockTypeOf(p_.Add[0] - 1);
      s_.MidiTxAddress += 1;
      s_.SysExCnt4 += type ? type->BlocksPerItem : 0;
      if (s_.MidiTxAddress > s_.MidiTxAddressEnd) {
        s_.MidiTxAddress = 0;
        if (p_.Add[0] == 4) {
          // The switch pages are done; their page titles follow.
          p_.Add[0] = 5;
          s_.MidiTxAddressEnd = 0;
        } else {
          host_.EnabledRecall();
          outcome = Outcome::Finished;
        }
      }
    }
  }
  s_.ErrorCnt = 0;
  if (accepted && outcome == Outcome::Next && sends_ > 1) {
    outcome = Outcome::Settle;  // the step buffer is kept for the wait
    settleAnswers_ = sends_ - 1;
  } else {
    s_.SysExCnt0 = 0;
  }
  if (accepted) sends_ = 0;
  if (s_.TmrType == DumpAll) {
    ShowPercent((s_.SysExCnt4 + 8) / 39);
    host_.SetCounterText(Digits(s_.SysExCnt4, 4) + QStringLiteral(" / 3892"));
  } else {
    ShowPercent(p_.TxParameter > 0 ? s_.SysExCnt4 * 100 / p_.TxParameter : 100);
    host_.SetCounterText(Digits(s_.SysExCnt4, 4) + QStringLiteral(" / ") + Digits(p_.TxParameter, 4));
  }
  return outcome;
}

TransferEngine::Outcome TransferEngine::EvaluateLoadItem() {
  const BlockTypeInfo* type = BlockTypeOf(s_.MidiTxType);
  if (type == nullptr) return Outcome::Wait;
  if (s_.SysExCnt0 < type->BytesPerItem) return Outcome::Wait;
  // BufferIn holds the accepted items (SysExCnt2 bytes) and behind them
  // what this step received.
  if (GetMidiCheck(s_) != 0) {
    s_.SysExCnt1 = s_.SysExCnt2;
    s_.SysExCnt0 = 0;
    return Refused() ? Outcome::Next : Outcome::Wait;
  }
  // Exactly the item's bytes are kept: anything that came behind them in the
  // same step would shift every later item of the image.
  refusals_ = 0;
  sends_ = 0;
  s_.SysExCnt2 += type->BytesPerItem;
  s_.SysExCnt1 = s_.SysExCnt2;
  Outcome outcome = Outcome::Next;
  if (s_.MidiTxAddress != type->LastItem) {
    s_.MidiTxAddress += 1;
  } else if (s_.MidiTxType != 5) {
    s_.MidiTxType += 1;
    s_.MidiTxAddress = 0;
  } else {
    host_.EnabledRecall();
    outcome = Outcome::Finished;
  }
  s_.SysExCnt0 = 0;
  s_.ErrorCnt = 0;
  ShowPercent(s_.SysExCnt2 / 1751);
  host_.SetCounterText(Digits(s_.SysExCnt2, 5) + QStringLiteral(" / 175140"));
  return outcome;
}

TransferEngine::Outcome TransferEngine::EvaluateFirmwareAck() {
  if (s_.SysExCnt0 < SysEx::FirmwareAckBytes) return Outcome::Wait;
  const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(s_.SysExCnt1, 0, s_.BufferIn.size()));
  const AnswerState state = TestFirmwareAck(s_.BufferIn.data(), count);
  if (state == AnswerState::Incomplete) return Outcome::Wait;
  if (state == AnswerState::Refused) {
    s_.SysExCnt0 = 0;
    s_.SysExCnt1 = 0;
    return Refused() ? Outcome::Next : Outcome::Wait;
  }
  refusals_ = 0;
  Outcome outcome = Outcome::Next;
  const std::int64_t last = p_.FirmwareLine;
  if (p_.FirmwareCnt < last) {
    p_.FirmwareCnt += 1;
  } else {
    host_.EnabledRecall();
    outcome = Outcome::Finished;
  }
  if (outcome == Outcome::Next && sends_ > 1) {
    outcome = Outcome::Settle;  // the step buffer is kept for the wait
    settleAnswers_ = sends_ - 1;
  } else {
    s_.SysExCnt0 = 0;
    s_.SysExCnt1 = 0;
  }
  sends_ = 0;
  s_.ErrorCnt = 0;
  std::int64_t percent = last > 0 ? p_.FirmwareCnt * 101 / last : 100;
  if (percent > 100) percent = 100;
  ShowPercent(percent);
  host_.SetCounterText(Digits(p_.FirmwareCnt, 4) + QStringLiteral(" / ") + Digits(last + 1, 4));
  return outcome;
}

void TransferEngine::HandOver() {
  host_.SetTimer(LinkTimer::Tx, true);
  host_.SetTimer(LinkTimer::Rx, false);
  host_.SetTimer(LinkTimer::Err, false);
  host_.SetTimer(LinkTimer::Disp, false);
  host_.SetStepPeriod(static_cast<int>(s_.MidiSpeed));
}

void TransferEngine::Finish(bool oldFirmware) {
  host_.SetTimer(LinkTimer::Tx, false);
  host_.SetTimer(LinkTimer::Rx, false);
  host_.SetTimer(LinkTimer::Err, false);
  host_.SetTimer(LinkTimer::Disp, true);
  switch (s_.TmrType) {
    case Handshake:
      if (oldFirmware) {
        s_.Connect_Status = LinkText::NotConnectedOldFirmware;
        host_.Message(LinkText::UpdateFirmware);
      }
      break;
    case FirmwareUpdate:
      host_.Message(LinkText::FirmwareSent);
      break;
    case LoadAll: {
      s_.ChkBitError = 0;
      QString boxText;
      if (host_.FileCheck(boxText) == 0) {
        MarkImagesKnown(s_);
        host_.EnableDataPages();
        host_.DisplayFull();
        host_.SetTimer(LinkTimer::Disp, true);
        host_.Message(LinkText::Loaded);
      } else {
        host_.Message(boxText);
        host_.SaveReceivedImage();
      }
      break;
    }
    case DumpAll:
    case DumpArea:
      // The unit has taken every item, but only the end message tells it the
      // dump is over: a dump whose end did not go out is no success.
      if (WriteMessage(DumpEnd())) {
        MarkDumpedKnown();
        host_.Message(LinkText::Dumped);
      } else {
        host_.SetTimer(LinkTimer::Disp, false);
        host_.Message(LinkText::CheckMidiDevice);
        host_.SetStatusText(s_.Connect_Status);
        host_.SetProgress(0);
        host_.SetPercentText(QString());
      }
      break;
    default:
      break;
  }
}

void TransferEngine::MarkDumpedKnown() {
  if (s_.TmrType == DumpAll) {
    MarkImagesKnown(s_);
    return;
  }
  // The records the area sent, from the choice the job started with; an
  // area of switch pages has moved on to the page titles by now.
  const std::int64_t first = p_.Add[1];
  const std::int64_t last = p_.Add[1] + p_.Add[2];
  switch (p_.Add[0]) {
    case 1:
    case 2:
    case 3:
      MarkRecordsKnown(static_cast<int>(p_.Add[0] - 1), first, last, s_);
      break;
    case 5:
      MarkRecordsKnown(3, first * 10, last * 10 + 9, s_);
      MarkRecordsKnown(4, 0, 0, s_);
      break;
    case 6:
      MarkRecordsKnown(5, 0, 0, s_);
      break;
    default:
      break;
  }
}

// ---- Time-out and status reset --------------------------------------------------

void TransferEngine::ClearStepCounters() {
  switch (s_.TmrType) {
    case LoadAll:
      // The part of the item received so far leaves the buffers.
      s_.SysExCnt1 = s_.SysExCnt2;
      s_.SysExCnt0 = 0;
      break;
    case Handshake:
    case FirmwareUpdate:
      s_.SysExCnt1 = 0;
      s_.SysExCnt0 = 0;
      break;
    default:
      s_.SysExCnt0 = 0;
      break;
  }
}

void TransferEngine::Tmr_Err_Action() {
  if (settling_) {
    // The other answer did not come: the job goes on, nothing is counted.
    settling_ = false;
    ClearStepCounters();
    HandOver();
    return;
  }
  if (s_.ErrorCnt < MaxTimeouts - 1) {
    s_.ErrorCnt += 1;
    // A part answer must not be completed by the answer to the next send.
    ClearStepCounters();
    host_.SetTimer(LinkTimer::Tx, true);
    host_.SetTimer(LinkTimer::Rx, false);
    host_.SetTimer(LinkTimer::Err, false);
    host_.SetTimer(LinkTimer::Disp, false);
    return;
  }
  GiveUp(LinkText::NoResponse);
}

void TransferEngine::GiveUp(const QString& message) {
  host_.EnabledRecall();
  s_.ErrorCnt = 0;
  settling_ = false;
  host_.SetTimer(LinkTimer::Tx, false);
  host_.SetTimer(LinkTimer::Rx, false);
  host_.SetTimer(LinkTimer::Err, false);
  host_.SetTimer(LinkTimer::Disp, false);
  if (!message.isEmpty()) host_.Message(message);
  if (s_.TmrType == Handshake) {
    host_.SetStatusText(LinkText::NotConnected);
    host_.SetDumpEnabled(false);
    host_.ControlArea(0);
    host_.SetLoadEnabled(false);
    s_.ChkBitConnect = 0;
  } else {
    host_.SetStatusText(s_.Connect_Status);
    host_.SetProgress(0);
  }
  host_.SetPercentText(QString());
}

void TransferEngine::Stop() { GiveUp(QString()); }

void TransferEngine::Tmr_Disp_Action() {
  host_.SetPercentText(QString());
  host_.SetProgress(0);
  host_.SetTimer(LinkTimer::Disp, false);
  s_.SysExCnt0 = s_.SysExCnt1 = s_.SysExCnt2 = 0;
  host_.SetStatusText(s_.Connect_Status);
}

void TransferEngine::ShowPercent(std::int64_t percent) {
  host_.SetProgress(static_cast<int>(percent));
  host_.SetPercentText(QString::number(percent) + QStringLiteral(" %"));
}
