/*
 * Declares the command's arguments and options, which the parser fills into a shared Values, and
 * returns the callable that turns them into a WeekPicksOptions and runs the command. Setup happens
 * before parsing, so the values mean nothing until the callable runs.
 */
#include <iostream>
#include <memory>

#include "datatool/WeekPicks.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpPicks(CLI::App& command) {
  struct Values {
    std::string directory, csvFile, lastYear;
    WeekPicksOptions options;
  };
  // The options keep references into this object after the function has returned. A local would
  // dangle, so the callable shares ownership.
  auto values = std::make_shared<Values>();
  command.description(
      std::string("Rate every game of a week between tracked teams as the Picks screen rates "
                  "it, against the stored spread and the over/under of TOTALS.CSV, with the "
                  "settings of CONFIG.DAT: both methods' scores, the predicted margin and "
                  "total, the side and over/under picks and their edges. ") +
      kWeekPicksColumnsHelp);
  command.add_option("DIR", values->directory, "The season folder")->required();
  command.add_option("--week", values->options.week, "The week (1..15, 16 the bowls)")->required();
  command
      .add_option("--last-year", values->lastYear,
                  "Top a team's games up from the previous season (default: as the program "
                  "starts in that week, on before week 7)")
      ->check(CLI::IsMember({"on", "off"}));
  command.add_option("--csv", values->csvFile, "Write one row per game to this CSV file");
  return [values] {
    WeekPicksOptions options = values->options;
    // Without the option the override is left alone; "on" stores true and "off" false. IsMember
    // rejects other words, so no error case is needed.
    if (!values->lastYear.empty()) options.overrides.lastYear = values->lastYear == "on";
    if (!values->csvFile.empty()) options.csv = values->csvFile;
    return WeekPicksCommand(values->directory, options, std::cout, std::cerr);
  };
}

}  // namespace gs::datatool
