// The tables that describe a menu bar: rows 0..8 (row 0 the titles) by columns 0..6.
#pragma once

#include <array>
#include <string>

namespace gs {

inline constexpr int kMenuRows = 8;     // items per column at most (rows 1..8)
inline constexpr int kMenuColumns = 6;  // the last column index (columns 0..6)

template <typename T>
using MenuGrid = std::array<std::array<T, kMenuColumns + 1>, kMenuRows + 1>;  // [row][column]

using MenuTextTable = MenuGrid<std::string>;
using MenuFlagTable = MenuGrid<int>;  // non-zero: the item is unavailable

}  // namespace gs
