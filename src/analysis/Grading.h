// Grading after a game's result is entered for one of its teams: the week's bets that name
// the team get both scores and a result, the week's picks that name it get both scores.
// The data entry form and a results import call the same functions, so both grade alike.
#pragma once

#include <optional>

#include "database/BetRecord.h"
#include "database/GameRecord.h"
#include "database/LedgerFile.h"
#include "database/PickRecord.h"

namespace gs {

// The bet graded by the game as written for team, or none when the bet is not one of this
// game's: deleted, of another week, naming neither team as its team nor as its other team,
// of a kind no grading knows, or damaged (LedgerRules.h: it is left as it is). A side bet's first
// score is the side it is on (by its side flag); a total bet's first score is the home team's.
// Single precision margins; a margin of exactly 0 is a push, everything that is not won or a push
// is lost.
std::optional<BetRecord> GradedBet(const SeasonFacts& facts, const BetRecord& bet,
                                   const GameRecord& game, int team);

// The pick scored by the game as written for team (the played team's points first), or
// none when it is not one of this game's: no play, another week, naming neither team, or
// damaged (LedgerRules.h).
std::optional<PickRecord> ScoredPick(const SeasonFacts& facts, const PickRecord& pick,
                                     const GameRecord& game, int team);

struct GradingOutcome {
  int betsGraded = 0;
  int picksScored = 0;
  int failedWrites = 0;  // records whose rewrite failed; they keep their old bytes

  friend bool operator==(const GradingOutcome&, const GradingOutcome&) = default;
};

// Rewrites, in record order, every bet of the files that GradedBet grades (only when the
// team's opponent is a tracked team, since only then do both teams have their own copy)
// and every pick that ScoredPick scores.
GradingOutcome GradeEnteredGame(const SeasonFacts& facts, const GameRecord& game, int team,
                                BetsFile& bets, PicksFile& picks);

}  // namespace gs
