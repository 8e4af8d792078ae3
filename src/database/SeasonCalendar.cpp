/*
 * Finds the current week by comparing plain YYMMDD numbers, trying the lowest week first.
 */
#include "database/SeasonCalendar.h"

namespace gs {

int WeekOfDate(const SeasonCalendar& calendar, const SeasonFacts& facts) {
  for (int w = 1; w <= facts.weeks; ++w)
    if (calendar.WeekDate[static_cast<std::size_t>(w)] >= calendar.WeekDate[0]) return w;
  return facts.BowlWeek();
}

}  // namespace gs
