// The games of a week that can be analysed: in a regular week each game between two
// tracked teams once, sorted by visitor id; in the bowl week the season's postseason games,
// with or without their teams. Also the rule for entering a bowl's teams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/GameDatabase.h"
#include "database/TeamDirectory.h"

namespace gs {

struct WeekGame {
  std::string text;  // the list text, at most 40 characters
  int visitor = 0;
  int home = 0;
  std::int16_t spread = 0;  // as stored, tenths
  int bowl = 0;             // 1..B in the bowl week, else 0
  bool noTeams = false;     // a bowl whose teams are not entered yet
};

// The displayed name of bowl b: its stored name, a blank and "Bowl".
std::string BowlDisplayName(const GameDatabase& db, int b);

// Regular week: for each tracked team its slots are read from the first on up to the first
// game of the week, which is taken when both of its teams are tracked and the team itself
// is one of them (a damaged record naming neither is left out); the taken games are sorted
// by visitor id (SortIndex) and every second one is listed, so that each game stored in
// both teams' lists appears once. Bowl week: the postseason games in order.
std::vector<WeekGame> WeekGameList(const GameDatabase& db, const TeamIndex& index,
                                   const TeamDirectory& teams, int week);

// The teams chosen for a bowl may not be the same team, nor either one already a team of
// as many postseason games as a team may play (one in a 1996 season, else 4).
bool IsValidBowlEntry(const GameDatabase& db, int first, int second);

}  // namespace gs
