// `update` on a season folder: the public exports of a week entered and graded in one step,
// a repeated week changing nothing, lines only for games not yet played, and every refusal
// leaving every file byte-identical.
#include <gtest/gtest.h>

#include "commands/ImportData.h"
#include "database/GameDatabase.h"
#include "datatool/ImportFolder.h"
#include "datatool/UpdateCommand.h"

namespace gs::datatool::testing {
namespace {

// The text begins with a UTF-8 byte order mark and ends its line with CR LF, so the reader has to
// cope with both. The `i` of `id` is no hex digit and so ends the `\xBF` escape; a first column
// starting with a digit or a to f would be swallowed by it. Columns in the expected messages count
// these names from 1: startDate is 5, homeTeam 9, homePoints 12.
const char* const kGamesHeader =
    "\xEF\xBB\xBFid,season,week,seasonType,startDate,neutralSite,conferenceGame,homeId,homeTeam,"
    "homeConference,homeClassification,homePoints,awayId,awayTeam,awayConference,"
    "awayClassification,awayPoints,venue,notes\r\n";

// Week 3 of the small season: Team 80 at Team 1 played, Team 2 at Other 60 played but
// with one team's statistics only, a game of two teams the season does not track, a bowl,
// and week 15's Team 3 at Team 2 not yet played.
std::string WeekThreeGames(const std::string& homePoints = "21") {
  // homePoints reaches only game 9001, so a test can make that one result disagree with the
  // statistics or with what was entered. The quoted venue holds a comma, which would shift the
  // notes column if the row were split on it. Game 9002 starts at 02:00 UTC on the 22nd, still the
  // evening of Saturday the 21st in America.
  return std::string(kGamesHeader) +
         "9001,1996,3,regular,1996-09-21T23:00:00.000Z,false,false,1,Team 1,A,fbs," + homePoints +
         ",80,Team 80,B,fbs,14,\"Field, One\",\r\n"
         "9002,1996,3,regular,1996-09-22T02:00:00.000Z,false,false,140,Other 60,,fcs,7,2,Team 2,"
         "A,fbs,10,,\r\n"
         "9003,1996,3,regular,1996-09-21T17:00:00.000Z,false,false,82,Other 2,,fcs,3,81,Other 1,"
         ",fcs,0,,\r\n"
         "9004,1996,1,postseason,1997-01-01T17:00:00.000Z,true,false,1,Team 1,A,fbs,,2,Team 2,A,"
         "fbs,,,Rose Bowl\r\n"
         "9005,1996,15,regular,1996-12-14T17:00:00.000Z,false,true,2,Team 2,A,fbs,,3,Team 3,A,"
         "fbs,,,\r\n";
}

// points is the fifth column, which is where the refusals at s.csv:2:5 point.
const char* const kStatsHeader =
    "game_id,school,conference,home_away,points,total_yards,rushing_yards,net_passing_yards,"
    "turnovers,fumbles_lost,interceptions,possession_time,third_down_eff\n";

// Give it the same homePoints as WeekThreeGames for exports that agree; differing values provoke
// the refusal of statistics against the score.
std::string WeekThreeStats(const std::string& homePoints = "21") {
  // Game 9002 gets a row for Team 2 and none for Other 60, so it has a score but not the two
  // blocks of figures an entry needs.
  return std::string(kStatsHeader) + "9001,Team 1,A,home," + homePoints +
         ",400,200,200,1,0,1,32:10,5-12\n"
         "9001,Team 80,B,away,14,300,100,200,2,1,1,27:50,4-13\n"
         "9002,Team 2,A,away,10,250,90,160,0,0,0,30:00,3-11\n";
}

// Two providers quote game 9005, so the stored line shows which of them the provider order chose:
// -3 is from consensus, -3.5 from sportsbook. Game 9001 has a line as well, but also a score, so
// its line must be left alone.
const char* const kLines =
    "id,season,seasonType,week,homeTeam,awayTeam,provider,spread,formattedSpread,spreadOpen,"
    "overUnder,overUnderOpen\n"
    "9005,1996,regular,15,Team 2,Team 3,consensus,-3,Team 2 -3,-2.5,44.5,43\n"
    "9005,1996,regular,15,Team 2,Team 3,sportsbook,-3.5,Team 2 -3.5,-3,45,43\n"
    "9001,1996,regular,3,Team 1,Team 80,consensus,-7,Team 1 -7,-6,50,49\n";

// GoogleTest builds a new fixture for each test, so one test's entries never reach another. The
// exports lie in a directory of their own, apart from the season folder whose snapshots are
// compared.
class UpdateTest : public ::testing::Test {
 protected:
  // Returns the path so that a call can stand directly in a file list. The refusal table writes
  // g.csv and s.csv repeatedly and relies on the earlier text being replaced.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    gs::test::WriteFile(exports_ / name, text);
    return exports_ / name;
  }
  CommandRun Update(const std::vector<std::filesystem::path>& files, bool dryRun = false) {
    UpdateOptions options;
    // Game 9005 has lines of two providers, and the first name in this list that quotes a game
    // wins.
    options.providers.providers = {"consensus", "sportsbook"};
    options.dryRun = dryRun;
    return RunCommand([&](std::ostream& out, std::ostream& err) {
      return UpdateCommand(folder_.path(), files, options, out, err);
    });
  }
  // Opens the database anew on each call, so it reads what the command left on disk. The team must
  // have a game in that week, because the search result is dereferenced directly.
  GameRecord Stored(int team, int week) const {
    GameDatabase db(folder_.path());
    return db.ReadGame(Season::CurrentSeason,
                       *db.FindGameOfWeek(Season::CurrentSeason, team, week));
  }

