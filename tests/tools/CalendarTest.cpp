/*
 * The month window is driven by a queued script of keys and clicks and then read back from the
 * console. A script that runs dry throws ScriptEnded and leaves the last page on the screen, which
 * is how titles, week rows and colours are examined. Scripts that close the window let the call
 * return, and the screen is compared with a copy taken before it. The date shown as today is
 * passed in, so no page depends on the clock. The rule that makes this date from two sources is
 * tested separately, and a random test follows the keys with its own month and year count.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"
#include "tools/Calendar.h"

namespace gs {
namespace {

using test::Attrs;
using test::Row;
using test::Rows;

// Title, headings and days use kText, the frame and the blanks before the 1st kFrame, and today's
// two cells kHighlight.
constexpr int kFrame = 49, kText = 48, kHighlight = 31;  // the default scheme

// Returns the stream so that the caller can continue the message, as in "1996-9-6 +4 keys".
std::ostream& PrintDate(std::ostream& out, const CalendarDate& d) {
  return out << d.year << "-" << d.month << "-" << d.day;
}

// Declaration order matters, since con is built on term, and windows on con and scheme.
struct CalendarTest : ::testing::Test {
  HeadlessTerminal term;
  Console con{term};
  ColorScheme scheme;
  Windows windows{con, scheme};

  // The character changes from column to column and the attribute with it: row 1, column 1 is 'g'
  // in attribute 14, its right neighbour 'h' in 17.
  CalendarTest() {
    con.MouseReset();
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c)
        con.PrintAt(std::string(1, static_cast<char>('a' + (r * 5 + c) % 26)), r, c,
                    (r * 11 + c * 3) % 256);
    // The cursor starts out visible, so finding it hidden later shows that the calendar did it.
    con.Locate(2, 70, 1, 0, 7);
  }

  // Shows the calendar on the script typed so far, which ends while it still waits.
  void ShowUntilScriptEnds(const CalendarDate& today) {
    EXPECT_THROW(ShowCalendar(windows, today), ScriptEnded);
  }
  // Columns 17 to 38 are the 22 cells between the side frames.
  std::string Title() { return Row(con, 5, 17, 38); }
  // Six rows, the most that a month can need; shorter months leave blank rows at the end.
  std::vector<std::string> Weeks() { return Rows(con, 9, 17, 14, 38); }
};

// With the 1st on a Saturday, six blank cells and 30 days take 36 places, one more than five weeks
// hold, so the 30th falls in row 14.
TEST_F(CalendarTest, June1996StartsOnASaturdayAndRunsToRow14) {
  ShowUntilScriptEnds({1996, 6, 15});
  EXPECT_EQ(Rows(con, 4, 16, 15, 39), (std::vector<std::string>{
                                          "╔══════════════════════╗",
                                          "║   June       1996    ║",
                                          "╟──────────────────────╢",
                                          "║ Su Mo Tu We Th Fr Sa ║",
                                          "╟──────────────────────╢",
                                          "║                    1 ║",
                                          "║  2  3  4  5  6  7  8 ║",
                                          "║  9 10 11 12 13 14 15 ║",
                                          "║ 16 17 18 19 20 21 22 ║",
                                          "║ 23 24 25 26 27 28 29 ║",
                                          "║ 30                   ║",
                                          "╚══════════════════════╝",
                                      }));
  // Today, the 15th, in the Saturday cell of row 11.
  EXPECT_EQ(Attrs(con, 11, 35, 37), (std::vector<int>{kText, kHighlight, kHighlight}));
  // A day has three columns, a blank and two digits, starting with Sunday at 17. Friday is
  // therefore 32 to 34 and must not share the highlight of Saturday's 36 and 37.
  EXPECT_EQ(Attrs(con, 11, 32, 34), (std::vector<int>{kText, kText, kText}));
  // The blank cells before the 1st are in FrameAttr, the title and heading in TextAttr.
  EXPECT_EQ(Attrs(con, 9, 17, 34), std::vector<int>(18, kFrame));
  EXPECT_EQ(Attrs(con, 5, 19, 38), std::vector<int>(20, kText));
  EXPECT_EQ(Attrs(con, 7, 17, 37), std::vector<int>(21, kText));
  EXPECT_EQ(Attrs(con, 6, 16, 39), std::vector<int>(24, kFrame));
  // The shadow.
  EXPECT_EQ(con.ScreenAttr(5, 40), ShadowAttr);
  // The window ends in row 15 and column 39. The shadow reaches two columns further, to 41, and
  // fills row 16 from column 18 on.
  EXPECT_EQ(con.ScreenAttr(16, 41), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(16, 18), ShadowAttr);
  EXPECT_FALSE(con.CursorVisible());
}

// All six week rows are compared for each page, so days left over from a longer month would be
// noticed. Up and Down go to the next and previous month, Right and Left to the next and previous
// year.
TEST_F(CalendarTest, MonthPages) {
  struct Case {
    CalendarDate today;
    std::vector<int> keys;  // extended codes; 0 for Enter
    std::string title;
    std::vector<std::string> weeks;
  } cases[] = {
      {{1996, 2, 10},
       {},
       " February   1996    ",
       {"              1  2  3 ", "  4  5  6  7  8  9 10 ", " 11 12 13 14 15 16 17 ",
        " 18 19 20 21 22 23 24 ", " 25 26 27 28 29       ", "                      "}},
      {{1996, 2, 10},
       {Key::Right},
       " February   1997    ",
       {"                    1 ", "  2  3  4  5  6  7  8 ", "  9 10 11 12 13 14 15 ",
        " 16 17 18 19 20 21 22 ", " 23 24 25 26 27 28    ", "                      "}},
      {{1901, 2, 1},
       {Key::Left},
       " February   1900    ",
       {"           1  2  3  4 ", "  5  6  7  8  9 10 11 ", " 12 13 14 15 16 17 18 ",
        " 19 20 21 22 23 24 25 ", " 26 27 28 29          ", "                      "}},
      {{1996, 1, 31},
       {},
       " January    1996    ",
       {"     1  2  3  4  5  6 ", "  7  8  9 10 11 12 13 ", " 14 15 16 17 18 19 20 ",
        " 21 22 23 24 25 26 27 ", " 28 29 30 31          ", "                      "}},
      // Five week rows after six: row 14 is cleared.
      {{1996, 6, 1},
       {Key::Up},
       " July       1996    ",
       {"     1  2  3  4  5  6 ", "  7  8  9 10 11 12 13 ", " 14 15 16 17 18 19 20 ",
        " 21 22 23 24 25 26 27 ", " 28 29 30 31          ", "                      "}},
      // A February that needs only four rows: rows 13 and 14 cleared after March.
      {{2015, 3, 1},
       {Key::Down},
       " February   2015    ",
       {"  1  2  3  4  5  6  7 ", "  8  9 10 11 12 13 14 ", " 15 16 17 18 19 20 21 ",
        " 22 23 24 25 26 27 28 ", "                      ", "                      "}},
  };
  for (const Case& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    for (int key : c.keys) key == 0 ? t.Press("\r") : t.Extended(key);
    EXPECT_THROW(ShowCalendar(w, c.today), ScriptEnded);
    // The title text starts in column 19, so the two cells before it are blank.
    EXPECT_EQ(Row(cn, 5, 17, 38), "  " + c.title) << c.title;
    EXPECT_EQ(Rows(cn, 9, 17, 14, 38), c.weeks) << c.title;
    // A redraw clears the last rows in TextAttr.
    if (!c.keys.empty()) {
      // Limited to cases with keys, because the first page is drawn without clearing anything
      // before it.
      EXPECT_EQ(Attrs(cn, 14, 17, 38), std::vector<int>(22, kText)) << c.title;
    }
  }
}

// Stepping past December or January carries into the year: December 1996 and Up give January 1997.
// Enter returns to today's month from wherever the arrows have led, and keys without a meaning
// leave the page as it is.
TEST_F(CalendarTest, ArrowsStepMonthsAndYearsAndEnterComesBack) {
  struct Case {
    CalendarDate today;
    std::vector<int> keys;  // extended codes; 0 for Enter, -1 for another key
    std::string title;
  } cases[] = {
      {{1996, 12, 25}, {Key::Up}, " January    1997    "},
      {{1996, 1, 1}, {Key::Down}, " December   1995    "},
      {{1996, 9, 6}, {Key::Left}, " September  1995    "},
      {{1996, 9, 6}, {Key::Right}, " September  1997    "},
      {{1996, 9, 6}, {Key::Up, Key::Up, Key::Up, Key::Up}, " January    1997    "},
      {{1996, 9, 6}, {Key::Down, Key::Left, Key::Left, 0}, " September  1996    "},
      {{1996, 9, 6}, {Key::Up, Key::PgDn, Key::Home, Key::F1 + 1, -1}, " October    1996    "},
      {{1996, 9, 6}, {Key::Up, Key::Down}, " September  1996    "},
      // Far years stay inside the window and wrap around at the ends of the 16-bit range.
      {{32767, 12, 1}, {Key::Up}, " January   -32768   "},
      {{32767, 5, 1}, {Key::Right}, " May       -32768   "},
      {{-32768, 5, 1}, {Key::Left}, " May        32767   "},
      {{-32768, 1, 1}, {Key::Down}, " December   32767   "},
      {{12345, 9, 6}, {}, " September  12345   "},
      {{-1, 9, 6}, {Key::Right}, " September  0       "},
  };
  for (const Case& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    for (int key : c.keys) {
      if (key == 0) t.Press("\r");
      else if (key < 0) t.Type("x");
      else t.Extended(key);
    }
    EXPECT_THROW(ShowCalendar(w, c.today), ScriptEnded);
    std::ostringstream name;
    PrintDate(name, c.today) << " +" << c.keys.size() << " keys";
    // The month name has ten columns from 20, and the year starts in column 30 with a place for
    // its sign. That is why 32767 stands one column further right than the minus of -32768.
    EXPECT_EQ(Row(cn, 5, 19, 38), c.title) << name.str();
    // 186 is the ║ of code page 437, in the column right after the title, where a year that is too
    // long would break the frame.
    EXPECT_EQ(cn.ScreenChar(5, 39), 186) << name.str();  // the frame stays whole
  }
}

TEST_F(CalendarTest, TodayIsHighlightedOnlyInItsOwnMonthAndYear) {
  // September 1996 starts on a Sunday: the 6th is the Friday of row 9, columns 33 and 34.
  const CalendarDate today{1996, 9, 6};
  // Counts over all the week rows instead of looking at one day, so a highlight on a wrong date is
  // found too. Today gives two cells even for a one-digit day, because the blank before the 6 is
  // coloured with it.
  auto highlighted = [](const Console& c) {
    int cells = 0;
    for (int r = 9; r <= 14; ++r)
      for (int col = 17; col <= 38; ++col) cells += c.ScreenAttr(r, col) == kHighlight;
    return cells;
  };
  // The last case takes a detour: one year back and twelve months forward end in September 1996
  // again, so the highlight has to return without Enter.
  struct Case {
    std::vector<int> keys;
    int cells;
  } cases[] = {
      {{}, 2},
      {{Key::Right}, 0},
      {{Key::Left}, 0},
      {{Key::Up}, 0},
      {{Key::Up, Key::Right, 0}, 2},
      {{Key::Left, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up,
        Key::Up, Key::Up, Key::Up},
       2},
  };
  for (const Case& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    for (int key : c.keys) key == 0 ? t.Press("\r") : t.Extended(key);
    EXPECT_THROW(ShowCalendar(w, today), ScriptEnded);
    EXPECT_EQ(highlighted(cn), c.cells) << c.keys.size();
    if (c.cells > 0) {
      EXPECT_EQ(Row(cn, 9, 17, 38), "  1  2  3  4  5  6  7 ");
      // The 6 occupies columns 33 and 34; the separating blank in 32 keeps the text colour.
      EXPECT_EQ(Attrs(cn, 9, 32, 34), (std::vector<int>{kText, kHighlight, kHighlight}));
    }
  }
}

TEST_F(CalendarTest, EscAndTheRightButtonCloseWithTheScreenPutBack) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing and get the terminal
    // as their argument.
    void (*script)(HeadlessTerminal&);
  } cases[] = {
      {"Esc", [](HeadlessTerminal& t) { t.Press("\x1b"); }},
      {"pages then Esc",
       [](HeadlessTerminal& t) {
         // The x is ignored and the Enter goes back to today's month, so the window has been
         // redrawn several times before Esc closes it.
         t.Extended(Key::Up).Extended(Key::Left).Type("x\r").Extended(Key::Down).Press("\x1b");
       }},
      {"right button",
       [](HeadlessTerminal& t) { t.Extended(Key::Up).MouseDown(8, 20, 2).Idle(1); }},
  };
  for (const Case& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    cn.MouseReset();
    for (int r = 1; r <= kRows; ++r)
      cn.PrintAt(std::string(80, static_cast<char>('A' + r)), r, 1, r * 9);
    cn.Locate(20, 60, 1, 0, 7);
    // Taken after the cursor and the background are set and before the window opens; a later copy
    // would contain the calendar itself.
    const auto before = cn.cells();
    c.script(t);
    ShowCalendar(w, {1996, 9, 6});
    EXPECT_EQ(cn.cells(), before) << c.name;
    EXPECT_EQ(cn.CursorRow(), 20) << c.name;
    EXPECT_EQ(cn.CursorColumn(), 60) << c.name;
    // The position is put back, but the cursor remains hidden although it was visible before the
    // call.
    EXPECT_FALSE(cn.CursorVisible()) << c.name;
    // Nothing may be left in the queue; otherwise an earlier key would have closed the window
    // before the intended one.
    EXPECT_TRUE(t.ScriptEmpty()) << c.name;
  }
}

TEST_F(CalendarTest, LeftButtonDoesNotClose) {
  term.MouseDown(8, 20, 1).Idle(1).MouseUp(8, 20, 1);
  // Running out of script is itself the proof here: had the left button closed the window, the
  // call would have returned without throwing.
  ShowUntilScriptEnds({1996, 9, 6});
  EXPECT_EQ(Title(), "   September  1996    ");
}

// F1 goes to the hot keys and does not count as a page key: the Up after it moves just one month,
// from September to October.
TEST_F(CalendarTest, HotKeysWorkWhileItWaits) {
  struct Help : HotKeys {
    int helps = 0;
    void ShowHelp() override { ++helps; }
    void ExitProgram() override { throw ProgramExit{}; }
  } hot;
  con.SetHotKeys(&hot);
  term.Extended(Key::F1).Extended(Key::Up);
  ShowUntilScriptEnds({1996, 9, 6});
  EXPECT_EQ(hot.helps, 1);
  EXPECT_EQ(Title(), "   October    1996    ");
}

// The two sources can disagree once midnight has passed. With 991231 and a system date of 1
// January 2000, the year and month stay at December 1999 while the day is already 1.
TEST(CalendarTodayTest, YearAndMonthFromTodaysDateAndTheDayFromTheSystemDate) {
  struct Case {
    // Two decimal digits each for year, month and day: 960906 is 96, 09, 06. Leading zeros
    // disappear in a number, so 101 stands for 00, 01, 01.
    std::int32_t yymmdd;
    CalendarDate system, today;
  } cases[] = {
      {960906, {1996, 9, 6}, {1996, 9, 6}},
      {960906, {1996, 9, 7}, {1996, 9, 7}},  // past midnight: the day moves on
      {251231, {2025, 12, 31}, {2025, 12, 31}},
      {991231, {2000, 1, 1}, {1999, 12, 1}},  // started on the last day of a century
      {101, {2000, 1, 1}, {2000, 1, 1}},
  };
  for (const Case& c : cases) {
    const CalendarDate got = CalendarToday(c.yymmdd, c.system);
    std::ostringstream name;
    PrintDate(name, got) << " from " << c.yymmdd;
    EXPECT_EQ(got.year, c.today.year) << name.str();
    EXPECT_EQ(got.month, c.today.month) << name.str();
    EXPECT_EQ(got.day, c.today.day) << name.str();
  }
}

// Random keys: the title always names the month that the keys lead to, the frame stays
// whole, and leaving puts the screen back.
TEST(CalendarRandomTest, RandomKeys) {
  const std::vector<std::string> alphabet = {
      ExtendedKey(Key::Up),
      ExtendedKey(Key::Down),
      ExtendedKey(Key::Left),
      ExtendedKey(Key::Right),
      ExtendedKey(Key::PgUp),
      ExtendedKey(Key::Home),
      "\r",
      "x",
      "7",
      " ",
  };
  const char* const names[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
  // A fixed seed, so that a run number from a failure message can be reproduced.
  std::mt19937 random(6091996);
  ColorScheme scheme;
  for (int run = 0; run < 150; ++run) {
    // About a third of the runs start between 32760 and 32767, close enough to the upper end for a
    // few steps to wrap the year. The day stops at 28 because that date exists in every month.
    const CalendarDate today{random() % 3 == 0 ? 32760 + static_cast<int>(random() % 8) : 1996,
                             1 + static_cast<int>(random() % 12),
                             1 + static_cast<int>(random() % 28)};
    std::vector<std::string> keys;
    // From 0 to 79 keys; with none, the first page itself is checked.
    const int length = static_cast<int>(random() % 80);
    for (int k = 0; k < length; ++k) keys.push_back(alphabet[random() % alphabet.size()]);

    // The month the keys lead to, years wrapping like 16-bit numbers.
    int month = today.month, year = static_cast<std::int16_t>(today.year);
    // The year moves by one at a time, so a single correction is enough: 32768 becomes -32768, and
    // -32769 becomes 32767.
    auto wrap = [](int y) { return y > 32767 ? y - 65536 : y < -32768 ? y + 65536 : y; };
    for (const std::string& k : keys) {
      // The month is changed only if the key matches, since && evaluates its right side last. At
      // 13 it goes back to 1 and takes the year along, which keeps it in the range 1 to 12 needed
      // for the lookup in names.
      if (k == ExtendedKey(Key::Up) && ++month > 12) month = 1, year = wrap(year + 1);
      if (k == ExtendedKey(Key::Down) && --month < 1) month = 12, year = wrap(year - 1);
      if (k == ExtendedKey(Key::Left)) year = wrap(year - 1);
      if (k == ExtendedKey(Key::Right)) year = wrap(year + 1);
      if (k == "\r") month = today.month, year = static_cast<std::int16_t>(today.year);
    }

    // The same keys are played twice, because one run cannot show both things: closing the window
    // removes the page whose title is to be read.
    for (bool leave : {false, true}) {
      HeadlessTerminal t;
      Console cn(t);
      Windows w(cn, scheme);
      for (int r = 1; r <= kRows; ++r)
        cn.PrintAt(std::string(80, static_cast<char>('a' + r)), r, 1, r + 100);
      const auto before = cn.cells();
      for (const std::string& k : keys) t.Press(k);
      if (leave) {
        t.Press("\x1b");
        ShowCalendar(w, today);
        ASSERT_EQ(cn.cells(), before) << "run " << run;
      } else {
        EXPECT_THROW(ShowCalendar(w, today), ScriptEnded);
        std::string title = names[month - 1];
        // Padded to the ten columns of the month name, so that remains of a longer name, such as
        // the end of September behind May, would make the comparison fail.
        title.resize(10, ' ');
        ASSERT_EQ(Row(cn, 5, 20, 29), title) << "run " << run;
        // std::stoi skips the blank in the sign column and stops at the blanks after the digits,
        // so the nine columns can be passed as they are.
        ASSERT_EQ(std::stoi(Row(cn, 5, 30, 38)), year) << "run " << run;
        ASSERT_EQ(cn.ScreenChar(5, 39), 186) << "run " << run;
        // 188 is the ╝ of code page 437, the lower right corner of the window just below the last
        // week row.
        ASSERT_EQ(cn.ScreenChar(15, 39), 188) << "run " << run;
      }
    }
  }
}

}  // namespace
}  // namespace gs
