// On a season that starts with a week 0 (stored as week 1), every file and text the data
// tool writes names a week by the season's own number, and a week given to a command is
// one of those numbers: the export, the closing-line value and the backtest of a 2021
// season of 130 teams.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>

#include "core/Csv.h"
#include "core/SeasonFiles.h"
#include "database/LedgerFile.h"
#include "datatool/Backtest.h"
#include "datatool/Clv.h"
#include "datatool/Export.h"
#include "datatool/ImportFolder.h"
#include "datatool/Sample.h"
#include "datatool/WeekNumbers.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::RunCommand;

// The first fields of the CSV's rows after the header, or its second when asked.
std::set<std::string> Column(const std::string& csv, std::size_t column) {
  std::set<std::string> fields;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::istringstream row(line);
    std::string field;
    for (std::size_t k = 0; k <= column; ++k) std::getline(row, field, ',');
    fields.insert(field);
  }
  return fields;
}

// Seven weeks played of a season with a week 0: stored weeks 1..7 are its weeks 0..6. A bet
// and a pick on a game of stored week 6 (the season's week 5), whose opening spread is a
// point better for the home team than its stored one.
class WeekZeroSeason : public ::testing::Test {
 protected:
  WeekZeroSeason() : data(Made()), folder(data) {
    gs::test::WriteFile(folder / kTotalsFile, TotalsText(data.totals, data));
    const SeasonFacts& facts = data.facts;
    BetsFile bets;
    EXPECT_TRUE(bets.OpenIn(folder.path(), facts));
    EXPECT_GT(bets.Append(gs::test::MakeBet(BetType::Side, BetSide::Home, game.home, game.visitor,
                                            game.spread + 10, 100, BetResult::Won, 6)),
              0);
    PicksFile picks;
    EXPECT_TRUE(picks.OpenIn(folder.path(), facts));
    EXPECT_GT(picks.Append(gs::test::MakePick(PickSide::Home, game.home, game.visitor, game.spread,
                                              0, 0, 6)),
              0);
  }

  SeasonData Made() {
    SeasonData made = GenerateSample({2021, 7}, SampleSize{2021, 130});
    EXPECT_EQ(made.facts.firstWeek, 0);
    for (TotalLine& t : made.totals) {
      if (t.year != made.facts.year || t.week != 6) continue;
      const GameRow* row = FindScheduledGame(made.current, 6, t.visitor, t.home);
      const GameRecord* found = row ? &row->game : nullptr;
      if (!found || !made.facts.IsTracked(t.visitor) || !made.facts.IsTracked(t.home) ||
          IsNoLine(found->spread))
        continue;
      game = *found;
      t.spreadOpen = found->spread + 10;
      break;
    }
    EXPECT_NE(game.home, 0);
    return made;
  }

  GameRecord game;
  SeasonData data;
  testing::ImportFolder folder;
};

