#pragma once
// The SysEx messages exchanged with the TAVRIN and the tests that decide
// whether an answer from the unit is taken. No widgets: the send and receive
// timers call these, and the tests call them directly.
//
// Every message but a firmware line starts with the header F0 00 5E 13 and
// ends at its first F7.

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/BlockMessage.h"
#include "model/Module1.h"

namespace SysEx {
constexpr Byte Start = 0xF0;
constexpr Byte End = 0xF7;
constexpr std::array<Byte, 3> ManufacturerId = {0x00, 0x5E, 0x13};

// Byte 4 of a message, after the header.
constexpr Byte KindBlock = 0x00;  // followed by 08 and 7F (block) or 7E (item request)
constexpr Byte KindIdentityRequest = 0x01;
constexpr Byte KindIdentityReply = 0x02;
constexpr Byte KindItemAck = 0x04;
constexpr Byte KindDumpEnd = 0x05;
constexpr Byte Model = 0x08;  // byte 5 of block messages, item requests and identity replies
constexpr Byte BlockMark = 0x7F;
constexpr Byte ItemRequestMark = 0x7E;

constexpr int IdentityRequestBytes = 6;
constexpr int IdentityReplyBytes = 14;
constexpr int ItemRequestBytes = 11;
constexpr int BlockBytes = 45;
constexpr int ItemAckBytes = 6;  // the shortest acknowledgement: F0 00 5E 13 04 F7
constexpr int DumpEndBytes = 6;
constexpr int FirmwareAckBytes = 3;  // F0 00 F7
constexpr int FirmwareLineMaxBytes = 51;

// Firmware 2.00 (major * 100 + minor) is the oldest the editor works with.
constexpr int OldestUsableFirmware = 200;
}  // namespace SysEx

// The six block types of the unit's memory, in memory order, as the link
// walks them; derived from the dump image layout.
struct BlockTypeInfo {
  int LastItem;       // items are numbered 0 .. LastItem
  int BlocksPerItem;  // block messages of one item
  int BytesPerItem;   // BlocksPerItem * 45
};
constexpr int BlockTypeCount = Codec::BlockTypeCount;  // 0 preset, 1 song, 2 set, 3 switch, 4 page titles, 5 global
constexpr std::array<BlockTypeInfo, BlockTypeCount> BlockTypes = [] {
  std::array<BlockTypeInfo, BlockTypeCount> types{};
  for (int t = 0; t < BlockTypeCount; ++t)
    types[t] = {Codec::ItemCount[t] - 1, Codec::BlocksPerItem[t], Codec::SyxRowBytes(t)};
  return types;
}();
// The entry of a block type, or nullptr for anything outside 0..5.
const BlockTypeInfo* BlockTypeOf(std::int64_t blockType);
// 1243 items, 3892 block messages, 175140 bytes in a whole memory.
constexpr int ItemsInMemory = 1243;

// Item numbers travel as two 7-bit bytes, high first.
constexpr Byte ItemHigh(std::int64_t item) { return static_cast<Byte>((item / 128) & 0x7F); }
constexpr Byte ItemLow(std::int64_t item) { return static_cast<Byte>(item % 128); }

// ---- Messages the editor sends -------------------------------------------

// F0 00 5E 13 01 F7
std::vector<Byte> IdentityRequest();
// F0 00 5E 13 00 08 7E type itemHigh itemLow F7
std::vector<Byte> ItemRequest(int blockType, int item);
// The 45-byte block message carrying `data` (32 bytes, each 0..7F): header,
// 00 08 7F, type, item high, item low, block index, data, checksum, F7.
std::vector<Byte> BlockMessage(int blockType, int item, int blockIndex, const Byte* data);
// F0 00 5E 13 05 F7
std::vector<Byte> DumpEnd();
// Sum of 32 data bytes mod 128.
Byte BlockChecksum(const Byte* data);

// ---- Answers the editor accepts ------------------------------------------

// The unit's identity as its reply tells it.
struct UnitIdentity {
  Byte SerialLetter = 0;  // character code
  int Serial1 = 0;
  int Serial2 = 0;  // always 8 in an accepted reply
  int Serial3 = 0;
  int FirmwareMajor = 0;
  int FirmwareMinor = 0;  // hundredths: 2.05 is major 2, minor 5

  // Firmware 2.00 or later.
  bool FirmwareUsable() const;
  // "S/N A120834  v2.05 is connected ..."
  QString StatusText() const;
};

// `count` bytes received from `bytes`. Complete once 14 bytes are in; the
// bytes behind the first 14 are not looked at.
enum class AnswerState { Incomplete, Refused, Accepted };
AnswerState TestIdentityReply(const Byte* bytes, std::size_t count);
// The identity of an accepted reply, nothing otherwise (also when incomplete).
std::optional<UnitIdentity> ReadIdentityReply(const Byte* bytes, std::size_t count);

// Item acknowledgement: complete at 6 bytes; bytes 1..3 the manufacturer ID
// and byte 4 = 04. Bytes 0 and 5 on are not tested.
AnswerState TestItemAck(const Byte* bytes, std::size_t count);

