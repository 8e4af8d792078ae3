/*
 * Chains the steps of rating one game: the team totals feed the rating, and the rating with the
 * spread or the line gives each pick.
 */
#include "analysis/GameAnalysis.h"

namespace gs {

GameAnalysis AnalyseGame(GameDatabase& db, const TeamIndex& index, const TotalsRules& rules,
                         int home, int visitor, float spread, float line) {
  GameAnalysis a;
  a.totals = GatherTeamTotals(db, index, rules, home, visitor);
  a.rating =
      RateMatchup(a.totals.home, a.totals.visitor, a.totals.homeAdvantage, rules.previousGamesUsed);
  a.side = SidePick(a.rating, spread);
  a.total = TotalPick(a.rating, line);
  return a;
}

}  // namespace gs
