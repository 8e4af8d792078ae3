// The closing-line value of a season's bets: per kind of bet and in total, the bets whose
// game has a closing line, the mean points gained against it, the share that beat it and
// those whose move crossed 3 or 7; and the same for the program's side picks, each made at
// the opening spread by the program's rating with the settings it would rate with.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "datatool/ClosingLines.h"
#include "datatool/RatingSettings.h"

namespace gs::datatool {

struct ClvOptions {
  LinesSource lines;
  RatingOverrides overrides;
  std::optional<std::filesystem::path> csv;
};

extern const char* const kClvColumnsHelp;

int ClvCommand(const std::filesystem::path& directory, const ClvOptions& options, std::ostream& out,
               std::ostream& err);

}  // namespace gs::datatool
