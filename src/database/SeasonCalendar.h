// The game dates of the season and the week the commands work on.
#pragma once

#include <array>
#include <cstdint>

#include "core/DateCodes.h"
#include "core/SeasonFacts.h"

namespace gs {

struct SeasonCalendar {
  // Index 0 is today, 1..W the weeks' game dates, W + 1 the postseason (no date); all as
  // YYMMDD numbers. Entries past W + 1 stay 0.
  std::array<std::int32_t, kMaxWeeks + 2> WeekDate{};
  int CurrentWeek = 1;
};

// The first week whose date is not before today; the postseason once the season is over.
int WeekOfDate(const SeasonCalendar& calendar, const SeasonFacts& facts);

// Whether "Last Year's Stats" is on when the program starts in week: on before week 7 by
// the season's own numbers (a week 0 included), when a team has too few games of its own
// for a rating.
inline bool LastYearStatsAtStart(const SeasonFacts& facts, int week) {
  return facts.WeekLabel(week) < 7;
}

}  // namespace gs
