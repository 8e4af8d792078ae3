/*
 * Works out the settings a season's ratings run with and words them for reports.
 * ResolveRatingSettings gets the folder's settings from ReadSeasonSettings, which warns about
 * values out of range and then corrects them, and lays the command line's values over the result.
 * It also keeps the season facts in the RatingSettings it returns, because LastYearIn and Text
 * need them later to apply the week rule.
 */
#include "datatool/RatingSettings.h"

#include <cstdio>

#include "core/RecordFile.h"
#include "core/SeasonFiles.h"
#include "database/SeasonCalendar.h"
#include "datatool/WeekNumbers.h"

namespace gs::datatool {

namespace {

struct RangedSetting {
  const char* name;
  int Settings::*field;
  SettingRange range;
};

constexpr RangedSetting kRangedSettings[] = {
    {"Vigorish (tenths of a percent)", &Settings::Vigorish, kVigorishRange},
    {"Previous Games Used", &Settings::PreviousGamesUsed, kPreviousGamesUsedRange},
};

}  // namespace

bool RatingSettings::LastYearIn(int week) const {
  return lastYear.value_or(LastYearStatsAtStart(facts, week));
}

// Tenths become one decimal: 105 gives "10.5 %".
std::string VigText(int tenths) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", tenths / 10.0);
  return text;
}

std::string RatingSettings::Text(std::optional<int> week) const {
  // The first week the program starts with it off, named as the season numbers it.
  int offWeek = 1;
  while (LastYearStatsAtStart(facts, offWeek)) ++offWeek;
  const std::string before = "before week " + WeekNumberText(facts, offWeek);
  // A command-line choice holds for every week and stands alone; otherwise a given week shows its
  // own state plus the rule, and a whole season just the rule.
  const std::string lastYearText = lastYear ? (*lastYear ? "on" : "off")
                                   : week   ? std::string(LastYearIn(*week) ? "on" : "off") +
                                                " (the program starts with it on " + before + ")"
                                          : "on " + before + ", as the program starts";
  return "Settings: Previous Games Used " + std::to_string(previousGames) + ", Last Year's Stats " +
         lastYearText + ", vigorish " + VigText(vig) + " (" + source + ").";
}

Settings ReadSeasonSettings(const std::filesystem::path& directory, Diagnostics& diagnostics) {
  Settings settings;
  RecordFile file;
  // If the file does not open, settings keeps its defaults and nothing is reported here.
  if (file.Open(directory / kConfigFileName, RecordFile::Mode::ReadOnly))
    ReadSettings(file, settings);
  const Settings defaults;
  // Must run before KeepSettingsInRange, which would replace the very values the warnings quote.
  for (const RangedSetting& s : kRangedSettings) {
    if (s.range.Holds(settings.*s.field)) continue;
    diagnostics.Warning(kConfigFileName, 0, {},
                        std::string(s.name) + " " + std::to_string(settings.*s.field) +
                            " is outside " + std::to_string(s.range.low) + ".." +
                            std::to_string(s.range.high) + ": the program's default " +
                            std::to_string(defaults.*s.field) + " is used");
  }
  KeepSettingsInRange(settings);
  return settings;
}

RatingSettings ResolveRatingSettings(const std::filesystem::path& directory,
                                     const SeasonFacts& facts, const RatingOverrides& overrides,
                                     Diagnostics& diagnostics) {
  std::error_code error;
  // With the error code, a failed check counts as no file instead of throwing.
  const bool hasConfig = std::filesystem::exists(directory / kConfigFileName, error);
  const Settings settings = ReadSeasonSettings(directory, diagnostics);
  RatingSettings used;
  // Overrides come after the file's range check, so a bad value in the file is warned about even
  // when the command line replaces it.
  used.previousGames = overrides.previousGames.value_or(settings.PreviousGamesUsed);
  used.vig = overrides.vig.value_or(settings.Vigorish);
  used.lastYear = overrides.lastYear;
  used.facts = facts;
  const bool fromCommandLine = overrides.previousGames && overrides.vig;
  used.source = fromCommandLine ? "from the command line"
                : hasConfig
                    ? std::string("from ") + kConfigFileName +
                          (overrides.previousGames || overrides.vig ? " and the command line" : "")
                    : std::string("the program's defaults: no ") + kConfigFileName;
  return used;
}

}  // namespace gs::datatool
