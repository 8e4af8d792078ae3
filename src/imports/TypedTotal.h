// The over/under line typed on the Picks screen, kept in TOTALS.CSV of the season folder
// (imports/TotalsFile.h) where the backtest finds it.
#pragma once

#include <filesystem>

#include "core/SeasonFacts.h"

namespace gs {

// Whether a file of totals can hold an over/under line (tenths): 0.1 to 199.9 points.
bool IsStorableTotal(int tenths);

// Stores the line typed for a regular-week game of the current season: the game's row gets
// the new line (its opening lines kept, its provider cleared, since the line is now the
// user's) or is added, and the file is replaced whole. false, with the file as it was, when
// the game is not in the schedule, the line is not storable, the folder's file has a faulty
// row (rewriting it would drop that row) or the write fails.
bool StoreTypedTotal(const std::filesystem::path& directory, const SeasonFacts& facts, int week,
                     int visitor, int home, int overUnder);

}  // namespace gs
