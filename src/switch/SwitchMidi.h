#pragma once
// The four MIDI messages of a footswitch: the eight-byte slot, the lists of
// the 4 x 5 MIDI grid and their PC numbering, how a choice in the grid is
// stored, and how the grid is captioned and enabled per switch type and
// message kind. No widgets here.

#include <QString>
#include <QStringList>
#include <array>

#include "model/Module1.h"

namespace SwitchMidi {

constexpr int Rows = 4;     // MIDI.1 to MIDI.4, one slot each
constexpr int Columns = 5;  // kind, channel, number, first value, second value
constexpr int SlotBytes = 8;

// Slot fields, relative to the slot's first byte.
constexpr int Kind = 0;
constexpr int Channel = 1;  // bits 0..3 channel, bit 4/5 OFF flag of the first/second value
constexpr int Number = 2;
constexpr int FirstValue = 3;
constexpr int SecondValue = 4;
constexpr int FirstOffBit = 4;
constexpr int SecondOffBit = 5;
constexpr int OffRow = 128;  // the "OFF" row of the value columns

constexpr int KindNone = 0;
constexpr int KindPc = 1;
constexpr int KindCc = 2;
constexpr int KindNote = 3;

constexpr int SlotBase(int row) { return 8 + SlotBytes * row; }
// Index of grid cell (row, column) in the grid's control tables.
constexpr int GridIndex(int row, int column) { return Columns * row + column; }
// The form numbers its grid combo boxes 15 + row + 4 x column.
constexpr int ComboNumber(int row, int column) { return 15 + row + 4 * column; }
constexpr int RowOfCombo(int number) { return (number - 15) % 4; }
constexpr int ColumnOfCombo(int number) { return (number - 15) / 4; }

// ---- Lists ---------------------------------------------------------------

const QStringList& KindRows();     // "  NONE", "   PC", "   CC", "  NOTE"
const QStringList& ChannelRows();  // " 01" .. " 16"
// Row i of a value list: i as "000", or i + 1 under PC numbering.
QString ValueText(int row, bool pcNumbered);
// The whole list of value column 2, 3 or 4 (columns 3 and 4 end in "OFF").
QStringList ValueRows(int column, bool pcNumbered);
// How many rows grid column c holds.
int RowCount(int column);

// Whether a grid row's value lists read "001".."128": only for a PC message
// while PC OFFSET (global byte 0) is exactly 1.
constexpr bool WantsPcNumbering(int kind, int pcOffset) { return pcOffset == 1 && kind == KindPc; }

// ---- Showing ---------------------------------------------------------------

// The rows of the five grid cells of slot `row` (may lie beyond a list when
// the record holds a value the editor never stores: kind above 3, channel
// byte with bit 6 or 7).
std::array<int, Columns> ShownRows(const Byte* record, int row);

struct RowLayout {
  std::array<bool, Columns> touched;  // which columns the layout sets
  std::array<bool, Columns> enabled;
  std::array<bool, Columns> white;    // header colour
  std::array<QString, Columns> caption;  // empty: the caption stays
};
// Captions, header colours and enabled states of one grid row for a switch of
// type `type` holding a message of kind `kind`.
RowLayout LayoutFor(int type, int kind);

// ---- Storing -------------------------------------------------------------

// Stores `chosen`, the row chosen in grid cell (row, column), into slot `row`
// of the record. A row outside the column's list stores nothing and returns
// false.
bool Store(Byte* record, int row, int column, int chosen);

}  // namespace SwitchMidi
