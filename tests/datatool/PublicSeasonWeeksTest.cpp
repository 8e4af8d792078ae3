// A season made from the public exports and kept current week by week: the season built
// and checked, three weekly updates each entering its week and grading that week's bets,
// a repeated week changing nothing, and a contradicting export refused with every file
// left byte for byte as it was.
#include <gtest/gtest.h>

#include <map>

#include "core/SeasonFind.h"
#include "database/LedgerFile.h"
#include "datatool/Commands.h"
#include "datatool/ImportFolder.h"
#include "datatool/SeasonCommand.h"
#include "datatool/UpdateCommand.h"
#include "support/LedgerRecords.h"

namespace gs::datatool::testing {
namespace {

std::filesystem::path Public(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "imports" / "fixtures" /
         "public" / name;
}

// Ids of the tracked teams: the Big Ten's by name, then the SEC's.
enum Team { kOhioState = 2, kAlabama = 5, kGeorgia = 6, kTexasAM = 8 };

TEST(PublicSeasonWeeks, MadeThenUpdatedWeekByWeek) {
  gs::test::TempDir dir;
  const std::filesystem::path folder = dir / "season";
  SeasonExports exports;
  exports.games = Public("games_2026_week1.csv");
  exports.teamStats = Public("team_stats_2026_week1.csv");
  exports.lines = Public("lines_2026.csv");
  exports.previousGames = Public("games_2025.csv");
  exports.previousTeamStats = Public("team_stats_2025.csv");
  exports.track = {"Big Ten", "SEC"};
  exports.providers = {"consensus", "sportsbook"};
  const CommandRun made = RunCommand([&](std::ostream& out, std::ostream& err) {
    return SeasonCommand(folder, exports, out, err);
  });
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_NE(made.out.find("previous season 2025: 13 games"), std::string::npos) << made.out;
  const SeasonFound found = FindSeason(folder);
  ASSERT_EQ(found.outcome, SeasonFound::Outcome::Found) << found.message;
  EXPECT_EQ(found.facts.year, 2026);
  EXPECT_EQ(found.facts.firstWeek, 0);
  EXPECT_EQ(found.facts.trackedTeams, 8);
  std::ostringstream checked;
  EXPECT_EQ(CheckCommand(folder, checked), 0) << checked.str();

  // One side bet on the home team at a pick 'em line in each of the next three weeks
  // (stored weeks 3 to 5): Ohio State at Alabama, Alabama at Georgia, Texas A&M at Alabama.
  {
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(folder, found.facts));
    for (const auto& [week, home, visitor] :
         {std::tuple{3, kAlabama, kOhioState}, std::tuple{4, kGeorgia, kAlabama},
          std::tuple{5, kAlabama, kTexasAM}})
      ASSERT_GT(bets.Append(gs::test::MakeBet(BetType::Side, BetSide::Home, home, visitor, 0, 100,
                                              BetResult::NotGraded, week)),
                0);
  }
  auto results = [&] {
    BetsFile bets;
    EXPECT_TRUE(bets.OpenIn(folder, found.facts));
    std::vector<BetResult> out;
    for (const BetRecord& b : bets.ReadAll()) out.push_back(b.result);
    return out;
  };
  auto update = [&](std::vector<std::filesystem::path> files) {
    return RunCommand([&](std::ostream& out, std::ostream& err) {
      return UpdateCommand(folder, files, {}, out, err);
    });
  };

  const struct {
    const char* games;
    const char* stats;
    const char* entered;
    std::vector<BetResult> bets;
  } weeks[] = {
      {"games_2026_week2.csv",
       "team_stats_2026_week2.csv",
       "entered week 2 Ohio State 14 at Alabama 7\n",
       {BetResult::Lost, BetResult::NotGraded, BetResult::NotGraded}},
      {"games_2026_week3.csv",
       "team_stats_2026_week3.csv",
       "4 games entered",
       {BetResult::Lost, BetResult::Won, BetResult::NotGraded}},
      {"games_2026_final.csv",
       "team_stats_2026_week4.csv",
       "5 games entered",
       {BetResult::Lost, BetResult::Won, BetResult::Won}},
  };
  for (const auto& w : weeks) {
    const CommandRun run = update({Public(w.games), Public(w.stats), Public("lines_2026.csv")});
    ASSERT_EQ(run.status, 0) << w.games << "\n" << run.err;
    EXPECT_NE(run.out.find(w.entered), std::string::npos) << w.games << "\n" << run.out;
    EXPECT_EQ(results(), w.bets) << w.games;
  }

  // The last week again changes nothing.
  const auto before = Files(folder);
  const CommandRun again = update({Public("games_2026_final.csv"),
                                   Public("team_stats_2026_week4.csv"), Public("lines_2026.csv")});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("0 games entered"), std::string::npos) << again.out;
  EXPECT_EQ(Files(folder), before);

  // Alabama's week 2 statistics with other points: refused, and nothing changes.
  std::string stats = gs::test::ReadFile(Public("team_stats_2026_week2.csv"));
  const std::string row = "401800108,Alabama,SEC,home,7,";
  ASSERT_NE(stats.find(row), std::string::npos);
  stats.replace(stats.find(row), row.size(), "401800108,Alabama,SEC,home,10,");
  gs::test::WriteFile(dir / "stats.csv", stats);
  const CommandRun refused = update({dir / "stats.csv"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("stats.csv:4:5: points: Ohio State 14 at Alabama 10, but Alabama's "
                             "copy was entered as Ohio State 14 at Alabama 7\nnothing was "
                             "imported: 1 problem"),
            std::string::npos)
      << refused.err;
  // The game of two untracked teams in the same export is left out, counted.
  EXPECT_NE(refused.out.find("1 of untracked teams"), std::string::npos) << refused.out;
  EXPECT_EQ(Files(folder), before);
}

}  // namespace
}  // namespace gs::datatool::testing
