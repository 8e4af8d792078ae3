// Closing-line value worked by hand on the three-week season: bets taken at lines better and
// worse than the close, a move across 3 and one across 7, a bet on a game without a closing
// line; the program's side picks at the opening spread; the same figures from a lines
// export file as from the folder's own lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "core/Csv.h"
#include "core/SeasonFiles.h"
#include "database/LedgerFile.h"
#include "datatool/ClosingLines.h"
#include "datatool/Clv.h"
#include "datatool/Export.h"
#include "datatool/ImportFolder.h"
#include "datatool/LineChart.h"
#include "datatool/SvgCheck.h"
#include "datatool/ThreeWeekSeason.h"
#include "imports/GameIds.h"

namespace gs::datatool {
namespace {

using gs::test::MakeBet;
using testing::CommandRun;
using testing::ImportFolder;
using testing::RunCommand;

TEST(ClosingLineValue, SideAndTotalValuesWithTheKeyNumbersTheyCross) {
  struct Case {
    int taken, close, points;
    std::vector<int> keys;
  };
  // A team's spreads in tenths: +2.5 closing +3.5 loses what a final margin of 3 gives.
  const Case sides[] = {
      {25, 35, -10, {3}}, {35, 25, 10, {3}},     {-30, -35, 5, {3}}, {70, 65, 5, {7}},
      {-60, -65, 5, {}},  {25, 75, -50, {3, 7}}, {30, 30, 0, {}},    {-25, 25, -50, {}},
  };
  for (const Case& c : sides) {
    SCOPED_TRACE(std::to_string(c.taken) + " closing " + std::to_string(c.close));
    const LineValue v = SideValue(c.taken, c.close);
    EXPECT_EQ(v.points, c.points);
    EXPECT_EQ(v.keyNumbers, c.keys);
  }
  EXPECT_EQ(TotalValue(BetType::Over, 425, 440).points, 15);
  EXPECT_EQ(TotalValue(BetType::Under, 470, 480).points, -10);
  EXPECT_TRUE(TotalValue(BetType::Under, 470, 480).keyNumbers.empty());
}

// The three-week season with opening spreads, the last game without a closing spread, and
// the bets worked below; Previous Games Used 4.
class ClvSeason : public ::testing::Test {
 protected:
  ClvSeason() : folder(Season()) {
    gs::test::WriteFile(folder / "TOTALS.CSV",
                        "season,week,away_team,home_team,over_under,spread_open,over_under_open\n"
                        "1996,2,Team 3,Team 1,48,-8,\n1996,2,Team 4,Team 2,42.5,20,\n"
                        "1996,3,Team 4,Team 1,44,-2.5,\n1996,3,Team 3,Team 2,33,-7,\n");
    Settings settings;
    settings.PreviousGamesUsed = 4;
    EXPECT_TRUE(SaveSettingsFile(folder / kConfigFileName, settings));
    BetsFile bets;
    EXPECT_TRUE(bets.OpenIn(folder.path()));
    for (const BetRecord& b : {
             // 1 at -9 closing -10: +1.0.
             MakeBet(BetType::Side, BetSide::Home, 1, 3, -90, 100, BetResult::Won, 2),
             // 4 at +3 closing +3.5: -0.5, and a 3-point loss was a push, now a win.
             MakeBet(BetType::Side, BetSide::Visitor, 4, 1, 30, 100, BetResult::Won, 3),
             // No closing spread for 3 at 2.
             MakeBet(BetType::Side, BetSide::Visitor, 3, 2, 70, 100, BetResult::Push, 3),
             // Under 47 closing 48: -1.0; over 42.5 closing 44: +1.5; over 33 at 33: 0.
             MakeBet(BetType::Under, BetSide::Total, 1, 3, 470, 50, BetResult::Won, 2),
             MakeBet(BetType::Over, BetSide::Total, 1, 4, 425, 50, BetResult::Lost, 3),
             MakeBet(BetType::Over, BetSide::Total, 2, 3, 330, 50, BetResult::Push, 3),
             // 2 at +21.5 closing +20: +1.5.
             MakeBet(BetType::Side, BetSide::Home, 2, 4, 215, 100, BetResult::Lost, 2),
             MakeBet(BetType::Deleted, BetSide::Home, 2, 4, 215, 100, BetResult::NotGraded, 2),
         })
      EXPECT_GT(bets.Append(b), 0);
  }

  static SeasonData Season() {
    SeasonData data = testing::ThreeWeekSeason();
    data.current.games.back().game.spread = kNoLine;  // 3 at 2
    return data;
  }

