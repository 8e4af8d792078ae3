/*
 * Enters imported results into working copies of the schedule, bets and picks files, one stored
 * team copy at a time. The ledgers are read before and after the entries, and the difference gives
 * the totals.
 */
#include "imports/GameEntry.h"

#include "analysis/ResultEntry.h"
#include "core/SeasonFiles.h"

namespace gs {

namespace {

// The records of a ledger that differ from before: each bet or pick that the entries graded
// counts once, though both stored copies of its game grade it.
template <typename Record>
int ChangedRecords(const std::vector<Record>& before, const std::vector<Record>& after) {
  // Compares by position, so a record graded twice still counts once; a record beyond the old
  // length counts as changed.
  int changed = 0;
  for (std::size_t k = 0; k < after.size(); ++k)
    if (k >= before.size() || after[k] != before[k]) ++changed;
  return changed;
}

}  // namespace

bool EnterGames(SeasonFileSet& files, const std::vector<GameToEnter>& games,
                const std::filesystem::path& directory, EntryTotals& totals,
                Diagnostics& diagnostics) {
  if (games.empty()) return true;
  const SeasonFacts& facts = files.Facts();
  const SeasonFileNames names = FileNamesOf(facts);
  const std::filesystem::path staging = files.Working({names.schedule, names.bets, names.picks});
  GameDatabase db(staging, facts);
  BetsFile bets;
  PicksFile picks;
  // The empty path is tested first, so no file is opened when the working copies could not be
  // made.
  if (staging.empty() || !db.Open(Season::CurrentSeason) || !bets.OpenIn(staging, facts) ||
      !picks.OpenIn(staging, facts)) {
    diagnostics.Error(directory.string(), 0, 0,
                      "the season's files cannot be copied for the import");
    return false;
  }
  const std::vector<BetRecord> betsBefore = bets.ReadAll();
  const std::vector<PickRecord> picksBefore = picks.ReadAll();
  for (const GameToEnter& entry : games) {
    for (const GameToEnter::Copy& copy : entry.copies) {
      // Each copy is read just before its entry, so it reflects what earlier entries in this loop
      // wrote.
      const GameRecord stored = db.ReadGame(Season::CurrentSeason, copy.slot);
      const EntryOutcome outcome =
          EnterTeamResult(db, bets, picks, copy.slot, stored, copy.team,
                          OwnBlock(entry.game, copy.team), OpponentBlock(entry.game, copy.team));
      if (!outcome.written || outcome.grading.failedWrites > 0) {
        diagnostics.Error(directory.string(), 0, 0, "the import could not be written");
        // Leaving here keeps the totals as they were, though earlier copies are already written to
        // the working files.
        return false;
      }
    }
  }
  totals.betsGraded += ChangedRecords(betsBefore, bets.ReadAll());
  totals.picksScored += ChangedRecords(picksBefore, picks.ReadAll());
  return true;
}

}  // namespace gs
