/*
 * Holds a loop order as two rows of twelve bytes, moves it between preset records, the working
 * copy and a wider scratch grid, and checks its shape. LoopWork is the scratch grid: SearchOrder
 * finds a code, SearchMixer and SearchSplit find the region around a column, and DataRight and
 * DataLeft shift columns. Arrange brings a region back to its packed form after an edit. The
 * region searches read OrderEnd and leave their bounds in members, so OrderEnd must be refreshed
 * whenever the outputs have moved. ShapeFault tests a finished order independently of that scratch
 * state.
 */
#include "preset/LoopOrder.h"

#include <algorithm>

#include "model/BitHelpers.h"

namespace Loop {

namespace {

std::size_t PresetRow(std::int64_t preset) {
  // A preset number out of range is clamped to the first or last preset, so the access stays
  // inside DataPreset.
  return static_cast<std::size_t>(std::clamp<std::int64_t>(preset, 0, Mem::PresetCount - 1));
}

// No region start seen yet in a split scan; matches no column.
constexpr int NoStart = 1 << 20;

}  // namespace

int LoopOrder::At(int row, int column) const {
  // The 0 returned outside the grid is also a valid element code and differs from Empty, so
  // callers must not read it as a free cell.
  if (row < 0 || row > 1 || column < 0 || column >= Columns) return 0;
  return bytes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

LoopOrder LoopOrder::FromRows(const std::array<int, Columns>& main, const std::array<int, Columns>& parallel) {
  LoopOrder o;
  for (std::size_t c = 0; c < Columns; ++c) {
    o.bytes[0][c] = static_cast<Byte>(main[c] & 0xFF);
    o.bytes[1][c] = static_cast<Byte>(parallel[c] & 0xFF);
  }
  return o;
}

LoopOrder LoopOrder::FromRecord(const Byte* record) {
  LoopOrder o;
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t c = 0; c < Columns; ++c) o.bytes[r][c] = record[OrderOffset + Columns * r + c];
  return o;
}

void LoopOrder::ToRecord(Byte* record) const {
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t c = 0; c < Columns; ++c) record[OrderOffset + Columns * r + c] = bytes[r][c];
}

LoopOrder LoopOrder::FromPreset(std::int64_t preset) {
  return FromRecord(Module1.DataPreset[PresetRow(preset)].data());
}

void LoopOrder::ToPreset(std::int64_t preset) const { ToRecord(Module1.DataPreset[PresetRow(preset)].data()); }

LoopOrder LoopOrder::FromWorkingCopy() {
  LoopOrder o;
  o.bytes = Module1.PresetOrderBf;
  return o;
}

void LoopOrder::ToWorkingCopy() const { Module1.PresetOrderBf = bytes; }

LoopOrder DefaultOrder() {
  // 27 is 16 + 11: a split region starts at column 8, with element 11 over element 12. It carries
  // no end mark because the outputs, 8 over 9, follow in column 9.
  return LoopOrder::FromRows({0, 1, 2, 3, 10, 7, 4, 5, 27, 8, 15, 15},
                             {15, 15, 15, 15, 15, 15, 15, 15, 12, 9, 15, 15});
}

void LoadWorkingCopy(std::int64_t preset) { LoopOrder::FromPreset(preset).ToWorkingCopy(); }

void WriteBackWorkingCopy(std::int64_t preset) { LoopOrder::FromWorkingCopy().ToPreset(preset); }

StereoSettings StereoSettings::FromGlobal(const Byte* globalRecord) {
  // Filled by position, so the order of the members in StereoSettings has to match these three
  // bytes.
  return {globalRecord[19], globalRecord[20], globalRecord[21]};
}

StereoSettings StereoSettings::FromShared() { return FromGlobal(Module1.DataGlobal.data()); }

// ---------------------------------------------------------------------------

LoopWork LoopWork::ForDisplay(const LoopOrder& order) {
  LoopWork w;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < Width; ++c) w.cell_[r][c] = c < Columns ? order.At(r, c) : 0;
  w.searchColumns_ = Columns;
  return w;
}

LoopWork LoopWork::ForEdit(const LoopOrder& order) {
  LoopWork w;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < Width; ++c) w.cell_[r][c] = c < Columns ? order.At(r, c) : Empty;
  w.searchColumns_ = Width;
  return w;
}

