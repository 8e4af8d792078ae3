/*
 * Replays a season's games, grades each pick as a bet, and turns the outcome into a text report, a
 * CSV table and an SVG chart. BacktestCommand drives it: for each folder ReplayFolder reads the
 * season and opens a database, ReplaySeason lists, rates and grades the games, and for the current
 * season ValueAtOpening adds the opening-line values. The text reports go through Summarise, while
 * the CSV and the chart read the replayed games directly. Spreads and totals are held in tenths of
 * a point and the vigorish in tenths of a percent, and both are divided only where they are used.
 */
#include "datatool/Backtest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "analysis/BetRules.h"
#include "analysis/GameAnalysis.h"
#include "analysis/Grading.h"
#include "analysis/TeamTotals.h"
#include "core/Csv.h"
#include "core/RecordFile.h"
#include "core/SeasonFiles.h"
#include "database/Settings.h"
#include "datatool/DataFilesRead.h"
#include "datatool/Fields.h"
#include "datatool/FileIo.h"
#include "datatool/ImportSeason.h"
#include "datatool/LedgerWords.h"
#include "datatool/LineChart.h"
#include "datatool/PickEdges.h"
#include "datatool/SeasonBuild.h"
#include "datatool/SeasonTables.h"
#include "datatool/SpreadsheetCsv.h"
#include "datatool/WeekNumbers.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

namespace {

// Ties a kind of pick to its heading in the report and chart and to its column in the CSV.
struct KindText {
  PickKind kind;
  const char* title;
  const char* column;  // in the CSV
};

// The order here is the order of the report's sections, of the CSV's column groups and of the
// lines in a one-season chart. Each column name has to end in "pick", because BacktestCsv cuts off
// those four letters to build two more names.
constexpr KindText kKindTexts[] = {
    {PickKind::BothAgree, "Side pick (both methods agree)", "pick"},
    {PickKind::PtsYdAlone, "Pts/Yd alone", "pts_yd_pick"},
    {PickKind::SumAvgAlone, "Sum/Avg alone", "sum_avg_pick"},
    {PickKind::OverUnder, "Over/under", "total_pick"},
};

// The rating with both methods saying what one of them says, so that SidePick gives that
// method's own pick.
MatchupRating OneMethod(MatchupRating rating, PickKind kind) {
  // The rating was passed by value, so overwriting one method's numbers leaves the game's own
  // rating as it was for the other kinds.
  if (kind == PickKind::PtsYdAlone) {
    rating.homeSumAvg = rating.homePtsYd;
    rating.visitorSumAvg = rating.visitorPtsYd;
  } else if (kind == PickKind::SumAvgAlone) {
    rating.homePtsYd = rating.homeSumAvg;
    rating.visitorPtsYd = rating.visitorSumAvg;
  }
  // For BothAgree the rating goes back unchanged, so the two methods can still disagree there.
  return rating;
}

// OverUnder would also come out as BothAgree; Play asks only for the three side kinds.
SideMethod MethodOf(PickKind kind) {
  return kind == PickKind::PtsYdAlone    ? SideMethod::PtsYdAlone
         : kind == PickKind::SumAvgAlone ? SideMethod::SumAvgAlone
                                         : SideMethod::BothAgree;
}

// Makes one kind's pick for a rated game and grades it. The pick and the edge are set
// independently, so a game can have an edge and no bet.
GradedPlay Play(const SeasonFacts& facts, const ReplayedGame& g, PickKind kind, int vig) {
  // The stored spread is in tenths: -35 becomes -3.5 points.
  const float spread = static_cast<float>(g.game.spread) / 10.0f;
  const float line = g.overUnder ? static_cast<float>(*g.overUnder) / 10.0f : 0.0f;
  const BetGame game{g.week, g.game.home, g.game.visitor, spread, line, vig};
  GradedPlay play;
  std::optional<BetChoice> choice;
  if (kind == PickKind::OverUnder) {
    const TotalPlay total = TotalPick(g.rating, line);
    if (total != TotalPlay::None)
      choice = total == TotalPlay::Over ? BetChoice::Over : BetChoice::Under;
    // Without a total the line above is only a placeholder 0, and an edge measured from it would
    // mean nothing, so none is stored.
    if (g.overUnder) play.edge = TotalEdge(g.rating, line);
  } else {
    const SidePlay side = SidePick(OneMethod(g.rating, kind), spread);
    if (side.IsPlay())
      choice = side.side == PickSide::Home ? BetChoice::HomeTeam : BetChoice::Visitor;
    // The edge comes from the untouched rating plus the method to read from it, whereas the pick
    // above needed the rating rewritten by OneMethod.
    play.edge = SideEdge(g.rating, MethodOf(kind), spread);
  }
  // An unrated game has no prediction to measure from, so an edge computed above is dropped again.
  if (!g.rating.rated) play.edge.reset();
  // The stake is 1, which is what lets the tallies' units be read as a number of bets.
  if (choice) play.bet = GradedBet(facts, MakeBet(game, *choice, 1), g.game, g.game.home);
  return play;
}

// With sign set, a positive value gets a plus: 2.5 at one decimal gives "+2.5".
std::string Fixed(double value, int decimals, bool sign = false) {
  char text[64];
  std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, value);
  return text;
}

