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
#include "datatool/PickEdges.h"
#include "datatool/SeasonBuild.h"
#include "datatool/SeasonTables.h"
#include "datatool/SpreadsheetCsv.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

namespace {

struct KindText {
  PickKind kind;
  const char* title;
  const char* column;  // in the CSV
};

constexpr KindText kKindTexts[] = {
    {PickKind::BothAgree, "Side pick (both methods agree)", "pick"},
    {PickKind::PtsYdAlone, "Pts/Yd alone", "pts_yd_pick"},
    {PickKind::SumAvgAlone, "Sum/Avg alone", "sum_avg_pick"},
    {PickKind::OverUnder, "Over/under", "total_pick"},
};

// The rating with both methods saying what one of them says, so that SidePick gives that
// method's own pick.
MatchupRating OneMethod(MatchupRating rating, PickKind kind) {
  if (kind == PickKind::PtsYdAlone) {
    rating.homeSumAvg = rating.homePtsYd;
    rating.visitorSumAvg = rating.visitorPtsYd;
  } else if (kind == PickKind::SumAvgAlone) {
    rating.homePtsYd = rating.homeSumAvg;
    rating.visitorPtsYd = rating.visitorSumAvg;
  }
  return rating;
}

SideMethod MethodOf(PickKind kind) {
  return kind == PickKind::PtsYdAlone    ? SideMethod::PtsYdAlone
         : kind == PickKind::SumAvgAlone ? SideMethod::SumAvgAlone
                                         : SideMethod::BothAgree;
}

GradedPlay Play(const SeasonFacts& facts, const ReplayedGame& g, PickKind kind, int vig) {
  const float spread = static_cast<float>(g.game.spread) / 10.0f;
  const float line = g.overUnder ? static_cast<float>(*g.overUnder) / 10.0f : 0.0f;
  const BetGame game{g.week, g.game.home, g.game.visitor, spread, line, vig};
  GradedPlay play;
  std::optional<BetChoice> choice;
  if (kind == PickKind::OverUnder) {
    const TotalPlay total = TotalPick(g.rating, line);
    if (total != TotalPlay::None)
      choice = total == TotalPlay::Over ? BetChoice::Over : BetChoice::Under;
    if (g.overUnder) play.edge = TotalEdge(g.rating, line);
  } else {
    const SidePlay side = SidePick(OneMethod(g.rating, kind), spread);
    if (side.IsPlay())
      choice = side.side == PickSide::Home ? BetChoice::HomeTeam : BetChoice::Visitor;
    play.edge = SideEdge(g.rating, MethodOf(kind), spread);
  }
  if (!g.rating.rated) play.edge.reset();
  if (choice) play.bet = GradedBet(facts, MakeBet(game, *choice, 1), g.game, g.game.home);
  return play;
}

std::string Fixed(double value, int decimals, bool sign = false) {
  char text[64];
  std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, value);
  return text;
}

std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

double BreakEven(int vig) { return 100.0 * (1000.0 + vig) / (2000.0 + vig); }

std::string TallyRow(const std::string& label, const Tally& t, int vig) {
  const int decided = t.won + t.lost;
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

struct Tier {
  const char* label;
  float from, to;
};

constexpr Tier kTiers[] = {{"0-3", 0, 3}, {"3-7", 3, 7}, {"7+", 7, 1e9f}};

// The side of a side bet, or "under" or "over".
const char* ChoiceText(const BetRecord& bet) {
  return bet.type == BetType::Side ? SideWord(bet.side) : TypeWord(bet.type);
}

// A folder of this run's own under the temporary directory, removed with everything in it.
struct PrivateFolder {
  PrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridsage-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  std::filesystem::path path;
};

}  // namespace

void Add(Tally& tally, const BetRecord& graded, int vig) {
  if (graded.result == BetResult::Won) {
    ++tally.won;
    tally.units += graded.amount;
  } else if (graded.result == BetResult::Lost) {
    ++tally.lost;
    tally.units -= graded.amount + graded.amount * vig / 1000.0;
  } else if (graded.result == BetResult::Push) {
    ++tally.pushed;
  }
}

std::vector<ReplayedGame> ReplaySeason(GameDatabase& db,
                                       const std::map<std::tuple<int, int, int>, int>& totals,
                                       const BacktestOptions& options) {
  constexpr Season kSeason = Season::CurrentSeason;
  const SeasonFacts& facts = db.Facts();
  const TeamIndex index = db.ReadTeamIndex(kSeason);
  std::vector<ReplayedGame> games;
  // Each game between two tracked teams once, as the home team's copy holds it.
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    for (int k = 1; k <= db.TeamGameCount(kSeason, t); ++k) {
      const GameRecord game = db.ReadGame(kSeason, db.TeamSlot(kSeason, t, k));
      if (game.home != t || !facts.IsTracked(game.visitor) || !facts.IsWeek(game.week) ||
          !IsEntered(game) || IsNoLine(game.spread))
        continue;
      ReplayedGame g;
      g.week = game.week;
      g.game = game;
      auto total = totals.find({game.week, game.visitor, game.home});
      if (total != totals.end()) g.overUnder = total->second;
      games.push_back(g);
    }
  }
  std::sort(games.begin(), games.end(), [](const ReplayedGame& a, const ReplayedGame& b) {
    return std::tuple(a.week, a.game.visitor) < std::tuple(b.week, b.game.visitor);
  });
  for (ReplayedGame& g : games) {
    const TotalsRules rules{g.week, options.previousGames, options.lastYear};
    const float spread = static_cast<float>(g.game.spread) / 10.0f;
    const float line = g.overUnder ? static_cast<float>(*g.overUnder) / 10.0f : 0.0f;
    // Rated as the Picks screen rates it; each kind of pick is then taken from the rating.
    g.rating = AnalyseGame(db, index, rules, g.game.home, g.game.visitor, spread, line).rating;
    for (PickKind kind : kPickKinds) g.plays[kind] = Play(facts, g, kind, options.vig);
  }
  return games;
}

