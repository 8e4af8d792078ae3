/*
 * Checks the year-to-date betting results: which bets count, what a graded bet is worth, and how
 * the sums are printed. AddUpYearToDate collects dollars won, lost and paid as vigorish by type of
 * bet and in total, up to a given week, and YearToDateLines turns the sums into text. The tests
 * build bets with the local Bet helper and look either at the sums or at the printed rows. Money
 * is compared without a tolerance, so the expected values are ones a float holds exactly.
 */
#include <gtest/gtest.h>

#include "reports/YearToDate.h"
#include "support/LedgerRecords.h"

namespace gs {
namespace {

// The vigorish is in tenths of a percent: the default 100 is 10 %, and 105 is 10.5 %.
BetRecord Bet(int week, BetType type, BetResult result, int amount, int vig = 100) {
  // The side has to fit the type. A side bet on the total counts as damaged and would drop out of
  // the sums unnoticed.
  const BetSide side = type == BetType::Side ? BetSide::Home : BetSide::Total;
  BetRecord bet = test::MakeBet(type, side, 1, 2, 0, amount, result, week);
  bet.vig = static_cast<std::int16_t>(vig);
  return bet;
}

// Rows 5..9 of the report for the sums of these bets at week 5.
std::vector<std::string> Rows(const std::vector<BetRecord>& bets, int week = 5) {
  const std::vector<std::string> lines = YearToDateLines(AddUpYearToDate(Season1996(), bets, week));
  // Skips the four heading lines, leaving Team, Under, Over, the rule and Total, so index 2 is the
  // Over row.
  return {lines.begin() + 4, lines.end()};
}

TEST(YearToDateLines, HeadingAndNoBets) {
  const std::vector<std::string> lines = YearToDateLines(AddUpYearToDate(Season1996(), {}, 5));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "                             Gridsage",
                       "                          Year To Date Betting Results",
                       "            Won        Lost         Vig        Total",
                       "            ---        ----         ---        -----",
                       "Team         0.00        0.00        0.00       +$0.00",
                       "Under        0.00        0.00        0.00       +$0.00",
                       "Over         0.00        0.00        0.00       +$0.00",
                       "       ----------  ----------  ----------   ----------",
                       "Total       $0.00       $0.00       $0.00       +$0.00",
                   }));
  for (std::size_t k = 4; k < lines.size(); ++k) EXPECT_EQ(lines[k].size(), 54u) << lines[k];
}

// The vigorish is charged on lost bets only: 100 lost at 10 % costs 110. The total is 50 - 100 -
// 10 = -60.
TEST(YearToDateLines, LostSideBetAndWonUnderBet) {
  EXPECT_EQ(Rows({Bet(2, BetType::Side, BetResult::Lost, 100),
                  Bet(3, BetType::Under, BetResult::Won, 50)}),
            (std::vector<std::string>{
                "Team         0.00      100.00       10.00     -$110.00",
                "Under       50.00        0.00        0.00      +$50.00",
                "Over         0.00        0.00        0.00       +$0.00",
                "       ----------  ----------  ----------   ----------",
                "Total      $50.00     $100.00      $10.00      -$60.00",
            }));
}