// Aligns to the right by byte count. A text as wide as the column or wider is returned whole, so
// it shifts the rest of its row instead of being cut.
std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The win rate in percent at which wins of 1 unit pay for losses of 1 + vig/1000 units. With vig
// 100 a loss costs 1.1, and 100 * 1100 / 2100 gives 52.4.
double BreakEven(int vig) { return 100.0 * (1000.0 + vig) / (2000.0 + vig); }

// Pushes count as plays and in the divisor of the return, but not in the win rate. With vig 100, 6
// won, 4 lost and 1 pushed give 60.0, +7.6 against the break-even, +1.60 units and +14.5 % over 11
// plays.
std::string TallyRow(const std::string& label, const Tally& t, int vig) {
  const int decided = t.won + t.lost;
  // The 0 only avoids a division by zero; with nothing decided, the row shows "-" in both columns
  // that depend on it.
  const double ats = decided > 0 ? 100.0 * t.won / decided : 0;
  std::string row = Pad(label, 6) + Pad(std::to_string(t.Plays()), 7) +
                    Pad(std::to_string(t.won), 6) + Pad(std::to_string(t.lost), 6) +
                    Pad(std::to_string(t.pushed), 6);
  row += Pad(decided > 0 ? Fixed(ats, 1) : "-", 8);
  row += Pad(decided > 0 ? Fixed(ats - BreakEven(vig), 1, true) : "-", 9);
  row += Pad(Fixed(t.units, 2, true), 9);
  row += Pad(t.Plays() > 0 ? Fixed(100.0 * t.units / t.Plays(), 1, true) + " %" : "-", 10);
  return row + "\n";
}

// A range of edges in points, with from included and to excluded.
struct Tier {
  const char* label;
  float from, to;
};

// The ranges meet without overlapping, so an edge of exactly 3 belongs to "3-7" alone. The index
// of a tier here is also its index in KindSummary::tiers, an array of three, so the two have to
// change together.
constexpr Tier kTiers[] = {{"0-3", 0, 3}, {"3-7", 3, 7}, {"7+", 7, 1e9f}};

// The side of a side bet, or "under" or "over".
const char* ChoiceText(const BetRecord& bet) {
  return bet.type == BetType::Side ? SideWord(bet.side) : TypeWord(bet.type);
}

// A folder of this run's own under the temporary directory, removed with everything in it.
struct PrivateFolder {
  PrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridsage-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, so path receives the name really created. If it
    // fails, path stays empty.
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failure through it instead of throwing a
    // filesystem error out of the destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  // A copy would remove the same folder a second time, and the first of the two to go would take
  // it from the other.
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  std::filesystem::path path;
};

}  // namespace

