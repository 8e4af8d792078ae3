/*
 * Runs the program's main loop from scripted keys and mouse events on a headless terminal, then
 * inspects the screen, help topic and season folder it leaves. The table tests need no program and
 * look menu places up by row and column, row 0 being the bar. The loop tests share a fixture that
 * writes a small season into a temporary folder; Start queues a script, runs the program there and
 * hands it back. Several tests run one script without an action and one with it and compare the
 * screens. Runs within one test share the folder, so files left by one are there for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "app/App.h"
#include "app/MainLoop.h"
#include "app/MenuDefinition.h"
#include "app/ProgramFixture.h"
#include "commands/Commands.h"
#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"
#include "support/SeasonFixture.h"
#include "support/SeasonGames.h"

namespace gs {
namespace {

using test::Attrs;
using test::Row;

// The help topics written into the test season. A topic number expected by a test that opens help
// must be in this list, or there is no text for the window to show.
constexpr int kTopics[] = {10,  20,  30,  40,  50,  60,  80,  90,  100, 105, 106,
                           107, 108, 109, 110, 120, 130, 150, 220, 230, 240, 260};

// The text of one row of a captured frame, where Row reads a live console. Rows and columns count
// from 1 but the cells are one flat array from 0, so row 25 starts at cell 24 * 80 = 1920.
std::string FrameRow(const ScreenFrame& frame, int row) {
  std::string bytes;
  for (int c = 1; c <= kColumns; ++c)
    bytes +=
        static_cast<char>(frame.cells[static_cast<std::size_t>((row - 1) * kColumns + c - 1)].ch);
  return bytes;
}

using test::Program;

// The folder is written once per test, not once per Start, which is what lets a test compare
// several runs on the same season.
struct MainLoopTest : ::testing::Test {
  test::TempDir dir;

  MainLoopTest() {
    test::SeasonOptions options;
    // Each topic's text carries its own number, so a test can tell from the screen which topic was
    // opened.
    for (int topic : kTopics)
      options.help.push_back({topic, {"head", "", "Help topic " + std::to_string(topic)}});
    test::WriteMinimalSeason(dir.path(), options);
  }

  // The whole script is queued before Run, so a test cannot react to the screen while the loop
  // runs; tests that must do so build a Program themselves and set onWait. The program is returned
  // alive because its console and state are read after the loop has ended.
  std::unique_ptr<Program> Start(const std::function<void(HeadlessTerminal&)>& script) {
    auto program = std::make_unique<Program>(dir.path());
    script(program->term);
    program->Run();
    return program;
  }

  // File names with their sizes. Comparing two listings shows a file added, removed or changed in
  // length, but not one rewritten at the same length.
  std::map<std::string, std::uintmax_t> Listing() const {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      files[e.path().filename().string()] = e.file_size();
    return files;
  }
};

// Screens compared whole: every cell and the cursor.
void ExpectSameScreen(Program& a, Program& b, const std::string& what) {
  // The count goes up only for a cell that differs, because && skips ++differing otherwise. The
  // first five are reported one by one and the rest only counted, so a wholly different screen
  // does not flood the output.
  int differing = 0;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      if ((a.con.ScreenChar(r, c) != b.con.ScreenChar(r, c) ||
           a.con.ScreenAttr(r, c) != b.con.ScreenAttr(r, c)) &&
          ++differing <= 5)
        ADD_FAILURE() << what << ": cell " << r << "," << c << " is " << b.con.ScreenChar(r, c)
                      << "/" << b.con.ScreenAttr(r, c) << ", was " << a.con.ScreenChar(r, c) << "/"
                      << a.con.ScreenAttr(r, c);
  EXPECT_EQ(differing, 0) << what;
  EXPECT_EQ(a.con.CursorRow(), b.con.CursorRow()) << what;
  EXPECT_EQ(a.con.CursorColumn(), b.con.CursorColumn()) << what;
  EXPECT_EQ(a.con.CursorVisible(), b.con.CursorVisible()) << what;
}

// ---------------------------------------------------------------- the tables

TEST(MenuDefinitionTest, CheckMarkTextIsTwentyCharactersAndTheMark) {
  // The wanted text is 21 characters: 20 of label, padded or cut, then the mark or a zero
  // character. A text that already ends in a mark must have it replaced, not a second one added.
  // "Short" gets 15 blanks before its mark.
  struct Case {
    std::string text;
    bool on;
    std::string want;
  } cases[] = {
      {"Last Year's Stats   ", true, std::string("Last Year's Stats   ") + kCheckMark},
      {"Last Year's Stats   ", false, std::string("Last Year's Stats   ") + '\0'},
      {std::string("Delete Import File  ") + kCheckMark, false,
       std::string("Delete Import File  ") + '\0'},
      {std::string("Delete Import File  ") + '\0', true,
       std::string("Delete Import File  ") + kCheckMark},
      {"Short", true, std::string("Short               ") + kCheckMark},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckMarkText(c.text, c.on), c.want) << c.text;
}

// The two arguments are flags, -1 for on and 0 for off: the first sets the mark of Last Year's
// Stats, the second that of Delete Import File. Building with the flags swapped shows that each
// reaches its own item.
TEST(MenuDefinitionTest, TablesAsBuilt) {
  const MenuTextTable text = BuildMenuText(-1, 0);
  EXPECT_EQ(text[0][0], "F1=Help");
  EXPECT_EQ(text[0][6], "F10=Quit");
  EXPECT_EQ(text[6][1], "-");
  EXPECT_EQ(text[7][1], "Import Data...");
  EXPECT_EQ(text[8][4], "Current Settings");
  EXPECT_EQ(text[1][0], "");
  EXPECT_EQ(text[5][4], std::string("Last Year's Stats   ") + kCheckMark);
  EXPECT_EQ(text[6][4], std::string("Delete Import File  ") + '\0');
  const MenuTextTable other = BuildMenuText(0, -1);
  EXPECT_EQ(other[5][4].back(), '\0');
  EXPECT_EQ(other[6][4].back(), kCheckMark);

  // Works on a copy, so that the table built above stays as it was.
  MenuTextTable marked = text;
  SetCheckMark(marked, kLastYearStatsItem, false);
  EXPECT_EQ(marked[5][4], std::string("Last Year's Stats   ") + '\0');

  // Without colours exactly one place is disabled, row 7 of column 4 (Screen Colors); with them
  // none is. The loops include the last row and column, since the tables also have a row 0 and a
  // column 0.
  for (int colour : {-1, 0}) {
    const MenuFlagTable disabled = BuildMenuDisabled(colour);
    for (int r = 0; r <= kMenuRows; ++r)
      for (int c = 0; c <= kMenuColumns; ++c)
        EXPECT_EQ(disabled[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                  r == 7 && c == 4 && colour == 0 ? -1 : 0)
            << r << "," << c;
  }
}

// Topic 0 means that the place has no help, as for the separator at row 6 of column 1 or a place
// outside the menu such as column 7. A bar title above a pull-down, such as row 0 of column 3,
// gives the general topic 10.
TEST(MenuDefinitionTest, HelpTopicOfEachPlace) {
  struct Case {
    int row, column, topic;
  } cases[] = {
      {0, 0, 10},  {1, 0, 10},  {2, 0, 0},   {0, 3, 10},  {0, 6, 260}, {1, 6, 0},   {1, 1, 20},
      {2, 1, 30},  {5, 1, 60},  {6, 1, 0},   {7, 1, 150}, {1, 2, 220}, {2, 2, 0},   {1, 3, 230},
      {2, 3, 240}, {1, 4, 80},  {2, 4, 90},  {4, 4, 105}, {5, 4, 107}, {6, 4, 106}, {7, 4, 108},
      {8, 4, 109}, {1, 5, 110}, {3, 5, 130}, {4, 5, 0},   {9, 0, 0},   {0, 7, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuHelpTopic(c.row, c.column), c.topic) << c.row << "," << c.column;
}

// Which item's command a choice runs: the bar titles without a pull-down and Analysis from
// any row, every other item from its own place only, nothing from a separator or a blank.
TEST(MenuDefinitionTest, CommandOfEachPlace) {
  struct Case {
    int row, column;
    const char* item;  // nullptr: nothing runs
  } cases[] = {
      {0, 0, "F1=Help"},
      {3, 0, "F1=Help"},
      {1, 1, "Data Entry..."},
      {5, 1, "View Database..."},
      {6, 1, nullptr},
      {7, 1, "Import Data..."},
      {8, 1, nullptr},
      {0, 1, nullptr},
      {1, 2, "Picks..."},
      {4, 2, "Picks..."},
      {2, 3, "Print..."},
      {3, 3, nullptr},
      {5, 4, "Last Year's Stats   "},
      {8, 4, "Current Settings"},
      {3, 5, "DOS Access"},
      {4, 5, nullptr},
      {0, 6, "F10=Quit"},
      {2, 6, "F10=Quit"},
      {1, 7, nullptr},
  };
  for (const Case& c : cases) {
    const MenuItem* item = MenuCommandAt(c.row, c.column);
    // The null case is taken first because the other branch reads item->text. The text streamed
    // after the failed expectation is evaluated only when item is not null, so a passing case does
    // not dereference a null pointer.
    if (c.item == nullptr) {
      EXPECT_EQ(item, nullptr) << c.row << "," << c.column << " runs " << item->text;
    } else {
      // Must be an ASSERT: the next check dereferences item.
      ASSERT_NE(item, nullptr) << c.row << "," << c.column;
      EXPECT_STREQ(item->text, c.item) << c.row << "," << c.column;
    }
  }
  // Screen Colors asks for the menu to be rebuilt because the bar already drawn has the old
  // colours; Current Settings changes nothing on it and just resumes.
  EXPECT_EQ(MenuCommandAt(7, 4)->after, AfterCommand::RebuildMenu);
  EXPECT_EQ(MenuCommandAt(8, 4)->after, AfterCommand::Resume);
}

// ---------------------------------------------------------------- the loop

TEST_F(MainLoopTest, LoopStartsOnTheHelpTitleWithTheBarDrawn) {
  auto p = Start([](HeadlessTerminal& t) { t.Idle(1); });
  ASSERT_TRUE(p->scriptEnded);
  std::string bar = " F1=Help  Data  Analysis  Reports  Settings  Misc  F10=Quit";
  bar.resize(80, ' ');
  EXPECT_EQ(Row(p->con, 1), bar);
  // The highlighted title covers its text and a blank on either side: " F1=Help " is columns 1 to
  // 9. The bar's own attribute, 48, starts again at column 10.
  EXPECT_EQ(Attrs(p->con, 1, 1, 9), std::vector<int>(9, 11));
  EXPECT_EQ(p->con.ScreenAttr(1, 10), 48);
  EXPECT_EQ(p->screen().HelpTopic, 10);
  EXPECT_EQ(p->app.menuText()[5][4].back(), kCheckMark);  // week 1: last year's stats on
  EXPECT_EQ(p->app.menuDisabled()[7][4], 0);
}

// No F1 is pressed here: the topic has to be kept up to date as the highlight moves. The numbers
// are those MenuHelpTopic gives for the place reached, so End under Data lands on row 7 of column
// 1, topic 150. Left from the first title wraps round to F10=Quit.
TEST_F(MainLoopTest, HelpTopicFollowsTheHighlightedItem) {
  struct Case {
    std::string name;
    std::function<void(HeadlessTerminal&)> keys;
    int topic;
  } cases[] = {
      {"start", [](HeadlessTerminal& t) { t.Idle(1); }, 10},
      {"Data", [](HeadlessTerminal& t) { t.Alt('D'); }, 20},
      {"Missing Data", [](HeadlessTerminal& t) { t.Alt('D').Extended(Key::Down); }, 30},
      {"Import Data", [](HeadlessTerminal& t) { t.Alt('D').Extended(Key::End); }, 150},
      {"Vigorish", [](HeadlessTerminal& t) { t.Alt('S').Type("v"); }, 90},
      {"Current Settings", [](HeadlessTerminal& t) { t.Alt('S').Extended(Key::End); }, 109},
      {"DOS Access", [](HeadlessTerminal& t) { t.Alt('M').Extended(Key::Up); }, 130},
      {"Picks", [](HeadlessTerminal& t) { t.Extended(Key::Right).Extended(Key::Right); }, 220},
      {"Print", [](HeadlessTerminal& t) { t.Alt('R').Extended(Key::Down); }, 240},
      {"F10=Quit title", [](HeadlessTerminal& t) { t.Extended(Key::Left); }, 260},
  };
  for (const Case& c : cases) {
    auto p = Start(c.keys);
    EXPECT_TRUE(p->scriptEnded) << c.name;
    EXPECT_EQ(p->screen().HelpTopic, c.topic) << c.name;
  }
}

TEST_F(MainLoopTest, F1ShowsTheHighlightedItemsHelp) {
  struct Case {
    std::function<void(HeadlessTerminal&)> keys;
    int topic;
  } cases[] = {
      {[](HeadlessTerminal& t) { t.Alt('S').Extended(Key::Down).Extended(Key::F1); }, 90},
      {[](HeadlessTerminal& t) { t.Extended(Key::Left).Extended(Key::F1); }, 260},
      {[](HeadlessTerminal& t) { t.Extended(Key::F1); }, 10},
  };
  for (const Case& c : cases) {
    auto p = Start(c.keys);
    ASSERT_TRUE(p->scriptEnded);
    std::string want = "Help topic " + std::to_string(c.topic);
    // The text starts at column 6 and its length sets the last column: "Help topic 90" has 13
    // characters and ends at column 18.
    EXPECT_EQ(Row(p->con, 9, 6, 5 + static_cast<int>(want.size())), want) << c.topic;
  }
}

// The middle run stops while help is open and proves that Enter opened it; without that, the
// comparison would also pass if Enter did nothing.
TEST_F(MainLoopTest, ChoosingTheHelpTitleShowsHelpAndReturnsToTheSameScreen) {
  auto before = Start([](HeadlessTerminal& t) { t.Idle(1); });
  auto during = Start([](HeadlessTerminal& t) { t.Press("\r"); });
  EXPECT_EQ(Row(during->con, 9, 6, 18), "Help topic 10");
  auto after = Start([](HeadlessTerminal& t) { t.Press("\r").Press("\x1b").Idle(1); });
  ExpectSameScreen(*before, *after, "after help");
}

// The question is asked over an open pull-down with its second item highlighted, so declining it
// has to bring back the pull-down and the highlight as well as the bar.
TEST_F(MainLoopTest, F10ThenNoReturnsToExactlyTheSameScreen) {
  auto keys = [](HeadlessTerminal& t) { t.Alt('S').Extended(Key::Down); };
  auto before = Start([&](HeadlessTerminal& t) {
    keys(t);
    t.Idle(1);
  });
  // This script ends with the question unanswered, which leaves it on the screen to be read.
  auto asking = Start([&](HeadlessTerminal& t) {
    keys(t);
    t.Extended(Key::F10).Type("q");  // any other key is ignored by the question
  });
  EXPECT_EQ(Row(asking->con, 16, 31, 49), "Exit Program? (Y/N)");
  auto after = Start([&](HeadlessTerminal& t) {
    keys(t);
    t.Extended(Key::F10).Type("n").Idle(1);
  });
  ASSERT_TRUE(after->scriptEnded);
  ExpectSameScreen(*before, *after, "after F10 n");
  EXPECT_EQ(after->screen().HelpTopic, 90);
}

// Choosing the title asks nothing, while F10 and Ctrl+C wait for a "y". The mouse case hits the
// title because " F10=Quit" puts its text on columns 52 to 59 of the bar, around column 55.
TEST_F(MainLoopTest, QuitTitleEndsAtOnceAndF10YesEndsToo) {
  struct Case {
    std::string name;
    std::function<void(HeadlessTerminal&)> keys;
  } cases[] = {
      {"F10=Quit chosen", [](HeadlessTerminal& t) { t.Extended(Key::Left).Press("\r"); }},
      {"F10 y", [](HeadlessTerminal& t) { t.Extended(Key::F10).Type("y"); }},
      {"Ctrl+C y", [](HeadlessTerminal& t) { t.Type("\x03").Type("y"); }},
      {"Ctrl+C y in a pull-down", [](HeadlessTerminal& t) { t.Alt('S').Type("\x03y"); }},
      {"mouse on F10=Quit", [](HeadlessTerminal& t) { t.MouseDown(1, 55).MouseUp(1, 55); }},
  };
  for (const Case& c : cases) {
    // The configuration left by the previous case would otherwise satisfy the check below even if
    // this exit wrote none.
    std::filesystem::remove(dir / "CONFIG.DAT");
    auto p = Start(c.keys);
    ASSERT_TRUE(p->status.has_value()) << c.name;
    EXPECT_EQ(*p->status, 0) << c.name;
    // No key may be left over: the program ended on the last one, neither before it nor by running
    // out of input.
    EXPECT_TRUE(p->term.ScriptEmpty()) << c.name;
    const std::string config = test::ReadFile(dir / "CONFIG.DAT");
    // The length 10 is needed because the bytes include zeros; built from the literal alone, the
    // string would stop after its first byte.
    EXPECT_EQ(config, std::string("\x03\x00\x64\x00\x00\x00\x0b\x00\x00\x00", 10)) << c.name;
    // The exit sequence repaints the opening screen: no bar on row 1.
    EXPECT_NE(Row(p->con, 1, 2, 8), "F1=Help") << c.name;
  }
}

TEST_F(MainLoopTest, ImportDataWithoutTheFileSaysSoShowsItsHelpAndWritesNoFile) {
  // Run once only for its effect on the folder: whatever files a plain start leaves are then in
  // the listing, and a later difference comes from the command.
  auto first = Start([](HeadlessTerminal& t) { t.Idle(1); });
  const auto files = Listing();
  auto p = Start([](HeadlessTerminal& t) { t.Alt('D').Extended(Key::End).Press("\r"); });
  ASSERT_TRUE(p->scriptEnded);
  EXPECT_EQ(Row(p->con, 6, 5, 47), "There is no IMPORT.CSV in the season folder");
  EXPECT_EQ(Listing(), files);
  auto help = Start(
      [](HeadlessTerminal& t) { t.Alt('D').Extended(Key::End).Press("\r").Extended(Key::F1); });
  EXPECT_EQ(Row(help->con, 9, 6, 19), "Help topic 150");
  // The comparison starts from the open Data pull-down with Import Data highlighted, since that is
  // where closing the message must return.
  auto before = Start([](HeadlessTerminal& t) { t.Alt('D').Extended(Key::End).Idle(1); });
  auto after = Start(
      [](HeadlessTerminal& t) { t.Alt('D').Extended(Key::End).Press("\r").Press(" ").Idle(1); });
  ExpectSameScreen(*before, *after, "after Import Data");
  EXPECT_EQ(Listing(), files);
}

// A session from the main loop: Delete Import File switched on, then Import Data enters
// the results of IMPORT.CSV into both copies and deletes the file.
TEST_F(MainLoopTest, ImportDataEntersTheFileAndDeletesItWhenTheSettingIsOn) {
  // Team 2 visits team 1, and the game is written into both teams' lists. Those are separate
  // copies, so the import has two records to fill.
  const GameRecord week1 = test::MakeGame(1, 2, 1, -70);
  test::WriteGames(dir.path(), {{1, {week1}}, {2, {week1}}});
  test::WriteFile(
      dir / "IMPORT.CSV",
      "season,week,school,home_away,points,rushing_yards,net_passing_yards,"
      "turnovers\n1996,1,Team 01,home,24,180,150,1\n1996,1,Team 02,away,17,120,200,2\n");
  // Settings opens on row 1 and five Downs reach row 6, Delete Import File, where Enter switches
  // it on. This must come before the import, which deletes the file only under that setting.
  auto p = Start([](HeadlessTerminal& t) {
    t.Alt('S').Extended(Key::Down).Extended(Key::Down).Extended(Key::Down);
    t.Extended(Key::Down).Extended(Key::Down).Press("\r").Press("\x1b");
    t.Alt('D').Extended(Key::End).Press("\r");
  });
  ASSERT_TRUE(p->scriptEnded);
  EXPECT_EQ(Row(p->con, 7, 5, 43), "entered week 1 Team 02 17 at Team 01 24");
  EXPECT_EQ(Row(p->con, 10, 5, 32), "IMPORT.CSV has been deleted.");
  EXPECT_FALSE(std::filesystem::exists(dir / "IMPORT.CSV"));
  GameDatabase db(dir.path());
  // Each team's own list is searched, so a result entered into one copy alone fails for the other
  // team. The block holds points, rushing, passing and turnovers in the order of the file's
  // columns.
  for (int team : {1, 2}) {
    const std::optional<int> slot = db.FindGameOfWeek(Season::CurrentSeason, team, 1);
    ASSERT_TRUE(slot.has_value());
    const GameRecord g = db.ReadGame(Season::CurrentSeason, *slot);
    EXPECT_EQ(HomeBlock(g), (StatBlock{24, 180, 150, 1})) << "team " << team;
    EXPECT_EQ(VisitorBlock(g), (StatBlock{17, 120, 200, 2})) << "team " << team;
  }
}

// An import killed after it had listed its commit and moved nothing: start-up puts the new
// schedule in place before it reads the season, and the staging folder goes.
TEST_F(MainLoopTest, AnImportKilledDuringItsCommitIsFinishedAtStartUp) {
  const GameRecord week1 = test::MakeGame(1, 2, 1, -70);
  test::WriteGames(dir.path(), {{1, {week1}}, {2, {week1}}});
  const std::filesystem::path staging = dir / ".gridsage-data-killed";
  std::filesystem::create_directories(staging);
  // The schedule is changed in memory and written to the staging folder only; the live file keeps
  // its old contents until start-up replaces it.
  std::string schedule = test::ReadFile(dir / "SCHED96C.DAT");
  // The old schedule is a second link to the live file, the state before anything has been moved.
  std::filesystem::create_hard_link(dir / "SCHED96C.DAT", staging / "SCHED96C.DAT.old");
  schedule[test::CurrentSlotOffset(1) + 4] = 24;  // the visitor's points of slot 1
  test::WriteFile(staging / "SCHED96C.DAT", schedule);
  test::WriteFile(staging / ".commit", "R SCHED96C.DAT\n");
  auto p = Start([](HeadlessTerminal& t) { t.Idle(1); });
  // Start-up must have moved the whole staged file into place, so every byte is compared, not just
  // the changed one.
  EXPECT_EQ(test::ReadFile(dir / "SCHED96C.DAT"), schedule);
  EXPECT_FALSE(std::filesystem::exists(staging));
}

TEST_F(MainLoopTest, DosAccessClearsTheScreenRunsTheShellAndRestoresEverything) {
  auto keys = [](HeadlessTerminal& t) { t.Alt('M').Extended(Key::End); };
  auto before = Start([&](HeadlessTerminal& t) {
    keys(t);
    t.Idle(1);
  });
  // Both outcomes go through the same checks: the screen must be cleared before the shell is tried
  // and put back whether or not it started.
  for (bool works : {true, false}) {
    auto p = Start([&](HeadlessTerminal& t) {
      t.SetShellWorks(works);
      keys(t);
      t.Press("\r");
      if (!works) t.Press(" ");  // closes the notice that the shell did not start
      t.Idle(1);
    });
    ASSERT_TRUE(p->scriptEnded) << works;
    // Counts attempts, so a shell that fails to start also gives 1.
    EXPECT_EQ(p->term.ShellRuns(), 1) << works;
    ASSERT_TRUE(p->term.shellFrame.has_value());
    const ScreenFrame& shell = *p->term.shellFrame;
    const std::string notice = "Type EXIT to return to Gridsage...";
    // The notice takes the first 34 columns of row 25; the other 46, and rows 1 to 24, must be
    // blank.
    EXPECT_EQ(FrameRow(shell, 25).substr(0, notice.size()), notice);
    EXPECT_EQ(FrameRow(shell, 25).substr(notice.size()), std::string(80 - notice.size(), ' '));
    for (std::size_t c = 0; c < notice.size(); ++c) EXPECT_EQ(shell.cells[24 * 80 + c].attr, 2);
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(FrameRow(shell, r), std::string(80, ' ')) << r;
    ExpectSameScreen(*before, *p, works ? "after the shell" : "after a shell that did not start");
    EXPECT_EQ(p->screen().HelpTopic, 130);
  }
  // The loop goes on in the same pull-down.
  auto p = Start([&](HeadlessTerminal& t) {
    t.SetShellWorks(false);
    keys(t);
    t.Press("\r").Press(" ").Extended(Key::Down);
  });
  // Down from the last item wraps to the first, topic 110, which shows that the Misc pull-down is
  // still open and taking keys.
  EXPECT_EQ(p->screen().HelpTopic, 110);
}

TEST_F(MainLoopTest, DosAccessSaysSoWhenTheShellCannotBeStarted) {
  auto p = Start([](HeadlessTerminal& t) {
    t.SetShellWorks(false);
    t.Alt('M').Extended(Key::End).Press("\r").Idle(1);
  });
  ASSERT_TRUE(p->scriptEnded);
  const std::string notice = "The shell could not be started (see SHELL).  Press any key.";
  // The window is four columns wider than its text and centred. For these 59 characters the left
  // edge is (80 - 59 - 4) / 2 + 1 = 9, the division rounding down, and the text runs from column
  // 11 to column 69.
  const int left = (80 - static_cast<int>(notice.size()) - 4) / 2 + 1;
  EXPECT_EQ(Row(p->con, 12, left + 2, left + 1 + static_cast<int>(notice.size())), notice);
  EXPECT_EQ(p->con.ScreenAttr(12, left + 2), p->screen().scheme.AlertAttr);
  EXPECT_EQ(p->con.ScreenChar(11, left), 201);  // the window's frame
}

// Calls the command directly on a screen filled with a pattern, so that rows the menu leaves alone
// are checked as well.
TEST_F(MainLoopTest, DosAccessPutsBackEveryCell) {
  for (bool works : {true, false}) {
    Program p(dir.path());
    p.term.SetShellWorks(works);
    // Queued before the call, because DosAccess waits for this key before it returns.
    if (!works) p.term.Press(" ");  // closes the notice that the shell did not start
    ASSERT_TRUE(p.app.Startup(""));
    // Each row gets its own letter, from B on row 1 to Z on row 25, so a row put back in the wrong
    // place shows. The attributes vary too: row 9 has 16 * 1 + 9 = 25.
    for (int r = 1; r <= kRows; ++r)
      p.con.PrintAt(std::string(80, static_cast<char>('A' + r)), r, 1, 16 * (r % 8) + r % 16);
    const auto cells = p.con.cells();
    DosAccess(p.app.screen(), p.app.season());
    EXPECT_EQ(p.term.ShellRuns(), 1);
    EXPECT_EQ(p.con.cells(), cells) << works;
    ASSERT_TRUE(p.term.shellFrame.has_value());
    EXPECT_EQ(FrameRow(*p.term.shellFrame, 25).substr(0, 4), "Type");
  }
}

TEST_F(MainLoopTest, CalculatorRunsWithNumLockOn) {
  auto inside = Start([](HeadlessTerminal& t) { t.Alt('M').Press("\r"); });
  ASSERT_TRUE(inside->scriptEnded);
  EXPECT_TRUE(inside->con.NumLock());  // the input ran dry inside the calculator
  auto before = Start([](HeadlessTerminal& t) { t.Alt('M').Idle(1); });
  // Esc leaves the calculator, which must then put Num Lock back to off as well as restore the
  // screen.
  auto after = Start([](HeadlessTerminal& t) { t.Alt('M').Press("\r").Press("\x1b").Idle(1); });
  ASSERT_TRUE(after->scriptEnded);
  EXPECT_FALSE(after->con.NumLock());
  ExpectSameScreen(*before, *after, "after the calculator");
}

TEST_F(MainLoopTest, ScreenColorsRebuildsTheBarInTheNewColours) {
  auto before = Start([](HeadlessTerminal& t) { t.Alt('S').Type("s").Idle(1); });
  auto p = std::make_unique<Program>(dir.path());
  bool changed = false;
  // The colours change while "Screen Colors..." is being chosen, as the command does.
  p->term.onWait = [&] {
    // Topic 108 tells that Screen Colors is highlighted, and the flag limits the change to the
    // first such wait. It falls before Enter is handled, so the rebuild after the command already
    // finds the new scheme.
    if (!changed && p->screen().HelpTopic == 108) {
      SetColorScheme(p->screen().scheme, 4);  // "White / Navy"
      changed = true;
    }
  };
  p->term.Alt('S').Type("s").Press("\r").Press("\x1b").Idle(1);
  p->Run();
  ASSERT_TRUE(p->scriptEnded);
  ASSERT_TRUE(changed);
  // Read after the run, so the checks below compare the screen with the scheme in force at the
  // end.
  const ColorScheme& s = p->screen().scheme;
  // Row 25: the banner padded to 80 columns in the new bar colour.
  EXPECT_EQ(Row(p->con, 25), BannerText());
  EXPECT_EQ(Attrs(p->con, 25, 1, 80), std::vector<int>(80, s.BarAttr));
  // The bar in the new colours, its open title highlighted from the new bar colour.
  EXPECT_EQ(p->con.ScreenAttr(1, 1), s.BarAttr);
  // Columns 35 to 44 hold " Settings ". The highlight takes the bar's background as its foreground
  // and brightens it: a bar of 48 would give 48 / 16 + 8 = 11, the value seen on the opening
  // screen.
  EXPECT_EQ(Attrs(p->con, 1, 35, 44), std::vector<int>(10, s.BarAttr / 16 + 8));
  // Item n of a pull-down stands on screen row n + 2, below the bar and the frame, so row 9 is
  // item 7, Screen Colors, and row 3 the first item.
  EXPECT_EQ(p->con.ScreenAttr(9, 40), s.HighlightAttr);  // the same item highlighted again
  EXPECT_EQ(p->con.ScreenAttr(3, 40), s.TextAttr);
  EXPECT_EQ(p->con.ScreenAttr(2, 35), s.FrameAttr);
  // The work area outside the box in the new desktop colour; rows 2 to 5 and 24 as before.
  for (int r = 6; r <= 23; ++r) EXPECT_EQ(p->con.ScreenAttr(r, 5), s.DesktopAttr) << r;
  EXPECT_EQ(p->con.ScreenAttr(13, 50), s.DesktopAttr);
  // The columns sampled lie outside the pull-down, where these rows must still match the run whose
  // colours were not changed.
  for (int r : {2, 3, 4, 5, 24})
    for (int c : {1, 22, 30, 34, 64, 70, 80})
      EXPECT_EQ(p->con.ScreenAttr(r, c), before->con.ScreenAttr(r, c)) << r << "," << c;
  EXPECT_EQ(Row(p->con, 1), Row(before->con, 1));
}

TEST_F(MainLoopTest, UnavailableScreenColorsIsSkipped) {
  auto p = std::make_unique<Program>(dir.path());
  // Must be set before Run, since the table of disabled items depends on it.
  p->term.SetColors(false);  // a monochrome terminal: "Screen Colors..." is not offered
  p->term.Alt('S').Extended(Key::End).Extended(Key::Up).Idle(1);
  p->Run();
  ASSERT_TRUE(p->scriptEnded);
  EXPECT_EQ(p->app.menuDisabled()[7][4], -1);
  EXPECT_EQ(p->screen().HelpTopic, 106);  // Up from "Current Settings" skipped it
  EXPECT_EQ(p->con.ScreenAttr(9, 40), p->screen().scheme.DisabledAttr);
}

// Keys anywhere in the menu, with help opened and closed and the exit question declined:
// nothing crashes or hangs, and everything below the pull-downs is as start-up left it.
TEST_F(MainLoopTest, RandomBrowsingLeavesTheScreenBelowTheMenuAlone) {
  auto baseline = Start([](HeadlessTerminal& t) { t.Idle(1); });
  // Each input draws its choices from the generator it is handed, so a seed fixes the whole
  // script. None presses Enter, and both help and the exit question are closed by the same input
  // that opens them, so a later key cannot answer them.
  const std::vector<std::function<void(HeadlessTerminal&, std::mt19937&)>> inputs = {
      [](HeadlessTerminal& t, std::mt19937& r) {
        const int codes[] = {Key::Up,   Key::Down, Key::Left, Key::Right,
                             Key::Home, Key::End,  Key::PgUp, Key::Ins};
        t.Extended(codes[r() % 8]);
      },
      [](HeadlessTerminal& t, std::mt19937& r) {
        // There are 18 characters to pick from, which the remainder matches. Neither "y" nor "n"
        // is among them.
        t.Type(std::string(1, "abcdehimpstvxz-0 9"[r() % 18]));
      },
      [](HeadlessTerminal& t, std::mt19937& r) { t.Alt("DARSM"[r() % 5]); },
      [](HeadlessTerminal& t, std::mt19937&) { t.Press("\x1b"); },
      [](HeadlessTerminal& t, std::mt19937&) {
        t.Extended(Key::F1).Extended(Key::PgDn).Press("\x1b");
      },
      [](HeadlessTerminal& t, std::mt19937& r) { t.Extended(Key::F10).Type(r() % 2 ? "n" : "N"); },
      [](HeadlessTerminal& t, std::mt19937& r) {
        t.MouseMove(static_cast<int>(r() % 25) + 1, static_cast<int>(r() % 80) + 1);
      },
      [](HeadlessTerminal& t, std::mt19937& r) {
        const int row = static_cast<int>(r() % 25) + 1, column = static_cast<int>(r() % 80) + 1;
        t.MouseDown(row, column, 2).Idle(1).MouseUp(row, column, 2);
      },
      [](HeadlessTerminal& t, std::mt19937& r) { t.Idle(static_cast<int>(r() % 3)); },
  };
  // The seed is printed with each failure; the standard fixes the output of mt19937, so that
  // number is enough to repeat the script.
  for (unsigned seed = 1; seed <= 25; ++seed) {
    std::mt19937 rng(seed);
    auto p = Start([&](HeadlessTerminal& t) {
      for (int k = 0; k < 80; ++k) inputs[rng() % inputs.size()](t, rng);
      t.Idle(1);
    });
    ASSERT_TRUE(p->scriptEnded) << seed;
    EXPECT_EQ(p->term.ShellRuns(), 0) << seed;
    // Row 13 is the first row compared because an open pull-down may still cover the ones above
    // it. The assertion stops at the first row that differs.
    for (int r = 13; r <= 25; ++r)
      ASSERT_EQ(Row(p->con, r), Row(baseline->con, r)) << "seed " << seed << " row " << r;
    for (int r = 13; r <= 25; ++r)
      ASSERT_EQ(Attrs(p->con, r, 1, 80), Attrs(baseline->con, r, 1, 80))
          << "seed " << seed << " row " << r;
    // Only the bar's text is compared, since a different title may be highlighted when the script
    // ends.
    EXPECT_EQ(Row(p->con, 1), Row(baseline->con, 1)) << seed;
    // No help window or exit question may be left open.
    EXPECT_FALSE(p->con.BoxOpen()) << seed;
  }
}

}  // namespace
}  // namespace gs
