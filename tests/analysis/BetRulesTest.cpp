/*
 * Pins how a choice on a game becomes a stored bet, how far lines and amounts may go, and which
 * bets count toward a week's total. Expected builds the wanted record through test::MakeBet, and
 * whole records are compared, so a wrong team order or side fails just as a wrong line does. Lines
 * are stored in tenths of a point within 16 bits, which the second test deliberately overruns.
 */
#include <gtest/gtest.h>

#include "analysis/BetRules.h"
#include "support/LedgerRecords.h"

namespace gs {
namespace {

using test::MakeBet;

// A bet of week 5 as the rules should make it.
BetRecord Expected(BetType type, int team, int other, BetSide side, int line, int amount) {
  return MakeBet(type, side, team, other, line, amount, BetResult::NotGraded, 5);
}

TEST(BetRules, RecordsOfEachChoice) {
  const BetGame game{5, 10, 20, -7, 45.5, 100};
  struct Case {
    BetChoice choice;
    BetRecord expected;
    const char* why;
  };
  // A side bet names its own team first and states the line from that team's view, so the -7
  // spread gives -7 x 10 = -70 for team 10 and 70 for team 20.
  const Case cases[] = {
      {BetChoice::HomeTeam, Expected(BetType::Side, 10, 20, BetSide::Home, -70, 50), "home -7"},
      {BetChoice::Visitor, Expected(BetType::Side, 20, 10, BetSide::Visitor, 70, 50),
       "the visitor of a -7 game stores 70"},
      {BetChoice::Under, Expected(BetType::Under, 10, 20, BetSide::Total, 455, 50),
       "under 45.5 stores 455, home team first"},
      {BetChoice::Over, Expected(BetType::Over, 10, 20, BetSide::Total, 455, 50), "over 45.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeBet(game, c.choice, 50), c.expected) << c.why;
  EXPECT_EQ(MakeBet(game, BetChoice::HomeTeam, 0).amount, 0);  // an empty amount is a bet
}

// 99990 tenths cut to 16 bits would come out as -31082 and turn the bet around, so the line is
// held at 32767, or at -32767 for the visitor.
TEST(BetRules, ALineBeyondSixteenBitsKeepsItsSign) {
  // The total's field takes four digits and the spread's five: 9999 points is 99990 tenths.
  const BetGame game{5, 10, 20, 99999, 9999, 100};
  struct Case {
    BetChoice choice;
    int line;
  };
  const Case cases[] = {{BetChoice::HomeTeam, 32767},
                        {BetChoice::Visitor, -32767},
                        {BetChoice::Under, 32767},
                        {BetChoice::Over, 32767}};
  for (const Case& c : cases)
    EXPECT_EQ(MakeBet(game, c.choice, 50).line, c.line) << static_cast<int>(c.choice);
  const BetGame small{5, 10, 20, -3276.5, -3276.7, 100};
  EXPECT_EQ(MakeBet(small, BetChoice::HomeTeam, 50).line, -32765);  // still fits
  EXPECT_EQ(MakeBet(small, BetChoice::Under, 50).line, -32767);
}

TEST(BetRules, LimitsAndAmounts) {
  EXPECT_EQ(BetLimit(true), 3);   // two bets
  EXPECT_EQ(BetLimit(false), 2);  // one
  EXPECT_TRUE(IsAllowedAmount(0));
  EXPECT_TRUE(IsAllowedAmount(32750));
  EXPECT_FALSE(IsAllowedAmount(32751));
  EXPECT_FALSE(IsAllowedAmount(99999));
  EXPECT_EQ(TotalBetDescription(BetChoice::Under, " 45.5"), "Under  45.5");
  EXPECT_EQ(TotalBetDescription(BetChoice::Over, " 45"), "Over  45");
}

TEST(BetRules, WeekBetTotalCountsAllButDeletedBetsOfTheWeek) {
  std::vector<BetRecord> bets = {
      Expected(BetType::Side, 1, 2, BetSide::Home, 0, 100),
      Expected(BetType::Under, 1, 2, BetSide::Total, 0, 200),
      Expected(BetType::Deleted, 1, 2, BetSide::Home, 0, 400),
      Expected(BetType::Over, 1, 2, BetSide::Total, 0, 32750),
  };
  bets[1].result = BetResult::Lost;  // graded bets count
  BetRecord otherWeek = Expected(BetType::Side, 1, 2, BetSide::Home, 0, 800);
  otherWeek.week = 4;
  bets.push_back(otherWeek);
  // The sum is 33050, past the 16-bit maximum of 32767, so the total needs a wider type. The
  // deleted 400 would show in it if counted.
  EXPECT_EQ(WeekBetTotal(Season1996(), bets, 5), 100 + 200 + 32750);
  EXPECT_EQ(WeekBetTotal(Season1996(), bets, 4), 800);
  EXPECT_EQ(WeekBetTotal(Season1996(), {}, 5), 0);
}

}  // namespace
}  // namespace gs
