/*
 * Finds the working week by comparing YYMMDD numbers in week order, the first match winning.
 */
#include "database/SeasonCalendar.h"

namespace gs {

int WeekOfDate(const SeasonCalendar& calendar) {
  for (int w = 1; w <= kWeeks; ++w)
    if (calendar.WeekDate[static_cast<std::size_t>(w)] >= calendar.WeekDate[0]) return w;
  return BowlWeek;
}

}  // namespace gs
