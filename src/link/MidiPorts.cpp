/*
 * Maps device ids to menu rows and back: ListMidiPorts gathers names and ids in step,
 * StorePortRows copies the ids into the row tables, and PortIdOfRow looks up a chosen row there.
 */
#include "link/MidiPorts.h"

#include <algorithm>

#include "link/MidiKit.h"

MidiPortList ListMidiPorts(MidiKit& kit) {
  MidiPortList ports;
  const int count = kit.CountDevices();
  for (int id = 0; id < count; ++id) {
    const auto info = kit.DeviceInfo(id);
    if (!info) continue;
    const QString name = QString::fromStdString(info->Name);
    if (info->HasInput) {
      ports.InNames << name;
      ports.InIds.push_back(id);
    }
    if (info->HasOutput) {
      ports.OutNames << name;
      ports.OutIds.push_back(id);
    }
  }
  return ports;
}

void StorePortRows(const MidiPortList& ports, std::vector<std::int64_t>& inRows,
                   std::vector<std::int64_t>& outRows) {
  auto store = [](const std::vector<std::int64_t>& ids, std::vector<std::int64_t>& rows) {
    // Tables never shrink, so rows past the current devices keep old ids; PortIdOfRow's rowCount
    // bounds what is reachable.
    if (rows.size() < ids.size()) rows.resize(ids.size(), 0);
    for (std::size_t r = 0; r < ids.size(); ++r) rows[r] = ids[r];
  };
  store(ports.InIds, inRows);
  store(ports.OutIds, outRows);
}

std::optional<std::int64_t> PortIdOfRow(const std::vector<std::int64_t>& rows, int rowCount, int row) {
  if (row < 0 || row >= rowCount || static_cast<std::size_t>(row) >= rows.size()) return std::nullopt;
  return rows[static_cast<std::size_t>(row)];
}

// 5 gives 30 - 5 = 25; 27 is held to 20 and gives 10.
std::int64_t MidiSpeedOf(int sliderValue) { return 30 - std::clamp(sliderValue, 0, 20); }
