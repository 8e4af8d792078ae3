// The over/under lines of a season's games. The game files have no room for them, so they
// are kept beside them in a side file of the season folder, TOTALS.CSV, which the lines
// import and the Picks screen write and the backtest reads; the sample's come from the
// source totals.csv. Both
// have the same columns (docs/import-formats.md):
//   season,week,away_team,home_team,over_under,spread_open,over_under_open,provider
// Teams are written as in schedule.csv; the lines in points with at most one decimal; the
// opening lines and the provider may be blank.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Csv.h"
#include "core/Diagnostics.h"
#include "core/SeasonFiles.h"
#include "imports/SeasonData.h"
#include "imports/SeasonRows.h"

namespace gs {

inline constexpr const char* kTotalsSource = "totals.csv";

// What a faulty row of a totals file does to the whole: it is refused (a build), or only
// that row is left out (the dump of a damaged season, which writes what can be read).
enum class FaultyTotals { RefuseAll, LeaveOut };

// Reads a totals file; a missing file is no totals. Every bad field is reported; a game
// named twice, or one not in its season's schedule, too. nullopt when anything was wrong,
// unless the faulty rows are only left out.
std::optional<std::vector<TotalLine>> ReadTotals(const std::filesystem::path& path,
                                                 const SeasonData& data, Diagnostics& diagnostics,
                                                 FaultyTotals faulty = FaultyTotals::RefuseAll);

// The text of a totals file, in season, week and team order.
std::string TotalsText(std::vector<TotalLine> totals, const SeasonData& data);

}  // namespace gs
