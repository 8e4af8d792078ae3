/*
 * Adds up graded bets by kind and lays the sums out as a table. CountsToDate filters the bets,
 * AddUpYearToDate sorts their amounts into places and then fills the totals, and YearToDateLines
 * formats the finished sums. The table kRows drives both the totals and the printed rows, so the
 * two cover the same kinds of bet.
 */
#include "reports/YearToDate.h"

#include "core/NumberFormat.h"
#include "database/LedgerRules.h"

namespace gs {
namespace {

struct YtdRow {
  int place;
  const char* label;
};

constexpr YtdRow kRows[] = {
    {kYtdSidePlace, "Team "},
    {kYtdUnderPlace, "Under"},
    {kYtdOverPlace, "Over "},
};

constexpr const char* kAmountMask = "######,.##";
constexpr const char* kTotalMask = "$$######,.##";
constexpr const char* kNetMask = "+$$######,.##";

}  // namespace

// The place is computed from the enumerator's value, so changing those values would move sums away
// from the places listed in kRows.
int YtdPlace(BetType type) {
  switch (type) {
    case BetType::Side:
    case BetType::Under:
    case BetType::Over:
      return static_cast<int>(type) + 1;
    default:
      return -1;
  }
}

bool CountsToDate(const SeasonFacts& facts, const BetRecord& bet, int currentWeek) {
  return bet.result != BetResult::NotGraded && bet.week <= currentWeek && YtdPlace(bet.type) >= 0 &&
         IsSound(bet, facts);
}

float BetVigorish(const BetRecord& bet) {
  if (bet.result != BetResult::Lost) return 0.0f;
  // The product is taken whole (it can pass 16 bits) before the single-precision quotient.
  const long product = static_cast<long>(bet.amount) * bet.vig;
  return static_cast<float>(product) / 1000.0f;
}

float GradedDollars(const BetRecord& bet) {
  switch (bet.result) {
    case BetResult::Won:
      return static_cast<float>(bet.amount);
    case BetResult::Lost:
      // A lost bet of 200 with a vig of 100 costs 200 + 20, so the result is -220.
      return -(static_cast<float>(bet.amount) + BetVigorish(bet));
    default:
      return 0.0f;
  }
}

YtdSums AddUpYearToDate(const SeasonFacts& facts, const std::vector<BetRecord>& bets,
                        int currentWeek) {
  YtdSums sums;
  for (const BetRecord& bet : bets) {
    if (!CountsToDate(facts, bet, currentWeek)) continue;
    // The cast is valid because CountsToDate has already refused types whose place is -1.
    const auto place = static_cast<std::size_t>(YtdPlace(bet.type));
    if (bet.result == BetResult::Won) sums.Won[place] += static_cast<float>(bet.amount);
    if (bet.result == BetResult::Lost) {
      sums.Lost[place] += static_cast<float>(bet.amount);
      sums.Vig[place] += BetVigorish(bet);
    }
  }
  // Runs after all bets are added, since the totals are taken from the finished places. Pushes
  // pass the filter but add nothing.
  for (const YtdRow& row : kRows) {
    const auto place = static_cast<std::size_t>(row.place);
    sums.Won[kYtdTotalPlace] += sums.Won[place];
    sums.Lost[kYtdTotalPlace] += sums.Lost[place];
    sums.Vig[kYtdTotalPlace] += sums.Vig[place];
  }
  return sums;
}

float YtdNet(const YtdSums& sums, int place) {
  const auto p = static_cast<std::size_t>(place);
  // Vigorish comes off last; in single precision another grouping could round differently.
  const float wonLessLost = sums.Won[p] - sums.Lost[p];
  return wonLessLost - sums.Vig[p];
}

std::vector<std::string> YearToDateLines(const YtdSums& sums) {
  std::vector<std::string> lines = {
      std::string(29, ' ') + "Gridsage",
      std::string(26, ' ') + "Year To Date Betting Results",
      "            Won        Lost         Vig        Total",
      "            ---        ----         ---        -----",
  };
  for (const YtdRow& row : kRows) {
    const auto p = static_cast<std::size_t>(row.place);
    lines.push_back(std::string(row.label) + "  " + FormatNumber(sums.Won[p], kAmountMask) + "  " +
                    FormatNumber(sums.Lost[p], kAmountMask) + "  " +
                    FormatNumber(sums.Vig[p], kAmountMask) +
                    FormatNumber(YtdNet(sums, row.place), kNetMask));
  }
  lines.push_back("       ----------  ----------  ----------   ----------");
  const auto t = static_cast<std::size_t>(kYtdTotalPlace);
  // No blanks stand between these columns: the two dollar signs of each mask take the two places
  // that separate the amounts in the rows above. The total is read from its place as given, so the
  // sums must come from AddUpYearToDate.
  lines.push_back("Total" + FormatNumber(sums.Won[t], kTotalMask) +
                  FormatNumber(sums.Lost[t], kTotalMask) + FormatNumber(sums.Vig[t], kTotalMask) +
                  FormatNumber(YtdNet(sums, kYtdTotalPlace), kNetMask));
  return lines;
}

}  // namespace gs
