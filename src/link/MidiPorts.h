#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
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

// The device id behind `row` of a port menu holding `rowCount` rows; nothing
// for no row (below 0) or a row the table does not cover.
std::optional<std::int64_t> PortIdOfRow(const std::vector<std::int64_t>& rows, int rowCount, int row);

// Period of the send and receive timers in ms for a MIDI SPEED slider value:
// 0 ("Slow") gives 30, 20 ("Fast") gives 10. Values outside 0..20 are held
// to that span, so the period never leaves 10..30.
std::int64_t MidiSpeedOf(int sliderValue);
