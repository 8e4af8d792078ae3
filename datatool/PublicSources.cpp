/*
 * Turns a PublicSeason into the CSV and text sources of a season folder, held in memory as name
 * and text pairs. PublicSources first collects rows per table, then joins them with their headers
 * in the returned list. Games refer to teams by ids that count from 1, and their weeks also count
 * from 1, so both are converted on the way out. A separate function lists the source ids of the
 * games.
 */
#include "datatool/PublicSources.h"

#include "core/Csv.h"
#include "datatool/Fields.h"
#include "datatool/SeasonTexts.h"
#include "imports/SeasonRows.h"
#include "imports/TeamMatcher.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

namespace {

std::string IsoDate(long day) {
  const CivilDate d = DateOfDayNumber(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::string Table(std::initializer_list<const char*> header,
                  const std::vector<std::vector<std::string>>& rows) {
  std::string text = CsvLine(std::vector<std::string>(header.begin(), header.end()));
  for (const auto& row : rows) text += CsvLine(row);
  return text;
}

// Visitors come first. Figures must give its values in this same order, since nothing else ties a
// value to its column.
const char* const kResultColumns[] = {
    "away_points", "away_rushing_yards", "away_passing_yards", "away_turnovers",
    "home_points", "home_rushing_yards", "home_passing_yards", "home_turnovers",
};

// The eight figures of a game, blank while it has none.
std::vector<std::string> Figures(const SeasonGame& g) {
  // If either side's figures are missing, all eight fields stay blank, so the columns after them
  // keep their places.
  if (!g.homeFigures || !g.visitorFigures) return std::vector<std::string>(8);
  std::vector<std::string> out;
  for (const StatBlock& side : {*g.visitorFigures, *g.homeFigures}) {
    for (std::int16_t value : {side.points, side.rushing, side.passing, side.turnovers})
      out.push_back(std::to_string(value));
  }
  return out;
}

std::string SpreadField(const SeasonGame& g) {
  // NL stands for a game without a closing spread; an opening one alone does not count here.
  return g.spread.closing ? SpreadText(*g.spread.closing) : "NL";
}

std::string GamesTable(const PublicSeason& season, const PublicSeasonPart& part, bool neutral) {
  std::string text = "week,away_team,home_team,spread";
  for (const char* c : kResultColumns) text += std::string(",") + c;
  text += neutral ? ",copy_of,neutral\n" : ",copy_of\n";
  for (const SeasonGame& g : part.games) {
    // The stored week counts from 1 and the written one from firstWeek: with firstWeek 0, stored
    // week 1 is written as 0.
    std::vector<std::string> row = {std::to_string(g.week - 1 + part.weeks.firstWeek),
                                    season.teams[static_cast<std::size_t>(g.visitor) - 1].name,
                                    season.teams[static_cast<std::size_t>(g.home) - 1].name,
                                    SpreadField(g)};
    for (std::string& f : Figures(g)) row.push_back(std::move(f));
    // The copy_of column is left blank for each game, but the field must be there to keep neutral
    // under its header.
    row.emplace_back();
    if (neutral) row.push_back(g.neutral ? "1" : "0");
    text += CsvLine(row);
  }
  return text;
}

// What the help topics tell of the season: its year and size.
SeasonFacts HelpFactsOf(const PublicSeason& season) {
  SeasonFacts facts;
  facts.year = season.Year();
  facts.trackedTeams = season.trackedTeams;
  facts.weeks = static_cast<int>(season.current.weeks.days.size());
  facts.firstWeek = season.current.weeks.firstWeek;
  facts.postseasonGames = static_cast<int>(season.postseason.size());
  return facts;
}

}  // namespace

std::vector<SourceText> PublicSources(const PublicSeason& season) {
  auto name = [&season](int id) {
    // Id 0 stands for no team and gives a blank name; without this test the index would wrap below
    // zero.
    return id == 0 ? std::string() : season.teams[static_cast<std::size_t>(id) - 1].name;
  };
  std::vector<std::vector<std::string>> conferences, teams, opponents, homeField, weeks, bowls,
      totals;
  for (std::size_t c = 0; c < season.conferences.size(); ++c)
    conferences.push_back({std::to_string(c + 1), season.conferences[c]});
  for (int id = 1; id <= static_cast<int>(season.teams.size()); ++id) {
    const SeasonTeam& t = season.teams[static_cast<std::size_t>(id) - 1];
    // Tracked teams hold the ids 1 to trackedTeams and the opponents follow, so the numbering runs
    // on from one table to the other. Only tracked teams get a home field row, with the default
    // advantage.
    if (id <= season.trackedTeams) {
      teams.push_back({std::to_string(id), t.name, t.conference});
      homeField.push_back({t.name, std::to_string(kDefaultHomeAdvantage)});
    } else {
      opponents.push_back({std::to_string(id), t.name});
    }
  }
  const PublicSeasonPart* previous = season.previous ? &*season.previous : nullptr;
  // The current season's weeks come first. The previous part is null when the season has none, and
  // is then skipped.
  for (const PublicSeasonPart* part : {&season.current, previous}) {
    if (!part) continue;
    for (std::size_t w = 0; w < part->weeks.days.size(); ++w)
      weeks.push_back({std::to_string(part->year),
                       std::to_string(static_cast<int>(w) + part->weeks.firstWeek),
                       IsoDate(part->weeks.days[w])});
  }
  // 364 days are exactly 52 weeks, so each date keeps its weekday; 365 would move it by one.
  if (!previous) {
    // A season without its previous one still has the previous year's week dates: a year
    // (52 weeks) before its own.
    for (std::size_t w = 0; w < season.current.weeks.days.size(); ++w)
      weeks.push_back({std::to_string(season.Year() - 1),
                       std::to_string(static_cast<int>(w) + season.current.weeks.firstWeek),
                       IsoDate(season.current.weeks.days[w] - 364)});
  }
  for (const SeasonGame& g : season.postseason) {
    // A postseason game's week goes into the bowl column as it stands, without the shift by
    // firstWeek that regular games get.
    std::vector<std::string> row = {std::to_string(g.week), g.name, name(g.visitor), name(g.home),
                                    SpreadField(g)};
    for (std::string& f : Figures(g)) row.push_back(std::move(f));
    row.push_back(g.neutral ? "1" : "0");
    bowls.push_back(row);
  }
  for (const SeasonGame& g : season.current.games) {
    // A game without a closing total gets no row, even if it has opening numbers. With a closing
    // total, a missing opening number is a blank field.
    if (!g.total.closing) continue;
    auto open = [](const std::optional<int>& v) { return v ? PointsText(*v) : std::string(); };
    totals.push_back({std::to_string(season.Year()),
                      std::to_string(g.week - 1 + season.current.weeks.firstWeek), name(g.visitor),
                      name(g.home), PointsText(*g.total.closing), open(g.spread.opening),
                      open(g.total.opening), g.total.provider});
  }
  std::string bowlHeader = "bowl,name,away_team,home_team,spread";
  for (const char* c : kResultColumns) bowlHeader += std::string(",") + c;
  std::string bowlsText = bowlHeader + ",neutral\n";
  for (const auto& row : bowls) bowlsText += CsvLine(row);
  // Stands in for a missing previous season, so that its file is still made, with a header and no
  // rows. Being static, it can be passed by reference like the real part.
  static const PublicSeasonPart kNoGames;
  return {
      {kSeasonSource,
       Table({"year", "first_week"},
             {{std::to_string(season.Year()), std::to_string(season.current.weeks.firstWeek)}})},
      {kConferencesSource, Table({"code", "name"}, conferences)},
      {kTeamsSource, Table({"id", "school", "conference"}, teams)},
      {kOpponentsSource, Table({"id", "school"}, opponents)},
      {kHomeFieldSource, Table({"school", "advantage"}, homeField)},
      {kWeeksSource, Table({"season", "week", "date"}, weeks)},
      {kScheduleSource, GamesTable(season, season.current, true)},
      {kPreviousSeasonSource, GamesTable(season, previous ? *previous : kNoGames, false)},
      {kBowlsSource, bowlsText},
      {kTotalsSource, Table({"season", "week", "away_team", "home_team", "over_under",
                             "spread_open", "over_under_open", "provider"},
                            totals)},
      {kHelpSource, HelpSourceOf(HelpFactsOf(season))},
      {kOpeningSource, OpeningSourceOf(season.Year(), " Season " + std::to_string(season.Year()) +
                                                          " · from the public data exports")},
  };
}

std::string GameIdsText(const PublicSeason& season) {
  std::vector<std::vector<std::string>> rows;
  auto name = [&season](int id) { return season.teams[static_cast<std::size_t>(id) - 1].name; };
  // A regular game fills the week column and leaves bowl blank; a postseason game does the
  // reverse, so the two kinds of number cannot be confused.
  for (const SeasonGame& g : season.current.games)
    rows.push_back({g.id, std::to_string(g.week - 1 + season.current.weeks.firstWeek), "",
                    name(g.visitor), name(g.home)});
  for (const SeasonGame& g : season.postseason) {
    // Postseason games without an id are left out, while the regular games above are listed
    // whatever their id.
    if (!g.id.empty())
      rows.push_back({g.id, "", std::to_string(g.week), name(g.visitor), name(g.home)});
  }
  return Table({"id", "week", "bowl", "away_team", "home_team"}, rows);
}

}  // namespace gs::datatool
