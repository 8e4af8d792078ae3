// What the commands that rate and grade a season folder take from it besides its game
// files: each team's name as the sources write it, the over/under lines of one season by
// game, and the writing of an output file (--csv, --svg) all or nothing.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/Diagnostics.h"
#include "imports/SeasonData.h"

namespace gs::datatool {

// names[id] for every team id, empty at 0.
std::vector<std::string> TeamReferenceTable(const SeasonData& data);
// names[id], or "#id" for an id the table does not hold.
std::string TeamReference(const std::vector<std::string>& names, int id);

// The over/under lines of the season of year by (week, visitor, home), in tenths.
std::map<std::tuple<int, int, int>, int> OverUndersOf(const SeasonData& data, int year);

// Writes text to path as every output of the tool is written (OutputFiles.h); false, with
// the problem said, when it cannot.
bool WriteOutputFile(const std::filesystem::path& path, const std::string& text,
                     Diagnostics& diagnostics);

}  // namespace gs::datatool
