#pragma once
// Copies inside the memory images: a preset area from one preset onto a
// range of presets, a whole song onto a song, a whole set onto a set. No
// widget here; the Global page's COPY panel reads its rows and calls these.

#include <QStringList>

#include "model/Module1.h"

namespace CopyTool {

// The AREA rows of a preset copy.
enum Area { All = 0, Audio = 1, Midi = 2, Title = 3 };

struct ByteRange {
  int first;
  int last;  // inclusive
};

// The preset record bytes that area row `area` copies; any row but ALL, AUDIO
// and MIDI copies the title part.
ByteRange PresetArea(int area);

// The last preset (0-based) a FROM row and a TO row name: TO's row 0 is FROM
// itself. Never beyond preset 640 (index 639); -1 when the rows name no range.
int LastDestination(int from, int toRow);

// The TO rows for FROM row `from`: presets from + 1 to 640.
QStringList ToRows(int from);

// Copies area `area` of preset `source` onto presets `from` to
// from + `toRow`, the source itself excepted. Rows outside the lists copy
// nothing; the global preset (index 640) is never a source or a destination.
// Returns the number of presets written.
int CopyPreset(ByteTable<Mem::PresetCount, Mem::PresetBytes>& data, int source, int area, int from, int toRow);

// Whole-record copies; equal or out-of-range indexes copy nothing. True when
// a record was written.
bool CopySong(ByteTable<Mem::SongCount, Mem::SongBytes>& data, int source, int destination);
bool CopySet(ByteTable<Mem::SetCount, Mem::SetBytes>& data, int source, int destination);

}  // namespace CopyTool
