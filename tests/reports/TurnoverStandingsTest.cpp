/*
 * Checks the turnover standings of a conference, from rounding one average up to the finished
 * lines. The first tests feed plain numbers and codes to the formatting and lookup functions. The
 * TurnoverFile fixture writes a small schedule file to a temporary directory, and GameDatabase
 * reads it back, so the last tests also cover the way from stored slots through the tally to the
 * text.
 */
#include <gtest/gtest.h>

#include "database/GameFileFixture.h"
#include "reports/ReportText.h"
#include "reports/TurnoverStandings.h"

namespace gs {
namespace {

using test::Bytes;

const std::string kName = "Team 01       ";

// Halves go to the even digit: 5 / 4 = 1.25 gives 1.2, while 7 / 4 = 1.75 gives 1.8. No games
// gives 0.0 instead of a division by zero.
TEST(TurnoverAverageText, RoundsHalvesToEvenAndKeepsADigitBeforeThePoint) {
  struct Case {
    int sum, games;
    const char* text;
  } cases[] = {
      {0, 0, " 0.0"}, {0, 3, " 0.0"},  {5, 4, " 1.2"},   {9, 4, " 2.2"},
      {2, 4, " 0.5"}, {4, 2, " 2.0"},  {1, 3, " 0.3"},   {2, 3, " 0.7"},
      {7, 4, " 1.8"}, {-3, 2, "-1.5"}, {35, 2, " 17.5"}, {10, 1, " 10.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TurnoverAverageText(c.sum, c.games), c.text) << c.sum << " in " << c.games;
}

// The tally holds own turnovers, the opponents' turnovers and games. The signed column is the
// second less the first, so more taken than lost is positive: 9 - 5 = +4.
TEST(TurnoverLine, Columns) {
  struct Case {
    TurnoverTally tally;
    std::string rest;  // the line after the team name
  } cases[] = {
      {{0, 0, 0}, "   0   0     0    0     0.0      0.0"},
      {{5, 9, 4}, "   5   9    +4    4     1.2      2.2"},
      {{9, 5, 4}, "   9   5    -4    4     2.2      1.2"},
      {{2, 2, 4}, "   2   2     0    4     0.5      0.5"},
      {{8, 4, 2}, "   8   4    -4    2     4.0      2.0"},
      {{12, 31, 11}, "  12  31   +19   11     1.1      2.8"},
  };
  for (const Case& c : cases) {
    const std::string line = TurnoverLine(kName, c.tally);
    EXPECT_EQ(line, kName + c.rest) << c.tally;
    EXPECT_EQ(line.size(), 50u) << c.tally;
  }
}

// The codes are indexed by team id and set out of order here; the result must still ascend.
TEST(ConferenceMembers, InTeamIdOrder) {
  ConferenceCodes codes{};
  codes[3] = 6;
  codes[77] = 6;
  codes[12] = 6;
  codes[4] = 5;
  EXPECT_EQ(ConferenceMembers(Season1996(), codes, 6), (std::vector<int>{3, 12, 77}));
  EXPECT_EQ(ConferenceMembers(Season1996(), codes, 5), (std::vector<int>{4}));
  EXPECT_TRUE(ConferenceMembers(Season1996(), codes, 1).empty());
}

TEST(TurnoverTitle, NameAndConference) {
  EXPECT_EQ(TurnoverTitle(Season1996(), 6), "Independents Conference");
  EXPECT_EQ(TurnoverTitle(Season1996(), 9), "Western Athletic Conference");
  EXPECT_EQ(TurnoverTitle(Season1996(), 0), "");
}

// Team 1 has three slots: at home to team 2 (entered), away at team 3 (entered), and a
// game not yet entered (0-0 with no visitor rushing yards, but turnovers typed).
struct TurnoverFile : ::testing::Test {
  test::TempDir dir;
  Bytes bytes = Bytes(test::kScheduleSize, 0);
  TeamIndex index{};

  TurnoverFile() {
    // A team's slots run from its own index entry up to the one before the next team's. Team 1
    // gets slots 1 to 3, and the other teams start at 4 and end before 4, so they have none.
    for (int t = 1; t <= 81; ++t) index[static_cast<std::size_t>(t)] = 4;
    index[1] = 1;
    test::PutGame(bytes, test::CurrentSlotOffset(1),
                  {1, 2, 10, 100, 150, 3, 1, 24, 80, 200, 1, -35});
    test::PutGame(bytes, test::CurrentSlotOffset(2), {2, 1, 14, 90, 120, 2, 3, 21, 150, 60, 4, 70});
    // The 5 and 6 turnovers make a wrong count visible: with this game the tally would be 8, 13
    // and 3 instead of 3, 7 and 2.
    test::PutGame(bytes, test::CurrentSlotOffset(3), {3, 1, 0, 0, 0, 5, 4, 0, 0, 0, 6, 0});
    test::WriteBytes(dir / "SCHED96C.DAT", bytes);
  }
};

TEST_F(TurnoverFile, OwnAndOpponentTurnoversOfEnteredGamesOnly) {
  GameDatabase games(dir.path());
  // Home game: own 1, taken 3; away game: own 2, taken 4.
  EXPECT_EQ(TallyTurnovers(games, index, 1), (TurnoverTally{3, 7, 2}));
  // A team without slots.
  EXPECT_EQ(TallyTurnovers(games, index, 5), (TurnoverTally{0, 0, 0}));
}

TEST_F(TurnoverFile, LinesOfAConferenceWithTheirNames) {
  GameDatabase games(dir.path());
  TeamDirectory teams;
  teams.TeamName[1] = kName;
  teams.TeamName[5] = "Team 05       ";
  ConferenceCodes codes{};
  codes[1] = 2;
  codes[5] = 2;
  // Team 5 has no games but keeps its line of zeros, since membership comes from the codes and not
  // from the games.
  EXPECT_EQ(TurnoverLines(games, index, teams, codes, 2),
            (std::vector<std::string>{kName + "   3   7    +4    2     1.5      3.5",
                                      "Team 05          0   0     0    0     0.0      0.0"}));
}

}  // namespace
}  // namespace gs
