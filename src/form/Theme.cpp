/*
 * Sets the application-wide style, then builds one palette and installs it in a single step at the
 * end, so widgets relying on the application palette pick up the colours together.
 */
#include "form/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

void ApplyTheme(QApplication& app) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette p;
  const QColor back(0x1F, 0x1F, 0x1F);
  const QColor white(0xFF, 0xFF, 0xFF);
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, white);
  p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
  p.setColor(QPalette::Text, white);
  p.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
  p.setColor(QPalette::ButtonText, white);
  p.setColor(QPalette::Highlight, QColor(0x00, 0x80, 0xFF));
  p.setColor(QPalette::HighlightedText, white);
  p.setColor(QPalette::ToolTipBase, back);
  p.setColor(QPalette::ToolTipText, white);
  const QColor disabled(0x6A, 0x6A, 0x6A);
  // The setColor calls without a group write the Disabled group too, so these greys must follow
  // them or white would overwrite them.
  p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
  p.setColor(QPalette::Disabled, QPalette::Text, disabled);
  p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
  app.setPalette(p);
}
