/*
 * Turns a season's bets and picks ledgers into three CSV files and, on request, a chart of the
 * running result. ReadLedgerSeason gathers the season, the ledgers and the closing lines, and the
 * text builders then work from that data without touching files. ExportCommand settles the week,
 * builds the CSV texts and writes them together, then draws the chart. The builders skip deleted
 * or unplayed records and unsound ones by the same tests, so the outputs agree on which records
 * exist. The week limits the year-to-date figures and the chart, not which bets or picks are
 * listed.
 */
#include "datatool/Export.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include "core/Csv.h"
#include "core/SeasonFiles.h"
#include "database/LedgerFile.h"
#include "database/LedgerRules.h"
#include "datatool/DataFilesRead.h"
#include "datatool/Fields.h"
#include "datatool/ImportSeason.h"
#include "datatool/LedgerCheck.h"
#include "datatool/LedgerWords.h"
#include "datatool/LineChart.h"
#include "datatool/OutputFiles.h"
#include "datatool/SeasonTables.h"
#include "datatool/SpreadsheetCsv.h"
#include "datatool/WeekNumbers.h"
#include "imports/TotalsFile.h"
#include "reports/WeeklyReport.h"
#include "reports/YearToDate.h"

namespace gs::datatool {

// The names and their order must be kept in step with the header lines in BetsCsv, PicksCsv and
// ResultsCsv, which are written out separately.
const char* const kExportColumnsHelp =
    "bets.csv: record, week, date, type (side, under, over), team, other_team, side (home, "
    "away, total), line, amount, vig_percent, result (won, lost, push, blank when not graded), "
    "team_score, other_score, dollars (after vigorish), year_to_date (yes when the "
    "year-to-date results count it), close_line (the closing line of the bet's game in the "
    "bet's terms, blank when it has none), clv (the points gained against the close, "
    "signed in the bettor's favour), key_numbers (3 and/or 7: final margins at which the "
    "move between the two lines changes the bet's outcome). picks.csv: record, week, date, "
    "picked_team, other_team, "
    "side (home, away), spread, team_score, other_score, outcome (won, lost, push, blank). "
    "results.csv: kind (Team, Under, Over, Total), won, lost, vig, net.";

namespace {

// The week comes from a ledger record, so it is tested before it indexes weekDates; a week outside
// the season gives an empty date.
std::string WeekDateText(const SeasonData& data, int week) {
  if (!data.facts.IsWeek(week)) return {};
  return IsoDateOf(data.current.weekDates[static_cast<std::size_t>(week)]);
}

// An id the season does not know is shown as its number, such as #130, and is never looked up in
// names.
std::string TeamText(const SeasonFacts& facts, const TeamNames& names, int id) {
  return facts.IsKnown(id) ? names.Reference(id) : "#" + std::to_string(id);
}

}  // namespace

// A small loss can round to a negative zero: -0.004 prints as "-0.00", which is turned into "0.00"
// so that no sign is left on nothing.
std::string DollarText(float dollars) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(dollars));
  return std::string(text) == "-0.00" ? "0.00" : text;
}

std::string BetsCsv(const std::vector<BetRecord>& bets, const SeasonData& data, int currentWeek,
                    const SeasonLines& lines) {
  const TeamNames names(data);
  std::string text =
      SpreadsheetLine({"record", "week", "date", "type", "team", "other_team", "side", "line",
                       "amount", "vig_percent", "result", "team_score", "other_score", "dollars",
                       "year_to_date", "close_line", "clv", "key_numbers"});
  // Records are numbered by their place in the ledger, counting from 1 and including the skipped
  // ones, so a number in the CSV leads back to its record. Gaps in the numbers are therefore
  // normal.
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const BetRecord& bet = bets[i];
    if (bet.type == BetType::Deleted || !IsSound(bet, data.facts)) continue;
    // Without a value the last three columns are blank rather than zero, since a clv of zero would
    // say that the bet was made exactly at the close.
    const std::optional<LineValue> value = ValueOf(bet, lines);
    // The fields are matched to the header by position. The vigorish goes through the same
    // formatter as the lines, which takes tenths, so a stored 100 reads as 10 percent.
    text += SpreadsheetLine(
        {std::to_string(i + 1), WeekNumberText(data.facts, bet.week), WeekDateText(data, bet.week),
         TypeWord(bet.type), TeamText(data.facts, names, bet.team),
         TeamText(data.facts, names, bet.otherTeam), SideWord(bet.side), PointsText(bet.line),
         std::to_string(bet.amount), PointsText(bet.vig), ResultWord(bet.result),
         std::to_string(bet.teamScore), std::to_string(bet.otherScore),
         DollarText(GradedDollars(bet)), CountsToDate(data.facts, bet, currentWeek) ? "yes" : "no",
         value ? PointsText(value->close) : "", value ? PointsGainedText(value->points) : "",
         value ? KeyNumbersText(value->keyNumbers) : ""});
  }
  return text;
}

