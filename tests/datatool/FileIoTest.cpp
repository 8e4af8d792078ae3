/*
 * Checks that a set of files is replaced as a whole or not at all, also when the run is killed or
 * interrupted. StagedFiles gathers new files in a hidden folder inside the target folder and
 * Commit() moves them into place; RecoverStagedFiles() deals with what a killed run left. The
 * tests with a folder start from files a and b with c absent, so that both replacing and adding
 * can be covered, and compare Contents() and StagingFolders() afterwards.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "database/GameFileFixture.h"
#include "datatool/FileIo.h"
#include "datatool/Interrupts.h"

namespace gs::datatool {
namespace {

namespace fs = std::filesystem;
using gs::test::ReadFile;
using gs::test::TempDir;
using gs::test::WriteFile;

std::vector<std::string> StagingFolders(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".gridsage-data-")) found.push_back(name);
  }
  return found;
}

// The folder's files a, b and c, "-" for one that is not there.
std::string Contents(const fs::path& dir) {
  std::string text;
  for (const char* name : {"a", "b", "c"})
    text += fs::is_regular_file(dir / name) ? ReadFile(dir / name) + " " : std::string("- ");
  return text;
}

void WriteOldSet(const fs::path& dir) {
  fs::create_directories(dir);
  WriteFile(dir / "a", "old-a");
  WriteFile(dir / "b", "old-b");
}

TEST(StagedFiles, CommitMovesTheWholeSetAndLeavesNoStagingFolder) {
  TempDir dir;
  WriteOldSet(dir.path());
  {
    StagedFiles staged(dir.path());
    ASSERT_TRUE(staged.ok());
    ASSERT_TRUE(staged.Write("a", std::string_view("new-a")));
    ASSERT_TRUE(staged.Write("b", std::string_view("new-b")));
    ASSERT_TRUE(staged.Write("c", std::string_view("new-c")));
    EXPECT_EQ(Contents(dir.path()), "old-a old-b - ");
    ASSERT_TRUE(staged.Commit());
  }
  EXPECT_EQ(Contents(dir.path()), "new-a new-b new-c ");
  EXPECT_EQ(StagingFolders(dir.path()), std::vector<std::string>{});
}

TEST(StagedFiles, ARenameThatFailsPartWayPutsBackWhatWasMoved) {
  TempDir dir;
  WriteOldSet(dir.path());
  fs::create_directories(dir / "d" / "in-the-way");  // a file cannot replace a folder
  {
    StagedFiles staged(dir.path());
    ASSERT_TRUE(staged.Write("a", std::string_view("new-a")));
    ASSERT_TRUE(staged.Write("c", std::string_view("new-c")));  // replaces nothing
    // If the moves follow the order of writing, a and c are already in place when d fails, so the
    // undoing has to restore a from its backup and delete c.
    ASSERT_TRUE(staged.Write("d", std::string_view("new-d")));
    ASSERT_TRUE(staged.Write("b", std::string_view("new-b")));
    EXPECT_FALSE(staged.Commit());
    // Checked while the StagedFiles object is still alive: Commit() itself must undo the moves,
    // not the destructor.
    EXPECT_EQ(Contents(dir.path()), "old-a old-b - ");
  }
  EXPECT_EQ(Contents(dir.path()), "old-a old-b - ");
  EXPECT_TRUE(fs::is_directory(dir / "d" / "in-the-way"));
  EXPECT_EQ(StagingFolders(dir.path()), std::vector<std::string>{});
}

// A run killed during its commit leaves its staging folder as the commit had made it: the
// new files staged, backups of those they replace, the list, and maybe the moves begun.
struct KilledRun {
  const char* what;
  bool listed;       // ".commit" was written
  int moved;         // of a, b, c in that order
  bool rollingBack;  // ".rollback" was written and the first `restored` put back
  int restored;
  const char* afterwards;  // the folder once the next run recovered it
};

void LeaveKilledRun(const fs::path& dir, const KilledRun& run) {
  const fs::path staging = dir / ".gridsage-data-Ab12Cd";
  fs::create_directories(staging);
  const char* names[] = {"a", "b", "c"};
  for (const char* name : names) WriteFile(staging / name, std::string("new-") + name);
  // A hard link gives the old contents a second name, so they survive when the rename below
  // replaces the first. The links must be made before the moves.
  fs::create_hard_link(dir / "a", staging / "a.old");
  fs::create_hard_link(dir / "b", staging / "b.old");
  // R marks a file that replaces an old one, N one that is new; undoing an N file means deleting
  // it.
  if (run.listed) WriteFile(staging / ".commit", "R a\nR b\nN c\n");
  for (int k = 0; k < run.moved; ++k) fs::rename(staging / names[k], dir / names[k]);
  if (run.rollingBack) WriteFile(staging / ".rollback", "");
  for (int k = 0; k < run.restored; ++k) {
    if (k < 2) fs::rename(staging / (std::string(names[k]) + ".old"), dir / names[k]);
    else fs::remove(dir / names[k]);
  }
}

TEST(StagedFiles, TheNextRunFinishesOrUndoesAKilledCommit) {
  // Without the list the staged files are dropped; with it the commit is finished, unless
  // .rollback is there, which means it must be undone. In the half-way row a.old has already been
  // moved back, so recovery has to cope with a missing backup.
  const KilledRun runs[] = {
      {"killed while staging", false, 0, false, 0, "old-a old-b - "},
      {"killed after the list", true, 0, false, 0, "new-a new-b new-c "},
      {"killed after one move", true, 1, false, 0, "new-a new-b new-c "},
      {"killed after two moves", true, 2, false, 0, "new-a new-b new-c "},
      {"killed after every move", true, 3, false, 0, "new-a new-b new-c "},
      {"killed as the undoing began", true, 2, true, 0, "old-a old-b - "},
      {"killed half-way through undoing", true, 3, true, 1, "old-a old-b - "},
      {"killed once undone", true, 3, true, 3, "old-a old-b - "},
  };
  for (const KilledRun& run : runs) {
    TempDir dir;
    WriteOldSet(dir.path());
    LeaveKilledRun(dir.path(), run);
    RecoverStagedFiles(dir.path());
    EXPECT_EQ(Contents(dir.path()), run.afterwards) << run.what;
    EXPECT_EQ(StagingFolders(dir.path()), std::vector<std::string>{}) << run.what;
  }
}

TEST(StagedFiles, AStagingFolderOfARunningToolIsLeftAlone) {
  TempDir dir;
  WriteOldSet(dir.path());
  StagedFiles running(dir.path());
  ASSERT_TRUE(running.Write("a", std::string_view("new-a")));
  // The folder belongs to a live StagedFiles, so recovery must leave it usable: the Commit() below
  // still has to succeed.
  RecoverStagedFiles(dir.path());
  EXPECT_EQ(StagingFolders(dir.path()).size(), 1u);
  ASSERT_TRUE(running.Commit());
  EXPECT_EQ(Contents(dir.path()), "new-a old-b - ");
}

TEST(StagedFilesDeathTest, AnInterruptWhileStagingRemovesTheFolderAndEndsTheRun) {
  // The threadsafe style runs the statement in a newly started process, so the handlers and the
  // signal do not touch the test run itself.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    TempDir dir;
    WriteOldSet(dir.path());
    // The process must end by the signal itself, not by an exit code; std::exit(0) is reached only
    // if the interrupt was lost, and then the test fails.
    EXPECT_EXIT(
        {
          CatchInterrupts();
          StagedFiles staged(dir.path());
          staged.Write("a", std::string_view("new-a"));
          std::raise(signal);  // noted: the staging folder is open
          staged.Write("b", std::string_view("new-b"));
          staged.Commit();
          std::exit(0);
        },
        ::testing::KilledBySignal(signal), "")
        << signal;
    EXPECT_EQ(Contents(dir.path()), "old-a old-b - ") << signal;
    EXPECT_EQ(StagingFolders(dir.path()), std::vector<std::string>{}) << signal;
  }
}

TEST(StagedFilesDeathTest, AnInterruptOutsideTheStagingEndsTheRunAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // With no staging folder open there is nothing to clean up, so the signal need not wait:
  // std::raise() must not return and let std::exit(0) run.
  EXPECT_EXIT(
      {
        CatchInterrupts();
        std::raise(SIGINT);
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
}  // namespace gs::datatool
