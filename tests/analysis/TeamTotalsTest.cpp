#include <gtest/gtest.h>

#include "analysis/TeamTotals.h"
#include "support/SeasonImage.h"

namespace gs {
namespace {

using namespace gs::test;

constexpr int kHomeTeam = 1;
constexpr int kVisitorTeam = 2;
constexpr int kOther = 90;  // an untracked opponent

// Week w's game of team t against the untracked opponent, t at home in odd weeks; t's own
// block scores w points, gains 10 w rushing and 100 + w passing yards and gives one
// turnover away; the opponent's block 1 point, 1, 2 yards and 2 turnovers.
GameRecord WeekGame(int t, int w) {
  const StatBlock own = Block(w, 10 * w, 100 + w, 1);
  const StatBlock opp = Block(1, 1, 2, 2);
  return w % 2 ? MakeGame(w, kOther, opp, t, own) : MakeGame(w, t, own, kOther, opp);
}

std::vector<GameRecord> Weeks(int t, std::initializer_list<int> weeks) {
  std::vector<GameRecord> games;
  for (int w : weeks) games.push_back(WeekGame(t, w));
  return games;
}

// The totals of WeekGame over the weeks given.
TeamTotals Expected(std::initializer_list<int> weeks) {
  TeamTotals t;
  for (int w : weeks) {
    ++t.games;
    t.pointsFor = static_cast<std::int16_t>(t.pointsFor + w);
    t.rushFor = static_cast<std::int16_t>(t.rushFor + 10 * w);
    t.passFor = static_cast<std::int16_t>(t.passFor + 100 + w);
    t.giveaways = static_cast<std::int16_t>(t.giveaways + 1);
    t.pointsAgainst = static_cast<std::int16_t>(t.pointsAgainst + 1);
    t.rushAgainst = static_cast<std::int16_t>(t.rushAgainst + 1);
    t.passAgainst = static_cast<std::int16_t>(t.passAgainst + 2);
    t.takeaways = static_cast<std::int16_t>(t.takeaways + 2);
  }
  return t;
}

TeamTotals Plus(TeamTotals a, const TeamTotals& b) {
  a.games = static_cast<std::int16_t>(a.games + b.games);
  a.pointsFor = static_cast<std::int16_t>(a.pointsFor + b.pointsFor);
  a.pointsAgainst = static_cast<std::int16_t>(a.pointsAgainst + b.pointsAgainst);
  a.rushFor = static_cast<std::int16_t>(a.rushFor + b.rushFor);
  a.rushAgainst = static_cast<std::int16_t>(a.rushAgainst + b.rushAgainst);
  a.passFor = static_cast<std::int16_t>(a.passFor + b.passFor);
  a.passAgainst = static_cast<std::int16_t>(a.passAgainst + b.passAgainst);
  a.giveaways = static_cast<std::int16_t>(a.giveaways + b.giveaways);
  a.takeaways = static_cast<std::int16_t>(a.takeaways + b.takeaways);
  return a;
}

class TeamTotalsTest : public ::testing::Test {
 protected:
  void Write(const TeamGames& current, const TeamGames& previous = {},
             std::vector<int> homeAdvantage = {}) {
    Bytes schedule = SeasonImage(current, true, std::move(homeAdvantage));
    WriteBytes(dir / "SCHED96C.DAT", schedule);
    WriteBytes(dir / "STATS95C.DAT", SeasonImage(previous, false));
    index = LoadTeamIndex(dir / "SCHED96C.DAT");
  }
  MatchupTotals Gather(int week, int previousGamesUsed, bool lastYear) {
    return GatherTeamTotals(db, index, {week, previousGamesUsed, lastYear}, kHomeTeam,
                            kVisitorTeam);
  }

