/*
 * Brackets each widget test with a discard of the main window and a Module1 reset; SetUp installs
 * the kit before asking for the window, and TearDown removes it after the window is discarded.
 */
#include "support/AppFixture.h"

#include <QTest>

#include "connect/Window_Data.h"
#include "support/DeviceListKit.h"

std::unique_ptr<MidiKit> AppFixture::MakeKit() {
  return std::make_unique<DeviceListKit>(std::vector<std::optional<MidiDeviceInfo>>{});
}

void AppFixture::SetUp() {
  MainWindow::Discard();
  Module1.ResetToStart();
  InstallMidiKit(MakeKit());
  main = MainWindow::Main();
}

void AppFixture::TearDown() {
  if (auto* w = Window_Data::Existing()) delete w;
  MainWindow::Discard();
  Module1.ResetToStart();
  InstallMidiKit(nullptr);
}

bool AppFixture::ShowActive() {
  main->show();
  main->activateWindow();
  return QTest::qWaitForWindowActive(main);
}
