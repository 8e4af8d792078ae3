// Names and dates for the report tests: tracked team t is "Team 01".., other opponent k is
// "Other 01"..; week w is played on the Saturdays from 7 September 1996.
#pragma once

#include <cstdio>
#include <string>

#include "database/GameFileFixture.h"
#include "database/GameRecord.h"
#include "database/SeasonLayout.h"
#include "database/TeamDirectory.h"

namespace gs::test {

inline std::string NameOf(const char* stem, int k) {
  char text[16];
  std::snprintf(text, sizeof text, "%s %02d", stem, k);
  std::string name = text;
  name.resize(kTeamNameLength, ' ');
  return name;
}

inline TeamDirectory ReportTeams() {
  TeamDirectory teams;
  for (int t = 1; t <= teams.TrackedTeams(); ++t)
    teams.TeamName[static_cast<std::size_t>(t)] = NameOf("Team", t);
  for (int k = 1; k <= teams.OtherTeams(); ++k)
    teams.OtherTeamName[static_cast<std::size_t>(k)] = NameOf("Other", k);
  return teams;
}

inline WeekDateTable ReportDates() {
  const std::int32_t dates[] = {960907, 960914, 960921, 960928, 961005, 961012, 961019, 961026,
                                961102, 961109, 961116, 961123, 961130, 961207, 961214};
  WeekDateTable table{};
  for (int w = 1; w <= 15; ++w) table[static_cast<std::size_t>(w)] = dates[w - 1];
  return table;
}

}  // namespace gs::test
