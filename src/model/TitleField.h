#pragma once
// The one rule for every 12-character title in a record (preset, song, set,
// switch and switch page titles).

#include <QString>

#include "model/Module1.h"

namespace TitleField {

constexpr int Length = 12;

// The 12 characters of a stored title: codes 32..125 as themselves, every
// other byte as a blank; not trimmed (list rows show it so).
QString Text(const Byte* field);

// The title as a text field or label shows it: Text() with the trailing and
// then the leading blanks removed.
QString Shown(const Byte* field);

// Stores a typed title into field[0..11] right-aligned behind leading
// blanks; each character (Unicode code point) is stored as its code when that
// is 32..125, else as 32. Blanks typed at either end are kept. An empty text
// stores twelve blanks; beyond 12 characters only the first 12 are stored.
void Store(Byte* field, const QString& text);

// How a list row shows a title as typed: 12 - c blanks followed by the text
// exactly as typed (c its length in characters, at most 12).
QString RowTitle(const QString& typed);

}  // namespace TitleField
