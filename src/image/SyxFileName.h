#pragma once
// The name a memory image file is saved under.

#include <QString>

// `name` as typed in the save dialog, with ".syx" added unless it already
// ends in ".syx" in any letter case: the OPEN dialog lists only "*.syx", so a
// file saved without the suffix could not be found again.
inline QString WithSyxSuffix(const QString& name) {
  if (name.endsWith(QStringLiteral(".syx"), Qt::CaseInsensitive)) return name;
  return name + QStringLiteral(".syx");
}
