// The desk calendar: one month at a time in a small window, today highlighted, the arrow
// keys stepping through months and years.
#pragma once

#include <cstdint>

#include "console/Windows.h"
#include "core/DateCodes.h"

namespace gs {

// Shows the month of today and lets the user page until Esc or the right mouse button;
// the screen under the window is put back and the cursor returns, hidden, to where it
// was. Years are 16-bit numbers: paging past 32767 goes on at -32768 and back.
void ShowCalendar(Windows& windows, const CalendarDate& today);

// Today as the calendar shows it: the year and month of today's YYMMDD date and the day
// of the system date. The two-digit year is taken as the latest year with those digits
// that is not after the system date's year, so that a run that started on the last day
// of a century still shows the right year.
CalendarDate CalendarToday(std::int32_t yymmdd, const CalendarDate& system);

}  // namespace gs
