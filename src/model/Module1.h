#pragma once
// The editor's one module of shared state: every window and page reads and
// writes these properties by name on the GUI thread.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QPixmap;
class Canvas;
class Oval;
class RoundRectangle;
class MidiStream;

using Byte = std::uint8_t;

template <std::size_t Rows, std::size_t Cols>
using ByteTable = std::array<std::array<Byte, Cols>, Rows>;

// Record counts and sizes of the unit's memory.
namespace Mem {
constexpr int PresetCount = 641;   // 640 presets and the global preset
constexpr int SongCount = 480;
constexpr int SetCount = 60;
constexpr int SwitchCount = 60;
constexpr int PresetBytes = 128;
constexpr int SongBytes = 64;
constexpr int SetBytes = 128;
constexpr int SwitchBytes = 64;
constexpr int PageTitleBytes = 128;
constexpr int GlobalBytes = 128;
constexpr int BlockBytes = 45;     // one block message
constexpr int BlockDataBytes = 32;
constexpr int DumpBytes = 175140;  // the whole dump image, 3892 block messages
constexpr int DumpBlocks = 3892;
constexpr int BufferBytes = 200001;
constexpr int StepBufferBytes = 201;
constexpr int MidiRowsInitial = 101;
}  // namespace Mem

struct SharedState {
  // Memory images.
  ByteTable<Mem::PresetCount, Mem::PresetBytes> DataPreset{};
  ByteTable<Mem::SongCount, Mem::SongBytes> DataSong{};
  ByteTable<Mem::SetCount, Mem::SetBytes> DataSet{};
  ByteTable<Mem::SwitchCount, Mem::SwitchBytes> DataSwitch{};
  std::array<Byte, Mem::PageTitleBytes> DataPageTitle{};
  std::array<Byte, Mem::GlobalBytes> DataGlobal{};

  // The memory images as they last matched something that lasts: the file
  // last opened or saved, NEW, the unit's memory after a LOAD or a DUMP.
  // Closing compares them with the memory images (model/UnsavedEdits.h).
  ByteTable<Mem::PresetCount, Mem::PresetBytes> KnownPreset{};
  ByteTable<Mem::SongCount, Mem::SongBytes> KnownSong{};
  ByteTable<Mem::SetCount, Mem::SetBytes> KnownSet{};
  ByteTable<Mem::SwitchCount, Mem::SwitchBytes> KnownSwitch{};
  std::array<Byte, Mem::PageTitleBytes> KnownPageTitle{};
  std::array<Byte, Mem::GlobalBytes> KnownGlobal{};

  // Block-message images: each record as its block messages of 45 bytes.
  ByteTable<Mem::PresetCount, 180> SyxPreset{};
  ByteTable<Mem::SongCount, 90> SyxSong{};
  ByteTable<Mem::SetCount, 180> SyxSet{};
  ByteTable<Mem::SwitchCount, 90> SyxSwitch{};
  std::array<Byte, 180> SyxPageTitle{};
  std::array<Byte, 180> SyxGlobal{};

  // Transfer buffers.
  std::array<Byte, Mem::BufferBytes> BufferIn{};
  std::array<Byte, Mem::BufferBytes> BufferOut{};
  std::array<Byte, Mem::StepBufferBytes> BufferInS{};

  // Transfer state and counters.
  std::int64_t TmrType = 0;
  std::int64_t MidiTxType = 0;
  std::int64_t MidiTxAddress = 0;
  std::int64_t MidiTxAddressEnd = 0;
  std::int64_t ReadingSysEx = 0;
  std::int64_t SysExCnt0 = 0;
  std::int64_t SysExCnt1 = 0;
  std::int64_t SysExCnt2 = 0;
  std::int64_t SysExCnt3 = 0;
  std::int64_t SysExCnt4 = 0;
  std::int64_t ErrorCnt = 0;
  std::int64_t MidiSpeed = 0;
  QString Connect_Status;

