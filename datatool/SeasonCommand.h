// gridsage-data season: a new season folder made from the public data exports, through the
// same build as `build` (docs/import-formats.md).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace gs::datatool {

struct SeasonExports {
  std::filesystem::path games;
  std::optional<std::filesystem::path> teamStats, lines, previousGames, previousTeamStats;
  std::vector<std::string> track;      // conferences, teams, divisions; empty: every FBS team
  std::vector<std::string> providers;  // of the lines, in order of priority
  bool force = false;                  // replace a season already in the folder
};

// Reads the exports, makes the season and builds it into folder. What it made goes to out,
// problems to err; 0 on success, 1 on any problem (and then nothing is written).
int SeasonCommand(const std::filesystem::path& folder, const SeasonExports& exports,
                  std::ostream& out, std::ostream& err);

}  // namespace gs::datatool