  CommandRun Clv(const ClvOptions& options) {
    return RunCommand([&](std::ostream& out, std::ostream& err) {
      return ClvCommand(folder.path(), options, out, err);
    });
  }

  ImportFolder folder;
};

// The report's rows, worked by hand. The program's side picks at the opening spread (the
// ratings of ThreeWeekSeason.h): 1 at -8 closing -10, +2.0; 1 at -2.5 closing -3.5, +1.0
// across 3; the visitor 3 at +7 without a close; 4 at 2 is no pick at +20.
const char* const kReportRows[] = {
    "      bets  with close  without  mean CLV  beat close  across 3/7\n",
    "      side           3        1     +0.67      66.7 %           1\n",
    "     under           1        0     -1.00       0.0 %           0\n",
    "      over           2        0     +0.75      50.0 %           0\n",
    "     total           6        1     +0.42      50.0 %           1\n",
    "     picks  with close  without  mean CLV  beat close  across 3/7\n",
    "      side           2        1     +1.50     100.0 %           1\n",
};

TEST_F(ClvSeason, EveryFigureOfAHandWorkedLedger) {
  gs::test::TempDir out;
  ClvOptions options;
  options.csv = out / "clv.csv";
  const CommandRun run = Clv(options);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* row : kReportRows) EXPECT_NE(run.out.find(row), std::string::npos) << row;
  EXPECT_NE(run.out.find("Previous Games Used 4"), std::string::npos) << run.out;
  EXPECT_EQ(gs::test::ReadFile(out / "clv.csv"),
            "kind,record,week,type,team,other_team,line,close_line,clv,beat_close,key_numbers\n"
            "bet,1,2,side,Team 1,Team 3,-9,-10,1.0,yes,\n"
            "bet,2,3,side,Team 4,Team 1,3,3.5,-0.5,no,3\n"
            "bet,3,3,side,Team 3,Team 2,7,,,,\n"
            "bet,4,2,under,Team 1,Team 3,47,48,-1.0,no,\n"
            "bet,5,3,over,Team 1,Team 4,42.5,44,1.5,yes,\n"
            "bet,6,3,over,Team 2,Team 3,33,33,0.0,no,\n"
            "bet,7,2,side,Team 2,Team 4,21.5,20,1.5,yes,\n"
            "pick,,2,side,Team 1,Team 3,-8,-10,2.0,yes,\n"
            "pick,,3,side,Team 3,Team 2,7,,,,\n"
            "pick,,3,side,Team 1,Team 4,-2.5,-3.5,1.0,yes,3\n");

  // The export's bets carry the same figures.
  ASSERT_EQ(ExportCommand(folder.path(), out.path(), std::nullopt, std::cerr), 0);
  const std::string bets = gs::test::ReadFile(out / "bets.csv");
  EXPECT_NE(bets.find(",year_to_date,close_line,clv,key_numbers\n"), std::string::npos);
  EXPECT_NE(bets.find("2,3,1996-09-21,side,Team 4,Team 1,away,3,100,10,won,0,0,100.00,yes,3.5,"
                      "-0.5,3\n"),
            std::string::npos)
      << bets;
  EXPECT_NE(bets.find(",Team 3,Team 2,away,7,100,10,push,0,0,0.00,yes,,,\n"), std::string::npos);
}

TEST_F(ClvSeason, ALinesExportGivesTheSameFiguresAndCountsWhatItCannotUse) {
  // The closing lines as the public export gives them; 3 at 2 has a blank closing spread,
  // the export numbers the week of 3 at 1 otherwise than the season does (the teams find
  // the game), and the row of a game the season does not have is left out.
  gs::test::WriteFile(folder / "lines.csv",
                      "id,season,week,home_team,away_team,provider,spread,spread_open,"
                      "over_under,over_under_open\n"
                      "11,1996,1,Team 1,Team 3,book,-10,-8,48,\n"
                      "12,1996,2,Team 2,Team 4,book,20,20,42.5,\n"
                      "13,1996,3,Team 1,Team 4,book,-3.5,-2.5,44,\n"
                      "14,1996,3,Team 2,Team 3,book,,-7,33,\n"
                      "15,1996,9,Team 5,Team 6,book,-3,-3,50,\n");
  ClvOptions options;
  options.lines.files = {folder / "lines.csv"};
  const CommandRun run = Clv(options);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* row : kReportRows) EXPECT_NE(run.out.find(row), std::string::npos) << row;
  EXPECT_NE(run.out.find("1 rows of the lines files name no game of the 1996 season"),
            std::string::npos)
      << run.out;
}

