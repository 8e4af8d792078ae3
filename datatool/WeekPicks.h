// The week's picks as a table: every game of a week between tracked teams (the Picks
// screen's game list), rated by the program's own analysis of a game against the stored
// spread and the over/under of TOTALS.CSV, with the settings the program would rate with.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/GameAnalysis.h"
#include "analysis/WeekGames.h"
#include "datatool/RatingSettings.h"

namespace gs::datatool {

struct RatedGame {
  int week = 0;       // stored, 1..the bowl week
  int weekLabel = 0;  // the season's own number of it
  WeekGame game;
  std::int16_t spread = kNoLine;  // stored, tenths
  std::optional<int> overUnder;   // tenths
  GameAnalysis analysis;          // against no side line when the game has none

  bool HasSpread() const { return !IsNoLine(spread); }
  float Spread() const { return HasSpread() ? static_cast<float>(spread) / 10.0f : 0.0f; }
  float Line() const { return overUnder ? static_cast<float>(*overUnder) / 10.0f : 0.0f; }
};

// The over/under lines of the current season by (week, visitor, home), in tenths.
using WeekTotals = std::map<std::tuple<int, int, int>, int>;

// Rates the games of stored week `week` as the Picks screen does; a bowl without its teams
// is left out.
std::vector<RatedGame> RateWeek(GameDatabase& db, const TeamIndex& index,
                                const TeamDirectory& teams, int week, const TotalsRules& rules,
                                const WeekTotals& totals);

// The table's text and its CSV (columns in kWeekPicksColumnsHelp); names[id] is a team's
// name as the sources write it.
std::string WeekPicksText(const std::vector<RatedGame>& games,
                          const std::vector<std::string>& names);
std::string WeekPicksCsv(const std::vector<RatedGame>& games,
                         const std::vector<std::string>& names);

extern const char* const kWeekPicksColumnsHelp;

struct WeekPicksOptions {
  int week = 1;  // the season's own number of the week (its postseason the one after the last)
  RatingOverrides overrides;
  std::optional<std::filesystem::path> csv;
};

int WeekPicksCommand(const std::filesystem::path& directory, const WeekPicksOptions& options,
                     std::ostream& out, std::ostream& err);

}  // namespace gs::datatool
