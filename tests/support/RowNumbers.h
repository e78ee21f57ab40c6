#pragma once
// The numbers that rows of a list show, read as a user reads them, for tests
// that type a number without its unit: the first number of a row (its sign
// where one stands before it as a sign, not inside a word, and its decimals)
// names that row where no other row shows the same number first.

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

#include "form/RowMatch.h"

namespace RowNumbers {

// The first number that `row` shows and the text it is written in there.
struct Shown {
  double value = 0;
  QString written;
};
inline std::optional<Shown> FirstNumber(const QString& row) {
  static const QRegularExpression number(QStringLiteral("(?:(?<![\\p{L}\\p{N}])[+-])?[0-9]+(?:\\.[0-9]+)?"));
  const QRegularExpressionMatch m = number.match(row);
  if (!m.hasMatch()) return std::nullopt;
  return Shown{m.captured().toDouble(), m.captured()};
}

// What typed text names in a list: a row by its exact text (RowMatch::Key),
// else by the number it shows first.
class Names {
 public:
  explicit Names(const QStringList& rows) : rows_(rows) {
    for (int i = 0; i < rows.size(); ++i) {
      const QString key = RowMatch::Key(rows[i]);
      if (!exact_.contains(key)) exact_.insert(key, i);  // the first row of a key wins
      if (const auto shown = FirstNumber(rows[i])) ++counts_[shown->value];
    }
  }

  // How many rows show `value` first.
  const QHash<double, int>& Counts() const { return counts_; }

  // The row that `typed`, the number that row `row` shows, names: the row it
  // names exactly, else `row` where no other row shows that number first;
  // -1 for none.
  int RowNamed(int row, const QString& typed) const {
    const auto exact = exact_.constFind(RowMatch::Key(typed));
    if (exact != exact_.constEnd()) return exact.value();
    const auto shown = FirstNumber(rows_[row]);
    return shown && counts_.value(shown->value) == 1 ? row : -1;
  }

  // Whether `typed` names a row by its exact text.
  bool NamesExactly(const QString& typed) const { return exact_.contains(RowMatch::Key(typed)); }

 private:
  QStringList rows_;
  QHash<QString, int> exact_;
  QHash<double, int> counts_;
};

// A number without its unit that names row `row` of `rows` alone, as the
// user reads it off the row without its unit ("-3" for "  -3.0 dB", "5" for
// "SET 05"); empty where none does.
inline QString NumberNaming(const QStringList& rows, int row) {
  const auto shown = FirstNumber(rows[row]);
  if (!shown) return QString();
  const QString typed = QString::number(shown->value);
  return Names(rows).RowNamed(row, typed) == row ? typed : QString();
}

// A number without its unit that names no row of `rows`: one that several
// rows show first where there is one, else one that no row shows.
inline QString NumberNamingNone(const QStringList& rows) {
  const Names names(rows);
  for (auto it = names.Counts().cbegin(); it != names.Counts().cend(); ++it) {
    const QString typed = QString::number(it.key());
    if (it.value() > 1 && !names.NamesExactly(typed)) return typed;
  }
  return QStringLiteral("-9876");
}

}  // namespace RowNumbers
