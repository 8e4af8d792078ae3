// Test helpers for "the screen is exactly as before": a screen filled with a pattern in
// which no two neighbouring cells are alike, and the list of cells that differ from a
// snapshot, so that a failure names the cells.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/Console.h"

namespace gs::test {

using ScreenCells = std::array<Cell, kCells>;

// Every cell a letter and an attribute that depend on its position.
inline void FillPattern(Console& con) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      con.PrintAt(std::string(1, static_cast<char>('A' + (r * 7 + c) % 26)), r, c,
                  (r * 16 + c * 3) % 256);
}

// "row,column" of every cell whose character or attribute is not the snapshot's.
inline std::vector<std::string> ChangedCells(const ScreenCells& before, const Console& con) {
  std::vector<std::string> changed;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const Cell& was = before[static_cast<std::size_t>((r - 1) * kColumns + c - 1)];
      if (con.ScreenChar(r, c) != was.ch || con.ScreenAttr(r, c) != was.attr)
        changed.push_back(std::to_string(r) + "," + std::to_string(c));
    }
  return changed;
}

}  // namespace gs::test
