/*
 * Runs the team list directly on season.SelectedTeam, so the choice persists between calls, and
 * reports Esc as 0 to end callers' loops.
 */
#include "commands/TeamChoice.h"

#include "commands/SettingsLists.h"
#include "console/ListChoice.h"

namespace gs {

int ChooseTeam(ScreenState& screen, SeasonState& season) {
  screen.con.Locate(3, 34, 0);
  ListChoice list(screen.pickList, TrackedTeamNames(season.teams), 14, 21);
  const std::string key = list.Run(screen.con, 3, 34, season.SelectedTeam);
  list.Close();
  return key == kEscKey ? 0 : season.SelectedTeam;
}

}  // namespace gs
