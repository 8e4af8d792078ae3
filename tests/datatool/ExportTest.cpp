#include <gtest/gtest.h>

#include <sstream>

#include "analysis/BetRules.h"
#include "database/LedgerFile.h"
#include "datatool/Export.h"
#include "datatool/ImportFolder.h"
#include "datatool/ResultsImport.h"
#include "reports/YearToDate.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::Fixture;
using testing::ImportFolder;
using testing::RunCommand;

// The four figures of a row of the year-to-date report ("Under", "Total", ...), as shown.
std::vector<std::string> ReportFigures(const std::string& line) {
  std::string digits;
  for (char c : line.substr(5)) {
    if (c != '$' && c != ',') digits += c;
  }
  std::istringstream in(digits);
  std::vector<std::string> figures;
  for (std::string f; in >> f;) figures.push_back(f.front() == '+' ? f.substr(1) : f);
  return figures;
}

std::vector<std::string> CsvFigures(const std::string& csv, const std::string& kind) {
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(kind + ",", 0) != 0) continue;
    std::vector<std::string> figures;
    std::istringstream fields(line.substr(kind.size() + 1));
    for (std::string f; std::getline(fields, f, ',');) figures.push_back(f);
    return figures;
  }
  return {};
}

// Week 3 graded by importing its result (27 to 20), then exported.
TEST(Export, AGradedWeekAgreesWithTheYearToDateReport) {
  ImportFolder folder;
  {
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(folder.path()));
    const BetGame game{3, 1, 80, -7.0f, 45.0f, 100};
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::HomeTeam, 100)), 0);  // push
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::Over, 50)), 0);       // won
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::Under, 20)), 0);      // lost: 20 + 2
    const BetGame later{3, 1, 80, -7.5f, 45.0f, 100};
    ASSERT_GT(bets.Append(MakeBet(later, BetChoice::Visitor, 30)), 0);  // 20 + 7.5 > 27: won
    BetRecord deleted = MakeBet(game, BetChoice::Visitor, 40);
    deleted.type = BetType::Deleted;
    ASSERT_GT(bets.Append(deleted), 0);
  }
  std::ostringstream ignored;
  ASSERT_EQ(
      ImportResultsCommand(Fixture("results_camel_case.csv"), folder.path(), {}, ignored, ignored),
      0);
  const CommandRun run = RunCommand([&](std::ostream&, std::ostream& err) {
    return ExportCommand(folder.path(), folder / "out", std::nullopt, err);
  });
  ASSERT_EQ(run.status, 0) << run.err;

  const std::string results = gs::test::ReadFile(folder / "out/results.csv");
  EXPECT_EQ(results,
            "kind,won,lost,vig,net\n"
            "Team,30.00,0.00,0.00,30.00\n"
            "Under,0.00,20.00,2.00,-22.00\n"
            "Over,50.00,0.00,0.00,50.00\n"
            "Total,80.00,20.00,2.00,58.00\n");
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(folder.path()));
  const std::vector<std::string> report = YearToDateLines(AddUpYearToDate(bets.ReadAll(), 16));
  const std::pair<const char*, int> rows[] = {{"Team", 5}, {"Under", 6}, {"Over", 7}, {"Total", 9}};
  for (const auto& [kind, line] : rows) {
    EXPECT_EQ(CsvFigures(results, kind), ReportFigures(report[static_cast<std::size_t>(line - 1)]))
        << kind;
  }

  // Every bet but the deleted one, with its dollars after vigorish; names quoted only where
  // they must be.
  EXPECT_EQ(gs::test::ReadFile(folder / "out/bets.csv"),
            "record,week,date,type,team,other_team,side,line,amount,vig_percent,result,"
            "team_score,other_score,dollars,year_to_date\n"
            "1,3,1996-09-21,side,Team 1,Team 80,home,-7,100,10,push,27,20,0.00,yes\n"
            "2,3,1996-09-21,over,Team 1,Team 80,total,45,50,10,won,27,20,50.00,yes\n"
            "3,3,1996-09-21,under,Team 1,Team 80,total,45,20,10,lost,27,20,-22.00,yes\n"
            "4,3,1996-09-21,side,Team 80,Team 1,away,7.5,30,10,won,20,27,30.00,yes\n");
}

TEST(Export, PicksWithTheirOutcomes) {
  ImportFolder folder;
  {
    PicksFile picks;
    ASSERT_TRUE(picks.OpenIn(folder.path()));
    ASSERT_GT(picks.Append(testing::VisitorPick(3, 80, 1, 70)), 0);
    ASSERT_GT(picks.Append(testing::VisitorPick(15, 3, 2, 0)), 0);
  }
  std::ostringstream ignored;
  ASSERT_EQ(
      ImportResultsCommand(Fixture("results_camel_case.csv"), folder.path(), {}, ignored, ignored),
      0);
  std::ostringstream err;
  ASSERT_EQ(ExportCommand(folder.path(), folder.path(), std::nullopt, err), 0) << err.str();
  EXPECT_EQ(gs::test::ReadFile(folder / "picks.csv"),
            "record,week,date,picked_team,other_team,side,spread,team_score,other_score,outcome\n"
            "1,3,1996-09-21,Team 80,Team 1,away,7,20,27,push\n"
            "2,15,1996-12-14,Team 3,Team 2,away,0,0,0,\n");
}

}  // namespace
}  // namespace gs::datatool
