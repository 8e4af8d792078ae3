// The public game ids of a season folder's GAME_IDS.CSV (written by `season`), read into the
// stored games they name, so that an export row that names its game only by id finds it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "core/Diagnostics.h"
#include "imports/SeasonRows.h"

namespace gs {

// The public game ids of the stored games (id,week,bowl,away_team,home_team; week or bowl
// blank), so that a team statistics export, which names its games only by id, finds them.
inline constexpr const char* kGameIdsFile = "GAME_IDS.CSV";

// (stored week, visitor, home) of a regular-season game.
using StoredGameKey = std::tuple<int, int, int>;

// By id: the game of the current season's schedule it names, or nullopt for a postseason
// game. None without the file; a row whose game the schedule lacks is left out, a team name
// that names more than one team is reported with file, line and column.
std::map<std::string, std::optional<StoredGameKey>> ReadGameIds(
    const std::filesystem::path& directory, const ImportSeason& season, Diagnostics& diagnostics);

}  // namespace gs
