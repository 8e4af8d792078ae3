/*
 * Turns the rows of a games export, with optional statistics and betting rows, into a season of
 * tracked teams, their opponents, dated weeks and numbered games. MakePublicSeason runs its stages
 * in a fixed order: one year, teams seen, tracked teams chosen, regular season, postseason, stored
 * names; a stage that fails ends the run with no season. Teams are joined across rows and files by
 * folded name, and a team's id is its place in season.teams plus one, with the tracked teams
 * first, so the list may only grow at its end. AddPreviousSeason puts an earlier year through the
 * same regular-season stage against the finished season's team list. Faults go to the shared
 * diagnostics, and the two game stages judge success by whether the error count rose.
 */
#include "imports/PublicSeason.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/Cp437.h"
#include "imports/ShortNames.h"
#include "imports/TeamMatcher.h"

namespace gs {

namespace {

// Counts code points, not bytes, so an "é" stored in two bytes counts once. The loop has no step
// of its own for pos: DecodeUtf8 moves it on.
std::size_t Characters(const std::string& utf8) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++count) DecodeUtf8(utf8, pos);
  return count;
}

// The first n characters of a UTF-8 text, trailing blanks removed.
std::string FirstCharacters(const std::string& utf8, std::size_t n) {
  // pos stops only between characters, so the cut can't split a multi-byte one. A text shorter
  // than n comes back whole but for its trailing blanks, and a cut that falls just after a word
  // leaves no blank at the end.
  std::size_t pos = 0;
  for (std::size_t k = 0; k < n && pos < utf8.size(); ++k) DecodeUtf8(utf8, pos);
  std::string out = utf8.substr(0, pos);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string DateText(long day) {
  const CivilDate d = DateOfDayNumber(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// One team as the games export shows it.
struct TeamSeen {
  std::string name;
  int line = 0;  // the first row naming it, and its column
  std::string column;
  std::string conference, division;
  // The row and side where the conference was found or, failing that, the first row naming the
  // team, so that a missing conference can still be reported at a real field.
  int conferenceLine = 0;
  std::string conferenceSide;  // "home" or "away": the column it was read from
};

// Holds references only, so the games, options and diagnostics must outlive it. Year comes first
// because it refuses an empty file; SeeTeams must run before ChooseTracked, which searches what it
// gathered, and CheckTrackedConferences needs the teams that ChooseTracked entered. The previous
// season uses Year alone, since its tracked teams are already settled.
class SeasonMaker {
 public:
  SeasonMaker(const PublicGames& games, const PublicSeasonOptions& options, Diagnostics& d)
      : games_(games), options_(options), d_(d) {}

  bool Year(int& year);
  void SeeTeams();
  bool ChooseTracked(PublicSeason& season);
  bool CheckTrackedConferences(const PublicSeason& season);

 private:
  const PublicGames& games_;
  const PublicSeasonOptions& options_;
  Diagnostics& d_;
  std::map<std::string, TeamSeen> seen_;  // by folded name
};

// The first game sets the year and the others are held to it. The loop goes on after a mismatch so
// that one run reports every stray row: with a first game of 2021, two rows of 2022 give two
// errors. The year is written even when the result is false.
bool SeasonMaker::Year(int& year) {
  if (games_.games.empty()) {
    d_.Error(games_.file, 2, 0, "no games: the season needs its schedule");
    return false;
  }
  year = games_.games.front().season;
  bool ok = true;
  for (const PublicGame& g : games_.games) {
    if (g.season == year) continue;
    games_.Error(d_, g.line, "season",
                 "a game of " + std::to_string(g.season) + ", but the file's first game (line " +
                     std::to_string(games_.games.front().line) + ") is of " + std::to_string(year));
    ok = false;
  }
  return ok;
}

void SeasonMaker::SeeTeams() {
  for (const PublicGame& g : games_.games) {
    for (const auto& [side, which] : {std::pair{&g.home, "home"}, std::pair{&g.away, "away"}}) {
      // Creates the entry on a team's first row. The spelling of that row becomes the team's
      // public name; later rows that fold to the same key only fill in a division or conference
      // still blank.
      TeamSeen& t = seen_[FoldedName(side->name)];
      if (t.name.empty()) {
        t.name = side->name;
        t.line = g.line;
        t.column = std::string(which) + "_team";
      }
      if (t.division.empty()) t.division = side->division;
      // A team's conference is that of its regular-season games (a bowl row may leave it out).
      if (t.conference.empty() && !side->conference.empty() && !g.postseason) {
        t.conference = side->conference;
        t.conferenceLine = g.line;
        t.conferenceSide = which;
      } else if (t.conferenceLine == 0) {
        t.conferenceLine = g.line;
        t.conferenceSide = which;
      }
    }
  }
}

// An item may name a team, a conference or a division, and one item can match in several of these
// ways; the set keeps a team from being entered twice. With nothing asked for, the division "fbs"
// is tracked. Items that match nothing are all reported before the function gives up, and the
// season is left untouched then.
bool SeasonMaker::ChooseTracked(PublicSeason& season) {
  std::vector<std::string> track = options_.track;
  if (track.empty()) track.push_back("fbs");
  std::set<std::string> tracked;
  bool ok = true;
  for (const std::string& item : track) {
    const std::string folded = FoldedName(item);
    bool any = false;
    for (const auto& [key, t] : seen_) {
      if (key == folded || FoldedName(t.conference) == folded || t.division == folded) {
        tracked.insert(key);
        any = true;
      }
    }
    if (!any) {
      d_.Error(games_.file, 0, 0,
               "--track " + item + ": no team, conference or division of this name plays in it");
      ok = false;
    }
  }
  if (!ok) return false;
  // Tracked teams by conference, then by name; the conferences by name.
  std::set<std::string> conferences;
  for (const std::string& key : tracked) conferences.insert(seen_[key].conference);
  // A team without a conference puts an empty name in the set. It is dropped here so that it
  // doesn't count as a conference; the team itself stays and is reported by
  // CheckTrackedConferences.
  conferences.erase("");
  season.conferences.assign(conferences.begin(), conferences.end());
  std::vector<const TeamSeen*> order;
  for (const std::string& key : tracked) order.push_back(&seen_[key]);
  std::stable_sort(order.begin(), order.end(), [](const TeamSeen* a, const TeamSeen* b) {
    return std::tie(a->conference, a->name) < std::tie(b->conference, b->name);
  });
  for (const TeamSeen* t : order)
    season.teams.push_back({t->name, t->name, t->conference, t->line, t->column});
  // Taken while the list holds tracked teams only. From here on an id of 1 to trackedTeams means
  // tracked, and opponents appended later get higher ids.
  season.trackedTeams = static_cast<int>(season.teams.size());
  return true;
}

bool SeasonMaker::CheckTrackedConferences(const PublicSeason& season) {
  bool ok = true;
  for (int i = 0; i < season.trackedTeams; ++i) {
    const SeasonTeam& team = season.teams[static_cast<std::size_t>(i)];
    if (!team.conference.empty()) continue;
    // The lookup finds an existing entry, because publicName was copied from the entry under this
    // same folded key.
    const TeamSeen& t = seen_[FoldedName(team.publicName)];
    games_.Error(d_, t.conferenceLine, t.conferenceSide + "_conference",
                 team.publicName +
                     " is tracked but in no conference: give its conference in the export, or "
                     "leave it out of --track");
    ok = false;
  }
  const auto& limits = options_.limits;
  if (season.trackedTeams > limits.trackedTeams) {
    d_.Error(games_.file, 0, 0,
             std::to_string(season.trackedTeams) + " tracked teams, at most " +
                 std::to_string(limits.trackedTeams) + ": track fewer with --track");
    ok = false;
  }
  if (static_cast<int>(season.conferences.size()) > limits.conferences) {
    d_.Error(games_.file, 0, 0,
             std::to_string(season.conferences.size()) + " conferences, at most " +
                 std::to_string(limits.conferences));
    ok = false;
  }
  for (const std::string& c : season.conferences) {
    // The limit is in characters, so accented names aren't penalised for their longer UTF-8 form.
    if (static_cast<int>(Characters(c)) <= limits.conferenceNameLength) continue;
    d_.Error(games_.file, 0, 0,
             "the conference name \"" + c + "\" is longer than " +
                 std::to_string(limits.conferenceNameLength) + " characters");
    ok = false;
  }
  return ok;
}

// A game's teams as ids of the season (0 for a team it does not hold).
struct GameTeams {
  int home = 0, visitor = 0;
};

// Finds a team's id by folded name, so the spellings of different rows and files meet in one id.
// Build it after the tracked teams are entered. Teams added afterwards must go through Add, which
// keeps the map in step with season.teams; a direct push_back would leave the new team with id 0
// here.
class TeamIds {
 public:
  explicit TeamIds(const PublicSeason& season) {
    for (std::size_t i = 0; i < season.teams.size(); ++i) {
      ids_[FoldedName(season.teams[i].publicName)] = static_cast<int>(i) + 1;
    }
  }
  int Of(const std::string& name) const {
    auto it = ids_.find(FoldedName(name));
    return it == ids_.end() ? 0 : it->second;
  }
  void Add(PublicSeason& season, const std::string& name, int line, const std::string& column) {
    season.teams.push_back({name, name, "", line, column});
    ids_[FoldedName(name)] = static_cast<int>(season.teams.size());
  }

 private:
  std::map<std::string, int> ids_;
};

bool IsTracked(const PublicSeason& season, int id) { return id >= 1 && id <= season.trackedTeams; }

// The weeks of the regular-season games that are stored: every Saturday from the first to
// the last, numbered from 0 when the export's weeks show a week before its week 1.
bool MakeWeeks(const ExportFile& file, const std::vector<const PublicGame*>& games,
               const SeasonLimits& limits, bool compress, SeasonWeeks& weeks, Diagnostics& d) {
  // Games count by the Saturday of their week, so a Thursday game and a Sunday game of one weekend
  // give a single entry. With no games the weeks stay empty and the call still succeeds.
  std::set<long> saturdays;
  for (const PublicGame* g : games) saturdays.insert(SaturdayOf(g->day));
  if (saturdays.empty()) return true;
  if (compress) {
    // Keeps only Saturdays that have games, which lets a previous season with idle weeks fit the
    // current one's count: 16 calendar weeks with one idle take 15. The other branch keeps idle
    // weeks, so its dates run exactly seven days apart.
    weeks.days.assign(saturdays.begin(), saturdays.end());
  } else {
    for (long day = *saturdays.begin(); day <= *saturdays.rbegin(); day += 7)
      weeks.days.push_back(day);
  }
  if (static_cast<int>(weeks.days.size()) > limits.weeks) {
    const long last = weeks.days[static_cast<std::size_t>(limits.weeks) - 1];
    // Reports the first game in file order that lies past the last week allowed and stops there,
    // since one such game is enough to refuse the season.
    for (const PublicGame* g : games) {
      if (SaturdayOf(g->day) <= last) continue;
      file.Error(d, g->line, "start_date",
                 "a game in the week of " + DateText(SaturdayOf(g->day)) + ", the " +
                     std::to_string(weeks.days.size()) + "th week from " + DateText(weeks.days[0]) +
                     ": a season has at most " + std::to_string(limits.weeks) + " weeks");
      return false;
    }
  }
  // The export's week numbers against the weeks by date: mostly the same (a season without
  // a week 0) or mostly one less (the first Saturday is a week 0 of its own).
  std::map<int, int> offsets;
  for (const PublicGame* g : games) {
    const auto index = std::lower_bound(weeks.days.begin(), weeks.days.end(), SaturdayOf(g->day)) -
                       weeks.days.begin();
    // The index counts from 0, so a season whose first Saturday is week 1 gives 1 - 0 = 1 and 2 -
    // 1 = 1. If the export calls both of its first two Saturdays week 1, the first gives 1 but the
    // second gives 1 - 1 = 0, as do the weeks after it; the majority is 0 and the first week is
    // numbered 0. On a tie the smaller difference wins, because the map is ordered and max_element
    // keeps the first of equals.
    ++offsets[g->week - static_cast<int>(index)];
  }
  const int offset = std::max_element(offsets.begin(), offsets.end(), [](auto& a, auto& b) {
                       return a.second < b.second;
                     })->first;
  weeks.firstWeek = offset >= 1 ? 1 : 0;
  return true;
}

// Gives the place in weeks.days, counted from 1 whatever firstWeek says. The day's Saturday must
// be in the list, as it is for the games MakeWeeks was given. With weeks starting 2021-08-28 and
// 2021-09-04, a game on Monday 2021-09-06 belongs to the Saturday before it and gets week 2.
int StoredWeek(const SeasonWeeks& weeks, long day) {
  const long saturday = SaturdayOf(day);
  return static_cast<int>(std::lower_bound(weeks.days.begin(), weeks.days.end(), saturday) -
                          weeks.days.begin()) +
         1;
}

// The statistics rows of each game id; a row whose team does not play in it, or sits on
// the other side, is reported.
using FiguresByGame =
    std::map<std::string, std::pair<const PublicTeamGame*, const PublicTeamGame*>>;

// The pair is home row first, away row second, and either may stay null when only one team has a
// row. The pointers lead into stats->rows, which must outlive the map. Without a statistics file
// the map is empty.
FiguresByGame FiguresOf(const PublicTeamStats* stats,
                        const std::map<std::string, const PublicGame*>& byId, Diagnostics& d) {
  FiguresByGame out;
  if (!stats) return out;
  for (const PublicTeamGame& row : stats->rows) {
    auto game = byId.find(row.gameId);
    if (game == byId.end()) {
      stats->Error(d, row.line, "game_id",
                   "game_id " + row.gameId + " is no game of the games export");
      continue;
    }
    const PublicGame& g = *game->second;
    const bool home = FoldedName(row.team) == FoldedName(g.home.name);
    if (!home && FoldedName(row.team) != FoldedName(g.away.name)) {
      // The team column has one of two names, and the error must use the one this file has to
      // point at the right field.
      stats->Error(d, row.line, stats->columns.count("school") ? "school" : "team",
                   row.team + " does not play in game " + row.gameId + " (" + g.away.name + " at " +
                       g.home.name + ")");
      continue;
    }
    if (home != row.home) {
      stats->Error(d, row.line, "home_away",
                   std::string(row.home ? "home" : "away") + ", but the games export has " +
                       row.team + (home ? " at home" : " away") + " in game " + row.gameId);
      continue;
    }
    // A reference to the stored pointer: the lookup makes the pair with null pointers, and the
    // assignment below fills the slot in place. A second row for the same side finds it taken and
    // is reported, so the first row wins even when its figures are blank.
    const PublicTeamGame*& slot = home ? out[row.gameId].first : out[row.gameId].second;
    if (slot) {
      stats->Error(d, row.line, stats->columns.count("school") ? "school" : "team",
                   "statistics of " + row.team + " for game " + row.gameId +
                       " again (first on line " + std::to_string(slot->line) + ")");
      continue;
    }
    slot = &row;
  }
  return out;
}

// Enters the figures of a game when both teams' are there and agree with its score.
void SetFigures(const PublicGame& g, const FiguresByGame& figures, const ExportFile& statsFile,
                SeasonGame& game, SeasonLeftOut& leftOut, Diagnostics& d) {
  auto it = figures.find(g.id);
  // Both rows must exist and both must have figures; one team's statistics alone are not entered.
  // A game that falls short is counted by whether its score is known: played but lacking
  // statistics, or not yet played.
  const bool both = it != figures.end() && it->second.first && it->second.second &&
                    it->second.first->figures && it->second.second->figures;
  if (!both) {
    if (g.Played()) {
      ++leftOut.withoutStatistics;
    } else {
      ++leftOut.unplayed;
    }
    return;
  }
  const PublicTeamGame& home = *it->second.first;
  const PublicTeamGame& away = *it->second.second;
  bool ok = true;
  for (auto [row, points] : {std::pair{&home, g.home.points}, std::pair{&away, g.away.points}}) {
    // A score missing from the games export isn't a conflict, so the figures are then taken as
    // they are. Both sides are compared before leaving, so two wrong totals give two errors, and a
    // single one keeps both teams' figures out of the game.
    if (points && *points != row->figures->points) {
      statsFile.Error(d, row->line, "points",
                      "points " + std::to_string(row->figures->points) + " of " + row->team +
                          ", but the games export (line " + std::to_string(g.line) + ") has " +
                          std::to_string(*points));
      ok = false;
    }
  }
  if (!ok) return;
  game.homeFigures = home.figures;
  game.visitorFigures = away.figures;
}

// The lines of each game id, of the wanted providers.
std::map<std::string, std::vector<const PublicLine*>> LinesOf(
    const PublicLines* lines, const std::map<std::string, const PublicGame*>& byId, int year,
    const ProviderChoice& choice, Diagnostics& d) {
  std::map<std::string, std::vector<const PublicLine*>> out;
  if (!lines) return out;
  std::map<std::tuple<int, std::string, std::string>, std::string> byTeams;
  for (const auto& [id, g] : byId)
    byTeams[{g->week, FoldedName(g->home.name), FoldedName(g->away.name)}] = id;
  for (const PublicLine& l : lines->lines) {
    // Tested first, so faulty rows of providers nobody asked for raise no errors.
    if (!choice.Wanted(l.provider)) continue;
    if (l.season && *l.season != year) {
      lines->Error(d, l.line, "season",
                   "a line of " + std::to_string(*l.season) + ", but the games export is of " +
                       std::to_string(year));
      continue;
    }
    std::string id = l.gameId;
    if (id.empty()) {
      auto it = byTeams.find({*l.week, FoldedName(l.homeTeam), FoldedName(l.awayTeam)});
      if (it == byTeams.end()) {
        lines->Error(d, l.line, "home_team",
                     "no game of " + l.awayTeam + " at " + l.homeTeam + " in week " +
                         std::to_string(*l.week) + " of the games export");
        continue;
      }
      id = it->second;
    } else if (!byId.count(id)) {
      lines->Error(d, l.line, lines->columns.count("id") ? "id" : "game_id",
                   "id " + id + " is no game of the games export");
      continue;
    }
    // Rows matched by id and rows matched by teams end in the same list, in file order. The
    // pointers lead into lines->lines.
    out[id].push_back(&l);
  }
  return out;
}

// A repeated id is reported and the first row keeps its place, because emplace doesn't overwrite.
// The pointers lead into games.games, which must not change while the map is in use.
std::map<std::string, const PublicGame*> GamesById(const PublicGames& games, Diagnostics& d) {
  std::map<std::string, const PublicGame*> byId;
  for (const PublicGame& g : games.games) {
    auto [it, added] = byId.emplace(g.id, &g);
    if (!added)
      games.Error(
          d, g.line, "id",
          "game id " + g.id + " again (first on line " + std::to_string(it->second->line) + ")");
  }
  return byId;
}

// At most one game a week for a team.
bool CheckOneGameAWeek(const ExportFile& file, const std::vector<SeasonGame>& games,
                       const PublicSeason& season, const SeasonWeeks& weeks, Diagnostics& d) {
  std::map<std::pair<int, int>, const SeasonGame*> seen;
  bool ok = true;
  for (const SeasonGame& g : games) {
    for (int team : {g.home, g.visitor}) {
      // Only tracked teams are held to the rule; an outside opponent may meet two tracked teams in
      // one week. A Saturday game and one on the following Monday share a week, so they clash for
      // a tracked team.
      if (!IsTracked(season, team)) continue;
      auto [it, added] = seen.emplace(std::pair{team, g.week}, &g);
      if (added) continue;
      file.Error(d, g.line, "start_date",
                 season.teams[static_cast<std::size_t>(team) - 1].publicName +
                     " plays a second game in the week of " +
                     DateText(weeks.days[static_cast<std::size_t>(g.week) - 1]) +
                     " (the other on line " + std::to_string(it->second->line) +
                     "): a team plays one game a week");
      ok = false;
    }
  }
  return ok;
}

// The regular-season games of a part whose teams are known: weeks, teams, figures.
bool MakePart(const PublicGames& games, const PublicTeamStats* stats, const PublicLines* lines,
              const PublicSeasonOptions& options, PublicSeason& season, TeamIds& ids, bool previous,
              PublicSeasonPart& part, Diagnostics& d) {
  // The diagnostics may already hold errors from elsewhere, so success means that none were added
  // since this point. Faulty rows don't stop the work, which lets one run report many of them;
  // only too many weeks end it early.
  const int errors = d.ErrorCount();
  const std::map<std::string, const PublicGame*> byId = GamesById(games, d);
  const FiguresByGame figures = FiguresOf(stats, byId, d);
  const auto lineRows = LinesOf(lines, byId, part.year, options.providers, d);
  std::vector<const PublicGame*> stored;
  for (const PublicGame& g : games.games) {
    if (g.postseason) continue;
    const bool home = IsTracked(season, ids.Of(g.home.name));
    const bool away = IsTracked(season, ids.Of(g.away.name));
    if (!home && !away) {
      // A regular-season game needs just one tracked team to be stored. Games between two
      // outsiders are counted and dropped before any ids are given out, so their teams take no
      // room in the season.
      ++part.leftOut.untracked;
      continue;
    }
    stored.push_back(&g);
  }
  if (!MakeWeeks(games, stored, options.limits, previous, part.weeks, d)) return false;
  for (const PublicGame* g : stored) {
    for (const auto& [side, column] :
         {std::pair{&g->home, "home_team"}, std::pair{&g->away, "away_team"}}) {
      // An opponent gets its id the first time a stored game names it. It lands behind the tracked
      // teams and so stays untracked, and both ids are certain to exist when the game is filled in
      // below.
      if (ids.Of(side->name) == 0) ids.Add(season, side->name, g->line, column);
    }
    SeasonGame game;
    game.week = StoredWeek(part.weeks, g->day);
    game.home = ids.Of(g->home.name);
    game.visitor = ids.Of(g->away.name);
    game.neutral = g->neutral;
    game.id = g->id;
    game.line = g->line;
    // The empty file is never reported on: without statistics the figures map is empty, and
    // SetFigures returns before it reaches its error.
    SetFigures(*g, figures, stats ? static_cast<const ExportFile&>(*stats) : ExportFile{}, game,
               part.leftOut, d);
    if (auto it = lineRows.find(g->id); it != lineRows.end())
      ChooseLines(it->second, options.providers, *lines, d, game.spread, game.total);
    part.games.push_back(game);
  }
  // The week order is needed for storing, and the stable sort keeps games of the same week in file
  // order.
  std::stable_sort(part.games.begin(), part.games.end(),
                   [](const SeasonGame& a, const SeasonGame& b) { return a.week < b.week; });
  // The result isn't needed here, since a clash raises the error count that the return tests.
  CheckOneGameAWeek(games, part.games, season, part.weeks, d);
  return d.ErrorCount() == errors;
}

// Runs after MakePart has succeeded, so the duplicate ids and bad statistics rows that both look
// for have already ended the run and aren't reported twice. Both teams must be tracked here, so no
// opponents are added and the ids can be const.
bool MakePostseason(const PublicGames& games, const PublicTeamStats* stats,
                    const PublicLines* lines, const PublicSeasonOptions& options,
                    PublicSeason& season, const TeamIds& ids, Diagnostics& d) {
  const int errors = d.ErrorCount();
  const std::map<std::string, const PublicGame*> byId = GamesById(games, d);
  const FiguresByGame figures = FiguresOf(stats, byId, d);
  const auto lineRows = LinesOf(lines, byId, season.Year(), options.providers, d);
  std::vector<const PublicGame*> order;
  for (const PublicGame& g : games.games) {
    if (!g.postseason) continue;
    if (IsTracked(season, ids.Of(g.home.name)) && IsTracked(season, ids.Of(g.away.name))) {
      order.push_back(&g);
    } else {
      ++season.current.leftOut.postseason;
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const PublicGame* a, const PublicGame* b) { return a->day < b->day; });
  if (static_cast<int>(order.size()) > options.limits.postseasonGames) {
    // Points at the first game past the limit in order of day, not of file.
    games.Error(d, order[static_cast<std::size_t>(options.limits.postseasonGames)]->line,
                "season_type",
                std::to_string(order.size()) + " postseason games of tracked teams, at most " +
                    std::to_string(options.limits.postseasonGames));
    return false;
  }
  std::map<int, int> perTeam;
  // Missing statistics of postseason games are counted here and discarded, so the season's
  // left-out counts cover only the regular season.
  SeasonLeftOut ignored;
  for (const PublicGame* g : order) {
    SeasonGame game;
    // For a postseason game the week is its running number from 1 in order of day, not a calendar
    // week. The same number names a game that has no notes.
    game.week = static_cast<int>(season.postseason.size()) + 1;
    game.home = ids.Of(g->home.name);
    game.visitor = ids.Of(g->away.name);
    game.neutral = g->neutral;
    game.id = g->id;
    game.line = g->line;
    game.name = PostseasonName(g->notes, game.week);
    SetFigures(*g, figures, stats ? static_cast<const ExportFile&>(*stats) : ExportFile{}, game,
               ignored, d);
    if (auto it = lineRows.find(g->id); it != lineRows.end())
      ChooseLines(it->second, options.providers, *lines, d, game.spread, game.total);
    for (int team : {game.home, game.visitor}) {
      if (++perTeam[team] > options.limits.postseasonPerTeam)
        games.Error(d, g->line, "season_type",
                    g->home.name == season.teams[static_cast<std::size_t>(team) - 1].publicName
                        ? g->home.name + " plays more than " +
                              std::to_string(options.limits.postseasonPerTeam) + " postseason games"
                        : g->away.name + " plays more than " +
                              std::to_string(options.limits.postseasonPerTeam) +
                              " postseason games");
    }
    season.postseason.push_back(game);
  }
  // Room for the postseason games not yet in the export (a season made before its bowls
  // are set): as many as half its tracked teams can play, their teams entered later.
  const int room = std::min(options.limits.postseasonGames, (season.trackedTeams + 1) / 2);
  while (static_cast<int>(season.postseason.size()) < room) {
    SeasonGame open;
    open.week = static_cast<int>(season.postseason.size()) + 1;
    open.name = PostseasonName("", open.week);
    season.postseason.push_back(open);
  }
  return d.ErrorCount() == errors;
}

bool CheckOthers(const std::string& file, const PublicSeason& season, const SeasonLimits& limits,
                 Diagnostics& d) {
  if (season.OtherTeams() <= limits.otherTeams) return true;
  d.Error(file, 0, 0,
          std::to_string(season.OtherTeams()) + " further opponents, at most " +
              std::to_string(limits.otherTeams) + ": track fewer teams with --track");
  return false;
}

// Stored names: shortened where too long (ShortNames.h), and unique.
bool NameTeams(PublicSeason& season, const ExportFile& file, Diagnostics& d) {
  std::map<std::string, std::size_t> taken;
  bool ok = true;
  // Goes over the whole list each time, so opponents added by a previous season are checked
  // against the names of the current one. Each name is made anew from publicName, never from an
  // already shortened name, so a second run starts from the same text.
  for (std::size_t i = 0; i < season.teams.size(); ++i) {
    SeasonTeam& t = season.teams[i];
    std::optional<std::string> stored = StoredTeamName(Utf8ToCp437(t.publicName));
    if (!stored) {
      file.Error(d, 0, "",
                 t.publicName + " is longer than 14 characters, and " + kShortNamesSource +
                     " gives it no short name");
      ok = false;
      continue;
    }
    t.name = Cp437ToSourceUtf8(*stored);
    // Uniqueness is judged on the shortened, folded name, because two different public names may
    // shorten to the same one.
    auto [it, added] = taken.emplace(FoldedName(t.name), i);
    if (added) continue;
    file.Error(d, 0, "",
               t.publicName + " and " + season.teams[it->second].publicName +
                   " would both be stored as \"" + t.name + "\"");
    ok = false;
  }
  return ok;
}

}  // namespace

// A week runs from Tuesday to Monday, so a Monday game belongs to the Saturday before it. Thursday
// 2021-09-02 moves on 2 days and Monday 2021-09-06 moves back 2, both to 2021-09-04.
long SaturdayOf(long day) {
  static constexpr int kToSaturday[7] = {-2, 4, 3, 2, 1, 0, -1};  // Monday .. Sunday
  return day + kToSaturday[WeekdayOf(DateOfDayNumber(day))];
}

std::string PostseasonName(const std::string& notes, int number) {
  // The words the exports spell out, in the short forms twelve characters leave room for.
  static constexpr std::pair<std::string_view, std::string_view> kShortForms[] = {
      {"College Football Playoff", "CFP"},
      {"National Championship", "Final"},
      {"Quarterfinal", "QF"},
      {"Semifinal", "SF"},
      {"First Round", "Rd 1"},
      {"Championship", "Champ"},
      {" at the ", " "},
      {" at ", " "},
  };
  // "College Football Playoff Semifinal at the Rose Bowl Game" loses " Bowl Game", then becomes
  // "CFP SF Rose", which fits in twelve characters. The order of the table matters: "National
  // Championship" must come before "Championship", or the final would end as "CFP National", and "
  // at the " before " at ", or a stray "the" would remain.
  std::string name = notes;
  auto cut = [&name](std::string_view word) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    // Lowering only A to Z leaves the byte length unchanged, so the position found in the lowered
    // copy is valid in the name. The word and all that follows it go; the leading blank in the
    // word spares a name that begins with "Bowl".
    const std::size_t at = lower.find(word);
    if (at != std::string::npos) name.erase(at);
  };
  cut(" presented by");
  cut(" bowl");
  for (const auto& [from, to] : kShortForms) {
    for (std::size_t at = name.find(from); at != std::string::npos;
         at = name.find(from, at + to.size()))
      name.replace(at, from.size(), to);
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  // Notes that are blank, or that hold nothing once cut, fall back to the running number: game 3
  // becomes "Bowl 3".
  if (name.empty()) name = "Bowl " + std::to_string(number);
  return FirstCharacters(name, 12);
}

std::optional<PublicSeason> MakePublicSeason(const PublicGames& games, const PublicTeamStats* stats,
                                             const PublicLines* lines,
                                             const PublicSeasonOptions& options,
                                             Diagnostics& diagnostics) {
  PublicSeason season;
  SeasonMaker maker(games, options, diagnostics);
  if (!maker.Year(season.current.year)) return std::nullopt;
  maker.SeeTeams();
  if (!maker.ChooseTracked(season) || !maker.CheckTrackedConferences(season)) return std::nullopt;
  // Must follow ChooseTracked, whose order fixes the tracked ids, and is shared by both game
  // stages so that they agree on the opponents' ids.
  TeamIds ids(season);
  const bool regular =
      MakePart(games, stats, lines, options, season, ids, false, season.current, diagnostics);
  if (!regular) return std::nullopt;
  if (!MakePostseason(games, stats, lines, options, season, ids, diagnostics)) return std::nullopt;
  if (!CheckOthers(games.file, season, options.limits, diagnostics)) return std::nullopt;
  // Comes last because MakePart appends opponents, and their names must be shortened and compared
  // with the rest too.
  if (!NameTeams(season, games, diagnostics)) return std::nullopt;
  return season;
}

// Uses the current season's tracked teams, whatever conference or division they had a year
// earlier. New opponents are appended to the season's own list, so a failed call may leave extra
// teams in it, while season.previous is set only on success. No betting lines are read for it.
bool AddPreviousSeason(PublicSeason& season, const PublicGames& games, const PublicTeamStats* stats,
                       const PublicSeasonOptions& options, Diagnostics& diagnostics) {
  PublicSeasonPart part;
  SeasonMaker maker(games, options, diagnostics);
  if (!maker.Year(part.year)) return false;
  if (part.year != season.Year() - 1) {
    games.Error(diagnostics, games.games.front().line, "season",
                "a season of " + std::to_string(part.year) + ", but the previous season of " +
                    std::to_string(season.Year()) + " is " + std::to_string(season.Year() - 1));
    return false;
  }
  TeamIds ids(season);
  SeasonLimits limits = options.limits;
  // The previous season is stored in as many weeks as the current one has.
  limits.weeks = static_cast<int>(season.current.weeks.days.size());
  PublicSeasonOptions previous = options;
  previous.limits = limits;
  if (!MakePart(games, stats, nullptr, previous, season, ids, true, part, diagnostics))
    return false;
  if (!NameTeams(season, games, diagnostics)) return false;
  // Its week dates follow on a week apart where it had fewer weeks (a year before the
  // current season's when it has none of the tracked teams' games).
  if (part.weeks.days.empty() && !season.current.weeks.days.empty())
    part.weeks.days.push_back(season.current.weeks.days.front() - 364);
  while (part.weeks.days.size() < season.current.weeks.days.size())
    part.weeks.days.push_back(part.weeks.days.back() + 7);
  // Replaces what MakeWeeks worked out, so that both seasons number their weeks alike.
  part.weeks.firstWeek = season.current.weeks.firstWeek;
  // Opponents of both seasons share one list, so the limit is tested again on the total.
  if (!CheckOthers(games.file, season, options.limits, diagnostics)) return false;
  season.previous = std::move(part);
  return true;
}

}  // namespace gs
