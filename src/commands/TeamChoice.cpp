#include "commands/TeamChoice.h"

#include "console/PickList.h"

namespace gs {

std::vector<std::string> TeamListItems(const TeamDirectory& teams) {
  return std::vector<std::string>(teams.TeamName.begin(), teams.TeamName.end());
}

int ChooseTeam(Session& s) {
  std::vector<std::string> names = TeamListItems(s.teams);
  s.con.Locate(3, 34, 0);
  int mode = kListBuild, lastRow = 21;
  std::string key;
  do s.pickList.VerticalMenu(names, s.SelectedTeam, 14, lastRow, key, mode);
  while (mode != kListChosen);
  mode = kListTearDown;
  s.pickList.VerticalMenu(names, s.SelectedTeam, 14, lastRow, key, mode);
  return key == "\x1b" ? 0 : s.SelectedTeam;
}

}  // namespace gs
