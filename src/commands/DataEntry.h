// Weekly data entry: the result and the statistics of one team's game, chosen by week,
// entered in a form from the team's side, written to its slot, and the week's bets and
// picks that name the team graded. DataEntryCommand (commands/Commands.h) first lets the
// user pick the team.
#pragma once

#include "commands/Commands.h"

namespace gs {

// Data entry for SelectedTeam, with the team list still on the screen in rows 3 to 22,
// columns 34 to 53 (its cells in the team list buffer); puts that area back.
void EnterWeeklyData(ScreenState& screen, SeasonState& season);

}  // namespace gs
