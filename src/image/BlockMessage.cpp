/*
 * Converts between a message's index, its type, item and block, and its 45 bytes, and finds the
 * storage behind an item in the shared state. RecordData supplies the bytes that MakeBlockMessage
 * wraps and SyxRow the row to keep the result in, while TestBlockMessage checks a received message
 * against the position the caller expects. The functions keep no state of their own. Only the
 * index and pointer lookups check ranges; building and testing rely on the caller's arguments.
 */
#include "image/BlockMessage.h"

#include <cassert>
#include <tuple>

namespace Codec {

// Message 2569, for example, lies 5 messages into the songs, which start at 2564; with 2 blocks
// per song that gives type 1, item 2, block 1.
bool PositionOfMessage(int index, MessagePosition& pos) {
  if (index < 0 || index >= Mem::DumpBlocks) return false;
  // The search runs down from the last section and needs no lower bound, because section 0 starts
  // at message 0 and index is not negative here.
  int type = BlockTypeCount - 1;
  while (index < SectionFirstMessage[type]) --type;
  const int m = index - SectionFirstMessage[type];
  pos.type = type;
  pos.item = m / BlocksPerItem[type];
  pos.block = m % BlocksPerItem[type];
  return true;
}

// The remainder keeps the result within 7 bits: 32 bytes of 127 add up to 4064, which gives 96.
Byte Checksum(const Byte* data) {
  unsigned sum = 0;
  for (int k = 0; k < DataBytes; ++k) sum += data[k];
  return static_cast<Byte>(sum % 128);
}

void MakeBlockMessage(Byte* out, int type, int item, int block, const Byte* data) {
  for (std::size_t n = 0; n < HeadBytes.size(); ++n) out[n] = HeadBytes[n];
  out[PosType] = static_cast<Byte>(type);
  // The item number is split into two 7-bit halves, as presets go past 127: item 640 becomes 5 and
  // 0.
  out[PosItemHigh] = static_cast<Byte>(item / 128);
  out[PosItemLow] = static_cast<Byte>(item % 128);
  out[PosBlock] = static_cast<Byte>(block);
  for (int k = 0; k < DataBytes; ++k) {
    // Every memory image byte is 7-bit; a larger one means a writer upstream
    // is broken, and the unit must never be sent it silently.
    assert(data[k] <= 127 && "memory image byte above 127");
    out[PosData + k] = data[k];
  }
  out[PosChecksum] = Checksum(data);
  out[PosEnd] = EndByte;
}

// The message must have all bytes up to the checksum readable, since no length is passed in.
BlockFault TestBlockMessage(const Byte* message, int type, int item, int block) {
  unsigned sum = 0;
  // The sum is gathered while the range is tested, so the checksum test at the end needs no second
  // pass over the data.
  for (int p = PosData; p < PosChecksum; ++p) {
    if (message[p] > 127) return BlockFault::HighValue;
    sum += message[p];
  }
  for (int p = 1; p <= 6; ++p) {
    if (message[p] != HeadBytes[static_cast<std::size_t>(p)]) return BlockFault::Header;
  }
  // An intact message in the wrong place fails here. For expected item 130 the two item bytes must
  // be 1 and 2.
  if (message[PosType] != type || message[PosItemHigh] != item / 128 ||
      message[PosItemLow] != item % 128 || message[PosBlock] != block) {
    return BlockFault::Counter;
  }
  // A stored checksum above 127 can never match, because the remainder is at most 127.
  if (message[PosChecksum] != sum % 128) return BlockFault::Checksum;
  return BlockFault::None;
}

// The switch has no default, so a compiler can warn when a new fault gets no text.
QString FaultText(BlockFault fault) {
  switch (fault) {
    case BlockFault::HighValue:
      return QStringLiteral("Invalid - High Value !!!");
    case BlockFault::Header:
      return QStringLiteral("Invalid - SysEx Header !!!");
    case BlockFault::Counter:
      return QStringLiteral("Invalid - Counter !!!");
    case BlockFault::Checksum:
      return QStringLiteral("Invalid - Checksum !!!");
    case BlockFault::None:
      break;
  }
  return QString();
}

// The range test comes before the casts, so a negative item never turns into a huge index. The
// pointer leads into the state's own array, and writing through it changes the memory image.
Byte* RecordData(int type, std::int64_t item, SharedState& state) {
  if (type < 0 || type >= BlockTypeCount || item < 0 || item >= ItemCount[type]) return nullptr;
  switch (type) {
    case BlockPreset:
      return state.DataPreset[static_cast<std::size_t>(item)].data();
    case BlockSong:
      return state.DataSong[static_cast<std::size_t>(item)].data();
    case BlockSet:
      return state.DataSet[static_cast<std::size_t>(item)].data();
    case BlockSwitch:
      return state.DataSwitch[static_cast<std::size_t>(item)].data();
    case BlockPageTitle:
      return state.DataPageTitle.data();
    default:
      return state.DataGlobal.data();
  }
}

// Page titles and the global record have one row each, so item can only be 0 there and is not used
// as an index.
Byte* SyxRow(int type, std::int64_t item, SharedState& state) {
  if (type < 0 || type >= BlockTypeCount || item < 0 || item >= ItemCount[type]) return nullptr;
  switch (type) {
    case BlockPreset:
      return state.SyxPreset[static_cast<std::size_t>(item)].data();
    case BlockSong:
      return state.SyxSong[static_cast<std::size_t>(item)].data();
    case BlockSet:
      return state.SyxSet[static_cast<std::size_t>(item)].data();
    case BlockSwitch:
      return state.SyxSwitch[static_cast<std::size_t>(item)].data();
    case BlockPageTitle:
      return state.SyxPageTitle.data();
    default:
      return state.SyxGlobal.data();
  }
}

// The tables above must agree with the shared state's array shapes.
template <typename Table>
constexpr std::size_t RowsOf = std::tuple_size<Table>::value;
// Works only for tables whose elements are arrays themselves; the flat images are measured with
// RowsOf alone.
template <typename Table>
constexpr std::size_t ColsOf = std::tuple_size<typename Table::value_type>::value;
static_assert(RowsOf<decltype(SharedState::DataPreset)> >= 641 && ColsOf<decltype(SharedState::DataPreset)> >= 128);
static_assert(RowsOf<decltype(SharedState::DataSong)> >= 480 && ColsOf<decltype(SharedState::DataSong)> >= 64);
static_assert(RowsOf<decltype(SharedState::DataSet)> >= 60 && ColsOf<decltype(SharedState::DataSet)> >= 128);
static_assert(RowsOf<decltype(SharedState::DataSwitch)> >= 60 && ColsOf<decltype(SharedState::DataSwitch)> >= 64);
// A row must hold all messages of its item: 4 x 45 = 180 bytes, or 2 x 45 = 90.
static_assert(RowsOf<decltype(SharedState::SyxPreset)> >= 641 && ColsOf<decltype(SharedState::SyxPreset)> >= 180);
static_assert(RowsOf<decltype(SharedState::SyxSong)> >= 480 && ColsOf<decltype(SharedState::SyxSong)> >= 90);
static_assert(RowsOf<decltype(SharedState::SyxSet)> >= 60 && ColsOf<decltype(SharedState::SyxSet)> >= 180);
static_assert(RowsOf<decltype(SharedState::SyxSwitch)> >= 60 && ColsOf<decltype(SharedState::SyxSwitch)> >= 90);
static_assert(RowsOf<decltype(SharedState::DataPageTitle)> >= 128 && RowsOf<decltype(SharedState::DataGlobal)> >= 128);
static_assert(RowsOf<decltype(SharedState::SyxPageTitle)> >= 180 && RowsOf<decltype(SharedState::SyxGlobal)> >= 180);
static_assert(RowsOf<decltype(SharedState::BufferIn)> >= Mem::DumpBytes && RowsOf<decltype(SharedState::BufferOut)> >= Mem::DumpBytes);

// Recomputes the layout tables from each other at compile time, so a change to one that is not
// carried through the others stops the build. For sets, 2564 + 960 gives first message 3524, and
// 3524 x 45 gives first byte 158580.
constexpr bool LayoutAgrees() {
  for (int t = 0; t < BlockTypeCount; ++t) {
    if (BlocksPerItem[t] * DataBytes != RecordBytes[t]) return false;
    if (SectionMessages[t] != ItemCount[t] * BlocksPerItem[t]) return false;
    if (t > 0 && SectionFirstMessage[t] != SectionFirstMessage[t - 1] + SectionMessages[t - 1]) return false;
    if (SectionFirstByte[t] != SectionFirstMessage[t] * MessageBytes) return false;
  }
  return SectionFirstMessage[5] + SectionMessages[5] == Mem::DumpBlocks &&
         Mem::DumpBlocks * MessageBytes == Mem::DumpBytes;
}
static_assert(LayoutAgrees());

}  // namespace Codec
