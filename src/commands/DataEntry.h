// Weekly data entry: the result and the statistics of one team's game, chosen by week,
// entered in a form from the team's side, written to its slot, and the week's bets and
// picks that name the team graded.
#pragma once

#include "database/Session.h"

namespace gs {

// The Data menu's "Data Entry...": the team list, then EnterWeeklyData for the team chosen.
void DataEntryCommand(Session& s);

// Data entry for SelectedTeam, with the team list still on the screen in rows 3 to 22,
// columns 34 to 53 (its cells in the team list buffer); puts that area back.
void EnterWeeklyData(Session& s);

}  // namespace gs
