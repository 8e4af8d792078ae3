#include "analysis/WholeEntry.h"

#include "database/EntryJournal.h"

namespace gs {

namespace {

bool IsWhole(const EntryOutcome& outcome, const BetsFile& bets, const PicksFile& picks) {
  return outcome.written && outcome.grading.failedWrites == 0 && bets.IsOpen() && picks.IsOpen();
}

// Each entry entered on the game as it is stored now; whether all of them are whole, and
// the outcome of the last.
std::pair<bool, EntryOutcome> EnterAll(const std::vector<JournalEntry>& entries, GameDatabase& db,
                                       BetsFile& bets, PicksFile& picks) {
  bool whole = true;
  EntryOutcome last;
  for (const JournalEntry& e : entries) {
    const GameRecord stored = db.ReadGame(Season::CurrentSeason, e.slot);
    last = EnterTeamResult(db, bets, picks, e.slot, stored, e.team, e.own, e.opponent);
    whole = whole && IsWhole(last, bets, picks);
  }
  return {whole, last};
}

}  // namespace

EntryOutcome EnterResultWhole(const std::filesystem::path& folder, GameDatabase& db, BetsFile& bets,
                              PicksFile& picks, int slot, int team, const StatBlock& own,
                              const StatBlock& opponent) {
  const std::optional<std::int64_t> before = RecordEntry(folder, {slot, team, own, opponent});
  if (!before) return {};
  const auto [whole, outcome] = EnterAll(ReadEntryJournal(folder), db, bets, picks);
  if (whole) {
    CutEntryJournal(folder, 0);
  } else if (!outcome.written) {
    CutEntryJournal(folder, *before);  // nothing of it was written: it never happened
  }
  return outcome;
}

FinishedEntries FinishRecordedEntries(const std::filesystem::path& folder,
                                      const SeasonFacts& facts) {
  const std::vector<JournalEntry> entries = ReadEntryJournal(folder);
  FinishedEntries finished{static_cast<int>(entries.size()), true};
  std::error_code error;
  if (entries.empty()) {
    // A record cut short by a kill is no entry; it goes too.
    if (std::filesystem::exists(folder / kEntryJournalFileName, error)) CutEntryJournal(folder, 0);
    return finished;
  }
  GameDatabase db(folder, facts);
  db.Open(Season::CurrentSeason);
  BetsFile bets;
  PicksFile picks;
  bets.OpenIn(folder, facts);
  picks.OpenIn(folder, facts);
  finished.whole = EnterAll(entries, db, bets, picks).first;
  if (finished.whole) CutEntryJournal(folder, 0);
  return finished;
}

}  // namespace gs
