/*
 * Declares the build command's arguments and returns the function that passes them to BuildCommand
 * once they are parsed.
 */
#include <iostream>
#include <memory>

#include "datatool/Commands.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpBuild(CLI::App& command) {
  struct Values {
    std::string source, out;
    bool force = false;
  };
  // Shared with the returned function, since the arguments are filled in after this one ends.
  auto values = std::make_shared<Values>();
  command.description(
      "Build the season's data files from the sources: SCHED96C.DAT, STATS95C.DAT, TEAMS96C.DAT, "
      "GSG_OPN.DAT, GSG.TXT and GSG.IDX for 1996; with season.csv named for its year, and "
      "GSG_SEAS.DAT.");
  // Positional arguments are filled in the order they are added, so SRC has to stay before OUT.
  command
      .add_option("SRC", values->source,
                  "Directory of the sources (CSV tables, help.txt, opening.txt)")
      ->required();
  command
      .add_option("OUT", values->out,
                  "Directory to write the data files into (created when missing)")
      ->required();
  command.add_flag("--force", values->force, "Replace the season that OUT already holds");
  return [values] { return BuildCommand(values->source, values->out, std::cerr, values->force); };
}

}  // namespace gs::datatool
