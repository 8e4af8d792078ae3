// The team schedule: one team's games of either season with the points for and against,
// the spread from the team's side and whether it covered, its won-lost-tied record, its
// record against the spread and its points totals.
#pragma once

#include <string>
#include <vector>

#include "database/GameRecord.h"
#include "database/SeasonLayout.h"
#include "database/TeamDirectory.h"

namespace gs {

inline const std::string kScheduleHeading = "Date    Opponent       PF   PA   Spread   ATS";
inline const std::string kScheduleRule = "----    --------       --   --   ------   ---";
inline const std::string kScheduleSumsRule = "---  ---";

// The counts behind the summary lines: decided games (both scores not 0) by result, games
// with a line by result against the spread, and the points of every game.
struct ScheduleRecord {
  int wins = 0, losses = 0, ties = 0;
  int covers = 0, nonCovers = 0, pushes = 0;
  int pointsFor = 0, pointsAgainst = 0;

  friend bool operator==(const ScheduleRecord&, const ScheduleRecord&) = default;
};

struct TeamScheduleLines {
  std::string title;               // "1996 Schedule For " and the name without trailing blanks
  std::vector<std::string> games;  // one line a game, in stored order
  std::string record;              // " 7- 4- 0  (63.6%)"
  std::string ats;                 // the same for covers, non-covers and pushes
  std::string pointsFor;           // the points-for sum's signed text
  std::string pointsAgainst;       // the points-against sum right-aligned in 5 characters or more
  ScheduleRecord counts;
};

// The lines for team's games (read from the season's file in slot order) with the season's
// week dates. The title's year is the season's (or the previous season's) year.
TeamScheduleLines TeamScheduleReport(const std::vector<GameRecord>& games, int team,
                                     const TeamDirectory& teams, const WeekDateTable& dates,
                                     const SeasonFacts& facts, Season season);

// The percent text of won against lost: the number text of R(won / (won + lost) x 1000) / 10
// in single precision, R rounding halves to even; " 0" when nothing was decided.
std::string PercentText(int won, int lost);

}  // namespace gs