  ImportFolder folder_;
  gs::test::TempDir exports_;
};

TEST_F(UpdateTest, AWeekIsEnteredAndTheLinesOfGamesNotYetPlayedSet) {
  const std::vector<std::filesystem::path> files = {Write("games.csv", WeekThreeGames()),
                                                    Write("stats.csv", WeekThreeStats()),
                                                    Write("lines.csv", kLines)};
  const CommandRun run = Update(files);
  ASSERT_EQ(run.status, 0) << run.err;
  // The five games of the export add up: 9001 is entered, and the four left out are 9005 (not
  // played), 9002 (one team's statistics), 9003 (untracked teams) and 9004 (postseason). Game 9004
  // has no score either, but counts once, as postseason. The two provider rows of 9005 make one
  // changed line.
  EXPECT_EQ(run.out,
            "entered week 3 Team 80 14 at Team 1 21\n"
            "set week 15 Team 3 at Team 2: spread -3\n"
            "1 games entered, 0 bets and 0 picks graded; 0 already entered with the same "
            "figures; left out 4 (1 not yet played, 1 without both teams' statistics, 1 of "
            "untracked teams, 1 postseason); lines: 1 changed, 0 unchanged, 1 of played games "
            "left alone; 0 refused\n");
  // The figures are points, rushing yards, net passing yards and turnovers. Reading one side
  // through Team 1 and the other through Team 80 covers the copy of the game each team keeps.
  EXPECT_EQ(HomeBlock(Stored(1, 3)), (StatBlock{21, 200, 200, 1}));
  EXPECT_EQ(VisitorBlock(Stored(80, 3)), (StatBlock{14, 100, 200, 2}));
  EXPECT_FALSE(IsEntered(Stored(2, 3)));  // one team's statistics only
  // Spreads are stored in tenths of a point, so -3 becomes -30; the sportsbook line would have
  // given -35.
  EXPECT_EQ(Stored(2, 15).spread, -30);   // consensus first
  EXPECT_EQ(Stored(3, 15).spread, -30);   // both copies
  // After the teams come the over/under 44.5, the opening spread -2.5 and the opening over/under
  // 43, all from the consensus row of kLines.
  EXPECT_NE(gs::test::ReadFile(folder_ / "TOTALS.CSV")
                .find("1996,15,Team 3,Team 2,44.5,-2.5,43,consensus"),
            std::string::npos)
      << gs::test::ReadFile(folder_ / "TOTALS.CSV");

  // The same exports again change nothing.
  const auto before = folder_.Snapshot();
  const CommandRun again = Update(files);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("0 games entered, 0 bets and 0 picks graded; 1 already entered with "
                           "the same figures"),
            std::string::npos)
      << again.out;
  EXPECT_NE(again.out.find("lines: 0 changed, 1 unchanged"), std::string::npos) << again.out;
  // Comparing snapshots also catches a file rewritten with different bytes though the messages
  // claim no change.
  EXPECT_EQ(folder_.Snapshot(), before);
}

