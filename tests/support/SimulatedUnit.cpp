/*
 * Plays the MIDI device for tests: it keeps item memory, takes the editor's messages and hands
 * back replies as four-byte events. Receive sorts a message by its kind, OnBlock gathers blocks
 * until an item can be stored, and Answer builds the reply with whatever faults the test has
 * switched on. Pack cuts replies into events, which go straight to queue_ or wait in held_ with a
 * poll count or a due time. Poll moves what has come due from held_ to queue_, and Read only takes
 * from queue_, so a delayed reply needs a Poll first.
 */
#include "support/SimulatedUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "image/BlockMessage.h"
#include "link/SysExMessages.h"

namespace {
// The size check also lets Receive read the kind in m[4] once this has returned true.
bool HasHeader(const std::vector<Byte>& m) {
  return m.size() >= 5 && m[0] == SysEx::Start && m[1] == SysEx::ManufacturerId[0] &&
         m[2] == SysEx::ManufacturerId[1] && m[3] == SysEx::ManufacturerId[2];
}

// Another maker's message (a universal identity reply) that the editor must skip.
const std::vector<Byte> kForeign = {0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x41, 0x10, 0x00, 0xF7};
}  // namespace

SimulatedUnit::SimulatedUnit() {
  for (int t = 0; t < BlockTypeCount; ++t) {
    const auto& info = BlockTypes[t];
    // LastItem is the highest valid index, hence the + 1. FillPattern walks these sizes, so it can
    // only run afterwards.
    memory_[t].assign(info.LastItem + 1, std::vector<Byte>(info.BlocksPerItem * Mem::BlockDataBytes, 0));
  }
  FillPattern();
}

std::vector<Byte>& SimulatedUnit::Record(int blockType, int item) { return memory_.at(blockType).at(item); }
const std::vector<Byte>& SimulatedUnit::Record(int blockType, int item) const {
  return memory_.at(blockType).at(item);
}

// Values stay within 7 bits. item * 11 repeats mod 128 every 128 items, so item >> 7 is added to
// tell those apart: with seed, t and i at 0, item 0 gives 0 and item 128 gives 1409 & 0x7F = 1.
void SimulatedUnit::FillPattern(int seed) {
  for (int t = 0; t < BlockTypeCount; ++t)
    for (std::size_t item = 0; item < memory_[t].size(); ++item) {
      auto& rec = memory_[t][item];
      for (std::size_t i = 0; i < rec.size(); ++i)
        rec[i] = static_cast<Byte>((seed + t * 37 + item * 11 + i * 3 + (item >> 7)) & 0x7F);
    }
}

// Goes by type, then item, then block, and wraps each slice of BlockDataBytes as a message of its
// own.
std::vector<Byte> SimulatedUnit::DumpImage() const {
  std::vector<Byte> image;
  image.reserve(Mem::DumpBytes);
  for (int t = 0; t < BlockTypeCount; ++t)
    for (std::size_t item = 0; item < memory_[t].size(); ++item)
      for (int b = 0; b < BlockTypes[t].BlocksPerItem; ++b) {
        const auto m = BlockMessage(t, static_cast<int>(item), b, memory_[t][item].data() + b * Mem::BlockDataBytes);
        image.insert(image.end(), m.begin(), m.end());
      }
  return image;
}

const std::vector<std::vector<Byte>>& SimulatedUnit::ForeignMessages() {
  static const std::vector<std::vector<Byte>> messages = [] {
    std::vector<std::vector<Byte>> m = {
        {0xF0, 0x7D, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7},        // non-commercial ID
        kForeign,                                                // another device's identity reply
        {0xF0, 0x00, 0x20, 0x29, 0x02, 0x11, 0xF7},              // extended ID that starts with 00
        {0xF0, 0x00, 0x5E, 0x14, 0x04, 0xF7},                    // a byte away from the unit's ID
        {0xF0, 0xF7},                                            // empty
        {0xF0, 0x01, 0xF7},                                      // as short as a firmware acknowledgement
        {0xF0, 0x7F, 0x7F, 0x04, 0x01, 0x00, 0x40, 0xF7},        // universal real-time: master volume
    };
    std::vector<Byte> dump = {0xF0, 0x43, 0x00, 0x09};  // longer than a block message
    for (int i = 0; i < 60; ++i) dump.push_back(static_cast<Byte>(i));
    dump.push_back(0xF7);
    m.push_back(dump);
    return m;
  }();
  return messages;
}

