#pragma once
// A TAVRIN on the far side of the MIDI cable, written from the protocol, for
// tests. It runs synchronously: whatever the editor writes is answered into
// the input queue at once (or after a number of polls when told to answer
// late), so a test drives the timer handlers directly and never waits.
//
// Answers arrive as PortMidi delivers SysEx: consecutive events of four
// bytes, the event holding F7 padded with zeros. The bytes of an event that
// a message left unfinished (an answer cut off) are held, as PortMidi holds
// them, until more SysEx comes: the next message's F0 then stands behind
// them in the same event (02 08 41 F0), whoever sends it. The input queue
// behaves as PortMidi's: it holds InputCapacity events; an event that finds
// it full is lost and sets the overflow, which refuses every further event
// until a read of the emptied queue reports it (the poll never does). The
// queue lives on the cable's side: opening the input again does not empty
// it.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "link/MidiKit.h"
#include "model/Module1.h"

class SimulatedUnit {
 public:
  SimulatedUnit();

  // ---- Memory: one record per item, BlocksPerItem * 32 bytes, 7-bit. ----
  std::vector<Byte>& Record(int blockType, int item);
  const std::vector<Byte>& Record(int blockType, int item) const;
  // Every record filled with a pattern that differs per type, item and byte.
  void FillPattern(int seed = 0);
  // The whole memory as the editor's dump image (175140 bytes).
  std::vector<Byte> DumpImage() const;
  // Whether the editor's memory images hold exactly this unit's records.
  bool MemoryMatches(SharedState& editor) const;

  // ---- Identity (answer to the identity request). ----
  Byte SerialLetter = 'A';
  int Serial1 = 12;
  int Serial2 = 8;  // the editor accepts only 8 here
  int Serial3 = 34;
  int FirmwareMajor = 2;
  int FirmwareMinor = 5;
  // Reports firmware 1.99.
  void ReportOldFirmware() {
    FirmwareMajor = 1;
    FirmwareMinor = 99;
  }

  // ---- Fault switches. A count N > 0 applies to the next N answers (or
  // item answers) and then runs out; -1 applies to every one; 0 is off. ----
  int Silent = 0;          // answers not sent at all
  int LatePolls = 0;       // every answer becomes visible only after this many polls
  // Answers on a virtual clock: with both set, each answer becomes visible
  // AnswerDelayMs() milliseconds of Clock() after the message it answers
  // (Received.back()) came in. Answers never overtake one another.
  std::function<std::int64_t()> Clock;
  std::function<std::int64_t()> AnswerDelayMs;
  int Flood = 0;           // answers preceded by a burst of another maker's SysEx, more
                           // than InputCapacity events: the queue overflows and the
                           // answer itself is lost
  int Partial = 0;         // answers cut after PartialBytes bytes, leaving a message open; of
                           // the open message only its whole four-byte events arrive, the
                           // bytes of its last, unfinished event are held
  int PartialBytes = 0;
  int CorruptChecksum = 0; // item answers: the checksum of block CorruptBlock is off by one
  int CorruptData = 0;     // item answers: a data byte of block CorruptBlock gets bit 7 set
                           // (the checksum still matches: sums are taken mod 128)
  int CorruptBlock = 0;
  int SwapBlocks = 0;      // item answers: the last two blocks change places
  int ForeignFirst = 0;    // answers preceded by another maker's SysEx message
  // Other devices on the same input, as a merge box passes them on: answers
  // preceded by ForeignBurstSize messages of other devices, with one more
  // between the answer's own messages, and a system-common message (it
  // passes the input filter) behind each of them.
  int ForeignBurst = 0;
  int ForeignBurstSize = 12;
  // A stream of other devices' messages on the clock, whatever the unit
  // does: one every ForeignPeriodMs from ForeignFromMs on, until
  // ForeignUntilMs; answers due in between come between its messages.
  std::int64_t ForeignFromMs = -1;
  std::int64_t ForeignUntilMs = -1;
  std::int64_t ForeignPeriodMs = 3;  // an 8-byte message takes 2.56 ms at DIN speed
  int ForeignSent = 0;     // messages of other devices put on the input
  // Answers whose last event (of a block message: its F7 alone) comes
  // StraggleMs after the rest; needs Clock.
  int Straggle = 0;
  std::int64_t StraggleMs = 10;
  bool Echo = false;       // every message received is sent back first, as a MIDI thru would
  // A 5-pin DIN cable (needs Clock): every byte takes 1000 /
  // WireBytesPerSecond ms on the wire, each way. The unit sees a message of
  // the editor once its last byte has crossed and answers AnswerDelayMs
  // after that; each input event comes once its last byte has crossed; and
  // what goes on the input wire (the unit's answers, SendOnWire) waits for
  // what is already on it, so answers due together follow one another. 0:
  // no wire time.
  static constexpr int DinBytesPerSecond = 3125;  // 31250 baud, ten bits a byte
  int WireBytesPerSecond = 0;
  // Another device's message on a shared input wire (a merge box), from now
  // on: whatever the unit sends after it comes behind it.
  void SendOnWire(const std::vector<Byte>& message);
  // Changes each answer message before it is sent (after the switches above).
  std::function<void(std::vector<Byte>&)> RewriteAnswer;