TEST_F(ClvSeason, ALinesRowThatNamesItsGameOnlyByIdFindsItInTheFoldersIdTable) {
  // As the season command writes the table: 11 and 13 are Team 3 at Team 1 and Team 4 at
  // Team 1; 20 is a bowl. Id 99 is in no table, and its row names no teams.
  gs::test::WriteFile(folder / kGameIdsFile,
                      "id,week,bowl,away_team,home_team\n11,2,,Team 3,Team 1\n"
                      "13,3,,Team 4,Team 1\n20,,1,Team 1,Team 2\n");
  gs::test::WriteFile(folder / "lines.csv",
                      "id,season,week,home_team,away_team,provider,spread,spread_open,"
                      "over_under,over_under_open\n"
                      "11,1996,2,,,book,-10,-8,48,\n"
                      "12,1996,2,Team 2,Team 4,book,20,20,42.5,\n"
                      "13,1996,3,,,book,-3.5,-2.5,44,\n"
                      "14,1996,3,Team 2,Team 3,book,,-7,33,\n"
                      "99,1996,3,,,book,-3,-3,50,\n");
  ClvOptions options;
  options.lines.files = {folder / "lines.csv"};
  const CommandRun run = Clv(options);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* row : kReportRows) EXPECT_NE(run.out.find(row), std::string::npos) << row;
  EXPECT_NE(run.out.find("1 rows of the lines files name no game of the 1996 season"),
            std::string::npos)
      << run.out;
}

TEST_F(ClvSeason, RefusedInputSaysWhyAndWritesNothing) {
  gs::test::TempDir out, empty;
  gs::test::WriteFile(folder / "nolines.csv", "season,week,home_team,away_team,provider\n");
  gs::test::WriteFile(folder / "twice.csv",
                      "season,week,home_team,away_team,provider,spread\n"
                      "1996,2,Team 1,Team 3,a,-10\n1996,2,Team 1,Team 3,b,-9\n");
  struct Case {
    const char* name;
    std::filesystem::path dir;
    std::vector<std::filesystem::path> lines;
    const char* message;
  };
  const Case cases[] = {
      {"no line columns", folder.path(), {folder / "nolines.csv"}, "spread"},
      {"two providers", folder.path(), {folder / "twice.csv"}, "--provider"},
      {"missing file", folder.path(), {folder / "none.csv"}, "none.csv"},
      {"no season", empty.path(), {}, "SCHED96C.DAT: not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClvOptions options;
    options.lines.files = c.lines;
    options.csv = out / "clv.csv";
    const CommandRun run = RunCommand(
        [&](std::ostream& o, std::ostream& e) { return ClvCommand(c.dir, options, o, e); });
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(out / "clv.csv"));
  }
}

// The ledger's drawing is well-formed SVG whose labelled figures are the export's: the
// running sum of bets.csv's dollars (the bets the year-to-date results count) after each
// week, and results.csv's Total net as the last.
TEST_F(ClvSeason, TheLedgerDrawingLabelsTheExportsFigures) {
  gs::test::TempDir out;
  ASSERT_EQ(
      ExportCommand(folder.path(), out.path(), std::nullopt, std::cerr, {}, out / "ledger.svg"), 0);
  const std::string svg = gs::test::ReadFile(out / "ledger.svg");
  EXPECT_EQ(testing::XmlFault(svg), "");
  EXPECT_NE(testing::XmlFault("<svg><text></svg>"), "");  // the check does find faults
  Diagnostics diagnostics;
  const std::optional<CsvTable> bets =
      ParseCsv(gs::test::ReadFile(out / "bets.csv"), "bets.csv", diagnostics);
  ASSERT_TRUE(bets);
  std::map<int, double> dollars;
  int lastWeek = 0;
  for (const CsvRow& row : bets->rows) {
    if (row.fields[14] != "yes") continue;  // year_to_date
    const int week = std::stoi(row.fields[1]);
    dollars[week] += std::stod(row.fields[13]);
    lastWeek = std::max(lastWeek, week);
  }
  ASSERT_EQ(lastWeek, 3);
  const std::vector<std::string> titles = testing::ElementTexts(svg, "title");
  double running = 0;
  for (int w = 1; w <= lastWeek; ++w) {
    running += dollars[w];
    const std::string title =
        "result, week " + std::to_string(w) + ": " + ChartFigure(running, 2, "$");
    EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
  }
  const std::string results = gs::test::ReadFile(out / "results.csv");
  const std::string net = results.substr(results.rfind(',') + 1);
  const std::vector<std::string> texts = testing::ElementTexts(svg, "text");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "result: " + ChartFigure(std::stod(net), 2, "$")),
            texts.end())
      << net;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "break-even"), texts.end());
}

}  // namespace
}  // namespace gs::datatool