int LoopWork::Get(int row, int column) const {
  if (row < 0 || row > 1 || column < 0 || column >= Width) return 0;
  return cell_[row][column];
}

void LoopWork::Put(int row, int column, int value) {
  if (row < 0 || row > 1 || column < 0 || column >= Width) return;
  // Keeps cells within a byte, so Order can narrow them without loss.
  cell_[row][column] = value & 0xFF;
}

bool LoopWork::FitsTwelve() const {
  for (int r = 0; r < 2; ++r)
    for (int c = Columns; c < Width; ++c)
      if (cell_[r][c] != Empty) return false;
  return true;
}

LoopOrder LoopWork::Order() const {
  LoopOrder o;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < Columns; ++c) o.bytes[r][c] = static_cast<Byte>(cell_[r][c]);
  return o;
}

int LoopWork::SearchOrder(int code) {
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < searchColumns_; ++c)
      if (Bits::NibbleLCapture(cell_[r][c]) == code) {
        SearchRow = r;
        return c;
      }
  // Row 2 does not exist and stands for not found.
  SearchRow = 2;
  return searchColumns_;
}

int LoopWork::SearchMixer(int column) {
  // At most three regions are collected; marks beyond them, or unpaired
  // marks from a file, are dropped instead of written past the table.
  int regions[3][3] = {};
  int n = 0;
  // j is the slot within the current region, 0 for its start and 1 for its end; an end mark closes
  // the entry and moves on to the next. The main row is read first, so a region that starts and
  // ends in one column is recorded properly.
  int j = 0;
  for (int k = 0; k <= OrderEnd && k < Width; ++k) {
    if (Bits::BitTest(Get(0, k), MixBit)) {
      if (n < 3 && j < 3) regions[n][j] = k;
      ++j;
    }
    if (Bits::BitTest(Get(1, k), MixBit)) {
      if (n < 3 && j < 3) regions[n][j] = k;
      j = 0;
      ++n;
    }
  }
  for (int e = 0; e < std::min(n, 3); ++e) {
    if (regions[e][0] <= column && column <= regions[e][1]) {
      MixerStart = regions[e][0];
      MixerEnd = regions[e][1];
      return 1;
    }
  }
  // MixerStart and MixerEnd keep their earlier values when nothing is found.
  return 0;
}

int LoopWork::SearchSplit(int column) {
  int start = NoStart;
  for (int i = 0; i <= OrderEnd && i < Width; ++i) {
    if (Bits::BitTest(Get(0, i), SplitBit)) start = i;
    // An end mark closes a region, and so do the outputs if none came before them. In DefaultOrder
    // the region starting at column 8 is closed at column 9, and SplitEnd becomes 8, since the
    // outputs' own column is no part of it.
    if (Bits::BitTest(Get(1, i), SplitBit) || i == OrderEnd) {
      if (start <= column && column <= i) {
        SplitStart = start;
        SplitEnd = i == OrderEnd ? OrderEnd - 1 : i;
        return 1;
      }
      start = NoStart;
    }
  }
  // SplitStart is left as it was; only the end is set, to the last column before the outputs.
  SplitEnd = OrderEnd - 1;
  return 0;
}

void LoopWork::DataRight(int from, int rows) {
  from = std::max(from, 0);
  // Runs from the right so that no cell is overwritten before it has been moved. Column from ends
  // up Empty, and what stood in the last scratch column is lost.
  for (int c = Width - 2; c >= from; --c) {
    for (int r = 0; r < 2; ++r) {
      // rows is a bit mask: bit 0 shifts the main row, bit 1 the parallel row.
      if (!Bits::BitTest(rows, r)) continue;
      cell_[r][c + 1] = cell_[r][c];
      cell_[r][c] = Empty;
    }
  }
}

void LoopWork::DataLeft(int from, int rows) {
  from = std::max(from, 1);
  for (int c = from; c < Width; ++c) {
    for (int r = 0; r < 2; ++r) {
      if (!Bits::BitTest(rows, r)) continue;
      // The cell at from - 1 is overwritten, so calling this with e + 1 removes column e. The last
      // scratch column becomes Empty.
      cell_[r][c - 1] = cell_[r][c];
      cell_[r][c] = Empty;
    }
  }
}

