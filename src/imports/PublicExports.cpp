/*
 * Turns CSV exports of games, team statistics and betting lines into typed rows. KindOfExport
 * tells from the header which of the three a file is, and the matching reader loads it, checks its
 * columns and row count, then parses it row by row. A fault in the file as a whole gives nullopt,
 * while a faulty row is dropped and the others are kept, so a returned result does not mean that
 * diagnostics is empty. Each result also carries the file name and column numbers, so that later
 * steps can report against a row.
 */
#include "imports/PublicExports.h"

#include <algorithm>

#include "imports/SeasonRows.h"

namespace gs {

namespace {

// Changes only the ASCII letters A to Z, so the result does not depend on the locale and the bytes
// of accented letters stay as they are.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return out;
}

// The columns every export may carry, all optional here: which are required is checked
// per export, so that a missing one is named with the export it belongs to.
std::vector<CsvColumn> Optional(std::initializer_list<const char*> names) {
  std::vector<CsvColumn> columns;
  for (const char* n : names) columns.push_back({n, false});
  return columns;
}

// A missing required column is reported on the header line; one of several alternatives
// (a list "a|b") is enough.
bool HasColumns(const CsvSource& csv, std::initializer_list<const char*> required,
                const char* exportName, Diagnostics& diagnostics) {
  // Missing names are gathered before reporting, so one message lists them all.
  std::string missing;
  for (std::string_view names : required) {
    bool any = false;
    // Walks the alternatives between bars. For "a|b" it tests 0..1, then 2..3, and ends when start
    // becomes 4, past the length of 3.
    for (std::size_t start = 0; start <= names.size();) {
      const std::size_t bar = std::min(names.find('|', start), names.size());
      any = any || csv.Has(names.substr(start, bar - start));
      start = bar + 1;
    }
    if (!any) {
      std::string shown(names);
      std::replace(shown.begin(), shown.end(), '|', '/');
      missing += (missing.empty() ? "" : ", ") + shown;
    }
  }
  if (missing.empty()) return true;
  diagnostics.Error(csv.file(), csv.headerLine(), 0,
                    std::string("not a ") + exportName + ": missing " + missing);
  return false;
}

// A blank field is a valid false here, since ParseFlag accepts empty text; only unknown words are
// reported.
std::optional<bool> FlagField(const CsvSource& csv, const CsvRow& row, std::string_view column) {
  std::optional<bool> flag = ParseFlag(csv.Text(row, column));
  if (!flag)
    csv.Error(row, column, "\"" + std::string(csv.Text(row, column)) + "\" is not true or false");
  return flag;
}

// A field of one of two names (the newer export's and the older one's).
std::string_view Either(const CsvSource& csv, const CsvRow& row, std::string_view a,
                        std::string_view b) {
  // The choice depends on which column the file has, not on the field: a blank under the first
  // name does not fall back to the second.
  return csv.Has(a) ? csv.Text(row, a) : csv.Text(row, b);
}

// Reads one team of a game row; side is "home" or "away" and forms the column names. A missing
// name or unusable points make the whole side fail, and with it the row.
std::optional<PublicSide> ReadSide(const CsvSource& csv, const CsvRow& row,
                                   const std::string& side) {
  PublicSide s;
  s.id = std::string(csv.Text(row, side + "_id"));
  s.name = std::string(csv.Text(row, side + "_team"));
  s.conference = std::string(csv.Text(row, side + "_conference"));
  s.division = Lower(Either(csv, row, side + "_classification", side + "_division"));
  if (s.name.empty()) {
    csv.Error(row, side + "_team", "a team is needed");
    return std::nullopt;
  }
  const std::string points = side + "_points";
  // Blank points are accepted and leave s.points unset, which keeps a game without a score apart
  // from one with 0 points.
  if (csv.Text(row, points).empty()) return s;
  std::optional<int> value = csv.Integer(row, points, 0, 999);
  if (!value) return std::nullopt;
  s.points = value;
  return s;
}

// The division appears under both its names, because an export may use either; HasColumns later
// asks for one of them.
const std::vector<CsvColumn> kGameColumns =
    Optional({"id", "season", "week", "season_type", "start_date", "neutral_site", "home_id",
              "home_team", "home_conference", "home_division", "home_classification", "home_points",
              "away_id", "away_team", "away_conference", "away_division", "away_classification",
              "away_points", "notes"});

const std::vector<CsvColumn> kTeamStatsColumns =
    Optional({"game_id", "id", "school", "team", "home_away", "points", "rushing_yards",
              "net_passing_yards", "turnovers"});

const std::vector<CsvColumn> kLinesColumns =
    Optional({"id", "game_id", "season", "week", "home_team", "away_team", "provider", "spread",
              "spread_open", "over_under", "over_under_open"});

// No season's export comes near this many rows (a whole season of every division has a few
// thousand games); a larger file is refused before its rows are read.
constexpr std::size_t kMaxExportRows = 100000;

bool FewEnoughRows(const CsvSource& csv, Diagnostics& diagnostics) {
  if (csv.rows().size() <= kMaxExportRows) return true;
  int line = 0;  // of the first row too many
  std::size_t row = 0;
  for (const CsvRow& r : csv.rows()) {
    // row counts from 0, so the match falls on row 100001, the first one over the limit.
    if (row++ == kMaxExportRows) {
      line = r.line;
      break;
    }
  }
  diagnostics.Error(
      csv.file(), line, 1,
      "more than " + std::to_string(kMaxExportRows) + " rows, more than any season's export has");
  return false;
}

// Copies the name and the columns actually present, so the result can still report errors after
// the CsvSource is gone.
ExportFile FileOf(const CsvSource& csv) {
  ExportFile file{csv.file(), {}};
  for (const CsvColumn& c : csv.columns()) {
    if (csv.Has(c.name)) file.columns.emplace(std::string(c.name), csv.ColumnNumber(c.name));
  }
  return file;
}

}  // namespace