// One index steps through both lists: the eight SysEx messages and the three common ones pair up
// differently until 24 calls have passed. Bytes left open by a cut answer go out in front, since
// Pack puts them there.
std::vector<MidiEvent> SimulatedUnit::NextForeign() {
  const auto& all = ForeignMessages();
  auto events = Pack(all[foreignIndex_ % all.size()]);
  // MTC quarter frame, song position, tune request in turn.
  static const std::array<std::array<Byte, 4>, 3> common = {
      {{0xF1, 0x20, 0x00, 0x00}, {0xF2, 0x01, 0x02, 0x00}, {0xF6, 0x00, 0x00, 0x00}}};
  MidiEvent e;
  const auto& c = common[foreignIndex_ % common.size()];
  std::copy(c.begin(), c.end(), e.RawData);
  events.push_back(e);
  ++foreignIndex_;
  ++ForeignSent;
  return events;
}

// A fault counter: 0 is off, a positive count is used up one call at a time, and a negative one
// never runs out. A count of 2 gives true, true, false. Asking spends a use, so callers test their
// other conditions first.
bool SimulatedUnit::Use(int& count) {
  if (count == 0) return false;
  if (count > 0) --count;
  return true;
}

// Takes at most `keep` bytes of the message and stops after its F7. Keeping 6 bytes of a longer
// message yields one event and leaves two bytes in heldBytes_; the first two bytes of the next
// message packed then complete that event, as on a real stream.
std::vector<MidiEvent> SimulatedUnit::Pack(const std::vector<Byte>& message, std::size_t keep) {
  std::vector<MidiEvent> events;
  events.reserve((heldBytes_.size() + std::min(keep, message.size())) / 4 + 1);
  std::size_t n = 0;
  auto put = [&](Byte b) {
    if (n % 4 == 0) events.emplace_back();
    events.back().RawData[n++ % 4] = b;
  };
  for (const Byte b : heldBytes_) put(b);
  heldBytes_.clear();
  bool ended = false;
  for (std::size_t i = 0; i < message.size() && i < keep && !ended; ++i) {
    put(message[i]);
    ended = message[i] == SysEx::End;
  }
  // PortMidi sends an event on once it holds four bytes, or at the F7 that
  // ends its message.
  if (!ended && n % 4 != 0) {
    // The unfinished event is taken back, so a caller gets only events that are full or end with
    // F7.
    heldBytes_.assign(events.back().RawData, events.back().RawData + n % 4);
    events.pop_back();
  }
  return events;
}

// With a capacity of 2 the third event is lost and sets overflowed_. Later ones are lost too, even
// after a read has made room, until Read has emptied the queue and reported the overflow. A
// capacity of 0 sets no limit.
void SimulatedUnit::Enqueue(const MidiEvent& event) {
  // PortMidi takes nothing more once it has overflowed, until a read has
  // reported it.
  if (overflowed_) {
    ++LostEvents;
    return;
  }
  if (InputCapacity > 0 && queue_.size() >= InputCapacity) {
    overflowed_ = true;
    ++LostEvents;
    return;
  }
  queue_.push_back(event);
}

void SimulatedUnit::QueueEvent(const std::array<Byte, 4>& raw) {
  MidiEvent e;
  std::copy(raw.begin(), raw.end(), e.RawData);
  Enqueue(e);
}

// Goes into the queue at once, ahead of answers that still wait in held_.
void SimulatedUnit::QueueMessage(const std::vector<Byte>& message) {
  for (const auto& e : Pack(message)) Enqueue(e);
}

