/*
 * Runs the Files class on real files inside a temporary folder. The fixture makes that folder
 * first and then a Files object on its path, so a test can put bytes on disk with the support
 * helpers and look at them through Files, or the other way round. Reading goes by number: FileOpen
 * gives a handle, the other calls take it, and FileClose ends it. Failure is told by the return
 * value, not by an exception.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "console/Files.h"
#include "support/Screen.h"

namespace gs {
namespace {

struct FilesTest : ::testing::Test {
  test::TempDir dir;
  Files files{dir.path()};
};

TEST_F(FilesTest, ReadLineSplitsAtCarriageReturnAndSkipsTheNextByte) {
  // Every list ends with an empty string, so one read at the end of the file is checked too. With
  // the limit of 512, the 600 x's come back as 512 and then 88.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"crlf", "A\r\nB\r\n", {"A", "B", ""}},
      {"no final line end", "first\r\nlast", {"first", "last", ""}},
      {"end-of-file mark", "one\r\ntwo\x1a", {"one", "two", ""}},
      {"long line",
       std::string(600, 'x') + "\r\n",
       {std::string(512, 'x'), std::string(88, 'x'), ""}},
      {"empty file", "", {""}},
  };
  for (const Case& c : cases) {
    test::WriteFile(dir / "T.TXT", c.bytes);
    int h = files.FileOpen("T.TXT");
    ASSERT_GE(h, 5) << c.name;
    for (const std::string& want : c.lines) EXPECT_EQ(files.FileReadLine(h, 512), want) << c.name;
    files.FileClose(h);
  }
}

TEST_F(FilesTest, AHandleStillOpenIsNeverGivenOutAgain) {
  // A file held open for the whole run (as the settings file is) keeps its handle however
  // many other files are opened and closed meanwhile: the handle numbers wrap at 32767.
  test::WriteFile(dir / "HELD.DAT", "held");
  test::WriteFile(dir / "OTHER.DAT", "other");
  const int held = files.FileOpen("HELD.DAT");
  ASSERT_GE(held, 5);
  // Between 5 and 32767 there are 32763 numbers, so 33000 rounds are more than enough to use them
  // up once and come past the held one.
  for (int k = 0; k < 33000; ++k) {
    const int h = files.FileOpen("OTHER.DAT");
    ASSERT_GE(h, 5) << k;
    ASSERT_LE(h, 32767) << k;
    ASSERT_NE(h, held) << k;
    files.FileClose(h);
  }
  char bytes[4] = {};
  ASSERT_TRUE(files.FileRead(held, bytes, 4));
  EXPECT_EQ(std::string(bytes, 4), "held");
  EXPECT_EQ(files.OpenCount(), 1);
}

TEST_F(FilesTest, ExistsMatchesFilesAndPatternsButNotDirectories) {
  test::WriteFile(dir / "SCHED96C.DAT", "x");
  std::filesystem::create_directory(dir / "FOLDER");
  EXPECT_EQ(files.FileExists("SCHED96C.DAT"), -1);
  EXPECT_EQ(files.FileExists("SCHED*.DAT"), -1);
  EXPECT_EQ(files.FileExists("SCHED96?.DAT"), -1);
  EXPECT_EQ(files.FileExists("STATS95C.DAT"), 0);
  EXPECT_EQ(files.FileExists("FOLDER"), 0);
  EXPECT_EQ(files.FileExists(""), 0);
  EXPECT_EQ(files.FileExists(std::string(65, 'A')), 0);
}

TEST_F(FilesTest, DiskWritableLeavesNoFileAndKeepsAnExistingScratchFile) {
  EXPECT_EQ(files.DiskWritable(), -1);
  EXPECT_FALSE(std::filesystem::exists(dir / "LIKE-WOW.MAN"));
  test::WriteFile(dir / "LIKE-WOW.MAN", "keep me");
  EXPECT_EQ(files.DiskWritable(), -1);
  EXPECT_EQ(test::ReadFile(dir / "LIKE-WOW.MAN"), "keep me");
  // One entry means that nothing was left under another name either: only the file kept above is
  // there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(FilesTest, DiskWritableFailsWhereNothingCanBeCreated) {
  Files gone(dir / "no-such-folder");
  EXPECT_EQ(gone.DiskWritable(), 0);
  if (::geteuid() != 0) {  // root may write into a read-only folder
    ::chmod(dir.path().c_str(), 0555);
    // An EXPECT that fails does not leave the test, so the folder's mode is put back below in
    // either case; entries of a folder left read-only could not be removed.
    EXPECT_EQ(files.DiskWritable(), 0);
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_FALSE(std::filesystem::exists(dir / "LIKE-WOW.MAN"));
  }
}

TEST_F(FilesTest, HandlesReadSeekSizeAndClose) {
  test::WriteFile(dir / "D.DAT", "0123456789");
  EXPECT_EQ(files.FileOpen("MISSING.DAT"), -1);
  int h = files.FileOpen("D.DAT");
  ASSERT_GE(h, 5);
  EXPECT_EQ(files.FileSize(h), 10);
  char buf[4] = {};
  EXPECT_TRUE(files.FileSeek(h, 6));
  EXPECT_TRUE(files.FileRead(h, buf, 4));
  EXPECT_EQ(std::string(buf, 4), "6789");
  EXPECT_TRUE(files.FileSeek(h, 8));
  char partial[4] = {'?', '?', '?', '?'};
  // Two of the ten bytes follow position 8: the read fails as a whole, yet those two are stored in
  // the buffer.
  EXPECT_FALSE(files.FileRead(h, partial, 4));  // fewer bytes left than asked for
  EXPECT_EQ(std::string(partial, 2), "89");
  EXPECT_FALSE(files.FileRead(h, partial, 0));
  EXPECT_FALSE(files.FileSeek(0, 1));
  EXPECT_EQ(files.FileSize(h), 10);
  files.FileClose(h);
  EXPECT_EQ(files.FileSize(h), -1);
  files.FileClose(2);  // a standard device: never closed
  EXPECT_EQ(files.OpenCount(), 0);
}

}  // namespace
}  // namespace gs
