/*
 * Serves MIDI calls from a simulated unit in the same process instead of a driver. Both open
 * methods go through Open, which checks the device, applies the fault switches and hands out a
 * stream that the caller owns; the kit keeps weak pointers only, to close streams later. A stream
 * on one of the unit's ids passes polls, reads and writes on to the shared unit, while a stream on
 * another device reads as empty and has its writes counted.
 */
#include "support/SimulatedUnitKit.h"

#include <algorithm>

namespace {
// PortMidi's error codes.
constexpr int kHostError = -10000;
constexpr int kInvalidDeviceId = -9999;
constexpr int kBadPtr = -9995;
constexpr int kBadData = -9994;

// Spends one fault from a switch: a count of 2 fails two calls and then rests at 0, while -1 is
// never counted down and so fails every call.
bool UseFault(int& count) {
  if (count == 0) return false;
  if (count > 0) --count;
  return true;
}
}  // namespace

class SimulatedUnitKit::Stream : public MidiStream {
 public:
  Stream(SimulatedUnitKit& kit, int id, bool input, bool toUnit)
      : kit_(&kit), unit_(kit.unit_), id_(id), input_(input), toUnit_(toUnit) {}

  int SetFilter(std::int32_t mask) override {
    if (!open_) return kBadPtr;
    kit_->LastFilter = mask;
    return 0;
  }
  int Poll() override {
    if (!open_ || !input_) return kBadPtr;
    return toUnit_ ? unit_->Poll() : 0;
  }
  int Read(MidiEvent& event) override {
    if (!open_ || !input_) return kBadPtr;
    return toUnit_ ? unit_->Read(event) : 0;
  }
  int WriteSysEx(const std::vector<std::uint8_t>& message) override {
    const auto f7 = std::find(message.begin(), message.end(), 0xF7);
    if (!open_) return kBadPtr;  // a released kit leaves its streams closed
    if (input_ || f7 == message.end()) {
      ++kit_->WritesRefused;
      return kBadData;
    }
    // Bytes behind the first F7 are dropped: F0 41 F7 00 reaches the unit as F0 41 F7.
    const std::vector<Byte> sent(message.begin(), f7 + 1);
    if (toUnit_)
      unit_->Receive(sent);
    else
      ++kit_->ForeignWrites;
    return 0;
  }

  void Close() { open_ = false; }
  // Needed when the kit goes away before a caller's stream. kit_ may become null because the
  // methods that use it test open_ first, and nothing opens a stream again.
  void Detach() {
    open_ = false;
    kit_ = nullptr;
  }
  bool IsOpen() const { return open_; }
  int Id() const { return id_; }
  bool IsInput() const { return input_; }

 private:
  SimulatedUnitKit* kit_;
  std::shared_ptr<SimulatedUnit> unit_;
  int id_;
  bool input_;
  bool toUnit_;
  bool open_ = true;
};

SimulatedUnitKit::SimulatedUnitKit(std::shared_ptr<SimulatedUnit> unit)
    : SimulatedUnitKit(std::move(unit),
                       {MidiDeviceInfo{UnitInputName, true, false}, MidiDeviceInfo{UnitOutputName, false, true}}, 0,
                       1) {}

SimulatedUnitKit::SimulatedUnitKit(std::shared_ptr<SimulatedUnit> unit,
                                   std::vector<std::optional<MidiDeviceInfo>> devices, int unitInputId,
                                   int unitOutputId)
    : unit_(std::move(unit)), devices_(std::move(devices)), unitIn_(unitInputId), unitOut_(unitOutputId) {}

SimulatedUnitKit::~SimulatedUnitKit() {
  for (auto& weak : open_)
    if (auto s = weak.lock()) s->Detach();
}

void SimulatedUnitKit::ReInitialize() {
  ++ReInitialized;
  for (auto& weak : open_)
    if (auto s = weak.lock()) s->Close();
  // Forgotten streams miss the later Detach, which does no harm: once closed, they no longer touch
  // the kit.
  open_.clear();
}

int SimulatedUnitKit::CountDevices() { return static_cast<int>(devices_.size()); }

std::optional<MidiDeviceInfo> SimulatedUnitKit::DeviceInfo(int id) {
  if (id < 0 || id >= CountDevices()) return std::nullopt;
  return devices_[static_cast<std::size_t>(id)];
}

std::shared_ptr<SimulatedUnitKit::Stream> SimulatedUnitKit::Open(int id, bool input, int& error) {
  const auto info = DeviceInfo(id);
  if (!info || (input ? !info->HasInput : !info->HasOutput)) {
    error = kInvalidDeviceId;
    return nullptr;
  }
  // Tested after the device check, so an open with a bad id does not use up a fault.
  if (UseFault(input ? FailOpenInput : FailOpenOutput)) {
    error = kHostError;
    return nullptr;
  }
  // One stream a device: the one still open there is closed first.
  for (auto& weak : open_)
    if (auto s = weak.lock())
      if (s->Id() == id && s->IsInput() == input) s->Close();
  open_.erase(std::remove_if(open_.begin(), open_.end(),
                             [](const std::weak_ptr<Stream>& w) {
                               auto s = w.lock();
                               return !s || !s->IsOpen();
                             }),
              open_.end());
  const bool toUnit = input ? id == unitIn_ : id == unitOut_;
  // What waits on the cable stays there: a new stream does not empty it,
  // so every job must flush its input itself.
  auto stream = std::make_shared<Stream>(*this, id, input, toUnit);
  open_.push_back(stream);
  error = 0;
  return stream;
}

std::shared_ptr<MidiStream> SimulatedUnitKit::OpenOutput(int id, int bufferSize, int latency, int& error) {
  auto s = Open(id, false, error);
  if (s) {
    ++OutputsOpened;
    LastBufferSize = bufferSize;
    LastLatency = latency;
  }
  return s;
}

std::shared_ptr<MidiStream> SimulatedUnitKit::OpenInput(int id, int bufferSize, int& error) {
  auto s = Open(id, true, error);
  if (s) {
    ++InputsOpened;
    LastBufferSize = bufferSize;
    // Only the unit's own input sets the capacity; opening another device leaves it alone. A size
    // of 0 or less becomes 0, which means no limit.
    if (id == unitIn_) unit_->InputCapacity = bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 0;
  }
  return s;
}
