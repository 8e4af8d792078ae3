// What the two imports share: the season folder read as the program reads it, the team
// matcher with the folder's alias table, and the game a row of an imported file names.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "datatool/Csv.h"
#include "datatool/Diagnostics.h"
#include "datatool/SeasonData.h"
#include "datatool/TeamMatcher.h"

namespace gs::datatool {

// No season's file of results or lines comes near this; a larger file is refused unread.
inline constexpr std::int64_t kMaxImportBytes = std::int64_t{64} * 1024 * 1024;

// How an imported file's header is read: camelCase or snake_case, extra columns passed
// over, the size limit above.
inline constexpr CsvHeaderRule kImportHeaderRule{
    .normaliseNames = true, .ignoreUnknown = true, .maxBytes = kMaxImportBytes};

// The problems a command on a season folder finds, printed one a line when it ends.
class CommandReport {
 public:
  explicit CommandReport(std::ostream& err) : err_(&err) {}
  // Prints the problems and gives the exit status.
  int Finish(int status) const {
    diagnostics.Print(*err_);
    return status;
  }
  Diagnostics diagnostics;

 private:
  std::ostream* err_;
};

// The data files of a season folder, read as the program reads them, after finishing or
// undoing what an interrupted run of the tool left there.
std::optional<SeasonData> ReadSeasonFolder(const std::filesystem::path& directory,
                                           Diagnostics& diagnostics);

struct ImportSeason {
  explicit ImportSeason(SeasonData seasonData) : data(std::move(seasonData)), matcher(data) {}
  ImportSeason(const ImportSeason&) = delete;
  ImportSeason& operator=(const ImportSeason&) = delete;

  SeasonData data;
  TeamMatcher matcher;
};

// Reads the season folder and its alias table (aliases, or ALIASES.CSV of the folder when
// there is one). nullptr, with the problems reported, when either cannot be read.
std::unique_ptr<ImportSeason> LoadImportSeason(const std::filesystem::path& directory,
                                               const std::optional<std::filesystem::path>& aliases,
                                               Diagnostics& diagnostics);

// A game of one of the season folder's two seasons.
struct ScheduledGame {
  Season season = Season::CurrentSeason;
  int year = 0;
  int week = 0;
  int visitor = 0;
  int home = 0;
  const GameRow* row = nullptr;
};

// The season a row's "season" column names; another year is reported.
std::optional<Season> RowSeason(const CsvSource& csv, const CsvRow& row, bool previousAllowed);

// The scheduled game of a row with season, week, home_team and away_team columns. An
// unknown or ambiguous team, a season the folder does not hold, and a game that is not in
// the schedule (or is there with home and away the other way round) are reported.
std::optional<ScheduledGame> RowGame(const ImportSeason& season, const CsvSource& csv,
                                     const CsvRow& row, bool previousAllowed);

}  // namespace gs::datatool
