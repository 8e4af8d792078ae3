#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "datatool/Backtest.h"
#include "datatool/RatingSettings.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpBacktest(CLI::App& command) {
  struct Values {
    std::string directory, seasonName = "current", lastYear = "off", csvFile, svgFile;
    std::optional<int> games;
    std::optional<double> vigPercent;
  };
  auto values = std::make_shared<Values>();
  command.description(
      "Replay the rating week by week over a season's entered games, each week from the games "
      "before it, and grade its side and over/under picks against the stored spreads and the "
      "totals of TOTALS.CSV: won, lost, pushed, ATS %, the margin over break-even and the ROI "
      "of one unit a play, per week, in total and per edge tier (0-3, 3-7, 7+ points), for the "
      "pick when both methods agree and for each method alone. --csv columns: week, "
      "away_team, home_team, spread, over_under, away_points, home_points, the two methods' "
      "scores, predicted_total, and per pick its side, result and edge.");
  command.add_option("DIR", values->directory, "The season folder")->required();
  command.add_option("--season", values->seasonName, "previous or current")
      ->check(CLI::IsMember({"previous", "current"}))
      ->capture_default_str();
  command
      .add_option("--games", values->games,
                  "Previous games used, 4..11 (default: CONFIG.DAT's setting, else 11)")
      ->check(CLI::Range(4, 11));
  command
      .add_option("--last-year", values->lastYear, "Top a team's games up from the previous season")
      ->check(CLI::IsMember({"on", "off"}))
      ->capture_default_str();
  command
      .add_option("--vig", values->vigPercent,
                  "Vigorish on lost bets in percent, 0..25 (default: CONFIG.DAT's, else 10)")
      ->check(CLI::Range(0.0, 25.0));
  command.add_option("--csv", values->csvFile, "Write one row per game to this CSV file");
  command.add_option("--svg", values->svgFile,
                     "Draw the cumulative units week by week into this SVG file");
  return [values] {
    Diagnostics ignored;
    const Settings settings = ReadSeasonSettings(values->directory, ignored);
    BacktestOptions backtest;
    backtest.season =
        values->seasonName == "previous" ? Season::PreviousSeason : Season::CurrentSeason;
    backtest.previousGames = values->games.value_or(settings.PreviousGamesUsed);
    backtest.lastYear = values->lastYear == "on";
    backtest.vig = values->vigPercent ? static_cast<int>(std::lround(*values->vigPercent * 10))
                                      : settings.Vigorish;
    if (!values->csvFile.empty()) backtest.csv = values->csvFile;
    if (!values->svgFile.empty()) backtest.svg = values->svgFile;
    return BacktestCommand(values->directory, backtest, std::cout, std::cerr);
  };
}

}  // namespace gs::datatool
