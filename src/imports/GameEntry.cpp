#include "imports/GameEntry.h"

#include "analysis/ResultEntry.h"
#include "core/SeasonFiles.h"

namespace gs {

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
  if (staging.empty() || !db.Open(Season::CurrentSeason) || !bets.OpenIn(staging, facts) ||
      !picks.OpenIn(staging, facts)) {
    diagnostics.Error(directory.string(), 0, 0,
                      "the season's files cannot be copied for the import");
    return false;
  }
  for (const GameToEnter& entry : games) {
    for (const GameToEnter::Copy& copy : entry.copies) {
      const GameRecord stored = db.ReadGame(Season::CurrentSeason, copy.slot);
      const EntryOutcome outcome =
          EnterTeamResult(db, bets, picks, copy.slot, stored, copy.team,
                          OwnBlock(entry.game, copy.team), OpponentBlock(entry.game, copy.team));
      if (!outcome.written || outcome.grading.failedWrites > 0) {
        diagnostics.Error(directory.string(), 0, 0, "the import could not be written");
        return false;
      }
      totals.betsGraded += outcome.grading.betsGraded;
      totals.picksScored += outcome.grading.picksScored;
    }
  }
  return true;
}

}  // namespace gs
