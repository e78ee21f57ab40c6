#pragma once
// The thin layer through which the editor reaches MIDI ports. The program
// uses the PortMidi implementation; tests put a simulated unit behind the
// same interface.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct MidiDeviceInfo {
  std::string Name;
  bool HasInput = false;
  bool HasOutput = false;
};

// One input event as PortMidi delivers it: four bytes of a 32-bit message.
// A SysEx message arrives as consecutive events of four bytes; the event
// holding F7 ends it.
struct MidiEvent {
  std::uint8_t RawData[4] = {0, 0, 0, 0};
};

class MidiStream {
 public:
  virtual ~MidiStream() = default;  // releasing a stream closes it
  // Input side.
  virtual int SetFilter(std::int32_t mask) = 0;
  virtual int Poll() = 0;                  // 1 events wait, 0 none, <0 error
  // 1 read, 0 none, <0 error. After the input queue has overflowed it takes
  // no input until a read reports MidiBufferOverflow, which only a read of
  // the emptied queue does: Poll then says 0.
  virtual int Read(MidiEvent& event) = 0;
  // Output side: sends the bytes up to and including the first F7. Callers
  // hand over whole messages only; a message without F7 is refused (<0).
  virtual int WriteSysEx(const std::vector<std::uint8_t>& message) = 0;
};

class MidiKit {
 public:
  virtual ~MidiKit() = default;
  // Closes every device and reads the device list anew.
  virtual void ReInitialize() = 0;
  virtual int CountDevices() = 0;
  virtual std::optional<MidiDeviceInfo> DeviceInfo(int id) = 0;
  // Returns the open stream, or nullptr with the error code in `error`.
  virtual std::shared_ptr<MidiStream> OpenOutput(int id, int bufferSize, int latency, int& error) = 0;
  virtual std::shared_ptr<MidiStream> OpenInput(int id, int bufferSize, int& error) = 0;
};

// PortMidi's pmBufferOverflow: the input queue was full and input was lost.
constexpr int MidiBufferOverflow = -9996;

// Filter that lets only SysEx and system-common messages into the input.
constexpr std::int32_t MidiInputFilter = 0x7FFFFFFE;

// The kit the program uses. Defaults to PortMidi; tests install their own.
MidiKit& CurrentMidiKit();
// Takes ownership; pass nullptr to go back to PortMidi.
void InstallMidiKit(std::unique_ptr<MidiKit> kit);
