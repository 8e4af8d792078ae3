// Checks that every bet and pick an entered game decides has been graded from it: an entry
// cut short between writing its game and grading its week (by a kill, or a failed write)
// leaves the result entered and the ledger ungraded. Each such record is a warning with its
// number and its game ("BETS96C.DAT: 22-byte record 2 (bet 2): warning: not graded, though
// its game is entered: week 1 Team 2 at Team 1 (SCHED96C.DAT slot 1); ..."), and so is an
// entry left recorded in GSG.JNL, which the next writer into the folder finishes. Warnings,
// not errors: the files are whole, and a pick or bet recorded on the Picks screen after its
// game was entered is in the same state until the game is entered again.
#pragma once

#include <filesystem>

#include "core/Diagnostics.h"
#include "core/SeasonFacts.h"

namespace gs::datatool {

void CheckGrading(const std::filesystem::path& directory, const SeasonFacts& facts,
                  Diagnostics& diagnostics);

}  // namespace gs::datatool
