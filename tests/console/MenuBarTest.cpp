/*
 * Feeds scripted keys and mouse events to a MenuBar on a headless terminal and checks the screen
 * cells, the reported choice and the caller's column, row, key and mode. The fixture fills the
 * screen with a pattern and keeps a copy before a bar is drawn; BoxArea then works out from the
 * menu table where a drop-down may lie, so that a change elsewhere shows up as a difference. Step
 * makes one PulldownMenu call and turns a finished choice into a resume; Drive repeats it until
 * the script is empty. Tearing down must bring back the copy exactly.
 */
#include <gtest/gtest.h>

#include <random>

#include "console/MenuBar.h"
#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"

namespace gs {
namespace {

using test::Attrs;
using test::Row;
using test::Rows;

constexpr char kCheck = static_cast<char>(251);

// A menu shaped like the program's: titles without items at both ends, a separator, two
// check-mark items, eight items in the widest column.
MenuTextTable SampleMenu() {
  const char* const texts[kMenuRows + 1][kMenuColumns + 1] = {
      {"F1=Help", "Data", "Analysis", "Reports", "Settings", "Misc", "F10=Quit"},
      {"", "Data Entry...", "Picks...", "View...", "Date Of Games...", "Calculator", ""},
      {"", "Missing Data...", "", "Print...", "Vigorish...", "Calendar", ""},
      {"", "Team Schedules...", "", "", "Home Field Advantage...", "DOS Access", ""},
      {"", "Turnovers...", "", "", "Previous Games Used...", "", ""},
      {"", "View Database...", "", "", "Last Year's Stats   ", "", ""},
      {"", "-", "", "", "Delete Import File  ", "", ""},
      {"", "Import Data...", "", "", "Screen Colors...", "", ""},
      {"", "", "", "", "Current Settings", "", ""},
  };
  MenuTextTable text{};
  for (std::size_t r = 0; r <= kMenuRows; ++r)
    for (std::size_t c = 0; c <= kMenuColumns; ++c) text[r][c] = texts[r][c];
  // Both items are 20 characters long before this and 21 afterwards. The mark and the NUL take the
  // same place at the end, and the NUL is expected to look like a blank on screen.
  text[5][4] += kCheck;
  text[6][4] += '\0';
  return text;
}

struct Choice {
  int column, row;
  std::string key;
  bool operator==(const Choice&) const = default;
};
// GoogleTest prints a mismatch through this operator. Both arms of the conditional become int, so
// the key appears as a number: 13 for Enter, 27 for Escape, -1 for none.
std::ostream& operator<<(std::ostream& out, const Choice& c) {
  return out << "{column " << c.column << ", row " << c.row << ", key "
             << (c.key.empty() ? -1 : c.key[0]) << "}";
}

struct Area {
  int top, left, bottom, right;
};

// Where the drop-down of a column lies with its shadow, worked out from the table: the
// oracle the restore checks compare with.
std::optional<Area> BoxArea(const MenuTextTable& text, int column) {
  // Column 1 is left blank and two blanks follow each title. For column 4 this gives 2 + 9 + 6 +
  // 10 + 9 = 36.
  int start = 2;
  for (int k = 0; k < column; ++k)
    start += static_cast<int>(text[0][static_cast<std::size_t>(k)].size()) + 2;
  int n = 0, w = 0;
  // Items are counted up to the first empty text, and a separator counts as an item because it
  // takes a line of the box.
  while (n < kMenuRows &&
         !text[static_cast<std::size_t>(n + 1)][static_cast<std::size_t>(column)].empty()) {
    ++n;
    w = std::max(w,
                 static_cast<int>(
                     text[static_cast<std::size_t>(n)][static_cast<std::size_t>(column)].size()));
  }
  if (n == 0) return std::nullopt;
  int left = start - 1;
  // The right border lies at left + w + 3. With w = 20 and left = 60 that would be 83, so left
  // becomes 57 and the border lands on column 80.
  if (w + left + 3 >= 80) left = 77 - w;
  // The rows are the top frame on row 2, n items, the bottom frame and the shadow. Settings has n
  // = 8, w = 23 and left = 35, which gives rows 2 to 12 and columns 35 to 63; the last two columns
  // are shadow and are cut off at 80.
  return Area{2, left, n + 4, std::min(left + w + 5, 80)};
}

struct MenuBarTest : ::testing::Test {
  HeadlessTerminal term;
  Console con{term};
  ColorScheme scheme;
  MenuBar bar{con, scheme};
  MenuTextTable text = SampleMenu();
  MenuFlagTable disabled{};
  int column = 0, row = 1, mode = kMenuBuild;
  std::string key;
  std::vector<Choice> chosen;
  std::array<Cell, kCells> background{};

