/*
 * Reads a folder of season sources into a SeasonData and writes such a folder back from one.
 * Reading starts with the facts, because their counts size the tables and bound the ids, weeks and
 * bowl numbers that later readers accept. The two team tables follow, since home-field, game and
 * bowl rows name teams; totals and aliases come last, and only when nothing before them failed.
 * Problems are gathered in one Diagnostics while reading mostly goes on, so one run can show many
 * of them, but a single error means no SeasonData. Writing makes all the texts first and hands
 * them over in one call.
 */
#include "datatool/Sources.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/Cp437.h"
#include "core/Csv.h"
#include "datatool/Fields.h"
#include "datatool/HelpSource.h"
#include "datatool/OpeningSource.h"
#include "datatool/OutputFiles.h"
#include "imports/ShortNames.h"
#include "imports/TeamMatcher.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

namespace {

// Ties a CSV column to the GameRecord member it fills and to the least value accepted there.
struct StatColumn {
  std::string_view name;
  std::int16_t GameRecord::*field;
  int min;  // points and turnovers are counts; yards may be lost
};

// The order is that of the written columns: WithStats takes the header from this table and
// StatFields the values, so the two stay in step. The minimum lets -12 rushing yards through but
// refuses -12 points.
constexpr std::array<StatColumn, 8> kStatColumns = {{
    {"away_points", &GameRecord::visitorPoints, 0},
    {"away_rushing_yards", &GameRecord::visitorRushing, INT16_MIN},
    {"away_passing_yards", &GameRecord::visitorPassing, INT16_MIN},
    {"away_turnovers", &GameRecord::visitorTurnovers, 0},
    {"home_points", &GameRecord::homePoints, 0},
    {"home_rushing_yards", &GameRecord::homeRushing, INT16_MIN},
    {"home_passing_yards", &GameRecord::homePassing, INT16_MIN},
    {"home_turnovers", &GameRecord::homeTurnovers, 0},
}};

// The result columns are added as not required, so a schedule can be read before it has any
// results.
std::vector<CsvColumn> WithStats(std::vector<CsvColumn> columns) {
  for (const StatColumn& s : kStatColumns) columns.push_back({s.name, false});
  return columns;
}

// The neutral column is read whenever it is there and written only for a season whose
// files have the site bytes, so that the 1996 sources stay as they were.
std::vector<CsvColumn> GameColumns(bool neutral = true) {
  // GamesCsv fills its rows in this order: four leading fields, the eight results, copy_of and
  // then neutral. A column moved here has to move there too.
  auto columns = WithStats({{"week"}, {"away_team"}, {"home_team"}, {"spread"}});
  columns.push_back({"copy_of", false});
  if (neutral) columns.push_back({"neutral", false});
  return columns;
}

// BowlsCsv fills its rows in this order. Called without an argument, as the reader and the row
// count do, the list accepts a neutral column.
std::vector<CsvColumn> BowlColumns(bool neutral = true) {
  auto columns = WithStats({{"bowl"}, {"name"}, {"away_team"}, {"home_team"}, {"spread"}});
  if (neutral) columns.push_back({"neutral", false});
  return columns;
}

// The neutral field: 1 a neutral site, empty or 0 the home team's field; a 1 needs a season
// whose files have room for it.
std::optional<bool> ReadNeutral(const CsvSource& csv, const CsvRow& row, const SeasonFacts& facts) {
  // An empty optional means a refused field, already reported, and is not the same as false: the
  // callers drop the row for the first and keep it for the second.
  std::optional<int> value = csv.Integer(row, "neutral", 0, 1, 0);
  if (!value) return std::nullopt;
  if (*value == 1 && !facts.hasFactsFile) {
    csv.Error(row, "neutral",
              "a neutral site needs season.csv: the 1996 files have no room for it");
    return std::nullopt;
  }
  return *value == 1;
}

std::optional<int> ReadWeekNumber(const CsvSource& csv, const CsvRow& row,
                                  const SeasonFacts& facts) {
  // The sources carry week labels while the tables count from 1. In a season whose first_week is
  // 0, the label 0 is therefore accepted and stored as week 1.
  std::optional<int> number =
      csv.Integer(row, "week", facts.firstWeek, facts.WeekLabel(facts.weeks));
  if (!number) return std::nullopt;
  return facts.WeekOfLabel(*number);
}

// The rows of a table, for the counts of a season's geometry; 0 when it cannot be read
// (its own reading reports why).
int RowCount(const std::filesystem::path& path, std::vector<CsvColumn> columns) {
  // Columns are made optional and unknown ones let through so that a flawed header does not by
  // itself turn the count into 0. The messages collected here are dropped.
  Diagnostics ignored;
  for (CsvColumn& c : columns) c.required = false;
  auto csv = CsvSource::Load(path, columns, ignored, {.ignoreUnknown = true});
  return csv ? static_cast<int>(csv->rows().size()) : 0;
}

// The weeks of the season's year in weeks.csv.
int WeekCount(const std::filesystem::path& path, int year) {
  Diagnostics ignored;
  auto csv = CsvSource::Load(path, {{"season", false}, {"week", false}, {"date", false}}, ignored,
                             {.ignoreUnknown = true});
  if (!csv) return 0;
  int weeks = 0;
  // Rows of the previous year are left out, and repeated weeks count: if week 3 stands twice among
  // 15 weeks the result is 16, and ReadWeeks then reports both the repeat and the missing
  // sixteenth week.
  for (const CsvRow& row : csv->rows())
    if (csv->Text(row, "season") == std::to_string(year)) ++weeks;
  return weeks;
}

// Both bounds are allowed values. The check runs before SizeTables, so tables are made only for
// counts within the limits.
void CheckCount(Diagnostics& d, const char* file, int count, int low, int high, const char* what) {
  if (count >= low && count <= high) return;
  d.Error(file, 0, 0,
          std::to_string(count) + " " + what + ", " + std::to_string(low) + ".." +
              std::to_string(high) + " allowed");
}

// The season's facts: the 1996 season without season.csv, else the year of season.csv,
// the conferences of conferences.csv and the counts of the other tables' rows.
std::optional<SeasonFacts> ReadSeasonFacts(const std::filesystem::path& dir, Diagnostics& d) {
  // With an error_code, exists does not throw; a path that cannot be examined counts as absent.
  std::error_code error;
  const bool hasSeason = std::filesystem::exists(dir / kSeasonSource, error);
  const bool hasConferences = std::filesystem::exists(dir / kConferencesSource, error);
  // Without season.csv the built-in 1996 facts apply. A conferences.csv standing alone is an
  // error, since its names would otherwise be ignored without a word.
  if (!hasSeason) {
    if (hasConferences)
      d.Error(kConferencesSource, 0, 0, "only a season with season.csv names its conferences");
    return hasConferences ? std::nullopt : std::optional<SeasonFacts>(Season1996());
  }
  // The caller's Diagnostics may already hold errors, so only those added from here on decide the
  // result.
  const int errors = d.ErrorCount();
  SeasonFacts facts;
  facts.hasFactsFile = true;
  // Conferences are appended below and the next expected code is taken from their count, so
  // anything left in the list would make code 1 look out of order.
  facts.conferences.clear();
  auto season = CsvSource::Load(dir / kSeasonSource, {{"year"}, {"first_week"}}, d);
  if (season) {
    if (season->rows().size() != 1) {
      d.Error(season->file(), season->headerLine() + 1, 0,
              std::to_string(season->rows().size()) + " rows; the season is one row");
    } else {
      for (const CsvRow& row : season->rows()) {
        std::optional<int> year = season->Integer(row, "year", kFirstSeasonYear, kLastSeasonYear);
        std::optional<int> first = season->Integer(row, "first_week", 0, 1);
        if (year) facts.year = *year;
        if (first) facts.firstWeek = *first;
      }
    }
  }
  if (!hasConferences) {
    d.Error(kConferencesSource, 0, 0, "missing: a season with season.csv names its conferences");
  } else if (auto csv = CsvSource::Load(dir / kConferencesSource, {{"code"}, {"name"}}, d)) {
    for (const CsvRow& row : csv->rows()) {
      // A conference's code is its place in the list, so codes run from 1 without gaps: after 1
      // and 2, a row with code 4 is refused because 3 comes next.
      const int next = facts.ConferenceCount() + 1;
      std::optional<int> code = csv->Integer(row, "code", 1, kMaxConferences);
      std::optional<std::string> name = csv->CodePageText(row, "name", kConferenceNameLength);
      if (code && *code != next) {
        csv->Error(row, "code", "conference " + std::to_string(next) + " comes next");
        code.reset();
      }
      if (name && TrimBlanks(*name).empty()) {
        csv->Error(row, "name", "a conference needs a name");
        name.reset();
      }
      // Reading stops at the first bad row. That row adds no conference, so the expected code
      // would stand still and the rows after it would be reported as out of order too.
      if (!code || !name) break;
      facts.conferences.push_back(TrimBlanks(*name));
    }
    CheckCount(d, kConferencesSource, facts.ConferenceCount(), 1, kMaxConferences, "conferences");
  }
  // The week count below needs a valid year, so a bad season or conference table ends the reading
  // here.
  if (d.ErrorCount() > errors) return std::nullopt;
  // The numbers of teams are rows counted, not highest ids. Ids 1, 2, 2 give three tracked teams,
  // and ReadTeams then reports the second 2 as a repeat and 3 as missing.
  facts.trackedTeams = RowCount(dir / kTeamsSource, {{"id"}, {"school"}, {"conference"}});
  facts.otherTeams = RowCount(dir / kOpponentsSource, {{"id"}, {"school"}});
  facts.postseasonGames = RowCount(dir / kBowlsSource, BowlColumns());
  facts.weeks = WeekCount(dir / kWeeksSource, facts.year);
  CheckCount(d, kTeamsSource, facts.trackedTeams, 1, kMaxTrackedTeams, "tracked teams");
  CheckCount(d, kOpponentsSource, facts.otherTeams, 0, kMaxOtherTeams, "further opponents");
  CheckCount(d, kBowlsSource, facts.postseasonGames, 0, kMaxPostseasonGames, "postseason games");
  CheckCount(d, kWeeksSource, facts.weeks, 1, kMaxWeeks,
             ("weeks of " + std::to_string(facts.year)).c_str());
  if (d.ErrorCount() > errors) return std::nullopt;
  return facts;
}

std::string SeasonCsv(const SeasonFacts& facts) {
  return CsvLine({"year", "first_week"}) +
         CsvLine({std::to_string(facts.year), std::to_string(facts.firstWeek)});
}

std::string ConferencesCsv(const SeasonFacts& facts) {
  std::string text = CsvLine({"code", "name"});
  // The codes go out in rising order from 1, as ReadSeasonFacts demands when it reads the table
  // back.
  for (int c = 1; c <= facts.ConferenceCount(); ++c)
    text += CsvLine({std::to_string(c), Cp437ToSourceUtf8(facts.ConferenceName(c))});
  return text;
}

// The results of one row into the game; blank fields are 0.
bool ReadStats(const CsvSource& csv, const CsvRow& row, GameRecord& game) {
  bool ok = true;
  // The loop goes on after a bad field, so that each one in the row is reported. The cast cannot
  // overflow, because Integer has been given bounds that lie within 16 bits.
  for (const StatColumn& s : kStatColumns) {
    std::optional<int> value = csv.Integer(row, s.name, s.min, INT16_MAX, 0);
    if (value) game.*s.field = static_cast<std::int16_t>(*value);
    ok = ok && value;
  }
  return ok;
}

std::optional<int> ReadTeam(const CsvSource& csv, const CsvRow& row, std::string_view column,
                            const TeamNames& names) {
  // Id 0 is a valid result and stands for no team: copy_of may have it, while ReadGames refuses it
  // for either side.
  std::string problem;
  std::optional<int> id = names.Resolve(csv.Text(row, column), problem);
  if (!id) csv.Error(row, column, problem);
  return id;
}

// Returns nothing both for text that does not parse and for a number out of range. The error has
// been reported by then, so a caller only has to drop the row.
std::optional<int> ReadSpreadField(const CsvSource& csv, const CsvRow& row) {
  const std::string text(csv.Text(row, "spread"));
  std::optional<int> spread = ParseSpread(text);
  if (!spread) {
    csv.Error(row, "spread",
              QuotedField(text) + " is not a spread in points with at most one decimal, or NL");
  } else if (*spread < -kNoLine || *spread > kNoLine) {
    // No game has a line beyond 100 points; 100 itself is the no-line mark.
    csv.Error(row, "spread", QuotedField(text) + " is beyond 100 points");
    spread.reset();
  }
  return spread;
}

// The first entry of lines belongs to first, not to id 0, and an entry of 0 means that no row was
// read. With 80 tracked teams the opponents start at 81, so id 82 looks at lines[1], which is
// otherLine[2] because the caller passes the address of entry 1.
void ReportMissingIds(Diagnostics& diagnostics, const std::string& file, int first, int last,
                      const int* lines) {
  for (int id = first; id <= last; ++id) {
    if (lines[id - first] == 0)
      diagnostics.Error(file, 0, 0, "no row for id " + std::to_string(id));
  }
}

// A conference by its name or its code; 0 for one the season does not have.
int ConferenceOf(const SeasonFacts& facts, std::string_view text) {
  // The facts hold names in code page 437 and the row is UTF-8, so the name is converted before
  // the comparison, which is exact.
  for (int c = 1; c <= facts.ConferenceCount(); ++c) {
    if (Cp437ToSourceUtf8(facts.ConferenceName(c)) == text || std::to_string(c) == text) return c;
  }
  return 0;
}

// A name that the sources give longer than it is stored, and where.
struct ShortenedName {
  int id;
  std::string file;
  int line;
  std::string given;  // code page 437
};

// The school of a team row: as the row gives it and as it is stored, shortened when longer
// than a stored name; a name that cannot be shortened is reported.
struct SchoolName {
  std::string given;
  std::string stored;
};

std::optional<SchoolName> ReadSchool(const CsvSource& csv, const CsvRow& row) {
  // No length limit is set here: a name that is too long has to get through for StoredTeamName to
  // find its short form.
  std::optional<std::string> text = csv.CodePageText(row, "school", std::string::npos);
  if (!text) return std::nullopt;
  // Blanks are trimmed before the name is measured, so padding does not make it too long or count
  // as a shortening.
  SchoolName name{TrimBlanks(*text), {}};
  std::optional<std::string> stored = StoredTeamName(name.given);
  if (!stored) {
    csv.Error(row, "school",
              "\"" + Cp437ToSourceUtf8(name.given) + "\" is longer than " +
                  std::to_string(kTeamNameLength) + " characters, and " + kShortNamesSource +
                  " gives it no short name");
    return std::nullopt;
  }
  name.stored = *stored;
  return name;
}

void NoteShortened(const CsvSource& csv, const CsvRow& row, int id, const SchoolName& name,
                   std::vector<ShortenedName>& shortened) {
  // Noted now and judged later, because the clash may be with a team further down or in the other
  // team table.
  if (name.stored != name.given) shortened.push_back({id, csv.file(), row.line, name.given});
}

// A shortened name must not be the name of another team: the two would be one name on
// every screen.
void CheckShortenedNames(const SeasonData& data, const std::vector<ShortenedName>& shortened,
                         Diagnostics& d) {
  for (const ShortenedName& s : shortened) {
    const std::string& name = data.NameOf(s.id);
    // The search covers tracked teams and further opponents alike, so both tables must have been
    // read.
    for (int other = 1; other <= data.facts.LastTeamId(); ++other) {
      if (other == s.id || data.NameOf(other) != name) continue;
      d.Error(s.file, s.line, 0,
              "\"" + Cp437ToSourceUtf8(s.given) + "\" would be stored as \"" +
                  Cp437ToSourceUtf8(name) + "\", already the name of team " +
                  std::to_string(other) + "; give one of them another name");
      // One clash is enough for a shortened name. When two shortened names fall together, each
      // still gets an error at its own line.
      break;
    }
  }
}

void ReadTeams(const std::filesystem::path& dir, SeasonData& data,
               std::vector<ShortenedName>& shortened, Diagnostics& d) {
  const SeasonFacts& facts = data.facts;
  auto csv = CsvSource::Load(dir / kTeamsSource, {{"id"}, {"school"}, {"conference"}}, d);
  if (!csv) return;
  for (const CsvRow& row : csv->rows()) {
    // The id, name and conference are all read before the row is judged, so one row can report a
    // problem in each of them.
    std::optional<int> id = csv->Integer(row, "id", 1, facts.trackedTeams);
    std::optional<SchoolName> name = ReadSchool(*csv, row);
    std::string_view conferenceText = csv->Text(row, "conference");
    const int conference = ConferenceOf(facts, conferenceText);
    if (conference == 0) {
      csv->Error(row, "conference",
                 "unknown conference " + QuotedField(conferenceText) +
                     (facts.hasFactsFile ? ": conferences.csv has no such code or name" : ""));
    }
    if (!id || !name || conference == 0) continue;
    // The line number doubles as the mark that an id has been read; 0 means not yet. On a repeated
    // id the first row stays and the later one is refused.
    if (data.teamLine[*id] != 0) {
      csv->Error(row, "id",
                 "team " + std::to_string(*id) + " is already on line " +
                     std::to_string(data.teamLine[*id]));
      continue;
    }
    data.teamName[*id] = name->stored;
    NoteShortened(*csv, row, *id, *name, shortened);
    data.conference[*id] = conference;
    data.teamLine[*id] = row.line;
  }
  ReportMissingIds(d, csv->file(), 1, facts.trackedTeams, &data.teamLine[1]);
}

void ReadOpponents(const std::filesystem::path& dir, SeasonData& data,
                   std::vector<ShortenedName>& shortened, Diagnostics& d) {
  const SeasonFacts& facts = data.facts;
  auto csv = CsvSource::Load(dir / kOpponentsSource, {{"id"}, {"school"}}, d);
  if (!csv) return;
  // With no opponents the id range would run backwards, from 81 to 80 beside 80 tracked teams.
  // Returning only after the load means that an unreadable table is still reported.
  if (facts.otherTeams == 0) return;
  for (const CsvRow& row : csv->rows()) {
    std::optional<int> id = csv->Integer(row, "id", facts.trackedTeams + 1, facts.LastTeamId());
    std::optional<SchoolName> name = ReadSchool(*csv, row);
    if (!id || !name) continue;
    // The opponents' tables count from 1 again: with 80 tracked teams, id 81 is entry 1.
    const auto k = static_cast<std::size_t>(*id - facts.trackedTeams);
    if (data.otherLine[k] != 0) {
      csv->Error(row, "id",
                 "team " + std::to_string(*id) + " is already on line " +
                     std::to_string(data.otherLine[k]));
      continue;
    }
    data.otherName[k] = name->stored;
    NoteShortened(*csv, row, *id, *name, shortened);
    data.otherLine[k] = row.line;
  }
  ReportMissingIds(d, csv->file(), facts.trackedTeams + 1, facts.LastTeamId(), &data.otherLine[1]);
}

void ReadHomeField(const std::filesystem::path& dir, const TeamNames& names, SeasonData& data,
                   Diagnostics& d) {
  auto csv = CsvSource::Load(dir / kHomeFieldSource, {{"school"}, {"advantage"}}, d);
  if (!csv) return;
  for (const CsvRow& row : csv->rows()) {
    std::optional<int> team = ReadTeam(*csv, row, "school", names);
    std::optional<int> advantage = csv->Integer(row, "advantage", 0, kMaxHomeAdvantage);
    if (!team || !advantage) continue;
    // This test comes before the indexing in the next branch, because the home-field tables go by
    // tracked team and an opponent's id must not reach them.
    if (!data.facts.IsTracked(*team)) {
      csv->Error(row, "school",
                 "only the tracked teams 1.." + std::to_string(data.facts.trackedTeams) +
                     " have a home-field advantage");
    } else if (data.homeAdvantageLine[*team] != 0) {
      csv->Error(row, "school",
                 "already given on line " + std::to_string(data.homeAdvantageLine[*team]));
    } else {
      data.homeAdvantage[*team] = *advantage;
      data.homeAdvantageLine[*team] = row.line;
    }
  }
  // Presence is judged by the line number and not by the value, so a team with an advantage of 0
  // still needs its row.
  ReportMissingIds(d, csv->file(), 1, data.facts.trackedTeams, &data.homeAdvantageLine[1]);
}

void ReadWeeks(const std::filesystem::path& dir, SeasonData& data, Diagnostics& d) {
  const SeasonFacts& facts = data.facts;
  auto csv = CsvSource::Load(dir / kWeeksSource, {{"season"}, {"week"}, {"date"}}, d);
  if (!csv) return;
  for (const CsvRow& row : csv->rows()) {
    // One file holds the dates of both seasons, and the year of a row chooses the table it goes
    // into. The previous year's weeks are read with the current season's labels.
    std::optional<int> year = csv->Integer(row, "season", facts.PreviousYear(), facts.year);
    std::optional<int> week = ReadWeekNumber(*csv, row, facts);
    std::optional<std::string> date = StoredDateOf(csv->Text(row, "date"));
    if (!date)
      csv->Error(row, "date", QuotedField(csv->Text(row, "date")) + " is not a date YYYY-MM-DD");
    if (!year || !week || !date) continue;
    SeasonGames& games =
        data.games(*year == facts.year ? Season::CurrentSeason : Season::PreviousSeason);
    if (games.weekDateLines[*week] != 0) {
      csv->Error(row, "week",
                 "week " + std::to_string(facts.WeekLabel(*week)) + " of " + std::to_string(*year) +
                     " is already on line " + std::to_string(games.weekDateLines[*week]));
      continue;
    }
    games.weekDates[*week] = *date;
    games.weekDateLines[*week] = row.line;
  }
  // Both seasons need a date for each week up to facts.weeks. With season.csv that number comes
  // from the current year's rows alone, so 15 rows for the year ask for 15 of the year before as
  // well.
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
    for (int w = 1; w <= facts.weeks; ++w) {
      if (data.games(season).weekDateLines[w] == 0) {
        d.Error(csv->file(), 0, 0,
                "no date for week " + std::to_string(facts.WeekLabel(w)) + " of " +
                    std::to_string(SeasonYear(facts, season)));
      }
    }
  }
}

