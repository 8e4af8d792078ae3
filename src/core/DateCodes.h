// Dates as the season keeps them and the day numbers built on them.
//
// The season's files and the program's state hold dates as YYMMDD numbers with a two-digit
// year (6 September 1996 is 960906). Real calendar dates and day counts come from the
// standard library's calendar; the desk calendar keeps its own day numbers, in which every
// year divisible by 4 is a leap year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gs {

struct CivilDate {
  int year = 0;   // four digits
  int month = 0;  // 1..12
  int day = 0;    // 1..31

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// a / b rounded down (towards minus infinity), as day and month arithmetic needs it.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b);

// ---- YYMMDD numbers ----

// YYMMDD of a four-digit year, month and day.
std::int32_t YymmddOf(int year, int month, int day);
// The number the six characters of a week-date field spell: leading blanks skipped, then
// the digits up to the first other character; 0 when there are none.
std::int32_t ParseWeekDate(std::string_view field);
// A week date (YYMMDD) as the Settings show it: "MM/DD/YY" (of the absolute value).
std::string WeekDateText(std::int32_t yymmdd);

// ---- real dates, from the standard library's calendar ----

// True when year, month and day name a day of the Gregorian calendar.
bool IsRealDate(int year, int month, int day);
// Days since 1 January 1970 of a real date, and back.
long DayNumber(const CivilDate& date);
CivilDate DateOfDayNumber(long days);
// The weekday of a real date, 0 Monday to 6 Sunday.
int WeekdayOf(const CivilDate& date);

// ---- the desk calendar's day numbers ----

// The day number of the first of a month (1..12) of a year, counted with 365.25 days a
// year and 30.6 a month from March on, so that every year divisible by 4 is a leap year.
// The first of January 1996 is day 35126. From 1 March 1900 to 28 February 2100 the
// days between two dates are those of the Gregorian calendar.
std::int32_t FirstDayNumber(int month, int year);
// The weekday of the first of the month, 0 Monday to 6 Sunday.
int FirstWeekday(int month, int year);
// The days of the month: to the first of the following month.
int DaysInMonth(int month, int year);

}  // namespace gs
