// Entering one team's result: the game of its slot given the team's own and its opponent's
// figures, written back in the stored order, and the week's bets and picks graded from the
// record as written. The data entry form and a results import both enter results here.
#pragma once

#include <optional>

#include "analysis/Grading.h"
#include "database/GameDatabase.h"

namespace gs {

// The stored game with team's own block and its opponent's put back in the stored order
// (the visitor block at offsets 4..10, the home block at 14..20), written to the slot. The
// record written, or none when the write was refused or failed.
std::optional<GameRecord> WriteTeamResult(GameDatabase& db, int slot, const GameRecord& stored,
                                          int team, const StatBlock& own,
                                          const StatBlock& opponent);

struct EntryOutcome {
  bool written = false;
  GradingOutcome grading;
};

// WriteTeamResult, then GradeEnteredGame with the record written; nothing is graded when
// the game could not be written.
EntryOutcome EnterTeamResult(GameDatabase& db, BetsFile& bets, PicksFile& picks, int slot,
                             const GameRecord& stored, int team, const StatBlock& own,
                             const StatBlock& opponent);

}  // namespace gs
