// The desk calendar: one month at a time in a small window, today highlighted, the arrow
// keys stepping through months and years.
#pragma once

#include <cstdint>

#include "console/Windows.h"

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

// The day number of the first of a month (1..12) of a year, counted with 365.25 days a
// year and 30.6 a month from March on, so that every year divisible by 4 is a leap year.
// The first of January 1996 is day 35126.
std::int32_t FirstDayNumber(int month, int year);
// The weekday of the first of the month, 0 Monday to 6 Sunday.
int FirstWeekday(int month, int year);
// The days of the month: to the first of the following month.
int DaysInMonth(int month, int year);

}  // namespace gs
