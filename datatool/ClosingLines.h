// Closing-line value: how many points better (or worse) the line a bet was taken at is than
// the market's last line for the game, and whether the move between them crossed a final
// margin of 3 or 7, where most games end and where half a point decides the most bets.
//
// The lines of the current season's games come from the season folder (the spread stored in
// the game file, the over/under and the opening lines of TOTALS.CSV, as the lines import
// and the season command keep them) or from lines export files given to the command.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/Rating.h"
#include "core/Diagnostics.h"
#include "database/BetRecord.h"
#include "imports/GameIds.h"
#include "imports/ProviderChoice.h"
#include "imports/SeasonRows.h"

namespace gs::datatool {

// A game's lines in tenths: the home team's spread and the total, closing and opening.
struct GameLines {
  std::optional<int> spreadClose, spreadOpen, totalClose, totalOpen;
};

// By (week, visitor, home) of the current season.
using GameKey = std::tuple<int, int, int>;
struct SeasonLines {
  std::map<GameKey, GameLines> games;
  std::string source;  // where they come from, for the report
  int leftOut = 0;     // rows of lines files that name no game of the season
};

// The folder's own lines: a game's stored spread (not "no line") is its closing spread, the
// over/under of TOTALS.CSV its closing total, and TOTALS.CSV's opening lines its opening.
SeasonLines StoredLines(const SeasonData& data);

// The lines of lines export files (the public betting lines export: season, week,
// home_team, away_team, provider, spread home-negative, spread_open, over_under,
// over_under_open), each game's taken from the providers as the lines import takes them,
// a row's game found as the season's update finds it: by its id in the folder's table of
// game ids, else by its two teams. A row without a closing figure gives the game none; a
// row that names no game of the current season is left out and counted. nullopt when a
// file cannot be read.
using GameIdTable = std::map<std::string, std::optional<StoredGameKey>>;
std::optional<SeasonLines> ExportLines(const std::vector<std::filesystem::path>& files,
                                       const ImportSeason& season, const GameIdTable& ids,
                                       const ProviderChoice& choice, Diagnostics& diagnostics);

// The value of a line taken against the close, from the bettor's side.
struct LineValue {
  int taken = 0, close = 0;     // tenths, in the bet's terms (the team's spread, or the total)
  int points = 0;               // tenths gained: above 0 when the bet beat the close
  std::vector<int> keyNumbers;  // 3 and/or 7: final margins the move changes the outcome at

  bool BeatClose() const { return points > 0; }
};

// A side bet on a team: taken and close are that team's spreads. A key number is a margin
// of 3 or 7 either way at which the bet's outcome (won, push, lost) differs between the two
// lines.
LineValue SideValue(int taken, int close);
// An over or under bet on a total.
LineValue TotalValue(BetType type, int taken, int close);

// The closing line of a bet's game in the bet's terms; nullopt when the game has none.
std::optional<int> ClosingLineOf(const BetRecord& bet, const SeasonLines& lines);
std::optional<LineValue> ValueOf(const BetRecord& bet, const SeasonLines& lines);

// The program's side pick made at the opening spread, valued against the close (itself
// nullopt when the game has no closing spread); nullopt when the game has no opening spread
// or the rating picks no side at it.
using PickValue = std::optional<LineValue>;
std::optional<PickValue> SidePickValue(const MatchupRating& rating, const GameLines& lines);
// The over/under pick made at the opening total, against the closing total.
std::optional<PickValue> TotalPickValue(const MatchupRating& rating, const GameLines& lines);

// Where a command takes its lines from: lines export files when given, else the folder's
// own (StoredLines).
struct LinesSource {
  std::vector<std::filesystem::path> files;
  ProviderChoice providers;
  std::optional<std::filesystem::path> aliases;  // ALIASES.CSV of the folder when not given
};
std::optional<SeasonLines> LoadSeasonLines(const std::filesystem::path& directory,
                                           const SeasonData& data, const LinesSource& source,
                                           Diagnostics& diagnostics);

// "3", "7", "3 7" or empty.
std::string KeyNumbersText(const std::vector<int>& keys);
// "1.5", "-0.5", "0.0": a plain number, which a spreadsheet reads as one
std::string PointsGainedText(int tenths);

// A tally of line values: the bets with a closing line and those without.
struct ValueTally {
  int withClose = 0, withoutClose = 0, beat = 0, crossedKey = 0;
  long pointsTenths = 0;

  void Add(const std::optional<LineValue>& value);
  double MeanPoints() const { return withClose ? pointsTenths / 10.0 / withClose : 0.0; }
  double BeatShare() const { return withClose ? 100.0 * beat / withClose : 0.0; }
};

// A report row: label, bets with a close, without, mean points gained, share that beat the
// close, and those whose move crossed a key number.
std::string ValueHeading(const std::string& label);
std::string ValueRow(const std::string& label, const ValueTally& tally);

}  // namespace gs::datatool
