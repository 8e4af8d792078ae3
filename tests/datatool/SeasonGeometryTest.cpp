// Seasons of any year and size: the 1996 sample's files as they always were, a simulated
// 2021 season of the larger geometry through build, check, dump and build again, the
// sources and data files that cannot make a season, and a week 0 in the public data's
// week 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "analysis/TeamTotals.h"
#include "core/Cp437.h"
#include "core/SeasonFactsFile.h"
#include "core/SeasonFind.h"
#include "core/TextPieces.h"
#include "database/GameDatabase.h"
#include "database/GameFileFixture.h"
#include "database/TeamGames.h"
#include "datatool/Backtest.h"
#include "datatool/Commands.h"
#include "datatool/ImportFolder.h"
#include "datatool/ResultsImport.h"
#include "datatool/Sample.h"
#include "reports/TeamScheduleReport.h"

namespace gs::datatool {
namespace {

namespace fs = std::filesystem;
using gs::test::ReadFile;
using gs::test::TempDir;
using gs::test::WriteFile;

// Found relative to this source file, so the tests need the source tree in place but not a
// particular working directory.
fs::path ShippedSources() { return fs::path(__FILE__).parent_path() / "../../data"; }

// The 64-bit FNV-1a hash: exclusive-or with the byte first, then multiply, with overflow wrapping
// as unsigned arithmetic does. The bytes are taken as unsigned char because a signed one above
// 0x7F would be widened with ones and change the upper bits of the hash.
std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

// Gives the command's status and, when asked, everything it printed to the error stream. The
// string is overwritten on success too, so it may then hold warnings.
int Build(const fs::path& source, const fs::path& out, std::string* messages = nullptr) {
  std::ostringstream err;
  const int status = BuildCommand(source, out, err);
  if (messages) *messages = err.str();
  return status;
}

// Keeps the lines that are not warnings, as a simulated season may earn warnings and still be
// sound. An empty result therefore means no errors, not an empty report.
std::string Errors(const std::string& report) {
  std::string errors;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);)
    if (line.find(": warning: ") == std::string::npos) errors += line + "\n";
  return errors;
}

// Drops the status of the check and judges by the report, so that a failure shows the offending
// lines and not just a 1.
std::string CheckErrors(const fs::path& dir) {
  std::ostringstream report;
  CheckCommand(dir, report);
  return Errors(report.str());
}

// Returns void because ASSERT_EQ can be used only in such a function. A failure leaves this helper
// but not the test that called it, which then goes on without its sources. The first 2021 is the
// seed, the second the season's year.
void WriteLargeSample(const fs::path& dir, int weeksPlayed = 5) {
  std::ostringstream err;
  ASSERT_EQ(SampleCommand(dir, {2021, weeksPlayed}, err, SampleSize{2021, 130}), 0) << err.str();
}

// The files of the 1996 sample as the data tool built them before seasons had a year of
// their own: the size and FNV-1a hash of each. The help files follow the help topics, which
// change with the program's behaviour, and are left out.
TEST(SeasonGeometry, The1996SampleBuildsTheBytesItAlwaysHad) {
  // The size is compared beside the hash because it makes a failure easier to read: a changed size
  // points to the layout, an equal size with another hash to the contents.
  const struct {
    const char* name;
    std::size_t size;
    std::uint64_t hash;
  } files[] = {
      {"SCHED96C.DAT", 22560, 0x21a856375487927bULL},
      {"STATS95C.DAT", 21528, 0x73e7db5c793ef449ULL},
      {"TEAMS96C.DAT", 2128, 0x36ab2136ae8442fbULL},
      {"GSG_OPN.DAT", 4007, 0x628226d0d6a99d22ULL},
  };
  TempDir dir;
  std::string messages;
  ASSERT_EQ(Build(ShippedSources(), dir / "out", &messages), 0) << messages;
  for (const auto& f : files) {
    const std::string bytes = ReadFile(dir / "out" / f.name);
    EXPECT_EQ(bytes.size(), f.size) << f.name;
    EXPECT_EQ(Fnv1a(bytes), f.hash) << f.name;
  }
  // The absence of this file is what marks the old kind of season: FindSeason then has to fall
  // back on the fixed facts of 1996, compared below.
  EXPECT_FALSE(fs::exists(dir / "out" / kSeasonFactsFileName)) << "a 1996 season has none";
  const SeasonFound found = FindSeason(dir / "out");
  ASSERT_TRUE(found.Found()) << found.message;
  EXPECT_EQ(found.facts, Season1996());
}

