/*
 * Wraps ImportResults as a command: locks the season folder, reads the season, runs the import and
 * turns its outcome into an exit code.
 */
#include "datatool/ResultsImport.h"

#include <memory>
#include <ostream>

#include "datatool/FileIo.h"
#include "datatool/ImportSeason.h"
#include "datatool/SeasonWriter.h"
#include "imports/SeasonRead.h"

namespace gs::datatool {

const char* const kResultsColumnsHelp =
    "Columns (a header row; snake_case or camelCase, other columns are passed over). Game rows: "
    "season, week, home_team, away_team, home_points, away_points, and id to join statistics "
    "to. Team statistics rows: game_id (or season and week), school (or team), home_away, "
    "points, rushing_yards, net_passing_yards, turnovers. One file may hold both.";
int ImportResultsCommand(const std::filesystem::path& file, const std::filesystem::path& directory,
                         const ResultsImportOptions& options, std::ostream& out,
                         std::ostream& err) {
  CommandReport report(err);
  Diagnostics& diagnostics = report.diagnostics;
  // Declared outside the if so that the lock lives until the function returns and covers both the
  // read and the import.
  std::optional<SeasonLock> lock;
  // A dry run skips the lock; otherwise failing to get it ends the command before the season is
  // read.
  if (!options.dryRun && !(lock = LockSeasonFolder(directory, "import results", diagnostics)))
    return report.Finish(1);
  std::unique_ptr<ImportSeason> season = ReadImportSeason(directory, diagnostics, options.aliases);
  if (!season) return report.Finish(1);
  switch (ImportResults(*season, file, directory, options, out, diagnostics, ToolInterrupts())) {
    case ResultsImportOutcome::Imported:
      return report.Finish(0);
    case ResultsImportOutcome::Failed:
      return report.Finish(1);
    // Refused leaves the switch because it alone adds a closing line.
    case ResultsImportOutcome::Refused:
      break;
  }
  // Counted before Finish; the closing line goes to err after it.
  const int problems = diagnostics.ErrorCount();
  report.Finish(1);
  err << NothingImportedText(problems) << "\n";
  return 1;
}

}  // namespace gs::datatool
