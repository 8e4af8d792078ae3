/*
 * Finds bets and picks that an entered game decides but that still carry no grade. The current
 * season's slots of each tracked team are read into one list of entered copies; both ledgers are
 * then matched against that list by running the grading functions and comparing their answer with
 * the stored record. The computed grades are not stored: a difference becomes a warning. The entry
 * journal is looked at first, since it decides which remedy the warnings name.
 */
#include "datatool/GradingCheck.h"

#include <functional>
#include <set>
#include <string>

#include "analysis/Grading.h"
#include "core/SeasonFiles.h"
#include "core/TextPieces.h"
#include "database/EntryJournal.h"
#include "database/GameDatabase.h"
#include "database/LedgerFile.h"
#include "database/LedgerRules.h"
#include "database/TeamDirectory.h"

namespace gs::datatool {

namespace {

// A pick holds its game's scores once graded; one whose game ended 0-0 looks the same
// graded or not, and is taken as graded.
bool Ungraded(const PickRecord& stored, const PickRecord& scored) {
  return stored.teamScore == 0 && stored.otherScore == 0 &&
         (scored.teamScore != 0 || scored.otherScore != 0);
}
// The second parameter is there so that the template below can call one name for both record
// types; a bet needs only its own result.
bool Ungraded(const BetRecord& stored, const BetRecord&) {
  return stored.result == BetResult::NotGraded;
}

// team is the tracked team whose slots held this copy; the grading functions take it along with
// the game, and the opponent is worked out from it.
struct EnteredCopy {
  GameRecord game;
  int team = 0;
  int slot = 0;
};

std::string GameText(const SeasonFacts& facts, const TeamDirectory& teams,
                     const EnteredCopy& copy) {
  return "week " + std::to_string(copy.game.week) + " " +
         TrimmedRight(TeamNameOf(teams, copy.game.visitor)) + " at " +
         TrimmedRight(TeamNameOf(teams, copy.game.home)) + " (" + FileNamesOf(facts).schedule +
         " slot " + std::to_string(copy.slot) + ")";
}

// Reports each sound record of the ledger that grade gives a grade for from an entered copy
// while it holds none; each record once.
template <typename Record>
void CheckLedger(const std::filesystem::path& directory, const SeasonFacts& facts,
                 const std::vector<EnteredCopy>& copies,
                 std::optional<Record> (*grade)(const SeasonFacts&, const Record&,
                                                const GameRecord&, int),
                 const std::function<bool(const EnteredCopy&)>& gradesWithCopy, const char* what,
                 const TeamDirectory& teams, const std::string& repair, Diagnostics& d) {
  LedgerFile<Record> file;
  const std::string name = Record::FileName(facts);
  // A ledger that is absent or cannot be opened is passed over without a word here; CheckLedgers
  // reports one that cannot be read.
  if (!std::filesystem::exists(directory / name) || !file.OpenIn(directory, facts)) return;
  const std::vector<Record> records = file.ReadAll();
  std::set<std::size_t> told;
  for (const EnteredCopy& copy : copies) {
    if (!gradesWithCopy(copy)) continue;
    for (std::size_t k = 0; k < records.size(); ++k) {
      // Unsound records are left to CheckLedgers and do not reach grade. told holds a record to
      // one warning even when a later copy, such as the other team's copy of the same game, would
      // grade it again.
      if (told.count(k) || !IsSound(records[k], facts)) continue;
      const std::optional<Record> graded = grade(facts, records[k], copy.game, copy.team);
      // An empty grade means that this copy does not decide the record; a later copy still may.
      if (!graded || !Ungraded(records[k], *graded)) continue;
      told.insert(k);
      // Messages number the records from 1, so k = 1 is record 2.
      const std::string r = std::to_string(k + 1);
      d.Warning(name, 0,
                std::to_string(Record::kLength) + "-byte record " + r + " (" + what + " " + r + ")",
                "not graded, though its game is entered: " + GameText(facts, teams, copy) + "; " +
                    repair);
    }
  }
}

}  // namespace

void CheckGrading(const std::filesystem::path& directory, const SeasonFacts& facts,
                  Diagnostics& diagnostics) {
  const std::size_t recorded = ReadEntryJournal(directory).size();
  if (recorded > 0)
    diagnostics.Warning(kEntryJournalFileName, 0, {},
                        std::to_string(recorded) +
                            (recorded == 1 ? " entry whose" : " entries whose") +
                            " grading was cut short; the next writer into the folder (the "
                            "program at its start, or a writing command) finishes it");
  const std::string repair = recorded > 0
                                 ? "the entry recorded in " + std::string(kEntryJournalFileName) +
                                       " is finished by the next writer"
                                 : "entering the game again grades it";
  GameDatabase db(directory, facts);
  // The journal warning is already out by now, so it is given even when the games cannot be
  // opened.
  if (!db.OpenForReading(Season::CurrentSeason)) return;
  std::vector<EnteredCopy> copies;
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    const SlotRange range = db.ReadTeamSlots(Season::CurrentSeason, t);
    for (int k = 0; k < range.count; ++k) {
      const int slot = range.first + k;
      const GameRecord game = db.ReadGame(Season::CurrentSeason, slot);
      if (IsEntered(game)) copies.push_back({game, t, slot});
    }
  }
  const TeamDirectory teams = LoadTeamDirectory(directory / FileNamesOf(facts).teams, facts);
  // Bets are graded only from the copy of a game between tracked teams, as grading does.
  const auto tracked = [&facts](const EnteredCopy& c) {
    return facts.IsTracked(OpponentOf(c.game, c.team));
  };
  const auto any = [](const EnteredCopy&) { return true; };
  CheckLedger<BetRecord>(directory, facts, copies, GradedBet, tracked, "bet", teams, repair,
                         diagnostics);
  CheckLedger<PickRecord>(directory, facts, copies, ScoredPick, any, "pick", teams, repair,
                          diagnostics);
}

}  // namespace gs::datatool
