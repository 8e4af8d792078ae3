// One team's games read from a season's file, its postseason games, and the teams whose game of a
// week is still to be entered.
#pragma once

#include <vector>

#include "database/GameDatabase.h"

namespace gs {

// The games in the slots of range, in slot order.
std::vector<GameRecord> ReadTeamGames(const GameDatabase& db, Season season,
                                      const SlotRange& range);

// Team t's postseason games in the order they are played, each with the bowl week as its
// week (a postseason record stores none).
std::vector<GameRecord> ReadTeamPostseasonGames(const GameDatabase& db, int t);

// The tracked teams, in id order, whose first game of the week is not entered; a team
// without a game that week is not among them, and a week outside 1..W has none. The slots come
// from index.
std::vector<int> TeamsMissingResults(const GameDatabase& db, const TeamIndex& index, int week);

}  // namespace gs
