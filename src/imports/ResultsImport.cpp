/*
 * Imports game results from a CSV file that may mix game rows and team statistics rows.
 * ResultsReader joins both kinds into one entry per game, keyed by stored week, visitor and home,
 * and marks an entry bad as soon as one of its rows has a fault. ImportResults runs the reader's
 * steps in order, compares the good entries with the copies already in the season's files, and
 * enters what is missing through a staged file set that is committed last. Faults collect in the
 * shared Diagnostics, so one run reports as many as it can; unless skipBad is set, a single one
 * stops the whole import.
 */
#include "imports/ResultsImport.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "analysis/ResultEntry.h"
#include "core/SeasonFiles.h"
#include "database/GameDatabase.h"
#include "imports/GameEntry.h"
#include "imports/SeasonWrite.h"

namespace gs {

namespace {

using GameKey = std::tuple<int, int, int>;  // week, visitor, home

struct SideFigures {
  std::optional<StatBlock> block;  // from a statistics row
  int line = 0;
};

// What the file says about one game, gathered from up to three rows in whatever order they stand.
// The points stay empty when the game has statistics rows but no game row.
struct ImportedGame {
  ScheduledGame game;
  std::optional<int> homePoints, awayPoints;  // from a game row
  int gameLine = 0;
  SideFigures home, away;
  // Set once a fault has been reported for this game. Later steps skip such an entry, so that one
  // fault does not bring further messages about missing or differing figures.
  bool bad = false;
  int FirstLine() const {
    int first = 0;
    for (int l : {gameLine, home.line, away.line})
      if (l > 0 && (first == 0 || l < first)) first = l;
    return first;
  }
};

// Call CheckHeader first, then ReadGameRows, ReadStatisticsRows and CheckComplete in that order:
// statistics rows look up the ids that game rows leave behind, and completeness can be judged only
// after both. The season, source, options and diagnostics are held by reference and must outlive
// the reader.
class ResultsReader {
 public:
  ResultsReader(const ImportSeason& season, const CsvSource& csv,
                const ResultsImportOptions& options, Diagnostics& diagnostics)
      : season_(season), csv_(csv), options_(options), diagnostics_(diagnostics) {}

  bool CheckHeader() const;
  void ReadGameRows(const CsvProgress& progress);
  void ReadStatisticsRows(const CsvProgress& progress);
  void CheckComplete();
  std::map<GameKey, ImportedGame>& games() { return games_; }

 private:
  // Splits the rows between the two passes: one with a home_team is a game row, and one without is
  // taken as a statistics row.
  bool IsGameRow(const CsvRow& row) const { return !csv_.Text(row, "home_team").empty(); }
  std::string_view School(const CsvRow& row) const {
    return csv_.Has("school") ? csv_.Text(row, "school") : csv_.Text(row, "team");
  }
  std::string_view SchoolColumn() const { return csv_.Has("school") ? "school" : "team"; }
  bool WeekWanted(const CsvRow& row, int week) const;
  std::optional<GameKey> StatisticsGame(const CsvRow& row, int team);
  // Finds the game's entry or makes an empty one, so a statistics row can open an entry without
  // any game row. Assigning the game again changes nothing of the rows gathered so far.
  ImportedGame& Entry(const ScheduledGame& game) {
    ImportedGame& entry = games_[{game.week, game.visitor, game.home}];
    entry.game = game;
    return entry;
  }

