#include "database/SeasonCalendar.h"

namespace gs {

int WeekOfDate(const SeasonCalendar& calendar) {
  for (int w = 1; w <= 15; ++w)
    if (calendar.WeekDate[static_cast<std::size_t>(w)] >= calendar.WeekDate[0]) return w;
  return BowlWeek;
}

std::int32_t YymmddOf(int year, int month, int day) {
  int yy = ((year % 100) + 100) % 100;
  return yy * 10000 + month * 100 + day;
}

}  // namespace gs
