// Data > Import Data: the results of IMPORT.CSV in the season folder imported through the
// data tool's own import of results, or the public exports in the folder IMPORT through its
// own update, and a window that lists what was entered and what was refused.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/ScreenState.h"
#include "imports/ResultsImport.h"

namespace gs {

// The file Import Data reads from the season folder, and the folder of public data exports
// it reads instead (every CSV file in it, in one all-or-nothing update).
inline constexpr const char* kImportFileName = "IMPORT.CSV";
inline constexpr const char* kImportFolderName = "IMPORT";

struct ImportDataResult {
  enum class Outcome {
    NoFile,    // the folder has neither IMPORT.CSV nor IMPORT
    Imported,  // every row was sound and the games were entered
    Refused,   // rows were faulty: nothing was written
    Failed,    // the file could not be read or the new files not put in place
  };
  Outcome outcome = Outcome::NoFile;
  std::vector<std::string> lines;  // what the window lists (UTF-8)
  bool fileDeleted = false;
};

// Imports IMPORT.CSV of folder, or updates it from the CSV files of its folder IMPORT. With
// deleteFile the files are deleted after a clean import, and only then; a refused or failed
// import leaves them for correcting. progress is told how far the reading of IMPORT.CSV
// has come.
ImportDataResult ImportDataFile(const std::filesystem::path& folder, bool deleteFile,
                                const ImportProgress& progress = {});

// The lines in code page 437, each cut into pieces of at most width characters (at a blank
// where there is one), an empty line kept.
std::vector<std::string> WrapLines(const std::vector<std::string>& utf8Lines, std::size_t width);

// The report window: Up, Down, PgUp, PgDn, Home and End scroll its lines; any other key
// (Esc, Enter) or the right mouse button closes it, and the screen is as before.
void ShowImportReport(ScreenState& screen, const std::vector<std::string>& utf8Lines);

}  // namespace gs
