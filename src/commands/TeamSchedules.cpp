#include "commands/DatabaseBrowsing.h"
#include "commands/TeamChoice.h"
#include "console/Keys.h"
#include "console/PickList.h"
#include "core/HelpTopics.h"

namespace gs {

namespace {

constexpr int kSeasonTop = 13, kSeasonLeft = 6, kSeasonBottom = 17, kSeasonRight = 25;

}  // namespace

void TeamSchedules(ScreenState& screen, SeasonState& season) {
  screen.HelpTopic = topic::kTeamSchedules;
  // The season's year and the one before it.
  std::vector<std::string> seasons{"", std::to_string(season.facts.year) + " Schedules",
                                   std::to_string(season.facts.PreviousYear()) + " Schedules"};
  screen.con.Locate(kSeasonTop, kSeasonLeft);
  const RegionBuffer saved =
      screen.con.SaveRegion(kSeasonTop, kSeasonLeft, kSeasonBottom, kSeasonRight);
  int choice = 1, lastRow = 16, mode = kListBuild;
  std::string key;
  do screen.pickList.VerticalMenu(seasons, choice, 14, lastRow, key, mode);
  while (mode != kListChosen);
  // The season list stays on the screen while the teams are chosen.
  if (key != kEscKey)
    while (ChooseTeam(screen, season) != 0) TeamSchedule(screen, season, choice);
  screen.con.RestoreRegion(kSeasonTop, kSeasonLeft, kSeasonBottom, kSeasonRight, saved);
}

}  // namespace gs
