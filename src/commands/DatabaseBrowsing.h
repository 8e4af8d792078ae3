// The Data menu's looks into the season database: the teams whose results of last week
// are missing (leading into data entry), every stored game of one team, and the choice of
// season and team for the team schedule.
#pragma once

#include "database/Session.h"

namespace gs {

// Lists the teams whose game of last week is not entered and runs data entry for the one
// chosen. With none, says so and sets missingDataDisabled (the menu item becomes
// unavailable until the week changes).
void MissingData(Session& s, int& missingDataDisabled);

// Team after team, every stored game of the team chosen, until Esc on the team list. A
// team with more games than the window holds on the screen is shown a page at a time.
void ViewDatabase(Session& s);

// The season list, then team after team the schedule of the team chosen.
void TeamSchedules(Session& s);

// The schedule of SelectedTeam: seasonChoice 1 the current season, 2 the previous one.
void TeamSchedule(Session& s, int seasonChoice);

}  // namespace gs
