/*
 * Converts between stored weeks, which count from 1, and the numbers a season prints, for output
 * and for command arguments.
 */
#include "datatool/WeekNumbers.h"

namespace gs::datatool {

std::string WeekNumberText(const SeasonFacts& facts, int storedWeek) {
  return std::to_string(facts.WeekLabel(storedWeek));
}

int StoredWeekOfNumber(const SeasonFacts& facts, int number) {
  // The bowls' number is matched first; the others go to WeekOfLabel.
  if (number == facts.WeekLabel(facts.BowlWeek())) return facts.BowlWeek();
  return facts.WeekOfLabel(number);
}

std::string WeekNumbersText(const SeasonFacts& facts) {
  return WeekNumberText(facts, 1) + ".." + WeekNumberText(facts, facts.weeks) + ", " +
         WeekNumberText(facts, facts.BowlWeek()) + " the bowls";
}

}  // namespace gs::datatool
