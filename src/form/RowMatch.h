#pragma once
// How typed text names a row of a value list, the same on every page: blanks
// (around and inside both texts) and letter case do not count, and a whole
// number names the row that writes the same number with leading zeros or
// blanks ("64" names "064", "120" names "    120", "+3.0dB" names
// "  +3.0 dB"). Where no row is written so, a number typed alone names the
// one row whose first number is the same number, sign and decimals compared
// as numbers ("-3" and "-3.00" name "  -3.0 dB", "+5" names "005", "7"
// names " PRESET 7", "3" does not name "  -3.0 dB"); where several rows show
// that number first, it names none. Needs no widget.

#include <QString>
#include <QStringList>

namespace RowMatch {

// The form under which typed text and rows compare: without blanks, case
// folded, and a whole number without its leading zeros ("  064" -> "64",
// "000" -> "0", " CC #050" -> "cc#050"). Two texts name each other exactly
// when their keys are equal.
QString Key(const QString& text);

// The row of `rows` that `typed` names, -1 when none does (an empty text
// names no row): the first row it names exactly, else the one row whose
// first number is the number typed.
int FindRow(const QStringList& rows, const QString& typed);

}  // namespace RowMatch
