// A result and its grading as one step, through the folder's entry journal
// (database/EntryJournal.h): data entry records the entry, enters it and forgets it once
// the game and the grading of its bets and picks are all written; the next writer into the
// folder (the program at its start, a writing data tool command) finishes an entry that a
// kill or a failed write left recorded.
#pragma once

#include <filesystem>

#include "analysis/ResultEntry.h"

namespace gs {

// EnterTeamResult, all of it or none: the entry is recorded first (nothing is written when
// it cannot be), then it and any entry left recorded before are entered, oldest first, and
// the journal goes once every one of them is whole. An entry whose game could not be
// written is taken off the journal again. The outcome of this entry.
EntryOutcome EnterResultWhole(const std::filesystem::path& folder, GameDatabase& db, BetsFile& bets,
                              PicksFile& picks, int slot, int team, const StatBlock& own,
                              const StatBlock& opponent);

// Enters again, oldest first, every entry the folder's journal holds, each game with its
// grading, and removes the journal once all are whole. The number of entries it held.
struct FinishedEntries {
  int recorded = 0;
  bool whole = true;  // every one is in the files now, and the journal is gone
};
FinishedEntries FinishRecordedEntries(const std::filesystem::path& folder,
                                      const SeasonFacts& facts);

}  // namespace gs
