/*
 * Checks that a file is replaced as a whole or not at all. The tests write through
 * ReplaceWholeFile, then compare both the content and the folder's list of names, so a temporary
 * file left behind fails them just as a damaged target does.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/WholeFile.h"
#include "support/ChildCheck.h"
#include "support/FileSizeLimit.h"
#include "support/Screen.h"

namespace gs {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

std::vector<std::string> Names(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceWholeFileTest, ReplacesOrCreatesTheFileWithItsMode) {
  TempDir dir;
  EXPECT_TRUE(ReplaceWholeFile(dir / "A.DAT", "first"));
  EXPECT_EQ(ReadFile(dir / "A.DAT"), "first");
  ::chmod((dir / "A.DAT").c_str(), 0640);
  EXPECT_TRUE(ReplaceWholeFile(dir / "A.DAT", "second, longer"));
  EXPECT_EQ(ReadFile(dir / "A.DAT"), "second, longer");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "A.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"A.DAT"});
}

TEST(ReplaceWholeFileTest, AWriteThatFailsKeepsTheOldFileWhole) {
  TempDir dir;
  WriteFile(dir / "A.DAT", "0123456789");
  {
    // Ten bytes are to be written and only four fit. The inner scope lifts the limit again before
    // the results are read.
    test::FileSizeLimit full(4);  // as a full disk: the new file cannot be written whole
    EXPECT_FALSE(ReplaceWholeFile(dir / "A.DAT", "abcdefghij"));
  }
  EXPECT_EQ(ReadFile(dir / "A.DAT"), "0123456789");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"A.DAT"});
}

TEST(ReplaceWholeFileTest, AReadOnlyFileOrFolderIsLeftAlone) {
  TempDir dir;
  WriteFile(dir / "A.DAT", "kept");
  test::OpenToEveryone(dir.path());
  ::chmod((dir / "A.DAT").c_str(), 0444);
  // Permission bits do not stop a privileged user, so the attempt is made in an unprivileged run.
  EXPECT_TRUE(test::RunsUnprivileged([&] { return !ReplaceWholeFile(dir / "A.DAT", "new"); }));
  EXPECT_EQ(ReadFile(dir / "A.DAT"), "kept");
  ::chmod(dir.path().c_str(), 0555);
  EXPECT_TRUE(test::RunsUnprivileged([&] { return !ReplaceWholeFile(dir / "B.DAT", "new"); }));
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"A.DAT"});
}

}  // namespace
}  // namespace gs
