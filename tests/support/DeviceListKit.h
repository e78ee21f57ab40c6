#pragma once
// A MIDI kit with a fixed device list and no traffic: for port listing tests.
// (Transfers are tested against the simulated unit.)

#include <vector>

#include "link/MidiKit.h"

class DeviceListKit : public MidiKit {
 public:
  explicit DeviceListKit(std::vector<std::optional<MidiDeviceInfo>> devices) : devices_(std::move(devices)) {}
  void ReInitialize() override { ++reinitialised; }
  int CountDevices() override { return static_cast<int>(devices_.size()); }
  std::optional<MidiDeviceInfo> DeviceInfo(int id) override {
    if (id < 0 || id >= CountDevices()) return std::nullopt;
    return devices_[id];
  }
  std::shared_ptr<MidiStream> OpenOutput(int, int, int, int& error) override {
    error = -1;
    return nullptr;
  }
  std::shared_ptr<MidiStream> OpenInput(int, int, int& error) override {
    error = -1;
    return nullptr;
  }
  int reinitialised = 0;

 private:
  std::vector<std::optional<MidiDeviceInfo>> devices_;
};