void ReadGames(const std::filesystem::path& dir, Season season, const TeamNames& names,
               SeasonData& data, Diagnostics& d) {
  auto csv = CsvSource::Load(dir / GamesSourceOf(season), GameColumns(), d);
  if (!csv) return;
  // Only the current season has to have games; an empty file for the previous one is accepted and
  // leaves its list empty.
  if (season == Season::CurrentSeason && csv->rows().empty()) {
    d.Error(csv->file(), csv->headerLine() + 1, 1, "no games: the season needs its schedule");
    return;
  }
  const SeasonFacts& facts = data.facts;
  for (const CsvRow& row : csv->rows()) {
    GameRow game;
    game.line = row.line;
    std::optional<int> week = ReadWeekNumber(*csv, row, facts);
    std::optional<int> visitor = ReadTeam(*csv, row, "away_team", names);
    std::optional<int> home = ReadTeam(*csv, row, "home_team", names);
    std::optional<int> spread = ReadSpreadField(*csv, row);
    std::optional<int> copyOf = ReadTeam(*csv, row, "copy_of", names);
    std::optional<bool> neutral = ReadNeutral(*csv, row, facts);
    // The results go straight into the local row. It joins the season only at the push_back below,
    // so a refused row leaves nothing behind.
    const bool stats = ReadStats(*csv, row, game.game);
    // The fields above were all read before this test, so a row with several bad fields has
    // reported each. From here on the values are valid one by one, and the checks below are about
    // how they fit together.
    if (!week || !visitor || !home || !spread || !copyOf || !neutral || !stats) continue;
    if (*neutral && season == Season::PreviousSeason) {
      csv->Error(row, "neutral", "the previous season's files keep no neutral sites");
      continue;
    }
    // Both sides are tested before the row is dropped, so a row that lacks both teams gets two
    // errors.
    if (*visitor == 0) csv->Error(row, "away_team", "a team is needed");
    if (*home == 0) csv->Error(row, "home_team", "a team is needed");
    if (*visitor == 0 || *home == 0) continue;
    if (*visitor == *home) {
      csv->Error(row, "home_team", "a team cannot play itself");
      continue;
    }
    if (!facts.IsTracked(*visitor) && !facts.IsTracked(*home)) {
      csv->Error(row, "home_team",
                 "one of the two teams must be a tracked team (id 1.." +
                     std::to_string(facts.trackedTeams) + ")");
      continue;
    }
    // A copy_of of 0 passes this test and the next. With 80 tracked teams, a game of 3 against 90
    // and copy_of 3 passes here, as 3 is one of the sides, but fails below because 90 is not
    // tracked.
    if (*copyOf != 0 && (*copyOf != *visitor && *copyOf != *home)) {
      csv->Error(row, "copy_of", "must be the away or the home team");
      continue;
    }
    if (*copyOf != 0 && !(facts.IsTracked(*visitor) && facts.IsTracked(*home))) {
      csv->Error(row, "copy_of", "only a game between two tracked teams has two copies");
      continue;
    }
    game.game.week = static_cast<std::int16_t>(*week);
    game.game.visitor = static_cast<std::int16_t>(*visitor);
    game.game.home = static_cast<std::int16_t>(*home);
    game.game.spread = static_cast<std::int16_t>(*spread);
    game.copyOf = *copyOf;
    game.neutral = *neutral;
    // Rows stay in file order here; GamesCsv puts them in order when they are written.
    data.games(season).games.push_back(game);
  }
}

