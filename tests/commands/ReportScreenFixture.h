// A screen and a season for the report screens: week 3 of a season whose dates are the
// Saturdays from 7 September 1996, named teams, the bets and picks files written from
// records, a printer that refuses a number of writes first, and help that records the
// topic F1 was pressed on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "console/ScreenState.h"
#include "database/LedgerFile.h"
#include "database/SeasonState.h"
#include "platform/HeadlessTerminal.h"
#include "support/LedgerRecords.h"
#include "support/RecordingHotKeys.h"
#include "support/Screen.h"
#include "support/ScreenCompare.h"
#include "support/ScriptRun.h"

namespace gs::test {

// A printer that takes `acceptFirst` writes, then refuses `refusals` writes, then takes
// every write again; and a look at the screen whenever the program pauses.
struct RefusingPrinterTerminal : HeadlessTerminal {
  int acceptFirst = 0;
  int refusals = 0;
  std::function<void()> onSleep;
  void SleepUntil(std::int64_t tick) override {
    if (onSleep) onSleep();
    HeadlessTerminal::SleepUntil(tick);
  }
  PrinterStatus Print(const std::string& bytes) override {
    if (acceptFirst > 0) {
      --acceptFirst;
      return HeadlessTerminal::Print(bytes);
    }
    if (refusals > 0) {
      --refusals;
      return PrinterStatus::NotReady;
    }
    return HeadlessTerminal::Print(bytes);
  }
};

// Run(command) runs a command on the script typed so far: false when the script ran dry
// while it waited (the screen then shows it waiting).
struct ReportFixture : ScriptTest {
  TempDir dir;
  RefusingPrinterTerminal term;
  Console con{term};
  ScreenState screen{con};
  SeasonState season;
  RecordingHotKeys hotKeys;
  ScreenCells before{};

  ReportFixture() {
    con.MouseReset();
    con.SetHotKeys(&hotKeys);
    season.workDir = dir.path();
    season.calendar.CurrentWeek = 3;
    for (int w = 1; w <= 15; ++w)
      season.calendar.WeekDate[static_cast<std::size_t>(w)] = 960907 + 7 * (w - 1);
    season.calendar.WeekDate[3] = 960921;
    season.teams.TeamName[1] = "Ohio Valley   ";
    season.teams.TeamName[2] = "Red Mesa      ";
    season.teams.TeamName[3] = "Blue Ridge    ";
    season.teams.TeamName[4] = "Gulf Coast    ";
    FillPattern(con);
    before = con.cells();
  }

  void WriteBets(const std::vector<BetRecord>& bets) {
    BetsFile file;
    ASSERT_TRUE(file.OpenIn(dir.path()));
    for (const BetRecord& bet : bets) ASSERT_NE(file.Append(bet), 0);
  }
  void WritePicks(const std::vector<PickRecord>& picks) {
    PicksFile file;
    ASSERT_TRUE(file.OpenIn(dir.path()));
    for (const PickRecord& pick : picks) ASSERT_NE(file.Append(pick), 0);
  }
  std::vector<BetRecord> StoredBets() {
    BetsFile file;
    file.OpenIn(dir.path());
    return file.ReadAll();
  }

  std::vector<std::string> Changed() const { return ChangedCells(before, con); }

  // F1 typed into the script takes a picture of a region's rows at that moment (the help
  // it asks for shows nothing here).
  struct Shot {
    std::vector<std::string> rows;
    int helpTopic;
  };
  std::vector<Shot> shots;
  void ShootRows(int top, int left, int bottom, int right) {
    hotKeys.onHelp = [=, this] {
      shots.push_back({Rows(con, top, left, bottom, right), screen.HelpTopic});
    };
  }
  void Shoot() { term.Extended(Key::F1); }
};

}  // namespace gs::test
