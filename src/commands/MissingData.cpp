/*
 * Looks up the teams without results for last week, then either reports that none are left or
 * offers them in a pick list and starts data entry for the chosen one. SelectedTeam serves first
 * as the position in that list, then as the team number.
 */
#include "commands/DataEntry.h"
#include "commands/DatabaseBrowsing.h"
#include "core/HelpTopics.h"
#include "core/NumberText.h"
#include "database/TeamGames.h"

namespace gs {

void MissingData(ScreenState& screen, SeasonState& season, MenuControl& menu) {
  screen.HelpTopic = topic::kMissingData;
  GameDatabase db(season.workDir, season.facts);
  db.Open(Season::CurrentSeason);
  const int lastWeek = season.calendar.CurrentWeek - 1;
  const std::vector<int> missing = TeamsMissingResults(db, season.teamIndex, lastWeek);
  db.Close();
  if (missing.empty()) {
    menu.SetMissingDataAvailable(false);
    screen.con.Locate(17, 25);
    screen.windows.OpenWindow(16, 23, 18, 56);
    screen.con.Locate(17, 25);
    screen.con.PrintDirect("All Data Entered For Week #" +
                               NumberText(static_cast<float>(season.facts.WeekLabel(lastWeek))),
                           screen.scheme.TextAttr);
    screen.windows.WaitKey();
    screen.windows.CloseWindow(16, 23, 18, 56);
    return;
  }
  std::vector<std::string> names{""};
  for (int t : missing) names.push_back(TeamNameOf(season.teams, t));
  screen.con.Locate(3, 34, 0);
  screen.pickList.PickTeam(names, season.SelectedTeam, screen.HelpTopic);
  if (season.SelectedTeam == 0) {
    screen.pickList.RestoreTeamList();
    return;
  }
  // Turns the list position into a team number: choice 3 is missing[2], because names has an
  // unused element 0 and missing has none.
  season.SelectedTeam = missing[static_cast<std::size_t>(season.SelectedTeam - 1)];
  EnterWeeklyData(screen, season);
  season.SelectedTeam = 1;
}

}  // namespace gs
