/*
 * Copies preset byte ranges and whole song or set records inside tables that the caller passes in,
 * keeping no state. CopyPreset turns its two rows into a range through LastDestination and its
 * area into bytes through PresetArea; CopySong and CopySet share CopyRecord. Indexes are checked
 * before a table is touched.
 */
#include "global/CopyTool.h"

#include <algorithm>

namespace CopyTool {

namespace {

constexpr int kPresets = 640;  // the global preset, index 640, stays out of every copy

template <typename Table>
bool CopyRecord(Table& data, int count, int source, int destination) {
  if (source < 0 || source >= count || destination < 0 || destination >= count) return false;
  if (source == destination) return false;
  data[static_cast<std::size_t>(destination)] = data[static_cast<std::size_t>(source)];
  return true;
}

}  // namespace

ByteRange PresetArea(int area) {
  switch (area) {
    case All: return {0, 127};
    case Audio: return {0, 41};
    case Midi: return {42, 111};
    default: return {112, 127};
  }
}

int LastDestination(int from, int toRow) {
  if (from < 0 || from >= kPresets || toRow < 0) return -1;
  // FROM 637 with TO row 5 would reach 642, so it stops at 639.
  return std::min(from + toRow, kPresets - 1);
}

QStringList ToRows(int from) {
  QStringList rows;
  // Starting at `from` makes row 0 FROM itself, as LastDestination expects: 637 lists PRESET 638
  // to PRESET 640.
  for (int j = std::max(from, 0); j < kPresets; ++j) rows << QString::asprintf("PRESET %03d", j + 1);
  return rows;
}

int CopyPreset(ByteTable<Mem::PresetCount, Mem::PresetBytes>& data, int source, int area, int from, int toRow) {
  if (source < 0 || source >= kPresets || area < 0) return 0;
  const int last = LastDestination(from, toRow);
  if (last < 0) return 0;
  const ByteRange bytes = PresetArea(area);
  const auto& src = data[static_cast<std::size_t>(source)];
  int written = 0;
  for (int d = from; d <= last; ++d) {
    if (d == source) continue;
    auto& dst = data[static_cast<std::size_t>(d)];
    // `last` is inclusive, hence the + 1: AUDIO copies 42 bytes, 0 to 41.
    std::copy(src.begin() + bytes.first, src.begin() + bytes.last + 1, dst.begin() + bytes.first);
    ++written;
  }
  return written;
}

bool CopySong(ByteTable<Mem::SongCount, Mem::SongBytes>& data, int source, int destination) {
  return CopyRecord(data, Mem::SongCount, source, destination);
}

bool CopySet(ByteTable<Mem::SetCount, Mem::SetBytes>& data, int source, int destination) {
  return CopyRecord(data, Mem::SetCount, source, destination);
}

}  // namespace CopyTool
