#include "link/SysExMessages.h"

#include <algorithm>

#include "link/MidiKit.h"

namespace {
bool HasHeaderAt(const Byte* m) {
  return m[1] == SysEx::ManufacturerId[0] && m[2] == SysEx::ManufacturerId[1] &&
         m[3] == SysEx::ManufacturerId[2];
}

std::vector<Byte> Header(Byte kind) {
  return {SysEx::Start, SysEx::ManufacturerId[0], SysEx::ManufacturerId[1], SysEx::ManufacturerId[2], kind};
}

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

const BlockTypeInfo* BlockTypeOf(std::int64_t blockType) {
  if (blockType < 0 || blockType >= BlockTypeCount) return nullptr;
  return &BlockTypes[static_cast<std::size_t>(blockType)];
}

std::vector<Byte> IdentityRequest() {
  auto m = Header(SysEx::KindIdentityRequest);
  m.push_back(SysEx::End);
  return m;
}

std::vector<Byte> ItemRequest(int blockType, int item) {
  auto m = Header(SysEx::KindBlock);
  m.push_back(SysEx::Model);
  m.push_back(SysEx::ItemRequestMark);
  m.push_back(static_cast<Byte>(blockType & 0x7F));
  m.push_back(ItemHigh(item));
  m.push_back(ItemLow(item));
  m.push_back(SysEx::End);
  return m;
}

Byte BlockChecksum(const Byte* data) {
  unsigned sum = 0;
  for (int i = 0; i < Mem::BlockDataBytes; ++i) sum += data[i];
  return static_cast<Byte>(sum % 128);
}

std::vector<Byte> BlockMessage(int blockType, int item, int blockIndex, const Byte* data) {
  auto m = Header(SysEx::KindBlock);
  m.reserve(SysEx::BlockBytes);
  m.push_back(SysEx::Model);
  m.push_back(SysEx::BlockMark);
  m.push_back(static_cast<Byte>(blockType & 0x7F));
  m.push_back(ItemHigh(item));
  m.push_back(ItemLow(item));
  m.push_back(static_cast<Byte>(blockIndex & 0x7F));
  m.insert(m.end(), data, data + Mem::BlockDataBytes);
  m.push_back(BlockChecksum(data));
  m.push_back(SysEx::End);
  return m;
}

std::vector<Byte> DumpEnd() {
  auto m = Header(SysEx::KindDumpEnd);
  m.push_back(SysEx::End);
  return m;
}

bool UnitIdentity::FirmwareUsable() const {
  return FirmwareMajor * 100 + FirmwareMinor >= SysEx::OldestUsableFirmware;
}

QString UnitIdentity::StatusText() const {
  return QStringLiteral("S/N ") + QChar(SerialLetter) + TwoDigits(Serial1) + TwoDigits(Serial2) +
         TwoDigits(Serial3) + QStringLiteral("  v") + QString::number(FirmwareMajor) + QStringLiteral(".") +
         TwoDigits(FirmwareMinor) + QStringLiteral(" is connected ...");
}

AnswerState TestIdentityReply(const Byte* bytes, std::size_t count) {
  if (count < static_cast<std::size_t>(SysEx::IdentityReplyBytes)) return AnswerState::Incomplete;
  const Byte* m = bytes;
  const bool header = m[0] == SysEx::Start && HasHeaderAt(m) && m[4] == SysEx::KindIdentityReply &&
                      m[13] == SysEx::End;
  const bool model = m[5] == SysEx::Model && m[8] == SysEx::Model;
  return header && model ? AnswerState::Accepted : AnswerState::Refused;
}

std::optional<UnitIdentity> ReadIdentityReply(const Byte* bytes, std::size_t count) {
  if (TestIdentityReply(bytes, count) != AnswerState::Accepted) return std::nullopt;
  UnitIdentity id;
  id.SerialLetter = bytes[6];
  id.Serial1 = bytes[7];
  id.Serial2 = bytes[8];
  id.Serial3 = bytes[9];
  id.FirmwareMajor = bytes[10];
  id.FirmwareMinor = bytes[11];
  return id;
}

AnswerState TestItemAck(const Byte* bytes, std::size_t count) {
  if (count < static_cast<std::size_t>(SysEx::ItemAckBytes)) return AnswerState::Incomplete;
  return HasHeaderAt(bytes) && bytes[4] == SysEx::KindItemAck ? AnswerState::Accepted : AnswerState::Refused;
}

AnswerState TestFirmwareAck(const Byte* bytes, std::size_t count) {
  if (count < static_cast<std::size_t>(SysEx::FirmwareAckBytes)) return AnswerState::Incomplete;
  return bytes[0] == SysEx::Start && bytes[1] == 0x00 && bytes[2] == SysEx::End ? AnswerState::Accepted
                                                                                : AnswerState::Refused;
}

int GetMidiCheck(const Byte* bytes, std::size_t count, std::int64_t blockType, std::int64_t item) {
  const BlockTypeInfo* type = BlockTypeOf(blockType);
  if (type == nullptr || count < static_cast<std::size_t>(type->BytesPerItem)) return 1;
  int bad = 0;
  for (int b = 0; b < type->BlocksPerItem; ++b) {
    const Byte* m = bytes + SysEx::BlockBytes * b;
    if (!HasHeaderAt(m) || m[4] != SysEx::KindBlock || m[5] != SysEx::Model || m[6] != SysEx::BlockMark) bad = 1;
    if (m[7] != blockType) bad = 1;
    if (m[8] != item / 128 || m[9] != item % 128) bad = 1;
    if (m[10] != b) bad = 1;
    for (int i = 11; i <= 42; ++i)
      if (m[i] > 0x7F) bad = 1;
    if (m[43] != BlockChecksum(m + 11)) bad = 1;
  }
  return bad;
}

int GetMidiCheck(const SharedState& state) {
  const std::int64_t n = state.SysExCnt0;
  const std::size_t count = n <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), state.BufferInS.size());
  return GetMidiCheck(state.BufferInS.data(), count, state.MidiTxType, state.MidiTxAddress);
}

