#pragma once
// The block message (45 bytes carrying 32 bytes of one record) and the dump
// image (every block message of the six memory images in memory order).
// Free of widgets: the transfer and the file code share these.

#include <QString>
#include <array>
#include <cstdint>

#include "model/Module1.h"

namespace Codec {

// Block types, in memory order. The same codes name the item type of a
// request or a dump on the MIDI line.
enum BlockType : int {
  BlockPreset = 0,     // DataPreset, items 0..640 (640 = global preset)
  BlockSong = 1,       // DataSong, items 0..479
  BlockSet = 2,        // DataSet, items 0..59
  BlockSwitch = 3,     // DataSwitch, items 0..59 (switch page x 10 + switch)
  BlockPageTitle = 4,  // DataPageTitle, item 0
  BlockGlobal = 5,     // DataGlobal, item 0
};
constexpr int BlockTypeCount = 6;

// Per block type, indexed by BlockType.
constexpr std::array<int, BlockTypeCount> BlocksPerItem{4, 2, 4, 2, 4, 4};
constexpr std::array<int, BlockTypeCount> ItemCount{641, 480, 60, 60, 1, 1};
constexpr std::array<int, BlockTypeCount> RecordBytes{128, 64, 128, 64, 128, 128};
// Where each section starts in the dump image, in bytes and in messages.
constexpr std::array<int, BlockTypeCount> SectionFirstByte{0, 115380, 158580, 169380, 174780, 174960};
constexpr std::array<int, BlockTypeCount> SectionFirstMessage{0, 2564, 3524, 3764, 3884, 3888};
// Number of block messages per section (items x blocks per item).
constexpr std::array<int, BlockTypeCount> SectionMessages{2564, 960, 240, 120, 4, 4};

// Bytes of one block message.
constexpr int MessageBytes = Mem::BlockBytes;    // 45
constexpr int DataBytes = Mem::BlockDataBytes;   // 32
constexpr int PosType = 7;                       // block type
constexpr int PosItemHigh = 8;                   // item / 128
constexpr int PosItemLow = 9;                    // item % 128
constexpr int PosBlock = 10;                     // block index
constexpr int PosData = 11;                      // 32 data bytes, 11..42
constexpr int PosChecksum = 43;                  // sum of the data bytes % 128
constexpr int PosEnd = 44;                       // F7
// Bytes 0..6: F0, the manufacturer ID 00 5E 13, then 00 08 7F.
constexpr std::array<Byte, 7> HeadBytes{0xF0, 0x00, 0x5E, 0x13, 0x00, 0x08, 0x7F};
constexpr Byte EndByte = 0xF7;

// Bytes of one item's row in its block-message image (180 or 90).
constexpr int SyxRowBytes(int type) { return BlocksPerItem[type] * MessageBytes; }

// First byte, in the dump image, of the message of block `block` of item
// `item` of block type `type`. The arguments must be in range.
constexpr int MessageOffset(int type, int item, int block) {
  return SectionFirstByte[type] + (item * BlocksPerItem[type] + block) * MessageBytes;
}

// Where message `index` (0..3891) of the dump image belongs.
struct MessagePosition {
  int type = 0;
  int item = 0;
  int block = 0;
};
// Returns false, leaving `pos` alone, when index is outside 0..3891.
bool PositionOfMessage(int index, MessagePosition& pos);

// Sum of the 32 data bytes, at their full value, modulo 128.
Byte Checksum(const Byte* data);

// Writes the 45 bytes of one block message into out[0..44]: the head bytes,
// type, item / 128, item % 128, block, data[0..31] unmasked, checksum, F7.
void MakeBlockMessage(Byte* out, int type, int item, int block, const Byte* data);

// The first fault of one block message, in the order the check tests them:
// the lowest data byte above 127, then bytes 1..6, then bytes 7..10 against
// the expected type, item and block, then the checksum. Bytes 0 and 44 are
// never tested.
enum class BlockFault { None, HighValue, Header, Counter, Checksum };
BlockFault TestBlockMessage(const Byte* message, int type, int item, int block);

// "Invalid - High Value !!!", "Invalid - SysEx Header !!!",
// "Invalid - Counter !!!", "Invalid - Checksum !!!"; empty for None.
QString FaultText(BlockFault fault);

// The record bytes of an item in the memory images (of Module1 unless told
// otherwise), or nullptr when type or item is out of range.
// RecordBytes[type] bytes long.
Byte* RecordData(int type, std::int64_t item, SharedState& state = Module1);
// The item's row in the block-message images (SyxPreset ...), or nullptr
// when out of range. SyxRowBytes(type) bytes long.
Byte* SyxRow(int type, std::int64_t item, SharedState& state = Module1);

}  // namespace Codec
