// The data tool's "import results": the import of imports/ResultsImport.h into a season
// folder read whole, its problems printed one a line.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "imports/ResultsImport.h"

namespace gs::datatool {

// The columns of a results file, for the command's help.
extern const char* const kResultsColumnsHelp;

// Imports the results of file into the season folder directory; what was entered (or
// would be) goes to out, problems to err. 0 on success, 1 when anything was refused
// (with skipBad: only when nothing could be read at all).
int ImportResultsCommand(const std::filesystem::path& file, const std::filesystem::path& directory,
                         const ResultsImportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gs::datatool
