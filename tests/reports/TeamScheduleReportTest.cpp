/*
 * Checks a team's season schedule: the line and grade of each game, the record, the record against
 * the spread, the points sums and the title. The tests build game records, pass them through
 * ScheduleOf, which fixes the team, names, dates and season layout, and compare the returned
 * TeamScheduleLines. Most expectations are exact strings including their blanks, because numbers
 * and marks are placed by column. One record can feed several results, so a game without a line
 * still changes the record and the points but not the spread record.
 */
#include <gtest/gtest.h>

#include "reports/ReportFixture.h"
#include "reports/TeamScheduleReport.h"

namespace gs {
namespace {

using test::MakeGame;

// The schedule of team 5 for a list of games.
TeamScheduleLines ScheduleOf(const std::vector<GameRecord>& games,
                             Season season = Season::CurrentSeason) {
  // The team is fixed at 5, so the records passed in name 5 as visitor or home team, and the
  // expected spreads and points are from its side.
  return TeamScheduleReport(games, 5, test::ReportTeams(), test::ReportDates(), Season1996(),
                            season);
}

// A decided game at home against team 12 with no line.
GameRecord Decided(int pointsFor, int pointsAgainst) {
  // Team 5 is at home, so its points go into the second group although they are the first
  // parameter. The 1000 stands for no line and keeps these games out of the record against the
  // spread.
  return MakeGame(1, 12, {static_cast<std::int16_t>(pointsAgainst), 0, 0, 0}, 5,
                  {static_cast<std::int16_t>(pointsFor), 0, 0, 0}, 1000);
}

// Ties are shown but left out of the percentage: 2-2-1 is 2 / 4 = 50%, where 2 / 5 would be 40%.
// With no decided game, as in 0-0-3, the text is 0% and nothing is divided by zero.
TEST(TeamScheduleReport, PercentagesRoundHalfToEvenAndLeaveTiesOut) {
  struct Case {
    int wins, losses, ties;
    std::string record;
  } cases[] = {
      {7, 4, 0, " 7- 4- 0  (63.6%)"}, {2, 2, 1, " 2- 2- 1  (50%)"}, {4, 0, 0, " 4- 0- 0  (100%)"},
      {1, 2, 0, " 1- 2- 0  (33.3%)"}, {0, 0, 0, " 0- 0- 0  (0%)"},  {0, 3, 2, " 0- 3- 2  (0%)"},
      {1, 7, 0, " 1- 7- 0  (12.5%)"}, {0, 0, 3, " 0- 0- 3  (0%)"},
  };
  for (const Case& c : cases) {
    std::vector<GameRecord> games;
    // The copies share one week and the same two teams; the report counts each record and does not
    // merge duplicates.
    for (int k = 0; k < c.wins; ++k) games.push_back(Decided(21, 14));
    for (int k = 0; k < c.losses; ++k) games.push_back(Decided(14, 21));
    for (int k = 0; k < c.ties; ++k) games.push_back(Decided(17, 17));
    const TeamScheduleLines lines = ScheduleOf(games);
    EXPECT_EQ(lines.record, c.record) << c.wins << "-" << c.losses << "-" << c.ties;
    EXPECT_EQ(lines.ats, " 0- 0- 0  (0%)") << "no game had a line";
  }
}

// A half goes to the even digit: 1 won and 15 lost is 6.25%, which gives 6.2. A whole result drops
// its decimal, and the leading blank belongs to the text.
TEST(TeamScheduleReport, PercentTextOfTheCounts) {
  struct Case {
    int won, lost;
    std::string text;
  } cases[] = {{7, 4, " 63.6"}, {2, 2, " 50"}, {4, 0, " 100"},  {1, 2, " 33.3"},
               {0, 0, " 0"},    {0, 5, " 0"},  {2, 1, " 66.7"}, {1, 15, " 6.2"}};
  for (const Case& c : cases)
    EXPECT_EQ(PercentText(c.won, c.lost), c.text) << c.won << "/" << c.lost;
}

// A game is graded by adding the spread, seen from the team's side, to its points. On the road -70
// becomes +7, so 20 + 7 = 27 beats 24 and the loss still covers; at home 24 - 7 = 17 equals 17 and
// is a push. A 0-0 game counts nowhere, even when yards were typed.
TEST(TeamScheduleReport, GameLinesFromTheTeamsSide) {
  struct Case {
    const char* what;
    GameRecord game;
    std::string line;
    // In order: wins, losses, ties, then covers, failures to cover and pushes, then points for and
    // against.
    ScheduleRecord counts;
  } cases[] = {
      {"visitor at a home team favoured by 7 loses 20-24 and covers",
       MakeGame(1, 5, {20, 0, 0, 0}, 7, {24, 0, 0, 0}, -70),
       "09/07  TEAM 07          20   24       7    W",
       {0, 1, 0, 1, 0, 0, 20, 24}},
      {"home favoured by 7 wins 24-17: a push",
       MakeGame(2, 7, {17, 0, 0, 0}, 5, {24, 0, 0, 0}, -70),
       "09/14  Team 07          24   17      -7     T",
       {1, 0, 0, 0, 0, 1, 24, 17}},
      {"home favoured by 7 wins 21-17: no cover",
       MakeGame(3, 7, {17, 0, 0, 0}, 5, {21, 0, 0, 0}, -70),
       "09/21  Team 07          21   17      -7      L",
       {1, 0, 0, 0, 1, 0, 21, 17}},
      {"no line: counted in the record only",
       MakeGame(4, 7, {10, 0, 0, 0}, 5, {13, 0, 0, 0}, 1000),
       "09/28  Team 07          13   10      NL    ",
       {1, 0, 0, 0, 0, 0, 13, 10}},
      {"no line stored as -1000, seen by the visitor",
       MakeGame(5, 5, {10, 0, 0, 0}, 7, {13, 0, 0, 0}, -1000),
       "10/05  TEAM 07          10   13      NL    ",
       {0, 1, 0, 0, 0, 0, 10, 13}},
      {"pick 'em graded by the margin alone",
       MakeGame(6, 5, {14, 0, 0, 0}, 7, {13, 0, 0, 0}, 0),
       "10/12  TEAM 07          14   13    Pick    W",
       {1, 0, 0, 1, 0, 0, 14, 13}},
      {"pick 'em tie is a push",
       MakeGame(7, 5, {13, 0, 0, 0}, 7, {13, 0, 0, 0}, 0),
       "10/19  TEAM 07          13   13    Pick     T",
       {0, 0, 1, 0, 0, 1, 13, 13}},
      {"not entered: zeros, no mark, counted nowhere",
       MakeGame(8, 5, {}, 7, {}, -35),
       "10/26  TEAM 07           0    0     3.5    ",
       {0, 0, 0, 0, 0, 0, 0, 0}},
      {"only yards entered: counted nowhere",
       MakeGame(9, 5, {0, 150, 200, 1}, 7, {0, 80, 90, 2}, 35),
       "11/02  TEAM 07           0    0    -3.5    ",
       {0, 0, 0, 0, 0, 0, 0, 0}},
      {"untracked home team: in capitals, the team is the visitor",
       MakeGame(10, 5, {28, 0, 0, 0}, 95, {7, 0, 0, 0}, 65),
       "11/09  OTHER 15         28    7    -6.5    W",
       {1, 0, 0, 1, 0, 0, 28, 7}},
      {"untracked visitor: as stored, the team is at home",
       MakeGame(11, 95, {7, 0, 0, 0}, 5, {28, 0, 0, 0}, -65),
       "11/16  Other 15         28    7    -6.5    W",
       {1, 0, 0, 1, 0, 0, 28, 7}},
      {"the bowl week has no date",
       MakeGame(16, 5, {}, 7, {}, 1000),
       "Bowls  TEAM 07           0    0      NL    ",
       {}},
  };
  for (const Case& c : cases) {
    const TeamScheduleLines lines = ScheduleOf({c.game});
    // An ASSERT and not an EXPECT, because the next check reads games[0], which must exist.
    ASSERT_EQ(lines.games.size(), 1u) << c.what;
    EXPECT_EQ(lines.games[0], c.line) << c.what;
    EXPECT_EQ(lines.counts, c.counts) << c.what;
  }
}

TEST(TeamScheduleReport, MarksFallUnderTheLettersOfTheHeading) {
  // Lines and heading are compared by index, so the heading gets the same offset it has above the
  // games.
  const std::string heading = " " + kScheduleHeading;  // the heading starts a column further in
  const TeamScheduleLines lines =
      ScheduleOf({MakeGame(1, 7, {17, 0, 0, 0}, 5, {31, 0, 0, 0}, -70),
                  MakeGame(2, 7, {17, 0, 0, 0}, 5, {24, 0, 0, 0}, -70),
                  MakeGame(3, 7, {17, 0, 0, 0}, 5, {18, 0, 0, 0}, -70)});
  // A marked line ends at its mark, so size() - 1 is the mark's column. The three games cover by
  // 7, push and miss by 6, which puts W, T and L under A, T and S.
  EXPECT_EQ(heading.substr(lines.games[0].size() - 1, 1), "A");
  EXPECT_EQ(heading.substr(lines.games[1].size() - 1, 1), "T");
  EXPECT_EQ(heading.substr(lines.games[2].size() - 1, 1), "S");
  EXPECT_EQ(lines.ats, " 1- 1- 1  (50%)");
}

TEST(TeamScheduleReport, TitleSumsAndSeason) {
  const std::vector<GameRecord> games = {MakeGame(1, 5, {20, 0, 0, 0}, 7, {24, 0, 0, 0}, -70),
                                         MakeGame(2, 95, {3, 0, 0, 0}, 5, {101, 0, 0, 0}, 1000)};
  const TeamScheduleLines current = ScheduleOf(games);
  EXPECT_EQ(current.title, "1996 Schedule For Team 05");
  EXPECT_EQ(current.pointsFor, " 121");
  EXPECT_EQ(current.pointsAgainst, "   27");
  EXPECT_EQ(current.record, " 1- 1- 0  (50%)");
  // Only the first game has a line: 20 + 7 beats 24. The 101-3 win is in the record and the sums
  // but not here.
  EXPECT_EQ(current.ats, " 1- 0- 0  (100%)");
  // The layout stays that of 1996; the season argument alone moves the year in the title back by
  // one.
  EXPECT_EQ(ScheduleOf(games, Season::PreviousSeason).title, "1995 Schedule For Team 05");
  const TeamScheduleLines none = ScheduleOf({});
  EXPECT_TRUE(none.games.empty());
  EXPECT_EQ(none.record, " 0- 0- 0  (0%)");
  EXPECT_EQ(none.pointsFor, " 0");
  EXPECT_EQ(none.pointsAgainst, "    0");
}

// The sums grow past their width instead of losing digits: 11 x 999 = 10989 takes six characters
// with its leading blank. A minus sign takes the place of that blank, so 15 x -99 gives -1485 in
// exactly five.
TEST(TeamScheduleReport, ThePointsSumsKeepEveryDigit) {
  struct Case {
    int pointsFor, pointsAgainst, games;
    std::string sumFor, sumAgainst;  // the points-against sum right-aligned in 5, never cut
  } cases[] = {
      {999, 999, 10, " 9990", " 9990"},
      {999, 999, 11, " 10989", " 10989"},
      {-99, -99, 2, "-198", " -198"},
      {999, -99, 15, " 14985", "-1485"},
  };
  for (const Case& c : cases) {
    const std::vector<GameRecord> games(static_cast<std::size_t>(c.games),
                                        Decided(c.pointsFor, c.pointsAgainst));
    const TeamScheduleLines lines = ScheduleOf(games);
    EXPECT_EQ(lines.pointsFor, c.sumFor) << c.games << " x " << c.pointsFor;
    EXPECT_EQ(lines.pointsAgainst, c.sumAgainst) << c.games << " x " << c.pointsAgainst;
  }
}

}  // namespace
}  // namespace gs
