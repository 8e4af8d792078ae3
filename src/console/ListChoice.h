// One pick list run as a choice: the cursor at its top-left cell, polled until Enter or
// Esc ended it. It stays on the screen until Close.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/Console.h"
#include "console/Keys.h"
#include "console/PickList.h"

namespace gs {

class ListChoice {
 public:
  ListChoice(PickList& list, std::vector<std::string> items, int width, int lastRow)
      : list_(list), items_(std::move(items)), width_(width), lastRow_(lastRow) {}

  // The key that ended the choice: kEnterKey or kEscKey. afterPoll, when given, runs after
  // every poll of the list (to follow the highlight with the help topic, say).
  std::string Run(Console& con, int row, int column, int& selected,
                  const std::function<void()>& afterPoll = {});
  // Puts back what the list covered.
  void Close();

 private:
  PickList& list_;
  std::vector<std::string> items_;
  int width_;
  int lastRow_;
};

}  // namespace gs
