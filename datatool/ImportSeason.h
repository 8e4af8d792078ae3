// What the commands on a season folder share: the folder read as the program reads it and
// the report of their problems. The imports read it through ReadImportSeason
// (imports/SeasonRead.h), as the program's Import Data does.
#pragma once

#include <filesystem>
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

}  // namespace gs::datatool
