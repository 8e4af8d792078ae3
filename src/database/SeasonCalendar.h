// The game dates of the season and the week the commands work on.
#pragma once

#include <array>
#include <cstdint>

namespace gs {

inline constexpr int BowlWeek = 16;

struct SeasonCalendar {
  // Index 0 is today, 1..15 the weeks' game dates, 16 the bowl week (no date); all as
  // YYMMDD numbers.
  std::array<std::int32_t, 17> WeekDate{};
  int CurrentWeek = 1;
};

// The first week whose date is not before today; the bowl week once the season is over.
int WeekOfDate(const SeasonCalendar& calendar);
// YYMMDD of a four-digit year, month and day.
std::int32_t YymmddOf(int year, int month, int day);

}  // namespace gs