// Follows one season all the way round: sources to data files, data files to dumped sources, and
// those to data files again. Along the way it checks the facts found on disk and the features that
// a 1996 season lacks.
TEST(SeasonGeometry, ASimulated2021SeasonBuildsChecksDumpsAndRebuildsTheSameBytes) {
  TempDir dir;
  WriteLargeSample(dir / "src");
  std::string messages;
  ASSERT_EQ(Build(dir / "src", dir / "out", &messages), 0) << messages;
  EXPECT_EQ(CheckErrors(dir / "out"), "");

  const SeasonFound found = FindSeason(dir / "out");
  ASSERT_TRUE(found.Found()) << found.message;
  const SeasonFacts& facts = found.facts;
  EXPECT_EQ(facts.year, 2021);
  EXPECT_EQ(facts.trackedTeams, 130);
  EXPECT_EQ(facts.weeks, 16);
  EXPECT_EQ(facts.firstWeek, 0);
  EXPECT_EQ(facts.postseasonGames, 45);
  EXPECT_EQ(facts.ConferenceCount(), 12);  // eleven conferences and the independents
  // The names carry the year: 21 for the season itself and 20 for the statistics, which belong to
  // the season before.
  for (const char* name : {"SCHED21C.DAT", "STATS20C.DAT", "TEAMS21C.DAT", "GSG_SEAS.DAT"})
    EXPECT_TRUE(fs::exists(dir / "out" / name)) << name;
  // No file may be left under the 1996 name, since a folder holding two years is refused.
  EXPECT_FALSE(fs::exists(dir / "out" / "SCHED96C.DAT"));

  // The sources hold weeks 0..15, neutral sites and postseason games of up to two a team.
  const std::string schedule = ReadFile(dir / "src" / "schedule.csv");
  // Searching backwards from position 0 can match nowhere but at the start, so this asks whether
  // the text begins with the header.
  EXPECT_EQ(schedule.rfind("week,away_team,home_team", 0), 0u);
  // The newline ties the number to the first column; a plain "0," would also match the end of a
  // score.
  EXPECT_NE(schedule.find("\n0,"), std::string::npos);
  EXPECT_NE(schedule.find("\n15,"), std::string::npos);
  GameDatabase db(dir / "out", facts);
  // Goes through all slots of the season's layout, as neutral sites are marked game by game. One
  // is enough: the test asks that the mark survives the build, not how many there are.
  int neutral = 0;
  for (int slot = 1; slot <= db.Layout(Season::CurrentSeason).maxSlots; ++slot)
    neutral += db.ReadNeutralSite(slot) ? 1 : 0;
  EXPECT_GT(neutral, 0);
  for (int b = 1; b <= facts.postseasonGames; ++b) {
    EXPECT_TRUE(db.ReadBowlNeutralSite(b)) << b;
    // The large sample has its postseason pairings filled in, so 0, which stands for no team, is
    // an error here.
    EXPECT_NE(db.ReadBowlGame(b).home, 0) << b;
  }
  EXPECT_EQ(db.ReadBowlName(45), "Championship");

  std::ostringstream err;
  ASSERT_EQ(DumpCommand(dir / "out", dir / "dump", err), 0) << err.str();
  ASSERT_EQ(Build(dir / "dump", dir / "again", &messages), 0) << messages;
  // Compares the two sets of data files and not the two sets of sources, since a dump may word the
  // same season differently. The list of names comes from the facts and so follows the year.
  for (const std::string& name : BuiltSeasonFiles(facts))
    EXPECT_EQ(ReadFile(dir / "out" / name), ReadFile(dir / "again" / name)) << name;
}

// The backtest of a season with a week 0 counts its weeks as the season does.
TEST(SeasonGeometry, TheBacktestNamesTheWeeksByTheSeasonsNumbers) {
  TempDir dir;
  // Three weeks played, starting from week 0, are weeks 0, 1 and 2. The report must therefore have
  // a row for 2 and none for 3; numbering from the stored weeks would give 1 to 3.
  WriteLargeSample(dir / "src", 3);
  ASSERT_EQ(Build(dir / "src", dir / "out"), 0);
  std::ostringstream out, err;
  ASSERT_EQ(BacktestCommand(dir / "out", {}, out, err), 0) << err.str();
  const std::string report = out.str();
  EXPECT_EQ(report.rfind("Backtest of 2021\n", 0), 0u) << report;
  // The leading newline and the padding pin the number to the week column, so a 0 elsewhere in the
  // table cannot match.
  EXPECT_NE(report.find("\n     0 "), std::string::npos) << report;  // week 0
  EXPECT_NE(report.find("\n     2 "), std::string::npos) << report;
  EXPECT_EQ(report.find("\n     3 "), std::string::npos) << report;  // three weeks played
}

