// The sources of a season made from the public exports (imports/PublicSeason.h), in the
// tables `build` reads (docs/data-format.md): season.csv and conferences.csv with the year
// and the conferences, the teams, opponents, home-field advantages, weeks, both seasons'
// games, the postseason, the totals, the aliases of shortened names and the sample's help
// topics and opening screen. `season` builds them as `build` builds any sources.
#pragma once

#include <string>
#include <vector>

#include "datatool/Sources.h"
#include "imports/PublicSeason.h"

namespace gs::datatool {

// The public game ids of the stored games, for `update` to find the game a team
// statistics row names (id,week,bowl,away_team,home_team; week or bowl blank).
inline constexpr const char* kGameIdsFile = "GAME_IDS.CSV";

std::vector<SourceText> PublicSources(const PublicSeason& season);

// The game id table of the season, the text of GAME_IDS.CSV.
std::string GameIdsText(const PublicSeason& season);

}  // namespace gs::datatool