std::size_t SimulatedUnit::HeldEvents() const {
  std::size_t n = 0;
  for (const auto& h : held_) n += h.events.size();
  return n;
}

// inMessage_ must be reset along with held_: the rest of a half-delivered message is gone, and
// Poll would otherwise hold the foreign stream back for it. Fault counters and wire times stay as
// they are.
void SimulatedUnit::ClearInput() {
  queue_.clear();
  held_.clear();
  heldBytes_.clear();
  overflowed_ = false;
  inMessage_ = false;
}

// Faults are applied to whole messages first, then foreign traffic is put in front, then the
// result is cut and given its way of delivery. itemAnswer limits the block faults to item replies,
// so an acknowledgement does not spend their counts.
void SimulatedUnit::Answer(std::vector<std::vector<Byte>> messages, bool itemAnswer) {
  if (Use(Silent)) return;
  if (itemAnswer && messages.size() >= 2 && Use(SwapBlocks)) std::swap(messages[messages.size() - 2], messages.back());
  if (itemAnswer && CorruptBlock >= 0 && static_cast<std::size_t>(CorruptBlock) < messages.size()) {
    auto& m = messages[static_cast<std::size_t>(CorruptBlock)];
    // One more than the right sum, kept to 7 bits, so the block arrives well formed but fails its
    // checksum.
    if (Use(CorruptChecksum)) m[43] = static_cast<Byte>((m[43] + 1) & 0x7F);
    if (Use(CorruptData)) {
      // Bit 7 keeps the sum mod 128; a byte that would turn into F7 would cut
      // the message instead, so another one is taken.
      for (int i = 11; i <= 42; ++i)
        if ((m[i] | 0x80) != SysEx::End) {
          m[i] |= 0x80;
          break;
        }
    }
  }
  if (RewriteAnswer)
    for (auto& m : messages) RewriteAnswer(m);

  // The burst comes just before the answer and goes the same way.
  std::vector<MidiEvent> events;
  if (Use(Flood)) {
    // The loop ends only above the capacity, so the burst alone is more than an empty queue can
    // take: for 1000 it takes 334 messages of three events, 1002 in all.
    const std::size_t capacity = InputCapacity > 0 ? InputCapacity : 1000;
    while (events.size() <= capacity) {
      const auto foreign = Pack(kForeign);
      events.insert(events.end(), foreign.begin(), foreign.end());
    }
  }
  if (Use(ForeignFirst)) {
    const auto foreign = Pack(kForeign);
    events.insert(events.end(), foreign.begin(), foreign.end());
  }
  const bool burst = Use(ForeignBurst);
  for (int i = 0; burst && i < ForeignBurstSize; ++i) {
    const auto foreign = NextForeign();
    events.insert(events.end(), foreign.begin(), foreign.end());
  }
  // A cut answer keeps its first PartialBytes bytes; the message cut in two
  // is left open.
  std::size_t room = Use(Partial) ? static_cast<std::size_t>(std::max(0, PartialBytes)) : SIZE_MAX;
  for (auto& m : messages) {
    // With PartialBytes at 50 and 45-byte blocks, room goes from 50 to 5 to 0: the first block is
    // whole, the second keeps five bytes and a third is never packed.
    if (room == 0) break;
    if (burst && &m != &messages.front()) {
      const auto foreign = NextForeign();
      events.insert(events.end(), foreign.begin(), foreign.end());
    }
    const auto packed = Pack(m, room);
    room = m.size() > room ? 0 : room - m.size();
    events.insert(events.end(), packed.begin(), packed.end());
  }
  const bool straggle = Use(Straggle);
  // The first way that applies wins: wire timing, a delay on the clock, a count of polls, behind
  // replies already waiting, or directly into the queue.
  if (OnWire()) {
    Transmit(events, requestCame_ + static_cast<double>(AnswerDelayMs ? AnswerDelayMs() : 0));
  } else if (Clock && (AnswerDelayMs || straggle)) {
    const std::int64_t due = Clock() + (AnswerDelayMs ? AnswerDelayMs() : 0);
    std::vector<MidiEvent> last;
    // The last event is held separately, StraggleMs behind the rest, so the reply's end arrives
    // late.
    if (straggle && !events.empty()) {
      last.push_back(events.back());
      events.pop_back();
    }
    held_.push_back(Held{0, due, true, std::move(events)});
    if (!last.empty()) held_.push_back(Held{0, due + StraggleMs, true, std::move(last)});
  } else if (LatePolls > 0) {
    held_.push_back(Held{LatePolls, 0, false, std::move(events)});
  } else if (!held_.empty()) {
    held_.push_back(Held{0, 0, false, std::move(events)});  // behind the answers still on the way
  } else {
    for (const auto& e : events) Enqueue(e);
  }
}

