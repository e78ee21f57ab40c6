#pragma once
// How typed text names a row of a value list, the same on every page: blanks
// (around and inside both texts) and letter case do not count, and a whole
// number names the row that writes the same number with leading zeros or
// blanks ("64" names "064", "120" names "    120", "+3.0dB" names
// "  +3.0 dB"). Needs no widget.

#include <QString>
#include <QStringList>

namespace RowMatch {

// The form under which typed text and rows compare: without blanks, case
// folded, and a whole number without its leading zeros ("  064" -> "64",
// "000" -> "0", " CC #050" -> "cc#050"). Two texts name each other exactly
// when their keys are equal.
QString Key(const QString& text);

// The first row of `rows` that `typed` names, -1 when none does (an empty
// text names no row).
int FindRow(const QStringList& rows, const QString& typed);

}  // namespace RowMatch
