#include <iostream>
#include <memory>
#include <optional>

#include "datatool/Export.h"
#include "datatool/cli/LinesOptions.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpExport(CLI::App& command) {
  struct Values {
    std::string directory, folder;
    std::optional<int> week;
    LinesOptionValues lines;
  };
  auto values = std::make_shared<Values>();
  command.description(std::string("Write the betting ledger of a season folder for a "
                                  "spreadsheet: bets.csv, picks.csv and results.csv, the dollar "
                                  "figures as the year-to-date report computes them. ") +
                      kExportColumnsHelp);
  command.add_option("DIR", values->directory, "The season folder")->required();
  command.add_option("--out", values->folder, "The folder to write into (default: DIR)");
  command
      .add_option("--week", values->week,
                  "The current week the year-to-date figures run to, as in the program (1..16 "
                  "in 1996, 16 the bowls); by default the bowls, the whole season")
      ->check(CLI::Range(1, kMaxWeeks + 1));
  AddLinesOptions(command, values->lines);
  return [values] {
    return ExportCommand(values->directory,
                         values->folder.empty() ? values->directory : values->folder, values->week,
                         std::cerr, values->lines.Source());
  };
}

}  // namespace gs::datatool
