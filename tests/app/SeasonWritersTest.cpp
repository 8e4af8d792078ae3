// Two programs on one season folder: the second is told who holds the season and either
// leaves or reads only, writing nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

#include "app/ProgramFixture.h"
#include "database/LedgerFile.h"
#include "support/LedgerRecords.h"
#include "support/SeasonFixture.h"
#include "support/SeasonGames.h"

namespace gs {
namespace {

using namespace gs::test;

// Runs two Program objects inside one process against one temporary season. The first takes the
// season in Startup and holds it for as long as the test keeps it running, so it must start before
// the second, whose keys are queued before it is started. Since both share a process, the pid
// shown for the holder is the test's own. The season is seeded with a game and an ungraded bet on
// it, so a data entry would have both a result and a grading to write. Snapshots map file names to
// contents and are taken after the first program has started, so its own startup files do not
// count as changes.
struct SeasonWritersTest : ::testing::Test {
  SeasonWritersTest() {
    WriteMinimalSeason(dir.path());
    const GameRecord week1 = MakeGame(1, 2, 1, -70);
    WriteGames(dir.path(), {{1, {week1}}, {2, {week1}}});
    BetsFile bets;
    EXPECT_TRUE(bets.OpenIn(dir.path()));
    EXPECT_NE(bets.Append(
                  MakeBet(BetType::Side, BetSide::Visitor, 2, 1, 70, 25, BetResult::NotGraded, 1)),
              0);
  }
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
  }
  // The program that holds the season while a test runs a second one.
  std::string HolderPrefix() const { return "gridsage, pid " + std::to_string(::getpid()); }

  TempDir dir;
};

TEST_F(SeasonWritersTest, ASecondProgramIsToldWhoHoldsTheSeasonAndMayLeave) {
  Program first(dir.path());
  ASSERT_TRUE(first.app.Startup(""));
  const auto before = Snapshot();
  Program second(dir.path());
  second.term.Type("x").Type("n");  // only Y and N answer
  second.Run();
  ASSERT_FALSE(second.scriptEnded);
  EXPECT_EQ(second.status, std::optional<int>(1));
  EXPECT_EQ(Row(second.con, 16, 7, 30), "This Season Is In Use By");
  // Columns are inclusive and start at 7, so n characters end at column 6 + n: "gridsage, pid
  // 1234" has 18 and fills 7 to 24.
  EXPECT_EQ(Row(second.con, 17, 7, 6 + static_cast<int>(HolderPrefix().size())), HolderPrefix());
  EXPECT_EQ(Row(second.con, 18, 7, 41), "Open It Read-Only (Y) Or Leave (N)?");
  EXPECT_EQ(second.term.KeptRows(), std::make_pair(15, 19));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SeasonWritersTest, ASecondProgramReadOnlySaysSoInsteadOfWritingAnEntry) {
  Program first(dir.path());
  ASSERT_TRUE(first.app.Startup(""));
  const auto before = Snapshot();
  Program second(dir.path());
  std::vector<std::string> notices;
  // The notice gives way to later screens, so it is caught during the run; a row seen again at the
  // next wait is not added twice.
  second.term.onWait = [&] {
    const std::string row = Row(second.con, 12, 1, 80);
    if (row.find("Read-Only") != std::string::npos && (notices.empty() || notices.back() != row))
      notices.push_back(row);
  };
  second.term.Type("y");
  second.term.Alt('D').Press("\r").Press("\r").Press("\r");  // Data Entry, team 1, week 1
  second.term.Type("180\r150\r120\r200\r24\r17\r1\r2\r").Type("y");
  second.term.Type(" ");  // the notice waits for a key
  second.term.Extended(Key::F10).Type("y");
  second.Run();
  ASSERT_EQ(second.status, std::optional<int>(0));
  EXPECT_TRUE(second.season().readOnly);
  // One refused entry gives one notice, not one each for the game and the grading.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("Read-Only (" + HolderPrefix() + "): Not Written!"), std::string::npos)
      << notices[0];
  // Neither the game nor its grading nor CONFIG.DAT, and the first program holds on.
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SeasonWritersTest, ReadOnlyTheSettingsAreNotSavedAndTheUserIsToldSoWhenTheyChanged) {
  Program first(dir.path());
  ASSERT_TRUE(first.app.Startup(""));
  const std::string config = ReadFile(dir / "CONFIG.DAT");
  for (const bool changed : {false, true}) {
    Program second(dir.path());
    second.term.Type("y");
    ASSERT_TRUE(second.app.Startup(""));
    ASSERT_TRUE(second.season().readOnly);
    if (changed) second.season().settings.Vigorish = 50;
    // ExitProgram reports its status by throwing; -1 would remain if it returned normally.
    int status = -1;
    try {
      second.app.ExitProgram();
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
    EXPECT_EQ(status, 0) << changed;
    EXPECT_EQ(ReadFile(dir / "CONFIG.DAT"), config) << changed;  // the holder's to write
    const std::string note = "Settings not saved: the season was open read-only.";
    // Comparing with the flag checks both passes: the note must appear after a change and be
    // absent without one.
    EXPECT_EQ(Row(second.con, 24, 1, static_cast<int>(note.size())) == note, changed);
    EXPECT_EQ(second.term.KeptRows() == std::make_pair(24, 24), changed);
  }
}

TEST_F(SeasonWritersTest, TheSeasonIsLetGoOfWhenTheProgramEnds) {
  {
    Program first(dir.path());
    first.term.Extended(Key::F10).Type("y");
    first.Run();
    ASSERT_EQ(first.status, std::optional<int>(0));
    // Checked while the first object still exists, so the exit sequence itself must have removed
    // the lock, not the destructor.
    EXPECT_FALSE(std::filesystem::exists(dir / "GSG.LCK"));
  }
  Program second(dir.path());
  // No key is queued, so a question about a holder would go unanswered here.
  ASSERT_TRUE(second.app.Startup(""));
  EXPECT_FALSE(second.season().readOnly);
}

}  // namespace
}  // namespace gs
