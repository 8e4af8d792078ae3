// The Data menu driven from the main loop, as a user would: a result entered and graded,
// and Missing Data switched off in week 1 and on again by a new week.
#include <gtest/gtest.h>

#include "app/MenuDefinition.h"
#include "app/ProgramFixture.h"
#include "console/Keys.h"
#include "database/LedgerFile.h"
#include "support/LedgerRecords.h"
#include "support/SeasonFixture.h"
#include "support/SeasonGames.h"

namespace gs {
namespace {

using namespace gs::test;

// Team 1 plays team 2 at home in week 1, favoured by 7 (the fixed date, 6 September 1996,
// makes week 1 the current week).
struct DataMenuTest : ::testing::Test {
  DataMenuTest() {
    WriteMinimalSeason(dir.path());
    const GameRecord week1 = MakeGame(1, 2, 1, -70);
    WriteGames(dir.path(), {{1, {week1}}, {2, {week1}}});
  }
  int MissingDataFlag(Program& p) {
    return p.app.menuDisabled()[kMissingDataItem.row][kMissingDataItem.column];
  }
  TempDir dir;
};

TEST_F(DataMenuTest, AResultEnteredFromTheMenuIsWrittenAndGradesTheBets) {
  {
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(dir.path()));
    const BetRecord bet =
        MakeBet(BetType::Side, BetSide::Visitor, 2, 1, 70, 25, BetResult::NotGraded, 1);
    ASSERT_NE(bets.Append(bet), 0);
  }
  Program p(dir.path());
  p.term.Alt('D').Press("\r");  // "Data Entry..."
  p.term.Press("\r");           // team 1
  p.term.Press("\r");           // week 1
  p.term.Type("180\r150\r120\r200\r24\r17\r1\r2\r").Type("y");
  p.Run();
  ASSERT_TRUE(p.scriptEnded);
  EXPECT_EQ(p.season().SelectedTeam, 1);
  const Bytes sched = ReadBytes(dir / "SCHED96C.DAT");
  EXPECT_EQ(Get16(sched, CurrentSlotOffset(1) + 4), 17) << "the visitor's points";
  EXPECT_EQ(Get16(sched, CurrentSlotOffset(1) + 14), 24) << "the home team's points";
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  const BetRecord graded = bets.ReadAll().at(0);
  EXPECT_EQ(graded.result, BetResult::Push) << "the visitor's side: 17 + 7 - 24 = 0";
  EXPECT_EQ(graded.teamScore, 17);
  EXPECT_EQ(graded.otherScore, 24);
}

// While an import reads its file the window shows how far it has come, and a request to
// end the program (a signal, a closed terminal) that comes meanwhile ends the program
// through its exit sequence at once, the import not written; before, the program heard it
// only once the import was done.
TEST_F(DataMenuTest, ATerminationDuringAnImportEndsTheProgramWithNothingImported) {
  const std::string notes(200 * 1024, 'n');  // enough to read that progress is shown
  WriteFile(dir / "IMPORT.CSV",
            "season,week,school,home_away,points,rushing_yards,net_passing_yards,turnovers,"
            "notes\n1996,1,Team 01,home,24,180,150,1," +
                notes + "\n1996,1,Team 02,away,17,120,200,2," + notes + "\n");
  const Bytes before = ReadBytes(dir / "SCHED96C.DAT");
  for (const bool terminate : {false, true}) {
    Program p(dir.path());
    p.term.Alt('D').Extended(Key::Up).Press("\r");  // "Import Data..."
    if (terminate) p.term.Terminate();
    std::vector<std::string> progress;  // the window's first row while it read
    p.term.onPresent = [&](const ScreenFrame& frame) {
      std::string row;
      for (int c = 5; c <= 30; ++c) row += static_cast<char>(frame.cells[5 * kColumns + c - 1].ch);
      if (row.starts_with("Reading IMPORT.CSV: ")) progress.push_back(row);
    };
    p.Run();
    ASSERT_FALSE(progress.empty()) << "no progress shown";
    if (!terminate) {
      EXPECT_NE(progress.front(), progress.back()) << "the figure grows";
    }
    const bool entered = ReadBytes(dir / "SCHED96C.DAT") != before;
    EXPECT_EQ(entered, !terminate) << (terminate ? "terminated" : "not terminated");
    if (terminate) {
      EXPECT_TRUE(p.status) << "the exit sequence ran";
      EXPECT_TRUE(std::filesystem::exists(dir / "CONFIG.DAT"));
    }
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      EXPECT_FALSE(e.is_directory()) << "left behind: " << e.path();
    WriteBytes(dir / "SCHED96C.DAT", before);
  }
}

TEST_F(DataMenuTest, MissingDataInWeekOneSwitchesItselfOffUntilTheWeekChanges) {
  Program p(dir.path());
  std::vector<std::string> seen;  // the message and the missing teams, as they were shown
  std::vector<int> flags;         // the item's flag at each of those moments
  p.term.onWait = [&] {
    for (const std::string& text : {Row(p.con, 17, 25, 53), Row(p.con, 4, 36, 49)})
      if ((text == "All Data Entered For Week # 0" || text.starts_with("Team 0")) &&
          (seen.empty() || seen.back() != text)) {
        seen.push_back(text);
        flags.push_back(MissingDataFlag(p));
      }
  };
  p.term.Alt('D').Extended(Key::Down).Press("\r").Idle(1).Type("x");          // Missing Data
  p.term.Press("\x1b").Alt('S').Press("\r").Extended(Key::Down).Press("\r");  // week 2
  p.term.Press("\x1b").Alt('D').Extended(Key::Down).Press("\r").Idle(1);      // Missing Data
  p.Run();
  ASSERT_TRUE(p.scriptEnded);
  EXPECT_EQ(seen, (std::vector<std::string>{"All Data Entered For Week # 0", "Team 01       "}));
  EXPECT_EQ(flags, (std::vector<int>{-1, 0}));
  EXPECT_EQ(p.season().calendar.CurrentWeek, 2);
}

}  // namespace
}  // namespace gs
