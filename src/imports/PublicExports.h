// The files the public college-football data services export, read as they come: the games
// export, the flattened team game statistics export and the betting lines export. Column
// names in snake_case or camelCase, a UTF-8 byte order mark, CR LF line ends and columns
// of their own are all taken; every bad field is reported with file, line and column.
// Nothing here knows a season folder: the rows are plain values, matched to a season by
// the callers (PublicSeason.h builds a season from them, the update enters them).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Csv.h"
#include "core/DateCodes.h"
#include "core/Diagnostics.h"
#include "core/SeasonFacts.h"
#include "database/GameRecord.h"

namespace gs {

// The seasons the exports may name: those a season folder can hold.
inline constexpr int kFirstPublicYear = kFirstSeasonYear;
inline constexpr int kLastPublicYear = kLastSeasonYear;

// An export as read: its file name and where its columns are, so that a fault found later
// (across rows or files) is reported at its field.
struct ExportFile {
  std::string file;
  std::map<std::string, int, std::less<>> columns;  // 1-based column numbers

  // "file:line:column: column: message", as a bad field of the file is reported.
  void Error(Diagnostics& diagnostics, int line, std::string_view column,
             const std::string& message) const;
};

// One team of a game row.
struct PublicSide {
  std::string id;          // home_id / away_id as written, may be empty
  std::string name;        // UTF-8, as the export spells it
  std::string conference;  // UTF-8, empty when the export gives none
  std::string division;    // lower case: "fbs", "fcs", ... (division or classification)
  std::optional<int> points;
};

struct PublicGame {
  std::string id;
  int season = 0;
  int week = 0;  // the export's own week number
  bool postseason = false;
  long day = 0;  // the day the game is played on, as a day number (DateCodes.h)
  bool neutral = false;
  PublicSide home, away;
  std::string notes;  // UTF-8, a bowl's name for a postseason game
  int line = 0;

  bool Played() const { return home.points && away.points; }
};

struct PublicGames : ExportFile {
  std::vector<PublicGame> games;
};

// One team's figures in one game.
struct PublicTeamGame {
  std::string gameId;
  std::string team;  // UTF-8
  bool home = false;
  std::optional<StatBlock> figures;  // nullopt when a figure is blank (not yet played)
  int line = 0;
};

struct PublicTeamStats : ExportFile {
  std::vector<PublicTeamGame> rows;
};

// One provider's lines for one game, in tenths of a point, the spread home-negative as the
// game files store it (-70: the home team gives 7).
struct PublicLine {
  std::string gameId;               // may be empty: then season, week and the teams
  std::optional<int> season, week;  // as written, when the export has them
  std::string homeTeam, awayTeam;   // UTF-8, may be empty when gameId is given
  std::string provider;             // UTF-8, may be empty
  std::optional<int> spread, spreadOpen, overUnder, overUnderOpen;
  int line = 0;
};

struct PublicLines : ExportFile {
  std::vector<PublicLine> lines;
};

enum class ExportKind { Games, TeamStats, Lines };

// Which export a file is, from its header alone: nullopt (reported) when it is none of them
// or cannot be read.
std::optional<ExportKind> KindOfExport(const std::filesystem::path& path, Diagnostics& diagnostics);

// Each reads a whole export; nullopt when the file cannot be read or lacks a required column.
// Rows with bad fields are reported and left out, so a caller refuses the file when the
// diagnostics have errors.
std::optional<PublicGames> ReadPublicGames(const std::filesystem::path& path,
                                           Diagnostics& diagnostics);
std::optional<PublicTeamStats> ReadPublicTeamStats(const std::filesystem::path& path,
                                                   Diagnostics& diagnostics);
std::optional<PublicLines> ReadPublicLines(const std::filesystem::path& path,
                                           Diagnostics& diagnostics);

// The day a game starting at this ISO date-time (UTC unless it gives an offset) is played
// on in the time of the American west: "2021-09-05T02:30:00.000Z" is the evening of the 4th.
// nullopt for a text that is no date.
std::optional<long> GameDayOf(std::string_view isoDateTime);

// "true"/"false", "1"/"0", "yes"/"no" in any capitals; blank is false. nullopt otherwise.
std::optional<bool> ParseFlag(std::string_view text);

}  // namespace gs
