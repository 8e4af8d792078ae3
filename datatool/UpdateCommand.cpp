/*
 * Runs the update from lock to exit code: the folder is locked, the season read, and UpdateSeason
 * does the work and names the outcome.
 */
#include "datatool/UpdateCommand.h"

#include <ostream>

#include "datatool/FileIo.h"
#include "datatool/ImportSeason.h"
#include "datatool/SeasonWriter.h"
#include "imports/ResultsImport.h"
#include "imports/SeasonRead.h"

namespace gs::datatool {

int UpdateCommand(const std::filesystem::path& folder,
                  const std::vector<std::filesystem::path>& files, const UpdateOptions& options,
                  std::ostream& out, std::ostream& err) {
  CommandReport report(err);
  std::optional<SeasonLock> lock;
  // A dry run takes no lock. Otherwise the lock lives until the function returns, so it covers
  // both the reading and the writing.
  if (!options.dryRun && !(lock = LockSeasonFolder(folder, "update", report.diagnostics)))
    return report.Finish(1);
  std::unique_ptr<ImportSeason> season = ReadImportSeason(folder, report.diagnostics);
  if (!season) return report.Finish(1);
  const UpdateOutcome outcome =
      UpdateSeason(*season, files, folder, options, out, report.diagnostics, ToolInterrupts());
  if (outcome == UpdateOutcome::Updated) return report.Finish(0);
  report.Finish(1);
  // Outcomes other than Updated all exit with 1, but just a refusal adds this closing line.
  if (outcome == UpdateOutcome::Refused)
    err << NothingImportedText(report.diagnostics.ErrorCount()) << "\n";
  return 1;
}

}  // namespace gs::datatool
