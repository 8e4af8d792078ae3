#include <gtest/gtest.h>

#include "datatool/Backtest.h"
#include "datatool/ImportFolder.h"
#include "datatool/Sources.h"
#include "datatool/ThreeWeekSeason.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::ImportFolder;
using testing::kThreeWeekTotals;
using testing::Played;
using testing::RunCommand;
using testing::ThreeWeekSeason;

BacktestOptions Options() {
  BacktestOptions options;
  options.previousGames = 4;
  options.vig = 100;
  return options;
}

TEST(Backtest, ReportOfAHandWorkedSeason) {
  ImportFolder folder(ThreeWeekSeason());
  gs::test::WriteFile(folder / "TOTALS.CSV", kThreeWeekTotals);
  const CommandRun run = RunCommand([&](std::ostream& out, std::ostream& err) {
    return BacktestCommand(folder.path(), Options(), out, err);
  });
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Backtest of 1996\n"
            "6 games with a result and a spread, each rated from the 4 most recent games before "
            "its week. One unit a play, vigorish 10.0 % on lost bets: break-even 52.4 %.\n"
            "\n"
            "Side pick (both methods agree)\n"
            "  week  plays   won  lost  push   ATS %  vs 52.4    units       ROI\n"
            "     1      0     0     0     0       -        -    +0.00         -\n"
            "     2      1     1     0     0   100.0    +47.6    +1.00  +100.0 %\n"
            "     3      2     0     1     1     0.0    -52.4    -1.10   -55.0 %\n"
            " total      3     1     1     1    50.0     -2.4    -0.10    -3.3 %\n"
            "   0-3      1     0     0     1       -        -    +0.00    +0.0 %\n"
            "   3-7      1     0     1     0     0.0    -52.4    -1.10  -110.0 %\n"
            "    7+      1     1     0     0   100.0    +47.6    +1.00  +100.0 %\n"
            "\n"
            "Pts/Yd alone\n"
            "  week  plays   won  lost  push   ATS %  vs 52.4    units       ROI\n"
            "     1      0     0     0     0       -        -    +0.00         -\n"
            "     2      2     1     1     0    50.0     -2.4    -0.10    -5.0 %\n"
            "     3      2     0     1     1     0.0    -52.4    -1.10   -55.0 %\n"
            " total      4     1     2     1    33.3    -19.0    -1.20   -30.0 %\n"
            "   0-3      2     0     1     1     0.0    -52.4    -1.10   -55.0 %\n"
            "   3-7      1     0     1     0     0.0    -52.4    -1.10  -110.0 %\n"
            "    7+      1     1     0     0   100.0    +47.6    +1.00  +100.0 %\n"
            "\n"
            "Sum/Avg alone\n"
            "  week  plays   won  lost  push   ATS %  vs 52.4    units       ROI\n"
            "     1      0     0     0     0       -        -    +0.00         -\n"
            "     2      2     2     0     0   100.0    +47.6    +2.00  +100.0 %\n"
            "     3      2     0     1     1     0.0    -52.4    -1.10   -55.0 %\n"
            " total      4     2     1     1    66.7    +14.3    +0.90   +22.5 %\n"
            "   0-3      2     1     0     1   100.0    +47.6    +1.00   +50.0 %\n"
            "   3-7      0     0     0     0       -        -    +0.00         -\n"
            "    7+      2     1     1     0    50.0     -2.4    -0.10    -5.0 %\n"
            "\n"
            "Over/under\n"
            "  week  plays   won  lost  push   win %  vs 52.4    units       ROI\n"
            "     1      0     0     0     0       -        -    +0.00         -\n"
            "     2      2     1     1     0    50.0     -2.4    -0.10    -5.0 %\n"
            "     3      2     0     1     1     0.0    -52.4    -1.10   -55.0 %\n"
            " total      4     1     2     1    33.3    -19.0    -1.20   -30.0 %\n"
            "   0-3      1     0     1     0     0.0    -52.4    -1.10  -110.0 %\n"
            "   3-7      0     0     0     0       -        -    +0.00         -\n"
            "    7+      3     1     1     1    50.0     -2.4    -0.10    -3.3 %\n");
}

// The rows of the CSV hold each game's rating and the plays, as worked out above.
TEST(Backtest, CsvRowPerGame) {
  ImportFolder folder(ThreeWeekSeason());
  gs::test::WriteFile(folder / "TOTALS.CSV", kThreeWeekTotals);
  BacktestOptions options = Options();
  options.csv = folder / "games.csv";
  options.svg = folder / "units.svg";
  const CommandRun run = RunCommand([&](std::ostream& out, std::ostream& err) {
    return BacktestCommand(folder.path(), options, out, err);
  });
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(gs::test::ReadFile(folder / "games.csv"),
            "week,away_team,home_team,spread,over_under,away_points,home_points,away_pts_yd,"
            "home_pts_yd,away_sum_avg,home_sum_avg,predicted_total,pick,result,edge,pts_yd_pick,"
            "pts_yd_result,pts_yd_edge,sum_avg_pick,sum_avg_result,sum_avg_edge,total_pick,"
            "total_result,total_edge\n"
            "1,Team 2,Team 1,-7,,14,28,0,0,0,0,0,,,,,,,,,,,,\n"
            "1,Team 4,Team 3,-3,,21,17,0,0,0,0,0,,,,,,,,,,,,\n"
            "2,Team 3,Team 1,-10,48,10,31,17,38,18,43,64,home,won,11.0,home,won,11.0,home,won,"
            "15.0,over,lost,16.0\n"
            "2,Team 4,Team 2,20,42.5,24,20,24,3,20,1,64,,,1.0,away,lost,1.0,home,won,1.0,over,won,"
            "21.5\n"
            "3,Team 3,Team 2,-7,33,13,20,17,24,12,19,45,away,push,0.0,away,push,0.0,away,push,"
            "0.0,over,push,12.0\n"
            "3,Team 4,Team 1,-3.5,44,17,20,20,30,28,39,45,home,lost,6.5,home,lost,6.5,home,lost,"
            "7.5,over,lost,1.0\n");
  const std::string svg = gs::test::ReadFile(folder / "units.svg");
  EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
  EXPECT_NE(svg.find("Side pick (both methods agree)"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// A game without a total has no over/under pick and no distance to a line: its total
// columns stay blank, while its side plays keep their edges.
TEST(Backtest, AGameWithoutATotalHasNoTotalEdge) {
  ImportFolder folder(ThreeWeekSeason());
  gs::test::WriteFile(folder / "TOTALS.CSV",
                      "season,week,away_team,home_team,over_under\n"
                      "1996,2,Team 3,Team 1,48\n1996,2,Team 4,Team 2,42.5\n"
                      "1996,3,Team 3,Team 2,33\n");
  BacktestOptions options = Options();
  options.csv = folder / "games.csv";
  const CommandRun run = RunCommand([&](std::ostream& out, std::ostream& err) {
    return BacktestCommand(folder.path(), options, out, err);
  });
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string csv = gs::test::ReadFile(folder / "games.csv");
  EXPECT_NE(csv.find("\n3,Team 4,Team 1,-3.5,,17,20,20,30,28,39,45,home,lost,6.5,home,lost,6.5,"
                     "home,lost,7.5,,,\n"),
            std::string::npos)
      << csv;
}

}  // namespace
}  // namespace gs::datatool
