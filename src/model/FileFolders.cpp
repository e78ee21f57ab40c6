#include "model/FileFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace FileFolders {

namespace {

// An INI file in the user's own settings folder on every platform, so that a
// test can point it elsewhere with QSettings::setPath.
QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TAVRIN"),
                   QStringLiteral("TAVRIN Editor"));
}

QString Key(Kind kind) {
  return kind == Kind::Firmware ? QStringLiteral("Folders/Firmware") : QStringLiteral("Folders/MemoryImage");
}

ReadableCheck& ReadableCheckInUse() {
  static ReadableCheck check = nullptr;
  return check;
}

// A folder the user may no longer read would open the dialog on an empty,
// dead-end view.
bool IsFolder(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (!info.isDir()) return false;
  const ReadableCheck check = ReadableCheckInUse();
  return check ? check(path) : info.isReadable();
}

}  // namespace

QString Choose(const QString& remembered, const QString& documents, const QString& home) {
  if (IsFolder(remembered)) return remembered;
  if (IsFolder(documents)) return documents;
  return home;
}

QString StartFolder(Kind kind) {
  return Choose(UserSettings().value(Key(kind)).toString(),
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
}

void Remember(Kind kind, const QString& filePath) {
  if (filePath.isEmpty()) return;
  const QString folder = QFileInfo(filePath).absolutePath();
  // A mistyped folder would push out the one the user works in.
  if (!QFileInfo(folder).isDir()) return;
  // A folder that cannot be kept only costs the user a walk back next time.
  UserSettings().setValue(Key(kind), folder);
}

void SetReadableCheck(ReadableCheck check) { ReadableCheckInUse() = check; }

}  // namespace FileFolders
