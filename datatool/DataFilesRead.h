// Reading a directory of data files back into the season model (for the dump). Every
// file is read through the same layouts as the program reads it; damaged contents are
// taken as they are, within the layout, so that the dump shows them.
#pragma once

#include <filesystem>
#include <optional>

#include "datatool/Diagnostics.h"
#include "datatool/SeasonData.h"
#include "datatool/TotalsFile.h"

namespace gs::datatool {

// The games of one season, one row per game: a game between two tracked teams whose two
// copies agree gives one row; copies that differ in their results give one row per copy
// (copyOf set); a copy without its partner gives a row for that copy alone.
std::vector<GameRow> ReadSeasonGames(const std::filesystem::path& directory, Season season);

// nullopt (with the missing files reported) unless all six data files are there; a faulty
// TOTALS.CSV is reported and, unless its faulty rows are only left out, nullopt too.
std::optional<SeasonData> ReadDataFiles(const std::filesystem::path& directory,
                                        Diagnostics& diagnostics,
                                        FaultyTotals faultyTotals = FaultyTotals::RefuseAll);

}  // namespace gs::datatool
