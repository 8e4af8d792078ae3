// gridsage-data: builds, dumps and checks the data files of a Gridsage season.
#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "datatool/Backtest.h"
#include "datatool/Commands.h"
#include "datatool/Export.h"
#include "datatool/Interrupts.h"
#include "datatool/LinesImport.h"
#include "datatool/ResultsImport.h"

namespace {

// A command line the tool cannot use, as against a command that found problems (1).
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  using namespace gs::datatool;
  using gs::ResultsImportOptions;
  CLI::App app{"Builds, dumps and checks the data files of a Gridsage season."};
  app.require_subcommand(1);

  std::string source, out, directory;
  bool force = false;
  gs::datatool::SampleOptions sample;

  CLI::App* build = app.add_subcommand("build",
                                       "Build the season's data files (SCHED96C.DAT, STATS95C.DAT, "
                                       "TEAMS96C.DAT, GSG_OPN.DAT, GSG.TXT and GSG.IDX for 1996; "
                                       "named for the year of season.csv and with GSG_SEAS.DAT "
                                       "when the sources have one) from the sources.");
  build->add_option("SRC", source, "Directory of the sources (CSV tables, help.txt, opening.txt)")
      ->required();
  build->add_option("OUT", out, "Directory to write the data files into (created when missing)")
      ->required();
  build->add_flag("--force", force, "Replace the season that OUT already holds");

  CLI::App* dump =
      app.add_subcommand("dump", "Write the sources that a directory of data files comes from.");
  dump->add_option("DIR", directory, "Directory of the data files")->required();
  dump->add_option("OUT", out, "Directory to write the sources into (created when missing)")
      ->required();
  dump->add_flag("--force", force,
                 "Write what can be read of damaged data files, naming the suspect rows");

  CLI::App* check = app.add_subcommand("check",
                                       "Check a directory of data files; report every problem one "
                                       "a line and exit 1 if there is any.");
  check->add_option("DIR", directory, "Directory of the data files")->required();

  CLI::App* generate = app.add_subcommand("sample",
                                          "Write the CSV sources of the simulated sample season "
                                          "(the same seed gives the same season).");
  generate->add_option("SRC", source, "Directory to write the CSV sources into")->required();
  generate->add_option("--seed", sample.seed, "Seed of the simulation")->required();
  SampleSize size;
  CLI::Option* sampleYear =
      generate
          ->add_option("--year", size.year,
                       "The year of a season of its own geometry (with --teams; without both "
                       "the 1996 sample)")
          ->check(CLI::Range(gs::kFirstSeasonYear + 1, gs::kLastSeasonYear));
  CLI::Option* sampleTeams =
      generate->add_option("--teams", size.teams, "Its tracked teams, 81..160 (with --year)")
          ->check(CLI::Range(81, gs::kMaxTrackedTeams));
  sampleYear->needs(sampleTeams);
  sampleTeams->needs(sampleYear);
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
  importResults->add_option("--week", results.week, "Only this week's games (a week of the season)")
      ->check(CLI::Range(0, gs::kMaxWeeks));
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

  BacktestOptions backtest;
  std::string seasonName = "current", lastYear = "off", csvFile, svgFile;
  std::optional<int> games;
  std::optional<double> vigPercent;
  CLI::App* backtestCommand = app.add_subcommand(
      "backtest",
      "Replay the rating week by week over a season's entered games, each week from the games "
      "before it, and grade its side and over/under picks against the stored spreads and the "
      "totals of TOTALS.CSV: won, lost, pushed, ATS %, the margin over break-even and the ROI "
      "of one unit a play, per week, in total and per edge tier (0-3, 3-7, 7+ points), for the "
      "pick when both methods agree and for each method alone. --csv columns: week, "
      "away_team, home_team, spread, over_under, away_points, home_points, the two methods' "
      "scores, predicted_total, and per pick its side, result and edge.");
  backtestCommand->add_option("DIR", directory, "The season folder")->required();
  backtestCommand->add_option("--season", seasonName, "previous or current")
      ->check(CLI::IsMember({"previous", "current"}))
      ->capture_default_str();
  backtestCommand
      ->add_option("--games", games,
                   "Previous games used, 4..11 (default: CONFIG.DAT's setting, else 11)")
      ->check(CLI::Range(4, 11));
  backtestCommand
      ->add_option("--last-year", lastYear, "Top a team's games up from the previous season")
      ->check(CLI::IsMember({"on", "off"}))
      ->capture_default_str();
  backtestCommand
      ->add_option("--vig", vigPercent,
                   "Vigorish on lost bets in percent, 0..25 (default: CONFIG.DAT's, else 10)")
      ->check(CLI::Range(0.0, 25.0));
  backtestCommand->add_option("--csv", csvFile, "Write one row per game to this CSV file");
  backtestCommand->add_option("--svg", svgFile,
                              "Draw the cumulative units week by week into this SVG file");

  std::string exportFolder;
  std::optional<int> exportWeek;
  CLI::App* exportCommand = app.add_subcommand(
      "export",
      std::string("Write the betting ledger of a season folder for a spreadsheet: bets.csv, "
                  "picks.csv and results.csv, the dollar figures as the year-to-date report "
                  "computes them. ") +
          kExportColumnsHelp);
  exportCommand->add_option("DIR", directory, "The season folder")->required();
  exportCommand->add_option("--out", exportFolder, "The folder to write into (default: DIR)");
  exportCommand
      ->add_option("--week", exportWeek,
                   "The current week the year-to-date figures run to, as in the program "
                   "(1..16 in 1996); by default the bowls, the whole season")
      ->check(CLI::Range(1, gs::kMaxWeeks + 1));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kUsageError;
  }
  CatchInterrupts();
  if (*exportCommand)
    return ExportCommand(directory, exportFolder.empty() ? directory : exportFolder, exportWeek,
                         std::cerr);
  if (*backtestCommand) {
    const gs::Settings settings = ReadSeasonSettings(directory);
    backtest.season =
        seasonName == "previous" ? gs::Season::PreviousSeason : gs::Season::CurrentSeason;
    backtest.previousGames = games.value_or(settings.PreviousGamesUsed);
    backtest.lastYear = lastYear == "on";
    backtest.vig = vigPercent ? static_cast<int>(std::lround(*vigPercent * 10)) : settings.Vigorish;
    if (!csvFile.empty()) backtest.csv = csvFile;
    if (!svgFile.empty()) backtest.svg = svgFile;
    return BacktestCommand(directory, backtest, std::cout, std::cerr);
  }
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
  if (*build) return BuildCommand(source, out, std::cerr, force);
  if (*dump) return DumpCommand(directory, out, std::cerr, force);
  if (*check) return CheckCommand(directory, std::cout);
  return SampleCommand(source, sample, std::cerr,
                       sampleYear->count() > 0 ? std::optional<SampleSize>(size) : std::nullopt);
}
