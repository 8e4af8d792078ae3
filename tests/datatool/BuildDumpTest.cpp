/*
 * Tests the commands that build a season folder from CSV sources, check such a folder and dump it
 * back to sources. Most tests follow one path: write a small season's sources to a temporary
 * folder, build them, perhaps edit or damage a file, then check, dump or build again and compare
 * bytes. The status and the exact messages of a command count as much as its files, and a refused
 * run must not leave partial output. A few tests use the shipped tables or generated sample
 * seasons instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include "database/GameDatabase.h"
#include "database/GameFileFixture.h"
#include "datatool/Commands.h"
#include "datatool/SeasonBuild.h"
#include "datatool/SmallSeason.h"
#include "datatool/Sources.h"

namespace gs::datatool {
namespace {

using gs::test::Bytes;
using gs::test::ReadBytes;
using gs::test::ReadFile;
using gs::test::TempDir;

// The files that must come out byte for byte the same when a dump is built again. TOTALS.CSV and
// ALIASES.CSV are not among them.
const char* const kDataFiles[] = {"SCHED96C.DAT", "STATS95C.DAT", "TEAMS96C.DAT",
                                  "GSG.TXT",      "GSG.IDX",      "GSG_OPN.DAT"};
const char* const kTables[] = {"teams.csv", "opponents.csv", "home_field.csv",
                               "weeks.csv", "schedule.csv",  "previous_season.csv",
                               "bowls.csv", "totals.csv"};

// The path is derived from __FILE__, so the source tree must still be where it was compiled, and a
// relative __FILE__ also needs the matching working directory.
std::filesystem::path ShippedSources() {
  return std::filesystem::path(__FILE__).parent_path() / "../../data";
}

// An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling test runs
// on.
void WriteSmallSources(const std::filesystem::path& dir,
                       const SeasonData& data = testing::SmallSeason()) {
  Diagnostics d;
  ASSERT_TRUE(WriteSources(data, dir, SourceSet::All, d));
}

// Builds without force, so an output folder that already holds a season is refused. The messages
// replace what the string held before, which lets a test reuse one string for several builds.
int Build(const std::filesystem::path& source, const std::filesystem::path& out,
          std::string* messages = nullptr) {
  std::ostringstream err;
  const int status = BuildCommand(source, out, err);
  if (messages) *messages = err.str();
  return status;
}

// Returns the lines of the check's report that are not warnings, so an empty result means no
// errors, not that nothing was reported. The command's status is ignored here.
std::string CheckErrors(const std::filesystem::path& dir) {
  std::ostringstream report;
  CheckCommand(dir, report);
  std::string errors;
  std::istringstream lines(report.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.find(": warning: ") == std::string::npos) errors += line + "\n";
  }
  return errors;
}

// Uses EXPECT so that the loop goes on after a difference and every file that differs is named.
void ExpectSameFiles(const std::filesystem::path& a, const std::filesystem::path& b,
                     const char* const* names, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_EQ(ReadBytes(a / names[i]), ReadBytes(b / names[i])) << names[i];
  }
}

TEST(BuildDump, BuildsTheLayoutFromTheSources) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  std::string messages;
  ASSERT_EQ(Build(dir / "src", dir / "out", &messages), 0) << messages;
  EXPECT_EQ(CheckErrors(dir / "out"), "");

  const Bytes schedule = ReadBytes(dir / "out" / "SCHED96C.DAT");
  ASSERT_EQ(schedule.size(), 22560u);
  // Team 1 plays in weeks 1, 2 and 3: slots 1..3; team 2 in weeks 1, 3, 15: slots 4..6.
  const int index[] = {1, 4, 7, 10};
  // The index holds the first slot of each team, and a team's games run up to the slot before the
  // next team's entry. Team 80 starts at 10 and the entry after it is 11, so it has the single
  // slot 10. Team 4 has no games and starts at 10 too: an empty list shares its start with the
  // next one.
  for (int t = 1; t <= 4; ++t)
    EXPECT_EQ(gs::test::Get16(schedule, gs::test::IndexOffset(t)), index[t - 1]);
  EXPECT_EQ(gs::test::Get16(schedule, gs::test::IndexOffset(80)), 10);
  EXPECT_EQ(gs::test::Get16(schedule, gs::test::IndexOffset(81)), 11);
  GameDatabase db(dir / "out");
  // Spreads are stored in tenths of a point, so -65 is 6.5 points. Both teams are tracked, which
  // is why the same record is expected in team 1's list and in team 2's.
  const GameRecord expected = testing::Played(1, 2, 1, -65, {10, 120, 180, 2}, {24, 200, 150, 1});
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 1), expected);  // both copies of 2 at 1
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 4), expected);
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 7).visitor, 95);  // stored once, in team 3's list
  EXPECT_EQ(db.ReadWeekDate(Season::CurrentSeason, 15), 961214);
  EXPECT_EQ(db.ReadWeekDate(Season::PreviousSeason, 1), 950902);
  EXPECT_EQ(db.ReadHomeAdvantage(9), 9);
  EXPECT_EQ(db.ReadBowlName(10), "Hall of Fame");
  EXPECT_EQ(db.ReadBowlGame(14).home, 50);
  EXPECT_EQ(ReadBytes(dir / "out" / "STATS95C.DAT").size(), 264u + 3 * 24);
  const TeamDirectory teams = LoadTeamDirectory(dir / "out" / "TEAMS96C.DAT");
  // Stored names are padded with blanks to 14 characters. The other opponents are numbered on from
  // the 80 tracked teams, so id 95 is the 15th of them.
  EXPECT_EQ(teams.TeamName[80], "Team 80       ");
  EXPECT_EQ(TeamNameOf(teams, 95), "Other 15      ");
  EXPECT_EQ(ReadConferenceCodes(dir / "out" / "TEAMS96C.DAT")[80], 9);
}

TEST(BuildDump, DumpOfABuildBuildsTheSameBytes) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  std::ostringstream err;
  ASSERT_EQ(DumpCommand(dir / "out", dir / "dump", err), 0) << err.str();
  // The round trip is checked from both ends: the dump must give back the source tables as they
  // were written, and building that dump must give back the data files.
  ExpectSameFiles(dir / "src", dir / "dump", kTables, std::size(kTables));
  ASSERT_EQ(Build(dir / "dump", dir / "again"), 0);
  ExpectSameFiles(dir / "out", dir / "again", kDataFiles, std::size(kDataFiles));
}

TEST(BuildDump, WhatTheProgramWritesSurvivesADump) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  // Results entered for one copy only, a spread, a home-field advantage and a bowl's teams.
  GameDatabase db(dir / "out");
  // Finds team 1's own copy of its week 3 game. Only that slot is written, so team 80's copy of
  // the same game keeps its old contents and the dump has to tell the two apart.
  const int slot = *db.FindGameOfWeek(Season::CurrentSeason, 1, 3);
  GameRecord game = db.ReadGame(Season::CurrentSeason, slot);
  StoreView(game, 1, {28, 210, 190, 1}, {14, 95, 160, 3});
  ASSERT_TRUE(db.WriteGame(slot, game));
  ASSERT_EQ(db.WriteGameSpread(15, 3, 2, -30), 2);
  ASSERT_TRUE(db.WriteHomeAdvantage(5, 7));
  ASSERT_TRUE(db.WriteBowlGame(1, testing::Unplayed(0, 33, 44)));
  // Team 2's copy of the week 1 game is changed from 10 points to 13, while team 1's copy stays as
  // built. A row of schedule.csv can stand for both copies only while they agree; now each gets a
  // row that ends with the name of the team whose copy it is.
  game = db.ReadGame(Season::CurrentSeason, *db.FindGameOfWeek(Season::CurrentSeason, 2, 1));
  StoreView(game, 2, {13, 100, 100, 0}, {24, 200, 150, 1});
  ASSERT_TRUE(db.WriteGame(*db.FindGameOfWeek(Season::CurrentSeason, 2, 1), game));

  std::ostringstream err;
  ASSERT_EQ(DumpCommand(dir / "out", dir / "dump", err), 0) << err.str();
  const std::string schedule = ReadFile(dir / "dump" / "schedule.csv");
  EXPECT_NE(schedule.find(",Team 1\n"), std::string::npos) << schedule;  // the copies now differ
  EXPECT_NE(schedule.find(",Team 2\n"), std::string::npos) << schedule;
  ASSERT_EQ(Build(dir / "dump", dir / "again"), 0);
  ExpectSameFiles(dir / "out", dir / "again", kDataFiles, std::size(kDataFiles));
}

TEST(BuildDump, TheShippedSeasonBuildsChecksCleanAndDumpsToItsSources) {
  TempDir dir;
  std::string messages;
  ASSERT_EQ(Build(ShippedSources(), dir / "out", &messages), 0) << messages;
  EXPECT_EQ(messages, "");  // not even a warning
  EXPECT_EQ(CheckErrors(dir / "out"), "");
  std::ostringstream err;
  ASSERT_EQ(DumpCommand(dir / "out", dir / "dump", err), 0) << err.str();
  ExpectSameFiles(ShippedSources(), dir / "dump", kTables, std::size(kTables));
  // The alias table goes into the season folder and back out of it unchanged.
  const char* const aliases[] = {"aliases.csv"};
  ExpectSameFiles(ShippedSources(), dir / "dump", aliases, 1);
  EXPECT_EQ(ReadFile(dir / "out" / "ALIASES.CSV"), ReadFile(ShippedSources() / "aliases.csv"));
  ASSERT_EQ(Build(dir / "dump", dir / "again"), 0);
  ExpectSameFiles(dir / "out", dir / "again", kDataFiles, std::size(kDataFiles));
}

TEST(BuildDump, TheShippedTablesAreTheSampleOfSeed1996) {
  TempDir dir;
  std::ostringstream err;
  ASSERT_EQ(SampleCommand(dir / "sample", {1996, 5}, err), 0) << err.str();
  // A change in what the generator makes of this seed fails here until the shipped tables are
  // written again to match.
  ExpectSameFiles(ShippedSources(), dir / "sample", kTables, std::size(kTables));
}

TEST(BuildDump, ASampleFolderBuildsAsItIs) {
  TempDir dir;
  std::ostringstream err;
  ASSERT_EQ(SampleCommand(dir / "sample", {7, 3}, err), 0) << err.str();
  const char* const texts[] = {"help.txt", "opening.txt"};
  ExpectSameFiles(ShippedSources(), dir / "sample", texts, std::size(texts));
  std::string messages;
  EXPECT_EQ(Build(dir / "sample", dir / "out", &messages), 0) << messages;
  // Help topics of the folder's own are kept.
  std::filesystem::create_directories(dir / "own");
  gs::test::WriteFile(dir / "own" / "help.txt", "@topic 10 Mine\nMy own words\n");
  // The sample is written into a folder that already has a help file: that file is left alone, and
  // the opening text the folder lacks is still added.
  ASSERT_EQ(SampleCommand(dir / "own", {7, 3}, err), 0) << err.str();
  EXPECT_EQ(ReadFile(dir / "own" / "help.txt"), "@topic 10 Mine\nMy own words\n");
  EXPECT_EQ(ReadFile(dir / "own" / "opening.txt"), ReadFile(ShippedSources() / "opening.txt"));
}

// The help viewer shows the first record of a topic and never a topic outside 1..32767, so
// an index with a repeated record and with zero records after its end (a file grown with
// zeros) dumps to the topics the program shows, which build takes back as they were; check
// tells each such topic once, not once a record.
TEST(BuildDump, AnIndexWithRepeatsAndZeroRecordsDumpsToTheTopicsShown) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  const Bytes index = ReadBytes(dir / "out" / "GSG.IDX");
  // An index record is 6 bytes long and its topic number is the 16-bit value at offset 4, which is
  // how the first topic is read below.
  const std::size_t records = index.size() / 6;
  ASSERT_GE(records, 1u);
  Bytes grown = index;
  // The first topic again, then 500 zero records.
  grown.insert(grown.end(), index.begin(), index.begin() + 6);
  grown.resize(grown.size() + 500 * 6, 0);
  gs::test::WriteBytes(dir / "out" / "GSG.IDX", grown);
  const int first = gs::test::Get16(index, 4);

  std::ostringstream report;
  // Repeats and zero records are only warnings, so the status stays 0.
  EXPECT_EQ(CheckCommand(dir / "out", report), 0) << report.str();
  // (The small season's help lacks topics the program shows: those warnings are left aside.)
  std::string told;
  std::istringstream lines(report.str());
  for (std::string line; std::getline(lines, line);)
    if (line.find("6-byte record") != std::string::npos) told += line + "\n";
  // Records are counted from 1. The repeat is the first one after the built index, and the zero
  // records start right behind it; the 500 of them are told in one line that names the first and
  // gives their number.
  EXPECT_EQ(told, "GSG.IDX: 6-byte record " + std::to_string(records + 1) + " (topic " +
                      std::to_string(first) +
                      "): warning: repeats a topic; the first one is shown\n"
                      "GSG.IDX: 6-byte record " +
                      std::to_string(records + 2) +
                      " (topic 0): warning: topic numbers are 1..32767; the program never "
                      "shows it (500 records)\n");

  std::ostringstream err;
  ASSERT_EQ(DumpCommand(dir / "out", dir / "dump", err), 0) << err.str();
  std::string messages;
  ASSERT_EQ(Build(dir / "dump", dir / "again", &messages), 0) << messages;
  // Compared with the index as first built, not with the grown one: the dump has dropped the
  // repeat and the zero records, and the help text has not changed.
  EXPECT_EQ(ReadBytes(dir / "again" / "GSG.IDX"), index);
  EXPECT_EQ(ReadBytes(dir / "again" / "GSG.TXT"), ReadBytes(dir / "out" / "GSG.TXT"));
}

// A build killed by SIGKILL while it moved its files into place leaves a mixed season;
// check and dump, like every other command that reads a season folder, first finish
// that commit, so that they read the whole new season.
TEST(BuildDump, CheckAndDumpFinishTheCommitOfAKilledRunFirst) {
  // Each command runs on a fresh folder of its own, because the first one to read the season would
  // finish the commit and leave the second nothing to do.
  const struct {
    const char* what;
    std::function<int(const std::filesystem::path&, const std::filesystem::path&)> run;
  } commands[] = {
      {"check",
       [](const std::filesystem::path& season, const std::filesystem::path&) {
         std::ostringstream report;
         return CheckCommand(season, report);
       }},
      {"dump",
       [](const std::filesystem::path& season, const std::filesystem::path& out) {
         std::ostringstream err;
         return DumpCommand(season, out, err);
       }},
  };
  for (const auto& command : commands) {
    TempDir dir;
    WriteSmallSources(dir / "src");
    ASSERT_EQ(Build(dir / "src", dir / "old"), 0);
    SeasonData changed = testing::SmallSeason();
    changed.homeAdvantage[1] = 7;
    WriteSmallSources(dir / "src2", changed);
    ASSERT_EQ(Build(dir / "src2", dir / "new"), 0);
    // Killed after listing its one file, before moving it.
    const std::filesystem::path staging = dir / "old" / ".gridsage-data-Kil123";
    std::filesystem::create_directories(staging);
    std::filesystem::copy_file(dir / "new" / "SCHED96C.DAT", staging / "SCHED96C.DAT");
    std::filesystem::create_hard_link(dir / "old" / "SCHED96C.DAT", staging / "SCHED96C.DAT.old");
    gs::test::WriteFile(staging / ".commit", "R SCHED96C.DAT\n");

    EXPECT_EQ(command.run(dir / "old", dir / "dump"), 0) << command.what;
    // Finishing the commit means both that the new file is in place and that the staging folder is
    // gone.
    EXPECT_FALSE(std::filesystem::exists(staging)) << command.what;
    EXPECT_EQ(ReadBytes(dir / "old" / "SCHED96C.DAT"), ReadBytes(dir / "new" / "SCHED96C.DAT"))
        << command.what;
  }
}

TEST(BuildDump, ASeasonInTheOutputFolderIsReplacedOnlyWithForce) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  // Serves as a marker: the text survives the refused build and is overwritten by the forced one.
  gs::test::WriteFile(dir / "out" / "GSG.TXT", "kept");
  std::ostringstream err;
  EXPECT_EQ(BuildCommand(dir / "src", dir / "out", err), 1);
  EXPECT_EQ(err.str(), (dir / "out").string() +
                           ": already holds a season (SCHED96C.DAT); build --force replaces it\n");
  EXPECT_EQ(ReadFile(dir / "out" / "GSG.TXT"), "kept");
  std::ostringstream forced;
  EXPECT_EQ(BuildCommand(dir / "src", dir / "out", forced, true), 0) << forced.str();
  EXPECT_NE(ReadFile(dir / "out" / "GSG.TXT"), "kept");
}

TEST(BuildDump, ADamagedSeasonIsDumpedOnlyWithForceAndTheRowsBuildRefusesNamed) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  // Team 80's only game (week 3, slot 10) is moved to week 16.
  Bytes schedule = ReadBytes(dir / "out" / "SCHED96C.DAT");
  // The week is the first 16-bit value of a game record, so this overwrites the week alone.
  gs::test::Put16(schedule, gs::test::CurrentSlotOffset(10), 16);
  gs::test::WriteBytes(dir / "out" / "SCHED96C.DAT", schedule);
  // One changed value gives two problems. Slot 10 has a week out of range, and team 1's copy of
  // the same game in slot 3 now has no partner in team 80's list. The record numbers run 18 ahead
  // of the slots: slot 10 is record 28 and slot 3 is record 21.
  const std::string damage =
      "SCHED96C.DAT: 24-byte record 28 (slot 10, team 80 game 1): week 16 is not 1..15\n"
      "SCHED96C.DAT: 24-byte record 21 (slot 3, team 1 game 3): team 80 has no game in week 3: "
      "the game is stored once\n";

  std::ostringstream err;
  EXPECT_EQ(DumpCommand(dir / "out", dir / "dump", err), 1);
  EXPECT_EQ(err.str(), damage + (dir / "out").string() +
                           ": nothing was written: the data files are damaged; dump --force "
                           "writes what can be read\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "dump"));

  std::ostringstream forced;
  // Force writes the files but does not turn the result into a success: the status is still 1, so
  // a script can tell such a dump from a good one.
  EXPECT_EQ(DumpCommand(dir / "out", dir / "dump", forced, true), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "dump" / "schedule.csv"));
  EXPECT_EQ(forced.str(), damage +
                              "schedule.csv:8:1: warning: suspect row: week: 16 is not in 1..15\n" +
                              (dir / "dump").string() +
                              ": written from damaged data files: build refuses the suspect rows "
                              "until they are mended\n");
}

TEST(BuildDump, ABadFieldIsReportedAndNothingIsWritten) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  const Bytes before = ReadBytes(dir / "out" / "SCHED96C.DAT");
  // Line 3 of schedule.csv is the second game of week 1; make its week 16.
  std::string text = ReadFile(dir / "src" / "schedule.csv");
  // Skips two newlines to reach the start of the third line. The one character replaced there is
  // the whole week field, as the row belongs to week 1.
  const std::size_t line3 = text.find('\n', text.find('\n') + 1) + 1;
  text.replace(line3, 1, "16");
  gs::test::WriteFile(dir / "src" / "schedule.csv", text);
  // With this file taken away beforehand, a build that wrote part of its output before stopping
  // would show by bringing it back.
  std::filesystem::remove(dir / "out" / "GSG.TXT");

  std::string messages;
  EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1);
  EXPECT_EQ(messages, "schedule.csv:3:1: week: 16 is not in 1..15\n");
  EXPECT_EQ(ReadBytes(dir / "out" / "SCHED96C.DAT"), before);
  EXPECT_FALSE(std::filesystem::exists(dir / "out" / "GSG.TXT"));
  // No staging folder may be left in the season either; rfind with position 0 tests for the prefix
  // of its name.
  for (const auto& entry : std::filesystem::directory_iterator(dir / "out")) {
    EXPECT_EQ(entry.path().filename().string().rfind(".gridsage", 0), std::string::npos)
        << entry.path();
  }
}

// Replaces the field of the named column on a line (1 is the header) of a CSV source that
// has no quoted fields.
void SetCsvField(const std::filesystem::path& file, int line, const std::string& column,
                 const std::string& value) {
  std::istringstream in(ReadFile(file));
  std::vector<std::vector<std::string>> rows;
  for (std::string text; std::getline(in, text);) {
    std::vector<std::string> fields;
    std::istringstream cells(text);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    // getline gives no cell after a trailing comma: "a,b," yields two. The empty last field is put
    // back so that the row keeps its number of columns when it is written out again.
    if (!text.empty() && text.back() == ',') fields.emplace_back();
    rows.push_back(fields);
  }
  const auto& header = rows.at(0);
  const auto at =
      static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
  // The checked access throws when the line or the column does not exist, so a mistyped case fails
  // instead of leaving the file as it was.
  rows.at(static_cast<std::size_t>(line - 1)).at(at) = value;
  std::string out;
  for (const auto& fields : rows) {
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    out += "\n";
  }
  gs::test::WriteFile(file, out);
}

TEST(BuildDump, AValueOutOfItsRangeIsABadField) {
  struct Case {
    const char* file;
    int line;
    const char* column;
    const char* value;
    std::string expected;
  };
  const Case cases[] = {
      {"schedule.csv", 2, "spread", "150",
       "schedule.csv:2:4: spread: \"150\" is beyond 100 points\n"},
      {"schedule.csv", 3, "spread", "-100.5",
       "schedule.csv:3:4: spread: \"-100.5\" is beyond 100 points\n"},
      {"bowls.csv", 15, "spread", "3276.7",
       "bowls.csv:15:5: spread: \"3276.7\" is beyond 100 points\n"
       "bowls.csv: no row for bowl 14\n"},
      {"schedule.csv", 2, "week", "+-3", "schedule.csv:2:1: week: \"+-3\" is not a whole number\n"},
      {"schedule.csv", 2, "home_points", "+-5",
       "schedule.csv:2:9: home_points: \"+-5\" is not a whole number\n"},
      {"schedule.csv", 2, "home_points", "-3",
       "schedule.csv:2:9: home_points: -3 is not in 0..32767\n"},
      {"previous_season.csv", 3, "away_turnovers", "-1",
       "previous_season.csv:3:8: away_turnovers: -1 is not in 0..32767\n"},
      {"bowls.csv", 15, "away_points", "-7",
       "bowls.csv:15:6: away_points: -7 is not in 0..32767\n"
       "bowls.csv: no row for bowl 14\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteSmallSources(dir / "src");
    SetCsvField(dir / "src" / c.file, c.line, c.column, c.value);
    std::string messages;
    EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1) << c.value;
    EXPECT_EQ(messages, c.expected);
    // Not even the output folder may have been created when the sources are refused.
    EXPECT_FALSE(std::filesystem::exists(dir / "out")) << c.value;
  }
  // The edges of the range are spreads: 100 points either way is no line. Yards may be lost.
  TempDir dir;
  WriteSmallSources(dir / "src");
  SetCsvField(dir / "src" / "schedule.csv", 2, "spread", "-100");
  SetCsvField(dir / "src" / "bowls.csv", 15, "spread", "100");
  SetCsvField(dir / "src" / "previous_season.csv", 3, "away_rushing_yards", "-12");
  EXPECT_EQ(Build(dir / "src", dir / "out"), 0);
  GameDatabase db(dir / "out");
  // 100 points are stored as 1000 tenths, the largest spread accepted. Below it, a negative
  // yardage is kept with its sign, unlike points and turnovers, which start at 0.
  EXPECT_EQ(db.ReadBowlGame(14).spread, 1000);
  EXPECT_EQ(db.ReadGame(Season::PreviousSeason, *db.FindGameOfWeek(Season::PreviousSeason, 1, 4))
                .visitorRushing,
            -12);
}

// The small season has a week 3 game of teams 80 and 1, so this line matches a real game until a
// test damages the team file or the schedule.
SeasonData SmallSeasonWithATotal() {
  SeasonData data = testing::SmallSeason();
  TotalLine total;
  total.year = 1996;
  total.week = 3;
  total.visitor = 80;
  total.home = 1;
  total.overUnder = 455;
  data.totals.push_back(total);
  return data;
}

// A totals.csv with this line alone is a dump in which no total was kept.
const char* const kTotalsHeader =
    "season,week,away_team,home_team,over_under,spread_open,over_under_open,provider\n";

// TOTALS.CSV names its games by the teams' names: one that no longer matches the data
// files is a problem of the season, found by check, refused by the dump and left out by
// dump --force, which writes the rest.
TEST(BuildDump, ATotalThatMatchesNoGameIsCheckedAndLeftOutByForce) {
  TempDir dir;
  WriteSmallSources(dir / "src", SmallSeasonWithATotal());
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  // Team 80 is renamed in the team file, so the line's "Team 80" names no team.
  Bytes teams = ReadBytes(dir / "out" / "TEAMS96C.DAT");
  const std::string name = "Team 80";
  // Offset 6 is the last character of "Team 80", which becomes "Team 8X". The name keeps its
  // length, so everything behind it in the file stays where it was.
  const auto at = std::search(teams.begin(), teams.end(), name.begin(), name.end());
  ASSERT_NE(at, teams.end());
  *(at + 6) = 'X';
  gs::test::WriteBytes(dir / "out" / "TEAMS96C.DAT", teams);
  const std::string problem = "TOTALS.CSV:2:3: away_team: unknown team \"Team 80\"\n";
  // TOTALS.CSV stores the old name as text, so the renamed team is noticed there, in the third
  // column of its first line of data.
  EXPECT_EQ(CheckErrors(dir / "out"), problem);

  std::ostringstream err;
  EXPECT_EQ(DumpCommand(dir / "out", dir / "dump", err), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "dump"));

  std::ostringstream forced;
  EXPECT_EQ(DumpCommand(dir / "out", dir / "dump", forced, true), 1);
  EXPECT_EQ(forced.str(), problem + (dir / "dump").string() +
                              ": written from damaged data files: build refuses the suspect rows "
                              "until they are mended\n");
  EXPECT_EQ(ReadFile(dir / "dump" / "totals.csv"), kTotalsHeader);
  EXPECT_NE(ReadFile(dir / "dump" / "teams.csv").find(",Team 8X,"), std::string::npos);
}

// A season damaged elsewhere has its TOTALS.CSV read only as far as it matches: the lines
// of the games the damage took are left out of the dump and named.
TEST(BuildDump, ForceLeavesOutTheTotalsOfTheGamesADamagedScheduleLost) {
  TempDir dir;
  WriteSmallSources(dir / "src", SmallSeasonWithATotal());
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  // Cuts the schedule to its first 100 bytes, which takes the games away but leaves the team file
  // whole. Both names of the line are therefore still known, and the message complains of the game
  // instead of a team.
  std::filesystem::resize_file(dir / "out" / "SCHED96C.DAT", 100);

  std::ostringstream forced;
  EXPECT_EQ(DumpCommand(dir / "out", dir / "dump", forced, true), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "dump" / "schedule.csv")) << forced.str();
  // Only this message is searched for, because the cut schedule brings reports of its own into the
  // same text.
  EXPECT_NE(forced.str().find("TOTALS.CSV:2:4: warning: left out: home_team: no such game in "
                              "week 3 of 1996\n"),
            std::string::npos)
      << forced.str();
  EXPECT_EQ(ReadFile(dir / "dump" / "totals.csv"), kTotalsHeader);
}

// With a data file missing nothing can be dumped, and dump --force says so.
TEST(BuildDump, ForceSaysSoWhenNothingCanBeWritten) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  std::filesystem::remove(dir / "out" / "GSG.TXT");
  std::ostringstream forced;
  // Force helps with damaged files, not with absent ones: without the help text there is no dump
  // folder at all, and the last line says that the files cannot be read rather than that they are
  // damaged.
  EXPECT_EQ(DumpCommand(dir / "out", dir / "dump", forced, true), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "dump"));
  EXPECT_EQ(forced.str(), "GSG.TXT: not found or cannot be read in " + (dir / "out").string() +
                              "\n" + (dir / "out").string() +
                              ": nothing was written: the data files cannot be read\n");
}

TEST(BuildDump, AScheduleWithoutGamesIsRefused) {
  TempDir dir;
  SeasonData data = testing::SmallSeason();
  // Only the current season loses its games; those of the previous season stay and do not make up
  // for them.
  data.current.games.clear();
  WriteSmallSources(dir / "src", data);
  std::string messages;
  EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1);
  EXPECT_EQ(messages, "schedule.csv:2:1: no games: the season needs its schedule\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

TEST(BuildDump, ControlBytesOfASourceAreShownEscaped) {
  TempDir dir;
  WriteSmallSources(dir / "src");
  // The length of 10 is given because the text contains a zero byte, where a string made from the
  // bare literal would end after "Te". The expected message shows the zero and escape bytes as
  // \x00 and \x1B, so the terminal prints them and does not act on them.
  SetCsvField(dir / "src" / "schedule.csv", 2, "away_team", std::string("Te\0am\x1B[31m", 10));
  std::string messages;
  EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1);
  EXPECT_EQ(messages, "schedule.csv:2:2: away_team: unknown team \"Te\\x00am\\x1B[31m\"\n");
}

TEST(BuildDump, ASourceFolderThatCannotBeReadIsNamed) {
  TempDir dir;
  std::string messages;
  EXPECT_EQ(Build(dir / "nowhere", dir / "out", &messages), 1);
  EXPECT_EQ(messages, (dir / "nowhere").string() + ": the source folder cannot be read\n");
  WriteSmallSources(dir / "src");
  std::filesystem::remove(dir / "src" / "weeks.csv");
  EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1);
  EXPECT_EQ(messages, "weeks.csv: cannot be read in " + (dir / "src").string() + "\n");
}

TEST(BuildDump, RulesAcrossRowsNameTheirLines) {
  struct Case {
    const char* what;
    void (*change)(SeasonData&);
    std::string expected;
  };
  const Case cases[] = {
      {"two games in a week",
       [](SeasonData& d) { d.current.games.push_back({testing::Unplayed(2, 1, 85)}); },
       "schedule.csv:5: \"Team 1\" already plays in week 2 (line 4)"},
      {"one copy missing", [](SeasonData& d) { d.current.games[0].copyOf = 1; },
       "schedule.csv:2: \"Team 2\"'s copy of this game is missing"},
      {"copies with different spreads",
       [](SeasonData& d) {
         // Splits the game into two rows, one for team 1's copy and one for team 2's. Two copies
         // may differ in their results, as an earlier test shows, but not in the spread, so
         // changing it in one of them is refused.
         d.current.games[0].copyOf = 1;
         d.current.games.push_back(d.current.games[0]);
         d.current.games.back().copyOf = 2;
         d.current.games.back().game.spread = 10;
       },
       "the two copies of this game have different spreads"},
      {"a team in two bowls", [](SeasonData& d) { d.bowls[2].game = testing::Unplayed(0, 50, 60); },
       "bowls.csv:15: \"Team 50\" already plays in the bowl on line 3"},
      {"a bowl of another opponent",
       [](SeasonData& d) { d.bowls[3].game = testing::Unplayed(0, 5, 100); },
       "bowls.csv:4: bowl teams are tracked teams (id 1..80)"},
      {"a bowl with one team", [](SeasonData& d) { d.bowls[3].game = testing::Unplayed(0, 0, 6); },
       "bowls.csv:4: a bowl has both teams or none"},
      {"dates not rising", [](SeasonData& d) { d.previous.weekDates[6] = "950901"; },
       "weeks.csv:22: the date of week 6 of 1995 is not after the date of week 5"},
      {"more games than slots",
       [](SeasonData& d) {
         // Gives each of the 80 tracked teams a game in each of the 15 weeks, 80 * 15 = 1200. The
         // opponents are numbered 81 to 140, outside the tracked teams, so each game is stored
         // once and the count is not doubled.
         d.current.games.clear();
         for (int t = 1; t <= d.facts.trackedTeams; ++t) {
           for (int w = 1; w <= d.facts.weeks; ++w)
             d.current.games.push_back({testing::Unplayed(w, 81 + (t + w) % 60, t)});
         }
       },
       "schedule.csv: 1200 stored games do not fit the 896 slots"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    SeasonData data = testing::SmallSeason();
    c.change(data);
    WriteSmallSources(dir / "src", data);
    std::string messages;
    EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1) << c.what;
    // Looks for the text anywhere in the messages, since one change can break more than one rule.
    EXPECT_NE(messages.find(c.expected), std::string::npos) << c.what << "\n" << messages;
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "SCHED96C.DAT")) << c.what;
  }
}

TEST(BuildDump, ConferenceSizesOtherThanTheStandingsShowAreOnlyWarnings) {
  TempDir dir;
  SeasonData data = testing::SmallSeason();
  // Moving a single team upsets two conferences: the one it leaves is a team short and the one it
  // joins has a team too many. The build still succeeds and the output is written.
  data.conference[1] = 9;
  WriteSmallSources(dir / "src", data);
  std::string messages;
  EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 0);
  EXPECT_EQ(messages,
            "teams.csv: warning: Atlantic Coast has 8 teams; the turnover standings show 9\n"
            "teams.csv: warning: Western Athletic has 14 teams; the turnover standings show 13\n");
}

}  // namespace
}  // namespace gs::datatool

namespace gs::datatool {
namespace {

// A public name longer than a stored name is stored shortened, and the sources may name the
// team by it; the dump writes the stored name, which builds the same bytes again.
TEST(BuildDump, ALongPublicNameIsStoredShortened) {
  TempDir dir;
  SeasonData data = testing::SmallSeason();
  // Both names are longer than the 14 characters a stored name can have. One gets quite another
  // short form and the other is only abbreviated; either way the result is padded with blanks to
  // 14.
  data.teamName[1] = "Louisiana Monroe";
  data.otherName[5] = "Youngstown State";
  WriteSmallSources(dir / "src", data);
  std::string messages;
  ASSERT_EQ(Build(dir / "src", dir / "out", &messages), 0) << messages;
  const TeamDirectory teams = LoadTeamDirectory(dir / "out" / "TEAMS96C.DAT");
  EXPECT_EQ(teams.TeamName[1], "UL Monroe     ");
  EXPECT_EQ(teams.OtherTeamName[5], "Youngstown St ");
  std::ostringstream err;
  ASSERT_EQ(DumpCommand(dir / "out", dir / "dump", err), 0) << err.str();
  // The newline and the id in front tie the match to team 1's own row, which now has the stored
  // name and no longer the public one.
  EXPECT_NE(ReadFile(dir / "dump" / "teams.csv").find("\n1,UL Monroe,"), std::string::npos);
  ASSERT_EQ(Build(dir / "dump", dir / "again"), 0);
  ExpectSameFiles(dir / "out", dir / "again", kDataFiles, std::size(kDataFiles));
}

// A name that cannot be shortened, or that shortens to the name of another team, is refused
// on its line, and nothing is written.
TEST(BuildDump, ANameThatCannotBeStoredIsRefused) {
  struct Case {
    const char* what;
    void (*change)(SeasonData&);
    std::string expected;
  } cases[] = {
      {"shortens to a tracked team's name",
       [](SeasonData& d) {
         d.teamName[1] = "Mississippi State";
         // "Mississippi St" is exactly 14 characters long and is stored as it is, so the shortened
         // name of team 1 would be the same as that of team 2 and the two could not be told apart
         // by name.
         d.teamName[2] = "Mississippi St";
       },
       "teams.csv:2: \"Mississippi State\" would be stored as \"Mississippi St\", already the "
       "name of team 2; give one of them another name\n"},
      {"an opponent shortens to a tracked team's name",
       [](SeasonData& d) {
         d.teamName[3] = "Youngstown St";
         // The clash is looked for across both lists: an opponent's short name may not equal the
         // name of a tracked team.
         d.otherName[1] = "Youngstown State";
       },
       "opponents.csv:2: \"Youngstown State\" would be stored as \"Youngstown St\", already "
       "the name of team 3; give one of them another name\n"},
      {"no short name", [](SeasonData& d) { d.otherName[2] = "Stephen F. Austin State"; },
       "opponents.csv:3:2: school: \"Stephen F. Austin State\" is longer than 14 characters, and "
       "short_names.csv gives it no short name\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    SeasonData data = testing::SmallSeason();
    c.change(data);
    WriteSmallSources(dir / "src", data);
    std::string messages;
    EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1) << c.what;
    // Compares only the beginning, so the expected message has to come first but others may follow
    // it.
    EXPECT_EQ(messages.substr(0, c.expected.size()), c.expected) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "TEAMS96C.DAT")) << c.what;
  }
}

}  // namespace
}  // namespace gs::datatool
