// Text forms of the values the sources hold: spreads, week dates and team references.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "imports/SeasonData.h"
#include "imports/TeamNames.h"

namespace gs::datatool {

// A spread in points for the home team with at most one decimal ("-7", "3.5"), or "NL" for
// no line (stored 1000). Written back the same way: 1000 as "NL", anything else as points.
std::optional<int> ParseSpread(std::string_view text);
std::string SpreadText(int tenths);

// True when six characters are the digits of a real date YYMMDD (the two-digit year read
// as 1950..2049).
bool IsStoredDate(std::string_view field);
// "1996-09-07" to the stored "960907"; nullopt unless it is a real date in 1950..2049.
std::optional<std::string> StoredDateOf(std::string_view iso);
// The stored field as an ISO date; a field that is no date is given as it is (in UTF-8).
std::string IsoDateOf(std::string_view field);

}  // namespace gs::datatool
