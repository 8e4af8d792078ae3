// Entering whole games into a season's staged files: each stored copy through the same
// call as the data entry form (EnterTeamResult), which grades the week's bets and picks
// that the copy decides, as two entries in the form would.
#pragma once

#include <filesystem>
#include <vector>

#include "core/Diagnostics.h"
#include "database/GameRecord.h"
#include "imports/SeasonWrite.h"

namespace gs {

struct GameToEnter {
  GameRecord game;  // with both teams' figures
  struct Copy {
    int team = 0;  // the tracked team whose copy it is
    int slot = 0;
  };
  std::vector<Copy> copies;  // the copies not yet entered
};

// The bets and picks the entries graded, each counted once.
struct EntryTotals {
  int betsGraded = 0;
  int picksScored = 0;
};

// Enters the games into the staged copies of the schedule, bets and picks files of files
// (nothing is put in place). false, reported against directory, when a file cannot be
// copied or a copy cannot be written.
bool EnterGames(SeasonFileSet& files, const std::vector<GameToEnter>& games,
                const std::filesystem::path& directory, EntryTotals& totals,
                Diagnostics& diagnostics);

}  // namespace gs
