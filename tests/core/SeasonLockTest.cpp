#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "core/SeasonLock.h"
#include "support/Screen.h"

namespace gs {
namespace {

using test::ReadFile;
using test::TempDir;

// A child process that takes the lock of folder and then waits to be killed; the lock is
// taken once Start returns.
struct LockingChild {
  pid_t pid = -1;
  void Start(const std::filesystem::path& folder, const char* who) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      SeasonLock lock = SeasonLock::Take(folder, who);
      const char byte = lock.taken() ? 'y' : 'n';
      if (::write(ready[1], &byte, 1) != 1) std::_Exit(2);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(byte, 'y');
  }
  void Kill(int signal) {
    ::kill(pid, signal);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }
  ~LockingChild() {
    if (pid > 0) Kill(SIGKILL);
  }
};

TEST(SeasonLock, ASecondWriterIsToldWhoHoldsTheFolderUntilItLetsGo) {
  TempDir dir;
  SeasonLock first = SeasonLock::Take(dir.path(), "gridsage");
  ASSERT_TRUE(first.taken());
  const std::string line = ReadFile(dir / kSeasonLockFileName);
  EXPECT_TRUE(
      std::regex_match(line, std::regex("gridsage, pid " + std::to_string(::getpid()) +
                                        ", since \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n")))
      << line;

  SeasonLock second = SeasonLock::Take(dir.path(), "gridsage-data import results");
  EXPECT_FALSE(second.taken());
  EXPECT_TRUE(second.busy());
  EXPECT_EQ(second.holder() + "\n", line);
  EXPECT_EQ(SeasonLockRefusal(second), "in use by " + first.holder());
  EXPECT_EQ(ReadFile(dir / kSeasonLockFileName), line);  // the refused writer changed nothing

  first.Release();
  EXPECT_FALSE(std::filesystem::exists(dir / kSeasonLockFileName));  // the folder as before
  SeasonLock third = SeasonLock::Take(dir.path(), "gridsage-data import results");
  EXPECT_TRUE(third.taken());
}

TEST(SeasonLock, AHolderInAnotherProcessIsNamedAndItsDeathLetsGoOfTheFolder) {
  for (int signal : {SIGKILL, SIGTERM}) {
    TempDir dir;
    LockingChild child;
    child.Start(dir.path(), "gridsage-data import lines");
    SeasonLock refused = SeasonLock::Take(dir.path(), "gridsage");
    ASSERT_TRUE(refused.busy()) << signal;
    EXPECT_EQ(refused.holder().substr(0, refused.holder().find(", since")),
              "gridsage-data import lines, pid " + std::to_string(child.pid))
        << signal;
    // However the holder ends, kill -9 included, the kernel lets go of its lock; a line it
    // could not remove names a process that no longer runs and is taken over.
    child.Kill(signal);
    SeasonLock next = SeasonLock::Take(dir.path(), "gridsage");
    ASSERT_TRUE(next.taken()) << signal;
    EXPECT_EQ(ReadFile(dir / kSeasonLockFileName), next.holder() + "\n") << signal;
  }
}

TEST(SeasonLock, AFileThatNamesNoRunningHolderIsNotBelievedWhileTheLockIsBusy) {
  // The holder line is written just after the lock is taken: a writer refused in between
  // finds the line of a holder killed before (or none) and must not name that one.
  TempDir dir;
  test::WriteFile(dir / kSeasonLockFileName, "gridsage, pid 999999999, since 1996-09-07\n");
  FileLock bare = FileLock::Take(dir / kSeasonLockFileName, FileLock::Target::File);
  ASSERT_TRUE(bare.held());
  SeasonLock refused = SeasonLock::Take(dir.path(), "gridsage");
  EXPECT_TRUE(refused.busy());
  EXPECT_EQ(refused.holder(), "another program");
}

TEST(SeasonLock, TheHeldFileGoesWhenTheHolderEndsByASignalItCatches) {
  TempDir dir;
  LockingChild child;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  child.pid = ::fork();
  ASSERT_GE(child.pid, 0);
  if (child.pid == 0) {
    struct sigaction action {};
    action.sa_handler = [](int signal) {
      RemoveHeldSeasonLockFile();
      ::signal(signal, SIG_DFL);
      ::raise(signal);
    };
    sigaction(SIGTERM, &action, nullptr);
    SeasonLock lock = SeasonLock::Take(dir.path(), "gridsage-data build");
    if (::write(ready[1], "y", 1) != 1) std::_Exit(2);
    for (;;) ::pause();
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ASSERT_TRUE(std::filesystem::exists(dir / kSeasonLockFileName));
  child.Kill(SIGTERM);
  EXPECT_FALSE(std::filesystem::exists(dir / kSeasonLockFileName));
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(SeasonLock, AStagingFolderAndASeasonFolderLockAlike) {
  // Both are flock(2) locks through FileLock: a folder held by one open is busy to another.
  TempDir dir;
  FileLock folder = FileLock::Take(dir.path(), FileLock::Target::Folder);
  ASSERT_TRUE(folder.held());
  EXPECT_EQ(FileLock::Take(dir.path(), FileLock::Target::Folder).outcome(),
            FileLock::Outcome::Busy);
  EXPECT_EQ(FileLock::Take(dir / "missing" / "x", FileLock::Target::File).outcome(),
            FileLock::Outcome::Failed);
}

}  // namespace
}  // namespace gs
