#pragma once
// A firmware file cut into the lines that UPDATE sends, one message a line.
// No widgets: the FIRMWARE button reads the file through this and the send
// timer takes its lines from the result.

#include <QString>

#include <cstdint>
#include <vector>

#include "model/Module1.h"

class QIODevice;

namespace Firmware {
// A line is at most 51 bytes with its F7, and a file at most 10001 lines.
constexpr int MaxLineBytes = 51;
constexpr int MaxLines = 10001;
// No firmware file can be larger: a larger one is refused by its size alone.
constexpr qint64 MaxFileBytes = qint64{MaxLines} * MaxLineBytes;
// Within a line, bytes 13 and 14 being "0" and "1" mark the end line: it is
// the last line read.
constexpr int EndMarkPos = 13;
}  // namespace Firmware

// The lines of one firmware file. Each line holds its bytes from the first up
// to and including its F7, unchanged.
struct FirmwareLines {
  std::vector<std::vector<Byte>> Lines;
  // Position of the last line (FirmwareLine): the line count less one.
  std::int64_t LastLine() const { return static_cast<std::int64_t>(Lines.size()) - 1; }
};

enum class FirmwareReadError {
  None,
  NoCompleteLine,  // empty, or no F7 at all
  LineTooLong,     // a line of more than 51 bytes
  TooManyLines,    // more than 10001 lines before the end line
  TooLarge,        // more bytes than 10001 lines of 51 bytes can hold
  Unreadable,      // the device could not be read
};

// Cuts `in` into firmware lines: each line ends at the next F7; the first
// line whose bytes 13 and 14 are "0" and "1" is the last one read and nothing
// after it is looked at. Bytes after the last F7 of a file without an end
// line belong to no line and are left out. A device of more than
// MaxFileBytes is refused before anything is read (a stream of unknown size
// once it has given more). On any error `out` is untouched.
FirmwareReadError ReadFirmwareLines(QIODevice& in, FirmwareLines& out);
// The same over bytes in memory.
FirmwareReadError SplitFirmwareLines(const QByteArray& bytes, FirmwareLines& out);
