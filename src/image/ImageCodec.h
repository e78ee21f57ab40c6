#pragma once
// Encoding the memory images into the dump image, and checking and decoding
// a dump image back into them. Works on the shared state (Module1); widgets
// are reached only through CheckControls.

#include <QString>
#include <array>
#include <cstdint>

namespace Codec {

// Rebuilds all six block-message images (SyxPreset .. SyxGlobal) and
// BufferOut[0..175139] from the used rows and bytes of the six memory images.
// BufferOut from 175140 on and the spare rows/columns are never written.
// Data bytes travel unmasked; a byte above 127 is a bug upstream and trips an
// assertion in debug builds.
void FileMake();

// What a successful check does to the Connect page's controls. The page
// implements it over Btn_Save, Btn_Dump and SelectArea_CB; FileCheck applies
// the rule, in this order, only after a full decode:
//   EnableSave();
//   if ChkBitConnect == 1:
//     EnableDump();
//     row = AreaRow();
//     row 0 (" ALL DATA") or 5 ("  GLOBAL"): SetAreaEnabled(0, true),
//                                           SetAreaEnabled(1, false),
//                                           SetAreaEnabled(2, false)
//     any other row: SetAreaEnabled(0..2, true)
// No rows or selections are changed. After a fault nothing is called.
class CheckControls {
 public:
  virtual ~CheckControls() = default;
  virtual void EnableSave() = 0;                          // Btn_Save enabled
  virtual void EnableDump() = 0;                          // Btn_Dump enabled
  virtual int AreaRow() const = 0;                        // CB_Area1's chosen row
  virtual void SetAreaEnabled(int entry, bool on) = 0;    // SelectArea_CB[entry], 0..2
};

// Block type, item, block index of the message under test; element 3 unused.
using ErrorAddressArray = std::array<std::int64_t, 4>;

// Checks BufferIn[0..175139] as a dump image (nothing beyond is read, and
// BufferIn is never written). Sets ChkBitError to 0, then walks the 3892
// messages in memory order, writing errorAddress before each one. At the
// first fault: ChkBitError = 1, errorString = its text, result 1, and no
// memory image, flag or control changes. When all pass: every used byte of
// the six memory images is decoded, ChkBitData = 1, `controls` (may be
// nullptr) gets the rule above, errorAddress holds 5, 0, 3, errorString is
// left as it was, result 0.
int FileCheck(QString& errorString, ErrorAddressArray& errorAddress, CheckControls* controls);

// The message box text of a failed check: errorString, a line break, then
// type, item (at least three digits, zero-filled) and block joined by " - ",
// e.g. "Invalid - Checksum !!!\n0 - 012 - 3".
QString ErrorBoxText(const QString& errorString, const ErrorAddressArray& errorAddress);

}  // namespace Codec
