// gridsage-data update: the season folder kept current from the public exports in one
// all-or-nothing step (imports/SeasonUpdate.h).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "imports/SeasonUpdate.h"

namespace gs::datatool {

// Updates the season folder from the files; what changed (or would) goes to out, problems
// to err. 0 when nothing was refused, 1 otherwise (and then nothing was written).
int UpdateCommand(const std::filesystem::path& folder,
                  const std::vector<std::filesystem::path>& files, const UpdateOptions& options,
                  std::ostream& out, std::ostream& err);

}  // namespace gs::datatool