void ReadBowls(const std::filesystem::path& dir, const TeamNames& names, SeasonData& data,
               Diagnostics& d) {
  auto csv = CsvSource::Load(dir / kBowlsSource, BowlColumns(), d);
  if (!csv) return;
  for (const CsvRow& row : csv->rows()) {
    BowlRow bowl;
    bowl.line = row.line;
    std::optional<int> number = csv->Integer(row, "bowl", 1, data.facts.postseasonGames);
    std::optional<std::string> name = csv->CodePageText(row, "name", kBowlNameLength);
    std::optional<int> visitor = ReadTeam(*csv, row, "away_team", names);
    std::optional<int> home = ReadTeam(*csv, row, "home_team", names);
    std::optional<int> spread = ReadSpreadField(*csv, row);
    std::optional<bool> neutral = ReadNeutral(*csv, row, data.facts);
    const bool stats = ReadStats(*csv, row, bowl.game);
    // A team id of 0 is no error here, unlike in ReadGames, so a bowl can be listed without its
    // teams.
    if (!number || !name || !visitor || !home || !spread || !neutral || !stats) continue;
    const auto b = static_cast<std::size_t>(*number);
    if (data.bowls[b].line != 0) {
      csv->Error(row, "bowl",
                 "bowl " + std::to_string(*number) + " is already on line " +
                     std::to_string(data.bowls[b].line));
      continue;
    }
    bowl.neutral = *neutral;
    bowl.name = TrimBlanks(*name);
    bowl.game.visitor = static_cast<std::int16_t>(*visitor);
    bowl.game.home = static_cast<std::int16_t>(*home);
    bowl.game.spread = static_cast<std::int16_t>(*spread);
    data.bowls[b] = bowl;
  }
  // Entry 0 belongs to no bowl, so the check starts at 1; a table without bowls has nothing to
  // report.
  for (std::size_t b = 1; b < data.bowls.size(); ++b) {
    if (data.bowls[b].line == 0) d.Error(csv->file(), 0, 0, "no row for bowl " + std::to_string(b));
  }
}

