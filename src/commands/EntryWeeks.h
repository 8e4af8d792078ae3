// The week list of data entry: one label a week with a check mark at every week whose game
// is entered, the opponent of each week, and the first week still to be entered.
#pragma once

#include <string>
#include <vector>

#include "core/SeasonFacts.h"
#include "database/GameRecord.h"

namespace gs {

inline constexpr char kEnteredMark = static_cast<char>(251);

struct EntryWeeks {
  // Element 0 unused; label w is the season's number of week w left-aligned in 4
  // characters and "-", the "-" replaced by the check mark for an entered game and by
  // character 0 for a game still to be entered.
  std::vector<std::string> labels;
  std::vector<int> opponents;  // 1..W; 0: no game that week (a bye)
  int firstOpenWeek = 0;       // 0: every game entered
};

// The weeks of team's games, read in slot order; a game whose week lies outside 1..W is
// left out.
EntryWeeks EntryWeeksOf(const std::vector<GameRecord>& games, int team, const SeasonFacts& facts);

}  // namespace gs
