/*
 * Turns a footswitch record into the rows the editor selects, and writes a chosen row back under
 * the rules of the switch type. The type decides how the option byte is read: as a preset index,
 * as a set of flag bits, or not at all. The value lists also set the limits for storing, so adding
 * a row to one widens what can be written. The functions that store report whether the switch must
 * be redrawn, which is needed when one edit alters what other controls show.
 */
#include "switch/SwitchRecord.h"

#include "model/BitHelpers.h"

namespace SwitchRecord {

namespace {

QStringList Numbered(const QString& prefix, int first, int last) {
  QStringList rows;
  for (int k = first; k <= last; ++k) rows << prefix + QString::number(k);
  return rows;
}

QString ThreeDigits(int value) { return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')); }

// Row -1, a combo box without a selection, fails here as well.
bool InList(int row, int count) { return row >= 0 && row < count; }

// Changes one bit and keeps the others, for bytes that hold several settings.
void SetBit(Byte* record, int byte, int bit, bool on) {
  const std::int64_t v = record[byte];
  record[byte] = static_cast<Byte>(on ? Bits::BitSet(v, bit) : Bits::BitClear(v, bit));
}

}  // namespace

const QStringList& TypeRows() {
  static const QStringList rows = {
      QStringLiteral("   OFF"),      QStringLiteral("  PRESET"),   QStringLiteral("    IA"),
      QStringLiteral("   TAP"),      QStringLiteral("PAGE+/MUTE"), QStringLiteral("PAGE-/MUTE"),
      QStringLiteral("PAGE+/SAVE"),  QStringLiteral("PAGE-/SAVE"), QStringLiteral("  BANK+"),
      QStringLiteral("  BANK-"),     QStringLiteral("  VOL.A+"),   QStringLiteral("  VOL.A-"),
      QStringLiteral("  VOL.B+"),    QStringLiteral("  VOL.B-"),   QStringLiteral("   BPM+"),
      QStringLiteral("   BPM-")};
  return rows;
}

const QStringList& LedRows() {
  static const QStringList rows = {QStringLiteral("   NONE"), QStringLiteral("   BLUE"),
                                   QStringLiteral("   RED"), QStringLiteral("  PURPLE")};
  return rows;
}

const QStringList& PresetRows() {
  static const QStringList rows = Numbered(QStringLiteral(" PRESET "), 1, 5);
  return rows;
}

const QStringList& SwitchFuncRows() {
  static const QStringList rows = {QStringLiteral("  LATCHED"), QStringLiteral(" MOMENTARY")};
  return rows;
}

const QStringList& ChangeRows() {
  static const QStringList rows = {QStringLiteral("LINK/PRESET"), QStringLiteral("CLR/PRESET"),
                                   QStringLiteral("N.C/PRESET")};
  return rows;
}

const QStringList& GroupRows() {
  static const QStringList rows = {QStringLiteral(" NO GROUP"), QStringLiteral(" GROUP 1"),
                                   QStringLiteral(" GROUP 2"), QStringLiteral(" GROUP 3")};
  return rows;
}

const QStringList& LoopRows() {
  // " NULL" must stay at index 7, the value of AudioNull, or AcceptedLoopRow would refuse another
  // destination.
  static const QStringList rows = {
      QStringLiteral(" NONE"),   QStringLiteral(" LOOP1"),  QStringLiteral(" LOOP2"),
      QStringLiteral(" LOOP3"),  QStringLiteral(" LOOP4"),  QStringLiteral(" LOOP5"),
      QStringLiteral(" LOOP6"),  QStringLiteral(" NULL"),   QStringLiteral("LOOP-VL"),
      QStringLiteral(" OUT.L"),  QStringLiteral(" OUT.R"),  QStringLiteral(" IN.BUF"),
      QStringLiteral("MOV.BUF"), QStringLiteral(" VOL.A"),  QStringLiteral(" VOL.B"),
      QStringLiteral(" FN.SW1"), QStringLiteral(" FN.SW2")};
  return rows;
}

const QStringList& PolarityRows() {
  static const QStringList rows = {QStringLiteral("NORMAL"), QStringLiteral("REVERSE")};
  return rows;
}

// StoreMain takes its limit from this list, so it needs as many rows as MidiInRows.
const QStringList& MidiInStandingRows() {
  static const QStringList rows = {QStringLiteral("   NONE"), QStringLiteral("  CC#000")};
  return rows;
}

// The number depends on the switch while the stored value is just 0 or 1: absolute switch 12 reads
// "  CC #052".
QStringList MidiInRows(int absoluteSwitch) {
  return {QStringLiteral("   NONE"), QStringLiteral("  CC #") + ThreeDigits(40 + absoluteSwitch)};
}

const QString& NoneRow() {
  static const QString row = QStringLiteral("   NONE");
  return row;
}

MainRows ShownMainRows(const Byte* record) {
  const int type = record[Type];
  const int option = record[Option];
  // Type and LED are shown for every type; the four rows between them stay 0 unless the type uses
  // them.
  MainRows rows{type, 0, 0, 0, 0, record[Led]};
  if (type == TypePreset) {
    rows.option = option;
  } else if (type == TypeIa) {
    rows.option = static_cast<int>(Bits::BitTest(option, IaMomentaryBit));
    // Bit 2 is tested first, so a byte with both CHANGE bits reads N.C/PRESET.
    rows.change = Bits::BitTest(option, IaNoChangeBit) ? 2 : Bits::BitTest(option, IaClearBit) ? 1 : 0;
    // The two bits form a number from 0 to 3. Option 0x45 has bits 0, 2 and 6 set, which gives
    // MOMENTARY, N.C/PRESET and GROUP 2.
    rows.group = static_cast<int>(Bits::BitTest(option, IaGroupLowBit) + 2 * Bits::BitTest(option, IaGroupHighBit));
    rows.midiIn = record[MidiIn];
  }
  return rows;
}

AudioRows ShownAudioRows(const Byte* record, int slot) {
  const std::int64_t e = record[Audio + slot];
  // Only the polarity bit is removed: 0x43 gives LOOP3 with REVERSE, while a byte with bit 7 set
  // gives a row beyond the list.
  const int loop = static_cast<int>(Bits::BitClear(e, AudioPolarityBit));
  return {loop, static_cast<int>(Bits::BitTest(e, AudioPolarityBit)), loop != 0};
}

bool StoreMain(Byte* record, int n, int row) {
  switch (n) {
    case 0:  // TYPE clears every setting, also when the type is the same
      if (!InList(row, static_cast<int>(TypeRows().size()))) return false;
      record[Type] = static_cast<Byte>(row);
      // Takes the LED, audio and MIDI settings with it but stops short of the title at byte 48.
      for (int b = 1; b <= ClearedByTypeEnd; ++b) record[b] = 0;
      return true;
    case 1:
      if (InList(row, static_cast<int>(LedRows().size()))) record[Led] = static_cast<Byte>(row);
      return false;
    case 2:
      // PRESET overwrites the whole option byte, whereas IA changes one bit, because CHANGE and
      // GROUP live in the same byte.
      if (record[Type] == TypePreset) {
        if (InList(row, static_cast<int>(PresetRows().size()))) record[Option] = static_cast<Byte>(row);
      } else if (record[Type] == TypeIa) {
        if (InList(row, static_cast<int>(SwitchFuncRows().size()))) SetBit(record, Option, IaMomentaryBit, row != 0);
      }
      return false;
    case 3:
      if (record[Type] == TypeIa && InList(row, static_cast<int>(ChangeRows().size()))) {
        // Both bits are written on each choice, so they never end up set together: row 0 clears
        // both, row 1 leaves only bit 1 and row 2 only bit 2.
        SetBit(record, Option, IaClearBit, row == 1);
        SetBit(record, Option, IaNoChangeBit, row >= 2);
      }
      return false;
    case 4:
      if (record[Type] == TypeIa && InList(row, static_cast<int>(GroupRows().size()))) {
        // The row is split into its binary digits: 1 sets the low bit, 2 the high bit and 3 both,
        // matching the sum in ShownMainRows.
        SetBit(record, Option, IaGroupLowBit, row == 1 || row >= 3);
        SetBit(record, Option, IaGroupHighBit, row >= 2);
      }
      return false;
    default:  // MIDI IN, whatever the type
      // The byte is stored for any type, but ShownMainRows reads it back only for IA.
      if (InList(row, static_cast<int>(MidiInStandingRows().size()))) record[MidiIn] = static_cast<Byte>(row);
      return false;
  }
}

bool StoreAudio(Byte* record, int slot, int column, int row) {
  if (slot < 0 || slot > 3) return false;
  const int k = Audio + slot;
  if (column == 0) {
    if (!InList(row, static_cast<int>(LoopRows().size()))) return false;
    // The whole byte is written: a new destination starts NORMAL.
    record[k] = static_cast<Byte>(AcceptedLoopRow(row));
    // A redraw is due because the destination decides whether polarity is usable, and because "
    // NULL" has been stored as NONE.
    return true;
  }
  if (!InList(row, static_cast<int>(PolarityRows().size()))) return false;
  // The destination in the lower bits is kept: 0x03 set to REVERSE becomes 0x43.
  SetBit(record, k, AudioPolarityBit, row != 0);
  return true;
}

int AcceptedLoopRow(int row) { return row == AudioNull ? 0 : row; }

}  // namespace SwitchRecord
