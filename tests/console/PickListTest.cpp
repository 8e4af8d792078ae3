/*
 * Drives a PickList through scripted keys and mouse events, one poll per VerticalMenu call, and
 * compares the screen, selection, offset and mode with expected values. The fixture owns the
 * variables that the list reads and writes by reference. Build places the list at the cursor cell
 * and draws it, later calls poll it, a chosen entry or a cancel sets kListChosen, and
 * kListTearDown puts the covered cells back. The last tests use PickTeam, which polls by itself
 * until the choice is made, so their script is queued beforehand.
 */
#include <gtest/gtest.h>

#include "console/PickList.h"
#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"

namespace gs {
namespace {

using test::Attrs;
using test::Repeat;
using test::Row;

// Items with element 0 unused.
std::vector<std::string> Items(std::initializer_list<std::string> entries) {
  // Entry numbers count from 1, so selected can index the vector directly.
  std::vector<std::string> items{""};
  items.insert(items.end(), entries);
  return items;
}

// "Team 01" .. "Team 80", 14 characters each, as the tracked teams are named.
std::vector<std::string> Teams(int n = 80) {
  std::vector<std::string> items{""};
  for (int t = 1; t <= n; ++t) {
    std::string name = "Team " + std::string(t < 10 ? "0" : "") + std::to_string(t);
    // Padded to 14 so that the name compares equal to the full width cut from the screen row.
    name.resize(14, ' ');
    items.push_back(name);
  }
  return items;
}

struct PickListTest : ::testing::Test {
  // con needs term, windows needs con and scheme, and list needs windows, so the declaration order
  // matters.
  HeadlessTerminal term;
  Console con{term};
  ColorScheme scheme;  // frame 49, text 48, highlight 31
  Windows windows{con, scheme};
  PickList list{windows};

  std::vector<std::string> items;
  int selected = 1, width = 8, lastRow = 0, mode = kListBuild;
  std::string key;

  PickListTest() { con.MouseReset(); }

