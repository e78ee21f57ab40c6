#pragma once
// The name a memory image file is saved under.

#include <QString>

// `name` as typed in a save dialog, with "." + `suffix` added unless it
// already ends in it in any letter case. A name typed with a bare dot
// ("name.") has no suffix either: it becomes "name.syx", not "name..syx".
inline QString WithSuffix(const QString& name, const QString& suffix) {
  if (name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)) return name;
  const qsizetype fileStart = name.lastIndexOf(QLatin1Char('/')) + 1;
  qsizetype end = name.size();
  while (end > fileStart + 1 && name[end - 1] == QLatin1Char('.')) --end;
  return name.left(end) + QLatin1Char('.') + suffix;
}

// The OPEN dialog lists only "*.syx", so a file saved without the suffix
// could not be found again.
inline QString WithSyxSuffix(const QString& name) { return WithSuffix(name, QStringLiteral("syx")); }
