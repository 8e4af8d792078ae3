/*
 * Declares the options of the results import and returns the function that runs it. The week and
 * the two flags are bound directly to ResultsImportOptions inside the shared values, while the
 * alias path is copied over when the command runs.
 */
#include <iostream>
#include <memory>

#include "datatool/ResultsImport.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpImportResults(CLI::App& command) {
  struct Values {
    std::string file, directory, aliases;
    ResultsImportOptions results;
  };
  auto values = std::make_shared<Values>();
  command.description(std::string("Import game results and team statistics into the current "
                                  "season, entering each game as the data entry form does and "
                                  "grading the week's bets and picks; nothing is written unless "
                                  "every row is sound. ") +
                      kResultsColumnsHelp);
  command.add_option("FILE", values->file, "The CSV file of results")->required();
  command.add_option("DIR", values->directory, "The season folder")->required();
  // The season isn't read yet while options are parsed, so this checks against fixed limits and
  // not against the season's own weeks. 0 is allowed for a season that starts with a week 0;
  // without the option the week stays as ResultsImportOptions sets it.
  command
      .add_option("--week", values->results.week,
                  "Only this week's games, by the season's numbers (1..15 in 1996)")
      ->check(CLI::Range(0, kMaxWeeks));
  command.add_flag("--dry-run", values->results.dryRun,
                   "Print what would be entered and graded and write nothing");
  command.add_flag("--skip-bad", values->results.skipBad,
                   "Leave out the games of faulty rows and enter the rest");
  command.add_option("--aliases", values->aliases,
                     "The alias table of team names (default: ALIASES.CSV in DIR)");
  return [values] {
    // An empty text means the option wasn't given, and the path is left alone.
    if (!values->aliases.empty()) values->results.aliases = values->aliases;
    return ImportResultsCommand(values->file, values->directory, values->results, std::cout,
                                std::cerr);
  };
}

}  // namespace gs::datatool
