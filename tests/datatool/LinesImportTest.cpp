#include <gtest/gtest.h>

#include <sstream>

#include "database/GameDatabase.h"
#include "datatool/Commands.h"
#include "datatool/ImportFolder.h"
#include "datatool/LinesImport.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::Fixture;
using testing::ImportFolder;
using testing::RunCommand;

LinesImportOptions Providers(std::vector<std::string> providers) {
  LinesImportOptions options;
  options.providers = std::move(providers);
  return options;
}

LinesImportOptions Sign(SpreadSign sign) {
  LinesImportOptions options;
  options.sign = sign;
  return options;
}

CommandRun ImportLines(const ImportFolder& folder, const std::string& fixture,
                       LinesImportOptions options = {}) {
  return RunCommand([&](std::ostream& out, std::ostream& err) {
    return ImportLinesCommand(Fixture(fixture), folder.path(), options, out, err);
  });
}

int StoredSpread(const ImportFolder& folder, Season season, int team, int week) {
  GameDatabase db(folder.path());
  std::optional<int> slot = db.FindGameOfWeek(season, team, week);
  return slot ? db.ReadGame(season, *slot).spread : -9999;
}

// Lines that are taken: the spread stored in both copies of the game, the total in
// TOTALS.CSV.
TEST(LinesImport, StoresSpreadsAndTotals) {
  struct Case {
    const char* fixture;
    LinesImportOptions options;
    Season season;
    int home, visitor, week;
    int spread;  // stored in both copies afterwards
    const char* totals;
  };
  const char* const kHeader =
      "season,week,away_team,home_team,over_under,spread_open,"
      "over_under_open,provider\n";
  const Case cases[] = {
      // "spread_line" is home-positive: 7 means the home team gives 7, stored -70.
      {"lines_home_positive.csv",
       {},
       Season::CurrentSeason,
       1,
       80,
       3,
       -70,
       "1996,3,Team 80,Team 1,45.5,,,\n"},
      {"lines_camel_case.csv",
       {},
       Season::CurrentSeason,
       1,
       80,
       3,
       -65,
       "1996,3,Team 80,Team 1,44,,,consensus\n"},
      {"lines_alias.csv",
       {},
       Season::CurrentSeason,
       1,
       80,
       3,
       -30,
       "1996,3,Team 80,Team 1,50,,,\n"},
      // The first provider of the list with a line wins, the spread and the total each on
      // its own: c has no spread, so b's spread and c's total.
      {"lines_providers.csv", Providers({"c", "b", "a"}), Season::CurrentSeason, 1, 80, 3, -40,
       "1996,3,Team 80,Team 1,52,,,c\n"},
      {"lines_providers.csv", Providers({"a"}), Season::CurrentSeason, 1, 80, 3, -30,
       "1996,3,Team 80,Team 1,50,,,a\n"},
      {"lines_previous_season.csv", {}, Season::PreviousSeason, 2, 1, 1, 25, ""},
  };
  for (const Case& c : cases) {
    ImportFolder folder;
    const CommandRun run = ImportLines(folder, c.fixture, c.options);
    EXPECT_EQ(run.status, 0) << c.fixture << run.err;
    EXPECT_EQ(run.err, "") << c.fixture;
    EXPECT_EQ(StoredSpread(folder, c.season, c.home, c.week), c.spread) << c.fixture;
    if (Season1996().IsTracked(c.visitor)) {
      EXPECT_EQ(StoredSpread(folder, c.season, c.visitor, c.week), c.spread) << c.fixture;
    }
    EXPECT_EQ(gs::test::ReadFile(folder / "TOTALS.CSV"), std::string(kHeader) + c.totals)
        << c.fixture;
  }
}

// A blank line is no line: the stored spreads stay as they were and nothing is written.
TEST(LinesImport, BlankLinesStayAsStored) {
  ImportFolder folder;
  const auto before = folder.Snapshot();
  const CommandRun run = ImportLines(folder, "lines_blank.csv");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "0 games changed, 0 unchanged, 2 without a line\n");
  EXPECT_EQ(folder.Snapshot(), before);
  EXPECT_EQ(StoredSpread(folder, Season::CurrentSeason, 2, 15), 0);
}

