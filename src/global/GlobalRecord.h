#pragma once
// The global record: the 31 settings of the Global page as bytes 0 to 33 of
// DataGlobal, their row lists, how a chosen row is stored and which row a
// stored record shows. No widget here: the page turns these into combo boxes.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

#include "model/Module1.h"

namespace GlobalRecord {

using Record = std::array<Byte, Mem::GlobalBytes>;

constexpr int SettingCount = 31;
constexpr int CopyCount = 8;

// Setting indexes that do more than store a byte.
constexpr int XpdlSource = 5;
constexpr int XpdlFirstDependent = 6;  // XPDL CHANNEL .. XPDL RATE: 6 to 10
constexpr int XpdlDependentCount = 5;
constexpr int PerBank = 25;
constexpr int MaxBank = 27;
constexpr int PauseChannel = 28;
constexpr int PauseTime = 29;

// Record bytes that carry a setting's meaning outside the store table.
constexpr int PerBankByte = 29;
constexpr int MaxBankHighByte = 31;
constexpr int MaxBankLowByte = 32;

struct Setting {
  const char* combo;    // the combo box's name
  const char* caption;  // the caption above it
};
// Indexed by setting index.
extern const Setting kSettings[SettingCount];

// The highest MAXIMUM BANK row for `perBank` presets per bank: 639 \ p. A
// byte of 0 (possible in a checksum-valid file) counts as 1.
std::int64_t BankLimit(std::int64_t perBank);
// M = 128 x byte 31 + byte 32.
std::int64_t StoredMaxBank(const Record& record);

// The rows of setting `index`; MAXIMUM BANK's follow `perBank`.
QStringList SettingRows(int index, std::int64_t perBank);
QStringList MaxBankRows(std::int64_t perBank);
// The rows of copy combo box `index` (0 to 7) as a full refresh fills them.
QStringList CopyRows(int index);
// Number of rows of setting `index` for this record.
int RowCount(int index, const Record& record);

// The row that setting `index` shows for `record`, or -1 when the bytes name
// no row of its list (out-of-range bytes from a file or the unit). MAXIMUM
// BANK above the bank limit shows the limit's row; the record is not changed.
int ShownRow(const Record& record, int index);

// Writes row `row` of setting `index` into `record`: only that setting's
// bytes, a PRESET / BANK.SONG change also lowers the stored maximum bank to
// the new limit. A row that is not in the setting's list writes nothing and
// gives false.
bool Store(Record& record, int index, std::int64_t row);

// Brings the stored maximum bank down to the bank limit of byte 29; true
// when bytes 31 and 32 changed.
bool ClampMaxBank(Record& record);

// The enable rules: the five XPDL settings follow XPDL SOURCE's row (only
// PEDAL, row 0, enables them); PAUSE TIME follows PAUSE MIDI CHANNEL's row
// (OFF, row 0, disables it).
constexpr bool XpdlEnabled(int sourceRow) { return sourceRow == 0; }
constexpr bool PauseTimeEnabled(int channelRow) { return channelRow != 0; }

}  // namespace GlobalRecord
