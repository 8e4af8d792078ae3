// The backtest: the rating replayed week by week over a season whose results are entered,
// each week rated from the games before it only, through the program's own totals,
// rating, picks, bet records and grading. Every side pick and over/under pick is graded as
// a one-unit bet against the stored spread and the total of TOTALS.CSV, with vigorish
// charged on lost bets as the year-to-date report charges it.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Rating.h"
#include "database/BetRecord.h"
#include "database/GameDatabase.h"
#include "database/Settings.h"
#include "datatool/ClosingLines.h"
#include "datatool/RatingSettings.h"

namespace gs::datatool {

struct BacktestOptions {
  Season season = Season::CurrentSeason;
  // Over each folder's CONFIG.DAT, which gives Previous Games Used and the vigorish;
  // Last Year's Stats follows the program's week rule unless set (the current season only).
  RatingOverrides overrides;
  std::optional<std::filesystem::path> csv;
  std::optional<std::filesystem::path> svg;
};

// The four kinds of pick the backtest grades.
enum class PickKind { BothAgree, PtsYdAlone, SumAvgAlone, OverUnder };
inline constexpr PickKind kPickKinds[] = {PickKind::BothAgree, PickKind::PtsYdAlone,
                                          PickKind::SumAvgAlone, PickKind::OverUnder};

// One kind of pick of one game: the play (a bet record as the program would place it, or
// none) and how it came out.
struct GradedPlay {
  std::optional<BetRecord> bet;  // graded
  // Points between the prediction and the line; none for a game not rated, and for the
  // over/under of a game without a total.
  std::optional<float> edge;
};

struct ReplayedGame {
  int week = 0;
  GameRecord game;               // as stored, with its result
  std::optional<int> overUnder;  // tenths
  MatchupRating rating;
  std::map<PickKind, GradedPlay> plays;
  // Each kind's pick made at the game's opening line, valued against the close; none when
  // the game has no opening line or nothing is picked at it.
  std::map<PickKind, PickValue> opening;
};

// Rates and grades every game of the season in db (the current season's file) between two
// tracked teams that has a result and a spread; totals by (week, visitor, home).
std::vector<ReplayedGame> ReplaySeason(GameDatabase& db,
                                       const std::map<std::tuple<int, int, int>, int>& totals,
                                       const RatingSettings& settings);

// A tally of graded one-unit bets.
struct Tally {
  int won = 0, lost = 0, pushed = 0;
  double units = 0;  // net, after vigorish

  int Plays() const { return won + lost + pushed; }
  Tally& operator+=(const Tally& other);
};

void Add(Tally& tally, const BetRecord& graded, int vig);

// What one kind of pick did over a season (or several): per week, in total, per edge tier
// (0-3, 3-7, 7+ points), and its value against the closing line when picked at the
// opening line.
struct KindSummary {
  std::map<int, Tally> weeks;
  Tally total;
  std::array<Tally, 3> tiers;
  ValueTally opening;
};
using SeasonSummary = std::map<PickKind, KindSummary>;
SeasonSummary Summarise(const std::vector<ReplayedGame>& games, int vig);

// One season replayed: its folder, year, the settings it was rated with, its games.
struct SeasonReplay {
  std::filesystem::path folder;
  SeasonFacts facts;  // the folder's; its week numbers name the weeks of either season
  int year = 0;
  RatingSettings settings;
  std::vector<ReplayedGame> games;
  std::vector<std::string> names;  // the teams as the sources write them
};

// The report's text: per kind of pick, a row per week, the total, the edge tiers and the
// value at the opening line; for several seasons each season's, then all of them together.
std::string BacktestReport(const SeasonReplay& replay, const std::string& title);
std::string SeasonsTogetherReport(const std::vector<SeasonReplay>& replays);

// One CSV row per game (with several seasons a first column names the folder), and the
// cumulative units week by week as an SVG drawing: of the four kinds of pick for one season,
// of the program's picks (the side pick and the over/under) per season and in total for
// several.
std::string BacktestCsv(const std::vector<SeasonReplay>& replays);
std::string BacktestSvg(const std::vector<SeasonReplay>& replays);

// The command: replays the season of each folder and writes the report to out.
int BacktestCommand(const std::vector<std::filesystem::path>& directories,
                    const BacktestOptions& options, std::ostream& out, std::ostream& err);
inline int BacktestCommand(const std::filesystem::path& directory, const BacktestOptions& options,
                           std::ostream& out, std::ostream& err) {
  return BacktestCommand(std::vector{directory}, options, out, err);
}

}  // namespace gs::datatool