TEST(LinesImport, DryRunPrintsAndWritesNothing) {
  ImportFolder folder;
  const auto before = folder.Snapshot();
  LinesImportOptions options;
  options.dryRun = true;
  const CommandRun run = ImportLines(folder, "lines_home_positive.csv", options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "would set 1996 week 3 Team 80 at Team 1: spread NL -> -7 over/under 45.5\n"
            "1 games would change, 0 unchanged, 0 without a line\n");
  EXPECT_EQ(folder.Snapshot(), before);
}

// Every fault is named with file, line and column, the status is 1 and no file changes.
TEST(LinesImport, RefusesFaultsAndChangesNothing) {
  struct Case {
    const char* fixture;
    LinesImportOptions options;
    std::string expected;
  };
  const Case cases[] = {
      {"lines_unknown_team.csv",
       {},
       "lines_unknown_team.csv:2:4: away_team: unknown team \"Team 99\"; add it to aliases.csv\n"},
      {"lines_ambiguous.csv",
       {},
       "lines_ambiguous.csv:2:3: home_team: \"Twin\" may be any of Team 1, Team 2\n"},
      {"lines_another_season.csv",
       {},
       "lines_another_season.csv:2:1: season: a game of 1994, but this season folder holds 1996 "
       "and 1995\n"},
      {"lines_duplicate.csv",
       {},
       "lines_duplicate.csv:3:5: provider: a second line for this game from a (the first is on "
       "line 2)\n"},
      {"lines_swapped.csv",
       {},
       "lines_swapped.csv:2:3: home_team: Team 1 at Team 80: the schedule has this game the "
       "other way round, Team 80 at Team 1\n"},
      // Without a priority list, two providers' lines for one game are not chosen between.
      {"lines_providers.csv",
       {},
       "lines_providers.csv:3: lines of 3 providers (a, b, c) for one game: give the order to "
       "take them in with --provider\n"},
      // The header says home-positive; a contradicting option is refused, never obeyed.
      {"lines_home_positive.csv", Sign(SpreadSign::HomeNegative),
       "lines_home_positive.csv:1: --sign home-negative was given, but the spread_line column "
       "holds home-positive spreads\n"},
  };
  for (const Case& c : cases) {
    ImportFolder folder;
    const auto before = folder.Snapshot();
    const CommandRun run = ImportLines(folder, c.fixture, c.options);
    EXPECT_EQ(run.status, 1) << c.fixture;
    EXPECT_EQ(run.err, c.expected) << c.fixture;
    EXPECT_EQ(folder.Snapshot(), before) << c.fixture;
  }
}

// A bad row of the alias table stops the import before any line is read.
TEST(LinesImport, ABadAliasTableIsReported) {
  ImportFolder folder;
  gs::test::WriteFile(folder / "ALIASES.CSV",
                      "alias,school\nT1,Team 1\nNowhere U,Nowhere\n,Team 2\n");
  const auto before = folder.Snapshot();
  const CommandRun run = ImportLines(folder, "lines_alias.csv");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "ALIASES.CSV:3:2: school: unknown team \"Nowhere\"\n"
            "ALIASES.CSV:4:1: alias: empty\n");
  EXPECT_EQ(folder.Snapshot(), before);
}

// The check of a season folder reads its side files too, with file, line and column.
TEST(LinesImport, CheckReportsBadSideFiles) {
  ImportFolder folder;
  gs::test::WriteFile(folder / "TOTALS.CSV",
                      "season,week,away_team,home_team,over_under\n"
                      "1996,3,Team 80,Team 1,45\n"
                      "1996,3,Team 80,Team 1,46\n"
                      "1996,4,Team 80,Team 1,300\n");
  std::ostringstream report;
  EXPECT_EQ(CheckCommand(folder.path(), report), 1);
  std::string errors;  // the small season's help lacks topics, which is only warned about
  std::istringstream lines(report.str());
  for (std::string line; std::getline(lines, line);)
    if (line.find(": warning: ") == std::string::npos) errors += line + "\n";
  EXPECT_EQ(errors,
            "TOTALS.CSV:3:4: home_team: a second total for the same game\n"
            "TOTALS.CSV:4:5: over_under: \"300\" is not a line in points from 0.1 to 199.9 with "
            "at most one decimal\n");
}

}  // namespace
}  // namespace gs::datatool
