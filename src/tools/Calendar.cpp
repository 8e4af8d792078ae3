/*
 * Draws one month in a framed window and redraws it after each key until Esc. ShowCalendar notes
 * the cursor position, opens the window and loops: DrawMonth paints, AfterKey turns the key into
 * the next Month, and the lower week rows are cleared before the next painting. MonthsLater does
 * the month arithmetic and keeps the month within 1 to 12, the range that the lookup in
 * kMonthNames depends on.
 */
#include "tools/Calendar.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/NumberText.h"

namespace gs {

namespace {

constexpr int kTop = 4, kLeft = 16, kBottom = 15, kRight = 39;
constexpr int kTitleRow = 5, kTitleColumn = 19;
constexpr int kHeadingRow = 7, kFirstWeekRow = 9, kLastWeekRow = 14;
// Columns 17 to 38 lie inside the frame; seven cells of three characters fill 17 to 37 and leave
// one column over at the right.
constexpr int kFirstCellColumn = kLeft + 1, kLastColumn = kRight - 1;
constexpr int kCellWidth = 3;
constexpr int kClearedFromRow = 12;  // rows 9 to 11 always get every cell of a month

const std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// A divider across the window, joined to the double frame on both sides.
const std::string kDivider = "\xC7" + std::string(kRight - kLeft - 1, '\xC4') + "\xB6";

struct Month {
  int month;          // 1..12
  std::int16_t year;  // wraps around at the ends of the 16-bit range
};

// The month a number of months after (or before) a month, the year kept to 16 bits.
Month MonthsLater(Month m, int months) {
  // Counting months from 0 and flooring keeps steps backward in range: one month before January
  // has index -1, so years is -1 and the month -1 + 12 + 1 = 12. Division that truncates toward
  // zero would give month 0, which has no name.
  const int index = m.month - 1 + months;
  const auto years = static_cast<int>(FloorDiv(index, 12));
  return {index - 12 * years + 1, static_cast<std::int16_t>(m.year + years)};
}

// What a key does to the shown month; Esc is handled by the caller.
Month AfterKey(Month shown, const std::string& key, Month today) {
  if (key.size() == 2 && key[0] == '\0') {
    switch (static_cast<unsigned char>(key[1])) {
      case Key::Up:
        return MonthsLater(shown, 1);
      case Key::Down:
        return MonthsLater(shown, -1);
      case Key::Left:
        return MonthsLater(shown, -12);
      case Key::Right:
        return MonthsLater(shown, 12);
      default:
        return shown;
    }
  }
  return key == kEnterKey ? today : shown;
}

void Write(Console& con, int row, int column, const std::string& text, int attr) {
  con.Locate(row, column);
  con.PrintDirect(text, attr);
}

std::string TwoDigits(int day) { return (day < 10 ? " " : "") + std::to_string(day); }

void DrawMonth(Windows& windows, Month shown, Month today, int todayDay) {
  Console& con = windows.con();
  const ColorScheme& scheme = windows.scheme();
  std::string name = kMonthNames[static_cast<std::size_t>(shown.month - 1)];
  name.resize(10, ' ');
  std::string title = " " + name + NumberText(static_cast<float>(shown.year)) + "    ";
  // A year of five digits would push the trailing blanks into the frame.
  title.resize(std::min<std::size_t>(title.size(), kLastColumn - kTitleColumn + 1));
  con.Locate(kTitleRow, kTitleColumn, 0);
  con.PrintDirect(title, scheme.TextAttr);
  Write(con, kHeadingRow, kFirstCellColumn, " Su Mo Tu We Th Fr Sa", scheme.TextAttr);

  const int blanks = (FirstWeekday(shown.month, shown.year) + 1) % 7;  // Sunday first
  int row = kFirstWeekRow, column = kFirstCellColumn;
  // These blanks overwrite the previous month's days in the first week row, which the clearing
  // from row 12 does not reach.
  if (blanks > 0) {
    Write(con, row, column, std::string(static_cast<std::size_t>(kCellWidth * blanks), ' '),
          scheme.FrameAttr);
    column += kCellWidth * blanks;
  }
  const bool todaysMonth = shown.month == today.month && shown.year == today.year;
  const int days = DaysInMonth(shown.month, shown.year);
  for (int d = 1; d <= days; ++d) {
    Write(con, row, column, " ", scheme.TextAttr);
    Write(con, row, column + 1, TwoDigits(d),
          todaysMonth && d == todayDay ? scheme.HighlightAttr : scheme.TextAttr);
    column += kCellWidth;
    // With two blanks, day 5 completes seven cells and day 6 starts the next row under Su. Six
    // blanks and 31 days make 37 cells, which need six rows, 9 to 14.
    if ((blanks + d) % 7 == 0) {
      ++row;
      column = kFirstCellColumn;
    }
  }
}

}  // namespace

CalendarDate CalendarToday(std::int32_t yymmdd, const CalendarDate& system) {
  const int yy = static_cast<int>(yymmdd / 10000 % 100);
  // The remainder is how many years back the two digits lie: 2000 with yy 99 gives 1901 % 100 = 1,
  // hence 1999, and equal digits give 0. Adding 100 before the second % keeps it from going
  // negative.
  const int year = system.year - (((system.year - yy) % 100) + 100) % 100;
  return {year, static_cast<int>(yymmdd / 100 % 100), system.day};
}

void ShowCalendar(Windows& windows, const CalendarDate& today) {
  Console& con = windows.con();
  const ColorScheme& scheme = windows.scheme();
  const int row = con.CursorRow(), column = con.CursorColumn();
  const Month current{std::clamp(today.month, 1, 12), static_cast<std::int16_t>(today.year)};

  windows.OpenWindow(kTop, kLeft, kBottom, kRight);
  for (int divider : {kTitleRow + 1, kHeadingRow + 1})
    Write(con, divider, kLeft, kDivider, scheme.FrameAttr);

  Month shown = current;
  for (;;) {
    DrawMonth(windows, shown, current, today.day);
    const std::string key = windows.ReadKeyOrRightButton();
    if (key == kEscKey) break;
    shown = AfterKey(shown, key, current);
    con.ClearRegion(kClearedFromRow, kFirstCellColumn, kLastWeekRow, kLastColumn, scheme.TextAttr);
  }
  con.Locate(row, column, 0);
  windows.CloseWindow(kTop, kLeft, kBottom, kRight);
}

}  // namespace gs