  const ImportSeason& season_;
  const CsvSource& csv_;
  const ResultsImportOptions& options_;
  Diagnostics& diagnostics_;
  // Ordered by week, visitor and home, which is therefore the order of the later checks and of the
  // report, whatever the order of the file.
  std::map<GameKey, ImportedGame> games_;
  std::map<std::string, GameKey> ids_;  // a game row's id -> its game
};

// Game columns and statistics columns are each checked only if the file shows signs of them, and
// both checks run before returning, so a file lacking columns of both kinds gets both messages.
bool ResultsReader::CheckHeader() const {
  auto missing = [&](std::initializer_list<const char*> names) {
    std::string list;
    for (const char* n : names)
      if (!csv_.Has(n)) list += (list.empty() ? "" : ", ") + std::string(n);
    return list;
  };
  const bool games = csv_.Has("home_team") || csv_.Has("away_team");
  const bool statistics = csv_.Has("school") || csv_.Has("team");
  if (!games && !statistics) {
    diagnostics_.Error(csv_.file(), 1, 0,
                       "neither game columns (home_team, away_team) nor team statistics columns "
                       "(school or team)");
    return false;
  }
  bool ok = true;
  if (games) {
    const std::string m =
        missing({"season", "week", "home_team", "away_team", "home_points", "away_points"});
    if (!m.empty()) diagnostics_.Error(csv_.file(), 1, 0, "missing game columns: " + m);
    ok = ok && m.empty();
  }
  if (statistics) {
    std::string m =
        missing({"home_away", "points", "rushing_yards", "net_passing_yards", "turnovers"});
    // A statistics row finds its game either by id or by season and week, so the header needs
    // game_id or both of the others.
    if (!csv_.Has("game_id") && !(csv_.Has("season") && csv_.Has("week")))
      m += (m.empty() ? "" : ", ") + std::string("game_id (or season and week)");
    if (!m.empty()) diagnostics_.Error(csv_.file(), 1, 0, "missing team statistics columns: " + m);
    ok = ok && m.empty();
  }
  return ok;
}

// Without a week option every game passes. With one, a game of another week is reported as an
// error rather than quietly passed over, so such a row refuses the import unless skipBad is set.
bool ResultsReader::WeekWanted(const CsvRow& row, int week) const {
  if (!options_.week) return true;
  const std::vector<int> wanted = StoredWeeksOfRow(season_.data.facts, *options_.week);
  if (std::find(wanted.begin(), wanted.end(), week) != wanted.end()) return true;
  csv_.Error(row, "week",
             "a game of week " + std::to_string(season_.data.facts.WeekLabel(week)) +
                 ", but --week " + std::to_string(*options_.week) + " was given");
  return false;
}

void ResultsReader::ReadGameRows(const CsvProgress& progress) {
  for (const CsvRow& row : csv_.rows(progress)) {
    if (!IsGameRow(row)) continue;
    // The count before the row is read; if it has grown by the end of the row, something in the
    // row was wrong and the entry is marked bad.
    const int errors = diagnostics_.ErrorCount();
    std::optional<ScheduledGame> game = RowGame(season_, csv_, row, false);
    std::optional<int> home = csv_.Integer(row, "home_points", 0, 999);
    std::optional<int> away = csv_.Integer(row, "away_points", 0, 999);
    if (!game) continue;
    // The id is known even for a game of another week, so that its statistics rows are
    // reported for their week rather than as naming no game.
    for (const char* column : {"id", "game_id"}) {
      const std::string id(csv_.Text(row, column));
      // emplace keeps the first game when an id comes twice.
      if (!id.empty()) ids_.emplace(id, GameKey{game->week, game->visitor, game->home});
    }
    // Must come before Entry: an entry made for an unwanted week would later be reported as
    // lacking statistics too.
    if (!WeekWanted(row, game->week)) continue;
    ImportedGame& entry = Entry(*game);
    // A repeated game row spoils the game altogether; neither the first row's points nor the
    // second's are used.
    if (entry.gameLine > 0) {
      csv_.Error(row, "home_team",
                 "the same game again (first on line " + std::to_string(entry.gameLine) + ")");
      entry.bad = true;
      continue;
    }
    entry.gameLine = row.line;
    entry.homePoints = home;
    entry.awayPoints = away;
    if (diagnostics_.ErrorCount() > errors) entry.bad = true;
  }
}

// Finds the game a statistics row belongs to, or reports why it cannot. An id known from the game
// rows decides, provided the team plays in that game; otherwise the team's game is looked up in
// the schedule by season and week.
std::optional<GameKey> ResultsReader::StatisticsGame(const CsvRow& row, int team) {
  const std::string id(csv_.Text(row, "game_id"));
  if (!id.empty()) {
    auto it = ids_.find(id);
    if (it != ids_.end()) {
      const auto [week, visitor, home] = it->second;
      if (team != visitor && team != home) {
        csv_.Error(row, SchoolColumn(),
                   season_.matcher.NameOf(team) + " does not play in game " + id + " (" +
                       season_.matcher.NameOf(visitor) + " at " + season_.matcher.NameOf(home) +
                       ")");
        return std::nullopt;
      }
      return it->second;
    }
    // An unknown id is a fault only when the row has no week to fall back on.
    if (csv_.Text(row, "week").empty()) {
      csv_.Error(row, "game_id", QuotedField(id) + " is the id of no game row of this file");
      return std::nullopt;
    }
  }
  const SeasonFacts& facts = season_.data.facts;
  std::optional<Season> which = RowSeason(facts, csv_, row, false);
  std::optional<int> week = RowWeekNumber(facts, csv_, row);
  if (!which || !week) return std::nullopt;
  const std::vector<int> stored = StoredWeeksOfRow(facts, *week);
  std::vector<const GameRow*> found;
  for (const GameRow& g : season_.data.current.games) {
    const bool inWeek = std::find(stored.begin(), stored.end(), g.game.week) != stored.end();
    if (inWeek && (g.game.visitor == team || g.game.home == team)) found.push_back(&g);
  }
  // Exactly one scheduled game must fit. With none the row names nothing, and with two only a
  // game_id can tell them apart.
  if (found.size() != 1) {
    csv_.Error(row, SchoolColumn(),
               season_.matcher.NameOf(team) +
                   (found.empty() ? " has no game" : " has more than one game") + " in week " +
                   std::to_string(*week) + " of " + std::to_string(facts.year) +
                   (found.empty() ? " in the schedule" : ": give the game_id"));
    return std::nullopt;
  }
  // The key names the stored week, as a game row's does: in a season with a week 0 the
  // row's week number is one less.
  const GameRecord& game = found.front()->game;
  return GameKey{game.week, game.visitor, game.home};
}

void ResultsReader::ReadStatisticsRows(const CsvProgress& progress) {
  for (const CsvRow& row : csv_.rows(progress)) {
    if (IsGameRow(row)) continue;
    const int errors = diagnostics_.ErrorCount();
    std::optional<int> team = season_.matcher.Resolve(csv_, row, SchoolColumn());
    StatBlock block;
    bool ok = true;
    // All figures are read even after one fails, so every bad cell of the row is reported. The
    // value is held to the column's own range before it is narrowed to 16 bits.
    for (const FigureColumn& f : kFigureColumns) {
      std::optional<int> value = csv_.Integer(row, f.name, f.min, f.max);
      if (value) block.*f.field = static_cast<std::int16_t>(*value);
      ok = ok && value;
    }
    std::string side(csv_.Text(row, "home_away"));
    // Lowers ASCII letters only, whatever the locale: 'H' is 72, and 72 + 32 = 104 is 'h', so
    // "Home" and "HOME" are both accepted.
    std::transform(side.begin(), side.end(), side.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (side != "home" && side != "away") {
      csv_.Error(row, "home_away", QuotedField(side) + " is neither home nor away");
      ok = false;
    }
    if (!team) continue;
    std::optional<GameKey> key = StatisticsGame(row, *team);
    if (!key) continue;
    const auto [week, visitor, home] = *key;
    if (!WeekWanted(row, week)) continue;
    ScheduledGame game{Season::CurrentSeason,
                       season_.data.facts.year,
                       week,
                       visitor,
                       home,
                       FindScheduledGame(season_.data.current, week, visitor, home)};
    ImportedGame& entry = Entry(game);
    // The schedule decides which side the figures go to; home_away only has to agree with it. The
    // comparison is skipped when the row has already failed, so an unreadable side is not reported
    // twice.
    const bool isHome = *team == home;
    if (ok && (side == "home") != isHome) {
      csv_.Error(row, "home_away",
                 QuotedField(side) + ", but the schedule has " + season_.matcher.NameOf(*team) +
                     (isHome ? " at home" : " away") + " in this game");
    }
    SideFigures& figures = isHome ? entry.home : entry.away;
    if (figures.line > 0) {
      csv_.Error(row, SchoolColumn(),
                 "statistics of " + season_.matcher.NameOf(*team) +
                     " for this game again (first on line " + std::to_string(figures.line) + ")");
    } else {
      // The line is kept even for a failed row, so that a second row for the same team is still
      // recognised as a repeat.
      figures.line = row.line;
      if (ok) figures.block = block;
    }
    if (diagnostics_.ErrorCount() > errors) entry.bad = true;
  }
}

// After this, an entry that is not bad has the statistics of both sides, which ImportResults
// relies on when it dereferences the blocks.
void ResultsReader::CheckComplete() {
  for (auto& [key, entry] : games_) {
    if (entry.bad) continue;
    const int errors = diagnostics_.ErrorCount();
    for (auto [figures, points, name] :
         {std::tuple{&entry.home, entry.homePoints, entry.game.home},
          std::tuple{&entry.away, entry.awayPoints, entry.game.visitor}}) {
      if (!figures->block) {
        diagnostics_.Error(csv_.file(), entry.FirstLine(), 0,
                           "no statistics of " + season_.matcher.NameOf(name) +
                               " for this game: a game is entered with all its figures or not "
                               "at all");
      } else if (points && *points != figures->block->points) {
        diagnostics_.Error(csv_.file(), figures->line, 0,
                           "points " + std::to_string(figures->block->points) + " of " +
                               season_.matcher.NameOf(name) + ", but the game row (line " +
                               std::to_string(entry.gameLine) + ") has " + std::to_string(*points));
      }
    }
    if (diagnostics_.ErrorCount() > errors) entry.bad = true;
  }
}

// Visitor first, as in "A 17 at B 20".
std::string Score(const ImportSeason& season, const GameRecord& g) {
  return season.matcher.NameOf(g.visitor) + " " + std::to_string(g.visitorPoints) + " at " +
         season.matcher.NameOf(g.home) + " " + std::to_string(g.homePoints);
}

}  // namespace

std::string NothingImportedText(int problems) {
  return "nothing was imported: " + std::to_string(problems) +
         (problems == 1 ? " problem" : " problems");
}

// Failed means the work could not be carried out or was stopped through the progress callback;
// Refused means that faults were found and skipBad was not set. Imported is also the outcome of a
// dry run and of a file whose games were all entered before.
ResultsImportOutcome ImportResults(const ImportSeason& season, const std::filesystem::path& file,
                                   const std::filesystem::path& directory,
                                   const ResultsImportOptions& options, std::ostream& out,
                                   Diagnostics& diagnostics, StagingInterrupts& interrupts) {
  constexpr ResultsImportOutcome kFailed = ResultsImportOutcome::Failed;
  std::vector<CsvColumn> columns;
  for (const char* name :
       {"season", "week", "id", "game_id", "home_team", "away_team", "home_points", "away_points",
        "school", "team", "home_away", "points", "rushing_yards", "net_passing_yards", "turnovers"})
    columns.push_back({name, false});
  // The file is read three times, each a third of the progress: through once as it is
  // loaded, then for its game rows, then for its statistics rows.
  std::error_code sizeError;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, sizeError);
  // An unknown or zero size becomes 1, since it is a divisor below.
  const std::int64_t size = sizeError || fileSize == 0 ? 1 : static_cast<std::int64_t>(fileSize);
  bool stopped = false;
  auto pass = [&](int n) -> CsvProgress {
    if (!options.progress) return {};
    return [&options, &stopped, n, size](std::int64_t bytes) {
      // With a size of 1000, 500 bytes into the second pass (n = 1) is 1500 of 3000, so 50
      // percent. The cap keeps a pass from running into the next one's third.
      const auto done = std::min(bytes, size) + n * size;
      stopped = !options.progress(static_cast<int>(done * 100 / (3 * size)));
      return !stopped;
    };
  };
  std::optional<CsvSource> csv =
      CsvSource::Load(file, columns, diagnostics, kImportHeaderRule, pass(0));
  if (!csv) return kFailed;
  ResultsReader reader(season, *csv, options, diagnostics);
  if (!reader.CheckHeader()) return kFailed;
  reader.ReadGameRows(pass(1));
  if (!stopped) reader.ReadStatisticsRows(pass(2));
  if (stopped) return kFailed;
  reader.CheckComplete();

