/*
 * Checks the stored form of a game and the helpers that interpret it. A game is encoded to bytes
 * and decoded again, then viewed from the side of either team, where blocks and the sign of the
 * spread swap over. Further tests fix when a game counts as entered and which spread values have a
 * special meaning.
 */
#include <gtest/gtest.h>

#include "database/GameRecord.h"

namespace gs {
namespace {

// All twelve values differ, so two swapped fields cannot go unnoticed, and the negative ones test
// the sign.
GameRecord Sample() {
  GameRecord g;
  g.week = 3;
  g.visitor = 12;
  g.visitorPoints = 21;
  g.visitorRushing = -14;
  g.visitorPassing = 230;
  g.visitorTurnovers = 2;
  g.home = 40;
  g.homePoints = 28;
  g.homeRushing = 180;
  g.homePassing = 150;
  g.homeTurnovers = 1;
  g.spread = -65;
  return g;
}

TEST(GameRecord, EncodesTwelveLittleEndianWordsInStoredOrder) {
  unsigned char bytes[kGameRecordLength];
  EncodeGame(Sample(), bytes);
  const int expected[12] = {3, 12, 21, -14, 230, 2, 40, 28, 180, 150, 1, -65};
  for (int i = 0; i < 12; ++i) {
    // The cast to 16 bits restores the sign: -14 is stored as F2 FF, which joins to 65522 and
    // becomes -14 again.
    EXPECT_EQ(static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)), expected[i])
        << "word " << i;
  }
  EXPECT_EQ(DecodeGame(bytes), Sample());
}

TEST(GameRecord, EnteredWhenHomePointsVisitorPointsAndVisitorRushingDoNotSumToZero) {
  struct Case {
    int homePoints, visitorPoints, visitorRushing, homeRushing;
    bool entered;
  };
  const Case cases[] = {
      {0, 0, 0, 0, false},    // nothing entered
      {0, 0, 0, 150, false},  // 0-0 with no visitor rushing yards: not entered
      {0, 0, 35, 0, true},    // a scoreless game with visitor yards counts
      {14, 0, 0, 0, true},   {0, 7, 0, 0, true}, {3, 0, -3, 0, false},  // the sum is what counts
  };
  for (const Case& c : cases) {
    GameRecord g;
    g.homePoints = static_cast<std::int16_t>(c.homePoints);
    g.visitorPoints = static_cast<std::int16_t>(c.visitorPoints);
    g.visitorRushing = static_cast<std::int16_t>(c.visitorRushing);
    g.homeRushing = static_cast<std::int16_t>(c.homeRushing);
    EXPECT_EQ(IsEntered(g), c.entered)
        << c.homePoints << ' ' << c.visitorPoints << ' ' << c.visitorRushing;
  }
}

TEST(GameRecord, TeamViewFromEitherSide) {
  const GameRecord g = Sample();
  TeamView home = ViewOf(g, 40);
  EXPECT_TRUE(home.home);
  EXPECT_EQ(home.opponent, 12);
  EXPECT_EQ(home.own, (StatBlock{28, 180, 150, 1}));
  EXPECT_EQ(home.opponentBlock, (StatBlock{21, -14, 230, 2}));
  // The spread is stored in tenths from the home team's side, so -65 reads as -6.5 for team 40 and
  // as 6.5 for team 12.
  EXPECT_FLOAT_EQ(home.spread, -6.5f);

  TeamView visitor = ViewOf(g, 12);
  EXPECT_FALSE(visitor.home);
  EXPECT_EQ(visitor.opponent, 40);
  EXPECT_EQ(visitor.own, (StatBlock{21, -14, 230, 2}));
  EXPECT_EQ(visitor.opponentBlock, (StatBlock{28, 180, 150, 1}));
  EXPECT_FLOAT_EQ(visitor.spread, 6.5f);
  EXPECT_EQ(OpponentOf(g, 12), 40);
  EXPECT_FLOAT_EQ(OwnSpread(g, 12), 6.5f);
}

TEST(GameRecord, StoreViewPutsBlocksBackInStoredOrder) {
  for (int team : {12, 40}) {
    GameRecord g = Sample();
    const StatBlock own{35, 200, 100, 0};
    const StatBlock opponent{10, 50, 90, 4};
    StoreView(g, team, own, opponent);
    EXPECT_EQ(OwnBlock(g, team), own) << team;
    EXPECT_EQ(OpponentBlock(g, team), opponent) << team;
    // Looking at the stored side directly catches an error that StoreView and OwnBlock might
    // share.
    EXPECT_EQ(team == 40 ? HomeBlock(g) : VisitorBlock(g), own) << team;
    EXPECT_EQ(g.week, 3);
    EXPECT_EQ(g.visitor, 12);
    EXPECT_EQ(g.home, 40);
    EXPECT_EQ(g.spread, -65);
  }
}

TEST(GameRecord, SpreadCoding) {
  struct Case {
    int spread;
    bool noLine, pickEm;
  };
  // The limits are tested from both sides: 1000 and -1000 mean no line, while 999 and -999 are
  // still ordinary spreads.
  const Case cases[] = {{1000, true, false},  {-1000, true, false}, {999, false, false},
                        {-999, false, false}, {0, false, true},     {35, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsNoLine(c.spread), c.noLine) << c.spread;
    EXPECT_EQ(IsPickEm(c.spread), c.pickEm) << c.spread;
  }
}

}  // namespace
}  // namespace gs
