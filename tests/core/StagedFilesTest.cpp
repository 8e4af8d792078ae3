#include <gtest/gtest.h>

#include "core/StagedFiles.h"
#include "core/WholeFile.h"
#include "support/DiskSyncs.h"
#include "support/Screen.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

int StagingFolders(const fs::path& dir) {
  int found = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    found += entry.path().filename().string().starts_with(".gridsage-data-") ? 1 : 0;
  return found;
}

// Interrupts that note each call; caught from the given call of Caught() on.
struct NotedInterrupts : StagingInterrupts {
  int caughtFrom = 0;  // 0: never
  mutable int asked = 0;
  mutable int ended = 0;
  int opened = 0, closed = 0;
  void Opened() override { ++opened; }
  void Closed() override { ++closed; }
  bool Caught() const override { return caughtFrom > 0 && ++asked >= caughtFrom; }
  void End() const override { ++ended; }
};

TEST(CoreStagedFiles, WithoutInterruptsTheSetIsPutInPlaceWhole) {
  TempDir dir;
  WriteFile(dir / "a", "old-a");
  {
    StagedFiles staged(dir.path());
    ASSERT_TRUE(staged.Write("a", std::string_view("new-a")));
    ASSERT_TRUE(staged.Write("b", std::string_view("new-b")));
    EXPECT_EQ(ReadFile(dir / "a"), "old-a");
    EXPECT_FALSE(fs::exists(dir / "b"));
    ASSERT_TRUE(staged.Commit());
  }
  EXPECT_EQ(ReadFile(dir / "a"), "new-a");
  EXPECT_EQ(ReadFile(dir / "b"), "new-b");
  EXPECT_EQ(StagingFolders(dir.path()), 0);
}

// Every staged file is on the disk before any takes its place, the marker that the commit
// goes by too, and the folder with its new names before the set is reported in place; so
// is a file replaced whole, and the folder that holds it.
TEST(CoreStagedFiles, EverythingIsFlushedBeforeItIsReportedInPlace) {
  TempDir dir;
  const fs::path folder = fs::canonical(dir.path());
  test::DiskSyncs syncs;
  fs::path staging;
  {
    StagedFiles staged(folder);
    staging = staged.staging();
    ASSERT_TRUE(staged.Write("a", std::string_view("new-a")));
    ASSERT_TRUE(staged.Write("b", std::string_view("new-b")));
    ASSERT_TRUE(staged.Commit());
  }
  const std::vector<std::string>& flushed = syncs.paths();
  auto at = [&](const fs::path& p) {
    return std::find(flushed.begin(), flushed.end(), p.string()) - flushed.begin();
  };
  const auto count = static_cast<std::ptrdiff_t>(flushed.size());
  EXPECT_LT(at(staging / "a"), count) << "a, before it was moved";
  EXPECT_LT(at(staging / "b"), count) << "b, before it was moved";
  EXPECT_LT(at(staging / ".commit.new"), count) << "the commit marker";
  ASSERT_FALSE(flushed.empty());
  EXPECT_EQ(flushed.back(), folder.string()) << "the folder, last";

  syncs.Clear();
  ASSERT_TRUE(ReplaceWholeFile(folder / "c", "whole"));
  ASSERT_FALSE(flushed.empty());
  EXPECT_EQ(flushed.back(), folder.string()) << "the folder after the rename";
}

// An interrupt noted before a write: the staging folder is removed before the run is ended,
// and nothing reaches the folder.
TEST(CoreStagedFiles, AnInterruptRemovesTheStagingFolderBeforeTheRunEnds) {
  TempDir dir;
  WriteFile(dir / "a", "old-a");
  NotedInterrupts interrupts;
  interrupts.caughtFrom = 2;  // the constructor asks once, the write next
  {
    StagedFiles staged(dir.path(), interrupts);
    EXPECT_EQ(interrupts.opened, 1);
    EXPECT_TRUE(staged.ok());
    EXPECT_FALSE(staged.Write("a", std::string_view("new-a")));
    EXPECT_EQ(interrupts.ended, 1);
    EXPECT_FALSE(staged.ok());
    EXPECT_EQ(StagingFolders(dir.path()), 0);
    EXPECT_FALSE(staged.Commit());
  }
  EXPECT_EQ(interrupts.closed, 1);
  EXPECT_EQ(ReadFile(dir / "a"), "old-a");
}

}  // namespace
}  // namespace gs
