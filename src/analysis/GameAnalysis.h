// The whole analysis of one game from the season's files, with no screen: the totals of
// both teams, the rating and both picks. The Picks command rates a game through this, and
// so does the data tool's backtest, which takes each method's pick from the rating.
#pragma once

#include "analysis/Rating.h"
#include "analysis/TeamTotals.h"

namespace gs {

struct GameAnalysis {
  MatchupTotals totals;
  MatchupRating rating;
  SidePlay side;
  TotalPlay total = TotalPlay::None;
};

// spread: the points added to the home team's score; line: the under/over line, 0 for none.
GameAnalysis AnalyseGame(GameDatabase& db, const TeamIndex& index, const TotalsRules& rules,
                         int home, int visitor, float spread, float line);

}  // namespace gs