// Units are added as they stand, already net of the vigorish each bet was tallied with, so seasons
// with different vigorish can be summed.
Tally& Tally::operator+=(const Tally& other) {
  won += other.won;
  lost += other.lost;
  pushed += other.pushed;
  units += other.units;
  return *this;
}

// Only won, lost and pushed bets count; a record with another result leaves the tally untouched.
void Add(Tally& tally, const BetRecord& graded, int vig) {
  if (graded.result == BetResult::Won) {
    ++tally.won;
    tally.units += graded.amount;
  } else if (graded.result == BetResult::Lost) {
    ++tally.lost;
    // A loss costs the stake plus the vigorish on it: 1 unit at vig 100 takes off 1.1.
    tally.units -= graded.amount + graded.amount * vig / 1000.0;
  } else if (graded.result == BetResult::Push) {
    ++tally.pushed;
  }
}

// Works in two passes: the first collects and sorts the games, the second rates and grades them.
// The caller must have opened both seasons in db, as ReplayFolder does.
std::vector<ReplayedGame> ReplaySeason(GameDatabase& db,
                                       const std::map<std::tuple<int, int, int>, int>& totals,
                                       const RatingSettings& settings) {
  constexpr Season kSeason = Season::CurrentSeason;
  const SeasonFacts& facts = db.Facts();
  const TeamIndex index = db.ReadTeamIndex(kSeason);
  std::vector<ReplayedGame> games;
  // Each game between two tracked teams once, as the home team's copy holds it.
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    for (int k = 1; k <= db.TeamGameCount(kSeason, t); ++k) {
      const GameRecord game = db.ReadGame(kSeason, db.TeamSlot(kSeason, t, k));
      // A game between tracked teams is in both teams' lists; taking it only where t is the home
      // team keeps one copy. Games with an untracked visitor, a week out of range, no result or no
      // line are left out too.
      if (game.home != t || !facts.IsTracked(game.visitor) || !facts.IsWeek(game.week) ||
          !IsEntered(game) || IsNoLine(game.spread))
        continue;
      ReplayedGame g;
      g.week = game.week;
      g.game = game;
      auto total = totals.find({game.week, game.visitor, game.home});
      // A game missing from totals keeps an empty overUnder, which is not the same as a total of
      // 0.
      if (total != totals.end()) g.overUnder = total->second;
      games.push_back(g);
    }
  }
  // Week first, then visitor id: BacktestCsv writes its rows in this order.
  std::sort(games.begin(), games.end(), [](const ReplayedGame& a, const ReplayedGame& b) {
    return std::tuple(a.week, a.game.visitor) < std::tuple(b.week, b.game.visitor);
  });
  for (ReplayedGame& g : games) {
    // Rated as the Picks screen rates it: the same analysis of the game, in its week.
    const float spread = static_cast<float>(g.game.spread) / 10.0f;
    const float line = g.overUnder ? static_cast<float>(*g.overUnder) / 10.0f : 0.0f;
    // The rules are asked for again for each game's week, since they can differ from one week to
    // the next.
    g.rating =
        AnalyseGame(db, index, settings.RulesFor(g.week), g.game.home, g.game.visitor, spread, line)
            .rating;
    // Has to follow the rating, which Play reads. An entry is stored for every kind, even one
    // without a bet, and Summarise, BacktestCsv and RunningUnits rely on that when they call at().
    for (PickKind kind : kPickKinds) g.plays[kind] = Play(db.Facts(), g, kind, settings.vig);
  }
  return games;
}

