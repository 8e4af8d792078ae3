#include <gtest/gtest.h>

#include "analysis/BetRules.h"
#include "reports/WeeklyReport.h"
#include "support/LedgerRecords.h"

namespace gs {
namespace {

// Two tracked teams and one other. The names are padded to 14 characters, as the lines have fixed
// columns.
TeamDirectory Teams() {
  TeamDirectory teams;
  teams.TeamName[1] = "Ohio Valley   ";
  teams.TeamName[2] = "Red Mesa      ";
  teams.OtherTeamName[5] = "Lake Shore    ";  // id 85
  return teams;
}

using test::MakeBet;
using test::MakePick;

TEST(WeeklyReport, HeadingInBothModesAndTheBowls) {
  const WeeklyReportLines view = BetsReport(Season1996(), {}, Teams(), 3, 960921, ReportMode::View);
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

  // Week 16 prints "The Bowls" in place of a date, so the 0 passed as its date does not show.
  const WeeklyReportLines print = PicksReport(Season1996(), {}, Teams(), 16, 0, ReportMode::Print);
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

// For a side bet the first team is the one bet on, and the spread is printed with its stored sign,
// not turned round for the visitor. For a total the first team is the home team and the number
// moves to the last spread column. Capitals mark the home team in both.
TEST(BetLine, TeamsLinesAndMarks) {
  struct Case {
    const char* what;
    BetRecord bet;
    const char* line;
  } cases[] = {
      {"a side bet on the home team, not graded",
       MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100),
       "          $100  OHIO VALLEY      -7.0  Red Mesa                       "},
      {"a side bet on the visitor, won",
       MakeBet(BetType::Side, BetSide::Visitor, 2, 1, 70, 55, BetResult::Won),
       "           $55  Red Mesa         +7.0  OHIO VALLEY                   W"},
      {"a side bet on an untracked visitor, lost",
       MakeBet(BetType::Side, BetSide::Visitor, 85, 1, 35, 20, BetResult::Lost),
       "           $20  Lake Shore       +3.5  OHIO VALLEY                   L"},
      {"an under bet, a push",
       MakeBet(BetType::Under, BetSide::Total, 2, 1, 455, 5, BetResult::Push),
       "            $5  RED MESA          vs.  Ohio Valley     U    +45.5    T"},
      {"an over bet of nothing", MakeBet(BetType::Over, BetSide::Total, 2, 1, 400, 0),
       "            $0  RED MESA          vs.  Ohio Valley     O    +40.0     "},
      {"the largest amount", MakeBet(BetType::Side, BetSide::Home, 1, 2, 0, 32750),
       "        $32750  OHIO VALLEY      +0.0  Red Mesa                       "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BetLine(c.bet, Teams()), c.line) << c.what;
    // The result column is filled with a blank when a bet is not graded, so the length stays 70.
    EXPECT_EQ(BetLine(c.bet, Teams()).size(), 70u) << c.what;
  }
}

// The points are given for the picked team first. With -65, 27 - 6.5 = 20.5 is below 21 and loses;
// with -70, 27 - 7 = 20 is a push. At 0-0 a +3.0 pick would cover by the numbers, but the game
// counts as not entered.
TEST(PickLine, TeamsSpreadAndOutcome) {
  struct Case {
    const char* what;
    PickRecord pick;
    const char* line;
  } cases[] = {
      {"the home team picked, not entered", MakePick(PickSide::Home, 1, 2, -65),
       "                  OHIO VALLEY      -6.5  vs. Red Mesa           "},
      {"the visitor picked and covering", MakePick(PickSide::Visitor, 2, 1, 65, 20, 24),
       "                  Red Mesa         +6.5  vs. OHIO VALLEY       W"},
      {"a loss against the spread", MakePick(PickSide::Home, 1, 2, -65, 27, 21),
       "                  OHIO VALLEY      -6.5  vs. Red Mesa          L"},
      {"a push", MakePick(PickSide::Home, 1, 2, -70, 27, 20),
       "                  OHIO VALLEY      -7.0  vs. Red Mesa          T"},
      {"a 0-0 game shows no outcome", MakePick(PickSide::Home, 1, 2, 30, 0, 0),
       "                  OHIO VALLEY      +3.0  vs. Red Mesa           "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickLine(c.pick, Teams()), c.line) << c.what;
    EXPECT_EQ(PickLine(c.pick, Teams()).size(), 64u) << c.what;
  }
}

// The numbers in the row comments are the record numbers, counted from 1 over the whole list.
// Records left out still use up their number, so the third listed bet is number 5 and not 3.
TEST(WeeklyReport, TheWeeksBetsInFileOrderWithTheUngradedOnesDeletable) {
  std::vector<BetRecord> bets = {
      MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100),                     // 1
      MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 200, BetResult::Won, 2),  // 2: another week
      MakeBet(BetType::Side, BetSide::Visitor, 2, 1, 70, 300, BetResult::Lost),  // 3
      MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 400),                     // 4: deleted below
      MakeBet(BetType::Under, BetSide::Total, 2, 1, 455, 500),                   // 5
  };
  bets[3].type = BetType::Deleted;
  const WeeklyReportLines report =
      BetsReport(Season1996(), bets, Teams(), 3, 960921, ReportMode::View);
  // Five heading lines plus three bets. The list has two elements more: the message at 0 and a
  // blank line after the last bet.
  EXPECT_EQ(report.used, 8);
  ASSERT_EQ(report.lines.size(), 10u);
  EXPECT_EQ(report.Line(6), BetLine(bets[0], Teams()));
  EXPECT_EQ(report.Line(7), BetLine(bets[2], Teams()));
  EXPECT_EQ(report.Line(8), BetLine(bets[4], Teams()));
  EXPECT_EQ(report.Line(9), "");
  // Reading past the end gives an empty line, and below a record number of 0, instead of an error.
  EXPECT_EQ(report.Line(40), "");
  EXPECT_EQ(report.deletable, (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 1, 0, 5, 0}));
  EXPECT_EQ(report.DeletableBet(81), 0);
}

