/*
 * Runs the Settings commands against a small season in a temporary folder and checks the screen,
 * the settings in memory and the files on disk. A test starts the program, queues keys on the
 * headless terminal and runs a command. If the keys run out, the command is cut off and its window
 * stays on the console to be read; if it finishes, the screen must be as it was before. Settings
 * last from one command to the next until the next start, which reads CONFIG.DAT again. The last
 * test takes the whole way through the menu and checks what is saved at exit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "app/MenuDefinition.h"
#include "commands/Commands.h"
#include "commands/SettingsLists.h"
#include "core/RecordFile.h"
#include "platform/HeadlessTerminal.h"
#include "support/ChildCheck.h"
#include "support/Screen.h"
#include "support/ScriptRun.h"
#include "support/SeasonFixture.h"

namespace gs {
namespace {

using test::Row;

// Held as a char because it is compared with a byte of the menu text; ScreenChar gives the same
// mark as the number 251.
constexpr char kMark = static_cast<char>(251);

// Builds the ten bytes of CONFIG.DAT: five 16-bit numbers in the order of the parameters. The
// vigorish is in tenths of a percent, so 70 is 7 %, and the two switches are -1 for on and 0 for
// off.
std::string Config(int scheme, int vigorish, int autoVig, int previous, int deleteImport) {
  std::string bytes(10, '\0');
  const int values[] = {scheme, vigorish, autoVig, previous, deleteImport};
  for (int k = 0; k < 5; ++k)
    PutInt16(reinterpret_cast<unsigned char*>(bytes.data() + 2 * k), values[k]);
  return bytes;
}

// Byte offset of team t's home-field advantage in SCHED96C.DAT (2-byte record 81 + t).
std::size_t HomeAdvantageAt(int t) { return static_cast<std::size_t>(2 * (80 + t)); }

// The member order matters: the console refers to the terminal and the program to the console, so
// they are destroyed in the reverse order. The terminal and the folder outlive a call of Start, so
// a date set earlier, keys not yet read and files already written carry over to the next start.
struct SettingsCommandsTest : ::testing::Test {
  test::TempDir dir;
  HeadlessTerminal term;
  std::unique_ptr<Console> con;
  std::unique_ptr<App> app;

  SettingsCommandsTest() { test::WriteMinimalSeason(dir.path()); }

  // Start-up in the season directory, then the menu tables as the main loop builds them.
  void Start(const std::string& commandLine = "") {
    app.reset();  // a program of an earlier start goes before its console
    con = std::make_unique<Console>(term);
    app = std::make_unique<App>(*con, dir.path());
    ASSERT_TRUE(app->Startup(commandLine));
    app->menuText() = BuildMenuText(season().UseLastYearStats, season().settings.DeleteImportFile);
    app->menuDisabled() = BuildMenuDisabled(screen().ColorDisplay);
  }
  ScreenState& screen() { return app->screen(); }
  SeasonState& season() { return app->season(); }

  // Runs the command on the script; false when the script ran dry inside it, so that the
  // screen can be looked at while the command waits.
  bool Run(void (*command)(ScreenState&, SeasonState&)) {
    return test::RunScript([&] { command(screen(), season()); });
  }
  // For commands that also change the menu. The function's own signature picks the overload, so
  // RunAndRestore can take either kind.
  bool Run(void (*command)(ScreenState&, SeasonState&, MenuControl&)) {
    return test::RunScript([&] { command(screen(), season(), app->menu()); });
  }
  // Runs the command and checks that it finished and put the screen back exactly.
  template <typename Command>
  void RunAndRestore(Command command, const std::string& what) {
    const auto before = con->cells();
    ASSERT_TRUE(Run(command)) << what << ": the script ran dry";
    EXPECT_EQ(con->cells(), before) << what;
    // A key left over means that the command closed earlier than the script expected, and the key
    // would go on to the next command.
    EXPECT_TRUE(term.ScriptEmpty()) << what;
  }
  int Attr(int row, int column) const { return con->ScreenAttr(row, column); }
  // An item's text is 20 characters followed by one mark byte, '\0' when off. at() throws if the
  // text is too short to have a mark.
  char MarkOf(MenuPlace place) { return app->menuText()[place.row][place.column].at(20); }
  std::string Sched() const { return test::ReadFile(dir / "SCHED96C.DAT"); }
  // Rewrites the file with two bytes changed. For team 3 the offset is 2 * 83 = 166.
  void StoreHomeAdvantage(int t, int value) {
    std::string bytes = Sched();
    PutInt16(reinterpret_cast<unsigned char*>(bytes.data() + HomeAdvantageAt(t)), value);
    test::WriteFile(dir / "SCHED96C.DAT", bytes);
  }
  // Reads the file again on each call, so it sees what a command has put on disk and not a value
  // held in memory.
  int StoredHomeAdvantage(int t) const {
    const std::string bytes = Sched();
    return GetInt16(reinterpret_cast<const unsigned char*>(bytes.data() + HomeAdvantageAt(t)));
  }
};

// ---------------------------------------------------------------- Vigorish

TEST_F(SettingsCommandsTest, VigorishModeListMarksManualAndStartsOnAutoVig) {
  Start();
  // No key is queued, so the first read ends the run with the list still drawn. The highlight is
  // on Auto Vig although the mark is on Manual: the mark shows the setting, the highlight where
  // the list was left.
  ASSERT_FALSE(Run(VigorishCommand));  // stop while the mode list waits
  EXPECT_EQ(Row(*con, 14, 47, 57), "Auto Vig   ");
  EXPECT_EQ(con->ScreenChar(14, 58), 0);
  EXPECT_EQ(Row(*con, 15, 47, 57), "Manual Vig ");
  EXPECT_EQ(con->ScreenChar(15, 58), 251);
  // The corners of the double-line box. The 12 columns of an item are 47 to 58, the last one for
  // the mark; a space and a border on either side make columns 45 to 60.
  EXPECT_EQ(con->ScreenChar(13, 45), 201);
  EXPECT_EQ(con->ScreenChar(16, 45), 200);  // width 12, down to row 16
  EXPECT_EQ(con->ScreenChar(16, 60), 188);
  EXPECT_EQ(Attr(14, 47), screen().scheme.HighlightAttr);
}

TEST_F(SettingsCommandsTest, AutoVigSevenPercentThenCurrentSettings) {
  Start();
  // Enter takes Auto Vig, then three steps down from 10 % pass 9 % and 8 % to reach 7 %, stored as
  // 70.
  term.Press("\r").Extended(Key::Down).Extended(Key::Down).Extended(Key::Down).Press("\r");
  RunAndRestore(VigorishCommand, "Vigorish");
  EXPECT_EQ(season().settings.AutoVig, -1);
  EXPECT_EQ(season().settings.Vigorish, 70);

  ASSERT_FALSE(Run(CurrentSettings));  // stop while the window waits for a key
  EXPECT_EQ(Row(*con, 17, 42, 62), "Vigorish...Auto  (7%)");
  // The text ends in column 62; the blank after it shows that nothing trails the closing bracket.
  EXPECT_EQ(con->ScreenChar(17, 63), ' ');
}

TEST_F(SettingsCommandsTest, ZeroPercentShowsZeroAndReopensOnZero) {
  Start();
  term.Press("\r").Extended(Key::End).Press("\r");
  RunAndRestore(VigorishCommand, "Vigorish 0 %");
  EXPECT_EQ(season().settings.AutoVig, -1);
  EXPECT_EQ(season().settings.Vigorish, 0);
  ASSERT_FALSE(Run(CurrentSettings));
  EXPECT_EQ(Row(*con, 17, 42, 62), "Vigorish...Auto  (0%)");

  // Reopened: the mode list shows the mark on Auto Vig and the percentages start on 0 %.
  term.Press("\r");
  ASSERT_FALSE(Run(VigorishCommand));
  EXPECT_EQ(con->ScreenChar(14, 58), 251);
  EXPECT_EQ(con->ScreenChar(15, 58), 0);
  // The percentages begin with 10 % on row 14 and end with 0 % on row 20. Checking both rows shows
  // that a stored 0 is taken as a real choice and not as a missing value that falls back to the
  // first item.
  EXPECT_EQ(Row(*con, 20, 66, 68), " 0%");
  EXPECT_EQ(Attr(20, 66), screen().scheme.HighlightAttr);
  EXPECT_EQ(Attr(14, 66), screen().scheme.TextAttr);
}

TEST_F(SettingsCommandsTest, ManualVigKeepsTheValueAndTheModeListStartsWhereItWasLeft) {
  Start();
  term.Press("\r").Extended(Key::Down).Press("\r");  // Auto 9 %
  RunAndRestore(VigorishCommand, "Auto 9 %");
  // One step down reaches Manual because the list opens on Auto Vig, the mode chosen last. Manual
  // clears the automatic switch but leaves the 90 in place.
  term.Extended(Key::Down).Press("\r");  // Manual
  RunAndRestore(VigorishCommand, "Manual");
  EXPECT_EQ(season().settings.AutoVig, 0);
  EXPECT_EQ(season().settings.Vigorish, 90);
  ASSERT_FALSE(Run(VigorishCommand));
  EXPECT_EQ(Attr(15, 47), screen().scheme.HighlightAttr);  // on "Manual Vig "
  EXPECT_EQ(Attr(14, 47), screen().scheme.TextAttr);
}

TEST_F(SettingsCommandsTest, EscInThePercentagesGoesBackToTheModesAndEscThereCancels) {
  Start();
  const Settings before = season().settings;
  // The first Esc closes the percentages and the second closes the modes. The highlight had moved
  // to 9 %, so the comparison below shows that moving alone stores nothing.
  term.Press("\r").Extended(Key::Down).Press("\x1b").Press("\x1b");
  RunAndRestore(VigorishCommand, "Esc twice");
  EXPECT_EQ(season().settings, before);
  // After Esc in the percentages, Enter there again chooses what it was left on.
  term.Press("\r").Extended(Key::Down).Press("\x1b").Press("\r").Extended(Key::Down).Press("\r");
  RunAndRestore(VigorishCommand, "Esc then Enter");
  EXPECT_EQ(season().settings.AutoVig, -1);
  EXPECT_EQ(season().settings.Vigorish, 80);
}

TEST_F(SettingsCommandsTest, VigorishOutOfRangeInConfigStartsThePercentagesOnTheFirstItem) {
  // 30 and 200 are kept as read although the list has no such entry; -40 is replaced by 100 at
  // start-up. All three open the list on 10 %.
  for (int stored : {30, 200, -40}) {
    test::WriteFile(dir / "CONFIG.DAT", Config(3, stored, -1, 11, 0));
    Start();
    EXPECT_EQ(season().settings.Vigorish, stored < 0 ? 100 : stored) << stored;
    term.Press("\r");
    ASSERT_FALSE(Run(VigorishCommand));
    EXPECT_EQ(Attr(14, 66), screen().scheme.HighlightAttr) << stored;
    EXPECT_EQ(Row(*con, 14, 66, 68), "10%") << stored;
  }
}

// ---------------------------------------------------------------- Date Of Games

TEST_F(SettingsCommandsTest, WeeksFiveToTwoToFiveAndTheLastYearsStatsMark) {
  Start();
  ASSERT_EQ(season().calendar.CurrentWeek, 1);
  // Planted as disabled, so that the 0 found after the change of week must come from the command.
  app->menuDisabled()[kMissingDataItem.row][kMissingDataItem.column] = -1;
  // The list opens on the current week, so four steps lead from week 1 to week 5.
  for (int k = 0; k < 4; ++k) term.Extended(Key::Down);
  term.Press("\r");
  RunAndRestore(DateOfGames, "to week 5");
  EXPECT_EQ(season().calendar.CurrentWeek, 5);
  EXPECT_EQ(app->menuDisabled()[kMissingDataItem.row][kMissingDataItem.column], 0);

  RunAndRestore(ToggleLastYearStats, "toggle in week 5");
  EXPECT_EQ(season().UseLastYearStats, 0);
  EXPECT_EQ(MarkOf(kLastYearStatsItem), '\0');
  EXPECT_EQ(app->menuText()[5][4], std::string("Last Year's Stats   ") + '\0');

  // Three steps up lead from week 5 to week 2, where last year's statistics are switched on again.
  // The toggle cannot switch them off there.
  term.Extended(Key::Up).Extended(Key::Up).Extended(Key::Up).Press("\r");
  RunAndRestore(DateOfGames, "to week 2");
  EXPECT_EQ(season().calendar.CurrentWeek, 2);
  EXPECT_EQ(season().UseLastYearStats, -1);
  EXPECT_EQ(MarkOf(kLastYearStatsItem), kMark);

  RunAndRestore(ToggleLastYearStats, "toggle in week 2");
  EXPECT_EQ(season().UseLastYearStats, -1);
  EXPECT_EQ(MarkOf(kLastYearStatsItem), kMark);

  // Going back to week 5 does not bring back the earlier "off": the flag and its mark stay as week
  // 2 left them.
  term.Extended(Key::Down).Extended(Key::Down).Extended(Key::Down).Press("\r");
  RunAndRestore(DateOfGames, "back to week 5");
  EXPECT_EQ(season().calendar.CurrentWeek, 5);
  EXPECT_EQ(season().UseLastYearStats, -1);
  EXPECT_EQ(MarkOf(kLastYearStatsItem), kMark);
}

TEST_F(SettingsCommandsTest, DateOfGamesListAndEscKeepsTheWeek) {
  // Has to come before Start, since the current week is worked out from the date at start-up.
  term.SetDate({1996, 10, 1});  // week 5
  Start();
  ASSERT_EQ(season().calendar.CurrentWeek, 5);
  ASSERT_FALSE(Run(DateOfGames));
  EXPECT_EQ(Row(*con, 13, 45, 56), "╔══════════╗");
  EXPECT_EQ(Row(*con, 14, 47, 54), "09/07/96");
  EXPECT_EQ(Row(*con, 18, 47, 54), "10/05/96");
  EXPECT_EQ(Attr(18, 47), screen().scheme.HighlightAttr);
  EXPECT_EQ(con->ScreenChar(14, 56), 24);  // the list scrolls: entry rows 14 to 21
  EXPECT_EQ(con->ScreenChar(21, 56), 25);
  EXPECT_EQ(con->ScreenChar(22, 45), 200);

  Start();
  app->menuDisabled()[kMissingDataItem.row][kMissingDataItem.column] = -1;
  // End moves the highlight away from week 5, so an Esc that applied the highlighted entry would
  // show. The planted -1 shows in the same way that the menu is left alone.
  term.Extended(Key::End).Press("\x1b");
  RunAndRestore(DateOfGames, "Esc");
  EXPECT_EQ(season().calendar.CurrentWeek, 5);
  EXPECT_EQ(app->menuDisabled()[kMissingDataItem.row][kMissingDataItem.column], -1);

  // The last entry is week 16, which Current Settings names "Bowls" in place of a date.
  term.Extended(Key::End).Press("\r");
  RunAndRestore(DateOfGames, "bowls");
  EXPECT_EQ(season().calendar.CurrentWeek, 16);
  ASSERT_FALSE(Run(CurrentSettings));
  EXPECT_EQ(Row(*con, 15, 42, 62), "Date Of Games...Bowls");
  EXPECT_EQ(Row(*con, 16, 42, 58), "Week Number... 16");
}

// ---------------------------------------------------------------- Current Settings

TEST_F(SettingsCommandsTest, CurrentSettingsWindow) {
  Start();
  ASSERT_FALSE(Run(CurrentSettings));
  EXPECT_EQ(test::Rows(*con, 14, 40, 19, 68), (std::vector<std::string>{
                                                  "╔═══════════════════════════╗",
                                                  "║ Date Of Games...09/07/96  ║",
                                                  "║ Week Number... 1          ║",
                                                  "║ Vigorish...Manual         ║",
                                                  "║ Previous Games Used... 11 ║",
                                                  "╚═══════════════════════════╝",
                                              }));
  EXPECT_EQ(Attr(15, 42), screen().scheme.TextAttr);
  EXPECT_EQ(Attr(14, 40), screen().scheme.FrameAttr);
  // The window ends at row 19, column 68; its shadow falls one row lower and two columns further
  // right.
  EXPECT_EQ(Attr(20, 70), ShadowAttr);
}

TEST_F(SettingsCommandsTest, CurrentSettingsClosesOnAKey) {
  Start();
  term.Type("x");
  RunAndRestore(CurrentSettings, "Current Settings");
}

// ---------------------------------------------------------------- Home Field Advantage

TEST_F(SettingsCommandsTest, HomeFieldAdvantageEscInTheValuesStillStores) {
  StoreHomeAdvantage(3, 3);
  const std::string before = Sched();
  Start();
  term.Extended(Key::Down).Extended(Key::Down).Press("\r");    // team 3
  term.Extended(Key::Down).Extended(Key::Down).Press("\x1b");  // from "3" to "5"
  RunAndRestore(HomeFieldAdvantage, "Esc in the values");
  EXPECT_EQ(season().SelectedTeam, 3);
  EXPECT_EQ(StoredHomeAdvantage(3), 5);
  // Patches the two bytes of team 3 in a copy of the old file, so comparing whole files also
  // catches a write to another record.
  std::string expected = before;
  PutInt16(reinterpret_cast<unsigned char*>(expected.data() + HomeAdvantageAt(3)), 5);
  EXPECT_EQ(Sched(), expected);  // nothing else changed
}

TEST_F(SettingsCommandsTest, HomeFieldAdvantageListsAndTheValueListStartsOnTheStoredValue) {
  StoreHomeAdvantage(2, 7);
  Start();
  // The team list opens on the selected team, so a single Enter is enough to reach team 2's
  // values.
  season().SelectedTeam = 2;
  term.Press("\r");
  ASSERT_FALSE(Run(HomeFieldAdvantage));
  EXPECT_EQ(Row(*con, 3, 4, 21), "╔════════════════╗");
  EXPECT_EQ(Row(*con, 5, 6, 12), "Team 02");
  EXPECT_EQ(con->ScreenChar(4, 21), 24);
  EXPECT_EQ(con->ScreenChar(20, 21), 25);
  EXPECT_EQ(Row(*con, 7, 26, 30), "╔═══╗");
  EXPECT_EQ(Row(*con, 8, 28, 28), "0");
  EXPECT_EQ(Row(*con, 17, 28, 28), "9");
  EXPECT_EQ(con->ScreenChar(18, 26), 200);
  // Value v is on row 8 + v, so the stored 7 is on row 15.
  EXPECT_EQ(Row(*con, 15, 28, 28), "7");
  EXPECT_EQ(Attr(15, 28), screen().scheme.HighlightAttr);
}

TEST_F(SettingsCommandsTest, HomeFieldAdvantageEnterStoresAndEscInTheTeamsDoesNothing) {
  Start();
  const std::string before = Sched();
  // Esc in the team list leaves the file alone, but the team it was left on stays selected. The
  // next Enter therefore takes team 80.
  term.Extended(Key::End).Press("\x1b");
  RunAndRestore(HomeFieldAdvantage, "Esc in the teams");
  EXPECT_EQ(Sched(), before);
  term.Press("\r").Extended(Key::End).Press("\r");  // team 80 now selected, value 9
  RunAndRestore(HomeFieldAdvantage, "Enter");
  EXPECT_EQ(season().SelectedTeam, 80);
  EXPECT_EQ(StoredHomeAdvantage(80), 9);
  // Team 80's value is at offset 320 and is overwritten in place, so the file must not grow.
  EXPECT_EQ(Sched().size(), before.size());
}

// A season file that cannot be written keeps the value, and a notice says so.
TEST_F(SettingsCommandsTest, HomeFieldAdvantageThatCannotBeWrittenSaysSo) {
  StoreHomeAdvantage(3, 3);
  const std::string before = Sched();
  // Root may write a file in spite of mode 0444, so both checks below run without privileges. They
  // still need access to the folder and leave to read the file.
  test::OpenToEveryone(dir.path());
  ::chmod((dir / "SCHED96C.DAT").c_str(), 0444);
  const std::string notice =
      "SCHED96C.DAT cannot be written: the advantage stays 3.  Press any key.";
  // The left border of a centred box: the text plus a space and a border on either side. With 70
  // characters this is (80 - 70 - 4) / 2 + 1 = 4, so the text runs from column 6 to column 75.
  const int left = (80 - static_cast<int>(notice.size()) - 4) / 2 + 1;
  auto choose = [&] {
    term.Extended(Key::Down).Extended(Key::Down).Press("\r");  // team 3
    term.Extended(Key::Down).Press("\r");                      // from "3" to "4"
  };
  EXPECT_TRUE(test::RunsUnprivileged([&] {
    Start();
    choose();
    if (Run(HomeFieldAdvantage)) return false;  // the notice waits for a key
    return Row(*con, 12, left + 2, left + 1 + static_cast<int>(notice.size())) == notice &&
           Attr(12, left + 2) == screen().scheme.AlertAttr;
  }));
  // The same choice again, now with a key for the notice: the command must finish, restore the
  // screen and read nothing more.
  EXPECT_TRUE(test::RunsUnprivileged([&] {
    Start();
    const auto cells = con->cells();
    choose();
    term.Press(" ");
    return Run(HomeFieldAdvantage) && con->cells() == cells && term.ScriptEmpty();
  }));
  EXPECT_EQ(Sched(), before);
}

TEST_F(SettingsCommandsTest, HomeFieldAdvantageOutOfRangeStartsOnZero) {
  for (int stored : {12, -1, 300}) {
    StoreHomeAdvantage(1, stored);
    Start();
    term.Press("\r");
    ASSERT_FALSE(Run(HomeFieldAdvantage)) << stored;
    EXPECT_EQ(Attr(8, 28), screen().scheme.HighlightAttr) << stored;
    // Starts afresh after the interrupted run. Enter on team 1 and Enter on the value list then
    // store the 0 it opened on, which replaces the number out of range.
    Start();
    term.Press("\r").Press("\r");
    RunAndRestore(HomeFieldAdvantage, "out of range");
    EXPECT_EQ(StoredHomeAdvantage(1), 0) << stored;
  }
}

// ---------------------------------------------------------------- Previous Games Used

TEST_F(SettingsCommandsTest, PreviousGamesUsed) {
  Start();
  ASSERT_FALSE(Run(PreviousGamesUsedCommand));
  EXPECT_EQ(Row(*con, 6, 67, 72), "╔════╗");
  // The values begin with 4 on row 7, so 11 is on row 14.
  EXPECT_EQ(Row(*con, 14, 69, 70), "11");
  EXPECT_EQ(Attr(14, 69), screen().scheme.HighlightAttr);

  Start();
  term.Extended(Key::Up).Extended(Key::Up).Press("\x1b");
  RunAndRestore(PreviousGamesUsedCommand, "Esc");
  EXPECT_EQ(season().settings.PreviousGamesUsed, 11);
  term.Extended(Key::Home).Press("\r");
  RunAndRestore(PreviousGamesUsedCommand, "4");
  EXPECT_EQ(season().settings.PreviousGamesUsed, 4);
  // The typed digit moves the highlight to the matching item; Enter is still needed to choose it.
  term.Type("8").Press("\r");
  RunAndRestore(PreviousGamesUsedCommand, "letter search for 8");
  EXPECT_EQ(season().settings.PreviousGamesUsed, 8);
}

TEST_F(SettingsCommandsTest, PreviousGamesBelowTheRangeInConfigIsTheDefault) {
  test::WriteFile(dir / "CONFIG.DAT", Config(3, 100, 0, 3, 0));
  Start();
  EXPECT_EQ(season().settings.PreviousGamesUsed, 11);
  ASSERT_FALSE(Run(PreviousGamesUsedCommand));
  EXPECT_EQ(Row(*con, 14, 69, 70), "11");
  EXPECT_EQ(Attr(14, 69), screen().scheme.HighlightAttr);
}

TEST_F(SettingsCommandsTest, PreviousGamesOutOfRangeStartsOnTheFirstItem) {
  Start();
  // Set after Start because start-up would replace a number below the range with 11. The command
  // alone has to cope with the 2 here, and opens on the first item, 4.
  season().settings.PreviousGamesUsed = 2;
  term.Press("\r");
  RunAndRestore(PreviousGamesUsedCommand, "Enter on the first item");
  EXPECT_EQ(season().settings.PreviousGamesUsed, 4);
}

// ---------------------------------------------------------------- the toggles

TEST_F(SettingsCommandsTest, DeleteImportFileToggleChangesOnlyItsMark) {
  Start();
  const auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before the two lists are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto files = listing();
  EXPECT_EQ(MarkOf(kDeleteImportFileItem), '\0');
  RunAndRestore(ToggleDeleteImportFile, "on");
  EXPECT_EQ(season().settings.DeleteImportFile, -1);
  EXPECT_EQ(app->menuText()[6][4], std::string("Delete Import File  ") + kMark);
  RunAndRestore(ToggleDeleteImportFile, "off");
  EXPECT_EQ(season().settings.DeleteImportFile, 0);
  EXPECT_EQ(app->menuText()[6][4], std::string("Delete Import File  ") + '\0');
  EXPECT_EQ(listing(), files);
}

// ---------------------------------------------------------------- Screen Colors

TEST_F(SettingsCommandsTest, ScreenColorsEscKeepsAndEnterApplies) {
  Start();
  const ColorScheme before = screen().scheme;
  ASSERT_FALSE(Run(ScreenColors));
  EXPECT_EQ(Row(*con, 16, 47, 64), "Navy / Azure      ");
  EXPECT_EQ(Attr(16, 47), 31);
  EXPECT_EQ(con->ScreenChar(21, 45), 200);

  Start();
  // Moves from scheme 3 to scheme 5 before Esc, so that a highlighted scheme taken by mistake
  // would show in the number or in the colours.
  term.Extended(Key::Down).Extended(Key::Down).Press("\x1b");
  RunAndRestore(ScreenColors, "Esc");
  EXPECT_EQ(season().settings.SchemeNumber, 3);
  EXPECT_EQ(screen().scheme.BarAttr, before.BarAttr);
  EXPECT_EQ(screen().scheme.DesktopAttr, before.DesktopAttr);

  // The list opens on the scheme in use and not where Esc left it: one step down from 3 gives 4.
  term.Extended(Key::Down).Press("\r");
  RunAndRestore(ScreenColors, "Enter");
  EXPECT_EQ(season().settings.SchemeNumber, 4);
  EXPECT_EQ(screen().scheme.BarAttr, 31);
  EXPECT_EQ(screen().scheme.HighlightAttr, 121);
  EXPECT_EQ(screen().scheme.DesktopAttr, 48);
}

TEST_F(SettingsCommandsTest, ScreenColorsIsNotOfferedOnAMonochromeDisplay) {
  struct Case {
    bool colours;
    const char* commandLine;
  } cases[] = {{true, "/B"}, {false, ""}};
  // Two ways to a display without colours: the /B switch on a colour terminal, and a terminal that
  // has none.
  for (const Case& c : cases) {
    HeadlessTerminal t;
    t.SetColors(c.colours);
    Console display(t);
    App program(display, dir.path());
    ASSERT_TRUE(program.Startup(c.commandLine));
    ScreenState& screen = program.screen();
    SeasonState& season = program.season();
    ASSERT_EQ(screen.ColorDisplay, 0) << c.commandLine;
    program.menuDisabled() = BuildMenuDisabled(screen.ColorDisplay);
    EXPECT_NE(program.menuDisabled()[kScreenColorsItem.row][kScreenColorsItem.column], 0);
    // These keys would choose scheme 4 if the list opened. They must still be queued afterwards,
    // which shows that the command itself refuses and does not rely on the disabled menu item.
    t.Extended(Key::Down).Press("\r");
    const auto before = display.cells();
    ScreenColors(screen, season);
    EXPECT_EQ(display.cells(), before) << c.commandLine;
    EXPECT_EQ(season.settings.SchemeNumber, 3) << c.commandLine;
    EXPECT_FALSE(t.ScriptEmpty()) << c.commandLine;  // no key was read
  }
}

TEST_F(SettingsCommandsTest, SchemeOutOfRangeInConfigStartsTheListOnTheFirstItem) {
  // Scheme 9 is not replaced at start-up, unlike a number of previous games that is too low. The
  // list opens on its first item, and Esc leaves the 9 stored.
  test::WriteFile(dir / "CONFIG.DAT", Config(9, 100, 0, 11, 0));
  Start();
  ASSERT_FALSE(Run(ScreenColors));
  EXPECT_EQ(Attr(14, 47), screen().scheme.HighlightAttr);
  EXPECT_EQ(Row(*con, 14, 47, 56), "Monochrome");
  Start();
  term.Press("\x1b");
  RunAndRestore(ScreenColors, "Esc");
  EXPECT_EQ(season().settings.SchemeNumber, 9);
}

// ---------------------------------------------------------------- from the menu

TEST_F(SettingsCommandsTest, SettingsChosenFromTheMenuAreSavedAtExit) {
  // A letter moves the highlight in the pull-down, Enter chooses.
  term.Alt('S').Type("v").Press("\r").Press("\r");
  for (int k = 0; k < 3; ++k) term.Extended(Key::Down);
  term.Press("\r");                                            // Auto Vig 7 %
  term.Type("p").Press("\r").Extended(Key::Home).Press("\r");  // Previous Games Used: 4
  term.Type("d").Press("\r");                                  // Delete Import File on
  term.Extended(Key::F10).Type("y");
  // Run does its own start-up, so this test builds a console and a program of its own and does not
  // call Start.
  Console display(term);
  App program(display, dir.path());
  EXPECT_EQ(program.Run(""), 0);
  EXPECT_EQ(program.menuText()[6][4], std::string("Delete Import File  ") + kMark);
  // Compares all ten bytes: the scheme stays 3, and the other four numbers are those chosen above.
  EXPECT_EQ(test::ReadFile(dir / "CONFIG.DAT"), Config(3, 70, -1, 4, -1));
}

}  // namespace
}  // namespace gs
