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
// when the games of bad rows are left out and the rest are entered. The data tool's
// "import results" and the program's Import Data both import here.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/Diagnostics.h"
#include "core/StagedFiles.h"
#include "imports/SeasonRows.h"

namespace gs {

// Told how far an import has come, 0..100 percent of its reading; false stops it, and
// nothing is written.
using ImportProgress = std::function<bool(int percent)>;

struct ResultsImportOptions {
  std::optional<int> week;  // only this week's games; a row of another week is a fault
  bool dryRun = false;
  bool skipBad = false;
  std::optional<std::filesystem::path> aliases;  // the season folder's ALIASES.CSV when not given
  ImportProgress progress;                       // none: not told
};

enum class ResultsImportOutcome {
  Imported,  // every sound game entered (or, on a dry run, listed); the files put in place
  Refused,   // rows were faulty and nothing was written
  Failed,    // the file could not be read, or the new files could not be written, or the
             // import was stopped
};

// Imports the results of file into the season folder directory, whose teams and schedule
// season holds: each game entered (or that would be) is a line to out, with a last line of
// counts; the problems go to diagnostics. The files change only on Imported.
ResultsImportOutcome ImportResults(const ImportSeason& season, const std::filesystem::path& file,
                                   const std::filesystem::path& directory,
                                   const ResultsImportOptions& options, std::ostream& out,
                                   Diagnostics& diagnostics,
                                   StagingInterrupts& interrupts = NoStagingInterrupts());

// The line that ends a refused import's problems: "nothing was imported: 2 problems".
std::string NothingImportedText(int problems);

}  // namespace gs
