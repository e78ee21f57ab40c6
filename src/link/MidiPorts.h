#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

class MidiKit;

// The system's MIDI devices split into the two port menus: names in
// ascending device id order, and for each menu row the device id behind it.
struct MidiPortList {
  QStringList InNames;
  QStringList OutNames;
  std::vector<std::int64_t> InIds;
  std::vector<std::int64_t> OutIds;
};

// Devices for which the kit gives no description are skipped. A device that
// reports both directions appears in both lists under the same id.
MidiPortList ListMidiPorts(MidiKit& kit);

// Writes the ids into the row tables, growing them when there are more
// devices than rows.
void StorePortRows(const MidiPortList& ports, std::vector<std::int64_t>& inRows,
                   std::vector<std::int64_t>& outRows);
