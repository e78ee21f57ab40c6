#pragma once
// Points the program's system-wide settings at a temporary folder for one
// test, so that a test can set its own access code.

#include <QRandomGenerator>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

class AccessCodeSettings {
 public:
  AccessCodeSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir_.path()); }
  ~AccessCodeSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir_.path() + "/gone");
  }
  AccessCodeSettings(const AccessCodeSettings&) = delete;
  AccessCodeSettings& operator=(const AccessCodeSettings&) = delete;

  // The folder that stands in for the system-wide settings folder; a tool
  // run by the test finds it through XDG_CONFIG_DIRS.
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// A code made up by the test run itself.
inline QString TestAccessCode() {
  return QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(100000000), 8, 10, QLatin1Char('0'));
}
