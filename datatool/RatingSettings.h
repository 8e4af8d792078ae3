// The settings a rating depends on, as the program would rate with them: Previous Games
// Used and the vigorish from the season folder's CONFIG.DAT (a value out of range falls
// back to its default as it does at the program's start, and is said), and Last Year's
// Stats by the week rule the program starts with, unless the command line says otherwise.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "analysis/TeamTotals.h"
#include "core/Diagnostics.h"
#include "core/SeasonFacts.h"
#include "database/Settings.h"

namespace gs::datatool {

// What the command line gives over CONFIG.DAT.
struct RatingOverrides {
  std::optional<int> previousGames;  // 4..11
  std::optional<bool> lastYear;      // on or off in every week
  std::optional<int> vig;            // tenths of a percent
};

struct RatingSettings {
  int previousGames = 11;
  std::optional<bool> lastYear;  // none: the program's week rule
  int vig = 100;                 // tenths of a percent
  std::string source;            // where Previous Games Used and the vigorish came from
  SeasonFacts facts;             // the season's week numbers, for the week rule

  bool LastYearIn(int week) const;
  TotalsRules RulesFor(int week) const { return {week, previousGames, LastYearIn(week)}; }
  // One line that says the settings used, for the commands' reports: for one week, or for
  // a whole season (no week).
  std::string Text(std::optional<int> week = std::nullopt) const;
};

// The settings of CONFIG.DAT in the season folder, as the program reads them; the defaults
// when there is none. A value out of its range is reported as a warning and falls back to
// its default, as the program's start does.
Settings ReadSeasonSettings(const std::filesystem::path& directory, Diagnostics& diagnostics);

RatingSettings ResolveRatingSettings(const std::filesystem::path& directory,
                                     const SeasonFacts& facts, const RatingOverrides& overrides,
                                     Diagnostics& diagnostics);

// "10.0 %"
std::string VigText(int tenths);

}  // namespace gs::datatool
