// The sources written for a season made from the public exports: the tables `build` reads,
// in the season's own week numbers, with the lines and the neutral sites.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "datatool/PublicSources.h"

namespace gs::datatool {
namespace {

std::filesystem::path Public(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "imports" / "fixtures" /
         "public" / name;
}

std::map<std::string, std::string> SourcesOf(bool withPrevious) {
  Diagnostics d;
  std::optional<PublicGames> games = ReadPublicGames(Public("games_2026_week1.csv"), d);
  std::optional<PublicTeamStats> stats =
      ReadPublicTeamStats(Public("team_stats_2026_week1.csv"), d);
  std::optional<PublicLines> lines = ReadPublicLines(Public("lines_2026.csv"), d);
  PublicSeasonOptions options;
  options.track = {"Big Ten", "SEC"};
  options.providers.providers = {"consensus", "sportsbook"};
  std::optional<PublicSeason> season = MakePublicSeason(*games, &*stats, &*lines, options, d);
  if (season && withPrevious) {
    std::optional<PublicGames> pg = ReadPublicGames(Public("games_2025.csv"), d);
    std::optional<PublicTeamStats> ps = ReadPublicTeamStats(Public("team_stats_2025.csv"), d);
    AddPreviousSeason(*season, *pg, &*ps, options, d);
  }
  std::ostringstream problems;
  d.Print(problems);
  EXPECT_FALSE(d.HasErrors()) << problems.str();
  std::map<std::string, std::string> out;
  if (!season) return out;
  for (const SourceText& t : PublicSources(*season)) out[t.name] = t.text;
  out[kGameIdsFile] = GameIdsText(*season);
  return out;
}

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(PublicSources, TheTablesOfTheSeasonInItsOwnWeekNumbers) {
  std::map<std::string, std::string> s = SourcesOf(true);
  const struct {
    const char* file;
    const char* line;
  } expected[] = {
      {"season.csv", "year,first_week"},
      {"season.csv", "2026,0"},
      {"conferences.csv", "1,Big Ten"},
      {"conferences.csv", "2,SEC"},
      {"teams.csv", "1,Michigan,Big Ten"},
      {"teams.csv", "8,Texas A&M,SEC"},
      {"opponents.csv", "id,school"},
      {"home_field.csv", "Alabama,3"},
      {"weeks.csv", "2026,0,2026-08-29"},
      {"weeks.csv", "2026,4,2026-09-26"},
      {"weeks.csv", "2025,0,2025-08-30"},
      {"weeks.csv", "2025,4,2025-09-27"},  // a week after the previous season's last
      // The week-0 game at a neutral site with its result and the closing spread.
      {"schedule.csv", "0,Notre Dame,Alabama,-7,13,97,319,4,7,168,221,0,,1"},
      // A game not yet played: no figures, its line already there.
      {"schedule.csv", "4,Notre Dame,Ohio State,7,,,,,,,,,,0"},
      {"bowls.csv",
       "bowl,name,away_team,home_team,spread,away_points,away_rushing_yards,"
       "away_passing_yards,away_turnovers,home_points,home_rushing_yards,"
       "home_passing_yards,home_turnovers,neutral"},
      {"totals.csv", "2026,0,Notre Dame,Alabama,51,-6.5,50,consensus"},
      {"GAME_IDS.CSV", "401800100,0,,Notre Dame,Alabama"},
  };
  for (const auto& e : expected) {
    EXPECT_TRUE(HasLine(s[e.file], e.line)) << e.file << " lacks\n"
                                            << e.line << "\nin\n"
                                            << s[e.file];
  }
  EXPECT_NE(s["bowls.csv"].find("CFP Rd 1"), std::string::npos) << s["bowls.csv"];
  EXPECT_NE(s["previous_season.csv"].find("Texas A&M,Oregon,"), std::string::npos)
      << s["previous_season.csv"];
  // The help tells of this season's year too.
  EXPECT_NE(s["help.txt"].find("\"2026 Schedules\" for this season or \"2025 Schedules\""),
            std::string::npos);
  // The opening screen tells of this season, not of the simulated sample.
  EXPECT_NE(s["opening.txt"].find(" Season 2026 · from the public data exports"),
            std::string::npos);
  EXPECT_EQ(s["opening.txt"].find("simulated"), std::string::npos);
  for (const char* digit : {"░░░ 2 ░░║", "░░░ 0 ░░║", "░░░ 6 ░░║"})
    EXPECT_NE(s["opening.txt"].find(digit), std::string::npos) << digit;
  EXPECT_EQ(s["opening.txt"].find("░░░ 9 ░░║"), std::string::npos);
}

TEST(PublicSources, WithoutAPreviousSeasonItsWeeksAreAYearEarlierAndItHasNoGames) {
  std::map<std::string, std::string> s = SourcesOf(false);
  EXPECT_TRUE(HasLine(s["weeks.csv"], "2025,0,2025-08-30")) << s["weeks.csv"];
  EXPECT_EQ(s["previous_season.csv"].find('\n'), s["previous_season.csv"].size() - 1)
      << s["previous_season.csv"];
}

}  // namespace
}  // namespace gs::datatool
