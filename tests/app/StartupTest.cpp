/*
 * These tests start the application against a temporary season folder and a headless terminal,
 * then compare its screen cells, its loaded state and the files left on disk. A typical test
 * writes a minimal season, wraps a terminal in a Console, builds an App on both and calls Startup,
 * which must succeed before the state is inspected. CONFIG.DAT links one run to the next: Startup
 * loads it, and ExitProgram writes it back and then throws ProgramExit. A terminal's date, colour
 * support or pending termination is therefore set before Startup or Run is called.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "platform/HeadlessTerminal.h"
#include "support/ChildCheck.h"
#include "support/FileSizeLimit.h"
#include "support/Screen.h"
#include "support/SeasonFixture.h"

namespace gs {
namespace {

using test::Attrs;
using test::Row;

// GoogleTest builds a new fixture for each test, so the folder starts empty and no settings file
// carries over from another test. The terminal belongs to the fixture and outlives the Console and
// App that a test body creates.
struct StartupTest : ::testing::Test {
  test::TempDir dir;
  HeadlessTerminal term;

  // Directory iteration has no specified order, so the names are sorted to give callers a stable
  // list.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Whether a program that a user without privileges starts in the season folder, whose
  // CONFIG.DAT is read-only to everyone, starts up and then passes `check`.
  bool StartedWithReadOnlyConfig(const std::function<bool(App&, Console&)>& check) {
    // The folder is opened up first and the mode of CONFIG.DAT is set afterwards, so that 0444 is
    // the mode the program meets.
    test::OpenToEveryone(dir.path());
    ::chmod((dir / "CONFIG.DAT").c_str(), 0444);
    // A privileged user can write to a file whatever its mode bits say, so the check has to run
    // without privileges for 0444 to have any effect. Terminal, console and application are all
    // built inside the callback.
    return test::RunsUnprivileged([&] {
      HeadlessTerminal t;
      Console con(t);
      App app(con, dir.path());
      return app.Startup("") && check(app, con);
    });
  }
};

// Startup looks for its files in a fixed order and stops at the first one missing: with both
// SCHED96C.DAT and STATS95C.DAT gone, only SCHED96C.DAT is named. Run then returns 1.
TEST_F(StartupTest, FirstMissingFileIsNamedInTheErrorBoxAndNothingIsWritten) {
  struct Case {
    std::vector<std::string> missing;
    std::string named;
  } cases[] = {
      {{"TEAMS96C.DAT"}, "TEAMS96C.DAT"},
      {{"SCHED96C.DAT", "STATS95C.DAT"}, "SCHED96C.DAT"},
      {{"GSG_OPN.DAT", "TEAMS96C.DAT"}, "GSG_OPN.DAT"},
      {{"GSG.IDX"}, "GSG.IDX"},
  };
  for (const Case& c : cases) {
    test::TempDir season;
    test::WriteMinimalSeason(season.path());
    for (const std::string& name : c.missing) std::filesystem::remove(season / name);
    // Counting the folder's entries before and after the run shows that a failed start does not
    // even create CONFIG.DAT.
    const auto before = std::distance(std::filesystem::directory_iterator(season.path()), {});
    HeadlessTerminal t;
    Console con(t);
    App app(con, season.path());
    EXPECT_EQ(app.Run(""), 1) << c.named;
    const std::string message = "ERROR:  File < " + c.named + " > Is Not Found On Disk!";
    // Row takes a screen row, then the first and last column, both inclusive. Text starting in
    // column 14 therefore ends in column 13 plus its length.
    EXPECT_EQ(Row(con, 17, 14, 13 + static_cast<int>(message.size())), message) << c.named;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(season.path()), {}), before)
        << c.named;
    // The kept rows span the box, rows 16 to 18, and its shadow in row 19.
    EXPECT_EQ(t.KeptRows(), std::make_pair(16, 19));
  }
}

// For SCHED96C.DAT the message is 51 characters long and fills columns 14 to 64. The frame runs
// from column 12 to 67, which is two corners and 54 horizontal strokes.
TEST_F(StartupTest, ErrorBoxGeometry) {
  Console con(term);  // an empty directory: SCHED96C.DAT is the first missing
  con.PrintAt(std::string(80, '.'), 16, 1, 7);
  App app(con, dir.path());
  EXPECT_FALSE(app.Startup(""));
  EXPECT_EQ(
      Row(con, 16, 12, 67), "╔" + [] {
        std::string s;
        for (int k = 0; k < 54; ++k) s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(con.ScreenChar(16, 11), '.');  // the box is drawn over what was there
  EXPECT_EQ(con.ScreenAttr(17, 14), 112);
  // 200 is the code page 437 lower left corner of a double-line frame, so the box ends in row 18.
  EXPECT_EQ(con.ScreenChar(18, 12), 200);
  // The shadow falls one row below the box and to the right of its last column, 67.
  EXPECT_EQ(con.ScreenAttr(19, 14), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(17, 68), ShadowAttr);
  EXPECT_EQ(con.CursorRow(), 24);
  EXPECT_EQ(con.CursorColumn(), 1);
  EXPECT_TRUE(Listing().empty());
}

TEST_F(StartupTest, OpeningScreenAndDefaults) {
  test::WriteMinimalSeason(dir.path());
  Console con(term);
  App app(con, dir.path());
  ASSERT_TRUE(app.Startup(""));
  const ScreenState& screen = app.screen();
  const SeasonState& season = app.season();
  EXPECT_EQ(season.settings, Settings{});
  EXPECT_EQ(test::ReadFile(dir / "CONFIG.DAT"), "");  // created empty
  EXPECT_EQ(screen.scheme.DesktopAttr, 39);
  EXPECT_EQ(screen.scheme.BarAttr, 48);
  EXPECT_EQ(screen.HelpTopic, 10);
  EXPECT_EQ(season.teams.TeamName[1], test::FixtureTeamName(1));
  EXPECT_EQ(season.calendar.WeekDate[0], 960906);
  EXPECT_EQ(season.calendar.WeekDate[15], 961214);
  EXPECT_EQ(season.calendar.WeekDate[16], 0);
  EXPECT_EQ(season.teamIndex[81], 1);
  // The title box is blanked to black; its shadow stays.
  EXPECT_EQ(Row(con, 3, 22, 57), std::string(36, ' '));
  // The black box covers rows 3 and 4, columns 22 to 57. Its shadow lies in columns 58 and 59
  // beside it and in row 5 from column 24 to 59, so column 60 is the first to show the image
  // again.
  EXPECT_EQ(Attrs(con, 3, 22, 22), std::vector<int>{0});
  EXPECT_EQ(con.ScreenAttr(4, 57), 0);
  EXPECT_EQ(con.ScreenAttr(3, 58), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(4, 59), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(5, 24), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(5, 59), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(5, 60), 0x17);  // the image's own colour
  EXPECT_EQ(con.ScreenAttr(6, 1), 39);
  EXPECT_EQ(con.ScreenAttr(23, 80), 39);
  EXPECT_EQ(con.ScreenAttr(24, 1), 0x17);
  EXPECT_EQ(Row(con, 25, 1, 13), "Gridsage v4.0");
  EXPECT_EQ(con.ScreenAttr(25, 80), 48);
  EXPECT_TRUE(con.MousePointerShown());
  EXPECT_EQ(app.helpIndex().size(), 1u);
}

// A week's closing date still belongs to that week: 12/14 is WeekDate[15] and gives week 15, while
// the day after gives 16. Later dates stay at 16, even in the next year. UseLastYearStats is -1 up
// to week 6 and 0 from week 7 on.
TEST_F(StartupTest, CurrentWeekFromTheSystemDate) {
  struct Case {
    CalendarDate today;
    int week;
    int useLastYear;
  } cases[] = {
      {{1996, 9, 6}, 1, -1},   {{1996, 9, 7}, 1, -1},  {{1996, 9, 8}, 2, -1},
      {{1996, 10, 12}, 6, -1}, {{1996, 10, 13}, 7, 0}, {{1996, 12, 14}, 15, 0},
      {{1996, 12, 15}, 16, 0}, {{1997, 1, 1}, 16, 0},
  };
  test::WriteMinimalSeason(dir.path());
  for (const Case& c : cases) {
    HeadlessTerminal t;
    t.SetDate(c.today);
    Console con(t);
    App app(con, dir.path());
    ASSERT_TRUE(app.Startup(""));
    EXPECT_EQ(app.season().calendar.CurrentWeek, c.week) << c.today.month << "/" << c.today.day;
    EXPECT_EQ(app.season().UseLastYearStats, c.useLastYear) << c.today.month << "/" << c.today.day;
  }
}

// Switches are case-sensitive and are found anywhere in the command line: "/b" changes nothing,
// while "x/My" still selects scheme 1. ColorDisplay becomes 0 either through /B or because the
// terminal has no colours.
TEST_F(StartupTest, SwitchesAndDisplays) {
  struct Case {
    const char* commandLine;
    bool colourTerminal;
    int colorDisplay;
    int scheme;
    int desktop;
  } cases[] = {
      {"", true, -1, 3, 39},    {"/B", true, 0, 3, 39}, {"/b", true, -1, 3, 39},
      {"x/My", true, -1, 1, 7}, {"", false, 0, 3, 39},  {"/B /M", true, 0, 1, 7},
  };
  test::WriteMinimalSeason(dir.path());
  for (const Case& c : cases) {
    // Without a settings file the scheme can come only from the command line or from the default,
    // 3.
    std::filesystem::remove(dir / "CONFIG.DAT");
    HeadlessTerminal t;
    t.SetColors(c.colourTerminal);
    Console con(t);
    App app(con, dir.path());
    ASSERT_TRUE(app.Startup(c.commandLine));
    const ScreenState& screen = app.screen();
    const SeasonState& season = app.season();
    EXPECT_EQ(screen.ColorDisplay, c.colorDisplay) << c.commandLine;
    EXPECT_EQ(season.settings.SchemeNumber, c.scheme) << c.commandLine;
    EXPECT_EQ(screen.scheme.DesktopAttr, c.desktop) << c.commandLine;
    // The adapter follows the terminal and not the switch: /B on a colour terminal sets
    // ColorDisplay to 0 but leaves the adapter at 7.
    EXPECT_EQ(screen.scheme.adapter, c.colourTerminal ? 7 : 1);
  }
}

// The order of the two runs matters. The first selects scheme 1 with /M and saves it on exit; the
// second has no switch, so its scheme 1 can come only from the file.
TEST_F(StartupTest, MonochromeSchemeIsSavedAndKeptOnTheNextRun) {
  test::WriteMinimalSeason(dir.path());
  for (const char* commandLine : {"/M", ""}) {
    HeadlessTerminal t;
    Console con(t);
    App app(con, dir.path());
    ASSERT_TRUE(app.Startup(commandLine));
    EXPECT_EQ(app.season().settings.SchemeNumber, 1) << commandLine;
    EXPECT_THROW(app.ExitProgram(), ProgramExit);
  }
  EXPECT_EQ(test::ReadFile(dir / "CONFIG.DAT"),
            std::string("\x01\x00\x64\x00\x00\x00\x0b\x00\x00\x00", 10));
}

// The file holds five signed 16-bit numbers, low byte first, so 46 00 is 70 and ff ff is -1. A
// value cut off halfway takes its default: in "short" the lone byte 50 is ignored and the second
// setting becomes 100. In "out of range", 10000 falls back to 100, the nonzero flags 5 and 7
// become -1, and scheme 99 is kept as read. Previous games used must lie between 4 and 11,
// otherwise 11 is used.
TEST_F(StartupTest, SettingsFileContents) {
  struct Case {
    const char* name;
    std::string bytes;
    Settings want;
  } cases[] = {
      {"full", std::string("\x05\x00\x46\x00\xff\xff\x04\x00\xff\xff", 10), {5, 70, -1, 4, -1}},
      {"short", std::string("\x07\x00\x50", 3), {7, 100, 0, 11, 0}},
      {"longer",
       std::string("\x02\x00\x00\x00\x00\x00\x08\x00\x00\x00\x09\x09", 12),
       {2, 0, 0, 8, 0}},
      {"out of range",
       std::string("\x63\x00\x10\x27\x05\x00\x00\x00\x07\x00", 10),
       {99, 100, -1, 11, -1}},
      {"previous games used below 4",
       std::string("\x03\x00\x64\x00\x00\x00\x03\x00\x00\x00", 10),
       {3, 100, 0, 11, 0}},
      {"previous games used above 11",
       std::string("\x03\x00\x64\x00\x00\x00\x0c\x00\x00\x00", 10),
       {3, 100, 0, 11, 0}},
  };
  test::WriteMinimalSeason(dir.path());
  for (const Case& c : cases) {
    test::WriteFile(dir / "CONFIG.DAT", c.bytes);
    HeadlessTerminal t;
    Console con(t);
    App app(con, dir.path());
    ASSERT_TRUE(app.Startup(""));
    EXPECT_EQ(app.season().settings, c.want) << c.name;
    if (std::string(c.name) == "out of range") {
      EXPECT_EQ(app.screen().scheme.DesktopAttr, 30);  // scheme 99 leaves the default slots
    }
  }
}

// Three stray bytes after two whole records must neither add a third entry nor disturb the second.
TEST_F(StartupTest, HelpIndexDropsAnIncompleteRecord) {
  test::SeasonOptions options;
  options.help = {{10, {"a", "b", "c"}}, {20, {"d", "e", "f"}}};
  test::WriteMinimalSeason(dir.path(), options);
  test::WriteFile(dir / "GSG.IDX", test::ReadFile(dir / "GSG.IDX") + "\x01\x02\x03");
  Console con(term);
  App app(con, dir.path());
  ASSERT_TRUE(app.Startup(""));
  ASSERT_EQ(app.helpIndex().size(), 2u);
  EXPECT_EQ(app.helpIndex()[1].topic, 20);
}

TEST_F(StartupTest, ExitProgramRepaintsTheOpeningScreenAndWritesTheSettings) {
  test::WriteMinimalSeason(dir.path());
  Console con(term);
  App app(con, dir.path());
  ASSERT_TRUE(app.Startup(""));
  app.season().settings.Vigorish = 70;
  // The whole screen is overwritten first, so the opening screen's text and colours checked below
  // can only come from the repaint during exit.
  con.ClearRegion(1, 1, 25, 80, 0x4F);
  con.ShowClock(24, 70, 0x4F, 1);
  EXPECT_THROW(app.ExitProgram(), ProgramExit);
  EXPECT_EQ(test::ReadFile(dir / "CONFIG.DAT"),
            std::string("\x03\x00\x46\x00\x00\x00\x0b\x00\x00\x00", 10));
  EXPECT_EQ(Row(con, 25, 1, 13), "Gridsage v4.0");
  EXPECT_EQ(con.ScreenAttr(10, 10), 39);
  EXPECT_EQ(con.ScreenAttr(25, 10), 48);
  EXPECT_EQ(con.CursorRow(), 23);
  // By the time ProgramExit reaches the caller, the exit sequence has closed the application's
  // files.
  EXPECT_EQ(app.files().OpenCount(), 0);
}

// A CONFIG.DAT longer than the five settings is read for its first ten bytes; the exit
// sequence leaves the file holding the settings alone.
TEST_F(StartupTest, ExitProgramCutsALongerSettingsFileToTheSettings) {
  test::WriteMinimalSeason(dir.path());
  test::WriteFile(dir / "CONFIG.DAT",
                  std::string("\x02\x00\x46\x00\x00\x00\x08\x00\x00\x00\x09\x09\x09", 13));
  Console con(term);
  App app(con, dir.path());
  ASSERT_TRUE(app.Startup(""));
  EXPECT_THROW(app.ExitProgram(), ProgramExit);
  EXPECT_EQ(test::ReadFile(dir / "CONFIG.DAT"),
            std::string("\x02\x00\x46\x00\x00\x00\x08\x00\x00\x00", 10));
}

TEST_F(StartupTest, TerminateSignalEndsThroughTheExitSequence) {
  test::WriteMinimalSeason(dir.path());
  // Termination is already pending when Run starts, so Run ends without any key input. The ten
  // bytes in CONFIG.DAT show that the settings were still saved, since Startup alone creates the
  // file empty.
  term.Terminate();
  Console con(term);
  App app(con, dir.path());
  EXPECT_EQ(app.Run(""), 0);
  EXPECT_EQ(test::ReadFile(dir / "CONFIG.DAT").size(), 10u);
}

// These are the default settings with only the second number changed: 46 hex is 70 and 32 hex is
// 50.
const std::string kVigorish70 = std::string("\x03\x00\x46\x00\x00\x00\x0b\x00\x00\x00", 10);
const std::string kVigorish50 = std::string("\x03\x00\x32\x00\x00\x00\x0b\x00\x00\x00", 10);
const std::string kNotSaved =
    "Settings not saved: CONFIG.DAT cannot be written; the old file is kept.";

// An opening screen file of 2 GB is read only as far as its image goes.
TEST_F(StartupTest, AHugeOpeningScreenFileIsReadOnlyAsFarAsTheImage) {
  if (!test::kCanCapAddressSpace) GTEST_SKIP() << "the address sanitizer needs more room";
  test::WriteMinimalSeason(dir.path());
  // Seven leading bytes come before the image, which stores a character followed by its attribute.
  // 'G' and 1E must therefore end up in the top left cell.
  test::WriteHugeFile(dir / "GSG_OPN.DAT", std::string(7, '\0') + "G\x1E", std::uintmax_t{2} << 30);
  // Loading the whole 2 GB would exceed the memory allowed here, so success means that only the
  // leading part was read.
  EXPECT_TRUE(test::RunsInLittleMemory([&] {
    Console con(term);
    App app(con, dir.path());
    return app.Startup("") && con.ScreenChar(1, 1) == 'G' && con.ScreenAttr(1, 1) == 0x1E;
  }));
}

TEST_F(StartupTest, TheSettingsOfAReadOnlyConfigFileLoad) {
  test::WriteMinimalSeason(dir.path());
  test::WriteFile(dir / "CONFIG.DAT", kVigorish70);
  EXPECT_TRUE(StartedWithReadOnlyConfig(
      [](App& app, Console&) { return app.season().settings.Vigorish == 70; }));
}

// A settings file that cannot be written at exit (a full disk, a read-only file) is kept
// whole; one line on the screen, kept after the program ends, says so, and the exit
// status is 1.
TEST_F(StartupTest, SettingsThatCannotBeSavedAtExitLeaveTheOldFileAndSaySo) {
  test::WriteMinimalSeason(dir.path());
  test::WriteFile(dir / "CONFIG.DAT", kVigorish70);
  {
    Console con(term);
    App app(con, dir.path());
    ASSERT_TRUE(app.Startup(""));
    app.season().settings.Vigorish = 50;
    // Four bytes are too few for the ten-byte settings, so the save fails partway. The limit is
    // set only after Startup, which leaves loading unaffected.
    test::FileSizeLimit full(4);
    try {
      app.ExitProgram();
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, 1);
    }
    EXPECT_EQ(Row(con, 24, 1, static_cast<int>(kNotSaved.size())), kNotSaved);
    EXPECT_EQ(con.ScreenAttr(24, 1), app.screen().scheme.AlertAttr);
    EXPECT_EQ(term.KeptRows(), std::make_pair(24, 24));
    std::string shown;  // the line as last sent to the terminal
    // Frame cells are counted from zero, so screen row 24 begins at 23 * kColumns. Reading the
    // last frame proves that the message was sent to the terminal and not merely placed in the
    // console's buffer.
    for (std::size_t c = 0; c < kNotSaved.size(); ++c)
      shown += static_cast<char>(term.LastFrame().cells[23 * kColumns + c].ch);
    EXPECT_EQ(shown, kNotSaved);
  }
  EXPECT_EQ(test::ReadFile(dir / "CONFIG.DAT"), kVigorish70);
  // A failed save must not leave a partly written companion file beside CONFIG.DAT either.
  for (const std::string& name : Listing()) EXPECT_FALSE(name.starts_with("CONFIG.DAT.")) << name;

  // The same outcome is required when the obstacle is the file's read-only mode instead of a size
  // limit. The callback returns false if ExitProgram comes back without throwing.
  EXPECT_TRUE(StartedWithReadOnlyConfig([](App& app, Console& con) {
    app.season().settings.Vigorish = 50;
    try {
      app.ExitProgram();
    } catch (const ProgramExit& exit) {
      return exit.status == 1 && Row(con, 24, 1, static_cast<int>(kNotSaved.size())) == kNotSaved;
    }
    return false;
  }));
  EXPECT_EQ(test::ReadFile(dir / "CONFIG.DAT"), kVigorish70);
}

}  // namespace
}  // namespace gs
