/*
 * Turns the columns of an imported row into seasons, weeks, scheduled games and point values for
 * the importers. RowGame is the main path: it reads season, week and both teams, then searches the
 * schedule in each stored week the row may mean. Failures are reported on the row's own column and
 * come back as nullopt, so a caller can go on to the next row.
 */
#include "imports/SeasonRows.h"

namespace gs {

std::optional<Season> SeasonOfYear(const SeasonFacts& facts, int year) {
  if (year == facts.year) return Season::CurrentSeason;
  if (year == facts.PreviousYear()) return Season::PreviousSeason;
  return std::nullopt;
}

std::vector<int> StoredWeeksOfRow(const SeasonFacts& facts, int number) {
  std::vector<int> weeks;
  // The row's own week goes first and so wins in RowGame. In a season that starts with week 0, a
  // row of week 1 gives the stored weeks of labels 1 and 0, in that order.
  if (const int w = facts.WeekOfLabel(number); w != 0) weeks.push_back(w);
  if (facts.firstWeek == 0 && number == 1) weeks.push_back(facts.WeekOfLabel(0));
  return weeks;
}

std::optional<int> RowWeekNumber(const SeasonFacts& facts, const CsvSource& csv,
                                 const CsvRow& row) {
  return csv.Integer(row, "week", facts.firstWeek, facts.WeekLabel(facts.weeks));
}

const GameRow* FindScheduledGame(const SeasonGames& games, int week, int visitor, int home) {
  for (const GameRow& row : games.games) {
    if (row.game.week == week && row.game.visitor == visitor && row.game.home == home) return &row;
  }
  return nullptr;
}

std::unique_ptr<ImportSeason> MatchedSeason(SeasonData data, const std::filesystem::path& directory,
                                            const std::optional<std::filesystem::path>& aliases,
                                            Diagnostics& diagnostics) {
  // Noted before data is moved from in the next statement.
  const bool folderTable = data.aliases.has_value();
  auto season = std::make_unique<ImportSeason>(std::move(data));
  if (aliases) {
    if (!season->matcher.LoadAliases(*aliases, diagnostics)) return nullptr;
  } else if (folderTable) {
    // The folder's table was checked when it was read, so what is reported here goes to a local
    // object and is dropped.
    Diagnostics checked;
    season->matcher.LoadAliases(directory / kAliasesFile, checked);
  }
  return season;
}

std::optional<Season> RowSeason(const SeasonFacts& facts, const CsvSource& csv, const CsvRow& row,
                                bool previousAllowed) {
  std::optional<int> year = csv.Integer(row, "season", 0, 9999);
  if (!year) return std::nullopt;
  std::optional<Season> season = SeasonOfYear(facts, *year);
  if (season && (previousAllowed || *season == Season::CurrentSeason)) return season;
  csv.Error(row, "season",
            "a game of " + std::to_string(*year) + ", but this season folder holds " +
                std::to_string(facts.year) +
                (previousAllowed ? " and " + std::to_string(facts.PreviousYear()) : std::string()));
  return std::nullopt;
}

std::optional<ScheduledGame> RowGame(const ImportSeason& season, const CsvSource& csv,
                                     const CsvRow& row, bool previousAllowed) {
  const SeasonFacts& facts = season.data.facts;
  std::optional<Season> which = RowSeason(facts, csv, row, previousAllowed);
  std::optional<int> week = RowWeekNumber(facts, csv, row);
  std::optional<int> home = season.matcher.Resolve(csv, row, "home_team");
  std::optional<int> visitor = season.matcher.Resolve(csv, row, "away_team");
  // Tested only after all four columns have been read, so that one pass reports every bad column
  // of the row.
  if (!which || !week || !home || !visitor) return std::nullopt;
  const SeasonGames& games = season.data.games(*which);
  const std::vector<int> stored = StoredWeeksOfRow(facts, *week);
  for (int w : stored) {
    if (const GameRow* found = FindScheduledGame(games, w, *visitor, *home))
      return ScheduledGame{*which, SeasonYear(facts, *which), w, *visitor, *home, found};
  }
  ScheduledGame game{*which, SeasonYear(facts, *which), *week, *visitor, *home, nullptr};
  const std::string matchup =
      season.matcher.NameOf(*visitor) + " at " + season.matcher.NameOf(*home);
  bool reversed = false;
  // The teams are passed in swapped order here, to tell a reversed game from one that is missing.
  for (int w : stored) reversed = reversed || FindScheduledGame(games, w, *home, *visitor);
  if (reversed) {
    csv.Error(row, "home_team",
              matchup + ": the schedule has this game the other way round, " +
                  season.matcher.NameOf(*home) + " at " + season.matcher.NameOf(*visitor));
  } else {
    csv.Error(row, "home_team",
              matchup + " is not a game of week " + std::to_string(*week) + " of " +
                  std::to_string(game.year) + " in the schedule");
  }
  return std::nullopt;
}

// The whole part and the single decimal are read apart: "45.5" gives 45 * 10 + 5 = 455, and "-3"
// gives -30. "45." and "45.25" are refused, because a point must be followed by exactly one digit.
std::optional<int> ParsePoints(std::string_view text) {
  const std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view tenth =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  if (point != std::string_view::npos && (tenth.size() != 1 || tenth[0] < '0' || tenth[0] > '9'))
    return std::nullopt;
  // The sign is taken from the text because "-0.5" has the whole part 0, which carries none;
  // without this it would give 5 and not -5.
  const bool negative = !whole.empty() && whole.front() == '-';
  if (whole == "-" || whole == "+" || whole.empty()) {
    if (point == std::string_view::npos) return std::nullopt;
    whole = "0";
  }
  std::optional<long> points = ParseInteger(whole);
  // A coarse bound that keeps the multiplication by ten from overflowing. 3277 itself passes here
  // but gives 32770, which the INT16_MAX test below refuses; 3276.7 is the largest value taken.
  if (!points || *points < -3277 || *points > 3277) return std::nullopt;
  const long magnitude =
      (*points < 0 ? -*points : *points) * 10 + (tenth.empty() ? 0 : tenth[0] - '0');
  const long tenths = negative ? -magnitude : magnitude;
  if (tenths < INT16_MIN || tenths > INT16_MAX) return std::nullopt;
  return static_cast<int>(tenths);
}

std::string PointsText(int tenths) {
  // Working on the magnitude keeps the sign of small values: -5 / 10 is 0, yet the text must be
  // "-0.5". A whole number gets no decimal, so 450 gives "45".
  const int magnitude = tenths < 0 ? -tenths : tenths;
  std::string text = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
  return text;
}

std::optional<int> PointsField(const CsvSource& csv, const CsvRow& row, std::string_view column,
                               int min, int max, bool blankAllowed, bool& ok) {
  const std::string_view text = csv.Text(row, column);
  // A permitted blank and a bad field both return nullopt; only ok tells them apart. It is cleared
  // here but never set, so one flag can serve several fields.
  if (text.empty() && blankAllowed) return std::nullopt;
  std::optional<int> value = ParsePoints(text);
  if (!value || *value < min || *value > max) {
    csv.Error(row, column,
              QuotedField(text) + " is not a line in points from " + PointsText(min) + " to " +
                  PointsText(max) + " with at most one decimal");
    ok = false;
    return std::nullopt;
  }
  return value;
}

}  // namespace gs
