#include "commands/DatabaseBrowsing.h"
#include "commands/TeamChoice.h"
#include "console/PickList.h"

namespace gs {

namespace {

constexpr int kSeasonTop = 13, kSeasonLeft = 6, kSeasonBottom = 17, kSeasonRight = 25;

}  // namespace

void TeamSchedules(Session& s) {
  s.HelpTopic = 40;
  std::vector<std::string> seasons{"", "1996 Schedules", "1995 Schedules"};
  s.con.Locate(kSeasonTop, kSeasonLeft);
  const RegionBuffer saved = s.con.SaveRegion(kSeasonTop, kSeasonLeft, kSeasonBottom, kSeasonRight);
  int choice = 1, lastRow = 16, mode = kListBuild;
  std::string key;
  do s.pickList.VerticalMenu(seasons, choice, 14, lastRow, key, mode);
  while (mode != kListChosen);
  // The season list stays on the screen while the teams are chosen.
  if (key != "\x1b")
    while (ChooseTeam(s) != 0) TeamSchedule(s, choice);
  s.con.RestoreRegion(kSeasonTop, kSeasonLeft, kSeasonBottom, kSeasonRight, saved);
}

}  // namespace gs
