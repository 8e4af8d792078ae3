// The data tool's commands, called by its command line and by the tests. Each returns the
// exit status: 0 when it did its work, 1 when it found problems or could not write.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "datatool/Sample.h"

namespace gs::datatool {

// Reads the sources in source, checks them and writes the six data files into out. Nothing
// is written unless every source is sound, nor over a season already in out unless force
// is given; problems go to err one a line.
// Side files given are written with the data files, in the same all-or-nothing step.
int BuildCommand(const std::filesystem::path& source, const std::filesystem::path& out,
                 std::ostream& err, bool force = false,
                 const std::vector<std::pair<std::string, std::string>>& moreSideFiles = {});

// Checks the data files in directory as CheckCommand does and writes the sources they come
// from into out. Damaged files are reported and nothing is written, unless force is given:
// then what can be read is written, and the rows that build would refuse are named.
int DumpCommand(const std::filesystem::path& directory, const std::filesystem::path& out,
                std::ostream& err, bool force = false);

// Checks the data files in directory and its ledgers (LedgerCheck.h); every problem goes
// to report, one a line.
int CheckCommand(const std::filesystem::path& directory, std::ostream& report);

// Writes the simulated sample tables (the CSV sources) into source, and the shipped help
// topics and opening screen where the folder has none, so that it builds as it is.
int SampleCommand(const std::filesystem::path& source, const SampleOptions& options,
                  std::ostream& err, const std::optional<SampleSize>& size = std::nullopt);

}  // namespace gs::datatool
