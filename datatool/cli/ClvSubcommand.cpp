/*
 * Declares the command that reports closing-line value, and returns the function that runs it. The
 * options that choose the lines come from AddLinesOptions, which the export command uses too.
 */
#include <iostream>
#include <memory>

#include "datatool/Clv.h"
#include "datatool/cli/LinesOptions.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpClv(CLI::App& command) {
  struct Values {
    std::string directory, csvFile;
    LinesOptionValues lines;
  };
  auto values = std::make_shared<Values>();
  command.description(
      std::string("Closing-line value of the season's bets: per kind of bet and in total the "
                  "bets whose game has a closing line, the mean points gained against it, the "
                  "share that beat it and those whose move crossed 3 or 7; and the same for "
                  "the program's side picks made at the opening spread. ") +
      kClvColumnsHelp);
  command.add_option("DIR", values->directory, "The season folder")->required();
  // Binds to the lines member inside the shared Values, so it stays valid until parsing.
  AddLinesOptions(command, values->lines);
  command.add_option("--csv", values->csvFile, "Write one row per bet and pick to this CSV file");
  return [values] {
    ClvOptions options;
    // Source() is called here, not during set-up, because the values exist only after parsing.
    options.lines = values->lines.Source();
    if (!values->csvFile.empty()) options.csv = values->csvFile;
    return ClvCommand(values->directory, options, std::cout, std::cerr);
  };
}

}  // namespace gs::datatool
