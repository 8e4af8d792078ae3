/*
 * Stores a team's result in its game and then grades the week's bets and picks from the record
 * that was written, so a failed write leaves both of those files untouched.
 */
#include "analysis/ResultEntry.h"

namespace gs {

std::optional<GameRecord> WriteTeamResult(GameDatabase& db, int slot, const GameRecord& stored,
                                          int team, const StatBlock& own,
                                          const StatBlock& opponent) {
  // Only this copy is changed; the caller's record stays as it was.
  GameRecord game = stored;
  StoreView(game, team, own, opponent);
  if (!db.WriteGame(slot, game)) return std::nullopt;
  return game;
}

EntryOutcome EnterTeamResult(GameDatabase& db, BetsFile& bets, PicksFile& picks, int slot,
                             const GameRecord& stored, int team, const StatBlock& own,
                             const StatBlock& opponent) {
  EntryOutcome outcome;
  const std::optional<GameRecord> written = WriteTeamResult(db, slot, stored, team, own, opponent);
  if (!written) return outcome;
  outcome.written = true;
  outcome.grading = GradeEnteredGame(db.Facts(), *written, team, bets, picks);
  return outcome;
}

}  // namespace gs
