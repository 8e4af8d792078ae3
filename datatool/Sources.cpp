#include "datatool/Sources.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/Cp437.h"
#include "core/Csv.h"
#include "database/Conferences.h"
#include "datatool/Fields.h"
#include "datatool/HelpSource.h"
#include "datatool/OpeningSource.h"
#include "datatool/OutputFiles.h"
#include "imports/ShortNames.h"
#include "imports/TeamMatcher.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

namespace {

struct StatColumn {
  std::string_view name;
  std::int16_t GameRecord::*field;
  int min;  // points and turnovers are counts; yards may be lost
};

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

std::vector<CsvColumn> WithStats(std::vector<CsvColumn> columns) {
  for (const StatColumn& s : kStatColumns) columns.push_back({s.name, false});
  return columns;
}

std::vector<CsvColumn> GameColumns() {
  auto columns = WithStats({{"week"}, {"away_team"}, {"home_team"}, {"spread"}});
  columns.push_back({"copy_of", false});
  return columns;
}

std::vector<CsvColumn> BowlColumns() {
  return WithStats({{"bowl"}, {"name"}, {"away_team"}, {"home_team"}, {"spread"}});
}

// The results of one row into the game; blank fields are 0.
bool ReadStats(const CsvSource& csv, const CsvRow& row, GameRecord& game) {
  bool ok = true;
  for (const StatColumn& s : kStatColumns) {
    std::optional<int> value = csv.Integer(row, s.name, s.min, INT16_MAX, 0);
    if (value) game.*s.field = static_cast<std::int16_t>(*value);
    ok = ok && value;
  }
  return ok;
}

std::optional<int> ReadTeam(const CsvSource& csv, const CsvRow& row, std::string_view column,
                            const TeamNames& names) {
  std::string problem;
  std::optional<int> id = names.Resolve(csv.Text(row, column), problem);
  if (!id) csv.Error(row, column, problem);
  return id;
}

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

void ReportMissingIds(Diagnostics& diagnostics, const std::string& file, int first, int last,
                      const int* lines) {
  for (int id = first; id <= last; ++id) {
    if (lines[id - first] == 0)
      diagnostics.Error(file, 0, 0, "no row for id " + std::to_string(id));
  }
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
  std::optional<std::string> text = csv.CodePageText(row, "school", std::string::npos);
  if (!text) return std::nullopt;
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
  if (name.stored != name.given) shortened.push_back({id, csv.file(), row.line, name.given});
}

// A shortened name must not be the name of another team: the two would be one name on
// every screen.
void CheckShortenedNames(const SeasonData& data, const std::vector<ShortenedName>& shortened,
                         Diagnostics& d) {
  for (const ShortenedName& s : shortened) {
    const std::string& name = data.NameOf(s.id);
    for (int other = 1; other <= kLastTeamId; ++other) {
      if (other == s.id || data.NameOf(other) != name) continue;
      d.Error(s.file, s.line, 0,
              "\"" + Cp437ToSourceUtf8(s.given) + "\" would be stored as \"" +
                  Cp437ToSourceUtf8(name) + "\", already the name of team " +
                  std::to_string(other) + "; give one of them another name");
      break;
    }
  }
}

void ReadTeams(const std::filesystem::path& dir, SeasonData& data,
               std::vector<ShortenedName>& shortened, Diagnostics& d) {
  auto csv = CsvSource::Load(dir / kTeamsSource, {{"id"}, {"school"}, {"conference"}}, d);
  if (!csv) return;
  for (const CsvRow& row : csv->rows()) {
    std::optional<int> id = csv->Integer(row, "id", 1, kTrackedTeams);
    std::optional<SchoolName> name = ReadSchool(*csv, row);
    std::string_view conferenceText = csv->Text(row, "conference");
    int conference = 0;
    for (const Conference& c : kConferences) {
      if (c.name == conferenceText || std::to_string(c.code) == conferenceText) conference = c.code;
    }
    if (conference == 0)
      csv->Error(row, "conference", "unknown conference " + QuotedField(conferenceText));
    if (!id || !name || conference == 0) continue;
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
  ReportMissingIds(d, csv->file(), 1, kTrackedTeams, &data.teamLine[1]);
}

void ReadOpponents(const std::filesystem::path& dir, SeasonData& data,
                   std::vector<ShortenedName>& shortened, Diagnostics& d) {
  auto csv = CsvSource::Load(dir / kOpponentsSource, {{"id"}, {"school"}}, d);
  if (!csv) return;
  for (const CsvRow& row : csv->rows()) {
    std::optional<int> id = csv->Integer(row, "id", kTrackedTeams + 1, kLastTeamId);
    std::optional<SchoolName> name = ReadSchool(*csv, row);
    if (!id || !name) continue;
    const int k = *id - kTrackedTeams;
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
  ReportMissingIds(d, csv->file(), kTrackedTeams + 1, kLastTeamId, &data.otherLine[1]);
}

void ReadHomeField(const std::filesystem::path& dir, const TeamNames& names, SeasonData& data,
                   Diagnostics& d) {
  auto csv = CsvSource::Load(dir / kHomeFieldSource, {{"school"}, {"advantage"}}, d);
  if (!csv) return;
  for (const CsvRow& row : csv->rows()) {
    std::optional<int> team = ReadTeam(*csv, row, "school", names);
    std::optional<int> advantage = csv->Integer(row, "advantage", 0, kMaxHomeAdvantage);
    if (!team || !advantage) continue;
    if (!IsTrackedTeam(*team)) {
      csv->Error(row, "school", "only the tracked teams 1..80 have a home-field advantage");
    } else if (data.homeAdvantageLine[*team] != 0) {
      csv->Error(row, "school",
                 "already given on line " + std::to_string(data.homeAdvantageLine[*team]));
    } else {
      data.homeAdvantage[*team] = *advantage;
      data.homeAdvantageLine[*team] = row.line;
    }
  }
  ReportMissingIds(d, csv->file(), 1, kTrackedTeams, &data.homeAdvantageLine[1]);
}

void ReadWeeks(const std::filesystem::path& dir, SeasonData& data, Diagnostics& d) {
  auto csv = CsvSource::Load(dir / kWeeksSource, {{"season"}, {"week"}, {"date"}}, d);
  if (!csv) return;
  for (const CsvRow& row : csv->rows()) {
    std::optional<int> year = csv->Integer(row, "season", kPreviousSeasonYear, kCurrentSeasonYear);
    std::optional<int> week = csv->Integer(row, "week", 1, kWeeks);
    std::optional<std::string> date = StoredDateOf(csv->Text(row, "date"));
    if (!date)
      csv->Error(row, "date", QuotedField(csv->Text(row, "date")) + " is not a date YYYY-MM-DD");
    if (!year || !week || !date) continue;
    SeasonGames& games =
        data.games(*year == kCurrentSeasonYear ? Season::CurrentSeason : Season::PreviousSeason);
    if (games.weekDateLines[*week] != 0) {
      csv->Error(row, "week",
                 "week " + std::to_string(*week) + " of " + std::to_string(*year) +
                     " is already on line " + std::to_string(games.weekDateLines[*week]));
      continue;
    }
    games.weekDates[*week] = *date;
    games.weekDateLines[*week] = row.line;
  }
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
    for (int w = 1; w <= kWeeks; ++w) {
      if (data.games(season).weekDateLines[w] == 0) {
        d.Error(
            csv->file(), 0, 0,
            "no date for week " + std::to_string(w) + " of " + std::to_string(SeasonYear(season)));
      }
    }
  }
}

void ReadGames(const std::filesystem::path& dir, Season season, const TeamNames& names,
               SeasonData& data, Diagnostics& d) {
  auto csv = CsvSource::Load(dir / GamesSourceOf(season), GameColumns(), d);
  if (!csv) return;
  if (season == Season::CurrentSeason && csv->rows().empty()) {
    d.Error(csv->file(), csv->headerLine() + 1, 1, "no games: the season needs its schedule");
    return;
  }
  for (const CsvRow& row : csv->rows()) {
    GameRow game;
    game.line = row.line;
    std::optional<int> week = csv->Integer(row, "week", 1, kWeeks);
    std::optional<int> visitor = ReadTeam(*csv, row, "away_team", names);
    std::optional<int> home = ReadTeam(*csv, row, "home_team", names);
    std::optional<int> spread = ReadSpreadField(*csv, row);
    std::optional<int> copyOf = ReadTeam(*csv, row, "copy_of", names);
    const bool stats = ReadStats(*csv, row, game.game);
    if (!week || !visitor || !home || !spread || !copyOf || !stats) continue;
    if (*visitor == 0) csv->Error(row, "away_team", "a team is needed");
    if (*home == 0) csv->Error(row, "home_team", "a team is needed");
    if (*visitor == 0 || *home == 0) continue;
    if (*visitor == *home) {
      csv->Error(row, "home_team", "a team cannot play itself");
      continue;
    }
    if (!IsTrackedTeam(*visitor) && !IsTrackedTeam(*home)) {
      csv->Error(row, "home_team", "one of the two teams must be a tracked team (id 1..80)");
      continue;
    }
    if (*copyOf != 0 && (*copyOf != *visitor && *copyOf != *home)) {
      csv->Error(row, "copy_of", "must be the away or the home team");
      continue;
    }
    if (*copyOf != 0 && !(IsTrackedTeam(*visitor) && IsTrackedTeam(*home))) {
      csv->Error(row, "copy_of", "only a game between two tracked teams has two copies");
      continue;
    }
    game.game.week = static_cast<std::int16_t>(*week);
    game.game.visitor = static_cast<std::int16_t>(*visitor);
    game.game.home = static_cast<std::int16_t>(*home);
    game.game.spread = static_cast<std::int16_t>(*spread);
    game.copyOf = *copyOf;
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
    std::optional<int> number = csv->Integer(row, "bowl", 1, kBowls);
    std::optional<std::string> name = csv->CodePageText(row, "name", kBowlNameLength);
    std::optional<int> visitor = ReadTeam(*csv, row, "away_team", names);
    std::optional<int> home = ReadTeam(*csv, row, "home_team", names);
    std::optional<int> spread = ReadSpreadField(*csv, row);
    const bool stats = ReadStats(*csv, row, bowl.game);
    if (!number || !name || !visitor || !home || !spread || !stats) continue;
    if (data.bowls[*number].line != 0) {
      csv->Error(row, "bowl",
                 "bowl " + std::to_string(*number) + " is already on line " +
                     std::to_string(data.bowls[*number].line));
      continue;
    }
    bowl.name = TrimBlanks(*name);
    bowl.game.visitor = static_cast<std::int16_t>(*visitor);
    bowl.game.home = static_cast<std::int16_t>(*home);
    bowl.game.spread = static_cast<std::int16_t>(*spread);
    data.bowls[*number] = bowl;
  }
  for (int b = 1; b <= kBowls; ++b) {
    if (data.bowls[b].line == 0) d.Error(csv->file(), 0, 0, "no row for bowl " + std::to_string(b));
  }
}

// ---- writing ----

std::string TeamsCsv(const SeasonData& data) {
  std::string text = CsvLine({"id", "school", "conference"});
  for (int t = 1; t <= kTrackedTeams; ++t) {
    std::string_view conference = ConferenceName(data.conference[t]);
    text += CsvLine(
        {std::to_string(t), Cp437ToSourceUtf8(data.teamName[t]),
         conference.empty() ? std::to_string(data.conference[t]) : std::string(conference)});
  }
  return text;
}

std::string OpponentsCsv(const SeasonData& data) {
  std::string text = CsvLine({"id", "school"});
  for (int k = 1; k <= kOtherTeams; ++k) {
    text += CsvLine({std::to_string(kTrackedTeams + k), Cp437ToSourceUtf8(data.otherName[k])});
  }
  return text;
}

std::string HomeFieldCsv(const SeasonData& data, const TeamNames& names) {
  std::string text = CsvLine({"school", "advantage"});
  for (int t = 1; t <= kTrackedTeams; ++t)
    text += CsvLine({names.Reference(t), std::to_string(data.homeAdvantage[t])});
  return text;
}

std::string WeeksCsv(const SeasonData& data) {
  std::string text = CsvLine({"season", "week", "date"});
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
    for (int w = 1; w <= kWeeks; ++w) {
      text += CsvLine({std::to_string(SeasonYear(season)), std::to_string(w),
                       IsoDateOf(data.games(season).weekDates[w])});
    }
  }
  return text;
}

std::vector<std::string> StatFields(const GameRecord& game) {
  std::vector<std::string> fields;
  const bool blank = HomeBlock(game) == StatBlock{} && VisitorBlock(game) == StatBlock{};
  for (const StatColumn& s : kStatColumns)
    fields.push_back(blank ? std::string() : std::to_string(game.*s.field));
  return fields;
}

std::vector<std::string> Header(const std::vector<CsvColumn>& columns) {
  std::vector<std::string> names;
  for (const CsvColumn& c : columns) names.emplace_back(c.name);
  return names;
}

std::string GamesCsv(const SeasonGames& season, const TeamNames& names) {
  std::vector<GameRow> games = season.games;
  std::stable_sort(games.begin(), games.end(), [](const GameRow& a, const GameRow& b) {
    return std::tie(a.game.week, a.game.home, a.game.visitor, a.copyOf) <
           std::tie(b.game.week, b.game.home, b.game.visitor, b.copyOf);
  });
  std::string text = CsvLine(Header(GameColumns()));
  for (const GameRow& row : games) {
    std::vector<std::string> fields = {std::to_string(row.game.week),
                                       names.Reference(row.game.visitor),
                                       names.Reference(row.game.home), SpreadText(row.game.spread)};
    for (std::string& f : StatFields(row.game)) fields.push_back(std::move(f));
    fields.push_back(names.Reference(row.copyOf));
    text += CsvLine(fields);
  }
  return text;
}

std::string BowlsCsv(const SeasonData& data, const TeamNames& names) {
  std::string text = CsvLine(Header(BowlColumns()));
  for (int b = 1; b <= kBowls; ++b) {
    const GameRecord& game = data.bowls[b].game;
    std::vector<std::string> fields = {std::to_string(b), Cp437ToSourceUtf8(data.bowls[b].name),
                                       names.Reference(game.visitor), names.Reference(game.home),
                                       SpreadText(game.spread)};
    for (std::string& f : StatFields(game)) fields.push_back(std::move(f));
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
  const int errors = diagnostics.ErrorCount();
  std::error_code error;
  std::filesystem::directory_iterator listing(directory, error);
  if (error) {
    diagnostics.Error(directory.string(), 0, 0, "the source folder cannot be read");
    return std::nullopt;
  }
  std::vector<ShortenedName> shortened;
  ReadTeams(directory, data, shortened, diagnostics);
  ReadOpponents(directory, data, shortened, diagnostics);
  CheckShortenedNames(data, shortened, diagnostics);
  ReadWeeks(directory, data, diagnostics);
  if (auto help = ReadHelpSource(directory / kHelpSource, diagnostics))
    data.help = std::move(*help);
  if (auto opening = ReadOpeningSource(directory / kOpeningSource, diagnostics))
    data.opening = *opening;
  // The other tables name teams; with a broken team list every reference would be reported.
  if (diagnostics.ErrorCount() == errors) {
    const TeamNames names(data);
    ReadHomeField(directory, names, data, diagnostics);
    ReadGames(directory, Season::CurrentSeason, names, data, diagnostics);
    ReadGames(directory, Season::PreviousSeason, names, data, diagnostics);
    ReadBowls(directory, names, data, diagnostics);
    if (diagnostics.ErrorCount() == errors) {
      if (auto totals = ReadTotals(directory / kTotalsSource, data, diagnostics))
        data.totals = std::move(*totals);
      ReadAliases(directory / kAliasesSource, data, diagnostics);
    }
  }
  if (diagnostics.ErrorCount() > errors) return std::nullopt;
  return data;
}

bool WriteSources(const SeasonData& data, const std::filesystem::path& directory, SourceSet which,
                  Diagnostics& diagnostics, const std::vector<SourceText>& more) {
  const TeamNames names(data);
  std::vector<std::pair<const char*, std::string>> files = {
      {kTeamsSource, TeamsCsv(data)},
      {kOpponentsSource, OpponentsCsv(data)},
      {kHomeFieldSource, HomeFieldCsv(data, names)},
      {kWeeksSource, WeeksCsv(data)},
      {kScheduleSource, GamesCsv(data.current, names)},
      {kPreviousSeasonSource, GamesCsv(data.previous, names)},
      {kBowlsSource, BowlsCsv(data, names)},
      {kTotalsSource, TotalsText(data.totals, data)},
  };
  if (data.aliases) files.emplace_back(kAliasesSource, *data.aliases);
  if (which == SourceSet::All) {
    files.emplace_back(kHelpSource, HelpSourceText(data.help));
    files.emplace_back(kOpeningSource, OpeningSourceText(data.opening));
  }
  for (const SourceText& source : more) files.emplace_back(source.name, source.text);
  std::vector<OutputFile> outputs;
  for (const auto& [name, text] : files) outputs.push_back({name, text});
  return WriteOutputFiles(directory, outputs, diagnostics);
}

}  // namespace gs::datatool
