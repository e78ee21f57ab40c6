#pragma once
// The loop order of a preset, widget-free: its bytes, the working copy, the
// three searches, column shifting, region normalising and the shape check.
//
// A loop order is two rows of twelve loop-order bytes (bytes 16..39 of a
// PresetRecord): row 0 the main row, row 1 the parallel row. A byte holds an
// OrderCode in its low nibble and three marks: split 0x10, mix 0x20,
// carry-over 0x40. A mix or split region starts with its mark on the main-row
// byte of its first column and ends with the same mark on the parallel-row
// byte of its last column; a split region that runs up to the outputs (an
// open split region) has no end mark.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "model/Module1.h"

namespace Loop {

// OrderCodes.
enum Code : int {
  L1 = 0, L2, L3, L4, L5, L6, L7, VL, OL, OR, BM, VA, VB, VS,
  Placeholder = 14,
  Empty = 15,
};

constexpr int Columns = 12;       // columns of an order
constexpr int ShownColumns = 11;  // columns with cells on screen (0..10)
constexpr int OrderOffset = 16;   // first OrderBlock byte in a PresetRecord

constexpr int SplitBit = 4;
constexpr int MixBit = 5;
constexpr int CarryBit = 6;
constexpr int SplitMark = 0x10;
constexpr int MixMark = 0x20;
constexpr int CarryMark = 0x40;

constexpr int CodeOf(int byte) { return byte & 0x0F; }
constexpr bool IsElement(int byte) { return CodeOf(byte) <= VS; }
constexpr bool HasSplit(int byte) { return (byte & SplitMark) != 0; }
constexpr bool HasMix(int byte) { return (byte & MixMark) != 0; }
constexpr bool HasCarry(int byte) { return (byte & CarryMark) != 0; }
constexpr bool HasRegionMark(int byte) { return (byte & (SplitMark | MixMark)) != 0; }

// A grid cell: kind 0 main-row loop cell, 1 parallel-row loop cell,
// 2 main-row joint cell, 3 parallel-row joint cell; column 0..10 on screen.
struct Cell {
  int kind = 0;
  int column = 0;
  bool operator==(const Cell& o) const { return kind == o.kind && column == o.column; }
};

// One preset's loop order, exactly the 24 stored bytes.
struct LoopOrder {
  std::array<std::array<Byte, Columns>, 2> bytes{};

  // Out-of-range rows or columns read as 0 (the spare column of the working
  // copy), so rules that look one or two columns past the end stay inside.
  int At(int row, int column) const;

  static LoopOrder FromRows(const std::array<int, Columns>& main, const std::array<int, Columns>& parallel);
  static LoopOrder FromRecord(const Byte* record);  // reads record[16..39]
  void ToRecord(Byte* record) const;                // writes record[16..39] only

  // The shown preset's order in the shared state: DataPreset row `preset`
  // (clamped to 0..640) and the working copy PresetOrderBf.
  static LoopOrder FromPreset(std::int64_t preset);
  void ToPreset(std::int64_t preset) const;
  static LoopOrder FromWorkingCopy();
  void ToWorkingCopy() const;

  bool operator==(const LoopOrder& o) const { return bytes == o.bytes; }
  bool operator!=(const LoopOrder& o) const { return !(*this == o); }
};

// The NEW default order: L1 L2 L3 L4 BM VL L5 L6 VA(split) OL / VB OR.
LoopOrder DefaultOrder();

// Reloads the working copy from the preset's OrderBlock (what a redraw does
// first) and stores it back after an accepted edit (all 24 bytes).
void LoadWorkingCopy(std::int64_t preset);
void WriteBackWorkingCopy(std::int64_t preset);

// The three global settings the editor reads: GlobalRecord bytes 19
// (LOOP 5 RETURN), 20 (LOOP 6 RETURN) and 21 (LOOP 6 SEND); 1 = STEREO.
struct StereoSettings {
  int loop5Return = 0;
  int loop6Return = 0;
  int loop6Send = 0;
  static StereoSettings FromGlobal(const Byte* globalRecord);
  static StereoSettings FromShared();  // Module1.DataGlobal
};

// The editor's search and shift state over a scratch copy of an order. Edits
// run on a row wider than twelve columns so that a column shifted right never
// falls off the end: what does not fit is found afterwards and refused.
class LoopWork {
 public:
  static constexpr int Width = 32;

  // Display mode: twelve columns searched, the spare column 12 reads 0.
  static LoopWork ForDisplay(const LoopOrder& order);
  // Edit mode: every column searched, columns 12 and up hold empty cells.
  static LoopWork ForEdit(const LoopOrder& order);

  int Get(int row, int column) const;
  void Put(int row, int column, int value);  // ignored outside the scratch
  // True when every column from 12 on is empty in both rows.
  bool FitsTwelve() const;
  LoopOrder Order() const;  // columns 0..11

  // Searches (results and side effects as the page properties hold them).
  int SearchOrder(int code);    // column of the first hit, main row first; else searchColumns, SearchRow 2
  int SearchMixer(int column);  // 1 when the column lies in a mix region
  int SearchSplit(int column);  // 1 when the column lies in a split region

  // Column shifting of both rows (rows = bit set: 1 main, 2 parallel):
  // DataRight moves columns from.. one place right, DataLeft moves columns
  // from.. one place left; the vacated column becomes 15.
  void DataRight(int from, int rows = 3);
  void DataLeft(int from, int rows = 3);

  // Bring the mix or split region that contains the column back into its
  // normal shape: each row packed to the left, surplus columns removed,
  // marks set again.
  void ArrangeMix(int column);
  void ArrangeSplit(int column);

  std::int64_t OrderEnd = 0;
  std::int64_t SearchRow = 0;
  std::int64_t MixerStart = 0;
  std::int64_t MixerEnd = 0;
  std::int64_t SplitStart = 0;
  std::int64_t SplitEnd = 0;

 private:
  void Arrange(int markBit, int start, int end);
  std::array<std::array<int, Width>, 2> cell_{};
  int searchColumns_ = Columns;
};

// The shape every order the editor makes keeps: OL and OR in one end column
// (main and parallel row), nothing right of it, regions that neither overlap
// nor nest, with elements packed and placeholders after them, no empty cell
// inside a region, each element at most once, VA and VB or one VS, carry-over
// marks only in front of VA, VB or VS. Returns what is broken, or nothing.
std::optional<QString> ShapeFault(const LoopOrder& order);
inline bool HasValidShape(const LoopOrder& order) { return !ShapeFault(order).has_value(); }

}  // namespace Loop