TEST(WeeklyReport, PicksOfTheWeekWithoutWithdrawnOnes) {
  const std::vector<PickRecord> picks = {
      MakePick(PickSide::Home, 1, 2, -65),
      MakePick(PickSide::NoPlay, 1, 2, 0),
      MakePick(PickSide::Visitor, 2, 85, 30, 0, 0, 4),
  };
  const WeeklyReportLines report =
      PicksReport(Season1996(), picks, Teams(), 3, 960921, ReportMode::View);
  // The second pick is no play and the third belongs to week 4, so one entry remains.
  EXPECT_EQ(report.used, 6);
  EXPECT_EQ(report.Line(6), PickLine(picks[0], Teams()));
  EXPECT_EQ(report.Line(7), "");
  // Picks are not offered for deletion, even one that has no outcome yet.
  EXPECT_EQ(report.deletable, std::vector<std::int64_t>(8, 0));
}

// A damaged record of the week (database/LedgerRules.h) is in neither report, cannot be
// deleted, and adds nothing to the week's bet total.
TEST(WeeklyReport, DamagedRecordsAreLeftOut) {
  std::vector<BetRecord> bets = {
      MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100),     // 1
      MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 32767),   // 2: above $32,750
      MakeBet(BetType::Over, BetSide::Visitor, 1, 2, 450, 200),  // 3: a total on a side
      MakeBet(BetType::Side, BetSide::Home, 1, 141, -70, 300),   // 4: no team 141
      MakeBet(BetType::Under, BetSide::Total, 2, 1, 455, 400, static_cast<BetResult>(5)),  // 5
  };
  const WeeklyReportLines report =
      BetsReport(Season1996(), bets, Teams(), 3, 960921, ReportMode::View);
  EXPECT_EQ(report.used, 6);
  EXPECT_EQ(report.Line(6), BetLine(bets[0], Teams()));
  EXPECT_EQ(report.deletable, (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 1, 0}));
  // Adding the damaged amounts would give 100 + 32767 + 200 + 300 + 400 = 33767.
  EXPECT_EQ(WeekBetTotal(Season1996(), bets, 3), 100);

  const std::vector<PickRecord> picks = {
      MakePick(PickSide::Home, 1, 1, -65),             // plays itself
      MakePick(static_cast<PickSide>(-2), 1, 2, -65),  // no such side
      MakePick(PickSide::Visitor, 2, 1, 30, 0, 0, 3),  // sound
  };
  const WeeklyReportLines picked =
      PicksReport(Season1996(), picks, Teams(), 3, 960921, ReportMode::View);
  EXPECT_EQ(picked.used, 6);
  EXPECT_EQ(picked.Line(6), PickLine(picks[2], Teams()));
}

TEST(WeeklyReport, MoreThanSeventyFiveBetsAreAllListed) {
  std::vector<BetRecord> bets;
  // The amount equals the record number, so each line is different and a bet that is lost or out
  // of order shows.
  for (int i = 1; i <= 90; ++i) bets.push_back(MakeBet(BetType::Side, BetSide::Home, 1, 2, -10, i));
  const WeeklyReportLines report =
      BetsReport(Season1996(), bets, Teams(), 3, 960921, ReportMode::Print);
  EXPECT_EQ(report.Entries(), 90);
  EXPECT_EQ(report.Line(95), BetLine(bets[89], Teams()));
  EXPECT_EQ(report.DeletableBet(95), 90);
}

// The line is overwritten with blanks and not removed, so the lines below keep their numbers and
// the deletable entries still match them.
TEST(WeeklyReport, ADeletedLineTurnsBlank) {
  WeeklyReportLines report =
      BetsReport(Season1996(), {MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100)}, Teams(), 3,
                 960921, ReportMode::View);
  const std::size_t length = report.Line(6).size();
  BlankDeletedLine(report, 6);
  EXPECT_EQ(report.Line(6), std::string(length, ' '));
  // The record number is cleared with the text, so the same line cannot lead to the bet a second
  // time.
  EXPECT_EQ(report.DeletableBet(6), 0);
  BlankDeletedLine(report, 99);  // past the end: nothing
  EXPECT_EQ(report.lines.size(), 8u);
}

}  // namespace
}  // namespace gs