// ---- writing ----

std::string TeamsCsv(const SeasonData& data) {
  std::string text = CsvLine({"id", "school", "conference"});
  for (std::size_t t = 1; t < data.teamName.size(); ++t) {
    // A conference without a name is written as its code; ConferenceOf takes either form.
    const std::string conference = data.facts.ConferenceName(data.conference[t]);
    text += CsvLine(
        {std::to_string(t), Cp437ToSourceUtf8(data.teamName[t]),
         conference.empty() ? std::to_string(data.conference[t]) : Cp437ToSourceUtf8(conference)});
  }
  return text;
}

std::string OpponentsCsv(const SeasonData& data) {
  std::string text = CsvLine({"id", "school"});
  // The id is put back together as the number of tracked teams plus k, the reverse of the index
  // made in ReadOpponents.
  for (std::size_t k = 1; k < data.otherName.size(); ++k) {
    text += CsvLine({std::to_string(data.facts.trackedTeams + static_cast<int>(k)),
                     Cp437ToSourceUtf8(data.otherName[k])});
  }
  return text;
}

std::string HomeFieldCsv(const SeasonData& data, const TeamNames& names) {
  std::string text = CsvLine({"school", "advantage"});
  for (std::size_t t = 1; t < data.homeAdvantage.size(); ++t)
    text += CsvLine({names.Reference(static_cast<int>(t)), std::to_string(data.homeAdvantage[t])});
  return text;
}

