// Appends a number of bets to a season folder's BETS96C.DAT for the closing-line value
// benchmark: side, under and over bets in turn on the season's games between tracked teams
// that have a line, week by week, graded or not as they come.
//   make_bets SEASON_FOLDER COUNT
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/SeasonFind.h"
#include "database/GameDatabase.h"
#include "database/LedgerFile.h"

int main(int argc, char** argv) {
  using namespace gs;
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_bets SEASON_FOLDER COUNT\n");
    return 2;
  }
  const int count = std::atoi(argv[2]);
  const SeasonFound found = FindSeason(argv[1]);
  if (!found.Found()) {
    std::fprintf(stderr, "make_bets: %s\n", found.message.c_str());
    return 1;
  }
  const SeasonFacts& facts = found.facts;
  GameDatabase db(argv[1], facts);
  if (!db.OpenForReading(Season::CurrentSeason)) return 1;
  std::vector<GameRecord> games;
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    for (int k = 1; k <= db.TeamGameCount(Season::CurrentSeason, t); ++k) {
      const GameRecord g =
          db.ReadGame(Season::CurrentSeason, db.TeamSlot(Season::CurrentSeason, t, k));
      if (g.home == t && facts.IsTracked(g.visitor) && !IsNoLine(g.spread)) games.push_back(g);
    }
  }
  db.Close();
  BetsFile bets;
  if (games.empty() || !bets.OpenIn(argv[1], facts)) return 1;
  for (int i = 0; i < count; ++i) {
    const GameRecord& g = games[static_cast<std::size_t>(i) % games.size()];
    BetRecord bet;
    bet.week = g.week;
    bet.amount = 100;
    bet.vig = 100;
    const int kind = i % 3;
    bet.type = kind == 0 ? BetType::Side : kind == 1 ? BetType::Under : BetType::Over;
    bet.side = kind == 0 ? BetSide::Home : BetSide::Total;
    bet.team = g.home;
    bet.otherTeam = g.visitor;
    // A line half a point to a point and a half off the stored one.
    bet.line =
        static_cast<std::int16_t>(kind == 0 ? g.spread + 5 * (i % 3 + 1) : 450 + 5 * (i % 7));
    if (bets.Append(bet) <= 0) return 1;
  }
  return 0;
}
