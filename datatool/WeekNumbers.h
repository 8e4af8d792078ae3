// The weeks as every output of the data tool names them: by the season's own numbers (a
// season may start with a week 0, stored as week 1), the postseason as the week after the
// last. Commands that take a week take it in the same numbers.
#pragma once

#include <string>

#include "core/SeasonFacts.h"

namespace gs::datatool {

// The season's number of stored week w (the bowls' week included), as a text.
std::string WeekNumberText(const SeasonFacts& facts, int storedWeek);

// The stored week of the season's week number n, the bowls' number included; 0 when the
// season has no such week.
int StoredWeekOfNumber(const SeasonFacts& facts, int number);

// The season's week numbers for a message: "1..15, 16 the bowls".
std::string WeekNumbersText(const SeasonFacts& facts);

}  // namespace gs::datatool