  MenuBarTest() {
    scheme.MousePresent = con.MouseReset();
    con.MouseShow();
    // Every cell different from its neighbours, so that a wrong restore shows.
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c)
        con.PrintAt(std::string(1, static_cast<char>('a' + (r * 7 + c) % 26)), r, c,
                    (r * 13 + c * 3) % 255);
    // Taken before the bar has drawn anything, so it is both the reference for untouched cells and
    // the state a tear-down must restore.
    background = con.cells();
  }

  // One call as the main loop makes it: a finished choice is noted and resumed.
  void Step() {
    // column, row, key and mode are passed by reference and carry the bar's state from one call to
    // the next, so a test can also change them between calls.
    bar.PulldownMenu(text, disabled, column, row, key, mode);
    if (mode == kMenuChosen) {
      chosen.push_back({column, row, key});
      mode = kMenuResume;
    }
  }
  // Polls until the script is used up and no Alt key waits.
  void Drive() {
    while (!term.ScriptEmpty() || con.AltKeyDown()) Step();
  }
  void Open(int c, int r) {
    column = c;
    row = r;
    mode = kMenuBuild;
    // The building call goes on to poll for input, so the script needs a sample for it to read.
    term.Idle(1);
    Step();
  }

  // Every cell outside row 1 and the open box's area is as it was before the bar.
  void ExpectOnlyBarAndBoxDrawn(const std::string& where) {
    // Uses the fixture's current column, so the bar must have finished switching before this is
    // called. A failed assertion ends this helper but not the test that called it.
    const std::optional<Area> box = BoxArea(text, column);
    for (int r = 2; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c) {
        if (box && r >= box->top && r <= box->bottom && c >= box->left && c <= box->right) continue;
        const Cell& want = background[static_cast<std::size_t>((r - 1) * kColumns + c - 1)];
        ASSERT_EQ(con.ScreenChar(r, c), want.ch) << where << " at " << r << "," << c;
        ASSERT_EQ(con.ScreenAttr(r, c), want.attr) << where << " at " << r << "," << c;
      }
  }
  // Looks at the item lines alone, leaving out the frame and the shadow row: for a box from row 2
  // to 12 these are rows 3 to 10. The column just inside the left frame is part of the highlight,
  // and each match adds 1.
  int HighlightedLines(const Area& box) const {
    int lines = 0;
    for (int r = box.top + 1; r < box.bottom - 1; ++r)
      lines += con.ScreenAttr(r, box.left + 1) == scheme.HighlightAttr;
    return lines;
  }
};

std::string Line(const char* first, const char* fill, int count, const char* last) {
  std::string s = first;
  for (int k = 0; k < count; ++k) s += fill;
  return s + last;
}

TEST_F(MenuBarTest, BarShowsTheTitlesAtTheirStartColumns) {
  DrawMenuBar(con, text, 48);
  std::string want = " F1=Help  Data  Analysis  Reports  Settings  Misc  F10=Quit";
  want.resize(80, ' ');
  EXPECT_EQ(Row(con, 1), want);
  EXPECT_EQ(Attrs(con, 1, 1, 80), std::vector<int>(80, 48));
  const int starts[] = {2, 11, 17, 27, 36, 46, 52};
  for (int k = 0; k <= kMenuColumns; ++k) EXPECT_EQ(MenuTitleStart(text, k), starts[k]) << k;

  // A title that would run past column 80 is cut there; the cursor stays put.
  text[0][6] = std::string(40, 'Q');
  con.Locate(9, 9);
  DrawMenuBar(con, text, 112);
  EXPECT_EQ(Row(con, 1, 52, 80), std::string(29, 'Q'));
  // Cells 52 to 80 take 29 of the 40 characters; the other 11 must not run on into row 2.
  EXPECT_EQ(con.ScreenChar(2, 1), background[80].ch);
  EXPECT_EQ(con.CursorRow(), 9);
  EXPECT_EQ(con.CursorColumn(), 9);
}

TEST_F(MenuBarTest, BuildOnATitleWithoutItemsDrawsNoBoxAndEnterChoosesIt) {
  term.Press("\r");
  Step();
  EXPECT_EQ(chosen, (std::vector<Choice>{{0, 1, "\r"}}));
  // The highlight attribute moves the bar's background colour to the foreground and brightens it:
  // 48 / 16 + 8 = 11. The title fills columns 2 to 8 and the span adds a blank on either side.
  EXPECT_EQ(Attrs(con, 1, 1, 9), std::vector<int>(9, 48 / 16 + 8));  // the span 1..9 highlighted
  EXPECT_EQ(Attrs(con, 1, 10, 80), std::vector<int>(71, 48));
  ExpectOnlyBarAndBoxDrawn("no box");
  EXPECT_FALSE(con.CursorVisible());
}

TEST_F(MenuBarTest, DropDownGeometryFrameShadowAndAttributes) {
  // Item 7 is shown on screen row 9, two rows below its number, since row 1 is the bar and row 2
  // the frame.
  disabled[7][4] = -1;
  Open(4, 1);
  // Settings starts at column 36: the box is columns 35 to 61 for items of 23 characters.
  const std::vector<std::string> want = {
      Line("╒", "═", 25, "╕"),       "│ Date Of Games...        │", "│ Vigorish...             │",
      "│ Home Field Advantage... │", "│ Previous Games Used...  │", "│ Last Year's Stats   √   │",
      "│ Delete Import File      │", "│ Screen Colors...        │", "│ Current Settings        │",
      Line("└", "─", 25, "┘"),
  };
  EXPECT_EQ(Rows(con, 2, 35, 11, 61), want);
  EXPECT_EQ(Attrs(con, 3, 35, 36), (std::vector<int>{49, 31}));  // frame, then the highlight
  EXPECT_EQ(Attrs(con, 3, 37, 60), std::vector<int>(24, 31));
  EXPECT_EQ(con.ScreenAttr(3, 61), 49);
  // The text attribute begins at column 37; column 36, the blank beside the frame, keeps the frame
  // attribute until a highlight has passed over the line.
  EXPECT_EQ(Attrs(con, 4, 37, 59), std::vector<int>(23, 48));
  EXPECT_EQ(Attrs(con, 9, 37, 59), std::vector<int>(23, 52));  // disabled
  EXPECT_EQ(Attrs(con, 2, 35, 61), std::vector<int>(27, 49));
  // Shadow: columns 62 and 63 of rows 3 to 12, row 12 from column 37; characters kept.
  for (int r = 3; r <= 12; ++r)
    EXPECT_EQ(Attrs(con, r, 62, 63), std::vector<int>(2, ShadowAttr)) << r;
  EXPECT_EQ(Attrs(con, 12, 37, 61), std::vector<int>(25, ShadowAttr));
  // A shadow changes the attribute and leaves the character, so the pattern must still be readable
  // here. The next two cells lie just outside the shadow, which starts two columns in and one row
  // down.
  EXPECT_EQ(con.ScreenChar(12, 40), background[11 * 80 + 39].ch);
  EXPECT_EQ(con.ScreenAttr(12, 36), background[11 * 80 + 35].attr);
  EXPECT_EQ(con.ScreenAttr(2, 62), background[1 * 80 + 61].attr);
  EXPECT_EQ(Attrs(con, 1, 35, 44), std::vector<int>(10, 11));  // the title span
  ExpectOnlyBarAndBoxDrawn("settings");
  EXPECT_EQ(con.CursorRow(), 3);
  EXPECT_EQ(con.CursorColumn(), 36);
  EXPECT_FALSE(con.CursorVisible());
}

TEST_F(MenuBarTest, SwitchingColumnsWrapsAndRestoresWhatTheOldBoxCovered) {
  Open(0, 1);
  // Seven steps right and seven steps left each go once round all columns, including the two
  // titles without a box, and end on column 0 again.
  for (int k = 1; k <= 2 * (kMenuColumns + 1); ++k) {
    const bool right = k <= kMenuColumns + 1;
    const int before = column;
    term.Extended(right ? Key::Right : Key::Left);
    Step();
    // Adding kMenuColumns is one step back modulo 7 without a negative operand: from 0 it gives 6.
    const int want =
        right ? (before + 1) % (kMenuColumns + 1) : (before + kMenuColumns) % (kMenuColumns + 1);
    ASSERT_EQ(column, want) << k;
    ExpectOnlyBarAndBoxDrawn("after switch " + std::to_string(k));
    // Only the new title is highlighted.
    for (int t = 0; t <= kMenuColumns; ++t)
      EXPECT_EQ(con.ScreenAttr(1, MenuTitleStart(text, t)), t == column ? 11 : 48)
          << k << " title " << t;
    if (std::optional<Area> box = BoxArea(text, column)) {
      EXPECT_EQ(HighlightedLines(*box), 1) << k;
      EXPECT_EQ(row, 1) << k;
    }
  }
  EXPECT_EQ(column, 0);
  mode = kMenuTearDown;
  Step();
  EXPECT_EQ(con.cells(), background);
  EXPECT_EQ(mode, kMenuTearDown);
}

TEST_F(MenuBarTest, SwitchingFromADeepItemToAShortColumnPaintsOnlyTheNewBox) {
  // Item 8 exists in no other column, so keeping the row across the switch would point below the
  // next box.
  Open(4, 8);
  term.Extended(Key::Right).Extended(Key::Left).Extended(Key::Left).Extended(Key::Left);
  for (int want : {5, 4, 3, 2}) {
    Step();
    ASSERT_EQ(column, want);
    EXPECT_EQ(row, 1);
    ExpectOnlyBarAndBoxDrawn("column " + std::to_string(want));
    EXPECT_EQ(HighlightedLines(*BoxArea(text, want)), 1) << want;
  }
}

TEST_F(MenuBarTest, UpDownHomeEndWrapAndSkipSeparatorsAndDisabledItems) {
  disabled[2][1] = -1;  // "Missing Data..."
  struct Case {
    int key;
    int row;
  } cases[] = {
      {Key::Down, 3}, {Key::Down, 4}, {Key::Down, 5}, {Key::Down, 7}, {Key::Down, 1}, {Key::Up, 7},
      {Key::Up, 5},   {Key::End, 7},  {Key::Home, 1}, {Key::Up, 7},   {Key::PgDn, 7},
  };
  // Each case goes on from the row the one before it left. From 5, Down passes the separator on 6
  // and lands on 7; from 7 it wraps to 1.
  Open(1, 1);
  for (const Case& c : cases) {
    term.Extended(c.key);
    Step();
    EXPECT_EQ(row, c.row) << "key " << c.key;
    EXPECT_EQ(key, ExtendedKey(c.key));
    EXPECT_EQ(Attrs(con, c.row + 2, 11, 11), std::vector<int>{31}) << "key " << c.key;
    EXPECT_EQ(HighlightedLines(*BoxArea(text, 1)), 1) << "key " << c.key;
  }
  // The separator line and the disabled item are never highlighted.
  EXPECT_EQ(Row(con, 8, 10, 30), Line("├", "─", 19, "┤"));
  EXPECT_EQ(con.ScreenAttr(4, 12), 52);
}

TEST_F(MenuBarTest, HomeAndEndSkipUnavailableItemsAtTheEnds) {
  disabled[1][4] = disabled[8][4] = -1;
  Open(4, 0);
  EXPECT_EQ(row, 2);  // the first choosable item
  term.Extended(Key::End).Extended(Key::Home);
  Step();
  EXPECT_EQ(row, 7);
  Step();
  EXPECT_EQ(row, 2);
}

TEST_F(MenuBarTest, WideBoxNearColumn80IsShiftedLeftWithoutARightShadow) {
  text[0][4] = "Settings and more stuff";  // title 5 now starts at column 61
  text[1][5] = "A rather wide item..";     // 20 characters, the only item
  text[2][5] = text[3][5] = "";
  Open(5, 1);
  // L would be 60; 60 + 20 + 3 reaches 80, so L = 57 and the right border is on column 80.
  EXPECT_EQ(Row(con, 2, 57, 80), Line("╒", "═", 22, "╕"));
  EXPECT_EQ(Row(con, 3, 57, 80), "│ A rather wide item.. │");
  EXPECT_EQ(Row(con, 4, 57, 80), Line("└", "─", 22, "┘"));
  EXPECT_EQ(Attrs(con, 5, 59, 80), std::vector<int>(22, ShadowAttr));
  EXPECT_EQ(con.ScreenAttr(5, 58), background[4 * 80 + 57].attr);
  EXPECT_EQ(con.ScreenAttr(3, 56), background[2 * 80 + 55].attr);
  ExpectOnlyBarAndBoxDrawn("shifted");
  term.Extended(Key::Left);
  Step();
  // The old box reached column 80 and the one now open ends at 63, so columns 64 to 80 must have
  // come back.
  ExpectOnlyBarAndBoxDrawn("after leaving it");
  EXPECT_EQ(con.ScreenChar(2, 80), background[79 + 80].ch);
}

TEST_F(MenuBarTest, DisabledItemIsSkippedAndAPressOnItKeepsTheHighlight) {
  disabled[7][4] = -1;
  Open(4, 6);
  term.Extended(Key::Down);
  Step();
  EXPECT_EQ(row, 8);
  term.Extended(Key::Up);
  Step();
  EXPECT_EQ(row, 6);
  term.MouseDown(9, 40);  // "Screen Colors..." is on screen row 9
  Step();
  EXPECT_EQ(row, 6);
  EXPECT_EQ(con.ScreenAttr(8, 40), 31);
  EXPECT_EQ(con.ScreenAttr(9, 40), 52);
  term.MouseUp(9, 40);
  Step();
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(row, 6);
  EXPECT_EQ(con.ScreenAttr(9, 40), 52);
}

TEST_F(MenuBarTest, LetterSearchFindsTheNextItemStartingWithIt) {
  struct Case {
    std::string typed;
    int row;
    std::string key;
  } cases[] = {
      {"d", 6, "D"}, {"D", 1, "D"}, {"x", 1, "X"}, {"v", 2, "V"}, {"c", 8, "C"}, {"-", 8, "-"},
  };
  // The search starts below the current row and wraps: from 1, d finds Delete on 6, and the next D
  // finds Date on 1. A letter without a match leaves the row alone but is still reported in upper
  // case.
  Open(4, 1);
  for (const Case& c : cases) {
    term.Type(c.typed);
    Step();
    EXPECT_EQ(row, c.row) << c.typed;
    EXPECT_EQ(key, c.key) << c.typed;
    EXPECT_EQ(mode, kMenuPoll);
  }
  // A disabled item is not found.
  term.Type("h");
  Step();
  EXPECT_EQ(row, 3);
  disabled[8][4] = -1;
  term.Type("c");
  Step();
  EXPECT_EQ(row, 3);
}

TEST_F(MenuBarTest, AltWithATitleLetterOpensThatColumn) {
  Open(0, 1);
  term.Alt('S');
  Drive();
  EXPECT_EQ(column, 4);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(key, "");
  term.Alt('A');
  Drive();
  EXPECT_EQ(column, 2);
  EXPECT_EQ(key, "");
  ExpectOnlyBarAndBoxDrawn("analysis");
  term.Alt('A');  // the column that is already open: nothing changes
  Drive();
  EXPECT_EQ(column, 2);
  EXPECT_EQ(key, "");
  EXPECT_TRUE(chosen.empty());
}

TEST_F(MenuBarTest, AltWithAnItemLetterHighlightsItAndReleasingAltChoosesIt) {
  Open(4, 1);
  // No title starts with V, so the letter is looked up among the items of the open column.
  term.Alt('V');
  Drive();
  EXPECT_EQ(row, 2);
  EXPECT_EQ(key, "V");
  EXPECT_TRUE(chosen.empty());
  term.Extended(Key::Down);
  Step();  // Alt is up now: the item is chosen without reading the Down key
  EXPECT_EQ(chosen, (std::vector<Choice>{{4, 2, "\r"}}));
  // The Down key was left in the queue by the call that chose, and is read now.
  Step();
  EXPECT_EQ(row, 3);
  // Alt with a letter that starts neither a title nor an item changes nothing.
  term.Alt('Z');
  Drive();
  EXPECT_EQ(row, 3);
  EXPECT_EQ(key, "Z");
  term.Extended(Key::Down);
  Step();
  EXPECT_EQ(row, 4);
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(MenuBarTest, AltDigitsAndKeysBeyondTheMapAreNotTitleSwitches) {
  Open(1, 1);
  term.Alt('1');
  Drive();
  EXPECT_EQ(key, "1");
  EXPECT_EQ(column, 1);
  term.Alt('0');
  Drive();
  EXPECT_EQ(key, "0");
  EXPECT_EQ(column, 1);
  EXPECT_EQ(row, 1);
}

TEST_F(MenuBarTest, ClickOnATitleOpensItAndReleasingThereHighlightsTheFirstItem) {
  Open(0, 1);
  // Column 37 lies in the Settings span, 35 to 44. While the button is held on a title no item is
  // highlighted, which row 0 stands for.
  term.MouseDown(1, 37);
  Step();
  EXPECT_EQ(column, 4);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(HighlightedLines(*BoxArea(text, 4)), 0);
  term.MouseUp(1, 37);
  Step();
  EXPECT_EQ(row, 1);
  EXPECT_EQ(con.ScreenAttr(3, 40), 31);
  EXPECT_TRUE(chosen.empty());
  // Releasing on a title without items chooses it.
  term.MouseDown(1, 55).MouseUp(1, 55);
  Drive();
  EXPECT_EQ(chosen, (std::vector<Choice>{{6, 0, "\r"}}));
  ExpectOnlyBarAndBoxDrawn("quit title");
}

TEST_F(MenuBarTest, DragOntoAnItemAndReleaseChoosesIt) {
  // With a sample between the move and the release, and without one (a fast drag).
  for (bool sampled : {true, false}) {
    chosen.clear();
    Open(0, 1);
    term.MouseDown(1, 37).MouseMove(5, 40);
    if (sampled) term.Idle(1);
    term.MouseUp(5, 40);
    Drive();
    EXPECT_EQ(chosen, (std::vector<Choice>{{4, 3, "\r"}})) << sampled;
    EXPECT_EQ(con.ScreenAttr(5, 40), 31);
  }
}

TEST_F(MenuBarTest, ReleaseOutsideTheBarAndTheBoxCancels) {
  Open(4, 2);
  term.MouseDown(1, 37).MouseUp(20, 5);
  Drive();
  // The press on the title had set the row to 0, and the cancel reports that rather than the 2 it
  // opened with.
  EXPECT_EQ(chosen, (std::vector<Choice>{{4, 0, "\x1b"}}));
  // A press outside, let go outside.
  chosen.clear();
  term.MouseDown(20, 5).MouseUp(20, 6);
  Drive();
  EXPECT_EQ(chosen, (std::vector<Choice>{{4, 0, "\x1b"}}));
}

TEST_F(MenuBarTest, RightButtonCancelsOnlyOnceItIsReleased) {
  Open(4, 2);
  // The third argument selects the right button. The call waits inside until that button comes up,
  // so with no release queued the script runs out there.
  term.MouseDown(10, 10, 2).Idle(3);
  EXPECT_THROW(Drive(), ScriptEnded);  // still held when the input runs dry: no return
  EXPECT_TRUE(chosen.empty());
  term.Idle(2).MouseUp(10, 10, 2);
  Step();
  EXPECT_EQ(chosen, (std::vector<Choice>{{4, 2, "\x1b"}}));
}

TEST_F(MenuBarTest, APollWithoutInputDrawsNothing) {
  Open(4, 3);
  term.Idle(1);
  Step();  // the build is presented at this wait
  // The count is taken after the extra idle call, otherwise the pending build would be counted as
  // a redraw by the idle polls.
  const int presents = term.PresentCount();
  const auto cells = con.cells();
  term.Idle(5);
  Drive();
  EXPECT_EQ(term.PresentCount(), presents);
  EXPECT_EQ(con.cells(), cells);
  // A key that changes nothing sends nothing either.
  term.Type("x").Extended(Key::F1).Idle(1);
  Drive();
  EXPECT_EQ(term.PresentCount(), presents);
}

TEST_F(MenuBarTest, ResumeAfterACommandRedrawsTheSameBoxWithoutSavingAgain) {
  Open(4, 1);
  term.Extended(Key::Down).Extended(Key::Down).Press("\r");
  Drive();
  ASSERT_EQ(chosen, (std::vector<Choice>{{4, 3, "\r"}}));
  // The lines the highlight has left are painted in TextAttr from the frame to the frame.
  EXPECT_EQ(Attrs(con, 3, 35, 37), (std::vector<int>{49, 48, 48}));
  EXPECT_EQ(Attrs(con, 6, 35, 37), (std::vector<int>{49, 49, 48}));
  const auto menuShown = con.cells();
  // A command's window over the box, closed again.
  RegionBuffer saved = con.SaveRegion(5, 30, 15, 70);
  con.ClearRegion(5, 30, 15, 70, 0x4F);
  con.RestoreRegion(5, 30, 15, 70, saved);
  term.Idle(1);
  Step();
  EXPECT_EQ(con.cells(), menuShown);
  EXPECT_EQ(row, 3);
  mode = kMenuTearDown;
  Step();
  EXPECT_EQ(con.cells(), background);
}

TEST_F(MenuBarTest, CallerChangesBetweenPollsAreDrawnFirst) {
  Open(1, 1);
  column = 3;
  row = 2;
  term.Idle(1);
  Step();
  EXPECT_EQ(con.ScreenAttr(4, 28), 31);  // "Print..." highlighted
  ExpectOnlyBarAndBoxDrawn("reports");
  row = 1;
  term.Idle(1);
  Step();
  EXPECT_EQ(con.ScreenAttr(3, 28), 31);
  EXPECT_EQ(con.ScreenAttr(4, 28), 48);
  // Building again over a built bar keeps what the bar first covered.
  mode = kMenuBuild;
  term.Idle(1);
  Step();
  mode = kMenuTearDown;
  Step();
  // If the second build had saved the screen anew, the bar itself would come back here.
  EXPECT_EQ(con.cells(), background);
}

TEST_F(MenuBarTest, NoMouseMeansMouseEventsAreIgnored) {
  scheme.MousePresent = 0;
  Open(4, 1);
  // With a mouse, this click on the Data title would open column 1.
  term.MouseDown(1, 12).MouseUp(1, 12);
  Drive();
  EXPECT_EQ(column, 4);
  EXPECT_TRUE(chosen.empty());
}

// Any mix of keys and mouse events: the bar stays within the table, the highlight stays on
// a choosable item, nothing outside the bar and the box changes, and tearing down gives
// back the screen exactly.
TEST_F(MenuBarTest, RandomInputNeverLeavesTheBarOrTheBox) {
  const std::vector<std::string> keys = {ExtendedKey(Key::Up),
                                         ExtendedKey(Key::Down),
                                         ExtendedKey(Key::Left),
                                         ExtendedKey(Key::Right),
                                         ExtendedKey(Key::Home),
                                         ExtendedKey(Key::End),
                                         ExtendedKey(Key::F1),
                                         ExtendedKey(Key::PgDn),
                                         "\r",
                                         "\x1b",
                                         "d",
                                         "D",
                                         "v",
                                         "-",
                                         "s",
                                         "c",
                                         "x",
                                         " ",
                                         "1",
                                         std::string(1, '\x7f'),
                                         std::string(1, '\xfb')};
  const std::string altKeys = "DASRMFQZVC19";
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // The engine's sequence for a seed is fixed by the standard, and a plain remainder is used on
    // it, so a failing seed repeats on another library; the standard distributions do not promise
    // that.
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    disabled = {};
    // Odd seeds disable Screen Colors and every third seed disables Missing Data, so the seeds
    // cover both, one or neither.
    disabled[7][4] = seed % 2 ? -1 : 0;
    disabled[2][1] = seed % 3 ? 0 : -1;
    // An assignment yields mode itself, so it can be passed by reference. In the first round the
    // bar has not been built, and tearing down must then leave the screen alone.
    bar.PulldownMenu(text, disabled, column, row, key, mode = kMenuTearDown);
    ASSERT_EQ(con.cells(), background);
    column = pick(kMenuColumns + 1);
    row = pick(kMenuRows + 1);
    mode = kMenuBuild;
    for (int k = 0; k < 60; ++k) {
      switch (pick(6)) {
        case 0:
        case 1:
          term.Press(keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))]);
          break;
        case 2:
          term.Alt(altKeys[static_cast<std::size_t>(pick(static_cast<int>(altKeys.size())))]);
          break;
        case 3:
          term.MouseDown(1 + pick(14), 1 + pick(80), 1 + pick(2));
          break;
        case 4:
          term.MouseUp(1 + pick(14), 1 + pick(80), 1 + pick(2));
          break;
        default:
          term.MouseMove(1 + pick(14), 1 + pick(80)).Idle(pick(2));
          break;
      }
    }
    // Both buttons are released in the far corner so that no call is left waiting for a release
    // that the script does not hold.
    term.MouseUp(25, 80, 1).MouseUp(25, 80, 2).Idle(1);
    while (!term.ScriptEmpty() || con.AltKeyDown()) {
      Step();
      ASSERT_TRUE(column >= 0 && column <= kMenuColumns) << seed;
      ASSERT_TRUE(row >= 0 && row <= kMenuRows) << seed;
      if (std::optional<Area> box = BoxArea(text, column)) {
        const std::string& item =
            text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        ASSERT_TRUE(row == 0 ||
                    (!item.empty() && item != "-" &&
                     !disabled[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]))
            << "seed " << seed << " row " << row << " column " << column;
        ASSERT_LE(HighlightedLines(*box), 1) << seed;
      }
      ExpectOnlyBarAndBoxDrawn("seed " + std::to_string(seed));
      // A fatal failure inside the helper returns from the helper alone, so the test has to stop
      // itself.
      if (HasFatalFailure()) return;
      for (const Choice& c : chosen) ASSERT_TRUE(c.key == "\r" || c.key == "\x1b") << seed;
    }
    bar.PulldownMenu(text, disabled, column, row, key, mode = kMenuTearDown);
    ASSERT_EQ(con.cells(), background) << "seed " << seed;
  }
}

}  // namespace
}  // namespace gs