TEST_F(WeekZeroSeason, EveryOutputNamesTheWeeksAsTheSeasonDoes) {
  gs::test::TempDir out;
  ASSERT_EQ(ExportCommand(folder.path(), out.path(), std::nullopt, std::cerr, {}, out / "l.svg"),
            0);
  EXPECT_EQ(Column(gs::test::ReadFile(out / kBetsExport), 1), std::set<std::string>{"5"});
  EXPECT_EQ(Column(gs::test::ReadFile(out / kPicksExport), 1), std::set<std::string>{"5"});
  const std::string ledgerSvg = gs::test::ReadFile(out / "l.svg");
  EXPECT_NE(ledgerSvg.find(">week 0<"), std::string::npos) << ledgerSvg;
  EXPECT_NE(ledgerSvg.find(">week 5<"), std::string::npos) << ledgerSvg;
  EXPECT_EQ(ledgerSvg.find(">week 6<"), std::string::npos) << ledgerSvg;

  ClvOptions clv;
  clv.csv = out / "clv.csv";
  const CommandRun clvRun = RunCommand(
      [&](std::ostream& o, std::ostream& e) { return ClvCommand(folder.path(), clv, o, e); });
  ASSERT_EQ(clvRun.status, 0) << clvRun.err;
  const std::string clvCsv = gs::test::ReadFile(out / "clv.csv");
  EXPECT_EQ(Column(clvCsv, 2), std::set<std::string>{"5"}) << clvCsv;

  BacktestOptions backtest;
  backtest.csv = out / "backtest.csv";
  backtest.svg = out / "backtest.svg";
  const CommandRun run = RunCommand([&](std::ostream& o, std::ostream& e) {
    return BacktestCommand(folder.path(), backtest, o, e);
  });
  ASSERT_EQ(run.status, 0) << run.err;
  const std::set<std::string> weeks = Column(gs::test::ReadFile(out / "backtest.csv"), 0);
  EXPECT_EQ(*weeks.begin(), "0");
  EXPECT_EQ(weeks.count("6"), 1u);
  EXPECT_EQ(weeks.count("7"), 0u);
  EXPECT_NE(run.out.find("\n     0 "), std::string::npos) << run.out;
  // Last Year's Stats is on before week 7 by the season's numbers: weeks 0..6.
  EXPECT_NE(run.out.find("Last Year's Stats on before week 7, as"), std::string::npos) << run.out;
  EXPECT_NE(clvRun.out.find("Last Year's Stats on before week 7, as"), std::string::npos);
  EXPECT_EQ(run.out.find("\n     7 "), std::string::npos) << run.out;
  const std::string svg = gs::test::ReadFile(out / "backtest.svg");
  EXPECT_NE(svg.find(">week 0<"), std::string::npos);
  EXPECT_EQ(svg.find(">week 7<"), std::string::npos);

  // Drawn with a season that numbers its weeks from 1, the weeks share the axis by their
  // place in the season, and say so.
  testing::ImportFolder sample(GenerateSample({7, 5}));
  const CommandRun both = RunCommand([&](std::ostream& o, std::ostream& e) {
    return BacktestCommand({folder.path(), sample.path()}, backtest, o, e);
  });
  ASSERT_EQ(both.status, 0) << both.err;
  const std::string mixed = gs::test::ReadFile(out / "backtest.svg");
  EXPECT_NE(mixed.find(">week #1 of the season<"), std::string::npos) << mixed;
  EXPECT_EQ(mixed.find(">week 0<"), std::string::npos);
}

TEST_F(WeekZeroSeason, ExportTakesTheWeekByTheSeasonsNumber) {
  // Week 0 is the season's first; its bowls are week 16.
  for (int week : {0, 16}) {
    gs::test::TempDir out;
    std::ostringstream err;
    EXPECT_EQ(ExportCommand(folder.path(), out.path(), week, err), 0) << week << err.str();
  }
  gs::test::TempDir out;
  std::ostringstream err;
  EXPECT_EQ(ExportCommand(folder.path(), out.path(), 17, err), 1);
  EXPECT_NE(err.str().find("--week 17: the season's weeks are 0..15, 16 the bowls"),
            std::string::npos)
      << err.str();
  // The bet of the season's week 5 counts to date from that week on.
  EXPECT_EQ(ExportCommand(folder.path(), out.path(), 5, err), 0) << err.str();
  EXPECT_NE(gs::test::ReadFile(out / kBetsExport).find(",yes,"), std::string::npos);
  EXPECT_EQ(ExportCommand(folder.path(), out.path(), 4, err), 0) << err.str();
  EXPECT_EQ(gs::test::ReadFile(out / kBetsExport).find(",yes,"), std::string::npos);
}

TEST(WeekNumbers, TheSeasonsNumbersAndBack) {
  SeasonFacts zero = Season1996();
  zero.firstWeek = 0;
  zero.weeks = 16;
  for (const SeasonFacts& facts : {Season1996(), zero}) {
    for (int w = 1; w <= facts.BowlWeek(); ++w) {
      EXPECT_EQ(StoredWeekOfNumber(facts, std::stoi(WeekNumberText(facts, w))), w);
    }
  }
  EXPECT_EQ(StoredWeekOfNumber(Season1996(), 0), 0);
  EXPECT_EQ(StoredWeekOfNumber(zero, -1), 0);
  EXPECT_EQ(WeekNumbersText(Season1996()), "1..15, 16 the bowls");
  EXPECT_EQ(WeekNumbersText(zero), "0..15, 16 the bowls");
}

}  // namespace
}  // namespace gs::datatool
