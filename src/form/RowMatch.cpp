#include "form/RowMatch.h"

namespace RowMatch {

namespace {
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool IsWholeNumber(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// The digits of a number from `at` on, and where they end.
QStringView DigitsAt(const QString& text, qsizetype at) {
  qsizetype end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return QStringView(text).mid(at, end - at);
}

// A number in the one form that equal numbers share, so that they compare
// as texts: no leading zeros, no trailing zeros after the point, no point
// without a fraction, no sign but the minus of a number below zero ("+03.50"
// -> "3.5", "-0.0" -> "0", ".5" -> "0.5").
QString Canonical(bool negative, QStringView whole, QStringView fraction) {
  while (!whole.isEmpty() && whole.front() == QLatin1Char('0')) whole = whole.mid(1);
  while (!fraction.isEmpty() && fraction.back() == QLatin1Char('0')) fraction.chop(1);
  QString number = whole.isEmpty() ? QStringLiteral("0") : whole.toString();
  if (!fraction.isEmpty()) number += QLatin1Char('.') + fraction.toString();
  if (negative && number != QLatin1String("0")) number.prepend(QLatin1Char('-'));
  return number;
}

// The number that typed text is when it is a number alone ("-3", "+3",
// "03", "3.", ".5"); empty otherwise. `key` has no blanks.
QString TypedNumber(const QString& key) {
  qsizetype at = 0;
  const bool hasSign = !key.isEmpty() && (key[0] == QLatin1Char('+') || key[0] == QLatin1Char('-'));
  if (hasSign) ++at;
  const QStringView whole = DigitsAt(key, at);
  at += whole.size();
  QStringView fraction;
  if (at < key.size() && key[at] == QLatin1Char('.')) {
    fraction = DigitsAt(key, at + 1);
    at += 1 + fraction.size();
  }
  if (at != key.size() || (whole.isEmpty() && fraction.isEmpty())) return QString();
  return Canonical(hasSign && key[0] == QLatin1Char('-'), whole, fraction);
}

// The first number that `row` shows: its first digits, with the fraction
// after a point, and with a sign just before them unless that stands inside
// a word ("  -48.5 dB" -> "-48.5", " CC #040" -> "40", " FN.SW1" -> "1",
// "1-16" -> "1", "LOOP-3" -> "3"); empty when it shows none.
QString FirstNumber(const QString& row) {
  qsizetype at = 0;
  while (at < row.size() && !IsDigit(row[at])) ++at;
  if (at == row.size()) return QString();
  bool negative = false;
  if (at > 0 && (row[at - 1] == QLatin1Char('-') || row[at - 1] == QLatin1Char('+')) &&
      (at < 2 || !row[at - 2].isLetterOrNumber()))
    negative = row[at - 1] == QLatin1Char('-');
  const QStringView whole = DigitsAt(row, at);
  at += whole.size();
  QStringView fraction;
  if (at + 1 < row.size() && row[at] == QLatin1Char('.') && IsDigit(row[at + 1])) fraction = DigitsAt(row, at + 1);
  return Canonical(negative, whole, fraction);
}
}  // namespace

QString Key(const QString& text) {
  // The rows pad with blanks inside too ("  +3.0 dB", "  CC #050"), and a
  // user who leaves them out means the same row.
  QString key;
  key.reserve(text.size());
  for (QChar c : text)
    if (!c.isSpace()) key += c;
  key = key.toCaseFolded();
  if (IsWholeNumber(key)) {
    qsizetype zeros = 0;
    while (zeros + 1 < key.size() && key[zeros] == QLatin1Char('0')) ++zeros;
    key.remove(0, zeros);
  }
  return key;
}

int FindRow(const QStringList& rows, const QString& typed) {
  const QString key = Key(typed);
  if (key.isEmpty()) return -1;
  for (qsizetype i = 0; i < rows.size(); ++i)
    if (Key(rows[i]) == key) return static_cast<int>(i);
  // A number typed without its unit, or in another writing than the row's
  // ("-3" for "  -3.0 dB"), means the row that shows it, where one row
  // alone does: of two rows that show it first the user named neither.
  const QString number = TypedNumber(key);
  if (number.isEmpty()) return -1;
  int found = -1;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (FirstNumber(rows[i]) != number) continue;
    if (found >= 0) return -1;
    found = static_cast<int>(i);
  }
  return found;
}

}  // namespace RowMatch
