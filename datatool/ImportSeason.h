// What the commands on a season folder share: the folder read as the program reads it, the
// team matcher with the folder's alias table, and the report of their problems.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "core/Diagnostics.h"
#include "imports/SeasonRows.h"

namespace gs::datatool {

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

// Reads the season folder and its alias table (aliases, or ALIASES.CSV of the folder when
// there is one). nullptr, with the problems reported, when either cannot be read.
std::unique_ptr<ImportSeason> LoadImportSeason(const std::filesystem::path& directory,
                                               const std::optional<std::filesystem::path>& aliases,
                                               Diagnostics& diagnostics);

}  // namespace gs::datatool
