/*
 * Brings public exports of games, team statistics and betting lines into the current season.
 * UpdateSeason parses every file first, then feeds the rows to an Updater, games before statistics
 * and lines, because the games supply the ids the others refer to. The Updater gathers what is
 * said of each scheduled game under its week, visitor and home; Decide compares that with the
 * stored copies, and Apply stages the changes and commits them together. Any reported error stops
 * the run before a file is changed, and a dry run goes the same way up to the commit.
 */
#include "imports/SeasonUpdate.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "core/SeasonFiles.h"
#include "database/GameDatabase.h"
#include "imports/GameEntry.h"
#include "imports/PublicExports.h"
#include "imports/PublicSeason.h"
#include "imports/TotalsFile.h"

namespace gs {

namespace {

using GameKey = std::tuple<int, int, int>;  // stored week, visitor, home

// What the exports say of one scheduled game.
struct GameUpdate {
  ScheduledGame game;
  // This and the pointers below refer to rows inside the parsed exports, which UpdateSeason owns.
  // Null means that no export has given that part yet.
  const PublicGame* row = nullptr;  // its row in a games export
  const ExportFile* rowFile = nullptr;
  const PublicTeamGame* home = nullptr;  // its teams' statistics rows
  const PublicTeamGame* away = nullptr;
  const ExportFile* statsFile = nullptr;
  std::vector<const PublicLine*> lines;
  const ExportFile* linesFile = nullptr;

  // Both sides are needed, since a game is entered whole; a statistics row without figures does
  // not count.
  bool HasFigures() const { return home && away && home->figures && away->figures; }
};

std::string Yymmdd(long day) {
  // Taking the year modulo 100 keeps the text at six digits, which fit the eight bytes with their
  // terminator.
  const CivilDate d = DateOfDayNumber(day);
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d%02d", d.year % 100, d.month, d.day);
  return text;
}

std::string Score(const ImportSeason& season, const GameRecord& g) {
  return season.matcher.NameOf(g.visitor) + " " + std::to_string(g.visitorPoints) + " at " +
         season.matcher.NameOf(g.home) + " " + std::to_string(g.homePoints);
}

// Use it in phases: the Read methods only gather and report, and Apply, called once after them,
// decides and writes.
class Updater {
 public:
  Updater(const ImportSeason& season, const std::filesystem::path& directory,
          const UpdateOptions& options, Diagnostics& d)
      : s_(season),
        directory_(directory),
        options_(options),
        d_(d),
        original_(directory, season.data.facts) {
    dates_ = original_.ReadWeekDates(Season::CurrentSeason);
  }

  void ReadGames(const PublicGames& file);
  void ReadStatistics(const PublicTeamStats& file);
  void ReadLines(const PublicLines& file);
  bool Apply(std::ostream& out, StagingInterrupts& interrupts);

  UpdateCounts& counts() { return counts_; }

 private:
  // The one team a name names: 0 for a name of no team of the season, reported when
  // ambiguous (-1).
  int TeamOf(const ExportFile& file, int line, std::string_view column, const std::string& name);
  std::optional<GameKey> Find(const ExportFile& file, int line, int visitor, int home,
                              std::optional<long> day, std::optional<int> storedWeek);
  GameUpdate& Entry(const GameKey& key);
  bool SameSeason(const ExportFile& file, int line, int season);
  std::optional<GameKey> KeyOfId(const std::string& id, bool& known);
  void Decide(std::vector<GameToEnter>& enter,
              std::vector<std::pair<GameUpdate*, ChosenLine>>& spreads,
              std::vector<TotalLine>& totals);

