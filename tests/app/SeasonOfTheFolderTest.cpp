// The program opens the season its folder holds: a season of its own year and size by the
// files GSG_SEAS.DAT names, and a folder of two seasons not at all.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/NoSeason.h"
#include "core/TextPieces.h"
#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using test::Row;

struct SeasonOfTheFolder : ::testing::Test {
  test::TempDir dir;
  HeadlessTerminal term;

  void SetUp() override { fs::copy(GS_LARGE_SEASON, dir / "season", fs::copy_options::recursive); }
};

TEST_F(SeasonOfTheFolder, ASeasonOfItsOwnYearAndSizeOpens) {
  Console con(term);
  App app(con, dir / "season");
  ASSERT_TRUE(app.Startup(""));
  const SeasonState& season = app.season();
  EXPECT_EQ(season.facts.year, 2021);
  EXPECT_EQ(season.facts.trackedTeams, 130);
  EXPECT_EQ(season.teams.TrackedTeams(), 130);
  EXPECT_EQ(TrimmedRight(TeamNameOf(season.teams, 130)), "College 130");
  EXPECT_EQ(season.calendar.WeekDate[1], 210828);   // week 0
  EXPECT_EQ(season.calendar.WeekDate[16], 211211);  // week 15
  EXPECT_EQ(season.calendar.WeekDate[17], 0);       // the postseason
}

TEST_F(SeasonOfTheFolder, AFolderOfTwoSeasonsIsNotOpened) {
  test::WriteFile(dir / "season" / "PICKS96C.DAT", "");
  const auto before = std::distance(fs::directory_iterator(dir / "season"), {});
  Console con(term);
  App app(con, dir / "season");
  EXPECT_FALSE(app.Startup(""));
  const std::string message = "ERROR:  Files Of Two Seasons: < GSG_SEAS.DAT > And < PICKS96C.DAT >";
  // The box grows to hold the message and stays centred.
  const int left = 40 - (static_cast<int>(message.size()) + 4) / 2 + 2;
  EXPECT_EQ(Row(con, 17, left, left - 1 + static_cast<int>(message.size())), message);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "season"), {}), before);
}

// GSG_SEAS.DAT telling of fewer teams, weeks or postseason games than the game file was
// built for: the season is not opened (its records would be read and written in the wrong
// places), the file named, nothing written.
TEST_F(SeasonOfTheFolder, FactsThatDoNotFitTheGameFileAreRefused) {
  const fs::path season = dir / "season";
  const std::string facts = test::ReadFile(season / "GSG_SEAS.DAT");
  const std::string games = test::ReadFile(season / "SCHED21C.DAT");
  for (const int word : {2, 4, 6}) {  // tracked teams, weeks, postseason games
    std::string changed = facts;
    changed[static_cast<std::size_t>(2 * word)] -= 1;
    test::WriteFile(season / "GSG_SEAS.DAT", changed);
    HeadlessTerminal terminal;
    Console con(terminal);
    App app(con, season);
    EXPECT_FALSE(app.Startup("")) << "word " << word;
    const std::string message = "ERROR:  File < SCHED21C.DAT > Does Not Fit < GSG_SEAS.DAT >";
    const int left = 40 - (static_cast<int>(message.size()) + 4) / 2 + 2;
    EXPECT_EQ(Row(con, 17, left, left - 1 + static_cast<int>(message.size())), message)
        << "word " << word;
    EXPECT_EQ(test::ReadFile(season / "SCHED21C.DAT"), games);
  }
}

TEST(NoSeasonTextTest, NamesTheFilesOfTheSeasonLookedFor) {
  SeasonFacts facts = Season1996();
  facts.year = 2021;
  facts.hasFactsFile = true;
  const std::string text = NoSeasonText("/x", "/s", "/p", facts);
  EXPECT_NE(text.find("SCHED21C.DAT, STATS20C.DAT, TEAMS21C.DAT"), std::string::npos) << text;
  const std::string original = NoSeasonText("/x", "/s", "/p");
  EXPECT_NE(original.find("SCHED96C.DAT, STATS95C.DAT, TEAMS96C.DAT, GSG.TXT, GSG.IDX and "
                          "GSG_OPN.DAT,\nor GSG_SEAS.DAT with the files of the year it names."),
            std::string::npos)
      << original;
}

}  // namespace
}  // namespace gs
