/*
 * Tests the CSV export end to end: a test fills a season folder with bets and picks, grades them
 * by importing a result or by setting the result field directly, runs ExportCommand and compares
 * the files it wrote as exact text. ReportFigures and CsvFigures reduce a year-to-date report line
 * and a results.csv row to the same list of strings, so the export can be held against the report
 * the program itself adds up. SpreadsheetCell is also tested alone, since team names reach the
 * files through the same quoting.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "analysis/BetRules.h"
#include "database/LedgerFile.h"
#include "datatool/Export.h"
#include "datatool/ImportFolder.h"
#include "datatool/ResultsImport.h"
#include "datatool/SpreadsheetCsv.h"
#include "reports/YearToDate.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::Fixture;
using testing::ImportFolder;
using testing::RunCommand;

// The four figures of a row of the year-to-date report ("Under", "Total", ...), as shown.
std::vector<std::string> ReportFigures(const std::string& line) {
  // The label takes the first five characters ("Under", "Total"), so the line must be at least
  // that long: substr throws past the end. Dropping "$" and "," turns an amount such as $1,234.00
  // into 1234.00, the form the CSV uses.
  std::string digits;
  for (char c : line.substr(5)) {
    if (c != '$' && c != ',') digits += c;
  }
  std::istringstream in(digits);
  std::vector<std::string> figures;
  // A gain may carry a plus sign in the report but has none in results.csv, so the sign is cut; a
  // minus stays because both show it. Extraction with >> never yields an empty string, so front()
  // has a character to read.
  for (std::string f; in >> f;) figures.push_back(f.front() == '+' ? f.substr(1) : f);
  return figures;
}

// The fields after the kind in the first row that starts with it, or an empty list when there is
// no such row. The comma in the prefix makes the whole first field match, not just its beginning.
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
    // The block ends the life of this BetsFile before the import opens the same folder and grades
    // the records.
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(folder.path()));
    // Team 80 at team 1 in week 3, home side -7, total 45. With 27 to 20 the home side has 27 - 7
    // = 20, a push, and the 47 points scored go over 45.
    const BetGame game{3, 1, 80, -7.0f, 45.0f, 100};
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::HomeTeam, 100)), 0);  // push
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::Over, 50)), 0);       // won
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::Under, 20)), 0);      // lost: 20 + 2
    const BetGame later{3, 1, 80, -7.5f, 45.0f, 100};
    ASSERT_GT(bets.Append(MakeBet(later, BetChoice::Visitor, 30)), 0);  // 20 + 7.5 > 27: won
    // The deleted bet is appended last, as record 5, so the four live bets keep record numbers 1
    // to 4 in bets.csv.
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

  // Won is 30 + 50 = 80; the losing under costs 20 plus 10 percent, 2.00, so the net is 80 - 20 -
  // 2 = 58. The push adds nothing to any column.
  const std::string results = gs::test::ReadFile(folder / "out/results.csv");
  EXPECT_EQ(results,
            "kind,won,lost,vig,net\n"
            "Team,30.00,0.00,0.00,30.00\n"
            "Under,0.00,20.00,2.00,-22.00\n"
            "Over,50.00,0.00,0.00,50.00\n"
            "Total,80.00,20.00,2.00,58.00\n");
  // Opened afresh after the import, so that the report is added up from the graded records on
  // disk, the same ones the export read.
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(folder.path()));
  const std::vector<std::string> report =
      YearToDateLines(AddUpYearToDate(Season1996(), bets.ReadAll(), 16));
  // Line numbers of the report counted from 1, hence the subtraction when indexing. A change to
  // the report's layout has to be followed here.
  const std::pair<const char*, int> rows[] = {{"Team", 5}, {"Under", 6}, {"Over", 7}, {"Total", 9}};
  for (const auto& [kind, line] : rows) {
    EXPECT_EQ(CsvFigures(results, kind), ReportFigures(report[static_cast<std::size_t>(line - 1)]))
        << kind;
  }

  // Every bet but the deleted one, with its dollars after vigorish; names quoted only where
  // they must be.
  EXPECT_EQ(gs::test::ReadFile(folder / "out/bets.csv"),
            "record,week,date,type,team,other_team,side,line,amount,vig_percent,result,"
            "team_score,other_score,dollars,year_to_date,close_line,clv,key_numbers\n"
            "1,3,1996-09-21,side,Team 1,Team 80,home,-7,100,10,push,27,20,0.00,yes,,,\n"
            "2,3,1996-09-21,over,Team 1,Team 80,total,45,50,10,won,27,20,50.00,yes,,,\n"
            "3,3,1996-09-21,under,Team 1,Team 80,total,45,20,10,lost,27,20,-22.00,yes,,,\n"
            "4,3,1996-09-21,side,Team 80,Team 1,away,7.5,30,10,won,20,27,30.00,yes,,,\n");
}

TEST(Export, PicksWithTheirOutcomes) {
  ImportFolder folder;
  {
    PicksFile picks;
    ASSERT_TRUE(picks.OpenIn(folder.path()));
    // Spreads of picks are in tenths: 70 is +7 for the visitor, and 20 + 7 = 27 ties the home
    // score, a push. The second pick's game in week 15 gets no result, so its row must end in an
    // empty outcome.
    ASSERT_GT(picks.Append(testing::VisitorPick(3, 80, 1, 70)), 0);
    ASSERT_GT(picks.Append(testing::VisitorPick(15, 3, 2, 0)), 0);
  }
  std::ostringstream ignored;
  ASSERT_EQ(
      ImportResultsCommand(Fixture("results_camel_case.csv"), folder.path(), {}, ignored, ignored),
      0);
  std::ostringstream err;
  // Here the output folder is the season folder itself, so the export has to work beside the files
  // it reads.
  ASSERT_EQ(ExportCommand(folder.path(), folder.path(), std::nullopt, err), 0) << err.str();
  EXPECT_EQ(gs::test::ReadFile(folder / "picks.csv"),
            "record,week,date,picked_team,other_team,side,spread,team_score,other_score,outcome\n"
            "1,3,1996-09-21,Team 80,Team 1,away,7,20,27,push\n"
            "2,15,1996-12-14,Team 3,Team 2,away,0,0,0,\n");
}

// A damaged ledger: the "won" bet of week -5 for $32,767 and a pick of team 1 against itself
// are in no file and no figure, and the export names them.
TEST(Export, DamagedRecordsAreLeftOutOfEveryFileAndNamed) {
  ImportFolder folder;
  {
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(folder.path()));
    BetRecord won = MakeBet({3, 1, 80, -7.0f, 45.0f, 100}, BetChoice::HomeTeam, 100);
    won.result = BetResult::Won;
    // Copied from the valid bet so that only the week and the amount differ; the week alone is
    // what the warning names. Were the bet counted, its 32,767 would show at once in the Team and
    // Total rows.
    BetRecord damaged = won;
    damaged.week = -5;
    damaged.amount = 32767;
    ASSERT_GT(bets.Append(won), 0);
    ASSERT_GT(bets.Append(damaged), 0);
    PicksFile picks;
    ASSERT_TRUE(picks.OpenIn(folder.path()));
    ASSERT_GT(picks.Append(testing::VisitorPick(3, 80, 1, 70)), 0);
    ASSERT_GT(picks.Append(testing::VisitorPick(3, 1, 1, 70)), 0);
  }
  const CommandRun run = RunCommand([&](std::ostream&, std::ostream& err) {
    return ExportCommand(folder.path(), folder / "out", std::nullopt, err);
  });
  // Damaged records produce warnings, not failure: the status is still 0 and the files are
  // written. The exact text also fixes the order, picks before bets.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "PICKS96C.DAT: 20-byte record 2 (pick 2): warning: team 1 plays itself; it is left "
            "out of the reports and their totals\n"
            "BETS96C.DAT: 22-byte record 2 (bet 2): warning: week -5 is not 1..16; it is left out "
            "of the reports and their totals\n");
  EXPECT_EQ(gs::test::ReadFile(folder / "out/results.csv"),
            "kind,won,lost,vig,net\n"
            "Team,100.00,0.00,0.00,100.00\n"
            "Under,0.00,0.00,0.00,0.00\n"
            "Over,0.00,0.00,0.00,0.00\n"
            "Total,100.00,0.00,0.00,100.00\n");
  const std::string bets = gs::test::ReadFile(folder / "out/bets.csv");
  // The leading newline ties the search to the start of a row, so a 2 in another column cannot
  // match. The header line guarantees that the first record has a newline before it.
  EXPECT_NE(bets.find("\n1,3,"), std::string::npos) << bets;
  EXPECT_EQ(bets.find("\n2,"), std::string::npos) << bets;
  const std::string picks = gs::test::ReadFile(folder / "out/picks.csv");
  EXPECT_NE(picks.find("\n1,3,"), std::string::npos) << picks;
  EXPECT_EQ(picks.find("\n2,"), std::string::npos) << picks;
}

// A cell a spreadsheet would take for a formula is written as quoted text with a leading
// single quote; numbers, negative ones too, stay numbers.
TEST(SpreadsheetCell, FormulaLookingTextIsTextAndNumbersStayNumbers) {
  // A leading sign alone does not decide: "-3.5" is a whole number and stays bare, while "-State"
  // and a lone "-" become text. The comma in "Texas A&M, 2" needs quotes but no single quote, and
  // a quote inside a cell is doubled.
  const std::pair<const char*, const char*> cases[] = {
      {"=SUM(A1:A9)", "\"'=SUM(A1:A9)\""},
      {"+Tech", "\"'+Tech\""},
      {"-State", "\"'-State\""},
      {"@A1", "\"'@A1\""},
      {"\tTab", "\"'\tTab\""},
      {"\rReturn", "\"'\rReturn\""},
      {"=A1\"B", "\"'=A1\"\"B\""},
      {"-", "\"'-\""},
      {"-3.5", "-3.5"},
      {"-22.00", "-22.00"},
      {"-7", "-7"},
      {"48", "48"},
      {"Team 1", "Team 1"},
      {"Texas A&M, 2", "\"Texas A&M, 2\""},
      {"", ""},
  };
  for (const auto& [text, cell] : cases) EXPECT_EQ(SpreadsheetCell(text), cell) << text;
}

// Team names that look like formulas reach the exported files as text.
TEST(Export, FormulaLookingTeamNamesAreText) {
  // The names must be set before the folder is built from this season, because the export takes
  // them from the folder's files.
  SeasonData season = testing::SmallSeason();
  season.teamName[1] = "=SUM(A1:A9)";
  season.teamName[80] = "@Tech";
  season.teamName[2] = "-State";
  season.teamName[3] = "+Plus";
  ImportFolder folder(season);
  {
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(folder.path()));
    // Graded by hand, with no result imported, so the scores stay 0 while the dollars are -(100 +
    // 10) = -110.00. The line -3.5 and that amount must come out as bare numbers next to the
    // quoted names.
    BetRecord lost = MakeBet({3, 1, 80, -3.5f, 45.0f, 100}, BetChoice::HomeTeam, 100);
    lost.result = BetResult::Lost;
    ASSERT_GT(bets.Append(lost), 0);
    PicksFile picks;
    ASSERT_TRUE(picks.OpenIn(folder.path()));
    ASSERT_GT(picks.Append(testing::VisitorPick(15, 3, 2, -35)), 0);
  }
  std::ostringstream err;
  ASSERT_EQ(ExportCommand(folder.path(), folder / "out", std::nullopt, err), 0) << err.str();
  EXPECT_EQ(gs::test::ReadFile(folder / "out/bets.csv"),
            "record,week,date,type,team,other_team,side,line,amount,vig_percent,result,"
            "team_score,other_score,dollars,year_to_date,close_line,clv,key_numbers\n"
            "1,3,1996-09-21,side,\"'=SUM(A1:A9)\",\"'@Tech\",home,-3.5,100,10,lost,0,0,-110.00,"
            "yes,,,\n");
  EXPECT_EQ(gs::test::ReadFile(folder / "out/picks.csv"),
            "record,week,date,picked_team,other_team,side,spread,team_score,other_score,outcome\n"
            "1,15,1996-12-14,\"'+Plus\",\"'-State\",away,-3.5,0,0,\n");
  EXPECT_EQ(CsvFigures(gs::test::ReadFile(folder / "out/results.csv"), "Total"),
            (std::vector<std::string>{"0.00", "100.00", "10.00", "-110.00"}));
}

}  // namespace
}  // namespace gs::datatool