  // Builds the list at the cursor cell (one idle poll).
  void Build(int row, int column, std::vector<std::string> entries, int w, int last, int sel = 1) {
    items = std::move(entries);
    width = w;
    lastRow = last;
    selected = sel;
    mode = kListBuild;
    // This cell becomes the top left corner of the frame.
    con.Locate(row, column);
    term.Idle(1);
    Call();
  }
  void Call() { list.VerticalMenu(items, selected, width, lastRow, key, mode); }
  // Runs one poll for each step queued in the script.
  void Step(int polls = 1) {
    for (int k = 0; k < polls; ++k) Call();
  }
  void Press(int code) {
    term.Extended(code);
    Call();
  }
  void Type(char c) {
    term.Type(std::string(1, c));
    Call();
  }
  // The entry shown on a screen row of the list.
  std::string Shown(int row) const {
    // The text begins after the frame and one blank: for a left column of 43 and width 8 it is
    // columns 45 to 52.
    return Row(con, row, list.LeftColumn() + 2, list.LeftColumn() + 1 + width);
  }
};

TEST_F(PickListTest, ShortListDoesNotScrollAndEndsAtItsLastRow) {
  // The bottom frame goes on row 7, which leaves rows 4 to 6 for exactly three entries. The right
  // frame is at 43 + 8 + 3 = 54.
  Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7);
  EXPECT_EQ(mode, kListPoll);
  EXPECT_EQ(lastRow, 7);
  EXPECT_FALSE(list.Scrolls());
  EXPECT_EQ(list.FirstRow(), 4);
  EXPECT_EQ(list.LastEntryRow(), 6);
  EXPECT_EQ(list.RightColumn(), 54);
  EXPECT_EQ(test::Rows(con, 3, 43, 7, 54), (std::vector<std::string>{
                                               "╔" + Repeat("═", 10) + "╗",
                                               "║ Alpha    ║",
                                               "║ Beta     ║",
                                               "║ Gamma    ║",
                                               "╚" + Repeat("═", 10) + "╝",
                                           }));
  // Frame, entries, highlight on the first entry from column L + 1 to L + width + 2.
  EXPECT_EQ(con.ScreenAttr(3, 43), 49);
  EXPECT_EQ(con.ScreenAttr(5, 43), 49);
  EXPECT_EQ(con.ScreenAttr(5, 44), 49);
  EXPECT_EQ(Attrs(con, 5, 45, 53), std::vector<int>(9, 48));
  EXPECT_EQ(Attrs(con, 4, 44, 53), std::vector<int>(10, 31));
  EXPECT_EQ(con.ScreenAttr(4, 54), 49);
  // Shadow: columns R + 1 and R + 2 from row T to B + 1, row B + 2 from L + 2 to R + 2.
  EXPECT_EQ(Attrs(con, 4, 55, 56), (std::vector<int>{8, 8}));
  EXPECT_EQ(Attrs(con, 7, 55, 56), (std::vector<int>{8, 8}));
  EXPECT_EQ(con.ScreenAttr(3, 55), 7);
  EXPECT_EQ(Attrs(con, 8, 45, 56), std::vector<int>(12, 8));
  EXPECT_EQ(con.ScreenAttr(8, 44), 7);
  EXPECT_EQ(con.CursorRow(), 4);
  EXPECT_EQ(con.CursorColumn(), 45);
}

TEST_F(PickListTest, LongListScrollsWithArrowsTrackAndThumb) {
  // Rows 4 to 20 show 17 of the 80 entries. The right frame column, 34 + 14 + 3 = 51, carries the
  // arrows in rows 4 and 20 and the track in rows 5 to 19.
  Build(3, 34, Teams(), 14, 21);
  EXPECT_TRUE(list.Scrolls());
  EXPECT_EQ(list.FirstRow(), 4);
  EXPECT_EQ(list.LastEntryRow(), 20);
  EXPECT_EQ(list.VisibleRows(), 17);
  EXPECT_EQ(Row(con, 21, 34, 51), "╚" + Repeat("═", 16) + "╝");
  EXPECT_EQ(Row(con, 4, 34, 51), "║ Team 01        ↑");
  EXPECT_EQ(Row(con, 20, 34, 51), "║ Team 17        ↓");
  // Foreground and background change places: 49 is background 3 with foreground 1, which becomes 1
  // * 16 + 3 = 19.
  const int swapped = (49 % 8) * 16 + 49 / 16;
  EXPECT_EQ(con.ScreenAttr(4, 51), swapped);
  EXPECT_EQ(con.ScreenAttr(20, 51), swapped);
  // The thumb (character 8 in the frame colour) on row 5 for entry 1; track elsewhere.
  EXPECT_EQ(con.ScreenChar(5, 51), 8);
  EXPECT_EQ(con.ScreenAttr(5, 51), 49);
  for (int r = 6; r <= 19; ++r) {
    EXPECT_EQ(con.ScreenChar(r, 51), 178) << r;
    EXPECT_EQ(con.ScreenAttr(r, 51), swapped) << r;
  }
  // End puts the thumb on the last track row and the old thumb cell back to track.
  Press(Key::End);
  EXPECT_EQ(selected, 80);
  EXPECT_EQ(con.ScreenChar(19, 51), 8);
  EXPECT_EQ(con.ScreenChar(5, 51), 178);
  EXPECT_EQ(con.ScreenAttr(5, 51), swapped);
  EXPECT_EQ(Shown(4), "Team 64       ");
  EXPECT_EQ(Shown(20), "Team 80       ");
}

TEST_F(PickListTest, LastRowZeroOrTooLargeBecomesTheScreensLastRowMinusOne) {
  for (int last : {0, 30}) {
    Build(3, 34, Teams(), 14, last);
    EXPECT_EQ(lastRow, 24) << last;
    EXPECT_EQ(list.LastEntryRow(), 23) << last;
    mode = kListTearDown;
    Call();
  }
}

TEST_F(PickListTest, UpAndDownWrapOnlyWhenTheListDoesNotScroll) {
  struct Case {
    int entries, start, key, expected;
  } cases[] = {
      {3, 1, Key::Up, 3},      {3, 3, Key::Down, 1}, {80, 1, Key::Up, 1},
      {80, 80, Key::Down, 80}, {3, 2, Key::Up, 1},   {80, 5, Key::Down, 6},
  };
  for (const Case& c : cases) {
    Build(3, 34, Teams(c.entries), 14, 21, c.start);
    Press(c.key);
    EXPECT_EQ(selected, c.expected) << c.entries << " entries from " << c.start << " key " << c.key;
    // Entry 1 is on row 4, so an entry's screen row is its number plus 3, less the number of
    // entries scrolled off the top.
    EXPECT_EQ(con.CursorRow(), selected + 3 - list.Offset()) << c.entries << " from " << c.start;
    mode = kListTearDown;
    Call();
  }
}

TEST_F(PickListTest, DownOnTheLastRowScrollsByOneAndKeepsTheHighlightThere) {
  Build(3, 34, Teams(), 14, 21, 17);
  EXPECT_EQ(list.Offset(), 0);
  Press(Key::Down);
  EXPECT_EQ(selected, 18);
  EXPECT_EQ(list.Offset(), 1);
  EXPECT_EQ(Shown(4), "Team 02       ");
  EXPECT_EQ(Shown(20), "Team 18       ");
  EXPECT_EQ(con.ScreenAttr(20, 36), 31);
  EXPECT_EQ(con.ScreenAttr(19, 36), 48);
  Press(Key::Home);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(list.Offset(), 0);
  EXPECT_EQ(con.ScreenAttr(4, 36), 31);
  EXPECT_EQ(con.ScreenAttr(20, 36), 48);
  Press(Key::Up);  // scrolls: stays on entry 1
  EXPECT_EQ(selected, 1);
}

TEST_F(PickListTest, PgDnNearTheEndShowsTheLastEntriesOnTheSameScreenRow) {
  Build(3, 34, Teams(), 14, 21, 6);  // entry 6 on screen row 9
  // A page is 17 entries and moves selection and offset together. The largest offset is 80 - 17 =
  // 63, so the step from offset 51 stops there, and the selection becomes 63 + 6 = 69 to stay on
  // row 9.
  const int expected[][2] = {{23, 17}, {40, 34}, {57, 51}, {69, 63}, {69, 63}};
  for (const auto& e : expected) {
    Press(Key::PgDn);
    EXPECT_EQ(selected, e[0]);
    EXPECT_EQ(list.Offset(), e[1]);
    EXPECT_EQ(con.CursorRow(), 9);
    EXPECT_EQ(con.ScreenAttr(9, 36), 31);
  }
  EXPECT_EQ(Shown(4), "Team 64       ");
  EXPECT_EQ(Shown(20), "Team 80       ");
  // PgUp goes back by whole pages down to the top, then does nothing.
  const int back[][2] = {{52, 46}, {35, 29}, {18, 12}, {6, 0}, {6, 0}};
  // From offset 12 a whole page would go below 0, so the offset stops at 0 and the selection at 6,
  // which is still row 9.
  for (const auto& e : back) {
    Press(Key::PgUp);
    EXPECT_EQ(selected, e[0]);
    EXPECT_EQ(list.Offset(), e[1]);
  }
}

TEST_F(PickListTest, LetterSearchFindsEitherCaseAndWraps) {
  // Entries 2, 4 and 6 start with t in mixed case, so repeated presses visit each and then return
  // to 2. The z and the 5 match nothing and leave the selection where it was, though key still
  // reports them.
  Build(3, 43, Items({"Apple", "tango", "Beta", "Tiger", "Cat", "toast"}), 8, 0);
  const struct {
    char typed;
    int expected;
  } steps[] = {{'t', 2}, {'t', 4}, {'T', 6}, {'t', 2}, {'a', 1}, {'z', 1}, {'c', 5}, {'5', 5}};
  for (const auto& s : steps) {
    Type(s.typed);
    EXPECT_EQ(selected, s.expected) << s.typed;
    EXPECT_EQ(key, std::string(1, static_cast<char>(std::toupper(s.typed)))) << s.typed;
    EXPECT_EQ(con.CursorRow(), 3 + selected) << s.typed;
    EXPECT_EQ(mode, kListPoll);
  }
}

TEST_F(PickListTest, LetterSearchScrollsAnEntryBelowTheVisibleRowsIntoView) {
  std::vector<std::string> teams = Teams();
  teams[50] = "Zephyr        ";
  teams[3] = "Alpine        ";
  Build(3, 34, teams, 14, 21);
  Type('z');
  EXPECT_EQ(selected, 50);
  // The entry is brought in at the bottom: 50 - 17 = 33. Going up, entry 3 comes in at the top
  // with offset 2.
  EXPECT_EQ(list.Offset(), 33);
  EXPECT_EQ(Shown(20), "Zephyr        ");
  EXPECT_EQ(con.CursorRow(), 20);
  Type('a');  // wraps to the top, above the visible rows
  EXPECT_EQ(selected, 3);
  EXPECT_EQ(list.Offset(), 2);
  EXPECT_EQ(Shown(4), "Alpine        ");
}

TEST_F(PickListTest, EnterAndEscEndTheChoiceAndShowTheCursor) {
  for (const std::string k : {"\r", "\x1b"}) {
    Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7);
    // Hides the cursor and leaves its position as it is, so that the visible cursor at the end
    // must come from finishing the choice.
    con.Locate({}, {}, 0);
    Press(Key::Down);
    EXPECT_FALSE(con.CursorVisible());
    term.Press(k);
    Call();
    EXPECT_EQ(mode, kListChosen);
    EXPECT_EQ(key, k);
    EXPECT_EQ(selected, 2);
    EXPECT_TRUE(con.CursorVisible());
    mode = kListTearDown;
    Call();
  }
}

