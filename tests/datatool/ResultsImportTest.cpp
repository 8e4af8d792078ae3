/*
 * Runs the import of a results file against a small season folder made fresh for each run, then
 * checks the exact text printed, the exit status and the records left on disk. A result travels
 * from the CSV rows to the stored copies of the game and on to the bets and picks of that week,
 * which the tests read back by opening the files again. Runs that must not write are checked by
 * comparing a snapshot of the folder taken before with one taken after. One test sends the same
 * input through the program's own Import Data as well, so that both ways in agree on the files
 * they need.
 */
#include <gtest/gtest.h>

#include "analysis/BetRules.h"
#include "commands/ImportData.h"
#include "database/GameDatabase.h"
#include "database/LedgerFile.h"
#include "datatool/ImportFolder.h"
#include "datatool/ResultsImport.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::Fixture;
using testing::ImportFolder;
using testing::RunCommand;

// Runs the import on the folder with its output caught, so a test can compare status, printed
// lines and messages. With the default options no week is demanded, the run writes, and one faulty
// row refuses the file.
CommandRun ImportResults(const ImportFolder& folder, const std::filesystem::path& file,
                         ResultsImportOptions options = {}) {
  return RunCommand([&](std::ostream& out, std::ostream& err) {
    return ImportResultsCommand(file, folder.path(), options, out, err);
  });
}

// Opens the database anew on each call, so it sees what the import left on disk and not something
// held in memory. A team without a game in that week gives an empty record, on which IsEntered and
// the score checks then fail instead of stopping the test.
GameRecord TeamGame(const ImportFolder& folder, int team, int week) {
  GameDatabase db(folder.path());
  std::optional<int> slot = db.FindGameOfWeek(Season::CurrentSeason, team, week);
  return slot ? db.ReadGame(Season::CurrentSeason, *slot) : GameRecord{};
}

// Week 3 of the small season: Team 80 at Team 1, both tracked, so both copies are entered.
TEST(ResultsImport, EntersBothCopiesWhole) {
  // Two spellings of one result: whichever file is read, the printed line must carry the
  // schedule's own team names, so both runs share one expected text.
  for (const char* fixture : {"results_camel_case.csv", "results_alias.csv"}) {
    ImportFolder folder;
    const CommandRun run = ImportResults(folder, Fixture(fixture));
    EXPECT_EQ(run.status, 0) << fixture << run.err;
    EXPECT_EQ(run.out,
              "entered week 3 Team 80 20 at Team 1 27\n"
              "1 games entered, 0 already entered, 0 bets graded, 0 picks scored\n")
        << fixture;
    // The lookup goes by team, so asking for 1 and then for 80 reads two separately stored copies.
    // An import that wrote one of them would pass for one team and fail for the other.
    for (int team : {1, 80}) {
      const GameRecord g = TeamGame(folder, team, 3);
      // A StatBlock lists points, rushing yards, net passing yards and turnovers, in that order:
      // Team 80 scored 20 with 110 and 240 yards and 3 turnovers.
      EXPECT_EQ(VisitorBlock(g), (StatBlock{20, 110, 240, 3})) << fixture << " team " << team;
      EXPECT_EQ(HomeBlock(g), (StatBlock{27, 180, 205, 1})) << fixture << " team " << team;
      EXPECT_EQ(g.visitor, 80);
      EXPECT_EQ(g.home, 1);
      // Entering the result must leave the betting line as it was; this game had none, and a zero
      // here would read as a pick 'em game.
      EXPECT_EQ(g.spread, kNoLine);
    }
  }
}

// Statistics rows alone, found by season, week and school; the other opponent has no copy.
TEST(ResultsImport, StatisticsRowsFindTheirGameByWeek) {
  ImportFolder folder;
  const CommandRun run = ImportResults(folder, Fixture("results_by_week.csv"));
  EXPECT_EQ(run.status, 0) << run.err;
  // Looked up through Team 2, the tracked side. Its copy has to hold the figures of both teams,
  // since those of opponent 140 are stored nowhere else.
  const GameRecord g = TeamGame(folder, 2, 3);
  EXPECT_EQ(g.home, 140);
  EXPECT_EQ(VisitorBlock(g), (StatBlock{35, 210, 190, 0}));
  EXPECT_EQ(HomeBlock(g), (StatBlock{3, 40, 90, 4}));
}

