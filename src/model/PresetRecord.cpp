/*
 * Turns tempo and volume list rows into stored codes and display text, builds the preset list
 * rows, and reads and flips the IA switch bits in a preset record. The list functions build their
 * rows from the single-row text functions, so a list index is also the row or code. Out-of-range
 * rows, codes and switches give an empty text, false or no change.
 */
#include "model/PresetRecord.h"

#include "model/BitHelpers.h"
#include "model/TitleField.h"

namespace PresetRecord {

// Splits the code into two seven-bit halves that TempoCode joins again: row 170 is code 209,
// stored as 1 and 81.
bool StoreTempoRow(int row, Byte* high, Byte* low) {
  if (row < 0 || row >= TempoRows) return false;
  const int code = row + TempoGlb;
  *high = static_cast<Byte>(code / 128);
  *low = static_cast<Byte>(code % 128);
  return true;
}

QString TempoText(int row) {
  if (row < 0 || row >= TempoRows) return QString();
  if (row == 0) return QStringLiteral("    GLB");
  return QStringLiteral("    %1").arg(row + TempoGlb, 3, 10, QLatin1Char('0'));
}

const QStringList& TempoList() {
  // Built once on the first call; later calls share the same list.
  static const QStringList rows = [] {
    QStringList r;
    r.reserve(TempoRows);
    for (int i = 0; i < TempoRows; ++i) r << TempoText(i);
    return r;
  }();
  return rows;
}

QString VolumeText(int code) {
  if (code < 0 || code >= VolumeRows) return QString();
  // The general path would show this code as "+0.0 dB".
  if (code == 97) return QStringLiteral("      0 dB");
  // Half decibels from 0 dB; the magnitude is whole.half.
  const int halves = code - 97;
  // The sign is kept apart because integer division drops it: code 96 is -1 half, and -1 / 2 is 0,
  // yet the text must read "-0.5 dB".
  const int magnitude = halves < 0 ? -halves : halves;
  const QString level = QStringLiteral("%1%2.%3 dB")
                            .arg(halves < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                            .arg(magnitude / 2)
                            .arg(magnitude % 2 == 0 ? 0 : 5);
  return level.rightJustified(10, QLatin1Char(' '));
}

const QStringList& VolumeList() {
  static const QStringList rows = [] {
    QStringList r;
    r.reserve(VolumeRows);
    for (int c = 0; c < VolumeRows; ++c) r << VolumeText(c);
    return r;
  }();
  return rows;
}

// Both heads are 20 characters long, so the titles line up. Presets count from 0 but show from 1.
QString PresetListHead(int preset) {
  if (preset == Global) return QStringLiteral("     GLOBAL PST  :  ");
  return QStringLiteral("     PRESET %1  :  ").arg(preset + 1, 3, 10, QLatin1Char('0'));
}

QString PresetListRow(int preset, const Byte* record) {
  return PresetListHead(preset) + TitleField::Text(record + Title);
}

namespace {
bool IaInRange(int page, int sw) { return page >= 0 && page < 6 && sw >= 0 && sw < 10; }
}  // namespace

bool IaOn(const Byte* record, int page, int sw) {
  if (!IaInRange(page, sw)) return false;
  return Bits::BitTest(record[IaByte(page, sw)], IaBit(sw)) == 1;
}

void ToggleIa(Byte* record, int page, int sw) {
  if (!IaInRange(page, sw)) return;
  std::int64_t a = record[IaState + 2 * page];
  std::int64_t b = record[IaState + 2 * page + 1];
  // A reference, so the flip lands in a or b: page 2, switch 8 changes bit 1 of byte 5.
  std::int64_t& target = sw < 7 ? a : b;
  target = Bits::BitTest(target, IaBit(sw)) == 1 ? Bits::BitClear(target, IaBit(sw)) : Bits::BitSet(target, IaBit(sw));
  record[IaState + 2 * page] = static_cast<Byte>(a);
  record[IaState + 2 * page + 1] = static_cast<Byte>(b);
}

// Switch records lie ten to a page, so record 23 is on page 2. A result of 0 can also mean that no
// IA switch exists.
int FirstIaPage(const ByteTable<Mem::SwitchCount, Mem::SwitchBytes>& switches) {
  for (int p = 0; p < 6; ++p)
    for (int n = 0; n < 10; ++n)
      if (switches[p * 10 + n][0] == SwitchTypeIa) return p;
  return 0;
}

}  // namespace PresetRecord