TEST_F(PickListTest, SeparatorsAreDrawnAsLinesAndSkippedByTheArrows) {
  Build(3, 43, Items({"Open", "-", "Close"}), 6, 0);
  // The list replaces the lone dash in the caller's own vector by a line as wide as the entries.
  EXPECT_EQ(items[2], std::string(6, static_cast<char>(196)));
  EXPECT_EQ(Row(con, 5, 43, 52), "║ ────── ║");
  Press(Key::Down);
  EXPECT_EQ(selected, 3);
  Press(Key::Up);
  EXPECT_EQ(selected, 1);
  // A press on the separator does not select it.
  term.MouseDown(5, 46).MouseUp(5, 46);
  Step(2);
  EXPECT_EQ(selected, 1);
}

TEST_F(PickListTest, DoubleClickWithinTenTicksChoosesTheEntry) {
  struct Case {
    int idle;
    bool chosen;
  } cases[] = {{0, true}, {9, true}, {10, false}};
  for (const Case& c : cases) {
    Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7);
    // Each event and each idle tick takes one poll, hence the 4 + idle steps below. Nine ticks
    // between the clicks still make a double click, ten do not.
    term.MouseDown(5, 46).MouseUp(5, 46).Idle(c.idle).MouseDown(5, 46).MouseUp(5, 46);
    Step(4 + c.idle);
    EXPECT_EQ(selected, 2) << c.idle;
    EXPECT_EQ(mode, c.chosen ? kListChosen : kListPoll) << c.idle;
    EXPECT_EQ(key, c.chosen ? "\r" : "") << c.idle;
    mode = kListTearDown;
    Call();
  }
}

