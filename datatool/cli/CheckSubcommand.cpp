/*
 * Declares the check command, whose one argument is kept in a shared string until the returned
 * function runs.
 */
#include <iostream>
#include <memory>

#include "datatool/Commands.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpCheck(CLI::App& command) {
  auto directory = std::make_shared<std::string>();
  command.description(
      "Check a directory of data files and its picks and bets files (a damaged record is left "
      "out of every report and total); report every problem one a line and exit 1 if there "
      "is any.");
  command.add_option("DIR", *directory, "Directory of the data files")->required();
  // The problems are this command's result, so they go to standard output rather than to the error
  // stream.
  return [directory] { return CheckCommand(*directory, std::cout); };
}

}  // namespace gs::datatool
