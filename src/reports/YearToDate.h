// The year-to-date betting results: amounts won and lost and vigorish paid per kind of bet,
// over the graded bets of the season up to the current week, and the report's lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "database/BetRecord.h"

namespace gs {

// The three sums tables have places 0..4: a bet of type t is added at place t + 1 (side
// bets 0, under bets 2, over bets 3); place 1 is never used and place 4 holds the totals.
inline constexpr int kYtdSidePlace = 0, kYtdUnderPlace = 2, kYtdOverPlace = 3, kYtdTotalPlace = 4;
inline constexpr int kYtdPlaces = 5;

// The place of a bet type, or -1 for a deleted bet or a type no bet has.
int YtdPlace(BetType type);

// Whether a bet counts in the results to date: sound (LedgerRules.h), graded, of a kind of
// bet, and placed in a week not after currentWeek.
bool CountsToDate(const SeasonFacts& facts, const BetRecord& bet, int currentWeek);

// The vigorish a graded bet costs: amount x vig / 1000 dollars on a lost bet, else 0.
float BetVigorish(const BetRecord& bet);
// What a graded bet brought in dollars after vigorish: the amount for a win, minus the
// amount and its vigorish for a loss, 0 for a push or a bet not graded.
float GradedDollars(const BetRecord& bet);

// Single-precision sums, each table 0..4.
struct YtdSums {
  std::array<float, kYtdPlaces> Won{};
  std::array<float, kYtdPlaces> Lost{};
  std::array<float, kYtdPlaces> Vig{};
};

// Adds up the bets that count to date (in file order) and fills place 4 with the sums of
// places 0, 2 and 3.
YtdSums AddUpYearToDate(const SeasonFacts& facts, const std::vector<BetRecord>& bets,
                        int currentWeek);

// Won - Lost - Vig of a place, single precision.
float YtdNet(const YtdSums& sums, int place);

// The report's nine lines (element k - 1 is line k): title, subtitle, the two heading
// lines, the rows "Team ", "Under" and "Over ", the rule and the total line. The
// rows 5 to 9 are 54 characters long, their columns ending at the same places.
std::vector<std::string> YearToDateLines(const YtdSums& sums);

}  // namespace gs
