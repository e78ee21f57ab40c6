#pragma once

#include "link/MidiKit.h"

// MidiKit over Debian's PortMidi (version 217).
class PortMidiKit : public MidiKit {
 public:
  PortMidiKit();
  ~PortMidiKit() override;
  void ReInitialize() override;
  int CountDevices() override;
  std::optional<MidiDeviceInfo> DeviceInfo(int id) override;
  std::shared_ptr<MidiStream> OpenOutput(int id, int bufferSize, int latency, int& error) override;
  std::shared_ptr<MidiStream> OpenInput(int id, int bufferSize, int& error) override;

 private:
  void CloseAllStreams();
  void CloseStreamsOn(int id, bool input);
  bool initialised_ = false;
  // Streams handed out; PortMidi must not be re-initialised under an open one.
  std::vector<std::weak_ptr<class PortMidiStreamImpl>> streams_;
};
