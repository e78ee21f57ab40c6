#pragma once
// A MIDI kit whose device list holds the simulated unit as one input and one
// output device (and any further devices a test lists, which lead nowhere).
// It behaves as the PortMidi kit does where the editor can tell: opening a
// device closes the stream already open on it, re-initialising closes every
// stream, and a closed stream answers every call with an error.

#include <memory>
#include <vector>

#include "link/MidiKit.h"
#include "support/SimulatedUnit.h"

class SimulatedUnitKit : public MidiKit {
 public:
  static constexpr const char* UnitInputName = "TAVRIN MIDI IN";
  static constexpr const char* UnitOutputName = "TAVRIN MIDI OUT";

  // Devices: the unit's input at id 0 and its output at id 1.
  explicit SimulatedUnitKit(std::shared_ptr<SimulatedUnit> unit);
  // Devices as listed; the unit sits behind the ids given (a device id the
  // list does not hold makes that side of the unit unreachable).
  SimulatedUnitKit(std::shared_ptr<SimulatedUnit> unit, std::vector<std::optional<MidiDeviceInfo>> devices,
                   int unitInputId, int unitOutputId);
  // Streams still held elsewhere are closed and stop reaching the kit.
  ~SimulatedUnitKit() override;

  void ReInitialize() override;
  int CountDevices() override;
  std::optional<MidiDeviceInfo> DeviceInfo(int id) override;
  std::shared_ptr<MidiStream> OpenOutput(int id, int bufferSize, int latency, int& error) override;
  std::shared_ptr<MidiStream> OpenInput(int id, int bufferSize, int& error) override;

  SimulatedUnit& Unit() { return *unit_; }

  // Fault switches: the next N opens of that side fail (-1: all of them).
  int FailOpenInput = 0;
  int FailOpenOutput = 0;

  // What the editor did.
  int ReInitialized = 0;
  int OutputsOpened = 0;
  int InputsOpened = 0;
  std::int32_t LastFilter = 0;
  int LastBufferSize = 0;
  int LastLatency = -1;
  int WritesRefused = 0;   // messages without F7, or writes on a closed stream
  int ForeignWrites = 0;   // messages to a device that is not the unit

  class Stream;

 private:
  std::shared_ptr<Stream> Open(int id, bool input, int& error);
  std::shared_ptr<SimulatedUnit> unit_;
  std::vector<std::optional<MidiDeviceInfo>> devices_;
  int unitIn_;
  int unitOut_;
  std::vector<std::weak_ptr<Stream>> open_;
};
