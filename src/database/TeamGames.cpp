#include "database/TeamGames.h"

namespace gs {

std::vector<GameRecord> ReadTeamGames(const GameDatabase& db, Season season,
                                      const SlotRange& range) {
  std::vector<GameRecord> games;
  for (int k = 0; k < range.count; ++k) games.push_back(db.ReadGame(season, range.first + k));
  return games;
}

std::vector<GameRecord> ReadTeamPostseasonGames(const GameDatabase& db, int t) {
  std::vector<GameRecord> games;
  if (t == 0) return games;
  for (int b = 1; b <= kBowls; ++b) {
    GameRecord game = db.ReadBowlGame(b);
    if (game.home != t && game.visitor != t) continue;
    game.week = BowlWeek;
    games.push_back(game);
  }
  return games;
}

std::vector<int> TeamsMissingResults(const GameDatabase& db, const TeamIndex& index, int week) {
  std::vector<int> teams;
  if (week < 1 || week > kWeeks) return teams;  // no game week: a damaged week 0 is not missed
  for (int t = 1; t <= kTrackedTeams; ++t) {
    const SlotRange range = TeamSlots(index, t, Season::CurrentSeason);
    for (int k = 0; k < range.count; ++k) {
      const GameRecord game = db.ReadGame(Season::CurrentSeason, range.first + k);
      if (game.week != week) continue;
      if (!IsEntered(game)) teams.push_back(t);
      break;
    }
  }
  return teams;
}

}  // namespace gs
