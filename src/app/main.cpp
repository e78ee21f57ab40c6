/*
 * Names the application, applies the theme, then opens the main window and returns the event
 * loop's result as exit code.
 */
#include <QApplication>

#include "app/MainWindow.h"
#include "form/Theme.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TAVRIN Editor"));
  QApplication::setApplicationVersion(QStringLiteral("1.3.0"));
  QApplication::setOrganizationName(QStringLiteral("TAVRIN"));
  ApplyTheme(app);
  MainWindow::Main()->show();
  return QApplication::exec();
}
