#pragma once
// Where the file dialogs start: in the folder of the file the user last
// chose for that kind of file, kept in the user's settings across runs.
// No widgets, so the choice can be tested without a dialog.

#include <QString>

namespace FileFolders {

enum class Kind {
  MemoryImage,  // OPEN and SAVE of ".syx" memory images
  Firmware,     // FIRMWARE
};

// The folder a dialog for that kind of file starts in: the one remembered,
// while it still exists and can be read; otherwise the user's documents
// folder, or home.
QString StartFolder(Kind kind);

// Remembers the folder of a file the user chose in a dialog.
void Remember(Kind kind, const QString& filePath);

// The choice itself: `remembered` when it is an existing, readable folder,
// else `documents` when that is one, else `home`.
QString Choose(const QString& remembered, const QString& documents, const QString& home);

// Whether the user may look into an existing folder: the file system's
// answer unless a test puts its own in place, since root reads every folder
// whatever its permissions say. nullptr gives the file system's answer back.
using ReadableCheck = bool (*)(const QString& folder);
void SetReadableCheck(ReadableCheck check);

}  // namespace FileFolders