std::string WeeksCsv(const SeasonData& data) {
  const SeasonFacts& facts = data.facts;
  std::string text = CsvLine({"season", "week", "date"});
  // The current season's weeks come first and then the previous one's. Week numbers go back to
  // labels, and stored dates to the form that ReadWeeks accepts.
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
    for (int w = 1; w <= facts.weeks; ++w) {
      text +=
          CsvLine({std::to_string(SeasonYear(facts, season)), std::to_string(facts.WeekLabel(w)),
                   IsoDateOf(data.games(season).weekDates[static_cast<std::size_t>(w)])});
    }
  }
  return text;
}

std::vector<std::string> StatFields(const GameRecord& game) {
  std::vector<std::string> fields;
  // A game whose two blocks hold only default values gets eight blank fields, which ReadStats
  // turns into zeros. One other value in either block is enough to write all eight: beside 14
  // points, 0 turnovers appear as "0" and not as a blank.
  const bool blank = HomeBlock(game) == StatBlock{} && VisitorBlock(game) == StatBlock{};
  for (const StatColumn& s : kStatColumns)
    fields.push_back(blank ? std::string() : std::to_string(game.*s.field));
  return fields;
}

// The header is taken from the same column lists that the readers check, so the names cannot drift
// apart.
std::vector<std::string> Header(const std::vector<CsvColumn>& columns) {
  std::vector<std::string> names;
  for (const CsvColumn& c : columns) names.emplace_back(c.name);
  return names;
}

