// gridsage-data: builds, dumps and checks the data files of a Gridsage season.
#include <CLI/CLI.hpp>
#include <iostream>

#include "datatool/Commands.h"
#include "datatool/LinesImport.h"
#include "datatool/ResultsImport.h"

int main(int argc, char** argv) {
  using namespace gs::datatool;
  CLI::App app{"Builds, dumps and checks the data files of a Gridsage season."};
  app.require_subcommand(1);

  std::string source, out, directory;
  gs::datatool::SampleOptions sample;

  CLI::App* build = app.add_subcommand("build",
                                       "Build SCHED96C.DAT, STATS95C.DAT, TEAMS96C.DAT, "
                                       "GSG_OPN.DAT, GSG.TXT and GSG.IDX from the sources.");
  build->add_option("SRC", source, "Directory of the sources (CSV tables, help.txt, opening.txt)")
      ->required();
  build->add_option("OUT", out, "Directory to write the data files into (created when missing)")
      ->required();

  CLI::App* dump =
      app.add_subcommand("dump", "Write the sources that a directory of data files comes from.");
  dump->add_option("DIR", directory, "Directory of the data files")->required();
  dump->add_option("OUT", out, "Directory to write the sources into (created when missing)")
      ->required();

  CLI::App* check = app.add_subcommand("check",
                                       "Check a directory of data files; report every problem one "
                                       "a line and exit 1 if there is any.");
  check->add_option("DIR", directory, "Directory of the data files")->required();

  CLI::App* generate = app.add_subcommand("sample",
                                          "Write the CSV sources of the simulated sample season "
                                          "(the same seed gives the same season).");
  generate->add_option("SRC", source, "Directory to write the CSV sources into")->required();
  generate->add_option("--seed", sample.seed, "Seed of the simulation")->required();
  generate
      ->add_option("--weeks-played", sample.weeksPlayed, "Weeks of the current season with results")
      ->check(CLI::Range(0, 15))
      ->capture_default_str();

  CLI::App* import = app.add_subcommand("import", "Import results or lines from CSV files.");
  import->require_subcommand(1);
  std::string file;
  LinesImportOptions lines;
  std::string sign, aliases;
  ResultsImportOptions results;
  CLI::App* importResults = import->add_subcommand(
      "results", std::string("Import game results and team statistics into the current season, "
                             "entering each game as the data entry form does and grading the "
                             "week's bets and picks; nothing is written unless every row is "
                             "sound. ") +
                     kResultsColumnsHelp);
  importResults->add_option("FILE", file, "The CSV file of results")->required();
  importResults->add_option("DIR", directory, "The season folder")->required();
  importResults->add_option("--week", results.week, "Only this week's games (1..15)")
      ->check(CLI::Range(1, 15));
  importResults->add_flag("--dry-run", results.dryRun,
                          "Print what would be entered and graded and write nothing");
  importResults->add_flag("--skip-bad", results.skipBad,
                          "Leave out the games of faulty rows and enter the rest");
  importResults->add_option("--aliases", aliases,
                            "The alias table of team names (default: ALIASES.CSV in DIR)");

  CLI::App* importLines = import->add_subcommand(
      "lines", std::string("Import point spreads and over/under lines into a season folder; "
                           "nothing is written unless every row is sound. ") +
                   kLinesColumnsHelp);
  importLines->add_option("FILE", file, "The CSV file of lines")->required();
  importLines->add_option("DIR", directory, "The season folder")->required();
  importLines
      ->add_option("--provider", lines.providers,
                   "Providers in order of priority, comma-separated: the first one with a line "
                   "for a game wins")
      ->delimiter(',');
  importLines
      ->add_option("--sign", sign,
                   "home-negative (the spread is the home team's handicap, -7 = home gives 7) or "
                   "home-positive (7 = home gives 7); by default the header's column tells")
      ->check(CLI::IsMember({"home-negative", "home-positive"}));
  importLines->add_option("--aliases", aliases,
                          "The alias table of team names (default: ALIASES.CSV in DIR)");
  importLines->add_flag("--dry-run", lines.dryRun, "Print what would change and write nothing");

  CLI11_PARSE(app, argc, argv);
  if (*importResults) {
    if (!aliases.empty()) results.aliases = aliases;
    return ImportResultsCommand(file, directory, results, std::cout, std::cerr);
  }
  if (*importLines) {
    if (!sign.empty())
      lines.sign = sign == "home-negative" ? SpreadSign::HomeNegative : SpreadSign::HomePositive;
    if (!aliases.empty()) lines.aliases = aliases;
    return ImportLinesCommand(file, directory, lines, std::cout, std::cerr);
  }
  if (*build) return BuildCommand(source, out, std::cerr);
  if (*dump) return DumpCommand(directory, out, std::cerr);
  if (*check) return CheckCommand(directory, std::cout);
  return SampleCommand(source, sample, std::cerr);
}
