#include "form/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
constexpr int kSystemPixelSize = 12;
}  // namespace

QFont FormFont(const char* family, int pixelSize, bool bold, bool italic) {
  const QString name = QString::fromLatin1(family);
  QFont f;
  if (name == QLatin1String("System")) {
    // The forms were measured against a narrow interface font; Arial's
    // metrics (Liberation Sans here) keep captions inside their labels where
    // the desktop's own font may be wider.
    f = QFont(QStringLiteral("Arial"));
    f.setPixelSize(kSystemPixelSize);
  } else if (name == QLatin1String("Consolas") || name == QLatin1String("Courier New") ||
             name == QLatin1String("Courier")) {
    f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setFamilies(QStringList{name, QStringLiteral("Liberation Mono"), f.family()});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
  } else {
    f = QFont(name);
  }
  if (pixelSize > 0) f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}
