/*
 * Drives a pick list as one blocking choice, and takes it off the screen in a separate call.
 */
#include "console/ListChoice.h"

namespace gs {

std::string ListChoice::Run(Console& con, int row, int column, int& selected,
                            const std::function<void()>& afterPoll) {
  con.Locate(row, column);
  int mode = kListBuild;
  std::string key;
  do {
    // The list must set mode to kListChosen itself, or the loop never ends.
    list_.VerticalMenu(items_, selected, width_, lastRow_, key, mode);
    if (afterPoll) afterPoll();
  } while (mode != kListChosen);
  return key;
}

void ListChoice::Close() {
  int mode = kListTearDown, unused = 0;
  std::string key;
  list_.VerticalMenu(items_, unused, width_, lastRow_, key, mode);
}

}  // namespace gs
