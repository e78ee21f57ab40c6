#pragma once
// Whether closing would lose edits: the memory images are compared, whole,
// with the copy kept of them as they last matched something that lasts (a
// file opened or saved, NEW, the unit's memory after a LOAD or a DUMP). Whole
// images, not flags: an edit undone by hand leaves nothing to save, and no
// handler has to remember to say that it edited.

#include <cstdint>

#include "model/Module1.h"

// The memory images as they stand now all match what lasts.
void MarkImagesKnown(SharedState& state = Module1);
// Items `first` to `last` of block type `blockType` (0 preset, 1 song, 2 set,
// 3 switch, 4 page titles, 5 global) match what lasts, as after a DUMP of an
// area; items outside the block type's range are left alone.
void MarkRecordsKnown(int blockType, std::int64_t first, std::int64_t last, SharedState& state = Module1);
// True when a memory image exists and differs from that copy.
bool HasUnsavedEdits(const SharedState& state = Module1);