std::string GamesCsv(const SeasonFacts& facts, const SeasonGames& season, const TeamNames& names) {
  // Sorted as a copy, since the season is const and its own order has to stay.
  std::vector<GameRow> games = season.games;
  // Ordering by week, home, visitor and copyOf makes the file independent of the order in which
  // the games were gathered. Two copies of one game come together: for home 5 and visitor 9, the
  // copy of 5 stands right before that of 9. Rows equal in all four keep their order.
  std::stable_sort(games.begin(), games.end(), [](const GameRow& a, const GameRow& b) {
    return std::tie(a.game.week, a.game.home, a.game.visitor, a.copyOf) <
           std::tie(b.game.week, b.game.home, b.game.visitor, b.copyOf);
  });
  std::string text = CsvLine(Header(GameColumns(facts.hasFactsFile)));
  for (const GameRow& row : games) {
    std::vector<std::string> fields = {std::to_string(facts.WeekLabel(row.game.week)),
                                       names.Reference(row.game.visitor),
                                       names.Reference(row.game.home), SpreadText(row.game.spread)};
    for (std::string& f : StatFields(row.game)) fields.push_back(std::move(f));
    fields.push_back(names.Reference(row.copyOf));
    // The same flag put the neutral column into the header above, so rows and header have equally
    // many fields.
    if (facts.hasFactsFile) fields.emplace_back(row.neutral ? "1" : "");
    text += CsvLine(fields);
  }
  return text;
}

