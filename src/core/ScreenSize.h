// The size of the program's screen, 80 columns by 25 rows: the cells the console keeps, the
// opening screen's image and its source all have this many.
#pragma once

namespace gs {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenCells = kScreenRows * kScreenColumns;

}  // namespace gs