  // The copies to enter; a copy entered before must hold the same figures.
  const SeasonFacts& facts = season.data.facts;
  GameDatabase original(directory, facts);
  std::vector<GameToEnter> entries;
  int alreadyEntered = 0;
  for (auto& [key, entry] : reader.games()) {
    if (entry.bad) continue;
    // Starts from the scheduled record and replaces only the two figure blocks, so whatever else
    // the record holds is kept.
    GameRecord game = entry.game.row->game;
    SetHomeBlock(game, *entry.home.block);
    SetVisitorBlock(game, *entry.away.block);
    std::vector<GameToEnter::Copy> copies;
    // Each team may hold its own copy of the game, and the two can differ in state. If the home
    // copy already has these figures and the visitor's is not entered, only the visitor's is
    // listed for entry.
    for (int team : {entry.game.home, entry.game.visitor}) {
      std::optional<int> slot =
          original.FindGameOfWeek(Season::CurrentSeason, team, entry.game.week);
      if (!slot) continue;
      const GameRecord stored = original.ReadGame(Season::CurrentSeason, *slot);
      if (!IsEntered(stored)) {
        copies.push_back({team, *slot});
      } else if (HomeBlock(stored) != HomeBlock(game) ||
                 VisitorBlock(stored) != VisitorBlock(game)) {
        diagnostics.Error(csv->file(), entry.FirstLine(), 0,
                          Score(season, game) + ", but " + season.matcher.NameOf(team) +
                              "'s copy was entered as " + Score(season, stored));
        entry.bad = true;
      }
    }
    if (entry.bad) continue;
    if (copies.empty()) {
      ++alreadyEntered;
    } else {
      entries.push_back({game, copies});
    }
  }
  // Asked only now, so that conflicts with figures entered before count as well as faults in the
  // rows.
  const bool faults = diagnostics.HasErrors();
  if (faults && !options.skipBad) return ResultsImportOutcome::Refused;

  // Every game is entered into copies of the files, graded there, and the set is put in
  // place whole.
  SeasonFileSet files(directory, facts, interrupts);
  EntryTotals graded;
  if (!EnterGames(files, entries, directory, graded, diagnostics)) return kFailed;
  for (const GameToEnter& entry : entries)
    out << (options.dryRun ? "would enter " : "entered ") << "week "
        << facts.WeekLabel(entry.game.week) << " " << Score(season, entry.game) << "\n";
  out << entries.size() << " games " << (options.dryRun ? "would be entered" : "entered") << ", "
      << alreadyEntered << " already entered, " << graded.betsGraded << " bets graded, "
      << graded.picksScored << " picks scored"
      << (faults ? ", the games of the rows above left out" : "") << "\n";
  // A dry run has done the same entering and grading on the staged files, so its totals are real;
  // it leaves here, before Commit puts anything in place.
  if (options.dryRun || entries.empty()) return ResultsImportOutcome::Imported;
  if (!files.Commit()) {
    diagnostics.Error(directory.string(), 0, 0, "the new files cannot be put in place");
    return kFailed;
  }
  return ResultsImportOutcome::Imported;
}

}  // namespace gs
