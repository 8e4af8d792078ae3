/*
 * Drives the browsing commands with keys queued in advance on a headless screen and compares the
 * drawn rows with literal text. Each test queues its keys on `term` first and then calls `Run`,
 * which gives true when the command returns by itself and false when the keys run out inside it. A
 * false result is used on purpose: the window is then still on the screen and can be read. Where
 * the command closes its window before returning, an `onWait` callback copies the rows while it
 * waits for a key. Both styles rest on the season that `SetUp` loads.
 */
#include <gtest/gtest.h>

#include "commands/CommandFixture.h"
#include "commands/DatabaseBrowsing.h"
#include "support/ScreenCompare.h"

namespace gs {
namespace {

using namespace gs::test;

// The menu as the browsing commands see it: only the Missing Data flag matters here.
struct FakeMenu : MenuControl {
  std::vector<bool> availability;  // every SetMissingDataAvailable, in order
  MenuTextTable texts{};
  void SetMissingDataAvailable(bool available) override { availability.push_back(available); }
  void SetLastYearStatsMark(bool) override {}
  void SetDeleteImportFileMark(bool) override {}
  const MenuTextTable& ItemTexts() const override { return texts; }
};

// Week 1: team 1 at home to team 2, not entered, though team 2's copy has its rushing
// yards; team 3 has a bye; team 4 won at home against id 95. Team 5 plays 15 games, team 6
// twelve, all at id 95's home but the first.
TeamGamesMap Season() {
  // `MakeGame` takes week, visitor, home and spread, the spread in tenths, so -35 is shown as 3.5
  // points. `WithScore` adds the visitor's points, the home points and the visitor's rushing
  // yards.
  TeamGamesMap games{{1, {MakeGame(1, 2, 1, -70)}},
                     {2, {WithScore(MakeGame(1, 2, 1, -70), 0, 0, 50)}},
                     {3, {MakeGame(2, 3, 7)}},
                     {4, {WithScore(MakeGame(1, 95, 4, -35), 10, 24, 80)}}};
  // Opponents 81 to 95 are shown as OTHER 1 to OTHER 15, and a spread of 1000 is shown as NL.
  for (int w = 1; w <= 15; ++w) games[5].push_back(MakeGame(w, 5, 80 + w, 1000));
  for (int w = 1; w <= 12; ++w) games[6].push_back(WithScore(MakeGame(w, 6, 100, -70), 20, 24, 5));
  return games;
}

class BrowsingTest : public CommandTest {
 protected:
  // With current week 2 only week 1 can be missing, so team 3's open game in week 2 does not count
  // against it.
  void SetUp() override { Load(Season(), 2); }
  FakeMenu menu;
};

TEST_F(BrowsingTest, MissingDataListsOnlyTheTeamsStillToBeEntered) {
  FillPattern(con);
  const ScreenCells before = con.cells();
  std::vector<std::string> list;
  // Only the first wait is recorded. The list has to be copied here because Esc puts the old
  // screen back before `Run` returns.
  term.onWait = [&] {
    if (list.empty()) list = Rows(con, 3, 34, 6, 51);
  };
  term.Idle(1).Press("\x1b");
  ASSERT_TRUE(Run([&] { MissingData(screen, season, menu); }));
  // Team 2's copy has rushing yards, team 3 had a bye, teams 4 and 6 are entered.
  EXPECT_EQ(list, (std::vector<std::string>{"╔════════════════╗", "║ Team 01        ║",
                                            "║ Team 05        ║", "╚════════════════╝"}));
  // The menu flag is left alone as long as some team is still to be entered.
  EXPECT_TRUE(menu.availability.empty());
  EXPECT_TRUE(ChangedCells(before, con).empty());
}

TEST_F(BrowsingTest, MissingDataLeadsIntoDataEntryAndLeavesTheFirstTeamSelected) {
  // Team 40 is not in the missing list, so the 1 expected below can only come from the choice made
  // in the command.
  season.SelectedTeam = 40;
  term.Press("\r").Press("\x1b");  // team 1 chosen, then Esc in its week list
  ASSERT_TRUE(Run([&] { MissingData(screen, season, menu); }));
  EXPECT_EQ(season.SelectedTeam, 1);
  // An empty script proves that the Esc was used up too, so a second list did open after Enter.
  EXPECT_TRUE(term.ScriptEmpty());
}

TEST_F(BrowsingTest, InWeekOneNothingIsMissingAndTheItemBecomesUnavailable) {
  // The command looks at the week before the current one, here week 0, for which no team can have
  // a game.
  season.calendar.CurrentWeek = 1;
  FillPattern(con);
  const ScreenCells before = con.cells();
  std::string shown;
  term.onWait = [&] {
    if (shown.empty()) shown = Row(con, 17, 23, 56);
  };
  term.Idle(1).Type("x");
  ASSERT_TRUE(Run([&] { MissingData(screen, season, menu); }));
  EXPECT_EQ(shown, "║ All Data Entered For Week # 0  ║");
  // Exactly one call, with false; a repeated call would make the vector longer and fail.
  EXPECT_EQ(menu.availability, std::vector<bool>{false});
  EXPECT_TRUE(ChangedCells(before, con).empty());
}

TEST_F(BrowsingTest, ViewDatabaseShowsTheTeamsGamesFromItsSide) {
  season.SelectedTeam = 4;
  term.Press("\r");
  // False is the expected result: the only key chooses the team, and the window stays up for the
  // checks below.
  EXPECT_FALSE(Run([&] { ViewDatabase(screen, season); }));
  EXPECT_EQ(Row(con, 6, 25, 55), "╡ Database For Team 04        ╞");
  EXPECT_EQ(Row(con, 7, 9, 71), "Date    Opponent      Spread    PF-PA     Offense       Defense");
  // The record is turned to team 4's side. It is stored as visitor 10, home 24, and becomes 24-10
  // because team 4 is at home; the visitor's 80 rushing yards land under Defense. A visiting
  // opponent is written in mixed case, a host in capitals.
  EXPECT_EQ(Row(con, 9, 8, 73),
            "09/07  Other 15         -3.5    24- 10       0- 0- 0      80- 0- 0");
  EXPECT_EQ(Row(con, 10, 6, 6), "╚") << "one game: the window ends on row 10";
}

TEST_F(BrowsingTest, ViewDatabaseShowsFifteenGamesAsTwoPages) {
  season.SelectedTeam = 5;
  std::vector<std::vector<std::string>> pages;
  term.onWait = [&] {
    const std::string last = Row(con, 22, 8, 12);
    // The frame piece on row 6 tells the database window from the team list, and comparing the
    // first game row keeps several waits on one page from being counted as several pages.
    if (Row(con, 6, 25, 26) == "╡ " && (pages.empty() || pages.back()[0] != Row(con, 9, 8, 30)))
      pages.push_back({Row(con, 9, 8, 30), Row(con, 23, 6, 6), last});
  };
  // Each `Idle` gives the callback a wait on a finished page; the first x turns the page, the
  // second goes back to the team list, and Esc ends the command.
  term.Press("\r").Idle(1).Type("x").Idle(1).Type("x").Press("\x1b");
  ASSERT_TRUE(Run([&] { ViewDatabase(screen, season); }));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][0], "09/07  OTHER 1         ");
  EXPECT_EQ(pages[0][1], "╚") << "14 games: the bottom frame on row 23";
  EXPECT_EQ(pages[0][2], "12/07") << "game 14 on row 22";
  EXPECT_EQ(pages[1][0], "12/14  OTHER 15        ");
}