void ExportFile::Error(Diagnostics& diagnostics, int line, std::string_view column,
                       const std::string& message) const {
  // A column the file lacks is reported as column 0, but its name still leads the message.
  auto it = columns.find(column);
  diagnostics.Error(file, line, it == columns.end() ? 0 : it->second,
                    column.empty() ? message : std::string(column) + ": " + message);
}

std::optional<bool> ParseFlag(std::string_view text) {
  const std::string t = Lower(text);
  if (t.empty() || t == "false" || t == "0" || t == "no") return false;
  if (t == "true" || t == "1" || t == "yes") return true;
  return std::nullopt;
}

// Gives the day number on which a game is counted, from a date with an optional time and UTC
// offset. The time is brought to UTC in minutes and moved back ten hours before the day is taken:
// 2026-09-06T02:00Z becomes 16:00 on September 5, so an evening game keeps its American date. Text
// that does not fit the pattern gives nullopt.
std::optional<long> GameDayOf(std::string_view text) {
  auto digits = [&](std::size_t at, std::size_t n) -> std::optional<int> {
    // The length test makes a successful call proof that the text reaches that far, which the
    // checks of separators below rely on.
    if (at + n > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  std::optional<int> year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
  // The three numbers must be tested first: once the day has parsed, the text has at least 10
  // characters and positions 4 and 7 exist.
  if (!year || !month || !day || text[4] != '-' || text[7] != '-' ||
      !IsRealDate(*year, *month, *day))
    return std::nullopt;
  long minutes = DayNumber({*year, *month, *day}) * 24 * 60;
  std::size_t at = 10;
  if (at < text.size()) {
    if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
    std::optional<int> hour = digits(at + 1, 2), minute = digits(at + 4, 2);
    // The minute test comes before text[at + 3] for the same reason, as it shows that the text
    // reaches past the colon.
    if (!hour || !minute || text[at + 3] != ':' || *hour > 23 || *minute > 59) return std::nullopt;
    minutes += *hour * 60 + *minute;
    at += 6;
    if (at < text.size() && text[at] == ':') {
      // Seconds must be two digits, but their value is dropped: the day changes on a whole minute,
      // so they cannot affect it.
      if (!digits(at + 1, 2)) return std::nullopt;
      at += 3;
      if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
      }
    }
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
      ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      std::optional<int> h = digits(at + 1, 2), m = digits(at + 4, 2);
      if (!h || !m || text[at + 3] != ':') return std::nullopt;
      // A zone ahead of UTC has the later clock, so its offset is subtracted. 20:00-04:00 adds 240
      // minutes and becomes midnight UTC, which the ten-hour shift brings back to 14:00 of the
      // same day.
      minutes -= (text[at] == '+' ? 1 : -1) * (*h * 60 + *m);
      at += 6;
    }
    // Anything left over after the time or offset makes the whole text invalid.
    if (at != text.size()) return std::nullopt;
  }
  // Ten hours behind UTC: the latest kick-offs, in Hawaii, still fall on their own day, and
  // no game starts before ten in the morning in the east.
  minutes -= 10 * 60;
  // Plain integer division rounds a negative count toward zero, which would move such a time to
  // the following day.
  return static_cast<long>(FloorDiv(minutes, 24 * 60));
}

