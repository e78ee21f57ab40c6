#pragma once
// Orders written as in the worked examples: the main row and the parallel
// row from column 0 on, every cell not given being an empty cell (15).

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "preset/LoopOrder.h"

namespace LoopKit {

inline std::array<int, Loop::Columns> Row(std::initializer_list<int> cells, int fill = 15) {
  std::array<int, Loop::Columns> r;
  r.fill(fill);
  std::size_t i = 0;
  for (int v : cells) r[i++] = v;
  return r;
}

inline Loop::LoopOrder Order(std::initializer_list<int> main, std::initializer_list<int> parallel) {
  return Loop::LoopOrder::FromRows(Row(main), Row(parallel));
}

inline std::string Text(const Loop::LoopOrder& o) {
  std::ostringstream s;
  for (int r = 0; r < 2; ++r) {
    s << (r == 0 ? "main" : " par");
    for (int c = 0; c < Loop::Columns; ++c) s << ' ' << o.At(r, c);
    s << (r == 0 ? " |" : "");
  }
  return s.str();
}

template <typename Table>
std::string RowText(const Table& t, int row, int columns = Loop::Columns) {
  std::ostringstream s;
  for (int c = 0; c < columns; ++c) s << (c ? " " : "") << t[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
  return s.str();
}

}  // namespace LoopKit
