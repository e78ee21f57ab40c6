/*
 * Holds the single kit the program shares, creating the PortMidi one on demand; installing another
 * destroys the current one.
 */
#include "link/MidiKit.h"

#include "link/PortMidiKit.h"

namespace {
std::unique_ptr<MidiKit>& KitSlot() {
  static std::unique_ptr<MidiKit> kit;
  return kit;
}
}  // namespace

MidiKit& CurrentMidiKit() {
  auto& kit = KitSlot();
  if (!kit) kit = std::make_unique<PortMidiKit>();
  return *kit;
}

void InstallMidiKit(std::unique_ptr<MidiKit> kit) { KitSlot() = std::move(kit); }
