/*
 * Picks the pixel height of a text row, then divides mouse positions into cells by it.
 */
#include "console/MouseScale.h"

namespace gs {

int MouseRowScale(MouseScaleRule rule, int screenRows, int dosVersion) {
  const bool version = rule == MouseScaleRule::PickList ? dosVersion >= 1000 : dosVersion == 1000;
  return screenRows > 43 && version ? 7 : kMousePixels;
}

MouseCell MouseCellOf(int x, int y, int rowScale) {
  // With rowScale 7, y 13 gives row 2 and y 14 row 3; rowScale must not be 0.
  return {y / rowScale + 1, x / kMousePixels + 1};
}

}  // namespace gs
