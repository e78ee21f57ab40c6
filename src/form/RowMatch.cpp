#include "form/RowMatch.h"

namespace RowMatch {

namespace {
bool IsWholeNumber(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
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
  return -1;
}

}  // namespace RowMatch