TEST_F(PickListTest, PressAndDragSelectTheEntryUnderThePointer) {
  Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7);
  // Without the idle sample the move and the release would be read in one poll; the sample gives
  // the drag a poll of its own.
  term.MouseDown(4, 50).MouseMove(6, 50).Idle(1).MouseUp(6, 50);
  Step(1);
  EXPECT_EQ(selected, 1);
  Step(1);  // the move, then an idle sample with the button held
  EXPECT_EQ(selected, 3);
  EXPECT_EQ(con.ScreenAttr(6, 45), 31);
  EXPECT_EQ(con.ScreenAttr(4, 45), 48);
  Step(1);
  EXPECT_EQ(mode, kListPoll);
}

TEST_F(PickListTest, ReleaseReadWithTheLastMoveStillSelectsWhereItEnded) {
  Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7);
  term.MouseDown(4, 50).MouseMove(6, 50).MouseUp(6, 50);
  // The first poll takes the press and the second the move together with the release, with no
  // sample between them.
  Step(2);
  EXPECT_EQ(selected, 3);
}

TEST_F(PickListTest, PressOutsideIsHandedBackToTheNextReaderAndChangesNothing) {
  Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7, 2);
  const auto before = con.cells();
  term.MouseDown(15, 10).MouseUp(15, 10);
  Step(1);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(mode, kListPoll);
  EXPECT_EQ(con.cells(), before);
  int buttons = 0, count = 0, x = 0, y = 0;
  con.MousePresses(1, buttons, count, x, y);
  EXPECT_EQ(count, 1);  // the same press, counted again for the next reader
  // Mouse positions count from 0 in units of 8 per cell, so row 15 begins at y = 112.
  EXPECT_EQ(y / 8 + 1, 15);
  EXPECT_EQ(x / 8 + 1, 10);
  // The release afterwards is no click in the list.
  Step(1);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(mode, kListPoll);
}