// The sums run to week 5 inclusive, so a bet of week 5 counts and one of week 6 does not. The
// largest amount, 32750, still counts; 32751 is damaged and adds nothing.
TEST(YearToDateSums, WhatCountsToDate) {
  struct Case {
    const char* what;
    BetRecord bet;
    float won, lost, vig;  // at the bet's place
  } cases[] = {
      {"a won over bet", Bet(5, BetType::Over, BetResult::Won, 40), 40, 0, 0},
      {"a lost under bet at 5 %", Bet(1, BetType::Under, BetResult::Lost, 30, 50), 0, 30, 1.5f},
      {"a push", Bet(4, BetType::Side, BetResult::Push, 70), 0, 0, 0},
      {"a bet not graded", Bet(5, BetType::Side, BetResult::NotGraded, 70), 0, 0, 0},
      {"a graded bet of a later week", Bet(6, BetType::Side, BetResult::Won, 70), 0, 0, 0},
      {"a deleted bet", Bet(3, BetType::Deleted, BetResult::NotGraded, 70), 0, 0, 0},
      {"a lost bet of the largest amount at 10 %", Bet(5, BetType::Over, BetResult::Lost, 32750), 0,
       32750, 3275},
      // Damaged records (database/LedgerRules.h) count nowhere.
      {"a won bet of week -5 for $32,767", Bet(-5, BetType::Side, BetResult::Won, 32767), 0, 0, 0},
      {"a won bet above the largest amount", Bet(2, BetType::Over, BetResult::Won, 32751), 0, 0, 0},
      {"a lost bet at 500 % vigorish", Bet(2, BetType::Under, BetResult::Lost, 100, 5000), 0, 0, 0},
      {"a won side bet on the total",
       [] {
         // Bet() picks a side that fits the type, so the mismatch has to be set afterwards.
         BetRecord bet = Bet(2, BetType::Side, BetResult::Won, 100);
         bet.side = BetSide::Total;
         return bet;
       }(),
       0, 0, 0},
  };
  for (const Case& c : cases) {
    const YtdSums sums = AddUpYearToDate(Season1996(), {c.bet}, 5);
    // A type without a place of its own can give a negative number; raising it to 0 keeps the
    // index valid, and zeros are expected there.
    const int place = std::max(YtdPlace(c.bet.type), 0);
    const auto p = static_cast<std::size_t>(place);
    EXPECT_EQ(sums.Won[p], c.won) << c.what;
    EXPECT_EQ(sums.Lost[p], c.lost) << c.what;
    EXPECT_EQ(sums.Vig[p], c.vig) << c.what;
    // The total is checked as well, so a bet added under its type but missed in the total fails,
    // and so does the reverse.
    EXPECT_EQ(sums.Won[kYtdTotalPlace], c.won) << c.what;
    EXPECT_EQ(sums.Lost[kYtdTotalPlace], c.lost) << c.what;
    EXPECT_EQ(sums.Vig[kYtdTotalPlace], c.vig) << c.what;
    EXPECT_EQ(sums.Won[1] + sums.Lost[1] + sums.Vig[1], 0.0f) << c.what;
  }
}

// Values outside the enumerations, as a file may hold, must neither count nor be used as an index.
TEST(YearToDateSums, AStrangeTypeOrResultIsLeftOut) {
  BetRecord strange = Bet(2, static_cast<BetType>(7), BetResult::Won, 10);
  BetRecord deletedButGraded = Bet(2, BetType::Deleted, BetResult::Won, 10);
  BetRecord oddResult = Bet(2, BetType::Side, static_cast<BetResult>(9), 10);
  const YtdSums sums = AddUpYearToDate(Season1996(), {strange, deletedButGraded, oddResult}, 5);
  EXPECT_EQ(sums.Won[kYtdTotalPlace] + sums.Lost[kYtdTotalPlace] + sums.Vig[kYtdTotalPlace], 0.0f);
}

// A lost bet costs the amount plus the vigorish: 25 at 10.5 % is 25 + 2.625 = 27.625. A win pays
// the plain amount, and a push or an ungraded bet is worth 0.
TEST(GradedDollars, AfterVigorish) {
  struct Case {
    BetRecord bet;
    float dollars, vig;
  } cases[] = {
      {Bet(1, BetType::Side, BetResult::Won, 100), 100, 0},
      {Bet(1, BetType::Side, BetResult::Lost, 100), -110, 10},
      {Bet(1, BetType::Under, BetResult::Lost, 25, 105), -27.625f, 2.625f},
      {Bet(1, BetType::Over, BetResult::Push, 100), 0, 0},
      {Bet(1, BetType::Over, BetResult::NotGraded, 100), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GradedDollars(c.bet), c.dollars) << c.bet;
    EXPECT_EQ(BetVigorish(c.bet), c.vig) << c.bet;
  }
}

// Rounding to cents happens only in the text, and a half goes up: 2.625 prints as 2.63. The total
// comes from the unrounded sums, 1234 - 25 - 2.625 = 1206.375, and prints as 1,206.38, not the
// 1,206.37 that the printed columns would give.
TEST(YearToDateLines, ThousandsAndCents) {
  EXPECT_EQ(Rows({Bet(1, BetType::Over, BetResult::Won, 1234),
                  Bet(2, BetType::Over, BetResult::Lost, 25, 105)})[2],
            "Over     1,234.00       25.00        2.63   +$1,206.38");
}

}  // namespace
}  // namespace gs
