// Missing Data on a season of another geometry reads the game file in that season's own
// layout: in the week after the last one played, nothing is missing.
#include <gtest/gtest.h>

#include <memory>

#include "commands/Commands.h"
#include "commands/MenuControl.h"
#include "core/SeasonFind.h"
#include "datatool/ImportFolder.h"
#include "datatool/Sample.h"
#include "support/Screen.h"
#include "support/ScriptRun.h"
#include "support/WatchedTerminal.h"

namespace gs::datatool {
namespace {

struct FakeMenu : MenuControl {
  std::vector<bool> availability;
  MenuTextTable texts{};
  void SetMissingDataAvailable(bool available) override { availability.push_back(available); }
  void SetLastYearStatsMark(bool) override {}
  void SetDeleteImportFileMark(bool) override {}
  const MenuTextTable& ItemTexts() const override { return texts; }
};

TEST(MissingDataGeometry, ASeasonOfAnotherLayoutHasNothingMissingAfterItsPlayedWeeks) {
  // Five weeks played of a 130-team season with a week 0: stored weeks 1..5.
  const SeasonData data = GenerateSample({2021, 5}, SampleSize{2021, 130});
  testing::ImportFolder folder(data);
  gs::test::WatchedTerminal term;
  Console con(term);
  ScreenState screen(con);
  SeasonState season;
  season.workDir = folder.path();
  season.facts = FindSeason(folder.path()).facts;
  ASSERT_EQ(season.facts.trackedTeams, 130);
  const SeasonFileNames names = FileNamesOf(season.facts);
  season.teams = LoadTeamDirectory(folder / names.teams, season.facts);
  season.teamIndex = LoadTeamIndex(folder / names.schedule, season.facts);
  season.calendar.CurrentWeek = 6;
  FakeMenu menu;
  std::string shown;
  term.onWait = [&] {
    if (shown.empty()) shown = gs::test::Row(con, 17, 23, 56);
  };
  term.Idle(1).Type("x");
  ASSERT_TRUE(gs::test::RunScript([&] { MissingData(screen, season, menu); }));
  // Stored week 5 is the season's week 4.
  EXPECT_EQ(shown, "║ All Data Entered For Week # 4  ║");
  EXPECT_EQ(menu.availability, std::vector<bool>{false});

  // A week later every tracked team that played in stored week 6 is missing its result, the
  // first of them (by id) at the top of the list.
  int first = 0;
  for (const GameRow& row : data.current.games) {
    for (int team : {row.game.visitor, row.game.home}) {
      if (row.game.week == 6 && season.facts.IsTracked(team) && (first == 0 || team < first))
        first = team;
    }
  }
  ASSERT_NE(first, 0);
  season.calendar.CurrentWeek = 7;
  std::string top;
  term.onWait = [&] {
    if (top.empty()) top = gs::test::Row(con, 4, 35, 50);
  };
  term.Idle(1).Press("\x1b");
  ASSERT_TRUE(gs::test::RunScript([&] { MissingData(screen, season, menu); }));
  std::string name = TeamNameOf(season.teams, first);
  name.resize(14, ' ');
  EXPECT_EQ(top, " " + name + " ");
}

}  // namespace
}  // namespace gs::datatool
