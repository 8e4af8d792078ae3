// Importing game results and team statistics from a CSV file of the public college
// football data sets into the current season (docs/import-formats.md). A file may hold
// game rows, team statistics rows, or both:
//   games:      season, week, home_team, away_team, home_points, away_points [, id]
//   statistics: game_id or season and week, school (or team), home_away, points,
//               rushing_yards, net_passing_yards, turnovers
// Each game is entered whole, all eight figures, into every stored copy through the same
// code as the data entry form, which also grades the week's bets and picks. Unknown or
// ambiguous teams, games not in the schedule, a game entered before with other figures,
// rows of another season or week, duplicates and incomplete games are reported with file,
// line and column; nothing is written unless every row is sound, unless skipBad is set,
// when the games of bad rows are left out and the rest are entered.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace gs::datatool {

struct ResultsImportOptions {
  std::optional<int> week;  // only this week's games; a row of another week is a fault
  bool dryRun = false;
  bool skipBad = false;
  std::optional<std::filesystem::path> aliases;  // the season folder's ALIASES.CSV when not given
};

// The columns of a results file, for the command's help.
extern const char* const kResultsColumnsHelp;

// Imports the results of file into the season folder directory; what was entered (or
// would be) goes to out, problems to err. 0 on success, 1 when anything was refused
// (with skipBad: only when nothing could be read at all).
int ImportResultsCommand(const std::filesystem::path& file, const std::filesystem::path& directory,
                         const ResultsImportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gs::datatool
