// The setups of gridsage-data's subcommands (see Subcommand.h), one file each, and the
// tables that list them in the order the help shows them.
#pragma once

#include <span>

#include "datatool/cli/Subcommand.h"

namespace gs::datatool {

SubcommandRun SetUpBuild(CLI::App& command);
SubcommandRun SetUpDump(CLI::App& command);
SubcommandRun SetUpCheck(CLI::App& command);
SubcommandRun SetUpSample(CLI::App& command);
SubcommandRun SetUpImport(CLI::App& command);
SubcommandRun SetUpImportResults(CLI::App& command);
SubcommandRun SetUpImportLines(CLI::App& command);
SubcommandRun SetUpBacktest(CLI::App& command);
SubcommandRun SetUpExport(CLI::App& command);
SubcommandRun SetUpSeason(CLI::App& command);
SubcommandRun SetUpUpdate(CLI::App& command);
SubcommandRun SetUpPicks(CLI::App& command);
SubcommandRun SetUpClv(CLI::App& command);

// The tool's subcommands, and those of its import command.
std::span<const Subcommand> ToolSubcommands();
std::span<const Subcommand> ImportSubcommands();

}  // namespace gs::datatool
