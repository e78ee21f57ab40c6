// Sets the data window's access code for every user of this machine.
//
// Run it once at installation, with the rights to write the system-wide
// settings (root on Linux and macOS, an administrator on Windows):
//
//   set_access_code            reads the code (eight digits) from the first
//                              line of standard input
//   set_access_code --remove   removes the code; the data window then
//                              accepts no entry at all
//
// The code is never taken from the command line (it would show in the
// process list and the shell history) and is stored only as a salted
// PBKDF2-HMAC-SHA256 digest.

#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

#include <cstdio>

#include "connect/AccessCode.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args == QStringList{QStringLiteral("--remove")}) {
    QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("TAVRIN"),
                       QStringLiteral("TAVRIN Editor"));
    settings.remove(AccessCode::SettingKey());
    settings.sync();
    if (settings.status() != QSettings::NoError) {
      err << "The settings could not be written (are you an administrator?)\n";
      return 1;
    }
    return 0;
  }
  if (!args.isEmpty()) {
    err << "usage: set_access_code [--remove]   (the code is read from standard input)\n";
    return 2;
  }
  QTextStream in(stdin);
  const QString code = in.readLine().trimmed();
  if (!AccessCode::IsValidCode(code)) {
    err << "The access code must be exactly eight digits.\n";
    return 2;
  }
  if (!AccessCode::Store(code)) {
    err << "The settings could not be written (are you an administrator?)\n";
    return 1;
  }
  return 0;
}
