// The simulated sample season: the 80 tracked teams of 1996 in their conferences, 60
// further opponents, a made-up 15-week schedule for 1995 and 1996 dated on Saturdays, and
// simulated results and statistics for all of 1995 and the first weeks of 1996. Everything
// drawn at random comes from one generator seeded by the caller, so a seed always gives
// the same season.
#pragma once

#include <cstdint>
#include <optional>

#include "imports/SeasonData.h"

namespace gs::datatool {

struct SampleOptions {
  std::uint64_t seed = 1996;
  int weeksPlayed = 5;  // weeks of the current season that have results
};

// A season of the year with that many tracked teams (81..160) in eleven conferences and
// the independents, further opponents, a week 0 and 15 weeks more, 45 postseason games
// and neutral sites.
struct SampleSize {
  int year = 2021;
  int teams = 130;
};

// The tables of the sample (help topics and opening screen are left empty): without a size
// the 1996 sample.
SeasonData GenerateSample(const SampleOptions& options,
                          const std::optional<SampleSize>& size = std::nullopt);

// Day arithmetic for week dates: the ISO date n days after an ISO date.
std::string AddDays(const std::string& isoDate, int days);

}  // namespace gs::datatool
