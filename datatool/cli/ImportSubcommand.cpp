/*
 * Registers the nested import commands at setup and later runs the parsed one; the returned
 * callable's shared pointer keeps their runners alive.
 */
#include <memory>

#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpImport(CLI::App& command) {
  command.description("Import results or lines from CSV files.");
  auto imports = std::make_shared<Subcommands>(command, ImportSubcommands());
  return [imports] { return imports->RunParsed(); };
}

}  // namespace gs::datatool