// The week's bets and picks are graded from the game as written.
TEST(ResultsImport, GradesTheWeeksBetsAndPicks) {
  ImportFolder folder;
  {
    // The braces end the life of both file objects before the import runs, so the command opens
    // the ledgers itself and finds what was appended.
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(folder.path()));
    // Week 3, Team 1 at home to Team 80, the home team giving 7 points, over/under 45. The final
    // score of 27 to 20 makes 47 points, which settles the three bets below three different ways.
    const BetGame game{3, 1, 80, -7.0f, 45.0f, 100};
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::HomeTeam, 100)), 0);  // 27 - 7 = 20: push
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::Over, 50)), 0);       // 47 > 45: won
    ASSERT_GT(bets.Append(MakeBet(game, BetChoice::Under, 20)), 0);      // lost
    PicksFile picks;
    ASSERT_TRUE(picks.OpenIn(folder.path()));
    ASSERT_GT(picks.Append(testing::VisitorPick(3, 80, 1, 70)), 0);
  }
  const CommandRun run = ImportResults(folder, Fixture("results_camel_case.csv"));
  EXPECT_EQ(run.status, 0) << run.err;
  // Both copies of the game grade the bets, as two form entries would; each counts once.
  EXPECT_EQ(run.out,
            "entered week 3 Team 80 20 at Team 1 27\n"
            "1 games entered, 0 already entered, 3 bets graded, 1 picks scored\n");
  // Opened again after the import, because the grades are wanted as they stand in the file.
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(folder.path()));
  const std::vector<BetRecord> graded = bets.ReadAll();
  ASSERT_EQ(graded.size(), 3u);
  EXPECT_EQ(graded[0].result, BetResult::Push);
  EXPECT_EQ(graded[1].result, BetResult::Won);
  EXPECT_EQ(graded[2].result, BetResult::Lost);
  // Scores are kept from the side of the team bet on: the bet was on the home team, so its 27
  // comes first and the visitor's 20 second.
  EXPECT_EQ(graded[0].teamScore, 27);
  EXPECT_EQ(graded[0].otherScore, 20);
  PicksFile picks;
  ASSERT_TRUE(picks.OpenIn(folder.path()));
  // Records count from 1, so this is the single pick appended above.
  const std::optional<PickRecord> scored = picks.Read(1);
  ASSERT_TRUE(scored);
  // The pick was on the visitor, so the same game is stored the other way round from the bet: 20
  // first, then 27.
  EXPECT_EQ(scored->teamScore, 20);
  EXPECT_EQ(scored->otherScore, 27);
}