namespace {
// Bytes an input event stands for on the wire: up to its F7, one to three
// for a system-common message, else four.
int WireBytes(const MidiEvent& e) {
  // An F7 is looked for first, because it ends the message wherever it stands; the bytes after it
  // are only padding.
  for (int i = 0; i < 4; ++i)
    if (e.RawData[i] == SysEx::End) return i + 1;
  switch (e.RawData[0]) {
    case 0xF1: case 0xF3: return 2;
    case 0xF2: return 3;
    case 0xF6: return 1;
    default: return 4;
  }
}
}  // namespace

// Each event is held by itself until its last byte has crossed, starting when the wire is free. At
// 3125 bytes a second, three full events from time 0 end at 1.28, 2.56 and 3.84 ms and come due at
// 2, 3 and 4. The exact time is carried on, so rounding up does not add up.
void SimulatedUnit::Transmit(const std::vector<MidiEvent>& events, double due) {
  const double msPerByte = 1000.0 / WireBytesPerSecond;
  double t = std::max(due, inWireFree_);
  for (const auto& e : events) {
    t += WireBytes(e) * msPerByte;
    // Under four bytes means an F7 or a system-common message, both complete; a full event ends
    // its message only with F7 in last place. Poll uses this to keep foreign messages from cutting
    // in.
    const bool ends = WireBytes(e) < 4 || e.RawData[3] == SysEx::End;
    held_.push_back(Held{0, static_cast<std::int64_t>(std::ceil(t)), true, {e}, ends});
  }
  inWireFree_ = t;
}

void SimulatedUnit::SendOnWire(const std::vector<Byte>& message) {
  if (!OnWire()) {
    QueueMessage(message);
    return;
  }
  Transmit(Pack(message), static_cast<double>(Clock()));
}

// Bytes 7 to 10 hold the type, the item as two 7-bit halves (2 and 5 make 261) and the block
// number; data fills 11 to 42, the checksum 43. Memory changes only once all blocks of an item are
// in, so a broken transfer leaves the old record whole.
void SimulatedUnit::OnBlock(const std::vector<Byte>& m) {
  bool good = m.size() == static_cast<std::size_t>(SysEx::BlockBytes) && m[44] == SysEx::End;
  const BlockTypeInfo* type = good ? BlockTypeOf(m[7]) : nullptr;
  const int item = good ? m[8] * 128 + m[9] : -1;
  // A message of the wrong length leaves type null, and testing that first keeps m[10] from being
  // read.
  if (type == nullptr || item > type->LastItem || m[10] >= type->BlocksPerItem) good = false;
  if (good) {
    for (int i = 11; i <= 42; ++i)
      if (m[i] > 0x7F) good = false;
    if (m[43] != BlockChecksum(m.data() + 11)) good = false;
  }
  if (!good) {
    ++BadBlocks;
    pendingBlocks_.clear();
    return;
  }
  // Blocks of one item come back to back, block 0 first.
  if (m[10] == 0) pendingBlocks_.clear();
  if (!pendingBlocks_.empty()) {
    const auto& first = pendingBlocks_.front();
    // The block number must equal the count collected so far: after blocks 0 and 1 only block 2 of
    // the same item fits.
    if (first[7] != m[7] || first[8] != m[8] || first[9] != m[9] || pendingBlocks_.size() != m[10]) {
      ++BadBlocks;
      pendingBlocks_.clear();
      return;
    }
  } else if (m[10] != 0) {
    ++BadBlocks;
    return;
  }
  pendingBlocks_.push_back(m);
  if (static_cast<int>(pendingBlocks_.size()) < type->BlocksPerItem) return;

  auto& rec = memory_[m[7]][static_cast<std::size_t>(item)];
  for (int b = 0; b < type->BlocksPerItem; ++b)
    std::copy(pendingBlocks_[b].begin() + 11, pendingBlocks_[b].begin() + 43, rec.begin() + b * Mem::BlockDataBytes);
  pendingBlocks_.clear();
  ++ItemsStored;
  // Sent only after the store, so an acknowledgement means that the record already holds the new
  // data.
  Answer({{SysEx::Start, SysEx::ManufacturerId[0], SysEx::ManufacturerId[1], SysEx::ManufacturerId[2],
           SysEx::KindItemAck, SysEx::End}},
         false);
}

