/*
 * Declares the options of the lines import and returns the function that runs it. Some options
 * write straight into LinesImportOptions; the sign and the alias table arrive as texts and are
 * converted when the command runs.
 */
#include <iostream>
#include <memory>

#include "datatool/LinesImport.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpImportLines(CLI::App& command) {
  struct Values {
    std::string file, directory, sign, aliases;
    LinesImportOptions lines;
  };
  auto values = std::make_shared<Values>();
  command.description(std::string("Import point spreads and over/under lines into a season "
                                  "folder; nothing is written unless every row is sound. ") +
                      kLinesColumnsHelp);
  command.add_option("FILE", values->file, "The CSV file of lines")->required();
  command.add_option("DIR", values->directory, "The season folder")->required();
  // The comma splits one argument into a list and keeps its order, which is the priority: "a,b"
  // tries a before b.
  command
      .add_option("--provider", values->lines.providers,
                  "Providers in order of priority, comma-separated: the first one with a line "
                  "for a game wins")
      ->delimiter(',');
  command
      .add_option("--sign", values->sign,
                  "home-negative (the spread is the home team's handicap, -7 = home gives 7) or "
                  "home-positive (7 = home gives 7); by default the header's column tells")
      ->check(CLI::IsMember({"home-negative", "home-positive"}));
  command.add_option("--aliases", values->aliases,
                     "The alias table of team names (default: ALIASES.CSV in DIR)");
  command.add_flag("--dry-run", values->lines.dryRun, "Print what would change and write nothing");
  return [values] {
    // Without --sign the option stays unset and the header decides. The check has limited the text
    // to two words, so what isn't home-negative is home-positive.
    if (!values->sign.empty())
      values->lines.sign =
          values->sign == "home-negative" ? SpreadSign::HomeNegative : SpreadSign::HomePositive;
    // Set only when given, which leaves the default table in force otherwise.
    if (!values->aliases.empty()) values->lines.aliases = values->aliases;
    return ImportLinesCommand(values->file, values->directory, values->lines, std::cout, std::cerr);
  };
}

}  // namespace gs::datatool
