/*
 * Values a season's recorded bets, and the side picks the rating makes at the opening spreads,
 * against the closing lines. ClvCommand loads the season once, then makes two passes, bets first
 * and picks second, which fill one shared list of rows but separate tallies. The rows feed the
 * optional CSV file and the tallies feed the printed tables. The CSV is written before any table
 * is printed, so a failure there or earlier ends the run with nothing on out.
 */
#include "datatool/Clv.h"

#include <ostream>

#include "analysis/GameAnalysis.h"
#include "core/SeasonFiles.h"
#include "database/LedgerRules.h"
#include "datatool/Export.h"
#include "datatool/ImportSeason.h"
#include "datatool/LedgerWords.h"
#include "datatool/SeasonTables.h"
#include "datatool/SpreadsheetCsv.h"
#include "datatool/WeekNumbers.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

// The column order here, in the header line of ClvCommand and in CsvFields must agree, as the
// three are matched by position alone.
const char* const kClvColumnsHelp =
    "--csv columns: kind (bet, or pick for the program's side pick at the opening spread), "
    "record (the bet's in the season's bets file, BETS96C.DAT for 1996), week (as the season "
    "numbers it), type (side, under, over), team, other_team, "
    "line (the line taken, in the bet's terms), close_line (blank when the game has none), "
    "clv (points gained, signed in the bettor's favour), beat_close (yes, no, blank), "
    "key_numbers (3 and/or 7).";

namespace {

// One CSV row of either kind. A pick leaves record empty, and line is held in tenths of a point.
// An empty value blanks the last four columns.
struct ValueRowText {
  std::string kind, record, week, type, team, otherTeam;
  int line = 0;
  PickValue value;
};

std::vector<std::string> CsvFields(const ValueRowText& r) {
  const PickValue& v = r.value;
  return {r.kind,
          r.record,
          r.week,
          r.type,
          r.team,
          r.otherTeam,
          PointsText(r.line),
          v ? PointsText(v->close) : "",
          v ? PointsGainedText(v->points) : "",
          v ? (v->BeatClose() ? "yes" : "no") : "",
          v ? KeyNumbersText(v->keyNumbers) : ""};
}

// Whatever is neither Side nor Under comes out as "over", Deleted included, so deleted bets must
// be dropped before this is called.
const char* KindWord(BetType type) {
  return type == BetType::Side ? "side" : type == BetType::Under ? "under" : "over";
}

}  // namespace

int ClvCommand(const std::filesystem::path& directory, const ClvOptions& options, std::ostream& out,
               std::ostream& err) {
  CommandReport report(err);
  Diagnostics& diagnostics = report.diagnostics;
  const std::optional<LedgerSeason> season =
      ReadLedgerSeason(directory, options.lines, diagnostics);
  if (!season) return report.Finish(1);
  const Ledgers* ledgers = &season->ledgers;
  const SeasonLines* lines = &season->lines;
  const RatingSettings settings =
      ResolveRatingSettings(directory, season->data.facts, options.overrides, diagnostics);
  const std::vector<std::string> names = TeamReferenceTable(season->data);
  auto name = [&](int id) { return TeamReference(names, id); };

  std::vector<ValueRowText> rows;
  std::map<BetType, ValueTally> byType;
  ValueTally all;
  const SeasonFacts& facts = season->data.facts;
  for (std::size_t i = 0; i < ledgers->bets.size(); ++i) {
    const BetRecord& bet = ledgers->bets[i];
    if (bet.type == BetType::Deleted || !IsSound(bet, facts)) continue;
    const std::optional<LineValue> value = ValueOf(bet, *lines);
    // An empty value is passed on too, so the tallies also learn of the bets whose game has no
    // closing line.
    byType[bet.type].Add(value);
    all.Add(value);
    // Skipped records still advance i, so the number stays the record's place in the file: with
    // record 2 deleted, the next bet is still 3.
    rows.push_back({"bet", std::to_string(i + 1), WeekNumberText(facts, bet.week),
                    KindWord(bet.type), name(bet.team), name(bet.otherTeam), bet.line, value});
  }

  // The program's side pick of every game between tracked teams with an opening spread,
  // rated in its week as the Picks screen would rate it.
  ValueTally picks;
  GameDatabase db(directory, facts);
  if (!db.OpenForReading(Season::CurrentSeason)) {
    diagnostics.Error(FileNamesOf(facts).schedule, 0, 0, "cannot be read");
    return report.Finish(1);
  }
  const TeamIndex index = db.ReadTeamIndex(Season::CurrentSeason);
  for (const auto& [key, game] : lines->games) {
    // The key runs week, visitor, home, while AnalyseGame takes the home team first.
    const auto [week, visitor, home] = key;
    if (!facts.IsTracked(visitor) || !facts.IsTracked(home) || !game.spreadOpen) continue;
    const float open = static_cast<float>(*game.spreadOpen) / 10.0f;
    const GameAnalysis a = AnalyseGame(db, index, settings.RulesFor(week), home, visitor, open, 0);
    // Emptiness has two levels here. An empty optional passes the game over altogether, while a
    // PickValue that is itself empty is still tallied and gets a row with blank closing columns.
    const std::optional<PickValue> value = SidePickValue(a.rating, game);
    if (!value) continue;
    picks.Add(*value);
    const bool homePick = a.side.side == PickSide::Home;
    // The opening spread is in the home team's terms, so a pick of the visitor turns its sign: a
    // stored -35 (3.5 points) gives a home pick the line -35 and a visitor pick 35.
    rows.push_back({"pick", "", WeekNumberText(facts, week), "side",
                    name(homePick ? home : visitor), name(homePick ? visitor : home),
                    homePick ? *game.spreadOpen : -*game.spreadOpen, *value});
  }
  db.Close();

  if (options.csv) {
    std::string text = SpreadsheetLine({"kind", "record", "week", "type", "team", "other_team",
                                        "line", "close_line", "clv", "beat_close", "key_numbers"});
    for (const ValueRowText& r : rows) text += SpreadsheetLine(CsvFields(r));
    if (!WriteOutputFile(*options.csv, text, diagnostics)) return report.Finish(1);
  }
  out << "Closing-line value of the bets of " << directory.string() << ", against " << lines->source
      << ".\n";
  if (lines->leftOut > 0)
    out << lines->leftOut << " rows of the lines files name no game of the " << facts.year
        << " season and were left out.\n";
  out << ValueHeading("bets");
  // Indexing byType makes an empty tally for a type without bets, so all three rows are printed
  // even for an empty ledger.
  for (BetType type : {BetType::Side, BetType::Under, BetType::Over})
    out << ValueRow(KindWord(type), byType[type]);
  out << ValueRow("total", all);
  out << "\nThe program's side picks at the opening spread. " << settings.Text() << "\n"
      << ValueHeading("picks") << ValueRow("side", picks);
  return report.Finish(0);
}

}  // namespace gs::datatool
