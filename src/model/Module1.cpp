/*
 * Defines the editor's single shared state object and the reset that rewrites it in place. The
 * reset works member by member, so it repeats by hand the start values given in the class
 * definition, and the two must stay in step. A member added there but not here would carry its
 * value from one test case into the next.
 */
#include "model/Module1.h"

#include "link/MidiKit.h"

SharedState Module1;

void SharedState::ResetToStart() {
  // Assigning a fresh object would need a second copy of ~600 KB on the stack.
  auto clear = [](auto& table) {
    // Works for any row width, since each row fills itself.
    for (auto& row : table) row.fill(0);
  };
  clear(DataPreset);
  clear(DataSong);
  clear(DataSet);
  clear(DataSwitch);
  DataPageTitle.fill(0);
  DataGlobal.fill(0);
  clear(KnownPreset);
  clear(KnownSong);
  clear(KnownSet);
  clear(KnownSwitch);
  KnownPageTitle.fill(0);
  KnownGlobal.fill(0);
  clear(SyxPreset);
  clear(SyxSong);
  clear(SyxSet);
  clear(SyxSwitch);
  SyxPageTitle.fill(0);
  SyxGlobal.fill(0);
  BufferIn.fill(0);
  BufferOut.fill(0);
  BufferInS.fill(0);
  TmrType = MidiTxType = MidiTxAddress = MidiTxAddressEnd = 0;
  ReadingSysEx = SysExCnt0 = SysExCnt1 = SysExCnt2 = SysExCnt3 = SysExCnt4 = 0;
  ErrorCnt = MidiSpeed = 0;
  Connect_Status.clear();
  ChkBitConnect = ChkBitData = ChkBitError = 0;
  PresetNumber = PresetPgNr = PresetMidiPage = 0;
  clear(PresetOrderBf);
  SwitchPgNr = SwitchSelectedSw = 0;
  // Not zero: this matches the member's initialiser.
  SwitchSelectedSwOld = 100;
  // Also shrinks a table that had grown with the devices back to 101 rows.
  MidiInCnt.assign(Mem::MidiRowsInitial, 0);
  MidiOutCnt.assign(Mem::MidiRowsInitial, 0);
  IdMidiIn = IdMidiOut = 0;
  // Gives up this object's share; the stream lives on while another shared pointer holds it.
  MIDIInput.reset();
  MIDIOutput.reset();
  // Clearing these tables drops only the pointers; the widgets and pictures are not deleted.
  SelectPsMidi_BR.clear();
  SelectPsVol_CB.clear();
  SelectPsMidi_CB.clear();
  SelectPsMidi1_LL.clear();
  SelectPsMidi2_LL.clear();
  SelectOrderBtn.clear();
  SelectPreset_OV.clear();
  SelectPsTitle_LL.clear();
  SelectIn_CV.clear();
  SelectLpLo_CV.clear();
  SelectLpHi_CV.clear();
  SelectSgLo_CV.clear();
  SelectSgHi_CV.clear();
  SelectLpN_IMG.clear();
  SelectLpP_IMG.clear();
  SelectLpC_IMG.clear();
  SelectLpCP_IMG.clear();
  SelectSg_IMG.clear();
  SelectSgP_IMG.clear();
  SelectGlobal_LL.clear();
  SelectGlobal_LLL.clear();
  SelectGlobal_CB.clear();
  SelectCopy_CB.clear();
  SelectSwitch_OV.clear();
  SelectSwTitle_TF.clear();
  SelectSwType_CB.clear();
  SelectSwAudio1_CB.clear();
  SelectSwAudio2_CB.clear();
  SelectSwMidi_CB.clear();
  SelectSwType_LL.clear();
  SelectSwAudio1_LL.clear();
  SelectSwAudio2_LL.clear();
  SelectSwMidi1_LL.clear();
  SelectSwMidi2_LL.clear();
  SelectPssTitle_TF.clear();
  SelectPssList_LB.clear();
  SelectBpm_CB.clear();
  SelectArea_CB.clear();
}