std::string BowlsCsv(const SeasonData& data, const TeamNames& names) {
  const bool neutral = data.facts.hasFactsFile;
  std::string text = CsvLine(Header(BowlColumns(neutral)));
  // The index is written as the bowl number, which is where ReadBowls puts the row again.
  for (std::size_t b = 1; b < data.bowls.size(); ++b) {
    const GameRecord& game = data.bowls[b].game;
    std::vector<std::string> fields = {std::to_string(b), Cp437ToSourceUtf8(data.bowls[b].name),
                                       names.Reference(game.visitor), names.Reference(game.home),
                                       SpreadText(game.spread)};
    for (std::string& f : StatFields(game)) fields.push_back(std::move(f));
    if (neutral) fields.emplace_back(data.bowls[b].neutral ? "1" : "");
    text += CsvLine(fields);
  }
  return text;
}

}  // namespace

const char* GamesSourceOf(Season season) {
  return season == Season::CurrentSeason ? kScheduleSource : kPreviousSeasonSource;
}

std::optional<SeasonData> ReadSources(const std::filesystem::path& directory,
                                      Diagnostics& diagnostics) {
  SeasonData data;
  // Success is measured against this count, so errors that the caller had already collected do not
  // spoil the reading.
  const int errors = diagnostics.ErrorCount();
  std::error_code error;
  // The listing is opened only to learn whether the folder can be read; its entries are not used.
  // A wrong path thus gives one error instead of one for each source.
  std::filesystem::directory_iterator listing(directory, error);
  if (error) {
    diagnostics.Error(directory.string(), 0, 0, "the source folder cannot be read");
    return std::nullopt;
  }
  const std::optional<SeasonFacts> facts = ReadSeasonFacts(directory, diagnostics);
  if (!facts) return std::nullopt;
  // Sizing has to come before the readers, which index the tables by id, week and bowl number.
  // Their range checks use the same facts, and that keeps the indexes within the tables.
  data.SizeTables(*facts);
  std::vector<ShortenedName> shortened;
  ReadTeams(directory, data, shortened, diagnostics);
  ReadOpponents(directory, data, shortened, diagnostics);
  // Both team tables must be in place by now, as a name shortened in one may clash with a name in
  // the other.
  CheckShortenedNames(data, shortened, diagnostics);
  ReadWeeks(directory, data, diagnostics);
  // Help and opening name no teams, so they are read even after a broken team list. Their own
  // errors also hold back the tables below.
  if (auto help = ReadHelpSource(directory / kHelpSource, diagnostics))
    data.help = std::move(*help);
  if (auto opening = ReadOpeningSource(directory / kOpeningSource, diagnostics))
    data.opening = *opening;
  // The other tables name teams; with a broken team list every reference would be reported.
  if (diagnostics.ErrorCount() == errors) {
    // Built only after both team tables are filled without error, since the readers below resolve
    // their team fields through it.
    const TeamNames names(data);
    ReadHomeField(directory, names, data, diagnostics);
    ReadGames(directory, Season::CurrentSeason, names, data, diagnostics);
    ReadGames(directory, Season::PreviousSeason, names, data, diagnostics);
    ReadBowls(directory, names, data, diagnostics);
    // Totals and aliases are read against the whole season, so they wait until the games, bowls
    // and home-field rows have come in without an error.
    if (diagnostics.ErrorCount() == errors) {
      if (auto totals = ReadTotals(directory / kTotalsSource, data, diagnostics))
        data.totals = std::move(*totals);
      ReadAliases(directory / kAliasesSource, data, diagnostics);
    }
  }
  // The error count decides, not the single results: a reader that returned early has only left
  // its tables unfilled, and this test keeps such data from the caller.
  if (diagnostics.ErrorCount() > errors) return std::nullopt;
  return data;
}

