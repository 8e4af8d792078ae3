// A result and its grading as one step: the program killed at each write of a data entry
// leaves a season that, once the program has started again, holds either none of the entry
// or all of it (the game and the grading of every bet and pick it decides).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "app/ProgramFixture.h"
#include "core/RecordFile.h"
#include "database/EntryJournal.h"
#include "database/LedgerFile.h"
#include "support/LedgerRecords.h"
#include "support/SeasonFixture.h"
#include "support/SeasonGames.h"

namespace gs {
namespace {

using namespace gs::test;

int gWrites = 0;
int gKillAt = 0;  // the write before which the process kills itself; 0 for none

void CountWrite() {
  if (++gWrites == gKillAt) ::raise(SIGKILL);
}

using Files = std::map<std::string, std::string>;

struct WholeEntryTest : ::testing::Test {
  // Team 1 plays team 2 at home in week 1: a side bet on the visitor, an under bet and the
  // program's pick of the home team, none graded yet.
  void WriteSeason(const std::filesystem::path& dir) {
    WriteMinimalSeason(dir);
    const GameRecord week1 = MakeGame(1, 2, 1, -70);
    WriteGames(dir, {{1, {week1}}, {2, {week1}}});
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(dir));
    ASSERT_NE(bets.Append(
                  MakeBet(BetType::Side, BetSide::Visitor, 2, 1, 70, 25, BetResult::NotGraded, 1)),
              0);
    ASSERT_NE(bets.Append(
                  MakeBet(BetType::Under, BetSide::Total, 1, 2, 455, 10, BetResult::NotGraded, 1)),
              0);
    PicksFile picks;
    ASSERT_TRUE(picks.OpenIn(dir));
    ASSERT_NE(picks.Append(MakePick(PickSide::Home, 1, 2, -70, 0, 0, 1)), 0);
  }
  // The files an entry changes (a digest of each, so that a failure reads well), and
  // whether the journal or the lock file is there.
  static Files State(const std::filesystem::path& dir) {
    Files files;
    for (const char* name : {"SCHED96C.DAT", "BETS96C.DAT", "PICKS96C.DAT"})
      files[name] = std::to_string(std::hash<std::string>{}(ReadFile(dir / name)));
    for (const char* name : {kEntryJournalFileName, "GSG.LCK"})
      if (std::filesystem::exists(dir / name)) files[name] = "there";
    return files;
  }
  // Data Entry, team 1, week 1, its figures and "Data Correct? Y".
  static void Enter(Program& p) {
    p.term.Alt('D').Press("\r").Press("\r").Press("\r");
    p.term.Type("180\r150\r120\r200\r24\r17\r1\r2\r").Type("y");
  }
};

TEST_F(WholeEntryTest, AKillAtAnyWriteOfAnEntryLeavesNoneOrAllOfItAfterTheNextStart) {
  TempDir start;
  WriteSeason(start.path());
  const Files before = State(start.path());

  // The entry run whole, its writes counted.
  TempDir whole;
  std::filesystem::copy(
      start.path(), whole.path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  gWrites = 0;
  gKillAt = 0;
  SetRecordWriteWatch(CountWrite);
  {
    Program p(whole.path());
    Enter(p);
    p.Run();
    ASSERT_TRUE(p.scriptEnded);
  }
  SetRecordWriteWatch(nullptr);
  const int writes = gWrites;
  const Files after = State(whole.path());
  ASSERT_NE(after, before);
  ASSERT_EQ(ReadBytes(whole / "BETS96C.DAT")[4], 2) << "the side bet graded a push";
  ASSERT_GE(writes, 4) << "the journal, the game, two bets and the pick";

  int none = 0, all = 0;
  for (int k = 1; k <= writes; ++k) {
    TempDir dir;
    std::filesystem::copy(start.path(), dir.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      gWrites = 0;
      gKillAt = k;
      SetRecordWriteWatch(CountWrite);
      Program p(dir.path());
      Enter(p);
      p.Run();
      std::_Exit(3);  // not killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write " << k;
    {
      Program next(dir.path());  // starts, finishes what the killed run left, and idles
      next.Run();
      ASSERT_TRUE(next.scriptEnded) << "write " << k;
    }
    const Files now = State(dir.path());
    if (now == before) {
      ++none;
      EXPECT_EQ(all, 0) << "write " << k << ": none of the entry after a later write had all";
    } else {
      EXPECT_EQ(now, after) << "write " << k;
      ++all;
    }
  }
  // Killed before the journal was written, nothing; killed after, the whole entry.
  EXPECT_GE(none, 1);
  EXPECT_GE(all, writes - none);
  EXPECT_GE(all, 3);
}

TEST_F(WholeEntryTest, AnEntryLeftRecordedIsFinishedByTheNextStartAndOnlyThen) {
  // The entry of the test above with its game written and its grading not begun: what a
  // kill between the two writes leaves.
  TempDir dir;
  WriteSeason(dir.path());
  ASSERT_TRUE(RecordEntry(dir.path(), {1, 1, {24, 120, 200, 1}, {17, 180, 150, 2}}));
  GameDatabase db(dir.path());
  GameRecord game = db.ReadGame(Season::CurrentSeason, 1);
  StoreView(game, 1, {24, 120, 200, 1}, {17, 180, 150, 2});
  ASSERT_TRUE(db.WriteGame(1, game));
  const std::string ungraded = ReadFile(dir / "BETS96C.DAT");
  {
    Program readOnly(dir.path());  // beside a holder, a program writes nothing
    SeasonLock holder = SeasonLock::Take(dir.path(), "gridsage-data update");
    readOnly.term.Type("y");
    readOnly.Run();
    EXPECT_EQ(ReadFile(dir / "BETS96C.DAT"), ungraded);
    EXPECT_TRUE(std::filesystem::exists(dir / kEntryJournalFileName));
  }
  Program next(dir.path());
  next.Run();
  EXPECT_FALSE(std::filesystem::exists(dir / kEntryJournalFileName));
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  EXPECT_EQ(bets.ReadAll()[0].result, BetResult::Push);  // 17 + 7 - 24
  EXPECT_EQ(bets.ReadAll()[1].result, BetResult::Won);   // 41 points, under 45.5
  PicksFile picks;
  ASSERT_TRUE(picks.OpenIn(dir.path()));
  EXPECT_EQ(picks.ReadAll()[0].teamScore, 24);
  EXPECT_EQ(picks.ReadAll()[0].otherScore, 17);
}

}  // namespace
}  // namespace gs
