/*
 * Declares the options of the backtest command and returns the function that runs it. Parsing
 * happens after SetUpBacktest has returned, so the options write into a shared Values object that
 * the returned function keeps alive. That function turns the parsed texts into BacktestOptions,
 * leaving unset what the user didn't give so that the defaults are settled later.
 */
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "datatool/Backtest.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpBacktest(CLI::App& command) {
  struct Values {
    std::vector<std::string> directories;
    std::string seasonName = "current", lastYear, csvFile, svgFile;
    std::optional<int> games;
    std::optional<double> vigPercent;
  };
  // CLI11 holds references to these members until it parses; as plain locals they would be gone by
  // then.
  auto values = std::make_shared<Values>();
  command.description(
      "Replay the rating week by week over the entered games of one or more seasons, each "
      "week from the games before it, as the program rates with each folder's CONFIG.DAT, and "
      "grade its side and over/under picks against the stored spreads and the totals of "
      "TOTALS.CSV: won, lost, pushed, ATS %, the margin over break-even and the ROI of one "
      "unit a play, per week, in total and per edge tier (0-3, 3-7, 7+ points), for the pick "
      "when both methods agree and for each method alone, with the closing-line value of each "
      "kind's picks made at the opening line; each season, then all of them together. --csv "
      "columns: (season, with several folders,) week, away_team, home_team, spread, "
      "over_under, away_points, home_points, the two methods' scores, predicted_total, and per "
      "pick its side, result and edge.");
  command.add_option("DIR", values->directories, "The season folders")->required();
  command.add_option("--season", values->seasonName, "previous or current")
      ->check(CLI::IsMember({"previous", "current"}))
      ->capture_default_str();
  // Stays empty when not given, which is how the configured number remains in force.
  command
      .add_option("--games", values->games,
                  "Previous games used, 4..11 (default: CONFIG.DAT's setting, else 11)")
      ->check(CLI::Range(4, 11));
  // A text rather than a flag because there are three cases: on, off, and not given.
  command
      .add_option("--last-year", values->lastYear,
                  "Top a team's games up from the previous season in every week (default: as "
                  "the program starts in each week, on before week 7)")
      ->check(CLI::IsMember({"on", "off"}));
  command
      .add_option("--vig", values->vigPercent,
                  "Vigorish on lost bets in percent, 0..25 (default: CONFIG.DAT's, else 10)")
      ->check(CLI::Range(0.0, 25.0));
  command.add_option("--csv", values->csvFile, "Write one row per game to this CSV file");
  command.add_option("--svg", values->svgFile,
                     "Draw the cumulative units week by week into this SVG file");
  return [values] {
    BacktestOptions backtest;
    // The check on --season admits just two words, so anything but "previous" here is "current".
    backtest.season =
        values->seasonName == "previous" ? Season::PreviousSeason : Season::CurrentSeason;
    backtest.overrides.previousGames = values->games;
    // An empty text leaves the override unset; "off" sets it to false, which isn't the same.
    if (!values->lastYear.empty()) backtest.overrides.lastYear = values->lastYear == "on";
    // Percent becomes whole tenths of a percent, rounded rather than cut: 10 gives 100, 4.76 gives
    // 48. The range check keeps the result within 0..250.
    if (values->vigPercent)
      backtest.overrides.vig = static_cast<int>(std::lround(*values->vigPercent * 10));
    // An option not given is an empty text and must leave the path unset, not set to an empty
    // path.
    if (!values->csvFile.empty()) backtest.csv = values->csvFile;
    if (!values->svgFile.empty()) backtest.svg = values->svgFile;
    const std::vector<std::filesystem::path> folders(values->directories.begin(),
                                                     values->directories.end());
    return BacktestCommand(folders, backtest, std::cout, std::cerr);
  };
}

}  // namespace gs::datatool
