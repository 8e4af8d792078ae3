// The Data menu's looks into the season database (commands/Commands.h): MissingData lists
// the teams whose results of last week are missing and leads into data entry, or, with
// none, says so and makes its menu item unavailable until the week changes; ViewDatabase
// shows every stored game of one team after another, a team with more games than the
// window holds on the screen a page of 14 games at a time; TeamSchedules lets the user
// choose the season and then team after team for the schedule below.
#pragma once

#include "commands/Commands.h"

namespace gs {

// The schedule of SelectedTeam: seasonChoice 1 the current season, 2 the previous one.
void TeamSchedule(ScreenState& screen, SeasonState& season, int seasonChoice);

}  // namespace gs
