// The commands on a season of another year and size (the simulated 2021 season: 130
// tracked teams, a week 0, so that week n of the season is stored as week n + 1): each
// reads the season's own files and names the weeks by the season's numbers.
#include <gtest/gtest.h>

#include "app/ProgramFixture.h"
#include "console/Keys.h"
#include "core/SeasonFind.h"
#include "core/TextPieces.h"
#include "database/GameDatabase.h"
#include "database/LedgerFile.h"
#include "support/LedgerRecords.h"
#include "support/Screen.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using namespace gs::test;

struct LargeSeasonCommands : ::testing::Test {
  TempDir dir;
  LargeSeasonCommands() { fs::copy(GS_LARGE_SEASON, dir / "season", fs::copy_options::recursive); }
  // The whole screen as one text, for a look for a piece anywhere on it.
  static std::string Screen(const Console& con) {
    std::string text;
    for (int r = 1; r <= kRows; ++r) text += Row(con, r) + "\n";
    return text;
  }
};

// Week 5 of 2021 (2 October) has its games between tracked teams in the list.
TEST_F(LargeSeasonCommands, PicksListsTheWeeksGames) {
  Program p(dir / "season");
  p.term.SetDate({2021, 10, 1});
  p.term.Alt('A').Press("\r");  // "Picks..."
  p.term.Idle(1);
  p.Run();
  const std::string screen = Screen(p.con);
  EXPECT_EQ(screen.find("No Games Between Tracked Teams"), std::string::npos) << screen;
  EXPECT_NE(Row(p.con, 4, 33, 70).find(" vs. "), std::string::npos) << screen;
}

// In the week of 9 October the results of week 5 are still to be entered: Missing Data
// lists the teams of that week; a week later than the last week with results it says
// which week is complete by the season's number.
TEST_F(LargeSeasonCommands, MissingDataReadsTheSeasonsWeeks) {
  {
    Program p(dir / "season");
    p.term.SetDate({2021, 10, 8});
    p.term.Alt('D').Extended(Key::Down).Press("\r");  // "Missing Data..."
    p.term.Idle(1);
    p.Run();
    EXPECT_EQ(Row(p.con, 4, 35, 49), " Clemson       ") << Screen(p.con);
  }
  Program p(dir / "season");
  p.term.SetDate({2021, 10, 1});
  p.term.Alt('D').Extended(Key::Down).Press("\r");
  p.term.Idle(1);
  p.Run();
  EXPECT_NE(Screen(p.con).find("All Data Entered For Week # 4"), std::string::npos)
      << Screen(p.con);
}

// The form of a week's game and the analysis window name the week as the season does.
TEST_F(LargeSeasonCommands, EntryFormAndAnalysisNameTheSeasonsWeek) {
  {
    Program p(dir / "season");
    p.term.SetDate({2021, 10, 1});
    p.term.Alt('D').Press("\r");  // "Data Entry..."
    p.term.Press("\r");           // the first team
    p.term.Press("\r");           // its first week still to be entered: week 5
    p.term.Idle(1);
    p.Run();
    EXPECT_EQ(Row(p.con, 8, 9, 17), " Week # 5") << Screen(p.con);
  }
  Program p(dir / "season");
  p.term.SetDate({2021, 10, 1});
  p.term.Alt('A').Press("\r").Press("\r");  // "Picks...", the first game
  p.term.Idle(1);
  p.Run();
  EXPECT_NE(Screen(p.con).find("Week #:  5"), std::string::npos) << Screen(p.con);
}

// A bet deleted from the week's report is marked deleted in the season's own BETS21C.DAT,
// and no file of the 1996 season appears beside it (the folder would no longer open).
TEST_F(LargeSeasonCommands, ABetDeletedFromTheReportIsMarkedInTheSeasonsBetsFile) {
  const SeasonFacts facts = FindSeason(dir / "season").facts;
  {
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(dir / "season", facts));
    ASSERT_NE(bets.Append(MakeBet(BetType::Side, BetSide::Home, 2, 1, -30, 100,
                                  BetResult::NotGraded, facts.WeekOfLabel(5))),
              0);
  }
  Program p(dir / "season");
  p.term.SetDate({2021, 10, 1});
  p.term.Alt('R').Press("\r").Press("\r");  // "View...", the week's bets
  p.term.Press("\r").Type("y");             // the bet, deleted
  p.term.Idle(1);
  p.Run();
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir / "season", facts));
  ASSERT_EQ(bets.Count(), 1);
  EXPECT_EQ(bets.Read(1)->type, BetType::Deleted) << Screen(p.con);
  EXPECT_FALSE(fs::exists(dir / "season" / "BETS96C.DAT"));
}

// Import Data reads the season's own weeks: the results of a week-5 game, given by its
// statistics rows, are entered into the stored week 6, both teams' copies (before, the
// row's week number was taken for the stored one, and the program crashed).
TEST_F(LargeSeasonCommands, ImportDataEntersAGameOfTheSeasonsWeek) {
  WriteFile(dir / "season" / "IMPORT.CSV",
            "season,week,school,home_away,points,rushing_yards,net_passing_yards,turnovers\n"
            "2021,5,Georgia Tech,away,24,180,150,1\n2021,5,Miami (FL),home,17,120,200,2\n");
  Program p(dir / "season");
  p.term.SetDate({2021, 10, 1});
  p.term.Alt('D').Extended(Key::Up).Press("\r");  // "Import Data..."
  p.term.Idle(1);
  p.Run();
  const std::string screen = Screen(p.con);
  EXPECT_NE(screen.find("entered week 5 Georgia Tech 24 at Miami (FL) 17"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("1 games entered"), std::string::npos) << screen;
  const SeasonState& season = p.season();
  GameDatabase db(dir / "season", season.facts);
  int entered = 0;
  for (int t = 1; t <= season.facts.trackedTeams; ++t) {
    const std::string name = TrimmedRight(TeamNameOf(season.teams, t));
    if (name != "Georgia Tech" && name != "Miami (FL)") continue;
    const std::optional<int> slot =
        db.FindGameOfWeek(Season::CurrentSeason, t, season.facts.WeekOfLabel(5));
    ASSERT_TRUE(slot) << name;
    const GameRecord game = db.ReadGame(Season::CurrentSeason, *slot);
    EXPECT_EQ(game.visitorPoints, 24) << name;
    EXPECT_EQ(game.homePoints, 17) << name;
    ++entered;
  }
  EXPECT_EQ(entered, 2) << "both teams' copies";
}

}  // namespace
}  // namespace gs
