/*
 * Puts one input through the ledger code in a fixed order: the replacement file is written, both
 * ledgers are opened, the records are read and a pick planned, and games are graded last. The
 * order keeps the reading on the input as it came, because grading may rewrite records. The season
 * folder and facts come from the shared season, and a broken rule ends the process through
 * Require.
 */
#include "FuzzLedger.h"

#include <filesystem>

#include "FuzzSeason.h"
#include "analysis/BetRules.h"
#include "analysis/Grading.h"
#include "analysis/PickRecording.h"
#include "database/GameDatabase.h"
#include "database/LedgerFile.h"

namespace gs::fuzz {

namespace {

template <typename Ledger>
void ReadLedger(Ledger& file) {
  // Records count from 1. With two records the loop tries -1 to 3, and just 1 and 2 may give a
  // value.
  const auto all = file.ReadAll();
  Require(static_cast<std::int64_t>(all.size()) == file.Count(), "ReadAll and Count disagree");
  for (std::int64_t r = -1; r <= file.Count() + 1; ++r) {
    const auto one = file.Read(r);
    Require(one.has_value() == (r >= 1 && r <= file.Count()), "a record read outside the file");
  }
}

// A result for the first game of a few tracked teams, graded into both files.
void GradeSomeGames(BetsFile& bets, PicksFile& picks) {
  GameDatabase db(SeasonFolder(), FuzzFacts());
  for (int team : {1, 2, 40, 80, FuzzFacts().trackedTeams}) {
    const int slot = db.TeamSlot(Season::CurrentSeason, team, 1);
    // Slot 0 means the team has no first game, so there is nothing to grade.
    if (slot == 0) continue;
    GameRecord game = db.ReadGame(Season::CurrentSeason, slot);
    // The score is set in a local copy of the game, and the grading is not handed the database, so
    // the schedule file keeps its own result.
    game.visitorPoints = 21;
    game.homePoints = 17;
    (void)GradeEnteredGame(db.Facts(), game, team, bets, picks);
  }
}

}  // namespace

void RunLedgerInput(const std::string& name, std::string_view bytes) {
  ReplaceSeasonFile(name, bytes);
  const auto path = SeasonFolder() / name;
  // Taken after the replacement, so it is the input's own length that grading must keep.
  const auto size = std::filesystem::file_size(path);
  {
    BetsFile bets;
    PicksFile picks;
    Require(bets.OpenIn(SeasonFolder(), FuzzFacts()) && picks.OpenIn(SeasonFolder(), FuzzFacts()),
            "the files do not open");
    ReadLedger(bets);
    ReadLedger(picks);
    for (int week : {-1, 0, 1, 8, 16, 17}) (void)WeekBetTotal(FuzzFacts(), bets.ReadAll(), week);
    const std::vector<PickRecord> all = picks.ReadAll();
    for (PickSide side : {PickSide::Home, PickSide::Visitor, PickSide::NoPlay}) {
      // Planning writes nothing; one record past the last is allowed, as that is where a new pick
      // is appended.
      const PickWrite plan = PlanPick(all, PickStamp{}, SidePlay{side, 3.5F}, 1, 2, 3.5F);
      Require(!plan.write || (plan.record >= 1 && plan.record <= picks.Count() + 1),
              "a pick planned outside the file");
    }
    GradeSomeGames(bets, picks);
  }
  // Checked once the block has ended the life of both file objects. RequireSizesKept passes over
  // the replaced file, so its length needs this check.
  Require(std::filesystem::file_size(path) == size, "grading changed the file's length");
  RequireSizesKept();
}

}  // namespace gs::fuzz
