#include "commands/DataEntry.h"
#include "commands/DatabaseBrowsing.h"
#include "core/NumberText.h"
#include "database/TeamGames.h"

namespace gs {

void MissingData(Session& s, int& missingDataDisabled) {
  s.HelpTopic = 30;
  GameDatabase db(s.con.files().workDir());
  db.Open(Season::CurrentSeason);
  const int lastWeek = s.calendar.CurrentWeek - 1;
  const std::vector<int> missing = TeamsMissingResults(db, s.teamIndex, lastWeek);
  db.Close();
  if (missing.empty()) {
    missingDataDisabled = -1;
    s.con.Locate(17, 25);
    s.windows.OpenWindow(16, 23, 18, 56);
    s.con.Locate(17, 25);
    s.con.PrintDirect("All Data Entered For Week #" + NumberText(static_cast<float>(lastWeek)),
                      s.scheme.TextAttr);
    s.windows.WaitKey();
    s.windows.CloseWindow(16, 23, 18, 56);
    return;
  }
  std::vector<std::string> names{""};
  for (int t : missing) names.push_back(TeamNameOf(s.teams, t));
  s.con.Locate(3, 34, 0);
  s.pickList.PickTeam(names, s.SelectedTeam, s.HelpTopic);
  if (s.SelectedTeam == 0) {
    s.pickList.RestoreTeamList();
    return;
  }
  s.SelectedTeam = missing[static_cast<std::size_t>(s.SelectedTeam - 1)];
  EnterWeeklyData(s);
  s.SelectedTeam = 1;
}

}  // namespace gs
