/*
 * Writes a small season with hand-made game lists to disk, then checks which teams still lack a
 * result for a week and that one team's games read back as they were written.
 */
#include <gtest/gtest.h>

#include "database/TeamGames.h"
#include "support/SeasonFixture.h"
#include "support/SeasonGames.h"

namespace gs {
namespace {

using namespace gs::test;

TEST(TeamGames, TeamsMissingResultsOfAWeek) {
  TempDir dir;
  WriteMinimalSeason(dir.path());
  const TeamGamesMap games = {
      {1, {MakeGame(1, 2, 1), WithScore(MakeGame(2, 1, 3), 7, 0, 0)}},
      {2, {WithScore(MakeGame(1, 2, 1), 0, 0, 50), MakeGame(3, 2, 4)}},  // rushing yards only
      {3, {WithScore(MakeGame(2, 1, 3), 7, 0, 0)}},
      {4, {MakeGame(0, 4, 95), MakeGame(3, 2, 4)}},   // a damaged week 0 first
      {5, {MakeGame(1, 5, 96), MakeGame(1, 5, 97)}},  // two records of one week: the first
  };
  WriteGames(dir.path(), games);
  const TeamIndex index = LoadTeamIndex(dir / "SCHED96C.DAT");
  GameDatabase db(dir.path());
  struct Case {
    int week;
    std::vector<int> missing;
  } cases[] = {{1, {1, 5}}, {2, {}}, {3, {2, 4}}, {0, {}}, {-1, {}}, {16, {}}, {15, {}}};
  // Week 2 expects nobody: team 1's game has no points, yet its 50 rushing yards count as a
  // result. Week 0 gives an empty list although team 4 has a record of that week.
  for (const Case& c : cases)
    EXPECT_EQ(TeamsMissingResults(db, index, c.week), c.missing) << c.week;

  const std::vector<GameRecord> read = ReadTeamGames(
      db, Season::CurrentSeason, TeamSlots(index, 2, db.Layout(Season::CurrentSeason)));
  EXPECT_EQ(read, games.at(2));
  EXPECT_TRUE(ReadTeamGames(db, Season::CurrentSeason, {}).empty());
}

}  // namespace
}  // namespace gs
