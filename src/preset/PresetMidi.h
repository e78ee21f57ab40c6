#pragma once
// The twelve MIDI messages and the expression-pedal block of a preset: where
// they sit in the 128-byte preset record, the value lists of the MIDI grid,
// what a choice in the grid stores, and what each MIDI tab shows. Nothing here
// touches a widget; the Preset page applies the results to its controls.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "model/Module1.h"

namespace PresetMidi {

using Record = std::array<Byte, Mem::PresetBytes>;

// The grid of the MIDI panel: 4 rows of 5 combo boxes, cell 5 * row + column.
constexpr int GridRows = 4;
constexpr int GridCols = 5;
constexpr int GridCells = GridRows * GridCols;
constexpr int GridIndex(int row, int col) { return GridCols * row + col; }

// Tabs 0 to 2 show four message slots each; tab 3 the pedal block.
constexpr int MessageTabs = 3;
constexpr int XpdlTab = 3;
constexpr int TabCount = 4;

// Message slot s (0..11) holds 5 bytes from 48 + 5s: kind, channel byte,
// number, first value, second value.
constexpr int SlotCount = 12;
constexpr int SlotBytes = 5;
constexpr int FirstSlotByte = 48;
constexpr int SlotOf(int tab, int row) { return 4 * tab + row; }
constexpr int SlotByte(int tab, int row) { return FirstSlotByte + SlotBytes * SlotOf(tab, row); }

// The pedal block, bytes 42 to 47.
constexpr int XpdlSource = 42;
constexpr int XpdlChannel = 43;
constexpr int XpdlCc = 44;
constexpr int XpdlBegin = 45;
constexpr int XpdlMax = 46;
constexpr int XpdlMin = 47;
// The pedal's "MIN VALUE" box is the one pedal field outside grid row 0.
constexpr int XpdlMinCell = GridIndex(1, 4);

enum Kind : Byte { KindNone = 0, KindPc = 1, KindCc = 2, KindNote = 3 };

// Channel byte: channel - 1 in bits 0..3; bit 4 marks the first value (or the
// pedal's CC#) OFF, bit 5 the second value (or the pedal's BEG VALUE).
constexpr int OffBitFirst = 4;
constexpr int OffBitSecond = 5;
constexpr Byte BothOff = 0x30;  // channel 1 with both values OFF
// A PC slot's channel byte, and the pedal's, right after a fresh start.
constexpr Byte StartChannelPc = BothOff;

// The last row of a value list that can be OFF.
constexpr int OffRow = 128;
constexpr int ValueRows = 128;

// Value list texts; the row index is the stored code.
QStringList MidiKindRows();     // "  NONE", "   PC", "   CC", "  NOTE"
QStringList MidiChannelRows();  // " 01" .. " 16"
QString ValueText(int value);   // "000" .. "127"
QStringList MidiValueRows();    // "000" .. "127"
QStringList PcNumberRows();     // "001" .. "128": program numbers from 1
QStringList PedalSourceRows();  // " GLOBAL", " PRESET"
QString OffText();              // "OFF"

// PC program numbers are shown from 1 while the global PC OFFSET holds exactly
// 1, and only in the number column of a PC slot.
constexpr bool NumbersFromOne(Byte pcOffset, Byte kind) { return pcOffset == 1 && kind == KindPc; }

// Caption left of grid row `row` on `tab`: "MIDI.01" .. "MIDI.12", or "XPDL"
// and empty texts on the pedal tab.
QString RowCaption(int tab, int row);

// ---- Shapes of the number and value lists ---------------------------------
// A grid list is reshaped in place, never refilled: a number column switches
// between "000".."127" and "001".."128" by one removal and one insertion, and
// a value column gains or loses its OFF row. The form is told by row 0's text
// and the last row index.

enum class Numbering { Leave, FromZero, FromOne };
enum class OffRowForm { Leave, Present, Absent };
struct ListForm {
  Numbering numbering = Numbering::Leave;
  OffRowForm off = OffRowForm::Leave;
};

// The edits a combo box offers for reshaping (rows of a list, in order).
class RowList {
 public:
  virtual ~RowList() = default;
  virtual int Count() const = 0;
  virtual QString Text(int row) const = 0;
  virtual void RemoveAt(int row) = 0;
  virtual void InsertAt(int row, const QString& text) = 0;
  virtual void Append(const QString& text) = 0;
};

// Brings `list` to `form`; a list already in that form is left untouched.
void Reshape(RowList& list, const ListForm& form);

// ---- Storing a choice --------------------------------------------------------

// The grid cell whose selected row a choice in (row, col) stores: the cell
// itself on a message tab (columns above 4 count as 4); on the pedal tab one
// of the six pedal boxes whatever row is passed, except that column 4 of any
// row below the first is "MIN VALUE". -1 for a position that is no cell.
int StoreCell(int tab, int row, int col);

// Writes the choice `chosen` (the selected row of StoreCell's box) made in
// grid cell (row, col) into the preset record, by the shown tab. A kind or a
// pedal source always starts its slot or block afresh, even when unchanged.
// Returns false and writes nothing for a position that is no cell or a row
// with no code (below 0, or 128 and up where the cell cannot be OFF), so no
// byte above 127 ever reaches the record.
bool StoreChoice(Record& rec, int tab, int row, int col, int chosen);

// The forms that a kind just chosen in column 0 of a message tab gives the
// number column and the two value columns of its grid row.
struct RowForms {
  ListForm number;
  ListForm first;
  ListForm second;
};
RowForms FormsForChosenKind(Byte kind, Byte pcOffset);

// ---- What a tab shows --------------------------------------------------------

constexpr std::uint32_t HeaderOn = 0xFFFFFF;
constexpr std::uint32_t HeaderOff = 0x2F2F2F;

// One grid cell: its combo box and the header above it. An empty optional
// leaves that property as it stands. The header's colour follows `enabled`.
struct CellView {
  std::optional<bool> shown;
  std::optional<bool> enabled;
  std::optional<QString> header;
  ListForm form;
  std::optional<int> select;  // row to select, after every list is reshaped
};

struct TabView {
  int tab = 0;
  std::array<QString, GridRows> rowCaptions;
  // Grid cell 0 holds the pedal sources on the pedal tab, else the kinds; it
  // is rebuilt on every display.
  QStringList firstCellRows;
  std::array<CellView, GridCells> cells;
};

// What DisplayMidiPage draws for `tab` (0..3) of the record; reads the record
// only. The selected rows are the stored codes; OFF flags select the OFF row.
TabView ViewOf(const Record& rec, Byte pcOffset, int tab);

}  // namespace PresetMidi
