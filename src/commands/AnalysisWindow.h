// The analysis of one chosen game in the analysis window: the spread, the line and the
// vigorish typed in and confirmed, the spread written back into the season's file, the
// rating and the pick shown and recorded, then the bet dialog.
#pragma once

#include "commands/PicksSession.h"

namespace gs {

// Runs the analysis of the game and closes the window again. After a finished analysis
// the game's list text ends in the spread entered. false when Esc in a number field ended
// the command (nothing was written for the game).
bool AnalyseChosenGame(PicksSession& session, WeekGame& game);

}  // namespace gs