std::optional<ExportKind> KindOfExport(const std::filesystem::path& path,
                                       Diagnostics& diagnostics) {
  // Messages from this first look go to a list of their own and are passed on only if loading
  // fails. A file that loads is read again by its own reader, which would otherwise repeat them.
  Diagnostics reading;
  std::optional<CsvSource> csv =
      CsvSource::Load(path,
                      Optional({"home_team", "start_date", "season_type", "school", "team",
                                "home_away", "provider", "spread", "over_under"}),
                      reading, kImportHeaderRule);
  if (!csv) {
    for (const Problem& p : reading.problems()) diagnostics.Add(p);
    return std::nullopt;
  }
  // The order decides files that fit more than one kind. Lines are tested before games because a
  // lines export can also have home_team: one with home_team, start_date and spread counts as
  // lines.
  if (csv->Has("home_away") && (csv->Has("school") || csv->Has("team")))
    return ExportKind::TeamStats;
  if (csv->Has("provider") || csv->Has("spread") || csv->Has("over_under"))
    return ExportKind::Lines;
  if (csv->Has("home_team") && (csv->Has("start_date") || csv->Has("season_type")))
    return ExportKind::Games;
  diagnostics.Error(csv->file(), csv->headerLine(), 0,
                    "neither a games export (home_team, start_date), a team statistics export "
                    "(school, home_away) nor a lines export (provider, spread)");
  return std::nullopt;
}

std::optional<PublicGames> ReadPublicGames(const std::filesystem::path& path,
                                           Diagnostics& diagnostics) {
  std::optional<CsvSource> csv =
      CsvSource::Load(path, kGameColumns, diagnostics, kImportHeaderRule);
  // The checks run from left to right and stop at the first failure, so csv is not used when
  // loading failed and a file of the wrong kind gets no message about its row count.
  if (!csv ||
      !HasColumns(
          *csv,
          {"id", "season", "week", "season_type", "start_date", "home_team", "home_conference",
           "home_division|home_classification", "home_points", "away_team", "away_conference",
           "away_division|away_classification", "away_points"},
          "games export", diagnostics) ||
      !FewEnoughRows(*csv, diagnostics))
    return std::nullopt;
  PublicGames out{FileOf(*csv), {}};
  for (const CsvRow& row : csv->rows()) {
    PublicGame g;
    g.line = row.line;
    g.id = std::string(csv->Text(row, "id"));
    // Each field is parsed before any is judged, so a single run can report several faults in the
    // same row.
    std::optional<int> season = csv->Integer(row, "season", kFirstPublicYear, kLastPublicYear);
    std::optional<int> week = csv->Integer(row, "week", 0, 99);
    const std::string type = Lower(csv->Text(row, "season_type"));
    const bool typeOk = type == "regular" || type == "postseason";
    if (!typeOk)
      csv->Error(row, "season_type", "\"" + type + "\" is neither regular nor postseason");
    std::optional<long> day = GameDayOf(csv->Text(row, "start_date"));
    if (!day)
      csv->Error(row, "start_date",
                 "\"" + std::string(csv->Text(row, "start_date")) +
                     "\" is not a date and time such as 2026-09-05T16:00:00.000Z");
    std::optional<bool> neutral = FlagField(*csv, row, "neutral_site");
    std::optional<PublicSide> home = ReadSide(*csv, row, "home");
    std::optional<PublicSide> away = ReadSide(*csv, row, "away");
    if (g.id.empty()) csv->Error(row, "id", "a game id is needed");
    // The optionals are read below without further tests, so a new required field must be added to
    // this condition too.
    if (!season || !week || !typeOk || !day || !neutral || !home || !away || g.id.empty()) continue;
    g.season = *season;
    g.week = *week;
    g.postseason = type == "postseason";
    g.day = *day;
    g.neutral = *neutral;
    g.home = *home;
    g.away = *away;
    g.notes = std::string(csv->Text(row, "notes"));
    out.games.push_back(std::move(g));
  }
  return out;
}

