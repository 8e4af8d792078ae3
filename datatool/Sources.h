// The readable sources of a season, one file per table (see docs/data-format.md):
//   season.csv           year,first_week                    the year (absent: 1996)
//   conferences.csv      code,name                          the conferences (with season.csv)
//   teams.csv            id,school,conference               tracked teams 1..T
//   opponents.csv        id,school                          other opponents T + 1 .. T + O
//   home_field.csv       school,advantage                   home-field advantage, 0..9 points
//   weeks.csv            season,week,date                   game dates of the weeks
//   schedule.csv         the current season's games (see GameColumns)
//   previous_season.csv  the previous season's games
//   bowls.csv            bowl,name,away_team,home_team,spread and the results
//   help.txt             the help topics
//   opening.txt          the opening screen
#pragma once

#include <filesystem>
#include <optional>

#include "core/Diagnostics.h"
#include "imports/SeasonData.h"

namespace gs::datatool {

inline constexpr const char* kSeasonSource = "season.csv";
inline constexpr const char* kConferencesSource = "conferences.csv";
inline constexpr const char* kTeamsSource = "teams.csv";
inline constexpr const char* kOpponentsSource = "opponents.csv";
inline constexpr const char* kHomeFieldSource = "home_field.csv";
inline constexpr const char* kWeeksSource = "weeks.csv";
inline constexpr const char* kScheduleSource = "schedule.csv";
inline constexpr const char* kPreviousSeasonSource = "previous_season.csv";
inline constexpr const char* kBowlsSource = "bowls.csv";
inline constexpr const char* kHelpSource = "help.txt";
inline constexpr const char* kOpeningSource = "opening.txt";

const char* GamesSourceOf(Season season);

// Reads every source of the directory, reporting each bad field; the rules that span
// several rows are left to ValidateSeason. nullopt when anything was wrong.
std::optional<SeasonData> ReadSources(const std::filesystem::path& directory,
                                      Diagnostics& diagnostics);

enum class SourceSet { All, Tables };  // Tables: the CSV files only

// A source written as it is given, beside those written from the season.
struct SourceText {
  const char* name;
  std::string text;
};

// Writes the sources, and the further ones given, all at once through a staging
// directory. false on failure.
bool WriteSources(const SeasonData& data, const std::filesystem::path& directory, SourceSet which,
                  Diagnostics& diagnostics, const std::vector<SourceText>& more = {});

}  // namespace gs::datatool
