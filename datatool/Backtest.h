// The backtest: the rating replayed week by week over a season whose results are entered,
// each week rated from the games before it only, through the program's own totals,
// rating, picks, bet records and grading. Every side pick and over/under pick is graded as
// a one-unit bet against the stored spread and the total of TOTALS.CSV, with vigorish
// charged on lost bets as the year-to-date report charges it.
#pragma once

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

namespace gs::datatool {

struct BacktestOptions {
  Season season = Season::CurrentSeason;
  int previousGames = 11;  // PreviousGamesUsed, 4..11
  bool lastYear = false;   // UseLastYearStats (the current season only)
  int vig = 100;           // tenths of a percent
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
};

// Rates and grades every game of the season in db (the current season's file) between two
// tracked teams that has a result and a spread; totals by (week, visitor, home).
std::vector<ReplayedGame> ReplaySeason(GameDatabase& db,
                                       const std::map<std::tuple<int, int, int>, int>& totals,
                                       const BacktestOptions& options);

// A tally of graded one-unit bets.
struct Tally {
  int won = 0, lost = 0, pushed = 0;
  double units = 0;  // net, after vigorish

  int Plays() const { return won + lost + pushed; }
};

void Add(Tally& tally, const BetRecord& graded, int vig);

// The report's text: per kind of pick, a row per week, the total and the edge tiers.
std::string BacktestReport(const std::vector<ReplayedGame>& games, const BacktestOptions& options,
                           const std::string& title);

// One CSV row per game, and the cumulative units week by week as an SVG drawing.
std::string BacktestCsv(const std::vector<ReplayedGame>& games,
                        const std::vector<std::string>& teamNames);
std::string BacktestSvg(const std::vector<ReplayedGame>& games, int vig);

// The command: replays the season of the folder directory and writes the report to out.
int BacktestCommand(const std::filesystem::path& directory, const BacktestOptions& options,
                    std::ostream& out, std::ostream& err);

}  // namespace gs::datatool
