#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "app/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TAVRIN Editor"));
  QApplication::setApplicationVersion(QStringLiteral("1.3.0"));
  QApplication::setOrganizationName(QStringLiteral("TAVRIN"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  MainWindow::Main()->show();
  return QApplication::exec();
}