namespace {

// Each kind's pick at the opening line of the game, against its close.
void ValueAtOpening(std::vector<ReplayedGame>& games, const SeasonLines& lines) {
  for (ReplayedGame& g : games) {
    const auto found = lines.games.find({g.week, g.game.visitor, g.game.home});
    // A game without stored lines keeps an empty opening map.
    if (found == lines.games.end()) continue;
    for (PickKind kind : kPickKinds) {
      // A side kind is valued through OneMethod, as in Play, so each method alone is judged on its
      // own pick.
      const std::optional<PickValue> value =
          kind == PickKind::OverUnder ? TotalPickValue(g.rating, found->second)
                                      : SidePickValue(OneMethod(g.rating, kind), found->second);
      // No entry is made when there is no value; Summarise therefore looks the kind up with find,
      // not at.
      if (value) g.opening[kind] = *value;
    }
  }
}

// Adds counts and summed tenths, not averages, so a season with more picks weighs more in the
// joint row.
void AddTogether(ValueTally& to, const ValueTally& from) {
  to.withClose += from.withClose;
  to.withoutClose += from.withoutClose;
  to.beat += from.beat;
  to.crossedKey += from.crossedKey;
  to.pointsTenths += from.pointsTenths;
}

// The column widths must stay equal to those in TallyRow, or the headings no longer stand over
// their numbers.
std::string TallyHeading(const std::string& label, PickKind kind, int vig) {
  return Pad(label, 6) + Pad("plays", 7) + Pad("won", 6) + Pad("lost", 6) + Pad("push", 6) +
         Pad(kind == PickKind::OverUnder ? "win %" : "ATS %", 8) +
         Pad("vs " + Fixed(BreakEven(vig), 1), 9) + Pad("units", 9) + Pad("ROI", 10) + "\n";
}

// The total, the tiers and the value at the opening line of one kind.
std::string KindTail(const KindSummary& summary, int vig) {
  // Both the report of one season and the joint one end each kind with these rows.
  std::string text = TallyRow("total", summary.total, vig);
  for (std::size_t i = 0; i < std::size(kTiers); ++i)
    text += TallyRow(kTiers[i].label, summary.tiers[i], vig);
  return text + "Closing-line value, picked at the opening line:\n" + ValueHeading("CLV") +
         ValueRow("picks", summary.opening);
}

// A vig of 100 is shown as "10.0 %", with a break-even of "52.4 %".
std::string GamesLine(std::size_t games, const RatingSettings& s) {
  return std::to_string(games) + " games with a result and a spread, each rated from the " +
         std::to_string(s.previousGames) + " most recent games before its week. One unit a play, " +
         "vigorish " + Fixed(s.vig / 10.0, 1) + " % on lost bets: break-even " +
         Fixed(BreakEven(s.vig), 1) + " %.\n";
}

}  // namespace

// Makes an entry for each kind even when games is empty, so the reports can use at() on the
// result.
SeasonSummary Summarise(const std::vector<ReplayedGame>& games, int vig) {
  SeasonSummary summary;
  for (PickKind kind : kPickKinds) {
    KindSummary& k = summary[kind];
    for (const ReplayedGame& g : games) {
      // Naming the week creates its tally, so a week in which this kind made no play still gets a
      // row.
      k.weeks[g.week];
      // Counted before the test for a bet: a pick can exist at the opening line and be gone at the
      // stored spread.
      if (const auto value = g.opening.find(kind); value != g.opening.end())
        k.opening.Add(value->second);
      const GradedPlay& play = g.plays.at(kind);
      if (!play.bet) continue;
      Add(k.weeks[g.week], *play.bet, vig);
      Add(k.total, *play.bet, vig);
      // A bet without an edge, or with one below 0, counts in its week and in the total but in no
      // tier, so the tiers need not add up to the total.
      for (std::size_t i = 0; i < std::size(kTiers); ++i) {
        if (play.edge && *play.edge >= kTiers[i].from && *play.edge < kTiers[i].to)
          Add(k.tiers[i], *play.bet, vig);
      }
    }
  }
  return summary;
}

std::string BacktestReport(const SeasonReplay& replay, const std::string& title) {
  const int vig = replay.settings.vig;
  std::string text = title + "\n" + GamesLine(replay.games.size(), replay.settings) +
                     replay.settings.Text() + "\n";
  const SeasonSummary summary = Summarise(replay.games, vig);
  for (const KindText& k : kKindTexts) {
    const KindSummary& s = summary.at(k.kind);
    text += "\n" + std::string(k.title) + "\n" + TallyHeading("week", k.kind, vig);
    // The map is ordered by week, so the rows come out in season order.
    for (const auto& [week, tally] : s.weeks)
      text += TallyRow(WeekNumberText(replay.facts, week), tally, vig);
    text += KindTail(s, vig);
  }
  return text;
}

