#include <gtest/gtest.h>

#include "analysis/GameTexts.h"
#include "analysis/Rating.h"

namespace gs {
namespace {

TeamTotals Totals(int games, int pf, int pa, int rf, int ra, int passF, int passA, int give,
                  int take) {
  TeamTotals t;
  t.games = static_cast<std::int16_t>(games);
  t.pointsFor = static_cast<std::int16_t>(pf);
  t.pointsAgainst = static_cast<std::int16_t>(pa);
  t.rushFor = static_cast<std::int16_t>(rf);
  t.rushAgainst = static_cast<std::int16_t>(ra);
  t.passFor = static_cast<std::int16_t>(passF);
  t.passAgainst = static_cast<std::int16_t>(passA);
  t.giveaways = static_cast<std::int16_t>(give);
  t.takeaways = static_cast<std::int16_t>(take);
  return t;
}

// The worked example: four games each, HFA 3, spread -7, line 45.
const TeamTotals kHome = Totals(4, 120, 60, 800, 500, 1000, 900, 5, 12);
const TeamTotals kVisitor = Totals(4, 100, 80, 700, 600, 900, 1000, 9, 7);

TEST(RateMatchup, WorkedExampleStepByStep) {
  RatingSteps s;
  const MatchupRating r = RateMatchup(kHome, kVisitor, 3, 4, &s);
  ASSERT_TRUE(r.rated);
  EXPECT_EQ(r.homeNet, 7);
  EXPECT_EQ(r.visitorNet, -2);
  EXPECT_EQ(s.hT, 3);
  EXPECT_EQ(s.hG, 1);
  EXPECT_EQ(s.vT, 2);
  EXPECT_EQ(s.vG, 2);  // R(2.25)
  EXPECT_EQ(s.turnoverAdjustment, 8);
  EXPECT_EQ(s.multiplier, 4);
  EXPECT_EQ(s.visitorYards, 375);
  EXPECT_EQ(s.homeYards, 425);
  EXPECT_EQ(r.visitorPtsYd, 24);  // R(23.9375)
  EXPECT_EQ(r.homePtsYd, 40);     // R(28.833 + .5) + 3 + 8
  EXPECT_FLOAT_EQ(s.visitorFactor, 1.3555556f);
  EXPECT_FLOAT_EQ(s.homeFactor, 1.2777778f);
  EXPECT_EQ(r.visitorSumAvg, 27);   // R(27.11)
  EXPECT_EQ(r.homeSumAvg, 43);      // R(34.94) + 8
  EXPECT_EQ(r.predictedTotal, 49);  // R(49.375)
  EXPECT_EQ(r.homeGames, 4);
  EXPECT_EQ(r.visitorGames, 4);
  EXPECT_EQ(r.homeAdvantage, 3);

  const SidePlay side = SidePick(r, -7);
  EXPECT_EQ(side, (SidePlay{PickSide::Home, -7}));
  EXPECT_EQ(TotalPick(r, 45), TotalPlay::Over);
}

TEST(RateMatchup, WorkedExampleTableRowsToTheCharacter) {
  const MatchupRating r = RateMatchup(kHome, kVisitor, 3, 4);
  const std::string homeName = "Home Tech     ";
  const std::string visitorName = "Visitor State ";
  const std::string played = HomeSpreadText(homeName, -7, false);
  EXPECT_EQ(played, std::string("HOME TECH \0-7", 13));
  const AnalysisTable rows = AnalysisTableRows(r, visitorName, homeName, played, TotalPlay::Over);
  const AnalysisTable expected = {
      "  Team           Pts/Yd     Sum/Avg       #GMS       Net TO",
      "  ----           ------     -------       ----       ------",
      "Visitor State      24          27           4          -2",
      "HOME TECH          40          43           4           7",
      "",
      std::string("Play:  HOME TECH \0-7", 20) + std::string(26, ' '),
      "",
      " U/O:  49    (Play Over)               HFA:  3",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << 13 + i;
  EXPECT_EQ(rows[5].size(), 46u);
  EXPECT_EQ(rows[7].find("HFA:"), 39u);  // position 40
}

// The worked example at a neutral site, worked by hand: without the 3 points the home team's
// Pts/Yd is R(28.833 + .5) + 8 = 37, its Sum/Avg R(200 / 8 x 1.2777778) + 8 = R(31.94) + 8
// = 40, and the total (32 + 360) / 8 = 49; the visitor's figures do not change. The table
// says the site instead of an advantage.
TEST(RateMatchup, ANeutralSiteGameHasNoHomeFieldAdvantage) {
  const MatchupRating r = RateMatchup(kHome, kVisitor, 0, 4);
  const std::string homeName = "Home Tech     ";
  const std::string played = HomeSpreadText(homeName, -7, false);
  const SidePlay side = SidePick(r, -7);
  EXPECT_EQ(side, (SidePlay{PickSide::Home, -7}));  // 37 - 24 - 7 and 40 - 27 - 7 both cover
  const AnalysisTable rows =
      AnalysisTableRows(r, "Visitor State ", homeName, played, TotalPick(r, 45), true);
  const AnalysisTable expected = {
      "  Team           Pts/Yd     Sum/Avg       #GMS       Net TO",
      "  ----           ------     -------       ----       ------",
      "Visitor State      24          27           4          -2",
      "HOME TECH          37          40           4           7",
      "",
      std::string("Play:  HOME TECH \0-7", 20) + std::string(26, ' '),
      "",
      " U/O:  49    (Play Over)               HFA: Neutral",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << 13 + i;
}

// Pts/Yd: 0.5 is added before the rounding to even, so an exact even quotient stays and an
// odd one goes up; with no yards gained it is points times the expected yards.
TEST(RateMatchup, PointsPerYardRounding) {
  struct Case {
    int points, rush, pass;  // the visitor's
    int expected;
    const char* why;
  };
  // Expected yards for the visitor: (A.rushAgainst + A.passAgainst + B.rushFor + B.passFor)/n
  // with A's yards allowed set to B's yards gained, so yV = B's yards gained / 1 game each.
  const Case cases[] = {
      {20, 100, 0, 20, "exact 20 stays 20"},
      {21, 100, 0, 22, "exact 21 becomes 22"},
      {0, 100, 0, 0, "no points: 0.5 rounds to even 0"},
  };
  for (const Case& c : cases) {
    const TeamTotals b = Totals(1, c.points, 0, c.rush, 0, c.pass, 0, 0, 0);
    const TeamTotals a = Totals(1, 0, 0, 0, c.rush, 0, c.pass, 0, 0);
    // yV = R((rush + pass + rush + pass) / 2) = rush + pass: quotient = points exactly.
    EXPECT_EQ(RateMatchup(a, b, 0, 4).visitorPtsYd, c.expected) << c.why;
  }
  // 21.25 becomes 22: visitor 85 points over 400 yards gained, 100 yards expected.
  {
    const TeamTotals b = Totals(1, 85, 0, 400, 0, 0, 0, 0, 0);
    const TeamTotals a = Totals(1, 0, 0, 0, -200, 0, 0, 0, 0);  // yV = R(200 / 2) = 100
    EXPECT_EQ(RateMatchup(a, b, 0, 4).visitorPtsYd, 22);
  }
  // No yards gained: points times expected yards, without division.
  {
    const TeamTotals b = Totals(1, 7, 0, 0, 0, 0, 0, 0, 0);
    const TeamTotals a = Totals(1, 0, 0, 0, 30, 0, 50, 0, 0);  // yV = R(80 / 2) = 40
    EXPECT_EQ(RateMatchup(a, b, 0, 4).visitorPtsYd, 280);
    const TeamTotals scoreless = Totals(1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(RateMatchup(a, scoreless, 0, 4).visitorPtsYd, 0);
  }
}

TEST(RateMatchup, AZeroSumAvgDenominatorContributesTheNumerator) {
  // The home team has allowed no rushing yards: the visitor factor takes B.rushFor itself.
  const TeamTotals a = Totals(1, 10, 10, 100, 0, 100, 100, 0, 0);
  const TeamTotals b = Totals(1, 10, 10, 2, 100, 100, 100, 0, 0);
  RatingSteps s;
  RateMatchup(a, b, 0, 4, &s);
  EXPECT_FLOAT_EQ(s.visitorFactor, (2.0f + 1.0f + 1.0f) / 3);
  EXPECT_FLOAT_EQ(s.homeFactor, 1.0f);
}

TEST(RateMatchup, HfaInsideAndTurnoverAdjustmentOutsideTheSumAvgRounding) {
  // n = 4 and a home factor of exactly 1: the home Sum/Avg before HFA is 50 / 4 = 12.5.
  const TeamTotals a = Totals(1, 25, 0, 100, 0, 100, 0, 0, 0);
  const TeamTotals b = Totals(3, 0, 25, 0, 100, 0, 100, 0, 0);
  RatingSteps s;
  EXPECT_EQ(RateMatchup(a, b, 0, 4, &s).homeSumAvg, 12);  // R(12.5) = 12
  EXPECT_FLOAT_EQ(s.homeFactor, 1.0f);
  EXPECT_EQ(RateMatchup(a, b, 1, 4).homeSumAvg, 14);  // R(13.5) = 14, not R(12.5) + 1
  EXPECT_EQ(RateMatchup(a, b, 2, 4).homeSumAvg, 14);  // R(14.5) = 14
  // Four takeaways in its one game: TO = 4 x (4 - 0) = 16, added to the rounded value.
  const TeamTotals taker = Totals(1, 25, 0, 100, 0, 100, 0, 0, 4);
  EXPECT_EQ(RateMatchup(taker, b, 1, 4, &s).homeSumAvg, 14 + 16);
  EXPECT_EQ(s.turnoverAdjustment, 16);
}

// A step that passes what 16 bits hold stays at the nearest end with its sign: wrapping
// turned a visitor's Pts/Yd of 168832 into -27776 and flipped the pick to no play.
TEST(RateMatchup, AStepBeyond16BitsKeepsItsSignAtTheNearestEnd) {
  // 5276 points without a yard gained, 32 yards expected: 5276 x 32 = 168832.
  const TeamTotals bigScorer = Totals(1, 5276, 0, 0, 0, 0, 0, 0, 0);
  const TeamTotals allows64 = Totals(1, 0, 0, 0, 64, 0, 0, 0, 0);
  // 32767 giveaways against 32767 takeaways in one game each: TO = 4 x (-32767 - 32767).
  const TeamTotals givesAway = Totals(1, 10, 10, 100, 100, 100, 100, 32767, 0);
  const TeamTotals takesAway = Totals(1, 10, 10, 100, 100, 100, 100, 0, 32767);
  struct Case {
    TeamTotals home, visitor;
    int (*field)(const MatchupRating&, const RatingSteps&);
    int expected;
    const char* why;
  };
  const Case cases[] = {
      {allows64, bigScorer,
       [](const MatchupRating& r, const RatingSteps&) -> int { return r.visitorPtsYd; }, 32767,
       "visitor Pts/Yd 168832 (wrapped: -27776)"},
      {allows64, bigScorer,
       [](const MatchupRating& r, const RatingSteps&) -> int { return r.visitorSumAvg; }, 32767,
       "visitor Sum/Avg in the millions"},
      {givesAway, takesAway,
       [](const MatchupRating&, const RatingSteps& s) -> int { return s.turnoverAdjustment; },
       -32768, "TO -262136 (wrapped: +8)"},
      {givesAway, takesAway,
       [](const MatchupRating& r, const RatingSteps&) -> int { return r.homePtsYd; }, -32768 + 10,
       "home Pts/Yd: 10 + TO at the bottom end (wrapped: 18)"},
      {givesAway, takesAway,
       [](const MatchupRating& r, const RatingSteps&) -> int { return r.homeSumAvg; }, -32768 + 10,
       "home Sum/Avg: 10 + TO at the bottom end (wrapped: 18)"},
      {givesAway, takesAway,
       [](const MatchupRating& r, const RatingSteps&) -> int { return r.predictedTotal; }, 16404,
       "R((|TO| x K at the top end + 40 points) / 2 games)"},
  };
  for (const Case& c : cases) {
    RatingSteps s;
    const MatchupRating r = RateMatchup(c.home, c.visitor, 0, 4, &s);
    EXPECT_EQ(c.field(r, s), c.expected) << c.why;
  }
  // Both methods still see the visitor far ahead, so the pick stays on the visitor.
  const MatchupRating r = RateMatchup(allows64, bigScorer, 0, 4);
  EXPECT_EQ(SidePick(r, -7), (SidePlay{PickSide::Visitor, 7})) << r;
}

TEST(SidePick, EdgeCases) {
  struct Case {
    int homePY, visitorPY, homeSA, visitorSA;
    float spread;
    SidePlay expected;
    const char* why;
  };
  const Case cases[] = {
      {30, 20, 30, 20, -10, {PickSide::Visitor, 10}, "two exact pushes: the visitor"},
      {30, 20, 31, 20, -10, {}, "one method exactly 0, the other above: no play"},
      {30, 20, 31, 20, -11, {PickSide::Visitor, 11}, "both below: the visitor"},
      {24, 20, 22, 20, 0, {PickSide::Home, 0}, "spread 0: the side both favour"},
      {20, 24, 20, 22, 0, {PickSide::Visitor, -0.0f}, "spread 0, the visitor favoured"},
      {40, 24, 43, 27, -7, {PickSide::Home, -7}, "the worked example"},
      {20, 20, 20, 20, 3.5, {PickSide::Home, 3.5}, "home getting points"},
  };
  for (const Case& c : cases) {
    MatchupRating r;
    r.rated = true;
    r.homePtsYd = static_cast<std::int16_t>(c.homePY);
    r.visitorPtsYd = static_cast<std::int16_t>(c.visitorPY);
    r.homeSumAvg = static_cast<std::int16_t>(c.homeSA);
    r.visitorSumAvg = static_cast<std::int16_t>(c.visitorSA);
    EXPECT_EQ(SidePick(r, c.spread), c.expected) << c.why;
  }
}

TEST(TotalPick, EdgeCases) {
  struct Case {
    int predicted;
    float line;
    TotalPlay expected;
    const char* why;
  };
  const Case cases[] = {
      {49, 45, TotalPlay::Over, "above the line"},
      {40, 45.5, TotalPlay::Under, "below the line"},
      {45, 45, TotalPlay::None, "equal to the line"},
      {3, 0.5, TotalPlay::None, "line .5 rounds to 0"},
      {3, 1.5, TotalPlay::Over, "line 1.5 rounds to 2"},
      {3, 0, TotalPlay::None, "no line entered"},
      {0, 2.5, TotalPlay::Under, "line 2.5 rounds to 2, not 0"},
  };
  for (const Case& c : cases) {
    MatchupRating r;
    r.rated = true;
    r.predictedTotal = static_cast<std::int16_t>(c.predicted);
    EXPECT_EQ(TotalPick(r, c.line), c.expected) << c.why;
  }
}

// A team with no games cannot be rated: both picks are no play, the table still shows the
// games and net turnovers, with 0 for the scores and the total.
TEST(RateMatchup, ATeamWithNoGamesGivesNoPlay) {
  const TeamTotals none;
  struct Case {
    TeamTotals home, visitor;
    const char* why;
  };
  const Case cases[] = {
      {kHome, none, "visitor without games"},
      {none, kVisitor, "home team without games"},
      {none, none, "neither has a game"},
  };
  for (const Case& c : cases) {
    const MatchupRating r = RateMatchup(c.home, c.visitor, 3, 11);
    EXPECT_FALSE(r.rated) << c.why;
    EXPECT_EQ(r.homePtsYd, 0) << c.why;
    EXPECT_EQ(r.visitorSumAvg, 0) << c.why;
    EXPECT_EQ(r.predictedTotal, 0) << c.why;
    EXPECT_EQ(r.homeGames, c.home.games) << c.why;
    EXPECT_EQ(r.homeNet, c.home.takeaways - c.home.giveaways) << c.why;
    EXPECT_EQ(SidePick(r, -7), SidePlay{}) << c.why;
    EXPECT_EQ(SidePick(r, 7), SidePlay{}) << c.why;
    EXPECT_EQ(TotalPick(r, 45), TotalPlay::None) << c.why;
  }
  const MatchupRating r = RateMatchup(kHome, none, 3, 11);
  const AnalysisTable rows =
      AnalysisTableRows(r, "Visitor State ", "Home Tech     ", "", TotalPlay::None);
  EXPECT_EQ(rows[2], "Visitor State       0           0           0           0");
  EXPECT_EQ(rows[3], "HOME TECH           0           0           4           7");
  EXPECT_EQ(rows[5], "Play:  None" + std::string(35, ' '));
  EXPECT_EQ(rows[7], " U/O:  0    (No Play)" + std::string(18, ' ') + "HFA:  3");
}

}  // namespace
}  // namespace gs
