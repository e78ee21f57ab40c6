#pragma once
// Firmware files made up for tests.

#include <QByteArray>

#include <vector>

#include "model/Module1.h"

// A firmware line of `length` bytes: F0, filler, F7 last; with `end` its
// bytes 13 and 14 are "0" and "1", which marks the last line of a file.
inline QByteArray FirmwareLine(int length, bool end = false, char fill = 0x21) {
  QByteArray line(length, fill);
  line[0] = static_cast<char>(0xF0);
  if (end) {
    line[13] = '0';
    line[14] = '1';
  }
  line[length - 1] = static_cast<char>(0xF7);
  return line;
}

inline std::vector<Byte> BytesOf(const QByteArray& a) { return {a.begin(), a.end()}; }