  // Firmware mode: every message received is a firmware line, kept and
  // acknowledged with F0 00 F7.
  bool FirmwareMode = false;

  // Stream faults of the input side: the next N polls or reads fail with a
  // negative result (a host error, not an overflow).
  int PollErrors = 0;
  int ReadErrors = 0;

  // Events the input queue holds; 0 holds any number. The kit sets the
  // buffer size that the input is opened with.
  std::size_t InputCapacity = 0;
  bool Overflowed() const { return overflowed_; }
  int LostEvents = 0;     // events refused by a full or overflowed queue
  int OverflowsReported = 0;
  // Runs with each message from the editor before the unit looks at it.
  std::function<void(const std::vector<Byte>&)> OnReceive;
  // Runs when a read has reported an overflow: the queue takes input again,
  // and what reaches it now stands behind the overflow.
  std::function<void()> OnOverflowReported;

  // ---- What the editor sent. ----
  std::vector<std::vector<Byte>> Received;       // every message, as written
  std::vector<std::vector<Byte>> FirmwareLines;  // in firmware mode
  int IdentityRequests = 0;
  int ItemRequests = 0;
  int ItemsStored = 0;  // items received whole and valid, stored and acknowledged
  int BadBlocks = 0;    // received block messages that failed their tests
  int DumpEnds = 0;
  int Unknown = 0;      // messages the unit does not understand

  // ---- The wire. ----
  // One message from the editor (the bytes up to and including its first F7).
  void Receive(const std::vector<Byte>& message);
  int Poll();  // 1 while events wait, 0 when none, negative on a poll fault
  int Read(MidiEvent& event);
  std::size_t QueuedEvents() const { return queue_.size(); }
  std::size_t HeldEvents() const;
  // Bytes of an unfinished event that wait for more SysEx (0 to 3).
  std::size_t HeldBytes() const { return heldBytes_.size(); }
  // Drops what waits and what is held, held bytes too.
  void ClearInput();
  // Puts raw events or a message (packed four bytes an event) on the input,
  // as the cable delivers them (a full queue refuses them).
  void QueueEvent(const std::array<Byte, 4>& raw);
  void QueueMessage(const std::vector<Byte>& message);

  // The other devices' messages that the bursts and the stream cycle
  // through: other makers (one of them with an extended ID that starts with
  // 00, one a byte away from the unit's), universal messages, an empty one
  // and one longer than a block message.
  static const std::vector<std::vector<Byte>>& ForeignMessages();

 private:
  void Answer(std::vector<std::vector<Byte>> messages, bool itemAnswer);
  void OnBlock(const std::vector<Byte>& m);
  static bool Use(int& count);
  // The events of a message as PortMidi packs it: the bytes held from an
  // unfinished event first, then the message's bytes up to its F7. Of a
  // message cut after `keep` bytes, the bytes of its last, unfinished event
  // are held for the next message.
  std::vector<MidiEvent> Pack(const std::vector<Byte>& message, std::size_t keep = SIZE_MAX);
  void Enqueue(const MidiEvent& event);
  bool OnWire() const { return Clock && WireBytesPerSecond > 0; }
  // Puts events on the input wire from `due` on, each coming once its bytes
  // have crossed.
  void Transmit(const std::vector<MidiEvent>& events, double due);
  // The next message of another device, with a system-common message behind
  // it, as events.
  std::vector<MidiEvent> NextForeign();
  bool ForeignStreamDue(std::int64_t now);

  std::array<std::vector<std::vector<Byte>>, 6> memory_;
  // Blocks of the item being dumped to the unit.
  std::vector<std::vector<Byte>> pendingBlocks_;
  std::deque<MidiEvent> queue_;
  std::vector<Byte> heldBytes_;
  struct Held {
    int polls;             // poll-counted: due when this reaches 0
    std::int64_t due;      // clocked: due at this time of Clock()
    bool clocked;
    std::vector<MidiEvent> events;
    bool endsMessage = true;  // false: the rest of its last message is still on the wire
  };
  std::deque<Held> held_;
  bool overflowed_ = false;
  bool inMessage_ = false;       // the input stands inside a message still crossing the wire
  double outWireFree_ = 0;       // when the editor's wire to the unit is free (ms)
  double inWireFree_ = 0;        // when the wire to the editor is free (ms)
  double requestCame_ = 0;       // when the message being answered reached the unit
  std::size_t foreignIndex_ = 0;
  std::int64_t foreignNext_ = -1;  // due time of the stream's next message
};
