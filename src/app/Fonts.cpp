/*
 * Turns a form's font name, size and style into a QFont, with the platform's fonts behind "System"
 * and the fixed-pitch names.
 */
#include "app/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

QFont FormFont(const char* family, int pixelSize, bool bold, bool italic) {
  const QString name = QString::fromLatin1(family);
  QFont f;
  if (name == QLatin1String("System")) {
    f = QGuiApplication::font();
  } else if (name == QLatin1String("Consolas") || name == QLatin1String("Courier New") ||
             name == QLatin1String("Courier")) {
    f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Families are tried in order, the platform's fixed font last.
    f.setFamilies({name, QStringLiteral("Liberation Mono"), f.family()});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
  } else {
    f = QFont(name);
  }
  // 0 keeps the default size; setPixelSize needs a positive value.
  if (pixelSize > 0) f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}