TEST_F(PickListTest, HandedBackPressSeenAgainIsIgnored) {
  Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7, 2);
  term.MouseDown(15, 10).MouseUp(15, 10);
  Step(2);  // handed back, then seen again on the release poll and ignored
  int buttons = 0, count = 0, x = 0, y = 0;
  con.MousePresses(1, buttons, count, x, y);
  // Zero shows that the second poll consumed the press instead of offering it once more.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(selected, 2);
  // The next press outside is handed back again.
  term.MouseDown(16, 10);
  Step(1);
  con.MousePresses(1, buttons, count, x, y);
  EXPECT_EQ(count, 1);
}

TEST_F(PickListTest, RightButtonCancels) {
  Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7);
  // The script has no release, so the cancel takes effect on the press.
  term.MouseDown(20, 70, 2).Idle(1);
  Step(1);
  EXPECT_EQ(mode, kListChosen);
  EXPECT_EQ(key, "\x1b");
}

TEST_F(PickListTest, HeldDownArrowRepeatsAfterSixTicksThenEveryTwo) {
  Build(3, 34, Teams(), 14, 21, 17);  // the highlight on the last visible row
  term.MouseDown(20, 51).Idle(30).MouseUp(20, 51);
  // Read before the first poll, so the firing times below count from the press.
  const std::int64_t pressed = term.CurrentTick();
  std::vector<std::int64_t> fired;
  std::vector<int> offsets;
  while (!term.ScriptEmpty()) {
    Call();
    // The arrow reports itself as a Down key, and that is how a firing is recognised.
    if (IsExtended(key, Key::Down)) {
      fired.push_back(term.CurrentTick() - pressed);
      offsets.push_back(list.Offset());
    }
  }
  ASSERT_GE(fired.size(), 4u);
  EXPECT_EQ(fired[0], 0);
  EXPECT_EQ(fired[1], 6);
  EXPECT_EQ(fired[2], 8);
  EXPECT_EQ(fired[3], 10);
  // The highlight is on the last visible row, so each firing scrolls by one: offsets 1, 2, 3 and
  // so on.
  for (std::size_t k = 0; k < offsets.size(); ++k)
    EXPECT_EQ(offsets[k], static_cast<int>(k) + 1) << k;
  EXPECT_EQ(selected, 17 + static_cast<int>(fired.size()));
}

