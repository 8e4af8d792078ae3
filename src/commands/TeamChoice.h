// The team list of the browsing commands: the tracked teams' names, SelectedTeam
// highlighted, closed again once a team is chosen.
#pragma once

#include "commands/Commands.h"

namespace gs {

// The list at row 3, column 34 (the cursor hidden), down to row 21: the team chosen
// (SelectedTeam then holds it), or 0 after Esc. The list is gone when it returns.
int ChooseTeam(ScreenState& screen, SeasonState& season);

}  // namespace gs
