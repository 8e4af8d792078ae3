// A folder without a season: started where none of the files that start-up needs is
// found, the program says how to build a season instead of showing the error box about
// the first missing file (which stays for a folder that lacks only some of them).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/SeasonFacts.h"

namespace gs {

// The files start-up requires for a season, in the order it looks for them.
std::vector<std::string> StartupFiles(const SeasonFacts& facts);

// True when the folder holds none of the files that start-up requires for the season it
// was looked for (FindSeason).
bool HoldsNoSeason(const std::filesystem::path& folder, const SeasonFacts& facts = Season1996());

// Where the sample season's sources are for the program at programPath: beside an
// installed program, share/gridsage/sample under its prefix; for one run from its build
// folder, the sources it was built from.
std::filesystem::path SampleSourcesFor(const std::filesystem::path& programPath);

// The one screen that explains how to build a season and start on it, lines of at most
// 80 characters (but for long paths), for the folder, the sample sources and the folder
// of the programs given.
// The files named are the ones start-up looked for.
std::string NoSeasonText(const std::filesystem::path& folder,
                         const std::filesystem::path& sampleSources,
                         const std::filesystem::path& programs,
                         const SeasonFacts& facts = Season1996());

}  // namespace gs
