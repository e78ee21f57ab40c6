/*
 * Translates between the eight-byte MIDI slots of a switch record and the rows, captions and
 * enabled states of a five-column grid. Showing goes from slot bytes to row numbers and storing
 * goes from a chosen row back to bytes; both rely on a list's row index being the stored value.
 * The exception is the OFF row of the two value columns, which is kept as a flag in the channel
 * byte. The caller owns the record, and nothing but the fixed lists outlives a call.
 */
#include "switch/SwitchMidi.h"

#include "model/BitHelpers.h"

namespace SwitchMidi {

namespace {

QString Null() { return QStringLiteral("NULL"); }

// Switch types that send a pair of messages: IA, TAP, PAGE+/MUTE, PAGE-/MUTE.
bool SendsPairs(int type) { return type >= 2 && type <= 5; }

}  // namespace

const QStringList& KindRows() {
  static const QStringList rows = {QStringLiteral("  NONE"), QStringLiteral("   PC"),
                                   QStringLiteral("   CC"), QStringLiteral("  NOTE")};
  return rows;
}

const QStringList& ChannelRows() {
  static const QStringList rows = [] {
    QStringList r;
    for (int k = 1; k <= 16; ++k) r << QStringLiteral(" %1").arg(k, 2, 10, QLatin1Char('0'));
    return r;
  }();
  return rows;
}

QString ValueText(int row, bool pcNumbered) {
  return QStringLiteral("%1").arg(row + (pcNumbered ? 1 : 0), 3, 10, QLatin1Char('0'));
}

QStringList ValueRows(int column, bool pcNumbered) {
  QStringList rows;
  for (int i = 0; i < 128; ++i) rows << ValueText(i, pcNumbered);
  // OFF lands at index 128, which is OffRow; the number column has no such row.
  if (column >= 3) rows << QStringLiteral("OFF");
  return rows;
}

// Must agree with the lengths of the lists above, because Store takes it as its upper bound: row
// 128 is refused for the number column but means OFF in a value column.
int RowCount(int column) {
  switch (column) {
    case 0: return 4;
    case 1: return 16;
    case 2: return 128;
    default: return 129;
  }
}

std::array<int, Columns> ShownRows(const Byte* record, int row) {
  const Byte* slot = record + SlotBase(row);
  // Channel and OFF flags share this byte. Each flag is removed once read, so 0x2F shows OFF for
  // the second value and leaves row 15, " 16".
  std::int64_t ch = slot[Channel];
  std::array<int, Columns> rows{};
  rows[0] = slot[Kind];
  rows[2] = slot[Number];
  // A value marked OFF shows "OFF" whatever its byte holds.
  if (Bits::BitTest(ch, FirstOffBit)) {
    ch = Bits::BitClear(ch, FirstOffBit);
    rows[3] = OffRow;
  } else {
    rows[3] = slot[FirstValue];
  }
  if (Bits::BitTest(ch, SecondOffBit)) {
    ch = Bits::BitClear(ch, SecondOffBit);
    rows[4] = OffRow;
  } else {
    rows[4] = slot[SecondValue];
  }
  rows[1] = static_cast<int>(ch);
  return rows;
}

RowLayout LayoutFor(int type, int kind) {
  RowLayout l{};
  if (type == 0) {
    // An OFF switch sends nothing: the whole grid row is out of use.
    for (int c = 0; c < Columns; ++c) {
      l.touched[c] = true;
      l.enabled[c] = false;
      l.white[c] = false;
      if (c >= 2) l.caption[c] = Null();
    }
    return l;
  }
  // Column 0 stays untouched for every type but OFF, so the kind cell keeps the state it already
  // has.
  for (int c = 1; c < Columns; ++c) l.touched[c] = true;
  const bool pair = SendsPairs(type);
  auto set = [&l](int c, bool on, const QString& caption) {
    l.enabled[c] = on;
    l.white[c] = on;
    if (c >= 2) l.caption[c] = caption;
  };
  switch (kind) {
    case KindNone:
      set(1, false, {});
      set(2, false, Null());
      set(3, false, QStringLiteral("NuLL"));
      set(4, false, Null());
      break;
    case KindPc:
      set(1, true, {});
      set(2, false, Null());
      set(3, true, pair ? QStringLiteral("ON-PC#") : QStringLiteral("PC.#"));
      if (pair) set(4, true, QStringLiteral("OFF-PC#")); else set(4, false, Null());
      break;
    case KindCc:
      set(1, true, {});
      set(2, true, QStringLiteral("CC#"));
      set(3, true, pair ? QStringLiteral("ON-VAL") : QStringLiteral("VALUE"));
      if (pair) set(4, true, QStringLiteral("OFF-VAL")); else set(4, false, Null());
      break;
    default:  // NOTE and any other stored kind
      set(1, true, {});
      set(2, true, QStringLiteral("NT#"));
      set(3, true, pair ? QStringLiteral("ON-VEL") : QStringLiteral("VELOCITY"));
      if (pair) set(4, true, QStringLiteral("OFF-VEL")); else set(4, false, Null());
      break;
  }
  return l;
}

bool Store(Byte* record, int row, int column, int chosen) {
  if (row < 0 || row >= Rows || column < 0 || column >= Columns) return false;
  // Refuses -1, the index of a combo box without a selection, and keeps the cast to Byte from
  // wrapping.
  if (chosen < 0 || chosen >= RowCount(column)) return false;
  Byte* slot = record + SlotBase(row);
  const auto value = static_cast<Byte>(chosen);
  switch (column) {
    case 0:
      // A new kind starts from channel 1 with every value 0, also when the
      // kind is the one stored; bytes +5..+7 are not the editor's.
      slot[Kind] = value;
      // Zeroing the channel byte drops both OFF flags as well.
      slot[Channel] = slot[Number] = slot[FirstValue] = slot[SecondValue] = 0;
      break;
    case 1:
      // Only the low nibble changes, so the OFF flags survive: 0x23 with row 7 becomes 0x27.
      slot[Channel] = static_cast<Byte>(Bits::NibbleHCapture(slot[Channel]) | value);
      break;
    case 2:
      slot[Number] = value;
      break;
    default: {
      const int field = column == 3 ? FirstValue : SecondValue;
      const int bit = column == 3 ? FirstOffBit : SecondOffBit;
      if (chosen == OffRow) {
        // OFF does not keep the former number; choosing it in column 4 turns channel byte 0x03
        // into 0x23.
        slot[field] = 0;
        slot[Channel] = static_cast<Byte>(Bits::BitSet(slot[Channel], bit));
      } else {
        slot[field] = value;
        // Without this the flag would win in ShownRows and the new number would still read OFF.
        slot[Channel] = static_cast<Byte>(Bits::BitClear(slot[Channel], bit));
      }
      break;
    }
  }
  return true;
}

}  // namespace SwitchMidi