// Needs at least one replay, since it reads the first one's vigorish; BacktestCommand calls it
// only for several.
std::string SeasonsTogetherReport(const std::vector<SeasonReplay>& replays) {
  // The break-even of the first season's vigorish: the seasons' own when they share one.
  const int vig = replays.front().settings.vig;
  const bool oneVig = std::all_of(replays.begin(), replays.end(),
                                  [&](const SeasonReplay& r) { return r.settings.vig == vig; });
  std::size_t games = 0;
  std::vector<SeasonSummary> summaries;
  for (const SeasonReplay& r : replays) {
    games += r.games.size();
    // Each season is tallied at its own vigorish; the shared vig below only sets the break-even
    // that the rows are compared with.
    summaries.push_back(Summarise(r.games, r.settings.vig));
  }
  std::string text = "\nAll " + std::to_string(replays.size()) +
                     " seasons together: " + std::to_string(games) +
                     " games, each season's bets with its own vigorish" +
                     (oneVig ? "" : "; break-even at the first season's") + ".\n";
  // The numbers given here, from 1, are the labels of the season rows in each table below.
  for (std::size_t i = 0; i < replays.size(); ++i) {
    text += "  season " + std::to_string(i + 1) + ": " + std::to_string(replays[i].year) + ", " +
            replays[i].folder.string() + "\n";
  }
  for (const KindText& k : kKindTexts) {
    KindSummary together;
    text += "\n" + std::string(k.title) + "\n" + TallyHeading("season", k.kind, vig);
    for (std::size_t i = 0; i < replays.size(); ++i) {
      const KindSummary& s = summaries[i].at(k.kind);
      text += TallyRow(std::to_string(i + 1), s.total, vig);
      together.total += s.total;
      for (std::size_t t = 0; t < std::size(kTiers); ++t) together.tiers[t] += s.tiers[t];
      AddTogether(together.opening, s.opening);
    }
    text += KindTail(together, vig);
  }
  return text;
}

// Writes one header and then a row per game, with three columns per kind at the end in the order
// of kKindTexts.
std::string BacktestCsv(const std::vector<SeasonReplay>& replays) {
  const bool several = replays.size() > 1;
  std::vector<std::string> header = {"week",         "away_team",    "home_team",
                                     "spread",       "over_under",   "away_points",
                                     "home_points",  "away_pts_yd",  "home_pts_yd",
                                     "away_sum_avg", "home_sum_avg", "predicted_total"};
  if (several) header.insert(header.begin(), "season");
  for (const KindText& k : kKindTexts) {
    const std::string base(k.column);
    header.push_back(base);
    // Drops the 4 letters of "pick": "pts_yd_pick" gives "pts_yd_result" and "pts_yd_edge", and
    // plain "pick" gives "result" and "edge".
    header.push_back(base.substr(0, base.size() - 4) + "result");
    header.push_back(base.substr(0, base.size() - 4) + "edge");
  }
  std::string text = SpreadsheetLine(header);
  for (const SeasonReplay& replay : replays) {
    // An id outside the season's table of names gives an empty cell.
    auto name = [&](int id) {
      return id >= 0 && id < static_cast<int>(replay.names.size())
                 ? replay.names[static_cast<std::size_t>(id)]
                 : std::string();
    };
    for (const ReplayedGame& g : replay.games) {
      const MatchupRating& r = g.rating;
      std::vector<std::string> row = {WeekNumberText(replay.facts, g.week),
                                      name(g.game.visitor),
                                      name(g.game.home),
                                      SpreadText(g.game.spread),
                                      g.overUnder ? PointsText(*g.overUnder) : "",
                                      std::to_string(g.game.visitorPoints),
                                      std::to_string(g.game.homePoints),
                                      std::to_string(r.visitorPtsYd),
                                      std::to_string(r.homePtsYd),
                                      std::to_string(r.visitorSumAvg),
                                      std::to_string(r.homeSumAvg),
                                      std::to_string(r.predictedTotal)};
      // The column headed "season" holds the folder, which tells apart two replays of the same
      // year.
      if (several) row.insert(row.begin(), replay.folder.string());
      for (const KindText& k : kKindTexts) {
        const GradedPlay& play = g.plays.at(k.kind);
        // Empty cells hold the place of a missing bet so that later columns stay aligned. The edge
        // is tested on its own because it can be present without a bet.
        row.push_back(play.bet ? ChoiceText(*play.bet) : "");
        row.push_back(play.bet ? ResultWord(play.bet->result) : "");
        row.push_back(play.edge ? Fixed(*play.edge, 1) : "");
      }
      text += SpreadsheetLine(row);
    }
  }
  return text;
}

