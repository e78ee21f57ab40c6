#pragma once
// Whether closing would lose edits: the memory images are compared, whole,
// with the copy kept of them as they last matched something that lasts (a
// file opened or saved, NEW, the unit's memory after a LOAD or a DUMP). Whole
// images, not flags: an edit undone by hand leaves nothing to save, and no
// handler has to remember to say that it edited.

#include <QString>

#include <cstdint>
#include <functional>

#include "model/Module1.h"

// The memory images as they stand now all match what lasts.
void MarkImagesKnown(SharedState& state = Module1);
// Items `first` to `last` of block type `blockType` (0 preset, 1 song, 2 set,
// 3 switch, 4 page titles, 5 global) match what lasts, as after a DUMP of an
// area; items outside the block type's range are left alone.
void MarkRecordsKnown(int blockType, std::int64_t first, std::int64_t last, SharedState& state = Module1);
// True when a memory image exists and differs from that copy.
bool HasUnsavedEdits(const SharedState& state = Module1);

// The question about edits that would be lost, worded for what is about to
// happen ("closing", "opening a file"...): every such question reads alike.
QString UnsavedEditsQuestion(const QString& before);

// Before the memory images are dropped or replaced: when they hold unsaved
// edits, asks `question` with Save / Discard / Cancel (Save the default);
// Save runs `save`, which tells whether a file was written. True when the
// caller may go on: nothing to lose, Discard, or a save that wrote its file.
bool SettleUnsavedEdits(const QString& question, const std::function<bool()>& save,
                        const SharedState& state = Module1);

// Before a command replaces memory images that exist (OPEN, NEW, LOAD): the
// question above when they hold unsaved edits, else the plain
// " Do you want to continue?" with OK and Cancel. Nothing is asked while no
// memory image exists. True when the command may go on.
bool MayReplaceImages(const QString& question, const std::function<bool()>& save,
                      const SharedState& state = Module1);