std::optional<PublicTeamStats> ReadPublicTeamStats(const std::filesystem::path& path,
                                                   Diagnostics& diagnostics) {
  std::optional<CsvSource> csv =
      CsvSource::Load(path, kTeamStatsColumns, diagnostics, kImportHeaderRule);
  if (!csv ||
      !HasColumns(*csv,
                  {"game_id|id", "school|team", "home_away", "points", "rushing_yards",
                   "net_passing_yards", "turnovers"},
                  "team statistics export", diagnostics) ||
      !FewEnoughRows(*csv, diagnostics))
    return std::nullopt;
  // The column names are settled once for the file; where both id columns exist, game_id is used,
  // the opposite of the preference in ReadPublicLines.
  const std::string_view idColumn = csv->Has("game_id") ? "game_id" : "id";
  const std::string_view teamColumn = csv->Has("school") ? "school" : "team";
  PublicTeamStats out{FileOf(*csv), {}};
  for (const CsvRow& row : csv->rows()) {
    PublicTeamGame t;
    t.line = row.line;
    t.gameId = std::string(csv->Text(row, idColumn));
    t.team = std::string(csv->Text(row, teamColumn));
    const std::string side = Lower(csv->Text(row, "home_away"));
    bool ok = !t.gameId.empty() && !t.team.empty();
    if (t.gameId.empty()) csv->Error(row, idColumn, "a game id is needed");
    if (t.team.empty()) csv->Error(row, teamColumn, "a team is needed");
    if (side != "home" && side != "away") {
      csv->Error(row, "home_away", "\"" + side + "\" is neither home nor away");
      ok = false;
    }
    t.home = side == "home";
    // A blank figure is not a fault. The row is kept, but its figures stay unset as a whole, so a
    // partly filled block is not taken for real zeros. The remaining figures are still checked,
    // and a bad one drops the row.
    bool blank = false;
    StatBlock block;
    for (const FigureColumn& f : kFigureColumns) {
      if (csv->Text(row, f.name).empty()) {
        blank = true;
        continue;
      }
      std::optional<int> value = csv->Integer(row, f.name, f.min, f.max);
      if (value) block.*f.field = static_cast<std::int16_t>(*value);
      ok = ok && value;
    }
    if (!ok) continue;
    if (!blank) t.figures = block;
    out.rows.push_back(std::move(t));
  }
  return out;
}

std::optional<PublicLines> ReadPublicLines(const std::filesystem::path& path,
                                           Diagnostics& diagnostics) {
  std::optional<CsvSource> csv =
      CsvSource::Load(path, kLinesColumns, diagnostics, kImportHeaderRule);
  // Either figure is enough, since an export may carry only spreads or only totals.
  if (!csv || !HasColumns(*csv, {"spread|over_under"}, "lines export", diagnostics) ||
      !FewEnoughRows(*csv, diagnostics))
    return std::nullopt;
  const bool byId = csv->Has("id") || csv->Has("game_id");
  // Without an id column the game can only be found by season, week and both teams, so those
  // columns become required.
  if (!byId && !HasColumns(*csv, {"season", "week", "home_team", "away_team"},
                           "lines export without game ids", diagnostics))
    return std::nullopt;
  const std::string_view idColumn = csv->Has("id") ? "id" : "game_id";
  PublicLines out{FileOf(*csv), {}};
  for (const CsvRow& row : csv->rows()) {
    PublicLine l;
    l.line = row.line;
    l.gameId = std::string(csv->Text(row, idColumn));
    l.homeTeam = std::string(csv->Text(row, "home_team"));
    l.awayTeam = std::string(csv->Text(row, "away_team"));
    l.provider = std::string(csv->Text(row, "provider"));
    bool ok = true;
    // A season column that is present must give a valid year even when the row has an id; an
    // absent column just leaves the value unset. The week below follows the same rule.
    if (csv->Has("season")) {
      l.season = csv->Integer(row, "season", kFirstPublicYear, kLastPublicYear);
      ok = ok && l.season;
    }
    if (csv->Has("week")) {
      l.week = csv->Integer(row, "week", 0, 99);
      ok = ok && l.week;
    }
    // A file with an id column may still leave the id blank in a row, so the fallback fields are
    // checked for each row as well.
    if (l.gameId.empty() && (l.homeTeam.empty() || l.awayTeam.empty() || !l.season || !l.week)) {
      csv->Error(row, byId ? idColumn : "home_team",
                 "a game id, or the season, the week and both teams, are needed");
      ok = false;
    }
    // The limits stop one short of kNoLine on both sides, which keeps that value outside the range
    // of a real spread. Totals start at 1, so 0 is not in their range.
    l.spread = PointsField(*csv, row, "spread", -(kNoLine - 1), kNoLine - 1, true, ok);
    l.spreadOpen = PointsField(*csv, row, "spread_open", -(kNoLine - 1), kNoLine - 1, true, ok);
    l.overUnder = PointsField(*csv, row, "over_under", 1, kMaxTotal, true, ok);
    l.overUnderOpen = PointsField(*csv, row, "over_under_open", 1, kMaxTotal, true, ok);
    // Rows are added in file order, and several lines for one game are kept; choosing among them
    // is left to ChooseLines.
    if (ok) out.lines.push_back(std::move(l));
  }
  return out;
}

}  // namespace gs
