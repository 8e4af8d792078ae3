/*
 * Declares the options of the ledger export and returns the function that runs it. The parsed
 * values live in a shared object, and the returned function fills in the defaults that depend on
 * other options.
 */
#include <iostream>
#include <memory>
#include <optional>

#include "datatool/Export.h"
#include "datatool/cli/LinesOptions.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpExport(CLI::App& command) {
  struct Values {
    std::string directory, folder, svg;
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
  // The range runs from 0, for a season that starts with a week 0, to one past kMaxWeeks, for the
  // bowls. Left out, the week stays empty.
  command
      .add_option("--week", values->week,
                  "The current week the year-to-date figures run to, as in the program and as "
                  "the season numbers its weeks (1..15 in 1996, 16 the bowls); by default the "
                  "bowls, the whole season")
      ->check(CLI::Range(0, kMaxWeeks + 1));
  AddLinesOptions(command, values->lines);
  command.add_option("--svg", values->svg,
                     "Draw the ledger's running result in dollars week by week, with the "
                     "break-even line, into this SVG file");
  return [values] {
    // An empty --out falls back to DIR. An empty --svg has to become nullopt, since an empty path
    // would still count as a file to write.
    return ExportCommand(
        values->directory, values->folder.empty() ? values->directory : values->folder,
        values->week, std::cerr, values->lines.Source(),
        values->svg.empty() ? std::nullopt : std::optional<std::filesystem::path>(values->svg));
  };
}

}  // namespace gs::datatool