namespace {

// The units after each week 1..lastWeek of the plays of the given kinds.
std::vector<double> RunningUnits(const SeasonReplay& replay, std::initializer_list<PickKind> kinds,
                                 int lastWeek) {
  // The tally is never reset between weeks, so a week without plays repeats the value before it. A
  // win in week 1, nothing in week 2 and a loss in week 3 at vig 100 give 1, 1 and -0.1.
  std::vector<double> units;
  Tally running;
  for (int w = 1; w <= lastWeek; ++w) {
    for (const ReplayedGame& g : replay.games) {
      for (PickKind kind : kinds) {
        if (g.week == w && g.plays.at(kind).bet)
          Add(running, *g.plays.at(kind).bet, replay.settings.vig);
      }
    }
    units.push_back(running.units);
  }
  return units;
}

}  // namespace

// Needs at least one replay, because the week labels are taken from the first; BacktestCommand
// returns before this when there is none.
std::string BacktestSvg(const std::vector<SeasonReplay>& replays) {
  // Starting at 1 gives the chart a point even when no game was replayed.
  int lastWeek = 1;
  for (const SeasonReplay& r : replays)
    for (const ReplayedGame& g : r.games) lastWeek = std::max(lastWeek, g.week);
  // The weeks by the seasons' own numbers when they all number them alike; else by their
  // place in the season, which is what the seasons' points have in common.
  const bool alike = std::all_of(replays.begin(), replays.end(), [&](const SeasonReplay& r) {
    return r.facts.firstWeek == replays.front().facts.firstWeek;
  });
  LineChart chart;
  for (int w = 1; w <= lastWeek; ++w) {
    chart.xLabels.push_back(alike ? "week " + WeekNumberText(replays.front().facts, w)
                                  : "week #" + std::to_string(w) + " of the season");
  }
  if (replays.size() == 1) {
    chart.title = "Cumulative units, week by week: " + std::to_string(replays[0].year);
    for (const KindText& k : kKindTexts)
      chart.series.push_back({k.title, RunningUnits(replays[0], {k.kind}, lastWeek)});
    return LineChartSvg(chart);
  }
  chart.title = "Cumulative units of the side and over/under picks, week by week";
  // One sum per week. RunningUnits returns exactly lastWeek values, so the indexes match, and a
  // season that ends sooner carries its final value on to the last week.
  std::vector<double> total(static_cast<std::size_t>(lastWeek), 0.0);
  for (std::size_t i = 0; i < replays.size(); ++i) {
    std::vector<double> units =
        RunningUnits(replays[i], {PickKind::BothAgree, PickKind::OverUnder}, lastWeek);
    // Added to the total before units is moved into the series, after which it can no longer be
    // relied on.
    for (std::size_t w = 0; w < units.size(); ++w) total[w] += units[w];
    chart.series.push_back(
        {"season " + std::to_string(i + 1) + " (" + std::to_string(replays[i].year) + ")",
         std::move(units)});
  }
  chart.series.push_back({"all seasons", total});
  return LineChartSvg(chart);
}

