/*
 * Converts titles between fixed 12-byte record fields and text, with blanks standing in for codes
 * outside 32 to 125.
 */
#include "model/TitleField.h"

#include <QList>

namespace TitleField {
namespace {
bool Storable(char32_t code) { return code >= 32 && code <= 125; }
}  // namespace

QString Text(const Byte* field) {
  QString text(Length, QLatin1Char(' '));
  for (int n = 0; n < Length; ++n) {
    if (Storable(field[n])) text[n] = QLatin1Char(static_cast<char>(field[n]));
  }
  return text;
}

QString Shown(const Byte* field) {
  QString text = Text(field);
  int end = text.size();
  while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
  int begin = 0;
  while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
  // An all-blank title leaves end at 0 and gives empty text.
  return text.mid(begin, end - begin);
}

void Store(Byte* field, const QString& text) {
  // Counting code points keeps a character outside the 16-bit range whole, so it takes one byte,
  // not two.
  auto codes = text.toUcs4();
  if (codes.size() > Length) codes.resize(Length);
  // ABC gives a lead of 9 and fills bytes 9 to 11.
  const int lead = Length - static_cast<int>(codes.size());
  for (int n = 0; n < lead; ++n) field[n] = 32;
  for (int n = 0; n < static_cast<int>(codes.size()); ++n) {
    const char32_t c = static_cast<char32_t>(codes[n]);
    field[lead + n] = Storable(c) ? static_cast<Byte>(c) : Byte{32};
  }
}

QString RowTitle(const QString& typed) {
  const int count = static_cast<int>(typed.toUcs4().size());
  return QString(count < Length ? Length - count : 0, QLatin1Char(' ')) + typed;
}

}  // namespace TitleField
