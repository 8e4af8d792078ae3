// Importing point spreads and over/under lines from a CSV file of the public college
// football data sets into a season folder (docs/import-formats.md):
//   season,week,home_team,away_team,provider,spread,over_under[,spread_open,over_under_open]
// The spread is read in one of two sign conventions. In a "spread" column it is the home
// team's handicap, as the game files store it (-7: the home team gives 7 points); in a
// "spread_line" column it is the favourite's margin seen from the home side (7: the home
// team gives 7 points). The header says which; a --sign that contradicts it is refused,
// and a file with both columns needs --sign to say which one is meant.
//
// Of several providers' lines for one game, the first provider of the priority list that
// has a line wins (spread and total each on its own); without a list a game with the lines
// of two providers is refused. A blank line is no line: it never replaces a stored one.
// Spreads go into the game files (both copies of a game), totals into TOTALS.CSV; nothing
// is written unless every row is sound.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace gs::datatool {

enum class SpreadSign { HomeNegative, HomePositive };

struct LinesImportOptions {
  std::vector<std::string> providers;            // priority order; empty: one provider a game
  std::optional<SpreadSign> sign;                // as the header says when not given
  std::optional<std::filesystem::path> aliases;  // the season folder's ALIASES.CSV when not given
  bool dryRun = false;
};

// The columns of a lines file, for the command's help.
extern const char* const kLinesColumnsHelp;

// Imports the lines of file into the season folder directory. What changed (or would
// change, with dryRun) goes to out, problems to err; 0 on success, 1 on any problem.
int ImportLinesCommand(const std::filesystem::path& file, const std::filesystem::path& directory,
                       const LinesImportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gs::datatool
