/*
 * Rates the games of one week and prints them as a table, with a CSV file on request.
 * WeekPicksCommand reads the season folder, turns the user's week number into the stored one,
 * resolves the settings and hands the open database to RateWeek. The resulting games hold their
 * own line, over/under and analysis, so the output needs no database. Both forms of output are
 * built from the same list of texts made by Fields, which the table addresses by position.
 */
#include "datatool/WeekPicks.h"

#include <cstdio>
#include <ostream>

#include "core/SeasonFiles.h"
#include "database/TeamDirectory.h"
#include "datatool/Fields.h"
#include "datatool/ImportSeason.h"
#include "datatool/PickEdges.h"
#include "datatool/SeasonTables.h"
#include "datatool/SpreadsheetCsv.h"
#include "datatool/WeekNumbers.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

// Names the 22 columns in the order of kColumns and Fields; a column added or moved has to change
// in all three, and in the positions WeekPicksText uses.
const char* const kWeekPicksColumnsHelp =
    "--csv columns: week, away_team, home_team, spread (the home team's, blank for no line), "
    "over_under (blank for none), away_games, home_games, away_net_to, home_net_to, hfa, "
    "away_pts_yd, home_pts_yd, away_sum_avg, home_sum_avg, pts_yd_margin, sum_avg_margin "
    "(the home team's predicted margin by each method), predicted_total, side_pick (the team "
    "picked, blank for no play), side_line (the picked team's spread), side_edge, total_pick "
    "(over, under, blank), total_edge.";

namespace {

// Prints one digit after the point even for whole values: 7 gives "7.0", -3.5 gives "-3.5".
std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

// No play is an empty text, which stays blank in the CSV and becomes "-" in the table.
const char* TotalWord(TotalPlay play) {
  return play == TotalPlay::Over ? "over" : play == TotalPlay::Under ? "under" : "";
}

// The fields of one game, in the order of the CSV's columns.
std::vector<std::string> Fields(const RatedGame& g, const std::vector<std::string>& names) {
  const MatchupRating& r = g.analysis.rating;
  const SidePlay& side = g.analysis.side;
  auto name = [&](int id) { return TeamReference(names, id); };
  // An edge needs a rated matchup and a real line. Spread() and Line() return 0 when there is
  // none, so without these tests a missing line would give an edge measured against 0. The edges
  // don't depend on there being a play: a rated game with a line shows its edge even where the
  // pick is blank.
  const bool sideRated = r.rated && g.HasSpread();
  const bool totalRated = r.rated && g.overUnder;
  return {std::to_string(g.weekLabel),
          name(g.game.visitor),
          name(g.game.home),
          g.HasSpread() ? SpreadText(g.spread) : "",
          g.overUnder ? PointsText(*g.overUnder) : "",
          std::to_string(r.visitorGames),
          std::to_string(r.homeGames),
          std::to_string(r.visitorNet),
          std::to_string(r.homeNet),
          std::to_string(r.homeAdvantage),
          std::to_string(r.visitorPtsYd),
          std::to_string(r.homePtsYd),
          std::to_string(r.visitorSumAvg),
          std::to_string(r.homeSumAvg),
          std::to_string(PtsYdMargin(r)),
          std::to_string(SumAvgMargin(r)),
          std::to_string(r.predictedTotal),
          side.IsPlay() ? name(side.side == PickSide::Home ? g.game.home : g.game.visitor) : "",
          side.IsPlay() ? OneDecimal(side.spread) : "",
          sideRated ? OneDecimal(SideEdge(r, SideMethod::BothAgree, g.Spread())) : "",
          TotalWord(g.analysis.total),
          totalRated ? OneDecimal(TotalEdge(r, g.Line())) : ""};
}

// The header row, matched to Fields by position alone.
const std::vector<std::string> kColumns = {
    "week",           "away_team",       "home_team",    "spread",       "over_under",
    "away_games",     "home_games",      "away_net_to",  "home_net_to",  "hfa",
    "away_pts_yd",    "home_pts_yd",     "away_sum_avg", "home_sum_avg", "pts_yd_margin",
    "sum_avg_margin", "predicted_total", "side_pick",    "side_line",    "side_edge",
    "total_pick",     "total_edge"};

// A text that already fills its width is returned whole, not cut, so a long name pushes the rest
// of its row to the right. The early return also keeps the unsigned subtraction below from
// wrapping round.
std::string Padded(const std::string& text, std::size_t width, bool left = false) {
  if (text.size() >= width) return text;
  const std::string blanks(width - text.size(), ' ');
  return left ? text + blanks : blanks + text;
}

}  // namespace

// The header is written even when the week has no games.
std::string WeekPicksCsv(const std::vector<RatedGame>& games,
                         const std::vector<std::string>& names) {
  std::string text = SpreadsheetLine(kColumns);
  for (const RatedGame& g : games) text += SpreadsheetLine(Fields(g, names));
  return text;
}

