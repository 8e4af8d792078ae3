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
#include "imports/SeasonUpdate.h"

namespace gs::datatool {

std::vector<SourceText> PublicSources(const PublicSeason& season);

// The game id table of the season, the text of GAME_IDS.CSV.
std::string GameIdsText(const PublicSeason& season);

}  // namespace gs::datatool
