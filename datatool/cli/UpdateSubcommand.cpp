/*
 * Takes a season folder and a list of export files, and passes them to UpdateCommand once the
 * parse has filled the shared Values. The files go on in the order given, with no kind attached to
 * them here.
 */
#include <iostream>
#include <memory>

#include "datatool/UpdateCommand.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpUpdate(CLI::App& command) {
  struct Values {
    std::string folder;
    std::vector<std::string> files;
    UpdateOptions options;
  };
  auto values = std::make_shared<Values>();
  command.description(
      "Bring a season folder up to date from any mix of the public games, team game "
      "statistics and betting lines exports, all of it or nothing: played games with both "
      "teams' statistics are entered and graded, lines set for games not yet played.");
  // Positional arguments are filled in the order they are declared, so FOLDER must come before
  // FILE, which takes the rest. Being required, FILE receives at least one path.
  command.add_option("FOLDER", values->folder, "The season folder")->required();
  command.add_option("FILE", values->files, "The exports (CSV)")->required();
  command
      .add_option("--provider", values->options.providers.providers,
                  "Line providers in order of priority, comma-separated: the first one with a "
                  "line for a game wins")
      ->delimiter(',');
  command.add_flag("--dry-run", values->options.dryRun,
                   "Print what would change and write nothing");
  return [values] {
    // The parser filled strings, while the command takes paths, so the list is converted here,
    // after the parse.
    std::vector<std::filesystem::path> files(values->files.begin(), values->files.end());
    return UpdateCommand(values->folder, files, values->options, std::cout, std::cerr);
  };
}

}  // namespace gs::datatool