// Firmware acknowledgement: complete at 3 bytes; F0 00 F7.
AnswerState TestFirmwareAck(const Byte* bytes, std::size_t count);

// Item acceptance for LOAD: the first BytesPerItem bytes of `bytes` as the
// item's block messages. 0 when accepted, 1 when refused (also when fewer
// bytes than the item's are given, or the block type is not 0..5). Byte 0
// and byte 44 of each message are not tested.
int GetMidiCheck(const Byte* bytes, std::size_t count, std::int64_t blockType, std::int64_t item);
// The same on the shared state: BufferInS (SysExCnt0 bytes), MidiTxType,
// MidiTxAddress. Changes nothing.
int GetMidiCheck(const SharedState& state);
int GetMidiCheck();  // on Module1

// ---- Reception -----------------------------------------------------------

// The SysEx bytes of one input event (four bytes as PortMidi delivers them),
// following `readingSysEx` (1 inside a message): inside a message the bytes
// up to and including the first F7; outside one, an event whose first byte
// is F0 starts a message and gives its bytes up to the first F7; any other
// event outside a message gives nothing, and so does a real-time message
// (first byte F8 to FF) between the events of a message. Writes the bytes to `out` and
// returns how many (0..4); updates `readingSysEx`.
int SysExBytesOfEvent(const std::array<Byte, 4>& event, std::int64_t& readingSysEx, Byte out[4]);

// What one drain of the input queue did.
struct ReceiveResult {
  int Events = 0;         // events read
  int Bytes = 0;          // bytes taken into the buffers
  int DroppedIn = 0;      // bytes that found BufferIn full
  int DroppedStep = 0;    // bytes that found BufferInS full
  bool StreamError = false;  // Poll or Read gave a negative result
  // The input queue had overflowed: bytes were lost after those taken, so an
  // answer in progress is cut (the drain stops there).
  bool Overflow = false;
  int Foreign = 0;  // messages of other devices dropped by the filter
};

// Whether a message whose head is `bytes` (its F0 and the three bytes behind
// it, fewer when its F7 came among them) can be the unit's answer to a step.
// The unit's own messages, with the header F0 00 5E 13, always can: they are
// judged, and refused when they are of the wrong kind or fail their tests.
// The firmware acknowledgement F0 00 F7 carries no manufacturer ID and can
// answer only a firmware line (`firmwareAck`). Anything else comes from
// another device on the same input: another manufacturer (also one whose
// extended ID starts with 00), a universal message, an empty message.
bool CanBeUnitAnswer(const Byte* bytes, int count, bool firmwareAck);

// What reception lets into the buffers while a job runs: only messages that
// CanBeUnitAnswer; every other message is dropped whole, from its F0 to its
// F7, whichever ticks its events come in, and counts for nothing.
//
// An F0 always starts a message, wherever it stands in an event, since F0
// never stands inside one: a message still open then lost its end. PortMidi
// packs a message's bytes four to an event and holds the last bytes of one
// that never ended until more SysEx comes, so the next message's F0 may
// stand behind them in the same event (02 08 41 F0). The open message is cut
// there: it can never be a whole answer, so the bytes it put in the buffers
// leave them again, and no message is ever taken as its rest. The same F0
// starts a message where none is open to the filter, because the drain
// before a send read the cut one's start away: the bytes in front of it are
// that message's rest and are dropped. The new message may then begin late
// in an event, so its head is held back until its four bytes (or its F7)
// have come, and only then judged.
//
// In a LOAD the unit's own block messages may answer an earlier send: after
// an item went out more than once, its other answers come behind the one
// taken, into the next items' steps. A block message that names another
// item than the one requested (`Item` of `ItemType`), or one of its blocks
// other than block 0 at the start of the step, is such a late answer: it is
// neither the answer nor a refusal. It leaves the buffers again once its
// first 11 bytes are in, and the rest of it is dropped. A block cut off
// within the item's length of the step cuts the whole answer: the step's
// bytes leave with it (BufferIn keeps the SysExCnt2 bytes of accepted items).
// So does a block cut in its head, before that could be judged, while the
// head can still be the unit's (F0, F0 00 or F0 00 5E): the resend's whole
// answer may follow it. Another device's head never can, and its message
// cut between the blocks of an answer takes nothing.
//
// What the filter knows of the message open on the input is an OpenMessage;
// the engine drops it at every send.
struct AnswerFilter;

// The message open on the input, as the answer filter sees it, and where its
// bytes went. Whether the input stands inside a message is ReadingSysEx,
// which only an F0 the filter began sets in a job. The states:
//   Closed   no message is open to the filter: between messages, or after an
//            overflow lost one's rest. The bytes of a message it never saw
//            begin are dropped.
//   Held     its F0 has come; its head (the F0 and up to three bytes more) is
//            held back, out of the buffers, until it is whole or its F7
//            comes, and is then judged (CanBeUnitAnswer).
//   Checked  in a LOAD: judged as the unit's and taken, while its first 11
//            bytes are kept to tell whether it answers an earlier send.
//   Taken    judged as the unit's (or as the firmware acknowledgement): its
//            bytes go to the buffers.
//   Dropped  its rest is dropped: another device's message, an earlier
//            send's answer, or one still open when a step went out.
// While Checked or Taken it counts what it put in BufferInS and BufferIn, so
// that a cut takes exactly that out again. Its F7 closes it.
class OpenMessage {
 public:
  enum class State { Closed, Held, Checked, Taken, Dropped };

