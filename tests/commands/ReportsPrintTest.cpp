/*
 * Runs the reports command with printing switched on and compares the exact text sent to the
 * printer, line ends and the closing form feed included; the year-to-date figures are also checked
 * in their screen window. Records are written and keys queued before Print() or View() is called,
 * because the call plays the queued keys to their end. The pictures catch windows that are closed
 * again before the call returns, and an empty Changed() shows that the command put the screen
 * back.
 */
#include "commands/Commands.h"
#include "commands/ReportScreenFixture.h"

namespace gs {
namespace {

using test::MakeBet;
using test::MakePick;
using test::Row;

struct ReportsPrint : test::ReportFixture {
  // The last argument of ReportsCommand chooses the output: true prints the report, false shows it
  // on the screen.
  bool Print() {
    return Run([&] { ReportsCommand(screen, season, true); });
  }
  bool View() {
    return Run([&] { ReportsCommand(screen, season, false); });
  }
};

TEST_F(ReportsPrint, TheWeeksBetsOnPaper) {
  WriteBets({MakeBet(BetType::Side, BetSide::Visitor, 2, 1, 70, 100),
             MakeBet(BetType::Over, BetSide::Total, 3, 4, 455, 20, BetResult::Lost)});
  ShootRows(13, 16, 15, 64);
  term.Press("\r");
  Shoot();
  // Any key closes the closing message; without one queued here the command would still be waiting
  // and Print() would not return true.
  term.Type("x");
  ASSERT_TRUE(Print());
  // Both bet lines are 70 characters long: the ungraded bet is padded with spaces up to the column
  // where the lost one has its L. The form feed comes once, after the last line.
  EXPECT_EQ(term.Printed(),
            "                            Gridsage\r\n"
            "                          Bets For Weekend Of 09/21/96\r\n"
            "\r\n"
            "\r\n"
            "        Amount  Team Bet       Spread  Other Team     U/O  Spread  W/L/T\r\n"
            "        ------  ---- ---       ------  ----- ----     ---  ------  -----\r\n"
            "          $100  Red Mesa         +7.0  OHIO VALLEY                    \r\n"
            "           $20  BLUE RIDGE        vs.  Gulf Coast      O    +45.5    L\r\n"
            "\r\n\f");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].rows[1], "║ Report Printed ...  Press Any Key To Continue ║");
  EXPECT_EQ(Changed(), std::vector<std::string>{});
  EXPECT_EQ(screen.FormPrintCounter, 0);
}

TEST_F(ReportsPrint, AnEmptyWeekPrintsTheNoLineLast) {
  // The only pick is of week 4, so the week being printed has none and the report consists of its
  // headings and the message line.
  WritePicks({MakePick(PickSide::Home, 1, 2, -65, 0, 0, 4)});
  term.Extended(Key::Down).Press("\r").Type("x");
  ASSERT_TRUE(Print());
  const std::string printed = term.Printed();
  const std::string end = "-----\r\n" + std::string(12, ' ') + "No Picks For This Week...\r\n\f";
  // This must come before the substr below: the sizes are unsigned, so with a shorter text the
  // subtraction would wrap around and substr would throw instead of the test failing with a clear
  // message.
  ASSERT_GE(printed.size(), end.size());
  EXPECT_EQ(printed.substr(printed.size() - end.size()), end);
}

TEST_F(ReportsPrint, TheProgressWindowWhilePrinting) {
  // The terminal's printer turns the command down, so the window stays up long enough to be
  // pictured, and Esc then gives up. The picture is two columns wider than the window and takes in
  // the background letters beside it.
  term.refusals = 2;
  ShootRows(13, 16, 15, 66);
  term.Press("\r");
  Shoot();
  term.Press("\x1b");
  ASSERT_TRUE(Print());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].rows, (std::vector<std::string>{
                               "╔═══════════════════════════════════════════════╗AB",
                               "║ Printer Is Not Ready...                       ║HI",
                               "╚═══════════════════════════════════════════════╝OP",
                           }));
  // Giving up must leave nothing on paper, not even the headings.
  EXPECT_EQ(term.Printed(), "");
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