TEST_F(BrowsingTest, EscOnTheTeamListEndsViewDatabaseWithTheScreenRestored) {
  FillPattern(con);
  const ScreenCells before = con.cells();
  season.SelectedTeam = 4;
  term.Press("\r").Type("x").Press("\x1b");
  ASSERT_TRUE(Run([&] { ViewDatabase(screen, season); }));
  EXPECT_TRUE(ChangedCells(before, con).empty());
  EXPECT_EQ(season.SelectedTeam, 4);
}

TEST_F(BrowsingTest, TeamScheduleWindowOfTwelveGames) {
  season.SelectedTeam = 6;
  term.Idle(1);
  // Argument 1 selects the current season and 2, used further down, the previous one. The team
  // comes from `SelectedTeam`, so no key is needed to choose it.
  EXPECT_FALSE(Run([&] { TeamSchedule(screen, season, 1); }));
  EXPECT_EQ(Row(con, 4, 27, 76), "╔══════╡     1996 Schedule For Team 06    ╞══════╗");
  EXPECT_EQ(Row(con, 5, 39, 63), "Record:  0- 12- 0  (0%)  ");
  EXPECT_EQ(Row(con, 6, 39, 63), "A.T.S.:  12- 0- 0  (100%)");
  EXPECT_EQ(Row(con, 8, 30, 74), "Date    Opponent       PF   PA   Spread   ATS");
  // Team 6 loses 20-24 but gets 7 points as the visitor: 20 + 7 - 24 = 3, a win against the
  // spread. Twelve such games give 0-12-0 and 12-0-0, and sums of 12 x 20 = 240 and 12 x 24 = 288.
  EXPECT_EQ(Row(con, 10, 29, 72), "09/07  OTHER 20         20   24       7    W");
  EXPECT_EQ(Row(con, 21, 29, 35), "11/23  ");
  EXPECT_EQ(Row(con, 22, 52, 59), "---  ---");
  EXPECT_EQ(Row(con, 23, 51, 59), " 240  288");
  EXPECT_EQ(Row(con, 24, 27, 27), "╚");
}

