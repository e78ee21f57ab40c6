// Test entry: every test program gets an offscreen QApplication, so widget
// tests need no display, and user settings of its own in a temporary folder,
// so that no test reads or changes the real user's. The offscreen screen is
// smaller than the main window; tests see a desktop where it fits unless
// they set a smaller one.
#include <QApplication>
#include <gtest/gtest.h>

#include "form/ScreenFit.h"
#include "support/OwnUserSettings.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const OwnUserSettings settings;
  if (!settings.Valid()) return 1;
  SetAvailableScreenSize(QSize(1920, 1040));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