void SimulatedUnit::Receive(const std::vector<Byte>& message) {
  if (OnReceive) OnReceive(message);
  Received.push_back(message);
  if (OnWire()) {
    // The message starts once the earlier ones have crossed, and Answer counts its delay from the
    // arrival of the last byte, requestCame_.
    outWireFree_ = std::max(static_cast<double>(Clock()), outWireFree_) +
                   static_cast<double>(message.size()) * 1000.0 / WireBytesPerSecond;
    requestCame_ = outWireFree_;
  }
  if (Echo) QueueMessage(message);
  const auto& m = message;
  // Comes before the header check, so in this mode every message counts as a firmware line and is
  // acknowledged, whatever it holds.
  if (FirmwareMode) {
    FirmwareLines.push_back(m);
    Answer({{SysEx::Start, 0x00, SysEx::End}}, false);
    return;
  }
  if (!HasHeader(m)) {
    ++Unknown;
    return;
  }
  // A case that recognises its message returns; a break leads to the Unknown count below. A
  // damaged block counts in BadBlocks instead, as OnBlock has taken it.
  switch (m[4]) {
    case SysEx::KindIdentityRequest:
      if (m.size() != static_cast<std::size_t>(SysEx::IdentityRequestBytes)) break;
      ++IdentityRequests;
      Answer({{SysEx::Start, SysEx::ManufacturerId[0], SysEx::ManufacturerId[1], SysEx::ManufacturerId[2],
               SysEx::KindIdentityReply, SysEx::Model, SerialLetter, static_cast<Byte>(Serial1),
               static_cast<Byte>(Serial2), static_cast<Byte>(Serial3), static_cast<Byte>(FirmwareMajor),
               static_cast<Byte>(FirmwareMinor), 0x00, SysEx::End}},
             false);
      return;
    case SysEx::KindDumpEnd:
      if (m.size() != static_cast<std::size_t>(SysEx::DumpEndBytes)) break;
      ++DumpEnds;
      // An item whose blocks have not all come is dropped here, and no answer is sent.
      pendingBlocks_.clear();
      return;
    case SysEx::KindBlock:
      if (m.size() < 7 || m[5] != SysEx::Model) break;
      if (m[6] == SysEx::BlockMark) {
        OnBlock(m);
        return;
      }
      if (m[6] == SysEx::ItemRequestMark && m.size() == static_cast<std::size_t>(SysEx::ItemRequestBytes)) {
        const BlockTypeInfo* type = BlockTypeOf(m[7]);
        const int item = m[8] * 128 + m[9];
        if (type == nullptr || item > type->LastItem) break;
        ++ItemRequests;
        std::vector<std::vector<Byte>> blocks;
        const auto& rec = memory_[m[7]][static_cast<std::size_t>(item)];
        for (int b = 0; b < type->BlocksPerItem; ++b)
          blocks.push_back(BlockMessage(m[7], item, b, rec.data() + b * Mem::BlockDataBytes));
        Answer(std::move(blocks), true);
        return;
      }
      break;
    default:
      break;
  }
  ++Unknown;
}

