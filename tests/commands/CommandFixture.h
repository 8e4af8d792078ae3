// A season for the command tests: the minimal season of tests/support with the games given
// per team (support/SeasonGames.h), and the shared state loaded from it as start-up loads
// it, on a headless screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "console/ScreenState.h"
#include "database/SeasonState.h"
#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"
#include "support/ScriptRun.h"
#include "support/SeasonFixture.h"
#include "support/SeasonGames.h"
#include "support/WatchedTerminal.h"

namespace gs::test {

// Run(command) runs a command on the script: false when the script ran dry inside it.
class CommandTest : public ScriptTest {
 protected:
  // Writes the season and loads the state from it.
  void Load(const TeamGamesMap& games, int currentWeek = 4) {
    WriteMinimalSeason(dir.path());
    WriteGames(dir.path(), games);
    slots = FirstSlots(games);
    season.workDir = dir.path();
    season.teams = LoadTeamDirectory(dir / "TEAMS96C.DAT");
    season.teamIndex = LoadTeamIndex(dir / "SCHED96C.DAT");
    const WeekDateTable dates = LoadWeekDates(dir / "SCHED96C.DAT");
    std::copy(dates.begin(), dates.end(), season.calendar.WeekDate.begin());
    season.calendar.CurrentWeek = currentWeek;
    screen.scheme.BarAttr = 0x30;
    screen.scheme.FrameAttr = 0x1F;
    screen.scheme.TextAttr = 0x1E;
  }

  GameRecord StoredGame(int slot) const {
    const Bytes bytes = ReadBytes(dir / "SCHED96C.DAT");
    const std::size_t at = CurrentSlotOffset(slot);
    GameRecord g;
    std::int16_t* words[] = {&g.week,           &g.visitor,        &g.visitorPoints,
                             &g.visitorRushing, &g.visitorPassing, &g.visitorTurnovers,
                             &g.home,           &g.homePoints,     &g.homeRushing,
                             &g.homePassing,    &g.homeTurnovers,  &g.spread};
    for (std::size_t k = 0; k < 12; ++k)
      *words[k] = static_cast<std::int16_t>(Get16(bytes, at + 2 * k));
    return g;
  }
  std::string Schedule() const { return ReadFile(dir / "SCHED96C.DAT"); }

  TempDir dir;
  WatchedTerminal term;
  Console con{term};
  ScreenState screen{con};
  SeasonState season;
  std::map<int, int> slots;  // the first slot of each team
};

}  // namespace gs::test