  TempDir dir;
  GameDatabase db{dir.path()};
  TeamIndex index{};
};

TEST_F(TeamTotalsTest, TheMostRecentEarlierGamesUpToPreviousGamesUsed) {
  // Six earlier games and the games of the current week 7 and of week 9.
  Write({{kHomeTeam, Weeks(kHomeTeam, {1, 2, 3, 4, 5, 6, 7, 9})},
         {kVisitorTeam, Weeks(kVisitorTeam, {1, 2, 4, 5, 6, 7})}},
        {{kHomeTeam, Weeks(kHomeTeam, {10, 11})}, {kVisitorTeam, Weeks(kVisitorTeam, {12})}});
  const MatchupTotals t = Gather(7, 4, true);
  EXPECT_EQ(t.home, Expected({3, 4, 5, 6}));  // full: last season not used
  EXPECT_EQ(t.visitor, Expected({2, 4, 5, 6}));
  EXPECT_EQ(t.home.games, 4);
}

TEST_F(TeamTotalsTest, CurrentAndLaterWeeksAreNotCounted) {
  Write({{kHomeTeam, Weeks(kHomeTeam, {1, 2, 3, 4})}, {kVisitorTeam, Weeks(kVisitorTeam, {3, 4})}});
  const MatchupTotals t = Gather(3, 11, false);
  EXPECT_EQ(t.home, Expected({1, 2}));
  EXPECT_EQ(t.visitor, TeamTotals{});  // no earlier game: games 0
}

TEST_F(TeamTotalsTest, TopUpFromThePreviousSeason) {
  struct Case {
    bool lastYear;
    int previousGames;  // in the previous season's list of the home team
    int expectedGames;
    const char* why;
  };
  const Case cases[] = {
      {false, 12, 3, "off: nothing is topped up"},
      {true, 12, 11, "on: the eight most recent previous-season games"},
      {true, 7, 10, "on, only seven previous-season games"},
  };
  for (const Case& c : cases) {
    std::vector<GameRecord> previous;
    for (int w = 1; w <= c.previousGames; ++w) previous.push_back(WeekGame(kHomeTeam, w));
    Write({{kHomeTeam, Weeks(kHomeTeam, {1, 2, 3, 5})}, {kVisitorTeam, {}}},
          {{kHomeTeam, previous}, {kVisitorTeam, Weeks(kVisitorTeam, {1})}});
    const MatchupTotals t = Gather(5, 11, c.lastYear);
    EXPECT_EQ(t.home.games, c.expectedGames) << c.why;
    TeamTotals expected = Expected({1, 2, 3});
    if (c.lastYear) {
      // Most recent first: weeks previousGames down to previousGames - 7 (or all).
      TeamTotals topUp;
      for (int w = c.previousGames; w >= 1 && topUp.games < 8; --w)
        topUp = Plus(topUp, Expected({w}));
      expected = Plus(expected, topUp);
      EXPECT_EQ(t.visitor, Expected({1})) << c.why;
    }
    EXPECT_EQ(t.home, expected) << c.why;
  }
}

TEST_F(TeamTotalsTest, HomeFieldAdvantageExceptInTheBowlWeek) {
  std::vector<int> hfa(80, 0);
  hfa[kHomeTeam - 1] = 5;
  hfa[kVisitorTeam - 1] = 2;
  Write({{kHomeTeam, Weeks(kHomeTeam, {1, 15})}, {kVisitorTeam, Weeks(kVisitorTeam, {15})}}, {},
        hfa);
  EXPECT_EQ(Gather(15, 11, false).homeAdvantage, 5);
  const MatchupTotals bowl = Gather(16, 11, false);
  EXPECT_EQ(bowl.homeAdvantage, 0);
  EXPECT_EQ(bowl.home, Expected({1, 15}));  // every regular week is earlier
  EXPECT_EQ(bowl.visitor, Expected({15}));
}

TEST_F(TeamTotalsTest, EachTeamTakesItsOwnBlockOfAGameBetweenThem) {
  const GameRecord g =
      MakeGame(1, kVisitorTeam, Block(10, 20, 30, 4), kHomeTeam, Block(7, 8, 9, 1));
  Write({{kHomeTeam, {g}}, {kVisitorTeam, {g}}});
  const MatchupTotals t = Gather(2, 11, false);
  const TeamTotals home{1, 7, 10, 8, 20, 9, 30, 1, 4};
  const TeamTotals visitor{1, 10, 7, 20, 8, 30, 9, 4, 1};
  EXPECT_EQ(t.home, home);
  EXPECT_EQ(t.visitor, visitor);
}

TEST_F(TeamTotalsTest, DamagedRecordsAndShortFiles) {
  // A record naming neither team counts from the visitor side.
  const GameRecord stray = MakeGame(1, 50, Block(3, 4, 5, 6), 51, Block(7, 8, 9, 1));
  Write({{kHomeTeam, {stray}}, {kVisitorTeam, {}}});
  EXPECT_EQ(Gather(2, 11, false).home, (TeamTotals{1, 3, 7, 4, 8, 5, 9, 6, 1}));

  // An index running past a short file: only the slots the file holds are counted.
  Bytes schedule = SeasonImage({{kHomeTeam, Weeks(kHomeTeam, {1, 2})}}, true);
  Put16(schedule, IndexOffset(kHomeTeam + 1), 40);  // 39 games claimed
  schedule.resize(CurrentSlotOffset(3));            // the file ends after slot 2
  WriteBytes(dir / "SCHED96C.DAT", schedule);
  index = LoadTeamIndex(dir / "SCHED96C.DAT");
  EXPECT_EQ(Gather(5, 11, false).home, Expected({1, 2}));

  // Sums wrap as 16-bit integers.
  const GameRecord big = MakeGame(1, kOther, Block(0, 0, 0, 0), kHomeTeam, Block(30000, 0, 0, 0));
  Write({{kHomeTeam, {big, big}}});
  EXPECT_EQ(Gather(5, 11, false).home.pointsFor, static_cast<std::int16_t>(60000 - 65536));
}

TEST_F(TeamTotalsTest, FilesAreClosedAfterwardsUnlessTheCallerHeldThem) {
  Write({{kHomeTeam, Weeks(kHomeTeam, {1})}}, {{kHomeTeam, Weeks(kHomeTeam, {1})}});
  Gather(5, 11, true);
  EXPECT_FALSE(db.IsOpen(Season::CurrentSeason));
  EXPECT_FALSE(db.IsOpen(Season::PreviousSeason));
  ASSERT_TRUE(db.Open(Season::CurrentSeason));
  Gather(5, 11, true);
  EXPECT_TRUE(db.IsOpen(Season::CurrentSeason));
  EXPECT_FALSE(db.IsOpen(Season::PreviousSeason));
}

}  // namespace
}  // namespace gs
