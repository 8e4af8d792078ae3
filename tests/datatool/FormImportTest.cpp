// A result imported from CSV leaves the season's files exactly as the same result typed
// into the program's data entry form: the game record of both copies, the graded bets and
// the scored picks, byte for byte.
#include <gtest/gtest.h>

#include <sstream>

#include "commands/CommandFixture.h"
#include "commands/Commands.h"
#include "database/LedgerFile.h"
#include "datatool/ResultsImport.h"
#include "datatool/UpdateCommand.h"
#include "support/LedgerRecords.h"

namespace gs::datatool {
namespace {

using namespace gs::test;

// A bet of $100 in week 1, not graded.
BetRecord Bet(BetType type, BetSide side, int team, int otherTeam, int line) {
  return MakeBet(type, side, team, otherTeam, line, 100, BetResult::NotGraded, 1);
}

class FormImportTest : public CommandTest {
 protected:
  // One team's copy typed into the form: the team chosen, its week (the first open one),
  // the eight values, "Y".
  void EnterInForm(int team, const std::vector<std::string>& values) {
    season.SelectedTeam = team;
    term.Press("\r").Press("\r");
    for (const std::string& v : values) term.Type(v + "\r");
    term.Type("y");
    ASSERT_TRUE(Run([&] { DataEntryCommand(screen, season); }));
  }
};

TEST_F(FormImportTest, ImportAndFormLeaveTheSameFiles) {
  // Team 2 at team 1 in week 1 (home favoured by 7), team 1 at team 3 in week 3.
  Load({{1, {MakeGame(1, 2, 1, -70), MakeGame(3, 1, 3, 35)}},
        {2, {MakeGame(1, 2, 1, -70)}},
        {3, {MakeGame(3, 1, 3, 35)}}});
  {
    BetsFile bets;
    PicksFile picks;
    ASSERT_TRUE(bets.OpenIn(dir.path()) && picks.OpenIn(dir.path()));
    for (const BetRecord& b : {Bet(BetType::Side, BetSide::Home, 1, 2, -70),
                               Bet(BetType::Under, BetSide::Total, 1, 2, 455),
                               Bet(BetType::Side, BetSide::Visitor, 2, 1, 70),
                               Bet(BetType::Over, BetSide::Total, 1, 2, 400)})
      ASSERT_GT(bets.Append(b), 0);
    ASSERT_GT(picks.Append(MakePick(PickSide::Home, 1, 2, -70, 0, 0, 1)), 0);
  }
  TempDir imported;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    std::filesystem::copy_file(entry.path(), imported / entry.path().filename().string());

  // The form: the home team's copy, then the visitor's, each from its own side.
  EnterInForm(1, {"180", "150", "120", "200", "25", "17", "1", "2"});
  EnterInForm(2, {"120", "200", "180", "150", "17", "25", "2", "1"});

  TempDir source;
  WriteFile(source / "week1.csv",
            "season,week,school,home_away,points,rushing_yards,net_passing_yards,turnovers\n"
            "1996,1,Team 01,home,25,180,150,1\n"
            "1996,1,Team 02,away,17,120,200,2\n");
  std::ostringstream out, err;
  ASSERT_EQ(ImportResultsCommand(source / "week1.csv", imported.path(), {}, out, err), 0)
      << err.str();

  for (const char* name : {"SCHED96C.DAT", "BETS96C.DAT", "PICKS96C.DAT"})
    EXPECT_EQ(ReadBytes(imported / name), ReadBytes(dir / name)) << name;
  // And the grading did happen: 25 - 7 > 17 wins the home side.
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(imported.path()));
  EXPECT_EQ(bets.ReadAll()[0].result, BetResult::Won);
  EXPECT_EQ(bets.ReadAll()[2].result, BetResult::Lost);
}

// The weekly update from the public team statistics export, which names its game only by
// the id that GAME_IDS.CSV keeps, enters and grades as the form does.
TEST_F(FormImportTest, UpdateAndFormLeaveTheSameFiles) {
  Load({{1, {MakeGame(1, 2, 1, -70)}}, {2, {MakeGame(1, 2, 1, -70)}}});
  {
    BetsFile bets;
    PicksFile picks;
    ASSERT_TRUE(bets.OpenIn(dir.path()) && picks.OpenIn(dir.path()));
    for (const BetRecord& b : {Bet(BetType::Side, BetSide::Home, 1, 2, -70),
                               Bet(BetType::Over, BetSide::Total, 1, 2, 400)})
      ASSERT_GT(bets.Append(b), 0);
    ASSERT_GT(picks.Append(MakePick(PickSide::Visitor, 2, 1, -70, 0, 0, 1)), 0);
  }
  TempDir updated;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    std::filesystem::copy_file(entry.path(), updated / entry.path().filename().string());
  WriteFile(updated / "GAME_IDS.CSV",
            "id,week,bowl,away_team,home_team\n4017,1,,Team 02,Team 01\n");

  EnterInForm(1, {"180", "150", "120", "200", "25", "17", "1", "2"});
  EnterInForm(2, {"120", "200", "180", "150", "17", "25", "2", "1"});

  TempDir source;
  WriteFile(source / "stats.csv",
            "gameId,school,conference,homeAway,points,rushingTDs,rushingYards,netPassingYards,"
            "totalYards,turnovers,possessionTime\r\n"
            "4017,Team 01,X,home,25,2,180,150,330,1,31:00\r\n"
            "4017,Team 02,X,away,17,1,120,200,320,2,29:00\r\n");
  std::ostringstream out, err;
  ASSERT_EQ(UpdateCommand(updated.path(), {source / "stats.csv"}, {}, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("entered week 1 Team 02 17 at Team 01 25\n1 games entered"),
            std::string::npos)
      << out.str();
  for (const char* name : {"SCHED96C.DAT", "BETS96C.DAT", "PICKS96C.DAT"})
    EXPECT_EQ(ReadBytes(updated / name), ReadBytes(dir / name)) << name;
}

}  // namespace
}  // namespace gs::datatool
