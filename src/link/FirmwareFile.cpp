#include "link/FirmwareFile.h"

#include <QBuffer>
#include <QIODevice>

#include "link/SysExMessages.h"

namespace {

bool IsEndLine(const std::vector<Byte>& line) {
  return line.size() > static_cast<std::size_t>(Firmware::EndMarkPos + 1) && line[Firmware::EndMarkPos] == '0' &&
         line[Firmware::EndMarkPos + 1] == '1';
}

}  // namespace

FirmwareReadError ReadFirmwareLines(QIODevice& in, FirmwareLines& out) {
  // A huge file would hold the window for as long as it takes to read; its
  // size alone says it is no firmware.
  if (!in.isSequential() && in.size() - in.pos() > Firmware::MaxFileBytes) return FirmwareReadError::TooLarge;
  qint64 total = 0;
  FirmwareLines read;
  std::vector<Byte> line;
  line.reserve(Firmware::MaxLineBytes);
  // A run of bytes without F7 is only kept up to one byte past the longest
  // line: enough to know it is too long if an F7 still comes, without
  // holding a whole file of garbage in memory.
  bool overlong = false;
  constexpr qint64 Chunk = 64 * 1024;
  for (;;) {
    const QByteArray bytes = in.read(Chunk);
    if (bytes.isEmpty()) {
      if (!in.atEnd()) return FirmwareReadError::Unreadable;
      break;
    }
    total += bytes.size();
    if (total > Firmware::MaxFileBytes) return FirmwareReadError::TooLarge;
    for (const char c : bytes) {
      const Byte b = static_cast<Byte>(c);
      if (line.size() < static_cast<std::size_t>(Firmware::MaxLineBytes))
        line.push_back(b);
      else
        overlong = true;
      if (b != SysEx::End) continue;
      if (overlong) return FirmwareReadError::LineTooLong;
      const bool last = IsEndLine(line);
      read.Lines.push_back(std::move(line));
      line = {};
      line.reserve(Firmware::MaxLineBytes);
      if (read.Lines.size() > static_cast<std::size_t>(Firmware::MaxLines)) return FirmwareReadError::TooManyLines;
      if (last) {
        out = std::move(read);
        return FirmwareReadError::None;
      }
    }
  }
  if (read.Lines.empty()) return FirmwareReadError::NoCompleteLine;
  out = std::move(read);
  return FirmwareReadError::None;
}

FirmwareReadError SplitFirmwareLines(const QByteArray& bytes, FirmwareLines& out) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return ReadFirmwareLines(buffer, out);
}
