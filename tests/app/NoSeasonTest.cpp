/*
 * Checks what the program decides and says when it is started in a folder without a season. Empty
 * files in temporary folders stand in for real ones, so file names alone drive the first test. The
 * other two cover where the sample sources are looked for and the layout of the help text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/NoSeason.h"
#include "support/Screen.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

TEST(NoSeasonTest, AFolderHoldsNoSeasonWhenNoneOfTheStartUpFilesIsThere) {
  const struct {
    std::vector<std::string> files;
    bool noSeason;
  } cases[] = {
      {{}, true},
      {{"GSG.TXT", "PICKS96C.DAT", "CONFIG.DAT", "notes.txt"}, true},
      {{"SCHED96C.DAT"}, false},
      {{"STATS95C.DAT"}, false},
      {{"GSG.IDX"}, false},
      {{"GSG_OPN.DAT"}, false},
      {{"TEAMS96C.DAT", "GSG.TXT"}, false},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    std::string named;
    for (const std::string& f : c.files) {
      test::WriteFile(dir / f, "");
      named += f + " ";
    }
    EXPECT_EQ(HoldsNoSeason(dir.path()), c.noSeason) << named;
  }
}

TEST(NoSeasonTest, TheSampleSourcesOfAnInstalledProgramAreUnderItsPrefix) {
  test::TempDir prefix;
  fs::create_directories(prefix / "bin");
  // With no share folder under the prefix yet, the answer must still be a folder that really holds
  // teams.csv. Once the share folder exists it is returned even though it is empty.
  EXPECT_TRUE(fs::exists(SampleSourcesFor(prefix / "bin/gridsage") / "teams.csv"))
      << "not installed: the sources it was built from";
  fs::create_directories(prefix / "share/gridsage/sample");
  EXPECT_EQ(SampleSourcesFor(prefix / "bin/gridsage"), prefix / "share/gridsage/sample");
}

TEST(NoSeasonTest, TheTextFitsOneScreenAndGivesTheCommands) {
  const std::string text =
      NoSeasonText("/home/user/empty", "/usr/local/share/gridsage/sample", "/usr/local/bin");
  std::istringstream lines(text);
  int count = 0;
  // The size is in bytes, so the 80-column limit holds for ASCII text.
  for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_LE(count, 24);
  EXPECT_NE(text.find("(/home/user/empty)"), std::string::npos) << text;
  EXPECT_NE(text.find("\n    /usr/local/bin/gridsage-data build \\\n"
                      "        /usr/local/share/gridsage/sample ~/gridsage-season\n"
                      "    cd ~/gridsage-season\n"
                      "    /usr/local/bin/gridsage\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace gs
