// A whole game analysed from the main menu: Analysis > "Picks...", the game chosen, the
// spread and line typed (the vigorish automatic), a bet placed, back to the menu.
#include <gtest/gtest.h>

#include "app/App.h"
#include "database/LedgerFile.h"
#include "platform/HeadlessTerminal.h"
#include "support/PicksSeason.h"
#include "support/Screen.h"
#include "support/SeasonFixture.h"

namespace gs {
namespace {

using namespace gs::test;

struct PicksSessionTest : ::testing::Test {
  TempDir dir;

  PicksSessionTest() {
    WriteMinimalSeason(dir.path());
    WriteSchedule(dir.path(), WorkedExampleSeason());
    // Previous Games Used 4, the vigorish automatic at 10 %.
    std::string config(10, '\0');
    const int values[] = {3, 100, -1, 4, 0};
    for (int k = 0; k < 5; ++k)
      PutInt16(reinterpret_cast<unsigned char*>(config.data() + 2 * k), values[k]);
    WriteFile(dir / "CONFIG.DAT", config);
  }

  // One run of the program on the script, in week 5; the console stays for a look.
  struct Run {
    HeadlessTerminal term;
    Console con{term};
    App app;
    explicit Run(const std::filesystem::path& dir, const std::string& keys) : app(con, dir) {
      term.SetDate({1996, 10, 1});
      term.Alt('A');
      for (char k : keys) term.Press(std::string(1, k));
      term.Idle(1);
      try {
        app.Run("");
      } catch (const ScriptEnded&) {}
    }
  };
};

TEST_F(PicksSessionTest, AWholeGameFromTheMenu) {
  const std::string analyse = "\r\r-7\r45\ry";  // Picks..., the first game, the entries
  {
    Run during(dir.path(), analyse);
    EXPECT_EQ(Row(during.con, 8, 55, 70), " 10%  (Auto Vig)");
    EXPECT_EQ(Row(during.con, 16, 11, 67),
              "TEAM 01            40          43           4           7");
    EXPECT_EQ(Row(during.con, 20, 11, 56), " U/O:  49    (Play Over)               HFA:  3");
    EXPECT_EQ(Row(during.con, 23, 8, 19), "Place A Bet?");
  }
  std::filesystem::remove(dir / "PICKS96C.DAT");
  std::filesystem::remove(dir / "BETS96C.DAT");
  WriteSchedule(dir.path(), WorkedExampleSeason());

  Run before(dir.path(), "");  // the Analysis pull-down open
  Run after(dir.path(), analyse + "y1" + "1" + "25\r" + "y" + "n" + "\x1b");
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(Row(after.con, r), Row(before.con, r)) << "row " << r;
  EXPECT_EQ(after.app.screen().HelpTopic, before.app.screen().HelpTopic);

  PicksFile picks;
  ASSERT_TRUE(picks.OpenIn(dir.path()));
  ASSERT_EQ(picks.Count(), 1);
  EXPECT_EQ(picks.Read(1)->side, PickSide::Home);
  EXPECT_EQ(picks.Read(1)->spread, -70);
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  ASSERT_EQ(bets.Count(), 1);
  const BetRecord bet = *bets.Read(1);
  EXPECT_EQ(bet.type, BetType::Side);
  EXPECT_EQ(bet.team, kPicksHome);
  EXPECT_EQ(bet.line, -70);
  EXPECT_EQ(bet.amount, 25);
  EXPECT_EQ(bet.vig, 100);
}

}  // namespace
}  // namespace gs
