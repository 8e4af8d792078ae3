// The options that say where a command takes its closing lines from: lines export files,
// the providers to take them from, and the alias table of team names.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "datatool/ClosingLines.h"

namespace gs::datatool {

struct LinesOptionValues {
  std::vector<std::string> files, providers;
  std::string aliases;

  LinesSource Source() const;
};

void AddLinesOptions(CLI::App& command, LinesOptionValues& values);

}  // namespace gs::datatool