std::string WeekPicksText(const std::vector<RatedGame>& games,
                          const std::vector<std::string>& names) {
  // One line a game: the teams and the lines, both methods' scores (visitor-home), the
  // predicted total, and the two picks with their edges.
  std::string text = Padded("away", 18, true) + Padded("home", 18, true) + Padded("spread", 7) +
                     Padded("o/u", 7) + Padded("Pts/Yd", 9) + Padded("Sum/Avg", 9) +
                     Padded("total", 6) + "  " + Padded("side pick", 24, true) + Padded("edge", 5) +
                     "  " + Padded("o/u pick", 9, true) + Padded("edge", 5) + "\n";
  for (const RatedGame& g : games) {
    // The numbers below are column positions counted from 0: 3 the spread, 4 the over/under, 10 to
    // 13 the two methods' scores, 16 the predicted total, 17 to 19 the side pick, its line and
    // edge, 20 and 21 the total pick and its edge.
    const std::vector<std::string> f = Fields(g, names);
    // Fields fills the pick and its line under the same condition, so the line has a first
    // character whenever there is a pick. A line without a minus gets a plus: "3.5" is shown as
    // "+3.5", and "0.0" as "+0.0".
    const std::string side =
        f[17].empty() ? "-" : f[17] + " " + (f[18][0] == '-' ? "" : "+") + f[18];
    // The widths repeat those of the heading above, 121 characters in all, and must change
    // together with them.
    text += Padded(f[1], 18, true) + Padded(f[2], 18, true) +
            Padded(f[3].empty() ? "NL" : f[3], 7) + Padded(f[4].empty() ? "-" : f[4], 7) +
            Padded(f[10] + "-" + f[11], 9) + Padded(f[12] + "-" + f[13], 9) + Padded(f[16], 6) +
            "  " + Padded(side, 24, true) + Padded(f[19], 5) + "  " +
            Padded(f[20].empty() ? "-" : f[20], 9, true) + Padded(f[21], 5) + "\n";
  }
  return text;
}

// The database must already be open for reading, and index must come from it; WeekPicksCommand
// sees to both. The games keep the order of WeekGameList.
std::vector<RatedGame> RateWeek(GameDatabase& db, const TeamIndex& index,
                                const TeamDirectory& teams, int week, const TotalsRules& rules,
                                const WeekTotals& totals) {
  std::vector<RatedGame> rated;
  for (const WeekGame& game : WeekGameList(db, index, teams, week)) {
    if (game.noTeams) continue;
    RatedGame g;
    g.week = week;
    g.weekLabel = db.Facts().WeekLabel(week);
    g.game = game;
    g.spread = game.spread;
    // The key is the stored week, not its label, with the visitor before the home team. A game
    // without an entry keeps an empty overUnder.
    if (auto total = totals.find({week, game.visitor, game.home}); total != totals.end())
      g.overUnder = total->second;
    // AnalyseGame takes the home team first, the reverse of the key above. The spread and the
    // over/under have to be set by now, because Spread() and Line() read them and turn tenths into
    // points: -35 becomes -3.5.
    g.analysis = AnalyseGame(db, index, rules, game.home, game.visitor, g.Spread(), g.Line());
    // No stored line is no side to pick against.
    if (!g.HasSpread()) g.analysis.side = SidePlay{};
    rated.push_back(g);
  }
  return rated;
}

int WeekPicksCommand(const std::filesystem::path& directory, const WeekPicksOptions& options,
                     std::ostream& out, std::ostream& err) {
  CommandReport report(err);
  Diagnostics& diagnostics = report.diagnostics;
  std::optional<SeasonData> data = ReadSeasonFolder(directory, diagnostics);
  if (!data) return report.Finish(1);
  const SeasonFacts& facts = data->facts;
  // The week as the season numbers it (a season may start with a week 0); the one after
  // its last is the postseason.
  const int week = StoredWeekOfNumber(facts, options.week);
  // 0 can stand for "no such week" because stored weeks start at 1; a season's own week 0 arrives
  // here as 1.
  if (week == 0) {
    diagnostics.Error(directory.string(), 0, 0,
                      "week " + std::to_string(options.week) + " is not a week of the season (" +
                          WeekNumbersText(facts) + ")");
    return report.Finish(1);
  }
  // Overrides from the command line go in together with the folder's settings; the rules and the
  // text further down are then asked for by stored week.
  const RatingSettings settings =
      ResolveRatingSettings(directory, facts, options.overrides, diagnostics);
  const SeasonFileNames files = FileNamesOf(facts);
  GameDatabase db(directory, facts);
  if (!db.OpenForReading(Season::CurrentSeason)) {
    diagnostics.Error(files.schedule, 0, 0, "cannot be read");
    return report.Finish(1);
  }
  const TeamIndex index = db.ReadTeamIndex(Season::CurrentSeason);
  const TeamDirectory teams = LoadTeamDirectory(directory / files.teams, facts);
  const std::vector<RatedGame> games =
      RateWeek(db, index, teams, week, settings.RulesFor(week), OverUndersOf(*data, facts.year));
  // The rated games are copies and the names come from data, so nothing below reads the database.
  db.Close();
  const std::vector<std::string> names = TeamReferenceTable(*data);
  // The file is written before the table is printed, so a failed write ends with 1 and leaves out
  // empty.
  if (options.csv && !WriteOutputFile(*options.csv, WeekPicksCsv(games, names), diagnostics))
    return report.Finish(1);
  // The heading shows the week as the user typed it, while settings.Text takes the stored week.
  out << "Picks of week " << options.week << ": " << games.size()
      << " games between tracked teams. " << settings.Text(week) << "\n"
      << WeekPicksText(games, names);
  return report.Finish(0);
}

}  // namespace gs::datatool
