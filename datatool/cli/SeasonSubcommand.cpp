/*
 * Gathers the paths of the exports and the choices for a new season, then hands them to
 * SeasonCommand. The parser fills a shared Values, and the returned callable completes the
 * SeasonExports from it after the parse.
 */
#include <iostream>
#include <memory>

#include "datatool/SeasonCommand.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpSeason(CLI::App& command) {
  // The paths arrive as plain strings, where empty means not given. Track, providers and force
  // need no such translation and are bound straight into exports.
  struct Values {
    std::string folder, games, stats, lines, previousGames, previousStats;
    SeasonExports exports;
  };
  auto values = std::make_shared<Values>();
  command.description(
      "Make a new season folder from the public data exports: the games export, and "
      "optionally the team game statistics and betting lines exports and the previous "
      "season's games and statistics. Nothing is written unless all of it can be stored.");
  command.add_option("FOLDER", values->folder, "The season folder to make")->required();
  command.add_option("--games", values->games, "The season's games export (CSV)")->required();
  command.add_option("--team-stats", values->stats, "The team game statistics export (CSV)");
  command.add_option("--lines", values->lines, "The betting lines export (CSV)");
  command.add_option("--previous-games", values->previousGames,
                     "The previous season's games export (CSV)");
  command.add_option("--previous-team-stats", values->previousStats,
                     "The previous season's team game statistics export (CSV)");
  // The delimiter splits one argument, so "A,B" becomes two entries in that order. Without the
  // option the list stays as SeasonExports creates it.
  command
      .add_option("--track", values->exports.track,
                  "Conferences and teams to track, comma-separated (default: every FBS team)")
      ->delimiter(',');
  command
      .add_option("--provider", values->exports.providers,
                  "Line providers in order of priority, comma-separated: the first one with a "
                  "line for a game wins")
      ->delimiter(',');
  command.add_flag("--force", values->exports.force, "Replace a season already in FOLDER");
  return [values] {
    // A reference, so the shared object itself is completed and not a copy.
    SeasonExports& e = values->exports;
    // Assigned without a test because the parser insists on --games. The other exports stay unset
    // when left out, so that an absent export is not mistaken for an empty path.
    e.games = values->games;
    if (!values->stats.empty()) e.teamStats = values->stats;
    if (!values->lines.empty()) e.lines = values->lines;
    if (!values->previousGames.empty()) e.previousGames = values->previousGames;
    if (!values->previousStats.empty()) e.previousTeamStats = values->previousStats;
    return SeasonCommand(values->folder, e, std::cout, std::cerr);
  };
}

}  // namespace gs::datatool
