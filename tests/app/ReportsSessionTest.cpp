// The report commands reached through the menu bar, the way a user works them.
#include <gtest/gtest.h>

#include "app/App.h"
#include "database/LedgerFile.h"
#include "platform/HeadlessTerminal.h"
#include "support/LedgerRecords.h"
#include "support/Screen.h"
#include "support/SeasonFixture.h"

namespace gs {
namespace {

using test::Row;

struct ReportsSession : ::testing::Test {
  test::TempDir dir;
  HeadlessTerminal term;  // today 6 September 1996: week 1
  bool scriptEnded = false;
  std::optional<int> status;

  ReportsSession() {
    test::WriteMinimalSeason(dir.path());
    BetsFile bets;
    bets.OpenIn(dir.path());
    BetRecord bet =
        test::MakeBet(BetType::Side, BetSide::Home, 1, 2, -35, 100, BetResult::NotGraded, 1);
    bets.Append(bet);
    bet.result = BetResult::Lost;
    bet.amount = 200;
    bets.Append(bet);
  }
  void Run() {
    Console con(term);
    App app(con, dir.path());
    try {
      status = app.Run("");
    } catch (const ScriptEnded&) {
      scriptEnded = true;
    }
    lastScreen = test::Rows(con, 1, 1, 25, 80);
  }
  std::vector<BetRecord> Bets() {
    BetsFile bets;
    bets.OpenIn(dir.path());
    return bets.ReadAll();
  }
  std::vector<std::string> lastScreen;
};

TEST_F(ReportsSession, ViewDeletePrintAndQuit) {
  // Reports > View... > Bets, Enter on the ungraded bet and Y; Esc.
  term.Alt('R').Press("\r").Press("\r").Press("\r").Type("y").Press("\x1b");
  // Reports > Print... > Bets, then a key after "Report Printed".
  term.Alt('R').Extended(Key::Down).Press("\r").Press("\r").Type("x");
  // The pull-down is open again on "Print...": YTD Bets.
  term.Press("\r").Extended(Key::End).Press("\r").Type("x");
  term.Extended(Key::F10).Type("y");
  Run();
  ASSERT_FALSE(scriptEnded);
  EXPECT_EQ(status, 0);
  const std::vector<BetRecord> bets = Bets();
  ASSERT_EQ(bets.size(), 2u);
  EXPECT_EQ(bets[0].type, BetType::Deleted);
  EXPECT_EQ(bets[1].type, BetType::Side);
  const std::string printed = term.Printed();
  EXPECT_NE(printed.find("Bets For Weekend Of 09/07/96\r\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("$100"), std::string::npos) << printed;
  EXPECT_NE(printed.find("$200"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Total       $0.00     $200.00      $20.00     -$220.00\r\n\f"),
            std::string::npos)
      << printed;
}

TEST_F(ReportsSession, TurnoversFromTheDataMenu) {
  // Data > Turnovers... > "Atlantic Coast": teams 1..9 of the fixture, no games.
  term.Alt('D').Extended(Key::Down).Extended(Key::Down).Extended(Key::Down).Press("\r");
  term.Press("\r");
  Run();
  ASSERT_TRUE(scriptEnded);  // the standings wait for a key
  EXPECT_NE(lastScreen[8].find("Atlantic Coast Conference"), std::string::npos) << lastScreen[8];
  EXPECT_NE(lastScreen[12].find(test::FixtureTeamName(1) + "   0   0     0    0     0.0      0.0"),
            std::string::npos)
      << lastScreen[12];
  EXPECT_NE(lastScreen[21].find("╚"), std::string::npos) << lastScreen[21];
}

}  // namespace
}  // namespace gs