  const ImportSeason& s_;
  std::filesystem::path directory_;
  // Held by reference, so the options must live as long as the updater.
  const UpdateOptions& options_;
  Diagnostics& d_;
  GameDatabase original_;
  // The date of each stored week as a YYMMDD number, indexed by week.
  WeekDateTable dates_{};
  UpdateCounts counts_;
  // The map's order makes Decide go by week, then visitor, then home. Its elements do not move on
  // insertion, so Decide can hand out pointers to them.
  std::map<GameKey, GameUpdate> games_;
  // A public id and its game; nullopt for a game the season leaves out.
  std::map<std::string, std::optional<GameKey>> ids_;
  // Empty until the first id that no games export has; the file is then read once and kept.
  std::optional<std::map<std::string, std::optional<GameKey>>> storedIds_;  // GAME_IDS.CSV
  // Ids already counted as left out, since one game can have several rows.
  std::set<std::string> countedIds_;
};

int Updater::TeamOf(const ExportFile& file, int line, std::string_view column,
                    const std::string& name) {
  const std::set<int> ids = s_.matcher.Candidates(name);
  if (ids.size() == 1) return *ids.begin();
  if (ids.size() > 1) {
    file.Error(d_, line, column, "\"" + name + "\" names more than one team: see ALIASES.CSV");
    return -1;
  }
  // Not reported here: a name without a team is no problem when the other side is untracked too,
  // and only the caller knows that.
  return 0;
}

bool Updater::SameSeason(const ExportFile& file, int line, int season) {
  if (season == s_.data.facts.year) return true;
  file.Error(d_, line, "season",
             "a game of " + std::to_string(season) + ", but this season folder holds " +
                 std::to_string(s_.data.facts.year));
  return false;
}

// Finds or creates the record of a game; setting game again on later calls gives the same values.
// Decide dereferences game.row, so the key must name a game of the schedule, as the keys from Find
// do.
GameUpdate& Updater::Entry(const GameKey& key) {
  GameUpdate& entry = games_[key];
  const auto [week, visitor, home] = key;
  entry.game = {Season::CurrentSeason,
                s_.data.facts.year,
                week,
                visitor,
                home,
                FindScheduledGame(s_.data.current, week, visitor, home)};
  return entry;
}

// The scheduled game of two teams: the one in the week of its day when given (or of the
// given stored week), else the only one. A game the schedule does not have, or has the
// other way round, or in another week, is reported.
std::optional<GameKey> Updater::Find(const ExportFile& file, int line, int visitor, int home,
                                     std::optional<long> day, std::optional<int> storedWeek) {
  // Sets, because a game whose two copies differ has two rows in the schedule and must still count
  // as one week.
  std::set<int> weeks, swapped;
  for (const GameRow& r : s_.data.current.games) {
    if (r.game.visitor == visitor && r.game.home == home) weeks.insert(r.game.week);
    if (r.game.visitor == home && r.game.home == visitor) swapped.insert(r.game.week);
  }
  const std::string teams = s_.matcher.NameOf(visitor) + " at " + s_.matcher.NameOf(home);
  if (weeks.empty()) {
    file.Error(d_, line, "home_team",
               teams + " is not in the schedule" +
                   (swapped.empty() ? std::string() : " (it has them the other way round)"));
    return std::nullopt;
  }
  auto weekDate = [this](int w) {
    // Week 0 and weeks past the table give 0, which equals no real date.
    return w >= 1 && w < static_cast<int>(dates_.size()) ? dates_[static_cast<std::size_t>(w)] : 0;
  };
  if (day) {
    const std::string saturday = Yymmdd(SaturdayOf(*day));
    // A given day is decisive: even a pair of teams that meets only once is refused when the dates
    // disagree, so that a result cannot land in the wrong week.
    for (int w : weeks)
      if (weekDate(w) == std::stoi(saturday)) return GameKey{w, visitor, home};
    file.Error(d_, line, "start_date",
               teams + " is played in the week of " + saturday +
                   ", but the schedule has it in week " +
                   std::to_string(s_.data.facts.WeekLabel(*weeks.begin())) + " (" +
                   std::to_string(weekDate(*weeks.begin())) + ")");
    return std::nullopt;
  }
  // A single meeting is taken whatever week the row gives. The stored week only chooses between
  // several meetings.
  if (weeks.size() == 1) return GameKey{*weeks.begin(), visitor, home};
  if (storedWeek && weeks.count(*storedWeek)) return GameKey{*storedWeek, visitor, home};
  file.Error(d_, line, "home_team", teams + " is in the schedule more than once: give the id");
  return std::nullopt;
}

void Updater::ReadGames(const PublicGames& file) {
  for (const PublicGame& g : file.games) {
    if (!SameSeason(file, g.line, g.season)) continue;
    const int home = TeamOf(file, g.line, "home_team", g.home.name);
    const int away = TeamOf(file, g.line, "away_team", g.away.name);
    if (home < 0 || away < 0) continue;
    // Checked before names are reported as unknown, so that games among teams the season does not
    // follow pass without errors. The empty entry in ids_ makes their statistics and lines pass
    // quietly too.
    if (!s_.data.facts.IsTracked(home) && !s_.data.facts.IsTracked(away)) {
      ++counts_.untracked;
      ids_[g.id] = std::nullopt;
      continue;
    }
    // This comes after the test above, so a postseason game between untracked teams is counted as
    // untracked.
    if (g.postseason) {
      ++counts_.postseason;
      ids_[g.id] = std::nullopt;
      continue;
    }
    // At least one team is tracked here, so the other has to be known as well. The loop reports
    // both columns before the row is given up.
    for (auto [id, column, name] : {std::tuple{home, "home_team", &g.home.name},
                                    std::tuple{away, "away_team", &g.away.name}}) {
      if (id == 0) file.Error(d_, g.line, column, *name + " is no team of this season");
    }
    if (home == 0 || away == 0) continue;
    std::optional<GameKey> key = Find(file, g.line, away, home, g.day, std::nullopt);
    if (!key) continue;
    GameUpdate& entry = Entry(*key);
    // A second row for the same game is an error even when it says the same; the first one stays
    // in the entry.
    if (entry.row) {
      file.Error(d_, g.line, "id",
                 "the same game again (first in " + entry.rowFile->file + " on line " +
                     std::to_string(entry.row->line) + ")");
      continue;
    }
    entry.row = &g;
    entry.rowFile = &file;
    ids_[g.id] = key;
  }
}

// The game of a public id: known when a games export given or GAME_IDS.CSV has it.
std::optional<GameKey> Updater::KeyOfId(const std::string& id, bool& known) {
  // There are three answers: a key for a game of the season, nullopt with known set for a game
  // left out, and nullopt with known cleared for an id found nowhere. The exports of this run go
  // before the stored ids.
  known = true;
  if (auto it = ids_.find(id); it != ids_.end()) return it->second;
  if (!storedIds_) storedIds_ = ReadGameIds(directory_, s_, d_);
  if (auto it = storedIds_->find(id); it != storedIds_->end()) {
    // A stored id without a game counts as postseason, once for each id: insert tells whether the
    // id is new.
    if (!it->second && countedIds_.insert(id).second) ++counts_.postseason;
    return it->second;
  }
  known = false;
  return std::nullopt;
}

void Updater::ReadStatistics(const PublicTeamStats& file) {
  // The column names vary between exports, so errors use the name this file really has.
  const std::string teamColumn = file.columns.count("school") ? "school" : "team";
  const std::string idColumn = file.columns.count("game_id") ? "game_id" : "id";
  for (const PublicTeamGame& row : file.rows) {
    bool known = false;
    std::optional<GameKey> key = KeyOfId(row.gameId, known);
    if (!known) {
      // A game the season does not hold is one of untracked teams (a week's export has
      // every game); of a tracked team it cannot be placed.
      const std::set<int> ids = s_.matcher.Candidates(row.team);
      const bool tracked = std::any_of(ids.begin(), ids.end(),
                                       [this](int id) { return s_.data.facts.IsTracked(id); });
      if (!tracked) {
        // The two team rows of one game share its id and add one to the count, not two.
        if (countedIds_.insert(row.gameId).second) ++counts_.untracked;
        continue;
      }
      file.Error(d_, row.line, idColumn,
                 "game " + row.gameId + " of " + row.team +
                     " is in no games export given and not in " + kGameIdsFile);
      continue;
    }
    // A game the season leaves out, already counted when its id was met.
    if (!key) continue;
    const auto [week, visitor, home] = *key;
    const int team = TeamOf(file, row.line, teamColumn, row.team);
    if (team < 0) continue;
    // A name of no team gives 0, which is neither side, so unknown names are reported here as
    // well.
    if (team != visitor && team != home) {
      file.Error(d_, row.line, teamColumn,
                 row.team + " does not play in game " + row.gameId + " (" +
                     s_.matcher.NameOf(visitor) + " at " + s_.matcher.NameOf(home) + ")");
      continue;
    }
    // The row's own home or away must agree with the schedule; otherwise the figures would go to
    // the wrong side.
    if (row.home != (team == home)) {
      file.Error(d_, row.line, "home_away",
                 std::string(row.home ? "home" : "away") + ", but the schedule has " + row.team +
                     (team == home ? " at home" : " away") + " in this game");
      continue;
    }
    GameUpdate& entry = Entry(*key);
    // A reference to the pointer itself, so that the test for a duplicate and the assignment below
    // work on the same side of the entry.
    const PublicTeamGame*& side = team == home ? entry.home : entry.away;
    if (side) {
      file.Error(d_, row.line, teamColumn,
                 "statistics of " + row.team + " for this game again (first on line " +
                     std::to_string(side->line) + ")");
      continue;
    }
    side = &row;
    entry.statsFile = &file;
  }
}

void Updater::ReadLines(const PublicLines& file) {
  const std::string idColumn = file.columns.count("id") ? "id" : "game_id";
  for (const PublicLine& l : file.lines) {
    // Tested first, so that a row of a provider not wanted can cause no error.
    if (!options_.providers.Wanted(l.provider)) continue;
    if (l.season && !SameSeason(file, l.line, *l.season)) continue;
    std::optional<GameKey> key;
    if (!l.gameId.empty()) {
      bool known = false;
      key = KeyOfId(l.gameId, known);
      // An unknown id is an error only when the row names no home team; with names, the game is
      // looked up by its teams and week below.
      if (!known && l.homeTeam.empty()) {
        file.Error(d_, l.line, idColumn,
                   "game " + l.gameId + " is in no games export given and not in " + kGameIdsFile);
        continue;
      }
      if (known && !key) continue;
    }
    if (!key) {
      const int home = TeamOf(file, l.line, "home_team", l.homeTeam);
      const int away = TeamOf(file, l.line, "away_team", l.awayTeam);
      if (home < 0 || away < 0) continue;
      if (!s_.data.facts.IsTracked(home) && !s_.data.facts.IsTracked(away))
        continue;  // a game the season leaves out
      // WeekOfLabel gives 0 for a number the season does not have. That matches no stored week, so
      // a pair with several meetings is then reported as needing its id.
      std::optional<int> stored;
      if (l.week) stored = s_.data.facts.WeekOfLabel(*l.week);
      key = Find(file, l.line, away, home, std::nullopt, stored);
      if (!key) continue;
    }
    GameUpdate& entry = Entry(*key);
    // Several lines for one game are normal, one per provider for instance; ChooseLines settles
    // between them once all files are read.
    entry.lines.push_back(&l);
    entry.linesFile = &file;
  }
}

// Sorts the gathered games into results to enter, spreads to set and totals to store, and counts
// the rest. It writes no file and goes on after an error, so that all conflicts are reported in
// one run.
void Updater::Decide(std::vector<GameToEnter>& enter,
                     std::vector<std::pair<GameUpdate*, ChosenLine>>& spreads,
                     std::vector<TotalLine>& totals) {
  for (auto& [key, entry] : games_) {
    const auto [week, visitor, home] = key;
    bool entered = false;  // a stored copy has a result, or will have
    if (entry.HasFigures()) {
      // Starts from the scheduled record, so week, teams and spread stay as they are and only the
      // two figure blocks are replaced.
      GameToEnter game{entry.game.row->game, {}};
      SetHomeBlock(game.game, *entry.home->figures);
      SetVisitorBlock(game.game, *entry.away->figures);
      bool ok = true;
      if (entry.row) {
        for (auto [stats, points] : {std::pair{entry.home, entry.row->home.points},
                                     std::pair{entry.away, entry.row->away.points}}) {
          // A score missing from the games export is not compared; one that is there must equal
          // the points in the statistics.
          if (!points || *points == stats->figures->points) continue;
          entry.statsFile->Error(d_, stats->line, "points",
                                 "points " + std::to_string(stats->figures->points) + " of " +
                                     stats->team + ", but " + entry.rowFile->file + " line " +
                                     std::to_string(entry.row->line) + " has " +
                                     std::to_string(*points));
          ok = false;
        }
      }
      // Each tracked team's own copy is checked. If the home copy already holds these figures and
      // the visitor's has none, only the visitor's slot is added; a copy with other figures
      // refuses the game.
      for (int team : {home, visitor}) {
        if (!ok || !s_.data.facts.IsTracked(team)) continue;
        std::optional<int> slot = original_.FindGameOfWeek(Season::CurrentSeason, team, week);
        if (!slot) continue;
        const GameRecord stored = original_.ReadGame(Season::CurrentSeason, *slot);
        if (!IsEntered(stored)) {
          game.copies.push_back({team, *slot});
        } else if (HomeBlock(stored) != HomeBlock(game.game) ||
                   VisitorBlock(stored) != VisitorBlock(game.game)) {
          entry.statsFile->Error(d_, entry.home->line, "points",
                                 Score(s_, game.game) + ", but " + s_.matcher.NameOf(team) +
                                     "'s copy was entered as " + Score(s_, stored));
          ok = false;
        }
      }
      // No slot was left to fill and none disagreed, so there is nothing to write.
      if (ok && game.copies.empty()) ++counts_.same;
      if (ok && !game.copies.empty()) enter.push_back(game);
      entered = true;
    } else {
      // A game entered before: its score in a games export must agree with the stored one.
      std::optional<GameRecord> stored;
      // The first entered copy found, the home team's before the visitor's, stands for the game.
      for (int team : {home, visitor}) {
        if (!s_.data.facts.IsTracked(team) || stored) continue;
        std::optional<int> slot = original_.FindGameOfWeek(Season::CurrentSeason, team, week);
        if (slot && IsEntered(original_.ReadGame(Season::CurrentSeason, *slot)))
          stored = original_.ReadGame(Season::CurrentSeason, *slot);
      }
      entered = stored.has_value();
      // A games row decides by Played(), and the points are dereferenced below on the strength of
      // it. Without such a row, the figures of one team are enough to show that the game was
      // played.
      const bool scored =
          entry.row ? entry.row->Played()
                    : (entry.home && entry.home->figures) || (entry.away && entry.away->figures);
      if (stored && entry.row && scored) {
        if (*entry.row->home.points == stored->homePoints &&
            *entry.row->away.points == stored->visitorPoints) {
          ++counts_.same;
        } else {
          entry.rowFile->Error(
              d_, entry.row->line, "home_points",
              s_.matcher.NameOf(visitor) + " " + std::to_string(*entry.row->away.points) + " at " +
                  s_.matcher.NameOf(home) + " " + std::to_string(*entry.row->home.points) +
                  ", but it was entered as " + Score(s_, *stored));
        }
      } else if (stored) {
        // An entry that holds nothing but lines adds to none of these counts.
        if (entry.row || entry.home || entry.away) ++counts_.same;
      } else if (entry.row || entry.home || entry.away) {
        // The conditional picks the counter itself, so exactly one goes up: a game with a final
        // score but one team's figures counts as without statistics.
        ++(scored ? counts_.withoutStatistics : counts_.unplayed);
      }
    }
    if (entry.lines.empty()) continue;
    ChosenLine spread, total;
    if (!ChooseLines(entry.lines, options_.providers, *entry.linesFile, d_, spread, total))
      continue;
    // This includes games that this very run enters, so their spread and total stay as stored.
    if (entered) {
      ++counts_.linesOfPlayedGames;
      continue;
    }
    bool changed = false;
    if (spread.closing && *spread.closing != entry.game.row->game.spread) {
      spreads.emplace_back(&entry, spread);
      changed = true;
    }
    // The opening figures are kept only along with a closing total, the opening spread among them.
    // A new opening figure alone therefore makes the total line differ.
    if (total.closing) {
      TotalLine t{s_.data.facts.year, week,           visitor,       home,
                  *total.closing,     spread.opening, total.opening, total.provider};
      auto old = std::find_if(totals.begin(), totals.end(),
                              [&t](const TotalLine& o) { return o.Key() == t.Key(); });
      if (old == totals.end()) {
        totals.push_back(t);
        changed = true;
      } else if (!(*old == t)) {
        *old = t;
        changed = true;
      }
    }
    // Raised once per game, even when both its spread and its total change.
    ++(changed ? counts_.linesChanged : counts_.linesUnchanged);
  }
}

bool Updater::Apply(std::ostream& out, StagingInterrupts& interrupts) {
  std::optional<std::vector<TotalLine>> totals = ReadTotals(directory_ / kTotalsFile, s_.data, d_);
  if (!totals) return false;
  // Kept for comparison, because Decide edits the totals in place.
  const std::vector<TotalLine> before = *totals;
  std::vector<GameToEnter> enter;
  std::vector<std::pair<GameUpdate*, ChosenLine>> spreads;
  Decide(enter, spreads, *totals);
  counts_.refused = d_.ErrorCount();
  // Errors from the Read methods count here too, so one bad row keeps every sound game from being
  // written.
  if (d_.HasErrors()) return false;

  const char* would = options_.dryRun ? "would " : "";
  SeasonFileSet files(directory_, s_.data.facts, interrupts);
  EntryTotals graded;
  // Runs on a dry run as well, which is how the numbers of bets and picks come to be known; only
  // Commit is held back.
  if (!EnterGames(files, enter, directory_, graded, d_)) return false;
  // Set only now, so a refused run reports 0 games entered.
  counts_.entered = static_cast<int>(enter.size());
  counts_.betsGraded = graded.betsGraded;
  counts_.picksScored = graded.picksScored;
  for (const GameToEnter& g : enter)
    out << (options_.dryRun ? "would enter " : "entered ") << "week "
        << s_.data.facts.WeekLabel(g.game.week) << " " << Score(s_, g.game) << "\n";
  for (const auto& [entry, spread] : spreads) {
    const auto [week, visitor, home] =
        std::tuple(entry->game.week, entry->game.visitor, entry->game.home);
    if (!files.WriteSpread(Season::CurrentSeason, week, visitor, home,
                           static_cast<std::int16_t>(*spread.closing))) {
      d_.Error(FileNamesOf(s_.data.facts).schedule, 0, 0, "cannot be written");
      return false;
    }
    out << would << "set week " << week << " " << s_.matcher.NameOf(visitor) << " at "
        << s_.matcher.NameOf(home) << ": spread " << PointsText(*spread.closing) << "\n";
  }
  // The comparison depends on order. Decide replaces a line where it stands or appends a new one,
  // so untouched totals compare equal.
  const bool totalsChanged = !(*totals == before);
  if (totalsChanged && !files.Stage(kTotalsFile, TotalsText(*totals, s_.data))) {
    d_.Error(kTotalsFile, 0, 0, "cannot be written");
    return false;
  }
  // With nothing to write, the run succeeds without a commit.
  if (options_.dryRun || (enter.empty() && spreads.empty() && !totalsChanged)) return true;
  if (!files.Commit()) {
    d_.Error(directory_.string(), 0, 0, "the new files cannot be put in place");
    return false;
  }
  return true;
}

}  // namespace

ProviderChoice StoredProviders(const std::filesystem::path& directory) {
  ProviderChoice choice;
  std::ifstream file(directory / kProvidersFile);
  std::string line;
  // A missing or empty file gives the default choice. Only the first line is read.
  if (!std::getline(file, line)) return choice;
  std::istringstream names(line);
  // Names keep their order and lose the blanks around them, and empty ones are dropped: " one,
  // ,two" followed by a carriage return gives "one" and "two".
  for (std::string name; std::getline(names, name, ',');) {
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    if (!name.empty()) choice.providers.push_back(name);
  }
  return choice;
}

std::string UpdateSummary(const UpdateCounts& c, bool dryRun) {
  const std::string would = dryRun ? "would be " : "";
  return std::to_string(c.entered) + " games " + would + "entered, " +
         std::to_string(c.betsGraded) + " bets and " + std::to_string(c.picksScored) + " picks " +
         would + "graded; " + std::to_string(c.same) +
         " already entered with the same figures; left out " + std::to_string(c.LeftOut()) + " (" +
         std::to_string(c.unplayed) + " not yet played, " + std::to_string(c.withoutStatistics) +
         " without both teams' statistics, " + std::to_string(c.untracked) +
         " of untracked teams, " + std::to_string(c.postseason) +
         " postseason); lines: " + std::to_string(c.linesChanged) + " " + would + "changed, " +
         std::to_string(c.linesUnchanged) + " unchanged, " + std::to_string(c.linesOfPlayedGames) +
         " of played games left alone; " + std::to_string(c.refused) + " refused\n";
}

UpdateOutcome UpdateSeason(const ImportSeason& season,
                           const std::vector<std::filesystem::path>& files,
                           const std::filesystem::path& directory, const UpdateOptions& options,
                           std::ostream& out, Diagnostics& diagnostics,
                           StagingInterrupts& interrupts) {
  // Every file is read first; one that cannot be read, or is no export, fails the whole.
  std::vector<PublicGames> games;
  std::vector<PublicTeamStats> stats;
  std::vector<PublicLines> lines;
  games.reserve(files.size());
  stats.reserve(files.size());
  lines.reserve(files.size());
  for (const std::filesystem::path& file : files) {
    std::optional<ExportKind> kind = KindOfExport(file, diagnostics);
    // The loop goes on after a bad file, so that the problems of all files are reported before the
    // run fails below.
    if (!kind) continue;
    if (*kind == ExportKind::Games) {
      if (auto g = ReadPublicGames(file, diagnostics)) games.push_back(std::move(*g));
    } else if (*kind == ExportKind::TeamStats) {
      if (auto s = ReadPublicTeamStats(file, diagnostics)) stats.push_back(std::move(*s));
    } else if (auto l = ReadPublicLines(file, diagnostics)) {
      lines.push_back(std::move(*l));
    }
  }
  if (diagnostics.HasErrors()) return UpdateOutcome::Failed;

  // A copy, since the stored providers are filled in when the caller named none.
  UpdateOptions chosen = options;
  if (chosen.providers.providers.empty()) chosen.providers = StoredProviders(directory);
  // The updater keeps a reference to chosen and pointers into games, stats and lines, so these
  // must outlive it and must not change from here on.
  Updater updater(season, directory, chosen, diagnostics);
  for (const PublicGames& g : games) updater.ReadGames(g);
  for (const PublicTeamStats& s : stats) updater.ReadStatistics(s);
  for (const PublicLines& l : lines) updater.ReadLines(l);
  const bool applied = updater.Apply(out, interrupts);
  // Counted again because Apply can return before it sets this number, or report an error after
  // it.
  updater.counts().refused = diagnostics.ErrorCount();
  out << UpdateSummary(updater.counts(), options.dryRun);
  if (applied) return UpdateOutcome::Updated;
  return updater.counts().refused > 0 ? UpdateOutcome::Refused : UpdateOutcome::Failed;
}

}  // namespace gs
