/*
 * Checks with tables when a text row counts as seven or eight units high and which cell lies under
 * a mouse position.
 */
#include <gtest/gtest.h>

#include "console/MouseScale.h"

namespace gs {
namespace {

TEST(MouseScale, ThePickListAndTheMenuBarCountSevenUnderTheirOwnRules) {
  // With 44 rows or more, the pick list counts seven from version 1000 up, the menu bar for
  // version 1000 alone.
  struct Case {
    int rows, dosVersion;
    int pickList, menuBar;
  } cases[] = {
      {25, 1000, 8, 8}, {43, 1000, 8, 8}, {44, 1000, 7, 7}, {50, 1000, 7, 7},
      {50, 1001, 7, 8}, {50, 2000, 7, 8}, {50, 999, 8, 8},  {50, 622, 8, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MouseRowScale(MouseScaleRule::PickList, c.rows, c.dosVersion), c.pickList)
        << c.rows << " rows, version " << c.dosVersion;
    EXPECT_EQ(MouseRowScale(MouseScaleRule::MenuBar, c.rows, c.dosVersion), c.menuBar)
        << c.rows << " rows, version " << c.dosVersion;
  }
}

TEST(MouseScale, TheCellUnderAPosition) {
  // The scale applies to y, while x is divided by 8 throughout: 343 / 7 + 1 = row 50 and 15 / 8 +
  // 1 = column 2.
  struct Case {
    int x, y, scale;
    int row, column;
  } cases[] = {
      {0, 0, 8, 1, 1}, {7, 7, 8, 1, 1}, {8, 8, 8, 2, 2},     {639, 199, 8, 25, 80},
      {0, 7, 7, 2, 1}, {0, 6, 7, 1, 1}, {15, 343, 7, 50, 2},
  };
  for (const Case& c : cases) {
    const MouseCell cell = MouseCellOf(c.x, c.y, c.scale);
    EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y << " / " << c.scale;
    EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y << " / " << c.scale;
  }
  EXPECT_EQ(MouseCellOf(16, 16).row, 3);
}

}  // namespace
}  // namespace gs
