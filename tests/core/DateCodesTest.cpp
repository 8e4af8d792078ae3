/*
 * Tests two ways of reckoning dates and the yymmdd numbers used for stored dates. The desk
 * calendar functions work by month and give the number and weekday of its first day and its
 * length; the others work on single civil dates. Each is checked alone, then one against the other
 * day by day over the years where they must agree, and last at the century years where they
 * differ.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/DateCodes.h"

namespace gs {
namespace {

TEST(WeekDate, ParsesTheLeadingDigits) {
  struct Case {
    const char* field;
    std::int32_t value;
  };
  // Blanks in front are skipped and reading stops at the first character that is no digit, so
  // "96x907" gives 96 and "ab1234" gives 0. Zeros in front vanish in the number: "000101" is 101.
  const Case cases[] = {{"960907", 960907}, {"  9609", 9609}, {"      ", 0}, {"ab1234", 0},
                        {"96x907", 96},     {"000101", 101},  {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(ParseWeekDate(c.field), c.value) << '"' << c.field << '"';
}

TEST(WeekDate, TextIsMonthDayYear) {
  EXPECT_EQ(WeekDateText(960907), "09/07/96");
  EXPECT_EQ(WeekDateText(961214), "12/14/96");
  // The number has lost the zero of year 01, so it must be read as 010105: year 01, month 01, day
  // 05.
  EXPECT_EQ(WeekDateText(10105), "01/05/01");
}

TEST(CalendarArithmeticTest, DayNumbersWeekdaysAndMonthLengths) {
  struct Case {
    int month, year;
    std::int32_t day;
    // Weekdays run from 0 for Monday to 6 for Sunday, and each equals the day number modulo 7:
    // 35278 for June 1996 leaves 5, a Saturday. Numbers of neighbouring months differ by the
    // month's length, as 122 - 93 = 29 for February 1900.
    int weekday, days;
  } cases[] = {
      {1, 1996, 35126, 0, 31}, {6, 1996, 35278, 5, 30},  {2, 1996, 35157, 3, 29},
      {2, 1997, 35523, 5, 28}, {2, 1900, 93, 2, 29},     {2, 2000, 36618, 1, 29},
      {2, 2100, 73143, 0, 29}, {12, 1996, 35461, 6, 31}, {9, 1996, 35370, 6, 30},
      {4, 1996, 35217, 0, 30}, {3, 1900, 122, 3, 31},    {1, 1900, 62, 6, 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstDayNumber(c.month, c.year), c.day) << c.month << "/" << c.year;
    EXPECT_EQ(FirstWeekday(c.month, c.year), c.weekday) << c.month << "/" << c.year;
    EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
}

TEST(CalendarArithmeticTest, FarYearsStayConsistent) {
  // Every month follows on from the one before, through years of any sign, and every
  // year divisible by 4 has a 29th of February.
  for (int year : {-32768, -32767, -4001, -1, 0, 1, 1899, 1900, 1999, 2000, 9999, 32766, 32767}) {
    for (int month = 1; month <= 12; ++month) {
      const int nextMonth = month == 12 ? 1 : month + 1, nextYear = month == 12 ? year + 1 : year;
      const int days = DaysInMonth(month, year);
      EXPECT_GE(days, 28) << month << "/" << year;
      EXPECT_LE(days, 31) << month << "/" << year;
      EXPECT_EQ(FirstWeekday(nextMonth, nextYear), (FirstWeekday(month, year) + days) % 7)
          << month << "/" << year;
      // The remainder of a negative number is negative in C++, so a weekday taken straight from a
      // negative day number would fall below 0 in the early years.
      EXPECT_GE(FirstWeekday(month, year), 0);
      EXPECT_LE(FirstWeekday(month, year), 6);
    }
    EXPECT_EQ(DaysInMonth(2, year), year % 4 == 0 ? 29 : 28) << year;
  }
}

// The standard library's calendar and the desk calendar's own day numbers are two
// independent reckonings; from March 1900 to the end of 2099 they must agree on every day:
// whether it exists, how many days lie between two dates, and the weekday.
TEST(DateCodes, TheTwoReckoningsAgreeOnEveryDayFrom1900To2099) {
  // The two counts start from different days, so only distances from a shared date, 1 January
  // 1996, can be compared.
  const long base = DayNumber({1996, 1, 1});
  const std::int32_t deskBase = FirstDayNumber(1, 1996);
  // The day before the first one checked. In the standard calendar 28 February 1900 is followed
  // directly by 1 March.
  long previous = DayNumber({1900, 2, 28});
  for (int year = 1900; year <= 2099; ++year) {
    for (int month = 1; month <= 12; ++month) {
      // The desk calendar has a 29 February 1900 that the standard one lacks, so before March the
      // distances to the base differ by one.
      if (year == 1900 && month < 3) continue;
      const int days = DaysInMonth(month, year);
      for (int day = 1; day <= 31; ++day) {
        // Days up to 31 are tried in every month, so that dates which do not exist must be refused
        // as well; the line below then keeps them away from DayNumber.
        ASSERT_EQ(IsRealDate(year, month, day), day <= days) << year << "-" << month << "-" << day;
        if (day > days) continue;
        const long number = DayNumber({year, month, day});
        ASSERT_EQ(number, previous + 1) << year << "-" << month << "-" << day;
        // For 1 February 1996 the desk side is 35157 + 1 - 1 - 35126 = 31, the length of January.
        ASSERT_EQ(number - base, FirstDayNumber(month, year) + day - 1 - deskBase)
            << year << "-" << month << "-" << day;
        ASSERT_EQ(DateOfDayNumber(number), (CivilDate{year, month, day}));
        if (day == 1) {
          ASSERT_EQ(WeekdayOf({year, month, day}), FirstWeekday(month, year));
        }
        previous = number;
      }
    }
  }
}

TEST(DateCodes, TheDeskCalendarAloneCountsCenturyYearsAsLeapYears) {
  // Divisible by 100 but not by 400, so the Gregorian rule gives them no leap day. 2000 is
  // divisible by 400, and there both calendars agree.
  for (int year : {1700, 1800, 1900, 2100, 2200}) {
    EXPECT_EQ(DaysInMonth(2, year), 29) << year;
    EXPECT_FALSE(IsRealDate(year, 2, 29)) << year;
  }
  EXPECT_TRUE(IsRealDate(2000, 2, 29));
  EXPECT_FALSE(IsRealDate(1996, 13, 1));
  EXPECT_FALSE(IsRealDate(1996, 0, 1));
  EXPECT_FALSE(IsRealDate(1996, 4, 31));
  EXPECT_FALSE(IsRealDate(1996, 1, 0));
}

TEST(DateCodes, YymmddOfKeepsTheLastTwoDigitsOfTheYear) {
  EXPECT_EQ(YymmddOf(1996, 9, 6), 960906);
  EXPECT_EQ(YymmddOf(2001, 1, 5), 10105);
  EXPECT_EQ(YymmddOf(2000, 12, 31), 1231);
  // The year is reduced to 0..99 even when negative: -1 becomes 99. These numbers do not sort
  // across a century: 10105 for 2001 is below 960906 for 1996.
  EXPECT_EQ(YymmddOf(-1, 3, 4), 990304);
}

}  // namespace
}  // namespace gs
