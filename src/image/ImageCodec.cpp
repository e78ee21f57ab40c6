/*
 * Carries the six memory images to and from the dump image, both held in Module1. FileMake wraps
 * each record into its block messages and copies them to BufferOut. FileCheck goes over BufferIn
 * twice, first testing and then decoding, so a fault anywhere leaves the records as they were;
 * ErrorBoxText then words the fault and address it left behind.
 */
#include "image/ImageCodec.h"

#include <cstring>

#include "image/BlockMessage.h"
#include "model/Module1.h"

namespace Codec {

void FileMake() {
  for (int type = 0; type < BlockTypeCount; ++type) {
    for (int item = 0; item < ItemCount[type]; ++item) {
      const Byte* record = RecordData(type, item);
      Byte* row = SyxRow(type, item);
      for (int block = 0; block < BlocksPerItem[type]; ++block) {
        MakeBlockMessage(row + block * MessageBytes, type, item, block, record + block * DataBytes);
      }
      // An item's messages lie back to back in both images, so one copy moves them all: song 1
      // fills 90 bytes from 115470.
      std::memcpy(Module1.BufferOut.data() + MessageOffset(type, item, 0), row,
                  static_cast<std::size_t>(SyxRowBytes(type)));
    }
  }
}

int FileCheck(QString& errorString, ErrorAddressArray& errorAddress, CheckControls* controls) {
  Module1.ChkBitError = 0;
  // BufferIn is at least DumpBytes long (checked where the layout is
  // defined), so the walk never reads past the image or the array.
  const Byte* image = Module1.BufferIn.data();
  for (int type = 0; type < BlockTypeCount; ++type) {
    for (int item = 0; item < ItemCount[type]; ++item) {
      for (int block = 0; block < BlocksPerItem[type]; ++block) {
        // The address is set before the test, so on a fault it already names the failing message.
        errorAddress[0] = type;
        errorAddress[1] = item;
        errorAddress[2] = block;
        const BlockFault fault = TestBlockMessage(image + MessageOffset(type, item, block), type, item, block);
        if (fault != BlockFault::None) {
          Module1.ChkBitError = 1;
          errorString = FaultText(fault);
          return 1;
        }
      }
    }
  }

  // Every message passed; only now may the memory images change.
  for (int type = 0; type < BlockTypeCount; ++type) {
    for (int item = 0; item < ItemCount[type]; ++item) {
      Byte* record = RecordData(type, item);
      for (int block = 0; block < BlocksPerItem[type]; ++block) {
        // Only the data bytes are taken, without head or checksum: block 2 fills record bytes
        // 64..95.
        std::memcpy(record + block * DataBytes, image + MessageOffset(type, item, block) + PosData,
                    static_cast<std::size_t>(DataBytes));
      }
    }
  }
  // Set only once every record is decoded.
  Module1.ChkBitData = 1;

  if (controls) {
    controls->EnableSave();
    if (Module1.ChkBitConnect == 1) {
      controls->EnableDump();
      const int row = controls->AreaRow();
      // Entries 1 and 2 are switched off as well as on, so a state left by an earlier row choice
      // does not remain.
      const bool fromTo = !(row == 0 || row == 5);
      controls->SetAreaEnabled(0, true);
      controls->SetAreaEnabled(1, fromTo);
      controls->SetAreaEnabled(2, fromTo);
    }
  }
  return 0;
}

// Three is a minimum width: item 12 shows as 012, item 640 unchanged.
QString ErrorBoxText(const QString& errorString, const ErrorAddressArray& errorAddress) {
  return errorString + QLatin1Char('\n') + QString::number(errorAddress[0]) + QStringLiteral(" - ") +
         QStringLiteral("%1").arg(errorAddress[1], 3, 10, QLatin1Char('0')) + QStringLiteral(" - ") +
         QString::number(errorAddress[2]);
}

}  // namespace Codec