TEST_F(UpdateTest, ADryRunWritesNothing) {
  const auto before = folder_.Snapshot();
  const CommandRun run =
      Update({Write("games.csv", WeekThreeGames()), Write("stats.csv", WeekThreeStats())}, true);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("would enter week 3 Team 80 14 at Team 1 21\n1 games would be entered"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(folder_.Snapshot(), before);
}

// Each refused update names the file, line and column and leaves every file as it was.
TEST_F(UpdateTest, AContradictionIsRefusedAndNothingChanges) {
  // Enters Team 1's 21 points first, since the first two cases need an earlier entry to
  // contradict.
  ASSERT_EQ(
      Update({Write("games.csv", WeekThreeGames()), Write("stats.csv", WeekThreeStats())}).status,
      0);
  // Each case gives the exports to write and a part of the message expected. The first two differ
  // only in the statistics: with them the clash is reported at the points of s.csv, without them
  // at the score in g.csv. In the third, 28 in the games export meets 21 in the statistics, so the
  // two exports already disagree with each other.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    const char* expected;
  } cases[] = {
      {"a result entered with other figures",
       {{"g.csv", WeekThreeGames("24")}, {"s.csv", WeekThreeStats("24")}},
       "s.csv:2:5: points: Team 80 14 at Team 1 24, but Team 1's copy was entered as Team 80 14 "
       "at Team 1 21"},
      {"a score entered before with another",
       {{"g.csv", WeekThreeGames("24")}},
       "g.csv:2:12: home_points: Team 80 14 at Team 1 24, but it was entered as Team 80 14 at "
       "Team 1 21"},
      {"statistics against the score",
       {{"g.csv", WeekThreeGames("28")}, {"s.csv", WeekThreeStats()}},
       "s.csv:2:5: points: points 21 of Team 1, but"},
      {"a season that differs",
       {{"g.csv", std::string(kGamesHeader) +
                      "1,1995,3,regular,1995-09-23T23:00:00Z,false,false,1,Team 1,A,fbs,,80,Team "
                      "80,B,fbs,,,\n"}},
       "g.csv:2:2: season: a game of 1995, but this season folder holds 1996"},
      {"a game the schedule does not have",
       {{"g.csv", std::string(kGamesHeader) +
                      "1,1996,3,regular,1996-09-21T23:00:00Z,false,false,1,Team 1,A,fbs,,5,Team "
                      "5,A,fbs,,,\n"}},
       "g.csv:2:9: home_team: Team 5 at Team 1 is not in the schedule"},
      {"a game in another week",
       {{"g.csv", std::string(kGamesHeader) +
                      "1,1996,4,regular,1996-09-28T23:00:00Z,false,false,1,Team 1,A,fbs,,80,Team "
                      "80,B,fbs,,,\n"}},
       "g.csv:2:5: start_date: Team 80 at Team 1 is played in the week of 960928, but the "
       "schedule has it in week 3 (960921)"},
      {"a statistics row of no known game",
       {{"s.csv", std::string(kStatsHeader) + "77,Team 1,A,home,3,1,1,1,1,0,0,1:00,1-1\n"}},
       "s.csv:2:1: game_id: game 77 of Team 1 is in no games export given and not in GAME_IDS.CSV"},
      {"no export", {{"x.csv", "name,value\na,1\n"}}, "x.csv:1: neither a games export"},
      {"a missing required column",
       {{"s.csv",
         "game_id,school,home_away,points,rushing_yards,turnovers\n9001,Team 1,home,1,1,1\n"}},
       "s.csv:1: not a team statistics export: missing net_passing_yards"},
  };
  // Taken after the setup and before the loop, so one snapshot serves all cases, and a change that
  // slips through is reported under the case that made it.
  const auto before = folder_.Snapshot();
  for (const auto& c : cases) {
    std::vector<std::filesystem::path> paths;
    for (const auto& [name, text] : c.files) paths.push_back(Write(name, text));
    const CommandRun run = Update(paths);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << c.name << "\n" << run.err;
    EXPECT_EQ(folder_.Snapshot(), before) << c.name;
  }
}

}  // namespace
}  // namespace gs::datatool::testing