int SimulatedUnit::Poll() {
  // A failing poll returns before anything moves, so waiting answers do not count it as one of
  // their polls.
  if (PollErrors > 0) {
    --PollErrors;
    return -10000;
  }
  // Answers held back for a late reply come due one poll at a time, or at
  // their time on the clock; an answer waits for the ones before it.
  for (auto& h : held_)
    if (!h.clocked) --h.polls;
  const std::int64_t now = Clock ? Clock() : 0;
  for (;;) {
    const bool answerDue =
        !held_.empty() && (held_.front().clocked ? held_.front().due <= now : held_.front().polls <= 0);
    const bool foreignDue = ForeignStreamDue(now);
    if (!answerDue && !foreignDue) break;
    // Whole messages in the order they came due: a merge box never cuts one
    // message with another.
    // Nor does it cut one that is still crossing the unit's wire.
    if (!answerDue && inMessage_) break;
    // When both are due the earlier goes first, and the answer on a tie. An answer already begun,
    // or one that waits by polls, goes ahead of the stream.
    if (answerDue && (inMessage_ || !foreignDue || !held_.front().clocked || held_.front().due <= foreignNext_)) {
      for (const auto& e : held_.front().events) Enqueue(e);
      inMessage_ = !held_.front().endsMessage;
      held_.pop_front();
    } else {
      for (const auto& e : NextForeign()) Enqueue(e);
      // Steps by the period rather than from now, so a late poll catches up: from 100 with period
      // 10, a poll at 125 sends those of 100, 110 and 120. At least 1 is added, or the loop would
      // not end.
      foreignNext_ += std::max<std::int64_t>(ForeignPeriodMs, 1);
    }
  }
  // As Pm_Poll: an overflow that is not yet reported does not count as input.
  return queue_.empty() ? 0 : 1;
}

// A negative start turns the stream off and a negative end leaves it open. The end itself is
// excluded: from 100 until 120 with period 10, messages come at 100 and 110.
bool SimulatedUnit::ForeignStreamDue(std::int64_t now) {
  if (ForeignFromMs < 0) return false;
  if (foreignNext_ < ForeignFromMs) foreignNext_ = ForeignFromMs;
  return foreignNext_ <= now && (ForeignUntilMs < 0 || foreignNext_ < ForeignUntilMs);
}

// Returns 1 with an event, 0 when there is none, or a negative error. A simulated read error takes
// nothing from the queue, so the events can still be read afterwards.
int SimulatedUnit::Read(MidiEvent& event) {
  if (ReadErrors > 0) {
    --ReadErrors;
    return -10000;  // pmHostError
  }
  if (queue_.empty()) {
    // As Pm_Read: once the events from before the overflow are read, the
    // next read reports it, and the queue takes events again.
    if (overflowed_) {
      overflowed_ = false;
      ++OverflowsReported;
      if (OnOverflowReported) OnOverflowReported();
      return MidiBufferOverflow;
    }
    return 0;
  }
  event = queue_.front();
  queue_.pop_front();
  return 1;
}

// Compares as many bytes as the unit's record has, and a record the editor cannot supply counts as
// a mismatch.
bool SimulatedUnit::MemoryMatches(SharedState& editor) const {
  for (int t = 0; t < BlockTypeCount; ++t)
    for (int item = 0; item <= BlockTypes[t].LastItem; ++item) {
      const Byte* ours = Codec::RecordData(t, item, editor);
      const auto& theirs = Record(t, item);
      if (ours == nullptr || !std::equal(theirs.begin(), theirs.end(), ours)) return false;
    }
  return true;
}