std::string PicksCsv(const std::vector<PickRecord>& picks, const SeasonData& data) {
  const TeamNames names(data);
  std::string text = SpreadsheetLine({"record", "week", "date", "picked_team", "other_team", "side",
                                      "spread", "team_score", "other_score", "outcome"});
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const PickRecord& pick = picks[i];
    // NoPlay has to go here, because the side column below calls everything but Home "away".
    if (pick.side == PickSide::NoPlay || !IsSound(pick, data.facts)) continue;
    // The outcome is worked out from the pick record, not carried over from the bets ledger.
    const BetResult outcome = PickOutcome(pick);
    text += SpreadsheetLine({std::to_string(i + 1), WeekNumberText(data.facts, pick.week),
                             WeekDateText(data, pick.week), TeamText(data.facts, names, pick.team),
                             TeamText(data.facts, names, pick.otherTeam),
                             pick.side == PickSide::Home ? "home" : "away", PointsText(pick.spread),
                             std::to_string(pick.teamScore), std::to_string(pick.otherScore),
                             ResultWord(outcome)});
  }
  return text;
}

std::string ResultsCsv(const std::vector<BetRecord>& bets, const SeasonData& data,
                       int currentWeek) {
  // The sums come from the year-to-date report's own code, so this table follows the same rules as
  // that report, and currentWeek decides which bets they take in.
  const YtdSums sums = AddUpYearToDate(data.facts, bets, currentWeek);
  const std::pair<const char*, int> rows[] = {{"Team", kYtdSidePlace},
                                              {"Under", kYtdUnderPlace},
                                              {"Over", kYtdOverPlace},
                                              {"Total", kYtdTotalPlace}};
  std::string text = SpreadsheetLine({"kind", "won", "lost", "vig", "net"});
  // Rows find their sums through the place constants, not through their order here, so they can be
  // reordered freely. Total has a place of its own and is not added up from the rows above it.
  for (const auto& [kind, place] : rows) {
    const auto p = static_cast<std::size_t>(place);
    text += SpreadsheetLine({kind, DollarText(sums.Won[p]), DollarText(sums.Lost[p]),
                             DollarText(sums.Vig[p]), DollarText(YtdNet(sums, place))});
  }
  return text;
}

std::string LedgerSvg(const SeasonFacts& facts, const std::vector<BetRecord>& bets,
                      int currentWeek) {
  std::map<int, double> byWeek;
  // Starting at 1 gives a ledger with nothing to count a chart of one week at zero, not an empty
  // one.
  int lastWeek = 1;
  for (const BetRecord& bet : bets) {
    if (bet.type == BetType::Deleted || !IsSound(bet, facts) ||
        !CountsToDate(facts, bet, currentWeek))
      continue;
    // Bets of a week are added together first, as the ledger need not be in week order.
    byWeek[bet.week] += GradedDollars(bet);
    lastWeek = std::max(lastWeek, static_cast<int>(bet.week));
  }
  LineChart chart;
  chart.title = "The ledger's running result in dollars, week by week";
  chart.prefix = "$";
  ChartSeries running{"result", {}};
  double sum = 0;
  // Each week gets one label and one value, so the two lists stay the same length. Indexing byWeek
  // gives 0 for a week without bets, which keeps the line level: 100 won in week 1 and 110 lost in
  // week 3 give 100, 100, -10.
  for (int w = 1; w <= lastWeek; ++w) {
    chart.xLabels.push_back(w == facts.BowlWeek() ? "bowls" : "week " + WeekNumberText(facts, w));
    sum += byWeek[w];
    running.values.push_back(sum);
  }
  chart.series.push_back(running);
  return LineChartSvg(chart);
}

