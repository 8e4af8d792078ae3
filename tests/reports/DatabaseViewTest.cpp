/*
 * Checks the fixed-width text of one stored game as seen by a chosen team, and the title above
 * such lines. Each game is built with MakeGame, formatted by DatabaseViewLine with the names and
 * dates of the report fixture, and compared as text, so a shift of one column fails. MakeGame
 * takes the visitor before the home team, and its spread is in tenths of a point from the home
 * team's side.
 */
#include <gtest/gtest.h>

#include "reports/DatabaseView.h"
#include "reports/ReportFixture.h"

namespace gs {
namespace {

using test::MakeGame;

// The spread changes sign for the visitor: -35 reads 3.5 for team 5 on the road, while -70 reads
// -7 for it at home. Values too long for their column are cut instead of pushing the rest along:
// three values of -32768 keep the first 14 characters, so the turnovers drop off.
TEST(DatabaseView, LinesFromTheChosenTeamsSide) {
  const TeamDirectory teams = test::ReportTeams();
  const WeekDateTable dates = test::ReportDates();
  struct Case {
    const char* what;
    GameRecord game;
    int team;
    std::string line;
  } cases[] = {
      {"home game against an untracked opponent, home favoured by 7",
       MakeGame(1, 95, {17, 120, 200, 2}, 5, {24, 180, 150, 1}, -70), 5,
       "09/07  Other 15           -7    24- 17   180- 150- 1   120- 200- 2"},
      {"road game: the home team in capitals, -35 shown as 3.5 from the visitor's side",
       MakeGame(2, 5, {10, -14, 230, 3}, 7, {31, 200, 90, 0}, -35), 5,
       "09/14  TEAM 07           3.5    10- 31   -14- 230- 3    200- 90- 0"},
      {"no line stored as 1000", MakeGame(3, 12, {0, 0, 0, 0}, 5, {0, 0, 0, 0}, 1000), 5,
       "09/21  Team 12            NL      0- 0       0- 0- 0       0- 0- 0"},
      {"no line stored as -1000, seen by the visitor", MakeGame(4, 5, {}, 12, {}, -1000), 5,
       "09/28  TEAM 12            NL      0- 0       0- 0- 0       0- 0- 0"},
      {"pick 'em seen by the visitor", MakeGame(5, 5, {}, 12, {}, 0), 5,
       "10/05  TEAM 12          Pick      0- 0       0- 0- 0       0- 0- 0"},
      {"half point for the home team", MakeGame(6, 12, {}, 5, {}, 5), 5,
       "10/12  Team 12            .5      0- 0       0- 0- 0       0- 0- 0"},
      {"the widest entered values fill their columns exactly",
       MakeGame(7, 5, {999, 999, 999, 999}, 12, {999, -99, -99, -99}, -995), 5,
       "10/19  TEAM 12          99.5  999- 999 999- 999- 999   -99--99--99"},
      {"damaged values beyond the field keep the line at its columns",
       MakeGame(8, 5, {-32768, -32768, -32768, -32768}, 12, {}, 0), 5,
       "10/26  TEAM 12          Pick -32768- 0-32768--32768-       0- 0- 0"},
      {"a team in neither field is taken as the visitor", MakeGame(9, 3, {7, 1, 2, 3}, 4, {}, -70),
       5, "11/02  TEAM 04             7      7- 0       1- 2- 3       0- 0- 0"},
      {"a week outside the season has no date", MakeGame(0, 5, {}, 12, {}, 10), 5,
       "00/00  TEAM 12            -1      0- 0       0- 0- 0       0- 0- 0"},
  };
  for (const Case& c : cases) {
    const std::string line = DatabaseViewLine(c.game, c.team, teams, dates, Season1996());
    EXPECT_EQ(line, c.line) << c.what;
    EXPECT_EQ(line.size(), kDatabaseViewLineLength) << c.what;
  }
}

TEST(DatabaseView, PointsOfTwoDigitsEachAreSevenCharactersRightAlignedInTen) {
  const std::string line = DatabaseViewLine(MakeGame(1, 95, {17, 0, 0, 0}, 5, {24, 0, 0, 0}, 0), 5,
                                            test::ReportTeams(), test::ReportDates(), Season1996());
  // Date, name and spread fill columns 0 to 27, so the points pair starts at 28.
  EXPECT_EQ(line.substr(28, 10), "    24- 17");
}

TEST(DatabaseView, TitleSitsBetweenTheFrameJoints) {
  // The space after \xb5 also ends the hex escape; without it the D of Database would be read as
  // another hex digit.
  EXPECT_EQ(DatabaseViewTitle("Team 05       "), "\xb5 Database For Team 05        \xc6");
  // A short name is padded to 14: 2 + 13 + 14 + 2 = 31 bytes, each joint being one byte.
  EXPECT_EQ(DatabaseViewTitle("Short").size(), 31u);
}

}  // namespace
}  // namespace gs
