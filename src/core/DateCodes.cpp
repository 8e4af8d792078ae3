/*
 * Converts between YYMMDD numbers, calendar dates and two separate day counts. The calendar
 * functions go through ToYmd into std::chrono, while FirstWeekday and DaysInMonth build on the
 * integer arithmetic of FirstDayNumber. The two counts start from different days, so their values
 * must not be mixed.
 */
#include "core/DateCodes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace gs {

namespace {

std::chrono::year_month_day ToYmd(const CivilDate& date) {
  return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
         std::chrono::day{static_cast<unsigned>(date.day)};
}

}  // namespace

// Built-in division truncates towards zero, so one is subtracted when a remainder is left and the
// signs differ: -7 / 2 gives -3, then -4.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int32_t YymmddOf(int year, int month, int day) {
  int yy = ((year % 100) + 100) % 100;
  return yy * 10000 + month * 100 + day;
}

std::int32_t ParseWeekDate(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  std::int32_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
  }
  return value;
}

std::string WeekDateText(std::int32_t yymmdd) {
  const long d = std::labs(static_cast<long>(yymmdd));
  char text[16];
  std::snprintf(text, sizeof text, "%02ld/%02ld/%02ld", d / 100 % 100, d % 100, d / 10000 % 100);
  return text;
}

bool IsRealDate(int year, int month, int day) {
  // The ranges are checked first because ToYmd casts to unsigned, where a negative month or day
  // would become huge; ok() then settles month lengths and leap years.
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  return ToYmd({year, month, day}).ok();
}

long DayNumber(const CivilDate& date) {
  return std::chrono::sys_days{ToYmd(date)}.time_since_epoch().count();
}

CivilDate DateOfDayNumber(long days) {
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int WeekdayOf(const CivilDate& date) {
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{ToYmd(date)}}.iso_encoding()) -
         1;
}

std::int32_t FirstDayNumber(int month, int year) {
  // January and February count as months 14 and 15 of the year before, which puts the leap day
  // last. January 1996 has m 14 and y 1995: 728673 + 428 - 693975 = 35126.
  const int m = month > 2 ? month + 1 : month + 13;
  const std::int64_t y = month > 2 ? year : static_cast<std::int64_t>(year) - 1;
  return static_cast<std::int32_t>(FloorDiv(1461 * y, 4) + FloorDiv(306 * m, 10) - 693975);
}

int FirstWeekday(int month, int year) {
  const std::int64_t d = FirstDayNumber(month, year);
  // Rounding down keeps the remainder in 0..6 for negative day numbers too.
  return static_cast<int>(d - 7 * FloorDiv(d, 7));
}

int DaysInMonth(int month, int year) {
  const std::int32_t next =
      month == 12 ? FirstDayNumber(1, year + 1) : FirstDayNumber(month + 1, year);
  return next - FirstDayNumber(month, year);
}

}  // namespace gs