std::string BacktestReport(const std::vector<ReplayedGame>& games, const BacktestOptions& options,
                           const std::string& title) {
  std::string text = title + "\n";
  text += std::to_string(games.size()) + " games with a result and a spread, each rated from the " +
          std::to_string(options.previousGames) + " most recent games before its week" +
          (options.lastYear ? ", topped up from the previous season" : "") +
          ". One unit a play, vigorish " + Fixed(options.vig / 10.0, 1) +
          " % on lost bets: break-even " + Fixed(BreakEven(options.vig), 1) + " %.\n";
  const std::string vs = "vs " + Fixed(BreakEven(options.vig), 1);
  for (const KindText& k : kKindTexts) {
    std::map<int, Tally> weeks;
    Tally total;
    Tally tiers[std::size(kTiers)];
    for (const ReplayedGame& g : games) {
      weeks[g.week];
      const GradedPlay& play = g.plays.at(k.kind);
      if (!play.bet) continue;
      Add(weeks[g.week], *play.bet, options.vig);
      Add(total, *play.bet, options.vig);
      for (std::size_t i = 0; i < std::size(kTiers); ++i) {
        if (play.edge && *play.edge >= kTiers[i].from && *play.edge < kTiers[i].to)
          Add(tiers[i], *play.bet, options.vig);
      }
    }
    text += "\n" + std::string(k.title) + "\n";
    text += Pad("week", 6) + Pad("plays", 7) + Pad("won", 6) + Pad("lost", 6) + Pad("push", 6) +
            Pad(k.kind == PickKind::OverUnder ? "win %" : "ATS %", 8) + Pad(vs, 9) +
            Pad("units", 9) + Pad("ROI", 10) + "\n";
    for (const auto& [week, tally] : weeks)
      text += TallyRow(std::to_string(week), tally, options.vig);
    text += TallyRow("total", total, options.vig);
    for (std::size_t i = 0; i < std::size(kTiers); ++i)
      text += TallyRow(kTiers[i].label, tiers[i], options.vig);
  }
  return text;
}