// Sources that cannot make a season: each is told with its file (and line and column where
// it has one), and build writes nothing.
TEST(SeasonGeometry, SourcesBeyondWhatASeasonHoldsAreRefused) {
  // Each case spoils one thing in a fresh copy of good sources. The changes are lambdas without
  // captures, which turn into plain function pointers, so they can use nothing but the folder they
  // are given.
  const struct {
    const char* what;
    void (*change)(const fs::path& src);
    const char* message;
  } cases[] = {
      {"more tracked teams than the limit",
       [](const fs::path& src) {
         // Ids 131 to 161 are 31 more teams after the 130 of the sample, which makes 161, one more
         // than allowed. The ids stay without a gap, so that the count is the fault that is told.
         std::string teams = ReadFile(src / "teams.csv");
         for (int id = 131; id <= 161; ++id)
           teams += std::to_string(id) + ",Extra " + std::to_string(id) + ",SEC\n";
         WriteFile(src / "teams.csv", teams);
       },
       "teams.csv: 161 tracked teams, 1..160 allowed"},
      {"a conference code with no name",
       [](const fs::path& src) {
         std::string teams = ReadFile(src / "teams.csv");
         teams.replace(teams.find(",American Athletic\n"), 19, ",13\n");
         WriteFile(src / "teams.csv", teams);
       },
       "teams.csv:2:3: conference: unknown conference \"13\": conferences.csv has no such code "
       "or name"},
      {"a conference without a name",
       [](const fs::path& src) {
         std::string conferences = ReadFile(src / "conferences.csv");
         conferences.replace(conferences.find("3,Big 12"), 8, "3,");
         WriteFile(src / "conferences.csv", conferences);
       },
       "conferences.csv:4:2: name: a conference needs a name"},
      {"a conference list with a gap",
       [](const fs::path& src) {
         std::string conferences = ReadFile(src / "conferences.csv");
         // Changes just the code, so the list runs 1, 2, 4 and the reader misses 3 at the place
         // where it should come.
         conferences.replace(conferences.find("3,Big 12"), 1, "4");
         WriteFile(src / "conferences.csv", conferences);
       },
       "conferences.csv:4:1: code: conference 3 comes next"},
      {"a team in a fifth postseason game",
       [](const fs::path& src) {
         // Puts one team into the first five bowls. Four are allowed, so the first four rows pass
         // and the fifth is refused.
         std::string bowls = ReadFile(src / "bowls.csv");
         std::istringstream lines(bowls);
         std::string header, first, text;
         std::getline(lines, header);
         text = header + "\n";
         for (std::string line; std::getline(lines, line);) {
           // Every bowl from the second to the fifth gets the first bowl's away team.
           const std::size_t comma = line.find(',', line.find(',') + 1);
           // The first row below the header is bowl 1: its third field, between the second and
           // third commas, is remembered and the row is left as it is.
           if (first.empty()) {
             first = line.substr(comma + 1, line.find(',', comma + 1) - comma - 1);
           } else if (line.rfind("2,", 0) == 0 || line.rfind("3,", 0) == 0 ||
                      line.rfind("4,", 0) == 0 || line.rfind("5,", 0) == 0) {
             // Swaps the away team of bowls 2 to 5. The tests above look for the number at the
             // start of the row, so bowl 12 does not count as bowl 2.
             line.replace(comma + 1, line.find(',', comma + 1) - comma - 1, first);
           }
           text += line + "\n";
         }
         WriteFile(src / "bowls.csv", text);
       },
       "already plays 4 postseason games, the most a team may play"},
      {"more weeks than the limit",
       [](const fs::path& src) {
         std::string weeks = ReadFile(src / "weeks.csv");
         // The sample has weeks 0 to 15, which are 16; adding 16 to 20 makes 21, one over the
         // limit. The week number doubles as the day in December, so the dates are valid and in
         // order.
         for (int w = 16; w <= 20; ++w)
           weeks += "2021," + std::to_string(w) + ",2021-12-" + std::to_string(w) + "\n";
         WriteFile(src / "weeks.csv", weeks);
       },
       "weeks.csv: 21 weeks of 2021, 1..20 allowed"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteLargeSample(dir / "src");
    c.change(dir / "src");
    std::string messages;
    EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1) << c.what;
    EXPECT_NE(messages.find(c.message), std::string::npos) << c.what << ":\n" << messages;
    // Checks for the output directory itself: validation has to be finished before build creates
    // anything.
    EXPECT_FALSE(fs::exists(dir / "out")) << c.what << ": nothing is written";
  }
}

