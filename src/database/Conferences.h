// The conferences of the tracked teams come from the season (SeasonFacts::conferences, in
// the order the turnover standings list them). The 1996 season's nine have fixed windows
// in the turnover standings, made for the number of members each had then.
#pragma once

#include <array>

#include "core/SeasonFacts.h"

namespace gs {

// The members of the 1996 season's conferences 1..9 (Atlantic Coast .. Western Athletic)
// that the turnover standings' fixed windows were made for, at index code - 1.
inline constexpr std::array<int, 9> kOriginalConferenceSizes = {9, 7, 11, 12, 4, 2, 10, 12, 13};

// The member count a conference's fixed turnover window was made for, or 0 when its window
// is sized from its members: a season of another geometry has no fixed windows.
inline int FixedConferenceSize(const SeasonFacts& facts, int code) {
  if (facts.hasFactsFile || code < 1 || code > static_cast<int>(kOriginalConferenceSizes.size()))
    return 0;
  return kOriginalConferenceSizes[static_cast<std::size_t>(code - 1)];
}

}  // namespace gs
