/*
 * Generates simulated seasons in memory from a seed and a number of played weeks, and checks what
 * the rest of the data tool relies on: the same seed repeats the season, names are distinct,
 * conferences have their fixed sizes, and results stop at the last played week. Most checks walk
 * the tables of a SeasonData directly; the last part runs the command that writes a sample to
 * disk. Tables are indexed from 1, by team, conference, week or bowl, so the loops start there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "database/Conferences.h"
#include "datatool/Commands.h"
#include "datatool/Sample.h"
#include "datatool/SeasonBuild.h"
#include "support/Screen.h"

namespace gs::datatool {
namespace {

// Compares teams, opponents, games and week dates of both seasons. The bowls are not compared, so
// two samples differing there alone would count as the same.
bool SameTables(const SeasonData& a, const SeasonData& b) {
  return a.teamName == b.teamName && a.conference == b.conference &&
         a.homeAdvantage == b.homeAdvantage && a.otherName == b.otherName &&
         a.current.games == b.current.games && a.previous.games == b.previous.games &&
         a.current.weekDates == b.current.weekDates && a.previous.weekDates == b.previous.weekDates;
}

TEST(Sample, TheSameSeedGivesTheSameSeason) {
  const SeasonData a = GenerateSample({1996, 5});
  EXPECT_TRUE(SameTables(a, GenerateSample({1996, 5})));
  EXPECT_FALSE(SameTables(a, GenerateSample({1997, 5})));
}

TEST(Sample, TeamsAreInTheConferencesOfTheStandings) {
  const SeasonData data = GenerateSample({1996, 5});
  std::map<int, int> members;
  std::set<std::string> names;
  for (int t = 1; t <= data.facts.trackedTeams; ++t) {
    // Counts teams by conference code; a code that no team has reads as 0 in the map and fails the
    // size check below.
    ++members[data.conference[static_cast<std::size_t>(t)]];
    names.insert(data.teamName[static_cast<std::size_t>(t)]);
    EXPECT_LE(data.teamName[static_cast<std::size_t>(t)].size(), 14u);
    EXPECT_GE(data.homeAdvantage[static_cast<std::size_t>(t)], 0);
    EXPECT_LE(data.homeAdvantage[static_cast<std::size_t>(t)], 9);
  }
  for (int k = 1; k <= data.facts.otherTeams; ++k)
    names.insert(data.otherName[static_cast<std::size_t>(k)]);
  // The set drops repeats, so a name shared by two teams, or by a team and an opponent, makes the
  // count fall short of 140.
  EXPECT_EQ(names.size(), 140u);  // every team has its own name
  for (int c = 1; c <= 9; ++c)
    EXPECT_EQ(members[c], FixedConferenceSize(data.facts, c)) << data.facts.ConferenceName(c);
  Diagnostics d;
  ValidateSeason(data, d);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(d.problems().empty()) << d.problems().front().Text();
}

TEST(Sample, FifteenSaturdaysWithByesAndOtherOpponents) {
  const SeasonData data = GenerateSample({1996, 5});
  // Dates are stored as YYMMDD and weeks are seven days apart: three weeks after 960907 is 960928,
  // and the next step crosses into October as 961005.
  EXPECT_EQ(data.current.weekDates[1], "960907");
  EXPECT_EQ(data.current.weekDates[4], "960928");
  EXPECT_EQ(data.current.weekDates[5], "961005");
  EXPECT_EQ(data.current.weekDates[15], "961214");
  EXPECT_EQ(data.previous.weekDates[1], "950902");
  EXPECT_EQ(data.previous.weekDates[15], "951209");
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
    const TeamGameLists lists = GameListsOf(data.facts, data.games(season));
    std::set<int> others;
    for (int t = 1; t <= data.facts.trackedTeams; ++t) {
      const auto& list = lists[static_cast<std::size_t>(t)];
      EXPECT_GE(list.size(), 11u) << t;
      EXPECT_LE(list.size(), 12u) << t;  // so at least three byes
      for (const GameRow* row : list) {
        const int opponent = OpponentOf(row->game, t);
        if (data.facts.IsOther(opponent)) others.insert(opponent);
      }
    }
    // Each of the 60 other opponents has to turn up in some tracked team's list, in both seasons.
    EXPECT_EQ(others.size(), 60u);
  }
}

TEST(Sample, ResultsForThePlayedWeeksOnly) {
  const SeasonData data = GenerateSample({1996, 5});
  int played = 0;
  for (const GameRow& row : data.current.games) {
    // Checks both directions at once: a played week with a game left open fails, and so does a
    // later week with a result.
    EXPECT_EQ(IsEntered(row.game), row.game.week <= 5) << row.game;
    if (row.game.week > 5) {
      EXPECT_EQ(row.game.spread, kNoLine) << row.game;
    }
    played += IsEntered(row.game) ? 1 : 0;
  }
  // Keeps the loop from passing on a season with hardly any games in it.
  EXPECT_GT(played, 100);
  for (const GameRow& row : data.previous.games) {
    EXPECT_TRUE(IsEntered(row.game)) << row.game;
    EXPECT_GE(row.game.homePoints, 0);
    EXPECT_GE(row.game.visitorTurnovers, 0);
    EXPECT_LE(row.game.visitorTurnovers, 8);
    EXPECT_TRUE(IsNoLine(row.game.spread) || row.game.spread % 5 == 0) << row.game;  // half points
  }
  for (int b = 1; b <= data.facts.postseasonGames; ++b) {
    EXPECT_FALSE(data.bowls[static_cast<std::size_t>(b)].name.empty());
    // The bowls have names from the start but no teams yet; 0 stands for no team.
    EXPECT_EQ(data.bowls[static_cast<std::size_t>(b)].game.visitor, 0);
  }
  for (const GameRow& row : GenerateSample({1996, 0}).current.games)
    EXPECT_FALSE(IsEntered(row.game));
}

// Every week of a season can have results: the 16 of a season with a week 0, the 15 of
// the 1996 sample; more is refused with nothing written.
TEST(Sample, AsManyWeeksPlayedAsTheSeasonHas) {
  // Stored weeks count from 1 even when the season begins with a week 0, so stored week 16 is the
  // season's week 15.
  const SeasonData large = GenerateSample({7, 16}, SampleSize{2021, 130});
  int lastWeekGames = 0;
  for (const GameRow& g : large.current.games)
    lastWeekGames += g.game.week == 16 && g.game.homePoints + g.game.visitorPoints > 0;
  EXPECT_GT(lastWeekGames, 0) << "results in the last week";
  struct Case {
    int weeksPlayed;
    std::optional<SampleSize> size;
    int status;
  };
  // The cases sit on both sides of each limit: 16 passes and 17 fails for the larger season, 15
  // passes and 16 fails for the 1996 sample, which is what an absent size means.
  for (const Case& c : {Case{16, SampleSize{2021, 130}, 0}, Case{17, SampleSize{2021, 130}, 1},
                        Case{15, std::nullopt, 0}, Case{16, std::nullopt, 1}}) {
    test::TempDir dir;
    std::ostringstream err;
    EXPECT_EQ(SampleCommand(dir / "src", {7, c.weeksPlayed}, err, c.size), c.status)
        << c.weeksPlayed << " " << err.str();
    // A refused run must not even leave the directory behind.
    EXPECT_EQ(std::filesystem::exists(dir / "src"), c.status == 0) << c.weeksPlayed;
  }
}

TEST(Sample, AddsDaysAcrossMonthsAndYears) {
  // 98 days: 23 are left in September, 31 in October and 30 in November, which leaves 14 for
  // December.
  EXPECT_EQ(AddDays("1996-09-07", 7 * 14), "1996-12-14");
  EXPECT_EQ(AddDays("1996-12-28", 7), "1997-01-04");
  EXPECT_EQ(AddDays("1996-02-28", 1), "1996-02-29");
}

}  // namespace
}  // namespace gs::datatool
