#include <gtest/gtest.h>

#include "database/SeasonCalendar.h"

namespace gs {
namespace {

// "Last Year's Stats" starts on before week 7 by the season's own numbers: stored weeks 1
// to 6 of a season of weeks 1..15, stored weeks 1 to 7 (weeks 0 to 6) of a season with a
// week 0; never in the postseason.
TEST(SeasonCalendar, LastYearStatsStartOnBeforeTheSeasonsWeek7) {
  const SeasonFacts sample;  // 1996: weeks 1..15
  SeasonFacts weekZero;
  weekZero.year = 2021;
  weekZero.weeks = 16;
  weekZero.firstWeek = 0;  // stored week 1 is week 0
  struct Case {
    const SeasonFacts& facts;
    int storedWeek;
    bool on;
  };
  const Case cases[] = {
      {sample, 1, true},    {sample, 6, true},     {sample, 7, false},
      {sample, 15, false},  {sample, 16, false},                         // 16: the postseason
      {weekZero, 1, true},  {weekZero, 2, true},   {weekZero, 7, true},  // weeks 0, 1, 6
      {weekZero, 8, false}, {weekZero, 16, false}, {weekZero, 17, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LastYearStatsAtStart(c.facts, c.storedWeek), c.on)
        << c.facts.year << " stored week " << c.storedWeek;
}

}  // namespace
}  // namespace gs
