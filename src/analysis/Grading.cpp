/*
 * Applies a game's score to the stored bets and picks. GradeEnteredGame runs RewriteEach over each
 * file, with GradedBet or ScoredPick deciding for every record whether it belongs to the game and
 * what its new form is. Those two only compute; the writing and the counting of failures happen in
 * RewriteEach.
 */
#include "analysis/Grading.h"

#include "database/LedgerRules.h"
#include "database/TeamDirectory.h"

namespace gs {

namespace {

// Where the margin of a bet leaves it.
BetResult ResultOf(float margin, bool wonAbove) {
  // A push needs a whole-number line, and a stored multiple of ten divided by 10 is exact in a
  // float, so the comparison with 0 is reliable.
  if (margin == 0.0f) return BetResult::Push;
  // Under is the bet that wins below the line: a margin of -4 with wonAbove false gives Won.
  return (margin > 0.0f) == wonAbove ? BetResult::Won : BetResult::Lost;
}

bool IsGradedKind(BetType type) {
  return type == BetType::Side || type == BetType::Under || type == BetType::Over;
}

// Rewrites each record of the file that change gives a new form for; the number rewritten,
// the failed rewrites added to failed.
template <typename Record>
int RewriteEach(const SeasonFacts& facts, LedgerFile<Record>& file,
                std::optional<Record> (*change)(const SeasonFacts&, const Record&,
                                                const GameRecord&, int),
                const GameRecord& game, int team, int& failed) {
  int rewritten = 0;
  const std::vector<Record> records = file.ReadAll();
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::optional<Record> changed = change(facts, records[k], game, team);
    if (!changed) continue;
    // Record numbers start at 1 while the vector starts at 0. A failed rewrite is counted and the
    // loop goes on, so later records still get their turn.
    if (file.Replace(static_cast<std::int64_t>(k) + 1, *changed)) ++rewritten;
    else ++failed;
  }
  return rewritten;
}

}  // namespace

std::optional<BetRecord> GradedBet(const SeasonFacts& facts, const BetRecord& bet,
                                   const GameRecord& game, int team) {
  // A bet that already has a result is not skipped, so grading the game again with other scores
  // replaces the earlier result.
  if (!IsGradedKind(bet.type) || bet.week != game.week || !NamesTeam(bet, team) ||
      !IsSound(bet, facts))
    return std::nullopt;
  const float line = static_cast<float>(bet.line) / 10.0f;
  const auto home = static_cast<float>(game.homePoints);
  const auto visitor = static_cast<float>(game.visitorPoints);
  BetRecord graded = bet;
  if (bet.type == BetType::Side) {
    const bool onHome = bet.side == BetSide::Home;
    graded.teamScore = onHome ? game.homePoints : game.visitorPoints;
    graded.otherScore = onHome ? game.visitorPoints : game.homePoints;
    // The line already belongs to the chosen side, so it is added to that side's score. At 24-21,
    // a home bet at -3.5 has the margin 24 - 3.5 - 21 = -0.5 and loses; a visitor bet at 3.5 has
    // 0.5 and wins.
    const float margin = onHome ? home + line - visitor : visitor + line - home;
    graded.result = ResultOf(margin, true);
  } else {
    // Total bets name the home team first, so the scores are stored in that order too.
    graded.teamScore = game.homePoints;
    graded.otherScore = game.visitorPoints;
    // At 24-21 with a line of 44.5 the margin is 0.5: Over wins and Under loses.
    graded.result = ResultOf(home + visitor - line, bet.type == BetType::Over);
  }
  return graded;
}

std::optional<PickRecord> ScoredPick(const SeasonFacts& facts, const PickRecord& pick,
                                     const GameRecord& game, int team) {
  // Unlike a bet, a pick gets only its scores here, the played team's first; no result is worked
  // out.
  if (!IsPlay(pick) || pick.week != game.week || !NamesTeam(pick, team) || !IsSound(pick, facts))
    return std::nullopt;
  const bool homePlayed = pick.side == PickSide::Home;
  PickRecord scored = pick;
  scored.teamScore = homePlayed ? game.homePoints : game.visitorPoints;
  scored.otherScore = homePlayed ? game.visitorPoints : game.homePoints;
  return scored;
}

GradingOutcome GradeEnteredGame(const SeasonFacts& facts, const GameRecord& game, int team,
                                BetsFile& bets, PicksFile& picks) {
  GradingOutcome outcome;
  // Bets are graded only when the opponent is tracked as well, while picks are scored in either
  // case. Both passes add to the same failedWrites.
  if (facts.IsTracked(OpponentOf(game, team)))
    outcome.betsGraded = RewriteEach(facts, bets, GradedBet, game, team, outcome.failedWrites);
  outcome.picksScored = RewriteEach(facts, picks, ScoredPick, game, team, outcome.failedWrites);
  return outcome;
}

}  // namespace gs