int GetMidiCheck() { return GetMidiCheck(Module1); }

int SysExBytesOfEvent(const std::array<Byte, 4>& event, std::int64_t& readingSysEx, Byte out[4]) {
  int first = 0;
  if (readingSysEx == 1 && event[0] >= 0xF8) {
    // A real-time message (clock, active sensing...) may come between the
    // events of a SysEx message; it is not part of the message.
    return 0;
  }
  if (readingSysEx != 1) {
    if (event[0] != SysEx::Start) return 0;  // not the start of a SysEx message
    out[0] = event[0];
    first = 1;
  }
  int n = first;
  for (int i = first; i < 4; ++i) {
    out[n++] = event[i];
    if (event[i] == SysEx::End) {
      readingSysEx = 0;
      return n;
    }
  }
  readingSysEx = 1;
  return n;
}

bool TakeByte(SharedState& state, Byte b, ReceiveResult& result) {
  bool stored = true;
  if (state.SysExCnt1 >= 0 && state.SysExCnt1 < static_cast<std::int64_t>(state.BufferIn.size())) {
    state.BufferIn[static_cast<std::size_t>(state.SysExCnt1)] = b;
    ++state.SysExCnt1;
  } else {
    ++result.DroppedIn;
    stored = false;
  }
  if (state.SysExCnt0 >= 0 && state.SysExCnt0 < static_cast<std::int64_t>(state.BufferInS.size())) {
    state.BufferInS[static_cast<std::size_t>(state.SysExCnt0)] = b;
    ++state.SysExCnt0;
  } else {
    ++result.DroppedStep;
    stored = false;
  }
  if (stored) ++result.Bytes;
  return stored;
}

bool IsEarlierItemAnswer(const Byte* head, std::int64_t blockType, std::int64_t item, bool stepStart) {
  if (!HasHeaderAt(head) || head[4] != SysEx::KindBlock || head[5] != SysEx::Model || head[6] != SysEx::BlockMark)
    return false;
  if (head[7] != blockType || head[8] != ItemHigh(item) || head[9] != ItemLow(item)) return true;
  return stepStart && head[10] != 0;
}

bool CanBeUnitAnswer(const Byte* bytes, int count, bool firmwareAck) {
  if (count >= 4 && bytes[0] == SysEx::Start && HasHeaderAt(bytes)) return true;
  return firmwareAck && count == SysEx::FirmwareAckBytes && TestFirmwareAck(bytes, 3) == AnswerState::Accepted;
}

