// A folder without a season: started where none of the files that start-up needs is
// found, the program says how to build a season instead of showing the error box about
// the first missing file (which stays for a folder that lacks only some of them).
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/SeasonFiles.h"

namespace gs {

// The files start-up requires, in the order it looks for them.
inline constexpr std::array<const char*, 5> kStartupFiles = {
    kScheduleFileName, kStatsFileName, kHelpIndexFileName, kOpeningScreenFileName, kTeamsFileName};

// True when the folder holds none of the files that start-up requires.
bool HoldsNoSeason(const std::filesystem::path& folder);

// Where the sample season's sources are for the program at programPath: beside an
// installed program, share/gridsage/sample under its prefix; for one run from its build
// folder, the sources it was built from.
std::filesystem::path SampleSourcesFor(const std::filesystem::path& programPath);

// The one screen that explains how to build a season and start on it, lines of at most
// 80 characters (but for long paths), for the folder, the sample sources and the folder
// of the programs given.
std::string NoSeasonText(const std::filesystem::path& folder,
                         const std::filesystem::path& sampleSources,
                         const std::filesystem::path& programs);

}  // namespace gs
