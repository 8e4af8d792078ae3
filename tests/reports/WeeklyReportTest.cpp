#include <gtest/gtest.h>

#include "reports/WeeklyReport.h"

namespace gs {
namespace {

TeamDirectory Teams() {
  TeamDirectory teams;
  teams.TeamName[1] = "Ohio Valley   ";
  teams.TeamName[2] = "Red Mesa      ";
  teams.OtherTeamName[5] = "Lake Shore    ";  // id 85
  return teams;
}

BetRecord SideBet(int team, int other, BetSide side, int line, int amount,
                  BetResult result = BetResult::NotGraded, int week = 3) {
  BetRecord bet;
  bet.week = static_cast<std::int16_t>(week);
  bet.type = BetType::Side;
  bet.result = result;
  bet.team = static_cast<std::int16_t>(team);
  bet.otherTeam = static_cast<std::int16_t>(other);
  bet.side = side;
  bet.line = static_cast<std::int16_t>(line);
  bet.amount = static_cast<std::int16_t>(amount);
  bet.vig = 100;
  return bet;
}

BetRecord TotalBet(BetType type, int line, int amount, BetResult result = BetResult::NotGraded) {
  BetRecord bet = SideBet(2, 1, BetSide::Total, line, amount, result);
  bet.type = type;
  return bet;
}

PickRecord Pick(int team, int other, PickSide side, int spread, int teamScore = 0,
                int otherScore = 0, int week = 3) {
  PickRecord pick;
  pick.week = static_cast<std::int16_t>(week);
  pick.side = side;
  pick.team = static_cast<std::int16_t>(team);
  pick.otherTeam = static_cast<std::int16_t>(other);
  pick.spread = static_cast<std::int16_t>(spread);
  pick.teamScore = static_cast<std::int16_t>(teamScore);
  pick.otherScore = static_cast<std::int16_t>(otherScore);
  return pick;
}

TEST(WeeklyReport, HeadingInBothModesAndTheBowls) {
  const WeeklyReportLines view = BetsReport({}, Teams(), 3, 960921, ReportMode::View);
  EXPECT_EQ(view.lines,
            (std::vector<std::string>{
                "Printing Bets Report...",
                "                             Gridsage",
                "                          Bets For Weekend Of 09/21/96",
                "",
                "        Amount  Team Bet       Spread  Other Team     U/O  Spread  W/L/T",
                "        ------  ---- ---       ------  ----- ----     ---  ------  -----",
                "            No Bets For This Week...",
            }));
  EXPECT_EQ(view.used, 5);
  EXPECT_EQ(view.Entries(), 0);

  const WeeklyReportLines print = PicksReport({}, Teams(), 16, 0, ReportMode::Print);
  EXPECT_EQ(print.lines, (std::vector<std::string>{
                             "Printing Picks Report...",
                             "                            Gridsage",
                             "                          Picks For Weekend Of The Bowls",
                             "",
                             "                  Pick           Spread      Other Team      W/L/T",
                             "                  ----           ------      ----- ----      -----",
                             "            No Picks For This Week...",
                         }));
  EXPECT_EQ(ReportName(ReportChoice::YearToDate), "YTD Bets");
}

TEST(BetLine, TeamsLinesAndMarks) {
  struct Case {
    const char* what;
    BetRecord bet;
    const char* line;
  } cases[] = {
      {"a side bet on the home team, not graded", SideBet(1, 2, BetSide::Home, -70, 100),
       "          $100  OHIO VALLEY      -7.0  Red Mesa                       "},
      {"a side bet on the visitor, won", SideBet(2, 1, BetSide::Visitor, 70, 55, BetResult::Won),
       "           $55  Red Mesa         +7.0  OHIO VALLEY                   W"},
      {"a side bet on an untracked visitor, lost",
       SideBet(85, 1, BetSide::Visitor, 35, 20, BetResult::Lost),
       "           $20  Lake Shore       +3.5  OHIO VALLEY                   L"},
      {"an under bet, a push", TotalBet(BetType::Under, 455, 5, BetResult::Push),
       "            $5  RED MESA          vs.  Ohio Valley     U    +45.5    T"},
      {"an over bet of nothing", TotalBet(BetType::Over, 400, 0),
       "            $0  RED MESA          vs.  Ohio Valley     O    +40.0     "},
      {"the largest amount", SideBet(1, 2, BetSide::Home, 0, 32750),
       "        $32750  OHIO VALLEY      +0.0  Red Mesa                       "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BetLine(c.bet, Teams()), c.line) << c.what;
    EXPECT_EQ(BetLine(c.bet, Teams()).size(), 70u) << c.what;
  }
}

TEST(PickLine, TeamsSpreadAndOutcome) {
  struct Case {
    const char* what;
    PickRecord pick;
    const char* line;
  } cases[] = {
      {"the home team picked, not entered", Pick(1, 2, PickSide::Home, -65),
       "                  OHIO VALLEY      -6.5  vs. Red Mesa           "},
      {"the visitor picked and covering", Pick(2, 1, PickSide::Visitor, 65, 20, 24),
       "                  Red Mesa         +6.5  vs. OHIO VALLEY       W"},
      {"a loss against the spread", Pick(1, 2, PickSide::Home, -65, 27, 21),
       "                  OHIO VALLEY      -6.5  vs. Red Mesa          L"},
      {"a push", Pick(1, 2, PickSide::Home, -70, 27, 20),
       "                  OHIO VALLEY      -7.0  vs. Red Mesa          T"},
      {"a 0-0 game shows no outcome", Pick(1, 2, PickSide::Home, 30, 0, 0),
       "                  OHIO VALLEY      +3.0  vs. Red Mesa           "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickLine(c.pick, Teams()), c.line) << c.what;
    EXPECT_EQ(PickLine(c.pick, Teams()).size(), 64u) << c.what;
  }
}

TEST(WeeklyReport, TheWeeksBetsInFileOrderWithTheUngradedOnesDeletable) {
  std::vector<BetRecord> bets = {
      SideBet(1, 2, BetSide::Home, -70, 100),                     // 1
      SideBet(1, 2, BetSide::Home, -70, 200, BetResult::Won, 2),  // 2: another week
      SideBet(2, 1, BetSide::Visitor, 70, 300, BetResult::Lost),  // 3
      SideBet(1, 2, BetSide::Home, -70, 400),                     // 4: deleted below
      TotalBet(BetType::Under, 455, 500),                         // 5
  };
  bets[3].type = BetType::Deleted;
  const WeeklyReportLines report = BetsReport(bets, Teams(), 3, 960921, ReportMode::View);
  EXPECT_EQ(report.used, 8);
  ASSERT_EQ(report.lines.size(), 10u);
  EXPECT_EQ(report.Line(6), BetLine(bets[0], Teams()));
  EXPECT_EQ(report.Line(7), BetLine(bets[2], Teams()));
  EXPECT_EQ(report.Line(8), BetLine(bets[4], Teams()));
  EXPECT_EQ(report.Line(9), "");
  EXPECT_EQ(report.Line(40), "");
  EXPECT_EQ(report.deletable, (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 1, 0, 5, 0}));
  EXPECT_EQ(report.DeletableBet(81), 0);
}

TEST(WeeklyReport, PicksOfTheWeekWithoutWithdrawnOnes) {
  const std::vector<PickRecord> picks = {
      Pick(1, 2, PickSide::Home, -65),
      Pick(1, 2, PickSide::NoPlay, 0),
      Pick(2, 85, PickSide::Visitor, 30, 0, 0, 4),
  };
  const WeeklyReportLines report = PicksReport(picks, Teams(), 3, 960921, ReportMode::View);
  EXPECT_EQ(report.used, 6);
  EXPECT_EQ(report.Line(6), PickLine(picks[0], Teams()));
  EXPECT_EQ(report.Line(7), "");
  EXPECT_EQ(report.deletable, std::vector<std::int64_t>(8, 0));
}

TEST(WeeklyReport, MoreThanSeventyFiveBetsAreAllListed) {
  std::vector<BetRecord> bets;
  for (int i = 1; i <= 90; ++i) bets.push_back(SideBet(1, 2, BetSide::Home, -10, i));
  const WeeklyReportLines report = BetsReport(bets, Teams(), 3, 960921, ReportMode::Print);
  EXPECT_EQ(report.Entries(), 90);
  EXPECT_EQ(report.Line(95), BetLine(bets[89], Teams()));
  EXPECT_EQ(report.DeletableBet(95), 90);
}

TEST(WeeklyReport, ADeletedLineTurnsBlank) {
  WeeklyReportLines report =
      BetsReport({SideBet(1, 2, BetSide::Home, -70, 100)}, Teams(), 3, 960921, ReportMode::View);
  const std::size_t length = report.Line(6).size();
  BlankDeletedLine(report, 6);
  EXPECT_EQ(report.Line(6), std::string(length, ' '));
  EXPECT_EQ(report.DeletableBet(6), 0);
  BlankDeletedLine(report, 99);  // past the end: nothing
  EXPECT_EQ(report.lines.size(), 8u);
}

}  // namespace
}  // namespace gs