namespace {
// Whether the first `count` bytes of a head (four at most) are those of the
// unit's header F0 00 5E 13.
bool MayGrowIntoUnitHeader(const Byte* head, int count) {
  return count >= 1 && count <= 4 && head[0] == SysEx::Start &&
         std::equal(head + 1, head + count, SysEx::ManufacturerId.begin());
}
}  // namespace

void OpenMessage::Begin() {
  state_ = State::Held;
  head_[0] = SysEx::Start;
  headBytes_ = 1;
  stepBytes_ = jobBytes_ = 0;
}

void OpenMessage::Take(Byte b, bool end, const AnswerFilter& filter, SharedState& state, ReceiveResult& result) {
  switch (state_) {
    case State::Closed:
    case State::Dropped:
      break;
    case State::Held:
      head_[static_cast<std::size_t>(headBytes_++)] = b;
      if (!end && headBytes_ < 4) return;  // the head spans events
      Judge(end, filter, state, result);
      return;
    case State::Checked:
    case State::Taken:
      TakeJudged(b, end, filter, state, result);
      break;
  }
  if (end) state_ = State::Closed;
}

void OpenMessage::Judge(bool end, const AnswerFilter& filter, SharedState& state, ReceiveResult& result) {
  if (!CanBeUnitAnswer(head_.data(), headBytes_, filter.FirmwareAck)) {
    ++result.Foreign;
    state_ = end ? State::Closed : State::Dropped;
    return;
  }
  // The head's bytes go in now, in a LOAD as the start of the block head.
  state_ = filter.LoadItem ? State::Checked : State::Taken;
  stepAtStart_ = state.SysExCnt0;
  const int count = headBytes_;
  headBytes_ = 0;
  for (int i = 0; i < count; ++i) {
    const Byte b = head_[static_cast<std::size_t>(i)];
    TakeJudged(b, end && i == count - 1, filter, state, result);
  }
  if (end) state_ = State::Closed;
}

void OpenMessage::TakeJudged(Byte b, bool end, const AnswerFilter& filter, SharedState& state,
                             ReceiveResult& result) {
  if (state_ == State::Checked) {
    head_[static_cast<std::size_t>(headBytes_++)] = b;
    if (headBytes_ == static_cast<int>(head_.size())) {
      state_ = State::Taken;
      if (IsEarlierItemAnswer(head_.data(), filter.ItemType, filter.Item, stepAtStart_ == 0)) {
        RemoveBytes(state);
        state_ = end ? State::Closed : State::Dropped;
        return;
      }
    }
  }
  Store(b, state, result);
}

void OpenMessage::Store(Byte b, SharedState& state, ReceiveResult& result) {
  const std::int64_t step = state.SysExCnt0;
  const std::int64_t job = state.SysExCnt1;
  TakeByte(state, b, result);
  stepBytes_ += state.SysExCnt0 - step;
  jobBytes_ += state.SysExCnt1 - job;
}

void OpenMessage::RemoveBytes(SharedState& state) {
  // A step begun afresh since then has already dropped them: the counts
  // only fall.
  state.SysExCnt0 = std::max<std::int64_t>(state.SysExCnt0 - stepBytes_, 0);
  state.SysExCnt1 = std::max<std::int64_t>(state.SysExCnt1 - jobBytes_, 0);
  stepBytes_ = jobBytes_ = 0;
}

void OpenMessage::Cut(const AnswerFilter& filter, SharedState& state) {
  // A head cut before it could be judged put nothing in the buffers; while it
  // can still be the unit's header, though, it may be the start of a block.
  const bool unitHead = state_ == State::Held && MayGrowIntoUnitHeader(head_.data(), headBytes_);
  if (unitHead) stepAtStart_ = state.SysExCnt0;
  if (unitHead || state_ == State::Checked || state_ == State::Taken) {
    const BlockTypeInfo* type = filter.LoadItem ? BlockTypeOf(filter.ItemType) : nullptr;
    if (type != nullptr && stepAtStart_ < type->BytesPerItem) {
      // An item's blocks come back to back: a block cut off among them cuts
      // the whole answer, whose blocks before it leave with it. The step's
      // bytes in BufferIn start behind the accepted items.
      state.SysExCnt0 = 0;
      state.SysExCnt1 = std::min(state.SysExCnt1, state.SysExCnt2);
    } else {
      RemoveBytes(state);
    }
  }
  Forget();
}

