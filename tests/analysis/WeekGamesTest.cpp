/*
 * Checks the list of one week's games read from a schedule file, and which pairs of teams may be
 * entered for a bowl. Write builds a season image, saves it and then loads the index from the
 * saved file, an order the index depends on. The image stays in schedule, so a test can patch its
 * bytes and save it again.
 */
#include <gtest/gtest.h>

#include "analysis/WeekGames.h"
#include "support/SeasonImage.h"

namespace gs {
namespace {

using namespace gs::test;

// Names are lower case and padded to 14 characters, so the upper-casing of the home team and the
// column positions show in the listed text. Both tables are filled from index 1.
TeamDirectory Names() {
  TeamDirectory teams;
  for (int t = 1; t <= 80; ++t) {
    std::string name = "team " + std::to_string(t);
    name.resize(14, ' ');
    teams.TeamName[static_cast<std::size_t>(t)] = name;
  }
  for (int k = 1; k <= 60; ++k) teams.OtherTeamName[static_cast<std::size_t>(k)] = "other";
  return teams;
}

class WeekGamesTest : public ::testing::Test {
 protected:
  void Write(const TeamGames& games) {
    schedule = SeasonImage(games, true);
    WriteBytes(dir / "SCHED96C.DAT", schedule);
    index = LoadTeamIndex(dir / "SCHED96C.DAT");
  }
  TempDir dir;
  GameDatabase db{dir.path()};
  TeamIndex index{};
  Bytes schedule;
  TeamDirectory teams = Names();
};

TEST_F(WeekGamesTest, EachGameBetweenTrackedTeamsOnceSortedByVisitor) {
  // Week 2: 7 at 3 (-6.5), 1 at 9 (no line), 12 at 4 (pick), 30 at 31 (+3.5); team 5 plays
  // an untracked opponent; team 6 has a bye.
  const GameRecord a = MakeGame(2, 7, 3, -65), b = MakeGame(2, 1, 9, 1000),
                   c = MakeGame(2, 12, 4, 0), d = MakeGame(2, 30, 31, 35);
  // A game stands in the lists of both its teams, as b does for 1 and 9, yet must be listed once.
  // Team 5's opponent, 95, lies beyond the 80 tracked teams, so that game is left out.
  Write({{1, {MakeGame(1, 1, 2, 0), b}},
         {2, {MakeGame(1, 1, 2, 0)}},
         {3, {a}},
         {4, {MakeGame(1, 4, 8, 0), c}},
         {5, {MakeGame(2, 95, 5, -30)}},
         {6, {MakeGame(1, 6, 40, 0), MakeGame(3, 6, 41, 0)}},
         {7, {a}},
         {9, {b}},
         {12, {c}},
         {30, {d}},
         {31, {d}}});
  const std::vector<WeekGame> games = WeekGameList(db, index, teams, 2);
  ASSERT_EQ(games.size(), 4u);
  // The line is stored in tenths: 1000 shows as NL, 0 as Pick, -65 as -6.5 and 35 as +3.5.
  EXPECT_EQ(games[0].text, "team 1         vs. TEAM 9           NL");
  EXPECT_EQ(games[1].text, "team 7         vs. TEAM 3           -6.5");
  EXPECT_EQ(games[2].text, "team 12        vs. TEAM 4           Pick");
  EXPECT_EQ(games[3].text, "team 30        vs. TEAM 31          +3.5");
  EXPECT_EQ(games[1].visitor, 7);
  EXPECT_EQ(games[1].home, 3);
  EXPECT_EQ(games[1].spread, -65);
  EXPECT_TRUE(WeekGameList(db, index, teams, 9).empty());  // no games that week
}

TEST_F(WeekGamesTest, ARecordNamingNeitherTeamIsNotListed) {
  const GameRecord a = MakeGame(2, 7, 3, -65);
  // Taken from team 5's list as well, 7 at 3 would appear twice.
  Write({{3, {a}}, {5, {MakeGame(2, 7, 3, -65)}}, {7, {a}}});  // team 5's record names 7 and 3
  const std::vector<WeekGame> games = WeekGameList(db, index, teams, 2);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].visitor, 7);
}

TEST_F(WeekGamesTest, BowlsWithAndWithoutTeams) {
  // Gives the test an image and an index before the bowl entries are patched in.
  Write({});
  PutText(schedule, BowlNameOffset(1), "Sun         ");
  PutText(schedule, BowlNameOffset(2), "Peach       ");
  PutGame(schedule, BowlGameOffset(2), MakeGame(0, 20, 50, -35));
  WriteBytes(dir / "SCHED96C.DAT", schedule);
  const std::vector<WeekGame> games = WeekGameList(db, index, teams, 16);
  // Week 16 gives one entry per bowl, 17 in all, even where no teams are entered; such an entry
  // shows the bowl's name with its padding removed.
  ASSERT_EQ(games.size(), 17u);
  EXPECT_EQ(games[0].text, "Sun Bowl");
  EXPECT_TRUE(games[0].noTeams);
  EXPECT_EQ(games[0].bowl, 1);
  EXPECT_EQ(games[1].text, "team 20        vs. TEAM 50          -3.5");
  EXPECT_FALSE(games[1].noTeams);
  EXPECT_EQ(games[1].bowl, 2);

  struct Case {
    int first, second;
    bool valid;
  };
  // Teams 20 and 50 already play in bowl 2, and each is tried in a different position. A team
  // cannot meet itself, and 80 is still a valid number.
  for (const Case& c : {Case{1, 2, true}, Case{3, 3, false}, Case{20, 4, false}, Case{4, 50, false},
                        Case{80, 1, true}})
    EXPECT_EQ(IsValidBowlEntry(db, c.first, c.second), c.valid) << c.first << ' ' << c.second;
}

}  // namespace
}  // namespace gs