TEST_F(ReportsPrint, YearToDateOnPaper) {
  WriteBets({MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::Lost, 1),
             MakeBet(BetType::Under, BetSide::Total, 1, 2, 455, 50, BetResult::Won, 2)});
  // End moves to the last entry of the choice list, "YTD Bets".
  term.Extended(Key::End).Press("\r").Type("x");
  ASSERT_TRUE(Print());
  const std::string table = std::string(12, ' ');
  // The lost $100 costs a further 10.00 of vig, which makes -$110.00, while the won $50 counts in
  // full. The totals are 50 - 100 - 10 = -60. Bets of weeks 1 and 2 are both counted, and each
  // table line starts with a margin of 12 spaces.
  EXPECT_EQ(term.Printed(),
            "                             Gridsage\r\n"
            "                          Year To Date Betting Results\r\n"
            "\r\n" +
                table + "            Won        Lost         Vig        Total\r\n" + table +
                "            ---        ----         ---        -----\r\n" + table +
                "Team         0.00      100.00       10.00     -$110.00\r\n" + table +
                "Under       50.00        0.00        0.00      +$50.00\r\n" + table +
                "Over         0.00        0.00        0.00       +$0.00\r\n" + table +
                "       ----------  ----------  ----------   ----------\r\n" + table +
                "Total      $50.00     $100.00      $10.00      -$60.00\r\n\f");
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

TEST_F(ReportsPrint, YearToDateInItsWindow) {
  // The figures must equal those of the first two bets alone: the $70 won in week 4 is left out,
  // so Over stays at 0.00 and the total at -$60.00.
  WriteBets({MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::Lost, 1),
             MakeBet(BetType::Under, BetSide::Total, 1, 2, 455, 50, BetResult::Won, 2),
             MakeBet(BetType::Over, BetSide::Total, 1, 2, 455, 70, BetResult::Won, 4)});
  ShootRows(10, 12, 18, 69);
  term.Extended(Key::End).Press("\r");
  Shoot();
  term.Type("x");
  ASSERT_TRUE(View());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].rows,
            (std::vector<std::string>{
                "╔════════════════════════════════════════════════════════╗",
                "║ " + std::string("            Won        Lost         Vig        Total") + "   ║",
                "║ " + std::string("            ---        ----         ---        -----") + "   ║",
                "║ Team         0.00      100.00       10.00     -$110.00 ║",
                "║ Under       50.00        0.00        0.00      +$50.00 ║",
                "║ Over         0.00        0.00        0.00       +$0.00 ║",
                "║        ----------  ----------  ----------   ---------- ║",
                "║ Total      $50.00     $100.00      $10.00      -$60.00 ║",
                "╚════════════════════════════════════════════════════════╝",
            }));
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

// A damaged bet (a "won" bet of week -5 for $32,767) adds nothing to the figures shown.
TEST_F(ReportsPrint, ADamagedBetIsLeftOutOfTheYearToDateFigures) {
  WriteBets({MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::Lost, 1),
             MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 32767, BetResult::Won, -5),
             MakeBet(BetType::Under, BetSide::Total, 1, 2, 455, 50, BetResult::Won, 2)});
  ShootRows(10, 12, 18, 69);
  term.Extended(Key::End).Press("\r");
  Shoot();
  term.Type("x");
  ASSERT_TRUE(View());
  ASSERT_EQ(shots.size(), 1u);
  // Counted in, the damaged bet would put 32767.00 under Won in the Team line, and the Total line
  // would carry it too; these are the two rows it could alter.
  EXPECT_EQ(shots[0].rows[3], "║ Team         0.00      100.00       10.00     -$110.00 ║");
  EXPECT_EQ(shots[0].rows[7], "║ Total      $50.00     $100.00      $10.00      -$60.00 ║");
}

}  // namespace
}  // namespace gs
