// Data > Import Data: the results of IMPORT.CSV in the season folder imported through the
// data tool's own import of results, and a window that lists what was entered and what was
// refused.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/ScreenState.h"
#include "imports/ResultsImport.h"

namespace gs {

// The file Import Data reads from the season folder.
inline constexpr const char* kImportFileName = "IMPORT.CSV";

struct ImportDataResult {
  enum class Outcome {
    NoFile,    // the folder has no IMPORT.CSV
    Imported,  // every row was sound and the games were entered
    Refused,   // rows were faulty: nothing was written
    Failed,    // the file could not be read or the new files not put in place
  };
  Outcome outcome = Outcome::NoFile;
  std::vector<std::string> lines;  // what the window lists (UTF-8)
  bool fileDeleted = false;
};

// Imports IMPORT.CSV of folder. With deleteFile the file is deleted after a clean import,
// and only then; a refused or failed import leaves it for correcting. progress is told how
// far the reading has come.
ImportDataResult ImportDataFile(const std::filesystem::path& folder, bool deleteFile,
                                const ImportProgress& progress = {});

// The lines in code page 437, each cut into pieces of at most width characters (at a blank
// where there is one), an empty line kept.
std::vector<std::string> WrapLines(const std::vector<std::string>& utf8Lines, std::size_t width);

// The report window: Up, Down, PgUp, PgDn, Home and End scroll its lines; any other key
// (Esc, Enter) or the right mouse button closes it, and the screen is as before.
void ShowImportReport(ScreenState& screen, const std::vector<std::string>& utf8Lines);

}  // namespace gs
