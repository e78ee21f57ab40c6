/*
 * Translates between the bytes of the global record and the combo box rows that show them.
 * ShownRow takes a raw row from RawRow and accepts it when it lies below RowCount; Store checks a
 * row against the same count and writes it to the bytes RawRow reads. The two switches therefore
 * mirror each other and must change together, along with the lists in SettingRows. MAXIMUM BANK
 * differs from the rest, as its row count depends on the presets per bank held in the record.
 */
#include "global/GlobalRecord.h"

#include <algorithm>

#include "model/BitHelpers.h"

namespace GlobalRecord {

// The position is the setting index that SettingRows, RowCount, RawRow and Store work by, so
// entries can't be reordered alone.
const Setting kSettings[SettingCount] = {
    {"CB_PcOffset", "PC OFFSET"},
    {"CB_MidiInCh", "MIDI IN CHANNEL"},
    {"CB_MidiOutThru", "MIDI OUT/THRU"},
    {"CB_MidiMtcTx", "TIME CLOCK TX"},
    {"CB_MidiMtcRx", "TIME CLOCK RX"},
    {"CB_XpdlSource", "XPDL SOURCE"},
    {"CB_XpdlCh", "XPDL CHANNEL"},
    {"CB_XpdlNumber", "XPDL NUMBER"},
    {"CB_XpdlMax", "XPDL MAX VALUE"},
    {"CB_XpdlMin", "XPDL MIN VALUE"},
    {"CB_XpdlRate", "XPDL RATE"},
    {"CB_TempoCh", "TEMPO.CC CHANNEL"},
    {"CB_TempoNumber", "TEMPO.CC NUMBER"},
    {"CB_TempoOn", "TEMPO.CC ON VALUE"},
    {"CB_TempoOff", "TEMPO.CC OFF VALUE"},
    {"CB_Clickless", "CLICKLESS"},
    {"CB_Lp5Return", "LOOP 5 RETURN"},
    {"CB_Lp6Return", "LOOP 6 RETURN"},
    {"CB_Lp6Send", "LOOP 6 SEND"},
    {"CB_FuncSwitch1", "FUNC. SWITCH 1"},
    {"CB_FuncSwitch2", "FUNC. SWITCH 2"},
    {"CB_IsoSource", "ISO-OUT SOURCE"},
    {"CB_ParallelControl", "PARALLEL CONTROL"},
    {"CB_OpMode", "OPERATE MODE"},
    {"CB_Pst2nd", "PRESET 2ND PRESS"},
    {"CB_BnkSngPst", "PRESET / BANK.SONG"},
    {"CB_MaxPage", "MAXIMUM PAGE"},
    {"CB_MaxBnk", "MAXIMUM BANK"},
    {"CB_PauseCh", "PAUSE MIDI CHANNEL"},
    {"CB_PauseTime", "PAUSE TIME"},
    {"CB_ExtSwitch", "EXT SWITCHES"},
};

namespace {

// Row counts by setting index; MAXIMUM BANK (0 here) follows the bank limit.
constexpr int kRowCount[SettingCount] = {2, 17, 2,  2, 2, 2, 16, 129, 128, 128, 21, 16, 129, 129, 129, 3,
                                         2, 2,  2,  3, 3, 3, 2,  62,  3,   3,   6,  0,  17,  51,  2};

// The OFF flag bit in byte 11 of TEMPO.CC NUMBER, ON VALUE and OFF VALUE
// (settings 12 to 14); byte 6 holds XPDL NUMBER's in bit 4.
constexpr int kOffFlagBit = 4;
constexpr int kOffRow = 128;

QStringList Numbered(const char* format, int first, int last) {
  QStringList rows;
  rows.reserve(last - first + 1);
  for (int k = first; k <= last; ++k) rows << QString::asprintf(format, k);
  return rows;
}

QStringList Channels() { return Numbered("      %02d", 1, 16); }
QStringList Values() { return Numbered("     %03d", 0, 127); }
QStringList ValuesOrOff() { return Values() << QStringLiteral("     OFF"); }
QStringList MonoStereo() { return {QStringLiteral("     MONO"), QStringLiteral("    STEREO")}; }
QStringList FunctionSwitch() {
  return {QStringLiteral("   LATCHED"), QStringLiteral("  MOMENTARY"), QStringLiteral("  TEMPO SYNC")};
}
QStringList OffOn() { return {QStringLiteral("      OFF"), QStringLiteral("      ON")}; }
QStringList Presets() { return Numbered("PRESET %03d", 1, 640); }
QStringList Songs() { return Numbered(" SONG %03d", 1, 480); }
QStringList Sets() { return Numbered("  SET %02d", 1, 60); }

// A value byte with its OFF flag in `flags`: the value, or the OFF row.
std::int64_t FlaggedRow(std::int64_t flags, int bit, std::int64_t value) {
  // OFF is stored as the flag with value 0, giving row 128. A flag beside a non-zero value gives
  // 129 or more, which ShownRow turns into -1.
  return Bits::BitTest(flags, bit) == 1 ? value + kOffRow : value;
}

// Stores a value row that may be the OFF row: the flag first, then the value.
void StoreFlagged(Record& record, int flagByte, int bit, int valueByte, std::int64_t row) {
  // Row 128 sets the flag and stores 0; row 100 clears the flag and stores 100. The flag byte also
  // holds a channel and, in byte 11, two more flags, so one bit is changed and not the whole byte.
  Byte& flags = record[flagByte];
  if (row > 127) {
    flags = static_cast<Byte>(Bits::BitSet(flags, bit));
    record[valueByte] = static_cast<Byte>(row - kOffRow);
  } else {
    flags = static_cast<Byte>(Bits::BitClear(flags, bit));
    record[valueByte] = static_cast<Byte>(row);
  }
}

// The row the stored bytes give by arithmetic, before it is checked against the list.
std::int64_t RawRow(const Record& r, int index) {
  auto b = [&r](int n) { return static_cast<std::int64_t>(r[n]); };
  switch (index) {
    // Bit 4 is XPDL NUMBER's OFF flag, not part of the channel: byte 18 gives row 2.
    case 6: return Bits::BitTest(b(6), 4) == 1 ? b(6) - 16 : b(6);
    case 7: return FlaggedRow(b(6), 4, b(7));
    case 11: {
      std::int64_t channel = b(11);
      // Bits 4 to 6 are the OFF flags of settings 12 to 14: byte 83 (64 + 16 + 3) gives row 3.
      for (int bit = 4; bit <= 6; ++bit)
        if (Bits::BitTest(channel, bit) == 1) channel = Bits::BitClear(channel, bit);
      return channel;
    }
    case 12:
    case 13:
    case 14: return FlaggedRow(b(11), index - 8, b(index));
    case 23: return b(27);
    case 24: return b(28);
    // The byte holds the count itself, 3 to 5, so 4 gives row 1; a byte of 0 gives -3 and shows no
    // row.
    case 25: return b(PerBankByte) - 3;
    case 26: return b(30);
    case MaxBank: return std::min(StoredMaxBank(r), BankLimit(b(PerBankByte)));
    case PauseChannel: return b(15);
    case PauseTime: return b(16);
    case 30: return b(33);
    default: break;
  }
  if (index >= 15 && index <= 22) return b(index + 3);
  return b(index);  // 0 to 5, 8 to 10
}

}  // namespace

// 3 per bank gives 213, 4 gives 159 and 5 gives 127; the substitute 1 avoids a division by zero
// and gives 639.
std::int64_t BankLimit(std::int64_t perBank) { return 639 / (perBank == 0 ? 1 : perBank); }

std::int64_t StoredMaxBank(const Record& record) {
  return 128 * static_cast<std::int64_t>(record[MaxBankHighByte]) + record[MaxBankLowByte];
}

QStringList MaxBankRows(std::int64_t perBank) {
  // Labels are one above the row: limit 213 gives 214 rows, 001 to 214.
  return Numbered("     %03d", 1, static_cast<int>(BankLimit(perBank)) + 1);
}

// Except for MAXIMUM BANK, a list must be as long as its kRowCount entry, since ShownRow and Store
// check rows against that table and never look here.
QStringList SettingRows(int index, std::int64_t perBank) {
  switch (index) {
    case 0: return {QStringLiteral("       0"), QStringLiteral("       1")};
    // OFF is the last row here, row 16, while PAUSE MIDI CHANNEL has it as row 0.
    case 1: return Channels() << QStringLiteral("     OFF");
    case 2: return {QStringLiteral("     OUT"), QStringLiteral("     THRU")};
    case 3:
    case 4: return OffOn();
    case 5: return {QStringLiteral("    PEDAL"), QStringLiteral("    SWITCH")};
    case 6:
    case 11: return Channels();
    case 7:
    case 12:
    case 13:
    case 14: return ValuesOrOff();
    case 8:
    case 9: return Values();
    case 10: return Numbered("    %02d ms", 0, 20);
    case 15: return {QStringLiteral("     OFF"), QStringLiteral(" VOLUME SEND"), QStringLiteral(" L/R OUTPUTS")};
    case 16:
    case 17:
    case 18: return MonoStereo();
    case 19:
    case 20: return FunctionSwitch();
    case 21: return {QStringLiteral(" VOLUME SEND"), QStringLiteral("VOLUME RETURN"), QStringLiteral(" OUTPUT.RIGHT")};
    case 22: return {QStringLiteral("  SND & RTN"), QStringLiteral("     SND")};
    case 23: return QStringList{QStringLiteral("    PRESET"), QStringLiteral("     SONG")} + Numbered("    SET %02d", 1, 60);
    case 24: return {QStringLiteral("     NONE"), QStringLiteral("GLOBAL PRESET"), QStringLiteral("  LAST PAGE")};
    case 25: return {QStringLiteral("       3"), QStringLiteral("       4"), QStringLiteral("       5")};
    case 26: return Numbered("       %d", 1, 6);
    case MaxBank: return MaxBankRows(perBank);
    case PauseChannel: return QStringList{QStringLiteral("     OFF")} + Channels();
    case PauseTime: return Numbered("    %02d ms", 0, 50);
    case 30: return {QStringLiteral("  EACH PAGE"), QStringLiteral("   PAGE.1")};
    default: return {};
  }
}

QStringList CopyRows(int index) {
  switch (index) {
    case 0:
    case 2:
    case 3: return Presets();
    // The order matches CopyTool::Area: ALL 0, AUDIO 1, MIDI 2, TITLE 3.
    case 1: return {QStringLiteral("   ALL"), QStringLiteral("  AUDIO"), QStringLiteral("  MIDI"), QStringLiteral("  TITLE")};
    case 4:
    case 5: return Songs();
    case 6:
    case 7: return Sets();
    default: return {};
  }
}

int RowCount(int index, const Record& record) {
  if (index < 0 || index >= SettingCount) return 0;
  if (index == MaxBank) return static_cast<int>(BankLimit(record[PerBankByte])) + 1;
  return kRowCount[index];
}

int ShownRow(const Record& record, int index) {
  if (index < 0 || index >= SettingCount) return -1;
  const std::int64_t row = RawRow(record, index);
  return row >= 0 && row < RowCount(index, record) ? static_cast<int>(row) : -1;
}

bool Store(Record& record, int index, std::int64_t row) {
  // An unknown index has a row count of 0, so this one test also rejects it, as it does the -1 of
  // a combo box without a selection.
  if (row < 0 || row >= RowCount(index, record)) return false;
  const Byte value = static_cast<Byte>(row);  // every row but the OFF row and MAXIMUM BANK is 0..127
  switch (index) {
    case 6:
    // The OFF flags sit above the channel in the same byte, so the row, 0 to 15, is added to the
    // captured high nibble instead of replacing the byte.
    case 11: record[index] = static_cast<Byte>(Bits::NibbleHCapture(record[index]) + row); break;
    case 7: StoreFlagged(record, 6, kOffFlagBit, 7, row); break;
    case 12:
    case 13:
    case 14: StoreFlagged(record, 11, index - 8, index, row); break;
    case 23:
    case 24:
    case 26: record[index + 4] = value; break;
    case PerBank:
      // The new count goes in first because ClampMaxBank reads it: from 3 to 5 per bank, a stored
      // 213 drops to 127.
      record[PerBankByte] = static_cast<Byte>(row + 3);
      ClampMaxBank(record);
      break;
    case MaxBank:
      // Row 213 is stored as 1 and 85.
      record[MaxBankHighByte] = static_cast<Byte>(row / 128);
      record[MaxBankLowByte] = static_cast<Byte>(row % 128);
      break;
    case PauseChannel:
    case PauseTime: record[index - 13] = value; break;
    case 30: record[33] = value; break;
    default:
      if (index >= 15 && index <= 22)
        record[index + 3] = value;
      else
        record[index] = value;  // 0 to 5, 8 to 10
      break;
  }
  return true;
}

bool ClampMaxBank(Record& record) {
  const std::int64_t limit = BankLimit(record[PerBankByte]);
  // Lowers only: when the limit rises, the stored maximum stays.
  if (StoredMaxBank(record) <= limit) return false;
  record[MaxBankHighByte] = static_cast<Byte>(limit / 128);
  record[MaxBankLowByte] = static_cast<Byte>(limit % 128);
  return true;
}

}  // namespace GlobalRecord