TEST(SeasonGeometry, TheOriginalSourcesHaveNoRoomForNeutralSitesOrConferencesOfTheirOwn) {
  const struct {
    const char* what;
    void (*change)(const fs::path& src);
    const char* message;
  } cases[] = {
      {"a neutral site in 1996",
       [](const fs::path& src) {
         std::istringstream lines(ReadFile(src / "schedule.csv"));
         std::string schedule;
         for (std::string line; std::getline(lines, line);)
           schedule += line +
                       (schedule.empty()                             ? ",neutral"
                        : schedule.find('\n') == schedule.size() - 1 ? ",1"
                                                                     : ",") +
                       "\n";
         WriteFile(src / "schedule.csv", schedule);
       },
       "schedule.csv:2:14: neutral: a neutral site needs season.csv"},
      {"conferences without a season",
       [](const fs::path& src) { WriteFile(src / "conferences.csv", "code,name\n1,Big Sky\n"); },
       "conferences.csv: only a season with season.csv names its conferences"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // Works on a copy, because the changes below write over the files and the shipped sources must
    // stay as they are.
    fs::copy(ShippedSources(), dir / "src", fs::copy_options::recursive);
    c.change(dir / "src");
    std::string messages;
    EXPECT_EQ(Build(dir / "src", dir / "out", &messages), 1) << c.what;
    EXPECT_NE(messages.find(c.message), std::string::npos) << c.what << ":\n" << messages;
    EXPECT_FALSE(fs::exists(dir / "out")) << c.what;
  }
}

// Data files that do not make one season: check names the file and the record, dump writes
// nothing, and the season is not opened.
TEST(SeasonGeometry, DataFilesThatDisagreeWithTheirSeasonAreTold) {
  // The season is built once and copied for each case, so the damage done by one case does not
  // reach the next.
  TempDir built;
  WriteLargeSample(built / "src");
  ASSERT_EQ(Build(built / "src", built / "out"), 0);
  const std::string facts = ReadFile(built / "out" / "GSG_SEAS.DAT");
  const struct {
    const char* what;
    void (*change)(const fs::path& dir, const std::string& facts);
    const char* message;
  } cases[] = {
      {"files of two years",
       [](const fs::path& dir, const std::string&) {
         // Zeros are enough: the file has the length of a real 1996 schedule, and the clash of the
         // two years has to be told from the names before the contents matter.
         WriteFile(dir / "SCHED96C.DAT", std::string(22560, '\0'));
       },
       "holds files of two seasons: GSG_SEAS.DAT (2021) and SCHED96C.DAT"},
      {"a layout whose sizes disagree with the files' lengths",
       [](const fs::path& dir, const std::string& bytes) {
         std::string changed = bytes;
         changed[8] = 15;  // 15 weeks instead of 16
         // With 15 weeks in place of 16 the computed length of the schedule no longer fits the
         // file, which was not touched. That mismatch is what the check has to notice.
         WriteFile(dir / "GSG_SEAS.DAT", changed);
       },
       "SCHED21C.DAT: is 54301 bytes; the layout of GSG_SEAS.DAT (130 tracked teams, 15 weeks, "
       "45 postseason games) makes"},
      {"fewer teams than the team file holds",
       [](const fs::path& dir, const std::string& bytes) {
         std::string changed = bytes;
         changed[6] = 100;  // 100 further opponents instead of 100: the same; 129 tracked
         // The tracked teams go from 130 to 129, so the team file is longer than its layout needs.
         // The cast is there because 129 does not fit a signed char, whose largest value is 127.
         changed[4] = static_cast<char>(129);
         WriteFile(dir / "GSG_SEAS.DAT", changed);
       },
       "TEAMS21C.DAT: is 3486 bytes; its layout needs"},
      {"counts beyond the limits",
       [](const fs::path& dir, const std::string& bytes) {
         std::string changed = bytes;
         // Here the facts file is at fault by itself: 170 exceeds the limit of 160 whatever the
         // other files hold, so the message names its first record and not a length.
         changed[4] = static_cast<char>(170);
         WriteFile(dir / "GSG_SEAS.DAT", changed);
       },
       "GSG_SEAS.DAT: record 1: 170 tracked teams, 1..160 allowed"},
      {"a conference code with no name",
       [](const fs::path& dir, const std::string& bytes) {
         std::string changed = bytes;
         changed[14] = 11;  // 11 conference names: the independents' code 12 has none
         // The file is cut to 240 bytes to go with the lower count. The facts then agree with
         // themselves, and the fault shows up in the team file, where a team still carries code
         // 12.
         WriteFile(dir / "GSG_SEAS.DAT", changed.substr(0, 20 * 12));
       },
       "(conference of team 124): 12 is not a conference code 1..11"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    fs::copy(built / "out", dir / "season", fs::copy_options::recursive);
    c.change(dir / "season", facts);
    std::ostringstream report;
    EXPECT_EQ(CheckCommand(dir / "season", report), 1) << c.what;
    EXPECT_NE(report.str().find(c.message), std::string::npos) << c.what << ":\n" << report.str();
    std::ostringstream err;
    // Dump has to refuse what check refuses, because sources written from such a folder would
    // describe a season that never existed.
    EXPECT_EQ(DumpCommand(dir / "season", dir / "dump", err), 1) << c.what;
    EXPECT_FALSE(fs::exists(dir / "dump" / "teams.csv")) << c.what << ": nothing is written";
  }
}

// The public data count the week-0 games as games of week 1: a team with a game in each is
// given both by a results file of week 1, and its schedule shows both.
TEST(SeasonGeometry, TwoGamesInThePublicWeekOneAreAWeekZeroAndAWeekOneGame) {
  // No weeks are played, so the two games picked below are still open and the import can enter
  // them without contradicting a result.
  const SeasonData data = GenerateSample({2021, 0}, SampleSize{2021, 130});
  const SeasonFacts& facts = data.facts;
  // A tracked team that plays tracked teams in stored weeks 1 (week 0) and 2 (week 1).
  auto gameOf = [&](int team, int week) -> const GameRecord* {
    // Takes the stored week and gives the team's game in it, or null when the team has a bye. The
    // pointer leads into the season's own table and is good as long as that table is not changed.
    for (const GameRow& row : data.current.games) {
      const GameRecord& g = row.game;
      if (g.week == week && (g.home == team || g.visitor == team)) return &g;
    }
    return nullptr;
  };
  int team = 0;
  for (int t = 1; t <= facts.trackedTeams && team == 0; ++t)
    if (gameOf(t, 1) && gameOf(t, 2)) team = t;
  ASSERT_NE(team, 0) << "the sample has a team with games in weeks 0 and 1";
  // Copies the records; the check above has made sure that neither pointer is null.
  const GameRecord weekZero = *gameOf(team, 1), weekOne = *gameOf(team, 2);

  testing::ImportFolder folder(data);
  fs::remove(folder / "ALIASES.CSV");  // the fixture's aliases name the small season's teams
  // Names are stored in code page 437, while a results file is UTF-8, so they are converted before
  // they go into the CSV.
  auto name = [&](int id) { return Cp437ToSourceUtf8(data.NameOf(id)); };
  // One table carries two kinds of row. A game row fills the first seven columns and leaves the
  // last seven empty; a statistics row does the reverse and points to its game through game_id.
  std::string results =
      "id,season,week,home_team,away_team,home_points,away_points,game_id,school,home_away,"
      "points,rushing_yards,net_passing_yards,turnovers\n";
  int id = 0;
  for (const GameRecord& g : {weekZero, weekOne}) {
    const std::string game = std::to_string(++id);
    // Both games say week 1, so the week alone cannot tell them apart: the import has to find each
    // by its two teams and place one in week 0. The home team wins 24 to 17 in both.
    results += game + ",2021,1,\"" + name(g.home) + "\",\"" + name(g.visitor) + "\",24,17,,,,,,,\n";
    results += ",,,,,,," + game + ",\"" + name(g.home) + "\",home,24,150,200,1\n";
    results += ",,,,,,," + game + ",\"" + name(g.visitor) + "\",away,17,120,180,2\n";
  }
  WriteFile(folder / "results.csv", results);
  const testing::CommandRun run = testing::RunCommand([&](std::ostream& out, std::ostream& err) {
    return ImportResultsCommand(folder / "results.csv", folder.path(), {}, out, err);
  });
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("entered week 0 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("entered week 1 "), std::string::npos) << run.out;

  GameDatabase db(folder.path(), facts);
  const std::vector<GameRecord> games =
      ReadTeamGames(db, Season::CurrentSeason, db.ReadTeamSlots(Season::CurrentSeason, team));
  ASSERT_GE(games.size(), 2u);
  // The stored numbers are one higher than the season's: stored week 1 is week 0, and stored week
  // 2 is week 1.
  EXPECT_EQ(games[0].week, 1);
  EXPECT_EQ(games[1].week, 2);
  EXPECT_TRUE(IsEntered(games[0]) && IsEntered(games[1]));
  const TeamDirectory teams = LoadTeamDirectory(folder / "TEAMS21C.DAT", facts);
  const TeamScheduleLines lines = TeamScheduleReport(
      games, team, teams, db.ReadWeekDates(Season::CurrentSeason), facts, Season::CurrentSeason);
  EXPECT_EQ(lines.title, "2021 Schedule For " + TrimmedRight(TeamNameOf(teams, team)));
  EXPECT_EQ(lines.games[0].substr(0, 5), "08/28");  // week 0
  EXPECT_EQ(lines.games[1].substr(0, 5), "09/04");  // week 1
  // The report puts the team's own points first, so the 24 of the home side comes first or second
  // depending on where the team played.
  const auto points = [&](const GameRecord& g) {
    return g.home == team ? "   24   17" : "   17   24";
  };
  EXPECT_NE(lines.games[0].find(points(weekZero)), std::string::npos) << lines.games[0];
  EXPECT_NE(lines.games[1].find(points(weekOne)), std::string::npos) << lines.games[1];
}

// A postseason game is rated from every game the two teams played before it: the
// championship's teams bring their semifinals, a semifinal does not bring itself.
TEST(SeasonGeometry, APostseasonGameCountsThePostseasonGamesBeforeIt) {
  // All 16 weeks are played, so the teams arrive with a full regular season and the postseason
  // games are what is left to enter.
  const SeasonData data = GenerateSample({2021, 16}, SampleSize{2021, 130});
  testing::ImportFolder folder(data);
  GameDatabase db(folder.path(), data.facts);
  // The championship is the last postseason game, number 45, and the semifinal used here is number
  // 43.
  const int final = data.facts.postseasonGames, semifinal = final - 2;
  GameRecord played = db.ReadBowlGame(semifinal);
  const int team = played.home;
  ASSERT_EQ(db.ReadBowlGame(final).visitor, team) << "the semifinal's home team plays for it all";
  // The score is written before either total is gathered. If a semifinal wrongly brought itself,
  // its 31 points would then be in both totals and the differences below would be 0.
  played.homePoints = 31;
  played.visitorPoints = 28;
  ASSERT_TRUE(db.WriteBowlGame(semifinal, played));
  const TeamIndex index = db.ReadTeamIndex(Season::CurrentSeason);
  // Gathers the totals for both sides of a postseason game and returns those of the followed team,
  // which is at home in the semifinal but the visitor in the championship.
  auto gamesFor = [&](int postseasonGame) {
    TotalsRules rules{data.facts.BowlWeek(), 16, false};
    rules.postseasonGame = postseasonGame;
    const GameRecord game = db.ReadBowlGame(postseasonGame);
    const MatchupTotals totals = GatherTeamTotals(db, index, rules, game.home, game.visitor);
    return (game.home == team ? totals.home : totals.visitor);
  };
  const TeamTotals before = gamesFor(semifinal), after = gamesFor(final);
  // The difference is exactly one game, 31 points for and 28 against, so the semifinal is counted
  // once and no other postseason game slips in.
  EXPECT_EQ(after.games, before.games + 1);
  EXPECT_EQ(after.pointsFor, before.pointsFor + 31);
  EXPECT_EQ(after.pointsAgainst, before.pointsAgainst + 28);
}

}  // namespace
}  // namespace gs::datatool