void LoopWork::ArrangeMix(int column) {
  // Shifts made by the caller have moved the outputs, and SearchMixer looks no further than
  // OrderEnd. The column has to lie inside the region, or old bounds would be used.
  OrderEnd = SearchOrder(OR);
  SearchMixer(column);
  Arrange(MixBit, static_cast<int>(MixerStart), static_cast<int>(MixerEnd));
}

void LoopWork::ArrangeSplit(int column) {
  OrderEnd = SearchOrder(OR);
  SearchSplit(column);
  Arrange(SplitBit, static_cast<int>(SplitStart), static_cast<int>(SplitEnd));
  // A region that runs up to the outputs keeps no end mark.
  OrderEnd = SearchOrder(OR);
  SearchSplit(column);
  if (SplitEnd == OrderEnd - 1) {
    const int e = static_cast<int>(SplitEnd);
    Put(1, e, static_cast<int>(Bits::BitClear(Get(1, e), SplitBit)));
  }
}

void LoopWork::Arrange(int markBit, int s, int e) {
  // Keeps the direct accesses to cell_ below within the scratch grid.
  s = std::clamp(s, 0, Width - 1);
  e = std::clamp(e, 0, Width - 1);
  // An empty cell inside a region counts as a placeholder: packed like an
  // element, it could hold up the narrowing below and a column holding an
  // element could be removed.
  for (int r = 0; r < 2; ++r)
    for (int c = s; c <= e; ++c)
      if (CodeOf(cell_[r][c]) == Empty) cell_[r][c] = (cell_[r][c] & 0xF0) | Placeholder;

  // Packs each row to the left by letting every cell sink over the placeholders before it. Main _
  // A B becomes A _ B and then A B _.
  for (int r = 0; r < 2; ++r) {
    for (int j = s + 1; j <= e; ++j) {
      for (int k = j - 1; k >= s && CodeOf(cell_[r][k]) == Placeholder; --k) {
        // The mask keeps the code and bit 6, so region marks fall off any cell that moves; both
        // are set again at their proper columns below.
        cell_[r][k] = cell_[r][k + 1] & 0x4F;
        cell_[r][k + 1] = Placeholder;
      }
    }
  }
  int l = 0;
  int p = 0;
  for (int c = s; c <= e; ++c) {
    if (IsElement(cell_[0][c])) ++l;
    if (IsElement(cell_[1][c])) ++p;
  }
  const int width = e - s + 1;
  Put(0, s, static_cast<int>(Bits::BitSet(Get(0, s), markBit)));
  // Neither row fills the region, so its last column holds placeholders in both rows and can go.
  // Its end mark goes with it and is set again one column to the left.
  if (l < width && p < width) {
    DataLeft(e + 1);
    Put(1, e - 1, static_cast<int>(Bits::BitSet(Get(1, e - 1), markBit)));
    // A second column is free as well. With 4 columns and at most 2 elements in a row, both calls
    // run and the region ends 2 columns wide.
    if (width - std::max(l, p) == 2) {
      DataLeft(e);
      Put(1, e - 2, static_cast<int>(Bits::BitSet(Get(1, e - 2), markBit)));
    }
  } else {
    Put(1, e, static_cast<int>(Bits::BitSet(Get(1, e), markBit)));
  }
}

// ---------------------------------------------------------------------------

