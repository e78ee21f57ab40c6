/*
 * Puts PortMidi streams behind the kit's interface. Opening a port first makes sure the library is
 * initialised, then closes any stream this kit still has on that device and direction, and wraps
 * the new handle in a shared object. The caller owns that object while the kit keeps only a weak
 * pointer, through which it can close the handle before the library is terminated or the device is
 * opened again.
 */
#include "link/PortMidiKit.h"

#include <portmidi.h>

#include <algorithm>

static_assert(MidiBufferOverflow == pmBufferOverflow, "the kit reports PortMidi's overflow code");

class PortMidiStreamImpl : public MidiStream {
 public:
  PortMidiStreamImpl(PortMidiStream* stream, int id, bool input) : stream_(stream), id_(id), input_(input) {}
  ~PortMidiStreamImpl() override { Close(); }

  int Id() const { return id_; }
  bool IsInput() const { return input_; }
  bool IsOpen() const { return stream_ != nullptr; }

  // Clearing the pointer lets the kit close a stream early and the destructor run later without
  // closing the handle twice.
  void Close() {
    if (stream_ != nullptr) {
      Pm_Close(stream_);
      stream_ = nullptr;
    }
  }
  int SetFilter(std::int32_t mask) override {
    return stream_ ? Pm_SetFilter(stream_, mask) : pmBadPtr;
  }
  int Poll() override {
    if (stream_ == nullptr) return pmBadPtr;
    PmError r = Pm_Poll(stream_);
    return r == pmGotData ? 1 : static_cast<int>(r);
  }
  int Read(MidiEvent& event) override {
    if (stream_ == nullptr) return pmBadPtr;
    PmEvent pe{};
    int n = Pm_Read(stream_, &pe, 1);
    if (n == 1) {
      // The first MIDI byte sits in the lowest bits: 0x135E00F0 unpacks to F0, 00, 5E, 13.
      const auto m = static_cast<std::uint32_t>(pe.message);
      for (int i = 0; i < 4; ++i) event.RawData[i] = static_cast<std::uint8_t>((m >> (8 * i)) & 0xFF);
    }
    return n;
  }
  int WriteSysEx(const std::vector<std::uint8_t>& message) override {
    if (stream_ == nullptr) return pmBadPtr;
    // Pm_WriteSysEx reads until it meets F7; never hand it a message without one.
    if (std::find(message.begin(), message.end(), 0xF7) == message.end()) return pmBadData;
    return Pm_WriteSysEx(stream_, 0, const_cast<unsigned char*>(message.data()));
  }

 private:
  PortMidiStream* stream_;
  int id_;
  bool input_;
};

PortMidiKit::PortMidiKit() = default;

PortMidiKit::~PortMidiKit() {
  // Streams that callers still hold are closed before the library ends; their null handle then
  // keeps their own destructors from calling PortMidi afterwards.
  if (initialised_) {
    CloseAllStreams();
    Pm_Terminate();
  }
}

void PortMidiKit::CloseAllStreams() {
  for (auto& weak : streams_)
    if (auto s = weak.lock()) s->Close();
  streams_.clear();
}

void PortMidiKit::ReInitialize() {
  // PortMidi breaks new streams opened after a re-initialise under open ones.
  CloseAllStreams();
  if (initialised_) Pm_Terminate();
  Pm_Initialize();
  initialised_ = true;
}

int PortMidiKit::CountDevices() {
  if (!initialised_) {
    Pm_Initialize();
    initialised_ = true;
  }
  return std::max(0, Pm_CountDevices());
}

std::optional<MidiDeviceInfo> PortMidiKit::DeviceInfo(int id) {
  if (id < 0 || id >= CountDevices()) return std::nullopt;
  const PmDeviceInfo* info = Pm_GetDeviceInfo(id);
  if (info == nullptr) return std::nullopt;
  // A std::string must not be built from a null pointer, so a missing name becomes an empty one.
  return MidiDeviceInfo{info->name ? info->name : "", info->input != 0, info->output != 0};
}

void PortMidiKit::CloseStreamsOn(int id, bool input) {
  // PortMidi refuses a second open of a device; the stream a caller still
  // holds there is closed, and its object answers every later call with an error.
  for (auto& weak : streams_)
    if (auto s = weak.lock())
      if (s->Id() == id && s->IsInput() == input) s->Close();
  // Drops the entries just closed and also those whose callers have released them, so the list
  // does not grow with every open.
  streams_.erase(std::remove_if(streams_.begin(), streams_.end(),
                                [](const std::weak_ptr<PortMidiStreamImpl>& w) {
                                  auto s = w.lock();
                                  return !s || !s->IsOpen();
                                }),
                 streams_.end());
}

std::shared_ptr<MidiStream> PortMidiKit::OpenOutput(int id, int bufferSize, int latency, int& error) {
  // Called only for its side effect, initialising the library on first use; the count is ignored.
  CountDevices();
  CloseStreamsOn(id, false);
  PortMidiStream* raw = nullptr;
  PmError r = Pm_OpenOutput(&raw, id, nullptr, bufferSize, nullptr, nullptr, latency);
  error = static_cast<int>(r);
  if (r != pmNoError || raw == nullptr) {
    // A null handle reported without an error code still has to reach the caller as a failure, so
    // the code is made nonzero.
    if (error == 0) error = pmHostError;
    return nullptr;
  }
  auto stream = std::make_shared<PortMidiStreamImpl>(raw, id, false);
  streams_.push_back(stream);
  return stream;
}

std::shared_ptr<MidiStream> PortMidiKit::OpenInput(int id, int bufferSize, int& error) {
  CountDevices();
  // Only an input on this id is closed; an output open under the same id stays open.
  CloseStreamsOn(id, true);
  PortMidiStream* raw = nullptr;
  PmError r = Pm_OpenInput(&raw, id, nullptr, bufferSize, nullptr, nullptr);
  error = static_cast<int>(r);
  if (r != pmNoError || raw == nullptr) {
    if (error == 0) error = pmHostError;
    return nullptr;
  }
  auto stream = std::make_shared<PortMidiStreamImpl>(raw, id, true);
  streams_.push_back(stream);
  return stream;
}