bool WriteSources(const SeasonData& data, const std::filesystem::path& directory, SourceSet which,
                  Diagnostics& diagnostics, const std::vector<SourceText>& more) {
  const TeamNames names(data);
  // The texts are all made before the first file is touched, and their order here is the order in
  // which they are handed over.
  std::vector<std::pair<const char*, std::string>> files = {
      {kTeamsSource, TeamsCsv(data)},
      {kOpponentsSource, OpponentsCsv(data)},
      {kHomeFieldSource, HomeFieldCsv(data, names)},
      {kWeeksSource, WeeksCsv(data)},
      {kScheduleSource, GamesCsv(data.facts, data.current, names)},
      {kPreviousSeasonSource, GamesCsv(data.facts, data.previous, names)},
      {kBowlsSource, BowlsCsv(data, names)},
      {kTotalsSource, TotalsText(data.totals, data)},
  };
  // These two files go together: ReadSeasonFacts demands conferences.csv beside season.csv and
  // refuses it alone. A 1996 folder gets neither.
  if (data.facts.hasFactsFile) {
    files.emplace_back(kSeasonSource, SeasonCsv(data.facts));
    files.emplace_back(kConferencesSource, ConferencesCsv(data.facts));
  }
  // Aliases are optional: a season without them gets no file, not an empty one.
  if (data.aliases) files.emplace_back(kAliasesSource, *data.aliases);
  if (which == SourceSet::All) {
    files.emplace_back(kHelpSource, HelpSourceText(data.help));
    files.emplace_back(kOpeningSource, OpeningSourceText(data.opening));
  }
  // The caller's further texts join the same call, so one result answers for them and the tables
  // together.
  for (const SourceText& source : more) files.emplace_back(source.name, source.text);
  std::vector<OutputFile> outputs;
  for (const auto& [name, text] : files) outputs.push_back({name, text});
  return WriteOutputFiles(directory, outputs, diagnostics);
}

}  // namespace gs::datatool
