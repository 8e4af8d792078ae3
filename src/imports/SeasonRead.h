// Reading what an import needs of a season folder: its teams and the games of both seasons,
// through the same layouts as the program reads them.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "core/Diagnostics.h"
#include "imports/SeasonData.h"
#include "imports/SeasonRows.h"

namespace gs {

// The games of one season, one row per game: a game between two tracked teams whose two
// copies agree gives one row; copies that differ in their results give one row per copy
// (copyOf set); a copy without its partner gives a row for that copy alone.
std::vector<GameRow> ReadSeasonGames(const std::filesystem::path& directory,
                                     const SeasonFacts& facts, Season season);

// The teams' names and both seasons' games of the folder into data.
void ReadTeamsAndGames(const std::filesystem::path& directory, const SeasonFacts& facts,
                       SeasonData& data);

// The season of the folder for a results import, after finishing or undoing what an
// interrupted write left there: its teams and games and the matcher of its ALIASES.CSV.
// nullptr, with the problems reported, when the schedule or the team file is missing or
// the alias table has a bad row.
std::unique_ptr<ImportSeason> ReadImportSeason(const std::filesystem::path& directory,
                                               Diagnostics& diagnostics);

}  // namespace gs