// The data tool's import and the program's Import Data read a season folder by one rule:
// the files an import reads must be there; the help files, the opening screen and the
// over/under lines of TOTALS.CSV play no part.
TEST(ResultsImport, TheToolAndImportDataNeedTheSameFiles) {
  // One expectation serves both ways of importing; a case cannot say that the tool accepts a
  // folder which the program refuses.
  struct Case {
    const char* file;
    const char* bytes;  // written over the file; nullptr removes it
    bool imports;
  };
  const Case cases[] = {
      {"GSG.TXT", nullptr, true},       {"GSG.IDX", nullptr, true},
      {"GSG_OPN.DAT", nullptr, true},   {"TOTALS.CSV", "not,a\ntotals,file\n", true},
      {"STATS95C.DAT", nullptr, false}, {"SCHED96C.DAT", nullptr, false},
      {"TEAMS96C.DAT", nullptr, false},
  };
  for (const Case& c : cases) {
    const std::string missing = std::string(c.file) + ": not found in ";
    // Two folders, because a successful import changes the files and the second one would
    // otherwise find the game already entered.
    ImportFolder tool;
    ImportFolder program;
    for (const ImportFolder* folder : {&tool, &program}) {
      if (c.bytes) gs::test::WriteFile(*folder / c.file, c.bytes);
      else std::filesystem::remove(*folder / c.file);
    }
    const CommandRun run = ImportResults(tool, Fixture("results_camel_case.csv"));
    EXPECT_EQ(run.status == 0, c.imports) << c.file << ": " << run.err;
    if (!c.imports) {
      EXPECT_NE(run.err.find(missing), std::string::npos) << c.file << ": " << run.err;
    }

    // Import Data takes no path: it looks for a file of a fixed name inside the season folder, so
    // the fixture is copied there under that name.
    std::filesystem::copy_file(Fixture("results_camel_case.csv"), program / kImportFileName);
    const ImportDataResult result = ImportDataFile(program.path(), false);
    EXPECT_EQ(result.outcome == ImportDataResult::Outcome::Imported, c.imports) << c.file;
    if (!c.imports) {
      // The message may stand anywhere among the result's lines, but has to begin its own line, in
      // the same words as the tool's.
      EXPECT_TRUE(std::any_of(result.lines.begin(), result.lines.end(),
                              [&](const std::string& l) { return l.starts_with(missing); }))
          << c.file << ": " << (result.lines.empty() ? "" : result.lines[1]);
    }
  }
}