// The whole season: team 5's 15 regular games and its two postseason games (won 31-14 as
// the visitor, and lost to team 1) fill a window from row 1 and then show on a second page;
// the record and the sums count them all.
TEST_F(BrowsingTest, TeamScheduleShowsThePostseasonAndPagesALongSeason) {
  GameDatabase db(dir.path());
  ASSERT_TRUE(db.WriteBowlGame(2, WithScore(MakeGame(0, 5, 7, 35), 31, 14, 100)));
  ASSERT_TRUE(db.WriteBowlGame(9, WithScore(MakeGame(0, 5, 1, -20), 3, 28, 90)));
  season.SelectedTeam = 5;
  std::vector<std::vector<std::string>> pages;
  term.onWait = [&] {
    // `page[r]` holds screen row r + 1, columns 29 to 74, which is 46 characters.
    const std::vector<std::string> page = Rows(con, 1, 29, 24, 74);
    if (pages.empty() || pages.back() != page) pages.push_back(page);
  };
  term.Idle(1).Type("x").Idle(1);
  EXPECT_FALSE(Run([&] { TeamSchedule(screen, season, 1); }));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][0], "═════╡     1996 Schedule For Team 05    ╞═════");
  // The 15 regular games have no scores and stay out of the record, which leaves one win and one
  // loss. The sums below are 31 + 3 = 34 and 14 + 28 = 42.
  EXPECT_EQ(pages[0][1], "          Record:  1- 1- 0  (50%)             ");
  EXPECT_EQ(pages[0][5], " ----    --------       --   --   ------   ---");
  EXPECT_EQ(pages[0][6], "09/07  OTHER 1           0    0      NL       ");
  EXPECT_EQ(pages[0][20], "12/14  OTHER 15          0    0      NL       ");  // row 21
  EXPECT_EQ(pages[0][21], "                       ---  ---               ");
  EXPECT_EQ(pages[0][22], "                        34   42               ");
  // The second page: the same window with the postseason games in place of the first 15.
  for (std::size_t r : {0u, 1u, 2u, 4u, 5u, 21u, 22u}) EXPECT_EQ(pages[1][r], pages[0][r]) << r;
  // Team 5 is the visitor, so the stored 35 becomes -3.5: 31 - 3.5 - 14 is above 0, a W. In the
  // next row 3 + 2 - 28 is below 0, an L. The letter's column depends on the result: W in 72, T in
  // 73, L in 74.
  EXPECT_EQ(pages[1][6], "Bowls  TEAM 07          31   14    -3.5    W  ");
  EXPECT_EQ(pages[1][7], "Bowls  TEAM 01           3   28       2      L");
  // Rows left over from the first page must be blanked, since the second page fills only two of
  // the fifteen.
  for (std::size_t r = 8; r <= 20; ++r) EXPECT_EQ(pages[1][r], std::string(46, ' ')) << r;
}

TEST_F(BrowsingTest, TeamScheduleOfThePreviousSeasonUsesItsFile) {
  Bytes stats = ReadBytes(dir / "STATS95C.DAT");
  // The offset of slot 3 is the end of slot 2, so the file has room for exactly the two games put
  // in below.
  stats.resize(PreviousSlotOffset(3), 0);
  // An index entry is a team's first slot, and its games run up to the next team's entry. Team 6
  // starts at 1 and team 7 at 3, which gives team 6 slots 1 and 2; the other teams get empty
  // ranges.
  for (int t = 1; t <= 81; ++t) Put16(stats, IndexOffset(t), t <= 6 ? 1 : 3);
  PutGame(stats, PreviousSlotOffset(1), WithScore(MakeGame(2, 6, 9, 0), 17, 17, 1));
  PutGame(stats, PreviousSlotOffset(2), WithScore(MakeGame(3, 6, 9, 0), 21, 17, 1));
  WriteBytes(dir / "STATS95C.DAT", stats);
  season.SelectedTeam = 6;
  term.Idle(1);
  EXPECT_FALSE(Run([&] { TeamSchedule(screen, season, 2); }));
  // The window grows upwards from a fixed bottom: the title is on row 16 minus the number of game
  // rows, so 14 for two games, 4 for twelve and 1 for fifteen.
  EXPECT_EQ(Row(con, 14, 40, 64), "1995 Schedule For Team 06");
  EXPECT_EQ(Row(con, 20, 29, 73), "09/14  TEAM 09          17   17    Pick     T");
  EXPECT_EQ(Row(con, 21, 29, 72), "09/21  TEAM 09          21   17    Pick    W");
}

TEST_F(BrowsingTest, TeamSchedulesRestoresTheScreenAfterEscOnEitherList) {
  struct Case {
    const char* what;
    std::function<void()> keys;
  } cases[] = {
      {"Esc on the season list", [&] { term.Press("\x1b"); }},
      {"Esc on the team list", [&] { term.Press("\r").Press("\x1b"); }},
      {"a schedule, then Esc on the team list",
       [&] { term.Extended(Key::Down).Press("\r").Press("\r").Idle(1).Type("x").Press("\x1b"); }},
  };
  // The cases share one terminal and console, so the pattern is painted anew each time, and a key
  // left in the script would spill into the next case.
  for (const Case& c : cases) {
    FillPattern(con);
    const ScreenCells before = con.cells();
    c.keys();
    ASSERT_TRUE(Run([&] { TeamSchedules(screen, season); })) << c.what;
    EXPECT_TRUE(term.ScriptEmpty()) << c.what;
    EXPECT_TRUE(ChangedCells(before, con).empty()) << c.what;
  }
}

}  // namespace
}  // namespace gs
