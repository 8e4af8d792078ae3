/*
 * Checks how a season is described, stored and recognised. SeasonFacts holds the numbers from
 * which file names and week labels are worked out, the encoder and decoder turn it into records of
 * 20 bytes and back, and FindSeason decides from the files in a folder which season it holds. The
 * folder tests depend on the other two parts: they store encoded facts as GSG_SEAS.DAT and expect
 * file names that follow from the year.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/SeasonFacts.h"
#include "core/SeasonFactsFile.h"
#include "core/SeasonFind.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

// A sample that differs from 1996 where it matters: its 16 weeks are labelled from 0, so the
// labels run from 0 to 15, and its eleven conferences set the size of the encoded file.
SeasonFacts Season2021() {
  SeasonFacts facts;
  facts.year = 2021;
  facts.trackedTeams = 130;
  facts.otherTeams = 113;
  facts.weeks = 16;
  facts.firstWeek = 0;
  facts.postseasonGames = 45;
  facts.conferences = {
      "American Athletic", "Atlantic Coast", "Big 12",        "Big Ten", "Conference USA",
      "FBS Independents",  "Mid-American",   "Mountain West", "Pac-12",  "SEC",
      "Sun Belt"};
  facts.hasFactsFile = true;
  return facts;
}

TEST(SeasonFactsTest, FileNamesFollowTheYearAndThePreviousYear) {
  struct Case {
    int year;
    const char* teams;
    const char* stats;
    const char* bets;
  };
  // Only the stats file bears the year before. For 2000 that crosses the century: 99 beside 00.
  for (const Case& c : {Case{1996, "TEAMS96C.DAT", "STATS95C.DAT", "BETS96C.DAT"},
                        Case{2021, "TEAMS21C.DAT", "STATS20C.DAT", "BETS21C.DAT"},
                        Case{2000, "TEAMS00C.DAT", "STATS99C.DAT", "BETS00C.DAT"}}) {
    const SeasonFileNames names = FileNamesOf(c.year);
    EXPECT_EQ(names.teams, c.teams) << c.year;
    EXPECT_EQ(names.stats, c.stats) << c.year;
    EXPECT_EQ(names.bets, c.bets) << c.year;
  }
  EXPECT_EQ(FileNamesOf(Season1996()).schedule, "SCHED96C.DAT");
}

TEST(SeasonFactsTest, WeekNumbersOfASeasonWithAWeekZero) {
  const SeasonFacts facts = Season2021();
  EXPECT_EQ(facts.WeekLabel(1), 0);
  EXPECT_EQ(facts.WeekLabel(16), 15);
  EXPECT_EQ(facts.WeekOfLabel(0), 1);
  // Weeks count from 1 whatever their labels, which leaves 0 free to mean that no week has this
  // label. Label 16 would be week 17, one more than the season has.
  EXPECT_EQ(facts.WeekOfLabel(16), 0);
  EXPECT_EQ(facts.BowlWeek(), 17);
  EXPECT_EQ(Season1996().WeekOfLabel(0), 0);
  EXPECT_EQ(Season1996().WeekLabel(15), 15);
}

TEST(SeasonFactsTest, FileRoundTripsAndRefusesWhatItCannotHold) {
  const SeasonFacts facts = Season2021();
  const std::string bytes = EncodeSeasonFacts(facts);
  // One record for the numbers and one for each of the eleven conferences: 12 times 20 is 240
  // bytes.
  ASSERT_EQ(bytes.size(), 20u * 12);
  auto decoded = DecodeSeasonFacts(bytes);
  // The text after << is evaluated only if the check fails, so std::get does not throw when facts
  // are held.
  ASSERT_TRUE(std::holds_alternative<SeasonFacts>(decoded)) << std::get<std::string>(decoded);
  EXPECT_EQ(std::get<SeasonFacts>(decoded), facts);

  auto problemOf = [](std::string b) {
    auto d = DecodeSeasonFacts(b);
    return std::holds_alternative<std::string>(d) ? std::get<std::string>(d) : "";
  };
  SeasonFacts tooMany = facts;
  // The encoder writes 170 without complaint; it is the decoder that refuses it.
  tooMany.trackedTeams = 170;
  EXPECT_EQ(problemOf(EncodeSeasonFacts(tooMany)), "record 1: 170 tracked teams, 1..160 allowed");
  EXPECT_EQ(problemOf(bytes.substr(0, 230)),
            "record 1: 11 conferences make 240 bytes, the file has 230");
  EXPECT_EQ(problemOf(bytes.substr(0, 7)), "record 1: 7 bytes, a whole record is 20");
  std::string unnamed = bytes;
  // Bytes 60 to 79 are record 4. Record 1 holds the numbers, so conference 3 is in record 4.
  unnamed.replace(60, 20, std::string(20, ' '));
  EXPECT_EQ(problemOf(unnamed), "record 4: conference 3 has no name");
  std::string version = bytes;
  version[0] = 2;
  EXPECT_EQ(problemOf(version), "record 1: layout version 2, this program reads 1");
}

class SeasonFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the tests apart. A later run can get the same path, so whatever an
    // earlier one left there is removed first.
    dir_ = fs::temp_directory_path() /
           ("gs-find-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Put(const std::string& name, const std::string& bytes = "x") {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before FindSeason looks.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  fs::path dir_;
};

TEST_F(SeasonFindTest, TheFolderTellsItsSeason) {
  Put("TEAMS96C.DAT");
  Put("SCHED96C.DAT");
  Put("STATS95C.DAT");
  SeasonFound found = FindSeason(dir_);
  ASSERT_TRUE(found.Found()) << found.message;
  EXPECT_EQ(found.facts, Season1996());

  // A single file of another year is enough to make the folder ambiguous, even beside a complete
  // 1996 set.
  Put("PICKS21C.DAT");
  found = FindSeason(dir_);
  EXPECT_EQ(found.outcome, SeasonFound::Outcome::TwoSeasons);
  EXPECT_EQ(found.message,
            dir_.string() + " holds files of two seasons: SCHED96C.DAT (1996) and PICKS21C.DAT");
}

TEST_F(SeasonFindTest, ASeasonFileNamesTheOtherFiles) {
  // The facts file settles the year but does not make a season by itself: the teams, schedule and
  // stats files must be there too.
  Put("GSG_SEAS.DAT", EncodeSeasonFacts(Season2021()));
  SeasonFound found = FindSeason(dir_);
  EXPECT_EQ(found.outcome, SeasonFound::Outcome::NoSeason);
  EXPECT_EQ(found.message, "No season in " + dir_.string() +
                               ": looked for TEAMS21C.DAT, SCHED21C.DAT and STATS20C.DAT");
  Put("TEAMS21C.DAT");
  Put("SCHED21C.DAT");
  Put("STATS20C.DAT");
  found = FindSeason(dir_);
  ASSERT_TRUE(found.Found()) << found.message;
  EXPECT_EQ(found.facts, Season2021());
  // Stats of 95 belong to the 1996 season, so this file contradicts the 2021 facts.
  Put("STATS95C.DAT");
  EXPECT_EQ(FindSeason(dir_).message,
            dir_.string() + " holds files of two seasons: GSG_SEAS.DAT (2021) and STATS95C.DAT");
}

TEST_F(SeasonFindTest, AnEmptyFolderOrAnotherYearWithoutItsSeasonFile) {
  EXPECT_EQ(FindSeason(dir_).message,
            "No season in " + dir_.string() +
                ": looked for GSG_SEAS.DAT, or TEAMS96C.DAT, SCHED96C.DAT and STATS95C.DAT");
  // Without a facts file only the 1996 names are looked for; a file of another year is mentioned
  // but not accepted.
  Put("SCHED21C.DAT");
  EXPECT_EQ(FindSeason(dir_).message,
            "No season in " + dir_.string() +
                ": looked for GSG_SEAS.DAT, or TEAMS96C.DAT, SCHED96C.DAT and STATS95C.DAT "
                "(SCHED21C.DAT is of a season without its GSG_SEAS.DAT)");
  // A facts file that cannot be decoded is reported with the decoder's own message behind its
  // name.
  Put("GSG_SEAS.DAT", "short");
  EXPECT_EQ(FindSeason(dir_).message, "GSG_SEAS.DAT: record 1: 5 bytes, a whole record is 20");
}

}  // namespace
}  // namespace gs
