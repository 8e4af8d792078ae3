// Mouse positions are virtual pixels, 8 a column and 8 a row, except that a screen of
// more than 43 rows may count 7 a row. The pick list and the menu bar tell that case
// apart by different rules, on purpose: the pick list counts 7 from DosVersion 1000 on,
// the menu bar only at exactly 1000.
#pragma once

namespace gs {

inline constexpr int kMousePixels = 8;  // virtual pixels a column, and a row as a rule

enum class MouseScaleRule { PickList, MenuBar };

// The virtual pixels a text row counts under the rule.
int MouseRowScale(MouseScaleRule rule, int screenRows, int dosVersion);

// The text cell (1-based) under a position: row = y / rowScale + 1, column = x / 8 + 1.
struct MouseCell {
  int row = 0;
  int column = 0;
};
MouseCell MouseCellOf(int x, int y, int rowScale = kMousePixels);

}  // namespace gs
