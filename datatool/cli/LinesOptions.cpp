/*
 * Binds the lines options to a caller's values at setup and, after the parse, turns those values
 * into a LinesSource.
 */
#include "datatool/cli/LinesOptions.h"

namespace gs::datatool {

LinesSource LinesOptionValues::Source() const {
  LinesSource source;
  source.files.assign(files.begin(), files.end());
  source.providers.providers = providers;
  // Without --aliases the field stays as LinesSource creates it, so an empty path is not passed on
  // as a choice.
  if (!aliases.empty()) source.aliases = aliases;
  return source;
}

// The parser writes through references into values, so values must outlive the parse, and Source
// is meaningful only after it.
void AddLinesOptions(CLI::App& command, LinesOptionValues& values) {
  command.add_option("--lines", values.files,
                     "Lines export files (season, week, home_team, away_team, provider, spread "
                     "home-negative, spread_open, over_under, over_under_open) to take the "
                     "closing and opening lines from (default: the spreads stored in the "
                     "season and the lines of TOTALS.CSV)");
  command
      .add_option("--provider", values.providers,
                  "Providers in order of priority, comma-separated: the first one with a line "
                  "for a game wins")
      ->delimiter(',');
  command.add_option("--aliases", values.aliases,
                     "The alias table of team names (default: ALIASES.CSV in DIR)");
}

}  // namespace gs::datatool
