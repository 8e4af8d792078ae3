// A season for the command tests: the minimal season of tests/support with the games given
// per team written into SCHED96C.DAT (each team's slots in the order given, teams in id
// order), and the shared state loaded from it as start-up loads it, on a headless screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "console/ScreenState.h"
#include "database/GameFileFixture.h"
#include "database/SeasonState.h"
#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"
#include "support/SeasonFixture.h"

namespace gs::test {

inline GameRecord MakeGame(int week, int visitor, int home, int spread = 0) {
  GameRecord g;
  g.week = static_cast<std::int16_t>(week);
  g.visitor = static_cast<std::int16_t>(visitor);
  g.home = static_cast<std::int16_t>(home);
  g.spread = static_cast<std::int16_t>(spread);
  return g;
}

inline GameRecord WithScore(GameRecord g, int visitorPoints, int homePoints, int visitorRushing) {
  g.visitorPoints = static_cast<std::int16_t>(visitorPoints);
  g.homePoints = static_cast<std::int16_t>(homePoints);
  g.visitorRushing = static_cast<std::int16_t>(visitorRushing);
  return g;
}

using TeamGamesMap = std::map<int, std::vector<GameRecord>>;

// The slot of each team's first game as WriteGames lays them out.
inline std::map<int, int> FirstSlots(const TeamGamesMap& games) {
  std::map<int, int> first;
  int slot = 1;
  for (int t = 1; t <= 81; ++t) {
    first[t] = slot;
    if (auto it = games.find(t); it != games.end()) slot += static_cast<int>(it->second.size());
  }
  return first;
}

inline void WriteGames(const std::filesystem::path& dir, const TeamGamesMap& games) {
  Bytes sched = ReadBytes(dir / "SCHED96C.DAT");
  const std::map<int, int> first = FirstSlots(games);
  for (int t = 1; t <= 81; ++t) Put16(sched, IndexOffset(t), first.at(t));
  for (const auto& [t, list] : games)
    for (std::size_t k = 0; k < list.size(); ++k)
      PutGame(sched, CurrentSlotOffset(first.at(t) + static_cast<int>(k)), list[k]);
  WriteBytes(dir / "SCHED96C.DAT", sched);
}

// The headless terminal with a look at the program at every wait.
struct WatchedTerminal : HeadlessTerminal {
  std::function<void()> onWait;
  std::optional<InputEvent> WaitInput(std::optional<std::int64_t> deadline) override {
    if (onWait) onWait();
    return HeadlessTerminal::WaitInput(deadline);
  }
};

class CommandTest : public ::testing::Test {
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

  // Runs a command on the script: false when the script ran dry inside it.
  template <typename Command>
  bool Run(Command command) {
    try {
      command();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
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
  Console con{term, dir.path()};
  ScreenState screen{con};
  SeasonState season;
  std::map<int, int> slots;  // the first slot of each team
};

}  // namespace gs::test
