// Three weeks of games between four teams, rated by hand (BacktestTest.cpp and
// ClvTest.cpp check the figures worked out here).
#pragma once

#include "datatool/SmallSeason.h"

namespace gs::datatool::testing {

// Three weeks of games between teams 1..4, none of them with a home-field advantage:
//   week 1: 2 at 1, 4 at 3 (no team has a game before them: not rated, no plays)
//   week 2: 3 at 1 (-10, total 48), 4 at 2 (+20, total 42.5)
//   week 3: 4 at 1 (-3.5, total 44), 3 at 2 (-7, total 33)
// Worked by hand from the rating's definition, with Previous Games Used 4:
//   3 at 1: TO 12, yV 265, yH 365; Pts/Yd 38-17, Sum/Avg 43-18 (fH 1.259, fV 1.160),
//           predicted total 64. Both methods take the home team by 11 and 15: 31-10 wins
//           the side; over 48 loses (41).
//   4 at 2: TO -12; Pts/Yd 3-24 (-21 + 20 = -1: the visitor), Sum/Avg 1-20 (-19 + 20 = 1:
//           the home team): no agreed pick; 20-24 loses Pts/Yd's visitor bet and wins
//           Sum/Avg's home bet, edges 1; over 42.5 (64) wins with 44.
//   4 at 1: TO 4; Pts/Yd 30-20 (edge 6.5), Sum/Avg 39-28 (edge 7.5): home; 20-17 does not
//           cover -3.5: lost; predicted 45 over 44 loses (37), edge 1.
//   3 at 2: TO 4; Pts/Yd 24-17, Sum/Avg 19-12: both exactly 7, so with -7 neither says the
//           home team covers: the visitor, edge 0; 20-13 is a push; over 33 (45) a push.
inline SeasonData ThreeWeekSeason() {
  SeasonData data = SmallSeason();
  for (int t = 1; t <= data.facts.trackedTeams; ++t)
    data.homeAdvantage[static_cast<std::size_t>(t)] = 0;
  data.current.games = {
      {Played(1, 2, 1, -70, {14, 100, 150, 2}, {28, 200, 200, 1})},
      {Played(1, 4, 3, -30, {21, 150, 180, 1}, {17, 120, 160, 3})},
      {Played(2, 3, 1, -100, {10, 90, 140, 2}, {31, 210, 190, 0})},
      {Played(2, 4, 2, 200, {24, 160, 200, 1}, {20, 130, 170, 2})},
      {Played(3, 4, 1, -35, {17, 140, 160, 2}, {20, 180, 220, 1})},
      {Played(3, 3, 2, -70, {13, 100, 120, 3}, {20, 170, 180, 1})},
  };
  data.previous.games.clear();
  return data;
}

inline const char* const kThreeWeekTotals =
    "season,week,away_team,home_team,over_under\n"
    "1996,2,Team 3,Team 1,48\n1996,2,Team 4,Team 2,42.5\n"
    "1996,3,Team 4,Team 1,44\n1996,3,Team 3,Team 2,33\n";

}  // namespace gs::datatool::testing