  bool Dropping() const { return state_ == State::Dropped; }

  // An F0: a new message begins, its head held back. Any message still
  // open must have been cut first.
  void Begin();
  // One byte of the message behind its F0 (`end` for its F7).
  void Take(Byte b, bool end, const AnswerFilter& filter, SharedState& state, ReceiveResult& result);
  // The message lost its end (an F0 came inside it): it can never answer, so
  // what it put in the buffers leaves them again; in a LOAD a block cut
  // within the item's length takes the step's bytes with it, also when only
  // a head that may be the unit's came.
  void Cut(const AnswerFilter& filter, SharedState& state);
  // A step goes out while the message is open: what is left of it cannot
  // answer what had not gone out yet, and what it took left the buffers with
  // the step's bytes.
  void DropAtSend();
  // The input lost the message (an overflow, in a drain or in the drain
  // before a send): nothing more of it comes.
  void Forget();

 private:
  void Judge(bool end, const AnswerFilter& filter, SharedState& state, ReceiveResult& result);
  void TakeJudged(Byte b, bool end, const AnswerFilter& filter, SharedState& state, ReceiveResult& result);
  void Store(Byte b, SharedState& state, ReceiveResult& result);
  void RemoveBytes(SharedState& state);

  State state_ = State::Closed;
  // Its first bytes: the head while Held, the block head while Checked.
  std::array<Byte, 11> head_{};
  int headBytes_ = 0;
  // What it put in BufferInS and BufferIn, and the step's bytes in front of it.
  std::int64_t stepBytes_ = 0;
  std::int64_t jobBytes_ = 0;
  std::int64_t stepAtStart_ = 0;
};

// What a job's step lets in, and the message open on its input.
struct AnswerFilter {
  bool FirmwareAck = false;  // the job sends firmware lines
  bool LoadItem = false;     // the job requests items
  std::int64_t ItemType = 0;
  std::int64_t Item = 0;
  OpenMessage Open;
};

// Whether the first 11 bytes of a message make it a block message that
// answers an earlier send rather than the request for `item` of `blockType`;
// `stepStart` when it is the first message of the step.
bool IsEarlierItemAnswer(const Byte* head, std::int64_t blockType, std::int64_t item, bool stepStart);

class MidiStream;
// Stores one byte at BufferIn(SysExCnt1) and BufferInS(SysExCnt0) and counts
// it, in each buffer only while it has room: a full buffer drops the byte
// and its counter stays at the buffer's size. Returns false when a buffer
// dropped it.
bool TakeByte(SharedState& state, Byte b, ReceiveResult& result);
// Reads every waiting event from `input` and takes its SysEx bytes. A
// negative Poll or Read, or a Read that gives no event, ends the drain for
// this tick (the events stay queued for the next one). Once Poll says no
// input it still reads once: an overflowed queue takes nothing more until a
// read reports the overflow, and the poll never does. A reported overflow
// ends the drain with Overflow set and ReadingSysEx at 0 (the message in
// progress lost its rest).
//
// A full buffer drops only bytes behind the ones it holds, and every answer
// is judged on the first bytes of its step (the identity reply on 14, an item
// acknowledgement on 6, a LOAD item on its 180 or 90, a firmware
// acknowledgement on 3), so a drop never changes what is judged: DroppedIn
// and DroppedStep tell of foreign traffic, not of a wrong answer, and a
// caller that refused on them would refuse good answers. After a drop
// SysExCnt0 no longer equals the bytes the step added to BufferIn: a refused
// LOAD item puts SysExCnt1 back to its value at the step's start rather than
// subtract SysExCnt0.
//
// With a `filter`, the messages it refuses never reach the buffers or the
// counters, and an F0 starts a message wherever it stands in an event (see
// AnswerFilter). Without one, bytes are taken as SysExBytesOfEvent reads
// them, a message starting only at an event's first byte; the jobs always
// receive through their filter.
ReceiveResult ReceiveMidiInput(MidiStream& input, SharedState& state, AnswerFilter* filter = nullptr);

// Reads and throws away every waiting event, with the one read more that
// clears an overflow. At most `maxEvents` events, so that a stream that
// keeps sending cannot hold the caller. Returns whether an overflow was
// reported (ReadingSysEx is then set to 0).
bool DiscardMidiInput(MidiStream& input, SharedState& state, int maxEvents);

// Where the first message of `bytes` ends: the index behind its first F7, or
// `count` when no message has ended yet.
std::size_t FirstMessageEnd(const Byte* bytes, std::size_t count);
// Whether `bytes` holds a whole message (one ended by F7) that `test`
// accepts; each message is tested from its first byte on its own.
bool HoldsAcceptedAnswer(const Byte* bytes, std::size_t count, AnswerState (*test)(const Byte*, std::size_t));
