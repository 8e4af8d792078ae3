// What the imports share: a season's teams and schedule with the team matcher of its alias
// table, and the game a row of an imported file names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/Csv.h"
#include "core/Diagnostics.h"
#include "imports/SeasonData.h"
#include "imports/TeamMatcher.h"

namespace gs {

// No season's file of results or lines comes near this; a larger file is refused unread.
inline constexpr std::int64_t kMaxImportBytes = std::int64_t{64} * 1024 * 1024;

// How an imported file's header is read: camelCase or snake_case, extra columns passed
// over, the size limit above.
inline constexpr CsvHeaderRule kImportHeaderRule{
    .normaliseNames = true, .ignoreUnknown = true, .maxBytes = kMaxImportBytes};

struct ImportSeason {
  explicit ImportSeason(SeasonData seasonData) : data(std::move(seasonData)), matcher(data) {}
  ImportSeason(const ImportSeason&) = delete;
  ImportSeason& operator=(const ImportSeason&) = delete;

  SeasonData data;
  TeamMatcher matcher;
};

// The season a year names, nullopt for any other year.
std::optional<Season> SeasonOfYear(const SeasonFacts& facts, int year);

// The stored weeks a row's week number (the season's own numbering) may name: its own, and
// in a season with a week 0 also week 0 for a row of week 1, since the public data count
// the week-0 games as games of week 1. Empty for a number the season does not have.
std::vector<int> StoredWeeksOfRow(const SeasonFacts& facts, int number);

// The "week" column of a row: a week number of the season, reported when out of range.
std::optional<int> RowWeekNumber(const SeasonFacts& facts, const CsvSource& csv, const CsvRow& row);

// The row of the season's schedule that has this game (visitor at home in that week).
const GameRow* FindScheduledGame(const SeasonGames& games, int week, int visitor, int home);

// The season with the matcher of an alias table added: aliases when given, else the folder's
// ALIASES.CSV when data holds one (checked when it was read). nullptr, with the problems
// reported, when the given table has a bad row.
std::unique_ptr<ImportSeason> MatchedSeason(SeasonData data, const std::filesystem::path& directory,
                                            const std::optional<std::filesystem::path>& aliases,
                                            Diagnostics& diagnostics);

// A game of one of the season folder's two seasons.
struct ScheduledGame {
  Season season = Season::CurrentSeason;
  int year = 0;
  int week = 0;  // the stored week
  int visitor = 0;
  int home = 0;
  const GameRow* row = nullptr;
};

// The season a row's "season" column names; another year is reported.
std::optional<Season> RowSeason(const SeasonFacts& facts, const CsvSource& csv, const CsvRow& row,
                                bool previousAllowed);

// The scheduled game of a row with season, week, home_team and away_team columns. An
// unknown or ambiguous team, a season the folder does not hold, and a game that is not in
// the schedule (or is there with home and away the other way round) are reported.
std::optional<ScheduledGame> RowGame(const ImportSeason& season, const CsvSource& csv,
                                     const CsvRow& row, bool previousAllowed);

// The four figures of one side of a game as the data entry form takes them, by the columns
// of the public team statistics: points 0..999, yards -99..999, turnovers 0..99.
struct FigureColumn {
  std::string_view name;
  std::int16_t StatBlock::*field;
  int min, max;
};

inline constexpr FigureColumn kFigureColumns[] = {
    {"points", &StatBlock::points, 0, 999},
    {"rushing_yards", &StatBlock::rushing, -99, 999},
    {"net_passing_yards", &StatBlock::passing, -99, 999},
    {"turnovers", &StatBlock::turnovers, 0, 99},
};

inline constexpr int kMaxTotal = 1999;  // tenths: no total reaches 200 points

// Points with at most one decimal ("45", "45.5", "-3") in tenths, or nullopt.
std::optional<int> ParsePoints(std::string_view text);
std::string PointsText(int tenths);

// A line field of a CSV row in tenths, in min..max; a blank field is none when blankAllowed.
// A bad field is reported on the row and clears ok.
std::optional<int> PointsField(const CsvSource& csv, const CsvRow& row, std::string_view column,
                               int min, int max, bool blankAllowed, bool& ok);

}  // namespace gs
