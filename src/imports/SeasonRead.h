// Reading what an import needs of a season folder: its teams and the games of both seasons,
// through the same layouts as the program reads them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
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

// The season of the folder for an import (the program's Import Data and the data tool's
// imports alike), after finishing or undoing what an interrupted write left there: the
// teams, the games of both seasons, and the matcher of the alias table (aliases when given,
// else the folder's ALIASES.CSV when it has one). nullptr, with the problems reported, when
// a file it reads (SCHED96C.DAT, STATS95C.DAT, TEAMS96C.DAT) is missing or an alias table
// has a bad row. The help files and the opening screen play no part in an import.
std::unique_ptr<ImportSeason> ReadImportSeason(
    const std::filesystem::path& directory, Diagnostics& diagnostics,
    const std::optional<std::filesystem::path>& aliases = std::nullopt);

}  // namespace gs
