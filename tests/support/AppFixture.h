#pragma once
// A fresh main window over fresh shared state for each widget test.

#include <gtest/gtest.h>

#include <memory>

#include "app/MainWindow.h"
#include "link/MidiKit.h"
#include "model/Module1.h"

class AppFixture : public ::testing::Test {
 protected:
  // Override to install a MIDI kit before the window opens; the default has
  // no devices, like a machine without sound hardware.
  virtual std::unique_ptr<MidiKit> MakeKit();

  void SetUp() override;
  void TearDown() override;
  // Shows the window and makes it the active one, as at the program's start;
  // false where it did not become active.
  bool ShowActive();

  MainWindow* main = nullptr;
};
