/*
 * Runs the backtest command on small seasons in temporary folders and compares its report, CSV and
 * drawing with known figures. The first tests pin the output for one season of three weeks, with
 * the settings given as options. The others run two seasons, each with its own settings file, and
 * read figures back out of the printed report to check that the combined tables are the sums of
 * the separate runs. The drawing is held against units recomputed from the CSV of the same run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/Csv.h"
#include "core/SeasonFiles.h"
#include "datatool/Backtest.h"
#include "datatool/ImportFolder.h"
#include "datatool/LineChart.h"
#include "datatool/Sample.h"
#include "datatool/Sources.h"
#include "datatool/SvgCheck.h"
#include "datatool/ThreeWeekSeason.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::ImportFolder;
using testing::kThreeWeekTotals;
using testing::Played;
using testing::RunCommand;
using testing::ThreeWeekSeason;

// Vigorish is in tenths of a percent, so 100 is the report's 10.0 %: a lost play costs 1.10 units
// and a won one earns 1.00. Break-even follows as 1.10 / 2.10 = 52.4 %.
BacktestOptions Options() {
  BacktestOptions options;
  options.overrides.previousGames = 4;
  options.overrides.vig = 100;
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
  // In the side pick's total row one win and one loss give 1.00 - 1.10 = -0.10 units, which over 3
  // plays, the push included, is -3.3 %. The winning percentage leaves the push out: 1 of 2 is
  // 50.0, or 2.4 under break-even. A row with nothing but pushes therefore has a dash for its
  // percentage but still a return of 0.0 %. The rows 0-3, 3-7 and 7+ split the same plays by their
  // edge.
  EXPECT_EQ(run.out,
            "Backtest of 1996\n"
            "6 games with a result and a spread, each rated from the 4 most recent games before "
            "its week. One unit a play, vigorish 10.0 % on lost bets: break-even 52.4 %.\n"
            "Settings: Previous Games Used 4, Last Year's Stats on before week 7, as the program "
            "starts, vigorish 10.0 % (from the command line).\n"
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
            "Closing-line value, picked at the opening line:\n"
            "       CLV  with close  without  mean CLV  beat close  across 3/7\n"
            "     picks           0        0         -           -           0\n"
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
            "Closing-line value, picked at the opening line:\n"
            "       CLV  with close  without  mean CLV  beat close  across 3/7\n"
            "     picks           0        0         -           -           0\n"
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
            "Closing-line value, picked at the opening line:\n"
            "       CLV  with close  without  mean CLV  beat close  across 3/7\n"
            "     picks           0        0         -           -           0\n"
            "\n"
            "Over/under\n"
            "  week  plays   won  lost  push   win %  vs 52.4    units       ROI\n"
            "     1      0     0     0     0       -        -    +0.00         -\n"
            "     2      2     1     1     0    50.0     -2.4    -0.10    -5.0 %\n"
            "     3      2     0     1     1     0.0    -52.4    -1.10   -55.0 %\n"
            " total      4     1     2     1    33.3    -19.0    -1.20   -30.0 %\n"
            "   0-3      1     0     1     0     0.0    -52.4    -1.10  -110.0 %\n"
            "   3-7      0     0     0     0       -        -    +0.00         -\n"
            "    7+      3     1     1     1    50.0     -2.4    -0.10    -3.3 %\n"
            "Closing-line value, picked at the opening line:\n"
            "       CLV  with close  without  mean CLV  beat close  across 3/7\n"
            "     picks           0        0         -           -           0\n");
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
  // In week 2, Team 3 at Team 1 has Pts/Yd ratings of 17 and 38: the home side is 21 better, 11.0
  // past its spread of -10. Sum/Avg gives 43 - 18 - 10 = 15.0, and the side pick takes the smaller
  // edge. For Team 4 at Team 2 the methods disagree (3 - 24 + 20 = -1, but 1 - 20 + 20 = 1), so
  // there is no side pick, although an edge of 1.0 is printed. A total's edge is its distance from
  // the line, 64 - 48 = 16.0.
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
  // With position 0, rfind matches only at the very start of the text. The last check takes 7
  // characters because the closing tag ends with a newline.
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
  // The newline in front ties the match to the start of a row. The predicted total of 45 is still
  // written; only the line and the three columns of the total pick are blank.
  EXPECT_NE(csv.find("\n3,Team 4,Team 1,-3.5,,17,20,20,30,28,39,45,home,lost,6.5,home,lost,6.5,"
                     "home,lost,7.5,,,\n"),
            std::string::npos)
      << csv;
}

}  // namespace
}  // namespace gs::datatool

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::ImportFolder;
using testing::RunCommand;

// The figures of the row labelled label in the table of one kind of pick, the first such
// table at or after from: plays, won, lost, pushed and units; then, for the row of the
// closing-line value that follows, the picks with a close and without.
struct RowFigures {
  int plays = 0, won = 0, lost = 0, pushed = 0;
  double units = 0;
  int withClose = 0, withoutClose = 0;
};

// Searches the printed text for the table's title as a whole line, then for the row and the
// closing-line row from there on. Passing the start of a later section as from skips earlier
// tables of the same title. A failed search is recorded with EXPECT, since the ASSERT macros can't
// be used in a function that returns a value.
RowFigures Figures(const std::string& report, std::size_t from, const std::string& kind,
                   const std::string& label) {
  RowFigures f;
  const std::size_t table = report.find("\n" + kind + "\n", from);
  EXPECT_NE(table, std::string::npos) << kind;
  std::string padded = label;
  // Labels are right-aligned to six characters, so "total" gets one blank in front and "7+" gets
  // four. The blank that the search adds behind the label keeps it from matching the start of a
  // longer one.
  if (padded.size() < 6) padded.insert(0, 6 - padded.size(), ' ');
  const std::size_t row = report.find("\n" + padded + " ", table);
  EXPECT_NE(row, std::string::npos) << kind << " " << label;
  std::istringstream in(report.substr(row + 1 + padded.size()));
  in >> f.plays >> f.won >> f.lost >> f.pushed;
  // The percentage and its margin are read as words because a row without a decided play has
  // dashes there, which would stop a numeric read before it reached the units.
  std::string word;
  in >> word >> word >> f.units;  // past the percentage and its margin
  // The text searched for is 11 characters long, its newline included, so the offset lands just
  // behind the label.
  const std::size_t clv = report.find("\n     picks", table);
  std::istringstream values(report.substr(clv + 11));
  values >> f.withClose >> f.withoutClose;
  return f;
}

// Two seasons of the same year, one small enough to work out by hand and one generated from a
// fixed seed. They differ in Previous Games Used and in vigorish, so settings carried over from
// one to the other can show in the figures.
class TwoSeasons : public ::testing::Test {
 protected:
  TwoSeasons()
      : first(testing::ThreeWeekSeason()), secondData(GenerateSample({7, 5})), second(secondData) {
    // Two of the four games have no opening total, so the over/under has only two picks at the
    // opening line. The side pick has three, as the two methods disagree on Team 4 at Team 2.
    gs::test::WriteFile(first / "TOTALS.CSV",
                        "season,week,away_team,home_team,over_under,spread_open,over_under_open\n"
                        "1996,2,Team 3,Team 1,48,-8,47\n1996,2,Team 4,Team 2,42.5,20,\n"
                        "1996,3,Team 4,Team 1,44,-2.5,46\n1996,3,Team 3,Team 2,33,-7,\n");
    Settings settings;
    settings.PreviousGamesUsed = 4;
    EXPECT_TRUE(SaveSettingsFile(first / kConfigFileName, settings));
    gs::test::WriteFile(second / "TOTALS.CSV", TotalsText(secondData.totals, secondData));
    // The same object is changed and saved again: the first season has been written with the
    // default vigorish, the second gets 5.0 %.
    settings.PreviousGamesUsed = 9;
    settings.Vigorish = 50;
    EXPECT_TRUE(SaveSettingsFile(second / kConfigFileName, settings));
  }

  CommandRun Backtest(const std::vector<std::filesystem::path>& folders,
                      const BacktestOptions& options = {}) {
    return RunCommand([&](std::ostream& out, std::ostream& err) {
      return BacktestCommand(folders, options, out, err);
    });
  }

  ImportFolder first;
  // Has to be declared before the folder built from it, because members are initialised in the
  // order of their declaration.
  SeasonData secondData;
  ImportFolder second;
};

const char* const kKinds[] = {"Side pick (both methods agree)", "Pts/Yd alone", "Sum/Avg alone",
                              "Over/under"};

TEST_F(TwoSeasons, TheTotalsOfTwoSeasonsAreTheSumsOfTheirOwnRuns) {
  const CommandRun one = Backtest({first.path()});
  const CommandRun two = Backtest({second.path()});
  const CommandRun both = Backtest({first.path(), second.path()});
  ASSERT_EQ(both.status, 0) << both.err;
  // Each season rated with its own CONFIG.DAT, and said.
  EXPECT_NE(one.out.find("Previous Games Used 4, Last Year's Stats on before week 7"),
            std::string::npos);
  EXPECT_NE(two.out.find("Previous Games Used 9"), std::string::npos);
  EXPECT_NE(two.out.find("vigorish 5.0 %"), std::string::npos);
  // The picks at the opening line of the first season, as ClvTest.cpp works them out: the
  // side pick of 3 at 1 at -8 (closing -10), of 4 at 1 at -2.5 (-3.5), the visitor 3 at 2
  // at +7 (+7); the over at 47 of 3 at 1 (closing 48) and the under at 46 of 4 at 1 (44).
  EXPECT_NE(one.out.find("     picks           3        0     +1.00      66.7 %           1\n"),
            std::string::npos)
      << one.out;
  // The mean is the average gain on the closing line: (2 + 1 + 0) / 3 = +1.00 for the side picks,
  // of which two in three beat the close, and (1 + 2) / 2 = +1.50 for the totals. The one pick
  // counted across 3/7 is the move from -2.5 to -3.5.
  EXPECT_NE(one.out.find("     picks           2        0     +1.50     100.0 %           0\n"),
            std::string::npos);

  const std::size_t together = both.out.find("All 2 seasons together");
  ASSERT_NE(together, std::string::npos) << both.out;
  EXPECT_NE(both.out.find("Backtest of 1996 (" + first.path().string() + ")"), std::string::npos);
  for (const char* kind : kKinds) {
    SCOPED_TRACE(kind);
    const RowFigures a = Figures(one.out, 0, kind, "total");
    const RowFigures b = Figures(two.out, 0, kind, "total");
    const RowFigures sum = Figures(both.out, together, kind, "total");
    // Without a play in either season the sums below would hold as 0 = 0 + 0 and prove nothing.
    EXPECT_GT(a.plays + b.plays, 0);
    EXPECT_EQ(sum.plays, a.plays + b.plays);
    EXPECT_EQ(sum.won, a.won + b.won);
    EXPECT_EQ(sum.lost, a.lost + b.lost);
    EXPECT_EQ(sum.pushed, a.pushed + b.pushed);
    // Units are printed with two decimals, so their sum gets a tolerance of about one hundredth,
    // while the counts must match exactly.
    EXPECT_NEAR(sum.units, a.units + b.units, 0.011);
    EXPECT_EQ(sum.withClose, a.withClose + b.withClose);
    EXPECT_EQ(sum.withoutClose, a.withoutClose + b.withoutClose);
    // The season rows are the seasons' own totals.
    EXPECT_EQ(Figures(both.out, together, kind, "1").won, a.won);
    // In the combined tables the rows 1 and 2 are the seasons in the order of the folders; in a
    // single season's table the same labels are weeks.
    EXPECT_NEAR(Figures(both.out, together, kind, "2").units, b.units, 0.001);
    for (const char* tier : {"0-3", "3-7", "7+"}) {
      EXPECT_EQ(Figures(both.out, together, kind, tier).plays,
                Figures(one.out, 0, kind, tier).plays + Figures(two.out, 0, kind, tier).plays)
          << tier;
    }
  }
}

// The drawing of two seasons is well-formed SVG, and the figures it labels (each point's
// title, each line's last figure) are the units of the side and over/under picks that the
// CSV's rows add up to, week by week.
TEST_F(TwoSeasons, TheDrawingLabelsTheUnitsOfTheCsv) {
  gs::test::TempDir out;
  BacktestOptions options;
  options.csv = out / "games.csv";
  options.svg = out / "units.svg";
  ASSERT_EQ(Backtest({first.path(), second.path()}, options).status, 0);
  const std::string svg = gs::test::ReadFile(out / "units.svg");
  EXPECT_EQ(testing::XmlFault(svg), "");
  Diagnostics diagnostics;
  const std::optional<CsvTable> csv =
      ParseCsv(gs::test::ReadFile(out / "games.csv"), "games.csv", diagnostics);
  ASSERT_TRUE(csv);
  // Looks a column up by name, so the test does not depend on the column order. The name must be
  // in the header, as a failed search gives the index one past the last column.
  auto column = [&](const char* name) {
    return static_cast<std::size_t>(std::find(csv->header.begin(), csv->header.end(), name) -
                                    csv->header.begin());
  };
  // Units after each week of each season, from the rows.
  const int vigs[] = {100, 50};
  std::map<std::string, std::map<int, double>> units;  // folder -> week -> units that week
  int lastWeek = 0;
  for (const CsvRow& row : csv->rows) {
    const std::string& folder = row.fields[column("season")];
    const int vig = folder == first.path().string() ? vigs[0] : vigs[1];
    const int week = std::stoi(row.fields[column("week")]);
    lastWeek = std::max(lastWeek, week);
    for (const char* result : {"result", "total_result"}) {
      const std::string& r = row.fields[column(result)];
      // A push and a blank field, which marks a game without that pick, both add nothing.
      units[folder][week] += r == "won" ? 1.0 : r == "lost" ? -(1.0 + vig / 1000.0) : 0.0;
    }
  }
  const std::vector<std::string> titles = testing::ElementTexts(svg, "title");
  const std::vector<std::string> texts = testing::ElementTexts(svg, "text");
  auto has = [](const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
  };
  double all = 0;
  const std::filesystem::path folders[] = {first.path(), second.path()};
  for (std::size_t s = 0; s < 2; ++s) {
    const std::string name = "season " + std::to_string(s + 1) + " (1996)";
    double running = 0;
    for (int w = 1; w <= lastWeek; ++w) {
      // Looking up a week without rows creates it with 0, so the running figure stays level and
      // the title of that week is still expected, up to the last week of the longer season.
      running += units[folders[s].string()][w];
      EXPECT_TRUE(
          has(titles, name + ", week " + std::to_string(w) + ": " + ChartFigure(running, 2)))
          << name << " week " << w << " " << running;
    }
    EXPECT_TRUE(has(texts, name + ": " + ChartFigure(running, 2))) << name;
    all += running;
  }
  EXPECT_TRUE(has(texts, "all seasons: " + ChartFigure(all, 2)));
  EXPECT_TRUE(has(texts, "break-even"));
}

// One folder that is not a season stops the whole run: said, exit 1, nothing printed or
// written.
TEST_F(TwoSeasons, AFolderThatIsNotASeasonStopsTheRun) {
  // The good season is listed first, so its report would already be out if the folders were
  // handled one after the other.
  gs::test::TempDir empty, out;
  BacktestOptions options;
  options.csv = out / "games.csv";
  options.svg = out / "units.svg";
  const CommandRun run = Backtest({first.path(), empty.path()}, options);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("SCHED96C.DAT: not found"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(out / "games.csv"));
  EXPECT_FALSE(std::filesystem::exists(out / "units.svg"));
}

}  // namespace
}  // namespace gs::datatool