namespace {

// Replays the season of one folder; nullopt with the problems said when it cannot.
std::optional<SeasonReplay> ReplayFolder(const std::filesystem::path& directory,
                                         const BacktestOptions& options, Diagnostics& diagnostics) {
  std::optional<SeasonData> data = ReadSeasonFolder(directory, diagnostics);
  if (!data) return std::nullopt;
  const SeasonFacts& facts = data->facts;
  SeasonReplay replay;
  replay.folder = directory;
  replay.facts = facts;
  replay.year = SeasonYear(facts, options.season);
  replay.settings = ResolveRatingSettings(directory, facts, options.overrides, diagnostics);
  replay.names = TeamReferenceTable(*data);
  // Looked up by the year being replayed, so a replay of the previous season gets that year's
  // totals.
  const std::map<std::tuple<int, int, int>, int> totals = OverUndersOf(*data, replay.year);
  std::filesystem::path season = directory;
  // Declared before staged and db so that it is destroyed after them: the folder goes only when
  // nothing here uses its files any more.
  PrivateFolder folder;
  std::optional<StagedFiles> staged;
  if (options.season == Season::PreviousSeason) {
    // The previous season replayed as if it were the current one, with no season before it.
    SeasonData previous = *data;
    // The previous season's games take the current season's place in a copy; data itself stays
    // whole for what is read from it later.
    previous.current = data->previous;
    previous.previous.games.clear();
    const DataImages images = BuildImages(previous);
    staged.emplace(folder.path);
    const SeasonFileNames names = FileNamesOf(facts);
    // The database below opens both seasons, so both files are written although one season has
    // been emptied.
    if (!staged->Write(names.schedule, images.schedule) ||
        !staged->Write(names.stats, images.stats)) {
      diagnostics.Error(directory.string(), 0, 0, "the previous season cannot be prepared");
      return std::nullopt;
    }
    season = staged->staging();
    // Overrides what the options asked for: the season before this one was emptied above and has
    // no statistics to give.
    replay.settings.lastYear = false;
  }
  // Both seasons read once for the whole replay.
  GameDatabase db(season, facts);
  db.Open(Season::CurrentSeason);
  db.OpenForReading(Season::PreviousSeason);
  replay.games = ReplaySeason(db, totals, replay.settings);
  db.Close();
  // The stored lines are matched to the current season's games only; for the previous season the
  // opening values stay empty.
  if (options.season == Season::CurrentSeason) ValueAtOpening(replay.games, StoredLines(*data));
  return replay;
}

}  // namespace

int BacktestCommand(const std::vector<std::filesystem::path>& directories,
                    const BacktestOptions& options, std::ostream& out, std::ostream& err) {
  CommandReport report(err);
  Diagnostics& diagnostics = report.diagnostics;
  std::vector<SeasonReplay> replays;
  for (const std::filesystem::path& directory : directories) {
    std::optional<SeasonReplay> replay = ReplayFolder(directory, options, diagnostics);
    // One folder that cannot be replayed ends the whole command, before any output has been
    // written.
    if (!replay) return report.Finish(1);
    replays.push_back(std::move(*replay));
  }
  if (replays.empty()) return report.Finish(1);
  // The outputs are written before anything is printed, so that a failed write leaves
  // nothing behind that looks like a finished run.
  for (const auto& [path, text] : {std::pair{options.csv, BacktestCsv(replays)},
                                   std::pair{options.svg, BacktestSvg(replays)}}) {
    // Both texts are built in any case, but one is written only if its path was given.
    if (path && !WriteOutputFile(*path, text, diagnostics)) return report.Finish(1);
  }
  for (const SeasonReplay& replay : replays) {
    std::string title = "Backtest of " + std::to_string(replay.year);
    if (replays.size() > 1) title += " (" + replay.folder.string() + ")";
    // Said only when last year's statistics were asked for, because ReplayFolder has then switched
    // them off.
    if (options.season == Season::PreviousSeason && options.overrides.lastYear.value_or(false))
      title += " (no season before it to take statistics from)";
    out << BacktestReport(replay, title);
  }
  if (replays.size() > 1) out << SeasonsTogetherReport(replays);
  return report.Finish(0);
}

}  // namespace gs::datatool
