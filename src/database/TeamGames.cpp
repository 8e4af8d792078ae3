/*
 * Collects games from the database for one team, or checks every tracked team for a result not yet
 * entered. Regular games are reached through slot ranges, while postseason games are found by
 * searching all of them for the team.
 */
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
  // Team 0 means no team, and without this test it would match a record whose home or visitor is
  // 0.
  if (t == 0) return games;
  for (int b = 1; b <= db.Facts().postseasonGames; ++b) {
    GameRecord game = db.ReadBowlGame(b);
    if (game.home != t && game.visitor != t) continue;
    game.week = static_cast<std::int16_t>(db.Facts().BowlWeek());
    games.push_back(game);
  }
  return games;
}

std::vector<int> TeamsMissingResults(const GameDatabase& db, const TeamIndex& index, int week) {
  std::vector<int> teams;
  const SeasonLayout& layout = db.Layout(Season::CurrentSeason);
  if (!layout.IsWeek(week)) return teams;  // no game week: a damaged week 0 is not missed
  for (int t = 1; t <= layout.trackedTeams; ++t) {
    const SlotRange range = TeamSlots(index, t, layout);
    for (int k = 0; k < range.count; ++k) {
      const GameRecord game = db.ReadGame(Season::CurrentSeason, range.first + k);
      if (game.week != week) continue;
      if (!IsEntered(game)) teams.push_back(t);
      // Stopping at the week's first game lists a team once at most, and a second game in that
      // week is not looked at.
      break;
    }
  }
  return teams;
}

}  // namespace gs