// A game entered before with the same figures is left alone.
TEST(ResultsImport, TheSameResultAgainChangesNothing) {
  ImportFolder folder;
  const auto before = folder.Snapshot();
  const CommandRun run = ImportResults(folder, Fixture("results_entered_again.csv"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0 games entered, 1 already entered, 0 bets graded, 0 picks scored\n");
  // The snapshot proves more than the count of 0: a file rewritten with other bytes would be
  // caught here.
  EXPECT_EQ(folder.Snapshot(), before);
}

// The messages change to "would enter" and "would be entered", while the check of the game runs as
// usual. The snapshot must match although the file holds a game that a normal run enters.
TEST(ResultsImport, DryRunWritesNothing) {
  ImportFolder folder;
  const auto before = folder.Snapshot();
  ResultsImportOptions options;
  options.dryRun = true;
  const CommandRun run = ImportResults(folder, Fixture("results_camel_case.csv"), options);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "would enter week 3 Team 80 20 at Team 1 27\n"
            "1 games would be entered, 0 already entered, 0 bets graded, 0 picks scored\n");
  EXPECT_EQ(folder.Snapshot(), before);
}

// Every fault is named with file, line and column, the status is 1 and no file changes.
TEST(ResultsImport, RefusesFaultsAndChangesNothing) {
  // The week is the value given with --week, or empty when the option is absent. The expected text
  // is the complete list of problems in the order printed, so an extra message fails a case as
  // surely as a lacking one.
  struct Case {
    const char* fixture;
    std::optional<int> week;
    std::string expected;
  };
  const Case cases[] = {
      {"results_unknown_team.csv",
       {},
       "results_unknown_team.csv:3:3: school: unknown team \"Team Eighty\"; add it to "
       "aliases.csv\n"
       "results_unknown_team.csv:2: no statistics of Team 80 for this game: a game is entered "
       "with all its figures or not at all\n"},
      {"results_duplicate.csv",
       {},
       "results_duplicate.csv:3:3: home_team: the same game again (first on line 2)\n"},
      {"results_contradiction.csv",
       {},
       "results_contradiction.csv:2: Team 2 13 at Team 1 24, but Team 1's copy was entered as "
       "Team 2 10 at Team 1 24\n"
       "results_contradiction.csv:2: Team 2 13 at Team 1 24, but Team 2's copy was entered as "
       "Team 2 10 at Team 1 24\n"},
      {"results_not_in_schedule.csv",
       {},
       "results_not_in_schedule.csv:2:3: home_team: Team 5 at Team 1 is not a game of week 3 "
       "of 1996 in the schedule\n"},
      {"results_another_season.csv",
       {},
       "results_another_season.csv:2:1: season: a game of 1995, but this season folder holds "
       "1996\n"},
      {"results_camel_case.csv", 15,
       "results_camel_case.csv:2:3: week: a game of week 3, but --week 15 was given\n"
       "results_camel_case.csv:3:3: week: a game of week 3, but --week 15 was given\n"
       "results_camel_case.csv:4:3: week: a game of week 3, but --week 15 was given\n"},
      {"results_incomplete.csv",
       {},
       "results_incomplete.csv:2: no statistics of Team 1 for this game: a game is entered with "
       "all its figures or not at all\n"
       "results_incomplete.csv:2: no statistics of Team 80 for this game: a game is entered "
       "with all its figures or not at all\n"},
      {"results_missing_column.csv",
       {},
       "results_missing_column.csv:1: missing team statistics columns: net_passing_yards\n"},
      {"results_extra_field.csv",
       {},
       "results_extra_field.csv:2:9: 9 fields where the header has 8\n"},
      {"results_unclosed_quote.csv",
       {},
       "results_unclosed_quote.csv:2:3: quoted field is not closed\n"},
      {"results_not_utf8.csv",
       {},
       "results_not_utf8.csv:2:3: school: character 6: not valid UTF-8\n"},
      {"results_out_of_range.csv",
       {},
       "results_out_of_range.csv:2:6: rushing_yards: 1200 is not in -99..999\n"},
  };
  for (const Case& c : cases) {
    ImportFolder folder;
    const auto before = folder.Snapshot();
    ResultsImportOptions options;
    options.week = c.week;
    const CommandRun run = ImportResults(folder, Fixture(c.fixture), options);
    EXPECT_EQ(run.status, 1) << c.fixture;
    // Cuts off the closing summary, whose count of problems differs between cases. If the summary
    // is absent, rfind gives npos and the whole text is compared.
    const std::size_t summary = run.err.rfind("nothing was imported");
    EXPECT_EQ(run.err.substr(0, summary), c.expected) << c.fixture;
    EXPECT_EQ(folder.Snapshot(), before) << c.fixture;
  }
}

// With --skip-bad the games of faulty rows are left out and the rest are entered.
TEST(ResultsImport, SkipBadEntersTheSoundGames) {
  ImportFolder folder;
  gs::test::WriteFile(folder / "mixed.csv",
                      "season,week,school,home_away,points,rushing_yards,net_passing_yards,"
                      "turnovers\n"
                      "1996,3,Team 1,home,27,180,205,1\n"
                      "1996,3,Team 80,away,20,110,240,3\n"
                      "1996,3,Team 2,away,35,2100,190,0\n"
                      "1996,3,Other 60,home,3,40,90,4\n");
  ResultsImportOptions options;
  options.skipBad = true;
  const CommandRun run = ImportResults(folder, folder / "mixed.csv", options);
  // Status 0 although a problem was printed: with this option a skipped game does not make the run
  // a failure.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "mixed.csv:4:6: rushing_yards: 2100 is not in -99..999\n");
  EXPECT_TRUE(IsEntered(TeamGame(folder, 1, 3)));
  EXPECT_FALSE(IsEntered(TeamGame(folder, 2, 3)));
}

// A file far larger than any season's results is refused before it is read.
TEST(ResultsImport, RefusesAHugeFileUnread) {
  ImportFolder folder;
  const auto before = folder.Snapshot();
  // Kept outside the season folder, so that the big file can play no part in the snapshots.
  const gs::test::TempDir elsewhere;
  gs::test::WriteFile(elsewhere / "huge.csv", "season,week\n");
  // Stretches the short file to 100 MB without writing that much text. The added bytes read as
  // zeros, so a reader that got to them would complain of something other than the size.
  std::filesystem::resize_file(elsewhere / "huge.csv", std::uintmax_t{100} * 1024 * 1024);
  const CommandRun run = ImportResults(folder, elsewhere / "huge.csv");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "huge.csv: is 100 MB, more than the 64 MB that an import reads\n");
  EXPECT_EQ(folder.Snapshot(), before);
}

}  // namespace
}  // namespace gs::datatool