TEST_F(PickListTest, APressOnTheArrowSoonAfterTheLastRepeatWaitsForTheRepeatTime) {
  // The first press fires and sets the next-repeat time 4 ticks on; a new press fires
  // only when the tick count is more than 1 past that time, so from 6 ticks on.
  struct Case {
    int gap, fires;
  } cases[] = {{1, 1}, {5, 1}, {6, 2}, {9, 2}};
  for (const Case& c : cases) {
    Build(3, 34, Teams(), 14, 21, 17);
    term.MouseDown(20, 51).MouseUp(20, 51).Idle(c.gap).MouseDown(20, 51).MouseUp(20, 51).Idle(1);
    const std::int64_t first = term.CurrentTick();
    std::vector<std::int64_t> fired;
    while (!term.ScriptEmpty()) {
      Call();
      if (IsExtended(key, Key::Down)) fired.push_back(term.CurrentTick() - first);
    }
    ASSERT_EQ(static_cast<int>(fired.size()), c.fires) << "gap " << c.gap;
    EXPECT_EQ(fired[0], 0) << c.gap;
    if (c.fires == 2) {
      EXPECT_EQ(fired[1], c.gap) << c.gap;
    }
    EXPECT_EQ(selected, 17 + c.fires) << c.gap;
    mode = kListTearDown;
    Call();
    term.SleepUntil(term.CurrentTick() + 20);  // the next case starts long after this one
  }
}

TEST_F(PickListTest, UpArrowPressFirstMovesTheHighlightToTheSecondRow) {
  Build(3, 34, Teams(), 14, 21, 50);  // offset 33, highlight on row 20
  term.MouseDown(4, 51).MouseUp(4, 51);
  Step(1);
  EXPECT_TRUE(IsExtended(key, Key::Up));
  EXPECT_EQ(selected, 34);  // offset + 2, then one up
  // Entry 34 is the first visible one, so a further Up would be needed before the list scrolls.
  EXPECT_EQ(list.Offset(), 33);
  Step(1);
  EXPECT_EQ(selected, 34);  // the release does nothing more
}

TEST_F(PickListTest, DraggingTheThumbMovesThroughTheList) {
  Build(3, 34, Teams(), 14, 21);
  term.MouseDown(5, 51).MouseMove(12, 51).Idle(1).MouseUp(12, 51);
  Step(1);
  EXPECT_EQ(selected, 1);
  Step(1);
  // The thumb moved 7 of the 14 steps between rows 5 and 19; 79 * 7 / 14 is 39 in whole numbers.
  EXPECT_EQ(selected, 79 * 7 / 14 + 1);  // 40
  EXPECT_EQ(list.Offset(), 39);
  EXPECT_EQ(Shown(4), "Team 40       ");
  EXPECT_EQ(con.ScreenChar(12, 51), 8);
  Step(1);  // released on the thumb: no page key
  EXPECT_TRUE(key.empty());
  EXPECT_EQ(selected, 40);
}

TEST_F(PickListTest, ClickOnTheTrackPagesTowardsIt) {
  Build(3, 34, Teams(), 14, 21);
  term.MouseDown(15, 51).MouseUp(15, 51);
  Step(1);
  EXPECT_EQ(selected, 1);
  // The press alone did not move the selection; the release sends the page key, and one page is 17
  // entries.
  Step(1);
  EXPECT_TRUE(IsExtended(key, Key::PgDn));
  EXPECT_EQ(selected, 18);
  EXPECT_EQ(list.Offset(), 17);
  // For entry 18 the thumb is on row 5 + 18 * 14 / 79 = 8, so row 5 is track above it and pages
  // up.
  term.MouseDown(5, 51).MouseUp(5, 51);
  Step(2);
  EXPECT_TRUE(IsExtended(key, Key::PgUp));
  EXPECT_EQ(selected, 1);
}

TEST_F(PickListTest, TearDownPutsBackExactlyTheCellsUnderTheBoxAndShadow) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      con.PrintAt(std::string(1, static_cast<char>(33 + (r * 7 + c) % 90)), r, c,
                  (r * 13 + c) % 256);
  const auto before = con.cells();
  Build(3, 34, Teams(), 14, 21, 30);
  Press(Key::PgDn);
  Type('t');
  EXPECT_NE(con.cells(), before);
  mode = kListTearDown;
  Call();
  EXPECT_EQ(mode, kListTearDown);
  EXPECT_EQ(con.cells(), before);
  // A second tear-down changes nothing.
  con.PrintAt("x", 3, 34, 7);
  const auto after = con.cells();
  Call();
  EXPECT_EQ(con.cells(), after);
}

