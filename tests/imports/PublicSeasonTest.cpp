// The public exports read as they come and the season made from them, on small exports in
// their shape: two conferences and their opponents, a week-0 game, neutral sites, unplayed
// games, a bowl and two playoff rounds, two providers' lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "imports/PublicSeason.h"
#include "support/Screen.h"

namespace gs {
namespace {

// Finds the fixtures beside this source file through `__FILE__`, so the source tree must be
// present when the tests run. If the compiler was given a relative path, the working directory
// matters too.
std::filesystem::path Public(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "public" / name;
}

// Renders the diagnostics as the text a user would read, so that tests can search it and print it
// when an expectation fails.
std::string Problems(const Diagnostics& d) {
  std::ostringstream out;
  d.Print(out);
  return out.str();
}

// A member is empty when its reader refused the file, so check the diagnostics or the optional
// before dereferencing it.
struct Exports {
  std::optional<PublicGames> games;
  std::optional<PublicTeamStats> stats;
  std::optional<PublicLines> lines;
};

// All three readers run even if an earlier one fails. Braced initialisation evaluates them from
// left to right, so the shared diagnostics collect problems in the order games, statistics, lines.
Exports ReadExports(const std::filesystem::path& games, const std::filesystem::path& stats,
                    const std::filesystem::path& lines, Diagnostics& d) {
  return {ReadPublicGames(games, d), ReadPublicTeamStats(stats, d), ReadPublicLines(lines, d)};
}

// The provider order is needed because the lines fixture quotes two providers; without one, two
// providers for the same game are refused.
PublicSeasonOptions TwoConferences() {
  PublicSeasonOptions options;
  options.track = {"Big Ten", "SEC"};
  options.providers.providers = {"consensus", "sportsbook"};
  return options;
}

// Team ids count from 1 in the order of `teams`, so teams[0] has id 1 and 0 can mean that no team
// has the name. With eight tracked teams stored first, an id above 8 is an opponent that is not
// tracked.
int IdOf(const PublicSeason& season, const std::string& name) {
  for (std::size_t i = 0; i < season.teams.size(); ++i)
    if (season.teams[i].publicName == name) return static_cast<int>(i) + 1;
  return 0;
}

// The pointer refers into the vector passed in and is valid only while that vector lives
// unchanged. It is null for an unknown id, so a game that may be missing is asserted before use.
const SeasonGame* GameOf(const std::vector<SeasonGame>& games, const std::string& id) {
  for (const SeasonGame& g : games)
    if (g.id == id) return &g;
  return nullptr;
}

TEST(PublicExports, ReadAsTheyComeWithBomCrLfCamelCaseAndExtraColumns) {
  Diagnostics d;
  Exports e = ReadExports(Public("games_2026_week1.csv"), Public("team_stats_2026_week1.csv"),
                          Public("lines_2026.csv"), d);
  ASSERT_FALSE(d.HasErrors()) << Problems(d);
  // Reading does not filter: unplayed games count among the 25 too. Choosing which games matter is
  // left to MakePublicSeason.
  ASSERT_EQ(e.games->games.size(), 25u);
  const PublicGame& first = e.games->games.front();
  EXPECT_EQ(first.id, "401800100");
  EXPECT_EQ(first.season, 2026);
  EXPECT_TRUE(first.neutral);
  EXPECT_EQ(first.home.name, "Alabama");
  EXPECT_EQ(first.home.division, "fbs");
  EXPECT_EQ(first.away.conference, "FBS Independents");
  EXPECT_EQ(first.home.points, 7);
  EXPECT_EQ(first.notes, "Ireland Classic");
  EXPECT_EQ(DateOfDayNumber(first.day), (CivilDate{2026, 8, 29}));
  EXPECT_FALSE(e.games->games[13].Played());  // week 3: not yet
  ASSERT_EQ(e.stats->rows.size(), 14u);
  // The order is points, rushing yards, net passing yards, turnovers, whatever the order of the
  // export's columns.
  EXPECT_EQ(e.stats->rows[0].figures, (StatBlock{7, 168, 221, 0}));
  EXPECT_TRUE(e.stats->rows[0].home);
  const PublicLine& line = e.lines->lines[1];
  EXPECT_EQ(line.provider, "sportsbook");
  // Spreads and totals are held in tenths of a point, which keeps halves exact in integers: -65 is
  // -6.5 and 515 is 51.5.
  EXPECT_EQ(line.spread, -65);
  EXPECT_EQ(line.spreadOpen, -55);
  EXPECT_EQ(line.overUnder, 515);
  EXPECT_EQ(line.overUnderOpen, 500);
}

// The cases fix the day's boundary at 10:00 UTC, midnight in Hawaii: 09:59Z on the 6th still
// belongs to the 5th, 10:00Z to the 6th. An offset is applied first, so 20:00-04:00 is 00:00Z on
// the 6th and falls on the 5th. A date without a time counts as 00:00 UTC and so lands on the day
// before. An impossible date or hour, another format or trailing text gives no day at all.
TEST(PublicExports, GameDaysAreTheDaysInTheAmericanWest) {
  const struct {
    const char* text;
    std::optional<CivilDate> day;
  } cases[] = {
      {"2026-09-05T16:00:00.000Z", CivilDate{2026, 9, 5}},
      {"2026-09-06T02:30:00.000Z", CivilDate{2026, 9, 5}},  // Saturday night in the east
      {"2026-09-06T09:59:00Z", CivilDate{2026, 9, 5}},      // late in Hawaii
      {"2026-09-06T10:00Z", CivilDate{2026, 9, 6}},
      {"2026-09-05 20:00:00-04:00", CivilDate{2026, 9, 5}},  // 00:00 UTC the 6th
      {"2026-09-05", CivilDate{2026, 9, 4}},
      {"2026-02-30T12:00:00Z", std::nullopt},
      {"09/05/2026", std::nullopt},
      {"2026-09-05T25:00:00Z", std::nullopt},
      {"2026-09-05T12:00:00Zjunk", std::nullopt},
  };
  for (const auto& c : cases) {
    std::optional<long> day = GameDayOf(c.text);
    // Stops here if only one of the two has a value, so below, a day that was read can be compared
    // with the expected one without a further check.
    ASSERT_EQ(day.has_value(), c.day.has_value()) << c.text;
    if (day) {
      EXPECT_EQ(DateOfDayNumber(*day), *c.day) << c.text;
    }
  }
  // The football week's Saturday: Tuesday .. Friday forward, Sunday and Monday back.
  const long saturday = DayNumber({2026, 9, 5});
  // Offset -4 is Tuesday the 1st and 2 is Monday the 7th, the two ends of the week that belongs to
  // Saturday the 5th.
  for (int offset = -4; offset <= 2; ++offset)
    EXPECT_EQ(SaturdayOf(saturday + offset), saturday) << offset;
  // Tuesday the 8th opens the next week, so its Saturday is the 12th.
  EXPECT_EQ(SaturdayOf(saturday + 3), saturday + 7);
}

TEST(PublicSeason, TwoConferencesWithTheirOpponentsWeekZeroAndPostseason) {
  Diagnostics d;
  Exports e = ReadExports(Public("games_2026_week1.csv"), Public("team_stats_2026_week1.csv"),
                          Public("lines_2026.csv"), d);
  // Statistics and lines go in as pointers because a season can be made without them; the games
  // are required.
  std::optional<PublicSeason> season =
      MakePublicSeason(*e.games, &*e.stats, &*e.lines, TwoConferences(), d);
  ASSERT_TRUE(season) << Problems(d);
  EXPECT_EQ(season->Year(), 2026);
  EXPECT_EQ(season->conferences, (std::vector<std::string>{"Big Ten", "SEC"}));
  // Asserted, not just expected, because teams[7] is read below.
  ASSERT_EQ(season->trackedTeams, 8);
  EXPECT_EQ(season->teams[0].publicName, "Michigan");  // Big Ten first, by name
  EXPECT_EQ(season->teams[7].publicName, "Texas A&M");
  // Navy and Notre Dame are FBS teams but in neither tracked conference, so here they rank with
  // the FCS opponents.
  EXPECT_EQ(season->OtherTeams(), 4);  // Montana State, Furman, Navy, Notre Dame
  EXPECT_GT(IdOf(*season, "Navy"), 8);

  // Weeks by date: Saturdays 29 August to 26 September, the first a week 0 although the
  // export calls both of Notre Dame's first games week 1.
  const SeasonWeeks& weeks = season->current.weeks;
  // One entry for each Saturday: 29 August, then 5, 12, 19 and 26 September.
  ASSERT_EQ(weeks.days.size(), 5u);
  EXPECT_EQ(weeks.firstWeek, 0);
  EXPECT_EQ(DateOfDayNumber(weeks.days[0]), (CivilDate{2026, 8, 29}));
  const SeasonGame* weekZero = GameOf(season->current.games, "401800100");
  ASSERT_TRUE(weekZero);
  // Stored weeks count from 1 even when the season starts with a week 0. With firstWeek 0, stored
  // week 1 is the season's week 0 and stored week 2 its week 1.
  EXPECT_EQ(weekZero->week, 1);
  EXPECT_TRUE(weekZero->neutral);
  EXPECT_EQ(weekZero->homeFigures, (StatBlock{7, 168, 221, 0}));
  const SeasonGame* notreDame = GameOf(season->current.games, "401800105");
  ASSERT_TRUE(notreDame);
  EXPECT_EQ(notreDame->week, 2);
  // 00:00 UTC on Sunday is Saturday evening: the same week.
  EXPECT_EQ(GameOf(season->current.games, "401800103")->week, 2);

  // Lines: the first provider of the list, the opening line beside the closing one.
  EXPECT_EQ(weekZero->spread, (ChosenLine{-70, -65, "consensus", 2}));
  // Tenths again: the total closed at 51.0 and opened at 50.0.
  EXPECT_EQ(weekZero->total.closing, 510);
  EXPECT_EQ(weekZero->total.opening, 500);

  // Unplayed games and games of two untracked teams are left out of the results, counted.
  const SeasonGame* later = GameOf(season->current.games, "401800112");
  ASSERT_TRUE(later);
  // An unplayed game stays in the schedule but has no figures, which is how it is told from a
  // played one.
  EXPECT_FALSE(later->homeFigures);
  EXPECT_EQ(season->current.leftOut.untracked, 1);
  EXPECT_EQ(season->current.leftOut.unplayed, 13);
  EXPECT_EQ(season->current.leftOut.withoutStatistics, 0);

  // The postseason in the order played, named from the notes; the game of two untracked
  // teams is left out.
  // Then room for the postseason games not yet known, up to half the tracked teams.
  ASSERT_EQ(season->postseason.size(), 4u);
  std::vector<std::string> names;
  for (const SeasonGame& g : season->postseason) names.push_back(g.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Citrus", "CFP Rd 1", "Rose", "Bowl 4"}));
  // Home team 0 marks a slot whose teams are not known yet. Half of the eight tracked teams makes
  // four slots; three games are known, so the fourth is filled with the name Bowl 4.
  EXPECT_EQ(season->postseason[3].home, 0);
  EXPECT_TRUE(season->postseason[0].neutral);
  EXPECT_EQ(season->current.leftOut.postseason, 1);
}

TEST(PublicSeason, EveryFbsTeamIsTrackedByDefault) {
  Diagnostics d;
  std::optional<PublicGames> games = ReadPublicGames(Public("games_2026_week1.csv"), d);
  ASSERT_TRUE(games);
  // Null statistics and lines and default options: the games export alone is enough to make a
  // season.
  std::optional<PublicSeason> season = MakePublicSeason(*games, nullptr, nullptr, {}, d);
  ASSERT_TRUE(season) << Problems(d);
  // The same twelve teams as with two conferences, split 10 and 2 instead of 8 and 4.
  EXPECT_EQ(season->trackedTeams, 10);  // the eight, Navy and Notre Dame
  EXPECT_EQ(season->OtherTeams(), 2);   // the two FCS teams
  // The conferences are in alphabetical order, and the independents are listed as a conference of
  // their own.
  EXPECT_EQ(season->conferences,
            (std::vector<std::string>{"American Athletic", "Big Ten", "FBS Independents", "SEC"}));
  EXPECT_EQ(season->current.leftOut.untracked, 0);
  // Ten tracked teams allow five slots. The bowl left out before now counts, since its teams are
  // tracked.
  EXPECT_EQ(season->postseason.size(), 5u);  // four known, room for one more
}

TEST(PublicSeason, ThePreviousSeasonAddsItsNewOpponents) {
  Diagnostics d;
  Exports e = ReadExports(Public("games_2026_week1.csv"), Public("team_stats_2026_week1.csv"),
                          Public("lines_2026.csv"), d);
  std::optional<PublicSeason> season =
      MakePublicSeason(*e.games, &*e.stats, &*e.lines, TwoConferences(), d);
  ASSERT_TRUE(season) << Problems(d);
  std::optional<PublicGames> previous = ReadPublicGames(Public("games_2025.csv"), d);
  std::optional<PublicTeamStats> stats = ReadPublicTeamStats(Public("team_stats_2025.csv"), d);
  ASSERT_TRUE(previous && stats) << Problems(d);
  // Changes the season in place: it fills `previous` and may append teams, so pointers into
  // `teams` taken earlier may no longer be valid.
  ASSERT_TRUE(AddPreviousSeason(*season, *previous, &*stats, TwoConferences(), d)) << Problems(d);
  ASSERT_TRUE(season->previous);
  EXPECT_EQ(season->previous->year, 2025);
  EXPECT_EQ(season->previous->games.size(), 13u);
  EXPECT_EQ(season->previous->weeks.days.size(), 5u);  // as many as the current season's
  // The current season already uses ids 1 to 12, eight tracked and four others, so an opponent met
  // only in the previous season must come after them.
  EXPECT_GT(IdOf(*season, "Oregon"), 12);
  for (const SeasonGame& g : season->previous->games) EXPECT_TRUE(g.homeFigures) << g.id;

  // Fresh diagnostics keep the expected refusal apart from what was collected above. The 2026
  // games are offered as their own previous season, which must be the year before.
  Diagnostics wrongYear;
  EXPECT_FALSE(AddPreviousSeason(*season, *e.games, nullptr, TwoConferences(), wrongYear));
  EXPECT_NE(Problems(wrongYear).find("the previous season of 2026 is 2025"), std::string::npos)
      << Problems(wrongYear);
}

TEST(PublicSeason, PostseasonNamesAreShortenedToTwelveCharacters) {
  // Without notes the name falls back on the number passed in; the calls below have notes, and the
  // number plays no part in their names.
  EXPECT_EQ(PostseasonName("", 7), "Bowl 7");
  // Playoff, round and bowl are each shortened, and the result is exactly 12 characters long, the
  // most a name may have.
  EXPECT_EQ(PostseasonName("College Football Playoff Semifinal at the Sugar Bowl", 1),
            "CFP SF Sugar");
  // The sponsor after the title is dropped.
  EXPECT_EQ(PostseasonName("College Football Playoff National Championship Presented by X", 1),
            "CFP Final");
}

// Each bad export is refused with file, line and column, and no season is made.
TEST(PublicSeason, BadExportsAreRefusedWithFileLineAndColumn) {
  // Columns in the expected messages count from 1 in this header: season_type is 4, start_date 5,
  // home_conference 8. The missing-column case brings its own header.
  const std::string header =
      "id,season,week,season_type,start_date,neutral_site,home_team,home_conference,"
      "home_classification,home_points,away_team,away_conference,away_classification,"
      "away_points\n";
  const struct {
    const char* name;
    std::string games;
    std::vector<std::string> track;
    const char* expected;
  } cases[] = {
      {"missing column",
       "id,season,week,season_type,start_date,home_team,home_points,away_team,away_points\n"
       "1,2026,1,regular,2026-09-05T16:00Z,A,,B,\n",
       {},
       "games.csv:1: not a games export: missing home_conference"},
      {"date that is no date",
       header + "1,2026,1,regular,Sept 5,false,A,X,fbs,,B,X,fbs,\n",
       {},
       "games.csv:2:5: start_date: \"Sept 5\" is not a date"},
      {"season type",
       header + "1,2026,1,spring,2026-09-05T16:00Z,false,A,X,fbs,,B,X,fbs,\n",
       {},
       "games.csv:2:4: season_type: \"spring\" is neither regular nor postseason"},
      {"flag",
       header + "1,2026,1,regular,2026-09-05T16:00Z,maybe,A,X,fbs,,B,X,fbs,\n",
       {},
       "games.csv:2:6: neutral_site: \"maybe\" is not true or false"},
      {"team in no conference",
       header + "1,2026,1,regular,2026-09-05T16:00Z,false,A,,fbs,,B,X,fbs,\n",
       {},
       "games.csv:2:8: home_conference: A is tracked but in no conference"},
      {"season differs",
       header + "1,2026,1,regular,2026-09-05T16:00Z,false,A,X,fbs,,B,X,fbs,\n"
                "2,2025,2,regular,2026-09-12T16:00Z,false,A,X,fbs,,C,X,fbs,\n",
       {},
       "games.csv:3:2: season: a game of 2025, but the file's first game (line 2) is of 2026"},
      {"three games in a week",
       header + "1,2026,1,regular,2026-09-05T16:00Z,false,A,X,fbs,,B,X,fbs,\n"
                "2,2026,1,regular,2026-09-03T16:00Z,false,A,X,fbs,,C,X,fbs,\n"
                "3,2026,1,regular,2026-09-06T16:00Z,false,D,X,fbs,,A,X,fbs,\n",
       {},
       "games.csv:3:5: start_date: A plays a second game in the week of 2026-09-05 (the other on "
       "line 2)"},
      {"unknown track",
       header + "1,2026,1,regular,2026-09-05T16:00Z,false,A,X,fbs,,B,X,fbs,\n",
       {"Ivy"},
       "--track Ivy: no team, conference or division of this name plays in it"},
      {"a name that cannot be stored",
       header + "1,2026,1,regular,2026-09-05T16:00Z,false,A Very Long School Name,X,fbs,,B,X,"
                "fbs,\n",
       {},
       "games.csv: A Very Long School Name is longer than 14 characters, and "
       "short_names.csv gives it no short name"},
      {"repeated id",
       header + "1,2026,1,regular,2026-09-05T16:00Z,false,A,X,fbs,,B,X,fbs,\n"
                "1,2026,2,regular,2026-09-12T16:00Z,false,A,X,fbs,,C,X,fbs,\n",
       {},
       "games.csv:3:1: id: game id 1 again (first on line 2)"},
  };
  for (const auto& c : cases) {
    // A new directory for each case, so no export is left over from the one before.
    gs::test::TempDir dir;
    gs::test::WriteFile(dir.path() / "games.csv", c.games);
    Diagnostics d;
    std::optional<PublicGames> games = ReadPublicGames(dir.path() / "games.csv", d);
    std::optional<PublicSeason> season;
    // Some cases are refused while reading and others only while making the season. The season is
    // attempted only after a read without errors, and either way no season may result.
    if (games && !d.HasErrors()) {
      PublicSeasonOptions options;
      options.track = c.track;
      season = MakePublicSeason(*games, nullptr, nullptr, options, d);
    }
    EXPECT_FALSE(season) << c.name;
    EXPECT_NE(Problems(d).find(c.expected), std::string::npos) << c.name << "\n" << Problems(d);
  }
}

// A file of a million rows, or of more than 64 MB, is refused before its rows are read.
TEST(PublicExports, FilesBeyondAnySeasonAreRefused) {
  gs::test::TempDir dir;
  std::string rows = "game_id,team,home_away,points,rushing_yards,net_passing_yards,turnovers\n";
  // Six commas and a newline are 7 bytes, so a million rows take 7,000,000. That is well below the
  // size limit, so the row limit has to catch this file.
  rows.reserve(rows.size() + 7000000);
  for (int i = 0; i < 1000000; ++i) rows += ",,,,,,\n";
  gs::test::WriteFile(dir.path() / "stats.csv", rows);
  Diagnostics d;
  EXPECT_FALSE(ReadPublicTeamStats(dir.path() / "stats.csv", d));
  EXPECT_EQ(Problems(d),
            "stats.csv:100002:1: more than 100000 rows, more than any season's export has\n");

  std::string big = "id,provider,spread\n";
  // One byte more than 64 MiB, filled with newlines, to hit the size limit exactly where it
  // starts.
  big.resize(64 * 1024 * 1024 + 1, '\n');
  gs::test::WriteFile(dir.path() / "lines.csv", big);
  Diagnostics tooBig;
  EXPECT_FALSE(ReadPublicLines(dir.path() / "lines.csv", tooBig));
  EXPECT_NE(Problems(tooBig).find("lines.csv"), std::string::npos) << Problems(tooBig);
  // A single error: the file is refused as a whole, not line by line.
  EXPECT_EQ(tooBig.ErrorCount(), 1) << Problems(tooBig);
}

TEST(PublicSeason, StatisticsAndLinesThatContradictTheGamesAreRefused) {
  gs::test::TempDir dir;
  // The division columns replace the classification names used above and neutral_site is absent;
  // the reader must accept both. The file is written once and serves every case.
  const std::string games =
      "id,season,week,season_type,start_date,home_team,home_conference,home_division,"
      "home_points,away_team,away_conference,away_division,away_points\n"
      "1,2026,1,regular,2026-09-05T16:00Z,A,X,fbs,21,B,X,fbs,14\n";
  gs::test::WriteFile(dir.path() / "games.csv", games);
  // Each case gives the text of one export and leaves the other empty, so the problem found can
  // come from that one only.
  const struct {
    const char* name;
    std::string stats, lines;
    const char* expected;
  } cases[] = {
      {"points disagree",
       "game_id,team,home_away,points,rushing_yards,net_passing_yards,turnovers\n"
       "1,A,home,20,100,200,1\n1,B,away,14,90,150,2\n",
       "", "stats.csv:2:4: points: points 20 of A, but the games export (line 2) has 21"},
      {"wrong side",
       "game_id,team,home_away,points,rushing_yards,net_passing_yards,turnovers\n"
       "1,A,away,21,100,200,1\n",
       "", "stats.csv:2:3: home_away: away, but the games export has A at home in game 1"},
      {"no such game",
       "game_id,team,home_away,points,rushing_yards,net_passing_yards,turnovers\n"
       "7,A,home,21,100,200,1\n",
       "", "stats.csv:2:1: game_id: game_id 7 is no game of the games export"},
      {"lines of another season", "",
       "id,season,week,home_team,away_team,provider,spread,over_under\n"
       "1,2025,1,A,B,consensus,-3,45\n",
       "lines.csv:2:2: season: a line of 2025, but the games export is of 2026"},
      {"two providers without an order", "",
       "id,provider,spread,over_under\n1,consensus,-3,45\n1,other,-3.5,45\n",
       "lines.csv:3:2: provider: lines of 2 providers (consensus, other) for one game"},
  };
  for (const auto& c : cases) {
    Diagnostics d;
    // An empty text stands for an export with a header and no rows, which reads without a problem
    // and adds nothing to the season.
    gs::test::WriteFile(dir.path() / "stats.csv", c.stats.empty()
                                                      ? "game_id,team,home_away,points,rushing_"
                                                        "yards,net_passing_yards,turnovers\n"
                                                      : c.stats);
    gs::test::WriteFile(dir.path() / "lines.csv",
                        c.lines.empty() ? "id,provider,spread,over_under\n" : c.lines);
    std::optional<PublicGames> g = ReadPublicGames(dir.path() / "games.csv", d);
    std::optional<PublicTeamStats> s = ReadPublicTeamStats(dir.path() / "stats.csv", d);
    std::optional<PublicLines> l = ReadPublicLines(dir.path() / "lines.csv", d);
    // Each export must be readable by itself. The contradictions lie between the files, so only
    // MakePublicSeason, which sees them together, can find them.
    ASSERT_TRUE(g && s && l) << Problems(d);
    // The default options name no provider order, which is what makes the two providers of the
    // last case a refusal.
    EXPECT_FALSE(MakePublicSeason(*g, &*s, &*l, {}, d)) << c.name;
    EXPECT_NE(Problems(d).find(c.expected), std::string::npos) << c.name << "\n" << Problems(d);
  }
}

}  // namespace
}  // namespace gs