namespace gs::datatool::testing {
namespace {

// Import Data on the same exports in the folder IMPORT does what `update` does, with the
// provider order of PROVIDERS.TXT, and lists it in its window.
TEST_F(UpdateTest, ImportDataTakesTheExportsOfTheImportFolder) {
  // A second season folder that starts out like folder_, so that the two ways of importing can be
  // compared file by file.
  ImportFolder program;
  // Both folders need the same file: neither import below is given a provider order in code, and
  // the folders are compared afterwards.
  for (const std::filesystem::path* folder : {&folder_.path(), &program.path()})
    gs::test::WriteFile(*folder / "PROVIDERS.TXT", "consensus, sportsbook\r\n");
  std::filesystem::create_directory(program / "IMPORT");
  // The upper-case extension checks that an export is recognised whatever the case of its suffix.
  gs::test::WriteFile(program / "IMPORT" / "games.CSV", WeekThreeGames());
  gs::test::WriteFile(program / "IMPORT" / "stats.csv", WeekThreeStats());
  gs::test::WriteFile(program / "IMPORT" / "lines.csv", kLines);
  gs::test::WriteFile(program / "IMPORT" / "notes.txt", "not read");

  const CommandRun run = RunCommand([&](std::ostream& out, std::ostream& err) {
    return UpdateCommand(folder_.path(),
                         {Write("games.csv", WeekThreeGames()),
                          Write("stats.csv", WeekThreeStats()), Write("lines.csv", kLines)},
                         {}, out, err);
  });
  ASSERT_EQ(run.status, 0) << run.err;
  const ImportDataResult result = ImportDataFile(program.path(), true);
  EXPECT_EQ(result.outcome, ImportDataResult::Outcome::Imported);
  // Guards the indexing below, which would read past the end of a shorter list.
  ASSERT_GE(result.lines.size(), 4u);
  EXPECT_EQ(result.lines[0], "Imported from IMPORT/:");
  EXPECT_EQ(result.lines[1], "entered week 3 Team 80 14 at Team 1 21");
  EXPECT_EQ(result.lines.back(), "Its files have been deleted.");
  EXPECT_EQ(Files(program.path()), Files(folder_.path()));
  // Only the exports that were imported are deleted; another file in IMPORT stays.
  EXPECT_TRUE(std::filesystem::exists(program / "IMPORT" / "notes.txt"));
  EXPECT_FALSE(std::filesystem::exists(program / "IMPORT" / "stats.csv"));

  // A contradicting export is refused in the window too, and nothing changes.
  gs::test::WriteFile(program / "IMPORT" / "games.csv", WeekThreeGames("24"));
  gs::test::WriteFile(program / "IMPORT" / "stats.csv", WeekThreeStats("24"));
  // Taken after the successful import, so it holds the entered week that the refusal must
  // preserve.
  const auto before = Files(program.path());
  const ImportDataResult refused = ImportDataFile(program.path(), true);
  EXPECT_EQ(refused.outcome, ImportDataResult::Outcome::Refused);
  ASSERT_GE(refused.lines.size(), 2u);
  EXPECT_NE(refused.lines[1].find("stats.csv:2:5: points: Team 80 14 at Team 1 24, but"),
            std::string::npos)
      << refused.lines[1];
  EXPECT_EQ(refused.lines.back(), "nothing was imported: 1 problem; its files are kept.");
  EXPECT_EQ(Files(program.path()), before);
  // A refused import keeps its exports, unlike a successful one, so they can be corrected and
  // tried again.
  EXPECT_TRUE(std::filesystem::exists(program / "IMPORT" / "stats.csv"));
}

}  // namespace
}  // namespace gs::datatool::testing