TEST_F(PickListTest, RedrawRewritesTheRowsFromChangedItems) {
  Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7, 2);
  items[3] = "Delta";
  selected = 3;
  // Both an entry and the selection are changed behind the list's back, so the rows must be
  // redrawn and the highlight moved from row 5 to row 6.
  mode = kListRedraw;
  term.Idle(1);
  Call();
  EXPECT_EQ(Shown(6), "Delta   ");
  EXPECT_EQ(con.ScreenAttr(6, 45), 31);
  EXPECT_EQ(con.ScreenAttr(5, 45), 48);
  EXPECT_EQ(mode, kListPoll);
}

TEST_F(PickListTest, SelectionOutOfRangeStartsOnTheFirstEntry) {
  for (int sel : {0, -9, 4, 99}) {
    Build(3, 43, Items({"Alpha", "Beta", "Gamma"}), 8, 7, sel);
    EXPECT_EQ(selected, 1) << sel;
    EXPECT_EQ(con.ScreenAttr(4, 45), 31) << sel;
    mode = kListTearDown;
    Call();
  }
}

TEST_F(PickListTest, SelectionBelowTheVisibleRowsScrollsItToTheLastRow) {
  Build(3, 34, Teams(), 14, 21, 40);
  // 40 - 17 = 23 puts entry 40 on the last visible row.
  EXPECT_EQ(list.Offset(), 23);
  EXPECT_EQ(Shown(20), "Team 40       ");
  EXPECT_EQ(con.CursorRow(), 20);
  // 40 * 14 / 79 is 7 in whole numbers, so the thumb is on row 12.
  EXPECT_EQ(con.ScreenChar(4 + 1 + 40 * 14 / 79, 51), 8);
}

TEST_F(PickListTest, AnIdlePollDrawsNothing) {
  Build(3, 34, Teams(), 14, 21);
  const auto before = con.cells();
  const int presents = term.PresentCount();
  term.Idle(5);
  Step(5);
  EXPECT_EQ(con.cells(), before);
  EXPECT_EQ(term.PresentCount(), presents);
}

TEST_F(PickListTest, PickTeamEscClearsTheTeamAndClosesTheList) {
  for (int r = 1; r <= kRows; ++r)
    con.PrintAt(std::string(80, static_cast<char>('a' + r % 26)), r, 1, r);
  const auto before = con.cells();
  int team = 12, topic = 10;
  con.Locate(3, 34, 0);
  term.Extended(Key::Down).Press("\x1b");
  list.PickTeam(Teams(), team, topic);
  EXPECT_EQ(team, 0);
  EXPECT_EQ(topic, 33);
  EXPECT_EQ(con.cells(), before);
  // The box takes rows 3 to 21 and columns 34 to 51, and the shadow adds one row and two columns:
  // 20 * 20 = 400 cells.
  ASSERT_EQ(list.TeamListBuffer().size(), 400u);
  // A saved cell holds the character in the low byte and the attribute in the next: row 3 was
  // filled with 'd' in attribute 3.
  EXPECT_EQ(list.TeamListBuffer()[0], ('a' + 3) | (3 << 8));
}

TEST_F(PickListTest, PickTeamEnterLeavesTheListUpUntilTheCallerRestoresIt) {
  for (int r = 1; r <= kRows; ++r)
    con.PrintAt(std::string(80, static_cast<char>('a' + r % 26)), r, 1, r);
  const auto before = con.cells();
  int team = 5, topic = 10;
  con.Locate(3, 34, 0);
  term.Extended(Key::Down).Extended(Key::Down).Press("\r");
  list.PickTeam(Teams(), team, topic);
  EXPECT_EQ(team, 7);
  EXPECT_EQ(topic, 33);
  EXPECT_EQ(Row(con, 10, 36, 42), "Team 07");
  EXPECT_EQ(con.ScreenAttr(10, 36), 31);
  // Character 201 is the corner ╔, so the frame is still up after the choice.
  EXPECT_EQ(con.ScreenChar(3, 34), 201);
  list.RestoreTeamList();
  EXPECT_EQ(con.cells(), before);
  EXPECT_FALSE(list.Active());
}

}  // namespace
}  // namespace gs