void OpenMessage::DropAtSend() {
  state_ = State::Dropped;
  stepBytes_ = jobBytes_ = 0;
}

void OpenMessage::Forget() {
  state_ = State::Closed;
  stepBytes_ = jobBytes_ = 0;
}

namespace {
// The filtered reception of one event.
void FilterEvent(AnswerFilter& filter, const std::array<Byte, 4>& raw, SharedState& state, ReceiveResult& result) {
  // A real-time message (clock, active sensing...) may come between the
  // events of a SysEx message; it is not part of the message.
  if (state.ReadingSysEx == 1 && raw[0] >= 0xF8) return;
  for (const Byte b : raw) {
    if (b == SysEx::Start) {
      // F0 never stands inside a message: one still open lost its end (read
      // away before a send, cut off with the job that was receiving it, or
      // cut off with its last bytes held in front of this F0), and this one
      // is judged on its own rather than taken as that one's rest.
      if (state.ReadingSysEx == 1) filter.Open.Cut(filter, state);
      state.ReadingSysEx = 1;
      filter.Open.Begin();
      continue;
    }
    if (state.ReadingSysEx != 1) {
      // Outside a message: another kind of message, or the rest of one whose
      // start was never judged (read away by the drain before a send, whose
      // last bytes PortMidi then holds in front of the next message's F0).
      continue;
    }
    const bool end = b == SysEx::End;
    if (end) state.ReadingSysEx = 0;
    filter.Open.Take(b, end, filter, state, result);
    if (end) return;  // the bytes behind F7 in the same event are dropped
  }
}
}  // namespace

ReceiveResult ReceiveMidiInput(MidiStream& input, SharedState& state, AnswerFilter* filter) {
  // An overflow or a discard may have ended the message being dropped.
  if (filter && state.ReadingSysEx != 1) filter->Open.Forget();
  ReceiveResult result;
  for (;;) {
    const int waiting = input.Poll();
    if (waiting < 0) {
      result.StreamError = true;
      break;
    }
    // With nothing waiting, one read still goes: it is what reports (and
    // so clears) an overflow that would otherwise shut the input for good.
    MidiEvent event;
    const int read = input.Read(event);
    if (read == MidiBufferOverflow) {
      result.Overflow = true;
      state.ReadingSysEx = 0;
      if (filter) filter->Open.Forget();
      break;
    }
    if (read < 0) result.StreamError = true;
    // A poll that promises an event the read cannot give must not spin the
    // GUI thread; what is still queued is read on the next tick.
    if (read != 1) break;
    ++result.Events;
    const std::array<Byte, 4> raw = {event.RawData[0], event.RawData[1], event.RawData[2], event.RawData[3]};
    if (filter) {
      FilterEvent(*filter, raw, state, result);
      continue;
    }
    Byte bytes[4];
    const int n = SysExBytesOfEvent(raw, state.ReadingSysEx, bytes);
    for (int i = 0; i < n; ++i) TakeByte(state, bytes[i], result);
  }
  return result;
}

bool DiscardMidiInput(MidiStream& input, SharedState& state, int maxEvents) {
  bool overflow = false;
  MidiEvent event;
  for (int i = 0; i < maxEvents; ++i) {
    if (input.Poll() < 0) break;
    const int read = input.Read(event);
    if (read == MidiBufferOverflow) {
      overflow = true;
      state.ReadingSysEx = 0;
      continue;  // the queue takes input again; what came since goes too
    }
    if (read != 1) break;
  }
  return overflow;
}

std::size_t FirstMessageEnd(const Byte* bytes, std::size_t count) {
  const Byte* end = std::find(bytes, bytes + count, SysEx::End);
  return end == bytes + count ? count : static_cast<std::size_t>(end - bytes) + 1;
}

bool HoldsAcceptedAnswer(const Byte* bytes, std::size_t count, AnswerState (*test)(const Byte*, std::size_t)) {
  std::size_t start = 0;
  while (start < count) {
    const std::size_t end = start + FirstMessageEnd(bytes + start, count - start);
    if (bytes[end - 1] != SysEx::End) return false;  // still open
    if (test(bytes + start, end - start) == AnswerState::Accepted) return true;
    start = end;
  }
  return false;
}