std::string BacktestCsv(const std::vector<ReplayedGame>& games,
                        const std::vector<std::string>& teamNames) {
  std::vector<std::string> header = {"week",         "away_team",    "home_team",
                                     "spread",       "over_under",   "away_points",
                                     "home_points",  "away_pts_yd",  "home_pts_yd",
                                     "away_sum_avg", "home_sum_avg", "predicted_total"};
  for (const KindText& k : kKindTexts) {
    const std::string base(k.column);
    header.push_back(base);
    header.push_back(base.substr(0, base.size() - 4) + "result");
    header.push_back(base.substr(0, base.size() - 4) + "edge");
  }
  std::string text = SpreadsheetLine(header);
  auto name = [&](int id) {
    return id >= 0 && id < static_cast<int>(teamNames.size())
               ? teamNames[static_cast<std::size_t>(id)]
               : std::string();
  };
  for (const ReplayedGame& g : games) {
    const MatchupRating& r = g.rating;
    std::vector<std::string> row = {std::to_string(g.week),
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
    for (const KindText& k : kKindTexts) {
      const GradedPlay& play = g.plays.at(k.kind);
      row.push_back(play.bet ? ChoiceText(*play.bet) : "");
      row.push_back(play.bet ? ResultWord(play.bet->result) : "");
      row.push_back(play.edge ? Fixed(*play.edge, 1) : "");
    }
    text += SpreadsheetLine(row);
  }
  return text;
}

std::string BacktestSvg(const std::vector<ReplayedGame>& games, int vig) {
  // The cumulative units after each week, one line per kind of pick.
  int lastWeek = 1;
  for (const ReplayedGame& g : games) lastWeek = std::max(lastWeek, g.week);
  std::map<PickKind, std::vector<double>> lines;
  double low = 0, high = 0;
  for (const KindText& k : kKindTexts) {
    std::vector<double> units(static_cast<std::size_t>(lastWeek) + 1, 0.0);
    Tally running;
    for (int w = 1; w <= lastWeek; ++w) {
      for (const ReplayedGame& g : games) {
        if (g.week == w && g.plays.at(k.kind).bet) Add(running, *g.plays.at(k.kind).bet, vig);
      }
      units[static_cast<std::size_t>(w)] = running.units;
      low = std::min(low, running.units);
      high = std::max(high, running.units);
    }
    lines[k.kind] = units;
  }
  if (high - low < 1) high = low + 1;
  constexpr double kWidth = 640, kHeight = 360, kLeft = 60, kRight = 150, kTop = 30, kBottom = 40;
  auto x = [&](int week) { return kLeft + (kWidth - kLeft - kRight) * week / lastWeek; };
  auto y = [&](double u) { return kTop + (kHeight - kTop - kBottom) * (high - u) / (high - low); };
  static constexpr const char* kColours[] = {"#1f5fbf", "#bf7f1f", "#3f9f3f", "#9f3f9f"};
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"360\" "
      "viewBox=\"0 0 640 360\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg += "<rect width=\"640\" height=\"360\" fill=\"white\"/>\n";
  svg += "<text x=\"" + Fixed(kLeft, 0) + "\" y=\"18\">Cumulative units, week by week</text>\n";
  svg += "<line x1=\"" + Fixed(x(0), 1) + "\" y1=\"" + Fixed(y(0), 1) + "\" x2=\"" +
         Fixed(x(lastWeek), 1) + "\" y2=\"" + Fixed(y(0), 1) + "\" stroke=\"#888\"/>\n";
  svg += "<text x=\"" + Fixed(kLeft - 8, 0) + "\" y=\"" + Fixed(y(high) + 4, 1) +
         "\" text-anchor=\"end\">" + Fixed(high, 1, true) + "</text>\n";
  svg += "<text x=\"" + Fixed(kLeft - 8, 0) + "\" y=\"" + Fixed(y(low) + 4, 1) +
         "\" text-anchor=\"end\">" + Fixed(low, 1, true) + "</text>\n";
  for (int w = 1; w <= lastWeek; ++w) {
    svg += "<text x=\"" + Fixed(x(w), 1) + "\" y=\"" + Fixed(kHeight - kBottom + 16, 0) +
           "\" text-anchor=\"middle\">" + std::to_string(w) + "</text>\n";
  }
  std::size_t colour = 0;
  for (const KindText& k : kKindTexts) {
    std::string points;
    for (int w = 0; w <= lastWeek; ++w) {
      points += (w ? " " : "") + Fixed(x(w), 1) + "," +
                Fixed(y(lines[k.kind][static_cast<std::size_t>(w)]), 1);
    }
    const double legendY = kTop + 16.0 * static_cast<double>(colour);
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(kColours[colour]) +
           "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    svg += "<text x=\"" + Fixed(kWidth - kRight + 10, 0) + "\" y=\"" + Fixed(legendY + 4, 1) +
           "\" fill=\"" + kColours[colour] + "\">" + k.title + "</text>\n";
    ++colour;
  }
  return svg + "</svg>\n";
}

int BacktestCommand(const std::filesystem::path& directory, const BacktestOptions& options,
                    std::ostream& out, std::ostream& err) {
  CommandReport report(err);
  Diagnostics& diagnostics = report.diagnostics;
  std::optional<SeasonData> data = ReadSeasonFolder(directory, diagnostics);
  if (!data) return report.Finish(1);
  const SeasonFacts& facts = data->facts;
  const int year = SeasonYear(facts, options.season);
  const std::map<std::tuple<int, int, int>, int> totals = OverUndersOf(*data, year);
  BacktestOptions used = options;
  std::filesystem::path season = directory;
  PrivateFolder folder;
  std::optional<StagedFiles> replay;
  if (options.season == Season::PreviousSeason) {
    // The previous season replayed as if it were the current one, with no season before it.
    SeasonData previous = *data;
    previous.current = data->previous;
    previous.previous.games.clear();
    const DataImages images = BuildImages(previous);
    replay.emplace(folder.path);
    const SeasonFileNames names = FileNamesOf(facts);
    if (!replay->Write(names.schedule, images.schedule) ||
        !replay->Write(names.stats, images.stats)) {
      diagnostics.Error(directory.string(), 0, 0, "the previous season cannot be prepared");
      return report.Finish(1);
    }
    season = replay->staging();
    used.lastYear = false;
  }
  // Both seasons read once for the whole replay.
  GameDatabase db(season, facts);
  db.Open(Season::CurrentSeason);
  if (used.lastYear) db.OpenForReading(Season::PreviousSeason);
  const std::vector<ReplayedGame> games = ReplaySeason(db, totals, used);
  db.Close();
  std::string title = "Backtest of " + std::to_string(year);
  if (options.season == Season::PreviousSeason && options.lastYear)
    title += " (no season before it to take statistics from)";
  out << BacktestReport(games, used, title);

  const std::vector<std::string> names = TeamReferenceTable(*data);
  for (const auto& [path, text] : {std::pair{options.csv, BacktestCsv(games, names)},
                                   std::pair{options.svg, BacktestSvg(games, used.vig)}}) {
    if (path && !WriteOutputFile(*path, text, diagnostics)) return report.Finish(1);
  }
  return report.Finish(0);
}

}  // namespace gs::datatool
