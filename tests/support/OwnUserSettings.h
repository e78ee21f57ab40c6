#pragma once
// Gives a program that drives the real window (test programs, benchmarks,
// the screenshots tool) user settings of its own in a temporary folder: what
// its OPEN and SAVE remember, and what Qt's own dialogs keep, must never
// reach the real user's settings.

#include <QSettings>
#include <QTemporaryDir>

class OwnUserSettings {
 public:
  OwnUserSettings() {
    if (!dir_.isValid()) return;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
  }
  OwnUserSettings(const OwnUserSettings&) = delete;
  OwnUserSettings& operator=(const OwnUserSettings&) = delete;
  // False when no temporary folder could be made: the settings are then
  // still the user's, and the program must not go on.
  bool Valid() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
};