std::optional<QString> ShapeFault(const LoopOrder& o) {
  auto at = [&](int r, int c) { return o.At(r, c); };
  // Stays -1 when OL stands in the parallel row. At then gives 0 for that column, and the
  // comparison with OL and OR below reports the fault.
  int end = -1;
  int counts[16] = {};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < Columns; ++c) {
      const int b = at(r, c);
      if (b & 0x80) return QStringLiteral("bit 7 set in row %1 column %2").arg(r).arg(c);
      ++counts[CodeOf(b)];
    }
  }
  // Placeholder and Empty are not covered by this loop, as they may occur many times.
  for (int code = 0; code <= VS; ++code)
    if (counts[code] > 1) return QStringLiteral("element %1 occurs %2 times").arg(code).arg(counts[code]);
  if (counts[OL] != 1 || counts[OR] != 1) return QStringLiteral("OL or OR missing");
  for (int c = 0; c < Columns; ++c)
    if (CodeOf(at(0, c)) == OL) end = c;
  if (at(0, end) != OL || at(1, end) != OR) return QStringLiteral("OL and OR do not stand bare in one column");
  const bool pair = counts[VA] == 1 && counts[VB] == 1 && counts[VS] == 0;
  const bool single = counts[VA] == 0 && counts[VB] == 0 && counts[VS] == 1;
  if (!pair && !single) return QStringLiteral("neither VA and VB nor one VS");
  for (int c = end + 1; c < Columns; ++c)
    if (at(0, c) != Empty || at(1, c) != Empty) return QStringLiteral("column %1 right of the outputs is not empty").arg(c);

  // Regions, left to right.
  int kind = 0;  // 0 none, else the mark of the open region
  int start = 0;
  for (int c = 0; c < end; ++c) {
    const int m = at(0, c);
    const int p = at(1, c);
    if (HasSplit(m) && HasMix(m)) return QStringLiteral("column %1 starts two regions").arg(c);
    if (HasSplit(p) && HasMix(p)) return QStringLiteral("column %1 ends two regions").arg(c);
    // The start mark is handled before the end mark of the same column, which allows regions one
    // column wide.
    if (HasRegionMark(m)) {
      if (kind != 0) return QStringLiteral("region at column %1 starts inside another").arg(c);
      kind = m & (SplitMark | MixMark);
      start = c;
    }
    // Taken before the end mark is handled, so a region's last column still counts as inside it.
    const bool inRegion = kind != 0;
    const int mc = CodeOf(m);
    const int pc = CodeOf(p);
    if (mc == OR || pc == OL || pc == VS) return QStringLiteral("column %1 holds an element in the wrong row").arg(c);
    if (mc == Empty) return QStringLiteral("empty main-row cell in column %1").arg(c);
    if (mc == Placeholder && !inRegion) return QStringLiteral("placeholder outside a region in column %1").arg(c);
    if (inRegion) {
      if (pc == Empty) return QStringLiteral("empty parallel cell inside a region in column %1").arg(c);
    } else if ((p & ~CarryMark) != Empty || HasCarry(p)) {
      return QStringLiteral("parallel cell outside a region in column %1").arg(c);
    }
    if (HasRegionMark(p)) {
      // The end mark must be of the kind that opened the region; a mix region cannot be closed by
      // a split mark.
      if (!inRegion || (p & (SplitMark | MixMark)) != kind)
        return QStringLiteral("end mark without its start in column %1").arg(c);
      // A split region reaching the outputs is stored without an end mark, as ArrangeSplit leaves
      // it, so each such region has just one valid form.
      if (kind == SplitMark && c == end - 1)
        return QStringLiteral("split region before the outputs keeps an end mark");
      // Normal shape: each row packed to the left, as wide as its fuller row.
      for (int r = 0; r < 2; ++r) {
        // Once a placeholder has been seen, any element after it in the same row means a gap.
        bool seenPlaceholder = false;
        for (int k = start; k <= c; ++k) {
          const bool ph = CodeOf(at(r, k)) == Placeholder;
          if (!ph && seenPlaceholder) return QStringLiteral("region %1..%2 is not packed").arg(start).arg(c);
          seenPlaceholder = seenPlaceholder || ph;
        }
      }
      kind = 0;
    }
  }
  if (kind == MixMark) return QStringLiteral("mix region without an end mark");
  // An open split region is valid and ends at the outputs, so its packing is tested here and not
  // at an end mark.
  if (kind == SplitMark) {
    for (int r = 0; r < 2; ++r) {
      bool seenPlaceholder = false;
      for (int k = start; k < end; ++k) {
        const bool ph = CodeOf(at(r, k)) == Placeholder;
        if (!ph && seenPlaceholder) return QStringLiteral("open split region is not packed");
        seenPlaceholder = seenPlaceholder || ph;
      }
    }
  }
  if (HasRegionMark(at(0, end)) || HasRegionMark(at(1, end))) return QStringLiteral("mark on the outputs");

  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < Columns; ++c) {
      const int b = at(r, c);
      if (!HasCarry(b)) continue;
      // For the last column this reads outside the grid and gets 0, which is not VA, VB or VS, so
      // a carry mark there is reported too.
      const int next = CodeOf(at(r, c + 1));
      if (CodeOf(b) > OR || next < VA || next > VS)
        return QStringLiteral("carry-over mark in row %1 column %2 not in front of VA, VB or VS").arg(r).arg(c);
    }
  }
  return std::nullopt;
}

}  // namespace Loop
