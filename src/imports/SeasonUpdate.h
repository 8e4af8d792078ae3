// Keeping a season current from the public exports in one all-or-nothing step: any mix of
// games exports, team statistics exports and lines exports of the season
// (docs/import-formats.md, `update`). A played game with both teams' figures is entered
// into every stored copy through the same call as the data entry form, and the week's bets
// and picks it decides are graded; a game not yet played, or without both teams' figures
// yet, is left out and counted; one already entered with the same figures is left alone;
// one entered with other figures, or any other contradiction of the schedule, is refused
// with file, line and column, and then nothing is written. Lines replace the spread (in the
// game files) and the totals (TOTALS.CSV) of games without a result, never of a played one.
// The data tool's `update` and the program's Import Data both update here.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "core/Diagnostics.h"
#include "core/StagedFiles.h"
#include "imports/GameIds.h"
#include "imports/ProviderChoice.h"
#include "imports/SeasonRows.h"

namespace gs {

// The order of line providers a season takes when none is given: one line, the names
// comma-separated, as `season --provider` wrote it.
inline constexpr const char* kProvidersFile = "PROVIDERS.TXT";

struct UpdateOptions {
  ProviderChoice providers;  // empty: the order of the folder's PROVIDERS.TXT, if any
  bool dryRun = false;
};

struct UpdateCounts {
  int entered = 0;  // games entered
  int betsGraded = 0, picksScored = 0;
  int same = 0;               // entered before with the same figures
  int unplayed = 0;           // without a score or figures yet
  int withoutStatistics = 0;  // a score, but not both teams' figures
  int untracked = 0;          // games of teams the season does not track
  int postseason = 0;         // postseason rows: their results are entered on the bowl screen
  int linesChanged = 0, linesUnchanged = 0, linesOfPlayedGames = 0;
  int refused = 0;  // problems found

  int LeftOut() const { return unplayed + withoutStatistics + untracked + postseason; }
};

enum class UpdateOutcome {
  Updated,  // every sound change made (or, on a dry run, listed); the files put in place
  Refused,  // something contradicted the season; nothing was written
  Failed,   // a file could not be read, or the new files could not be written
};

// Updates the season folder directory, whose teams and schedule season holds, from the
// files: each change made (or that would be) is a line to out, then the counts.
UpdateOutcome UpdateSeason(const ImportSeason& season,
                           const std::vector<std::filesystem::path>& files,
                           const std::filesystem::path& directory, const UpdateOptions& options,
                           std::ostream& out, Diagnostics& diagnostics,
                           StagingInterrupts& interrupts = NoStagingInterrupts());

// The provider order of a season folder's PROVIDERS.TXT (none without the file).
ProviderChoice StoredProviders(const std::filesystem::path& directory);

// The counts' lines as `update` and Import Data print them.
std::string UpdateSummary(const UpdateCounts& counts, bool dryRun);

}  // namespace gs
