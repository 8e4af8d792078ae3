// Per-team totals of the recent games of both teams of a match-up: the sums of the eight
// game statistics over each team's most recent games before the week being rated, topped
// up from the previous season when allowed, and the home team's home-field advantage.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "database/GameDatabase.h"
#include "database/GameRecord.h"
#include "database/SeasonLayout.h"

namespace gs {

// All sums are 16-bit and wrap as 16-bit integers do.
struct TeamTotals {
  std::int16_t games = 0;
  std::int16_t pointsFor = 0;
  std::int16_t pointsAgainst = 0;
  std::int16_t rushFor = 0;
  std::int16_t rushAgainst = 0;
  std::int16_t passFor = 0;
  std::int16_t passAgainst = 0;
  std::int16_t giveaways = 0;  // turnovers it committed
  std::int16_t takeaways = 0;  // turnovers its opponents committed

  friend bool operator==(const TeamTotals&, const TeamTotals&) = default;
};

std::ostream& operator<<(std::ostream& out, const TeamTotals& totals);

// What the totals depend on besides the files.
struct TotalsRules {
  int week = 1;                   // the week being rated (CurrentWeek, 1..16; 16 the bowls)
  int previousGamesUsed = 11;     // a team is full at this many games
  bool useLastYearStats = false;  // top up a team that is not full from the previous season
  // The postseason game rated (1..B), 0 for a regular game: a team's entered postseason
  // games of lower number were played before it and count first.
  int postseasonGame = 0;
};

struct MatchupTotals {
  TeamTotals home;
  TeamTotals visitor;
  // The home team's stored word; 0 in the bowl week and for a game at a neutral site.
  std::int16_t homeAdvantage = 0;
  bool neutralSite = false;  // the season marks the two teams' game of the week so

  friend bool operator==(const MatchupTotals&, const MatchupTotals&) = default;
};

// Adds one game to team t's totals, one more game counted. t's own block is the home block
// when t is the record's home team and the visitor block in every other case (so a damaged
// record naming neither team counts from the visitor side).
void AddGame(TeamTotals& totals, const GameRecord& game, int t);

// Gathers both teams' totals, the home team first. For a postseason game of a season where a
// team may play several, the team's entered postseason games before rules.postseasonGame
// come first, the latest first. Then for each team the current season's
// slots (from `index`, the current season's TeamIndex) are walked from the last back to
// the first; a game of a week before rules.week is added, whether its result was entered
// or not; the walk stops once the team has rules.previousGamesUsed games. A slot the file
// does not hold (an index running past a short file) is skipped. When rules.useLastYearStats
// is set and a team is not full, its previous-season games are added from the most recent
// back until it is full or they run out, using the previous season's own index. The home
// team's home-field advantage is read for a regular game, unless the season marks the
// game as played at a neutral site (neutralSite says so).
//
// Reads only. Either season's file is opened when the database does not already hold it
// open, and closed again before returning; the previous season's is opened only when a
// team needs topping up.
MatchupTotals GatherTeamTotals(GameDatabase& db, const TeamIndex& index, const TotalsRules& rules,
                               int home, int visitor);

}  // namespace gs
