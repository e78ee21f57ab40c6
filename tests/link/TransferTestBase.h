#pragma once
// The transfer engine between a virtual-clock page stand-in and the
// simulated unit: what every job test starts from.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "image/ImageCodec.h"
#include "link/MidiKit.h"
#include "link/SysExMessages.h"
#include "link/TransferEngine.h"
#include "model/Module1.h"
#include "support/SimulatedUnit.h"
#include "support/SimulatedUnitKit.h"
#include "support/TransferTestHost.h"

class TransferTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Module1.ResetToStart();
    Module1.MidiSpeed = 10;
    Module1.IdMidiIn = 0;  // the kit's unit input
    Module1.IdMidiOut = 1;
    unit = std::make_shared<SimulatedUnit>();
    auto k = std::make_unique<SimulatedUnitKit>(unit);
    kit = k.get();
    InstallMidiKit(std::move(k));
    engine = std::make_unique<TransferEngine>(host, props.Refs());
    // The real encoder and check, as the Connect page runs them.
    host.onFileMake = [] { Codec::FileMake(); };
    host.onFileCheck = [this](QString& text) {
      const int result = Codec::FileCheck(errorString, errorAddress, nullptr);
      if (result != 0) text = Codec::ErrorBoxText(errorString, errorAddress);
      return result;
    };
  }
  void TearDown() override {
    engine.reset();
    Module1.ResetToStart();  // releases the streams before the kit goes
    InstallMidiKit(nullptr);
  }

  // Messages the editor sent, by kind.
  static bool IsBlock(const std::vector<Byte>& m) {
    return m.size() == 45 && m[0] == 0xF0 && m[4] == 0x00 && m[5] == 0x08 && m[6] == 0x7F;
  }
  static bool IsItemRequest(const std::vector<Byte>& m) {
    return m.size() == 11 && m[0] == 0xF0 && m[4] == 0x00 && m[5] == 0x08 && m[6] == 0x7E;
  }
  int Sent(bool (*kind)(const std::vector<Byte>&)) const {
    int n = 0;
    for (const auto& m : unit->Received)
      if (kind(m)) ++n;
    return n;
  }

  // FIRMWARE with `file` as the chosen file, run to its end; false when the
  // file could not be written or the job did not end.
  bool ReadFirmwareFile(const QByteArray& file) {
    if (!firmwareDir.isValid()) return false;
    const QString path = firmwareDir.filePath(QStringLiteral("fw.syx"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size()) return false;
    f.close();
    host.firmwareFiles = {path};
    engine->Btn_Firmware_Action();
    return host.RunAll(*engine);
  }

  QTemporaryDir firmwareDir;
  QString errorString;
  Codec::ErrorAddressArray errorAddress{};
  TransferTestHost host;
  TransferPropertyStore props;
  std::shared_ptr<SimulatedUnit> unit;
  SimulatedUnitKit* kit = nullptr;
  std::unique_ptr<TransferEngine> engine;
};