  // Connection and data flags.
  std::int64_t ChkBitConnect = 0;
  std::int64_t ChkBitData = 0;
  std::int64_t ChkBitError = 0;

  // Selection state of the pages.
  std::int64_t PresetNumber = 0;
  std::int64_t PresetPgNr = 0;
  std::int64_t PresetMidiPage = 0;
  std::array<std::array<Byte, 12>, 2> PresetOrderBf{};
  std::int64_t SwitchPgNr = 0;
  std::int64_t SwitchSelectedSw = 0;
  std::int64_t SwitchSelectedSwOld = 100;

  // MIDI row tables (row of a port menu -> PortMidi device id). They grow
  // with the number of devices instead of stopping at a fixed row count.
  std::vector<std::int64_t> MidiInCnt = std::vector<std::int64_t>(Mem::MidiRowsInitial, 0);
  std::vector<std::int64_t> MidiOutCnt = std::vector<std::int64_t>(Mem::MidiRowsInitial, 0);
  std::int64_t IdMidiIn = 0;
  std::int64_t IdMidiOut = 0;
  std::shared_ptr<MidiStream> MIDIInput;
  std::shared_ptr<MidiStream> MIDIOutput;

  // Control and picture tables, filled once when the main window opens.
  std::vector<RoundRectangle*> SelectPsMidi_BR;
  std::vector<QComboBox*> SelectPsVol_CB;
  std::vector<QComboBox*> SelectPsMidi_CB;
  std::vector<QLabel*> SelectPsMidi1_LL;
  std::vector<QLabel*> SelectPsMidi2_LL;
  std::vector<QPushButton*> SelectOrderBtn;
  std::vector<Oval*> SelectPreset_OV;
  std::vector<QLabel*> SelectPsTitle_LL;
  std::vector<Canvas*> SelectIn_CV;
  std::vector<Canvas*> SelectLpLo_CV;
  std::vector<Canvas*> SelectLpHi_CV;
  std::vector<Canvas*> SelectSgLo_CV;
  std::vector<Canvas*> SelectSgHi_CV;
  std::vector<const QPixmap*> SelectLpN_IMG;
  std::vector<const QPixmap*> SelectLpP_IMG;
  std::vector<const QPixmap*> SelectLpC_IMG;
  std::vector<const QPixmap*> SelectLpCP_IMG;
  std::vector<const QPixmap*> SelectSg_IMG;
  std::vector<const QPixmap*> SelectSgP_IMG;
  std::vector<QLabel*> SelectGlobal_LL;
  std::vector<QLabel*> SelectGlobal_LLL;
  std::vector<QComboBox*> SelectGlobal_CB;
  std::vector<QComboBox*> SelectCopy_CB;
  std::vector<Oval*> SelectSwitch_OV;
  std::vector<QLineEdit*> SelectSwTitle_TF;
  std::vector<QComboBox*> SelectSwType_CB;
  std::vector<QComboBox*> SelectSwAudio1_CB;
  std::vector<QComboBox*> SelectSwAudio2_CB;
  std::vector<QComboBox*> SelectSwMidi_CB;
  std::vector<QLabel*> SelectSwType_LL;
  std::vector<QLabel*> SelectSwAudio1_LL;
  std::vector<QLabel*> SelectSwAudio2_LL;
  std::vector<QLabel*> SelectSwMidi1_LL;
  std::vector<QLabel*> SelectSwMidi2_LL;
  std::vector<QLineEdit*> SelectPssTitle_TF;
  std::vector<QListWidget*> SelectPssList_LB;
  std::vector<QComboBox*> SelectBpm_CB;
  std::vector<QComboBox*> SelectArea_CB;

  // Puts every property back to its start value (tests use it between cases;
  // the program's own run starts from the static initialiser).
  void ResetToStart();
};

// The one instance, allocated for the whole run (static storage, so the
// large images are never allocated again).
extern SharedState Module1;