// A ledger file that does not exist leaves its list empty and is no error, as a season may have no
// bets or picks yet. One that exists but cannot be opened is an error and ends the read.
std::optional<Ledgers> ReadLedgers(const std::filesystem::path& directory, const SeasonFacts& facts,
                                   Diagnostics& diagnostics) {
  Ledgers ledgers;
  std::error_code error;
  const SeasonFileNames names = FileNamesOf(facts);
  if (std::filesystem::exists(directory / names.bets, error)) {
    BetsFile file;
    if (!file.Open(directory / names.bets)) {
      diagnostics.Error(names.bets, 0, 0, "cannot be read");
      return std::nullopt;
    }
    ledgers.bets = file.ReadAll();
  }
  if (std::filesystem::exists(directory / names.picks, error)) {
    PicksFile file;
    if (!file.Open(directory / names.picks)) {
      diagnostics.Error(names.picks, 0, 0, "cannot be read");
      return std::nullopt;
    }
    ledgers.picks = file.ReadAll();
  }
  // Damage is collected apart and passed on as warnings, because a damaged record costs only its
  // own row and must not fail the whole command. The records themselves stay in the lists, so
  // users of Ledgers must test IsSound.
  Diagnostics damage;
  CheckLedgers(directory, facts, damage);
  for (Problem p : damage.problems()) {
    p.severity = Problem::Severity::Warning;
    diagnostics.Add(p);
  }
  return ledgers;
}

// The order matters: the ledgers need the season's facts, and the lines need its games. The first
// part that fails ends the read, with its problems in diagnostics.
std::optional<LedgerSeason> ReadLedgerSeason(const std::filesystem::path& directory,
                                             const LinesSource& lines, Diagnostics& diagnostics) {
  std::optional<SeasonData> data = ReadSeasonFolder(directory, diagnostics);
  if (!data) return std::nullopt;
  std::optional<Ledgers> ledgers = ReadLedgers(directory, data->facts, diagnostics);
  if (!ledgers) return std::nullopt;
  std::optional<SeasonLines> seasonLines = LoadSeasonLines(directory, *data, lines, diagnostics);
  if (!seasonLines) return std::nullopt;
  return LedgerSeason{std::move(*data), std::move(*ledgers), std::move(*seasonLines)};
}

int ExportCommand(const std::filesystem::path& directory, const std::filesystem::path& out,
                  std::optional<int> week, std::ostream& err, const LinesSource& linesSource,
                  const std::optional<std::filesystem::path>& svg) {
  CommandReport report(err);
  Diagnostics& diagnostics = report.diagnostics;
  // Damaged records are left out of every file, and named.
  const std::optional<LedgerSeason> season = ReadLedgerSeason(directory, linesSource, diagnostics);
  if (!season) return report.Finish(1);
  const SeasonFacts& facts = season->data.facts;
  // The week as the season numbers it; by default the bowls, the whole season.
  const int currentWeek = week ? StoredWeekOfNumber(facts, *week) : facts.BowlWeek();
  // Zero marks a number that is not one of the season's weeks. The message reads *week, so this
  // branch relies on BowlWeek never being zero when no week was given.
  if (currentWeek == 0) {
    diagnostics.Error(
        directory.string(), 0, 0,
        "--week " + std::to_string(*week) + ": the season's weeks are " + WeekNumbersText(facts));
    return report.Finish(1);
  }
  const std::vector<BetRecord>& bets = season->ledgers.bets;
  // All three texts are finished before the first file is written.
  const std::string betsCsv = BetsCsv(bets, season->data, currentWeek, season->lines);
  const std::string picksCsv = PicksCsv(season->ledgers.picks, season->data);
  const std::string resultsCsv = ResultsCsv(bets, season->data, currentWeek);
  const bool written = WriteOutputFiles(
      out, {{kBetsExport, betsCsv}, {kPicksExport, picksCsv}, {kResultsExport, resultsCsv}},
      diagnostics);
  // The chart is tried only once the CSV files are in place. If it cannot be written the status is
  // 1, but the CSV files stay.
  if (written && svg && !WriteOutputFile(*svg, LedgerSvg(facts, bets, currentWeek), diagnostics))
    return report.Finish(1);
  return report.Finish(written ? 0 : 1);
}

}  // namespace gs::datatool
