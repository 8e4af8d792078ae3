// The game dates of the season and the week the commands work on.
#pragma once

#include <array>
#include <cstdint>

#include "core/DateCodes.h"
#include "core/SeasonFiles.h"

namespace gs {

struct SeasonCalendar {
  // Index 0 is today, 1..15 the weeks' game dates, 16 the bowl week (no date); all as
  // YYMMDD numbers.
  std::array<std::int32_t, 17> WeekDate{};
  int CurrentWeek = 1;
};

// The first week whose date is not before today; the bowl week once the season is over.
int WeekOfDate(const SeasonCalendar& calendar);

// Whether "Last Year's Stats" is on when the program starts in week: on before week 7,
// when a team has too few games of its own for a rating.
inline bool LastYearStatsAtStart(int week) { return week < 7; }

}  // namespace gs
