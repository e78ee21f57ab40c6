#pragma once
// The name a memory image file is saved under.

#include <QString>

// `name` as typed in the save dialog, with ".syx" added unless it already
// ends in ".syx" in any letter case: the OPEN dialog lists only "*.syx", so a
// file saved without the suffix could not be found again. A name typed with
// a bare dot ("name.") has no suffix either: it becomes "name.syx", not
// "name..syx".
inline QString WithSyxSuffix(const QString& name) {
  if (name.endsWith(QStringLiteral(".syx"), Qt::CaseInsensitive)) return name;
  const qsizetype fileStart = name.lastIndexOf(QLatin1Char('/')) + 1;
  qsizetype end = name.size();
  while (end > fileStart + 1 && name[end - 1] == QLatin1Char('.')) --end;
  return name.left(end) + QStringLiteral(".syx");
}
