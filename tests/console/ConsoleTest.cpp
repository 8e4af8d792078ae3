/*
 * Drives a Console over a HeadlessTerminal that plays a script of keys, mouse events and idle
 * time. Drawing calls change the console's own grid of cells, which tests read back at once;
 * Present is what hands a frame to the terminal. InKey takes script events as it polls, so mouse
 * and Alt state move on only as the tests poll or wait, and a script that runs dry ends the wait
 * with ScriptEnded. Rows and columns count from 1, while mouse positions are in units of 8 per
 * cell from 0.
 */
#include <gtest/gtest.h>

#include "console/Console.h"
#include "core/OpeningImage.h"
#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"

namespace gs {
namespace {

using test::Attrs;
using test::Row;

struct ConsoleTest : ::testing::Test {
  // Declared before con, which is constructed from it.
  HeadlessTerminal term;
  Console con{term};
};

TEST_F(ConsoleTest, PrintDirectWithNoColorKeepsAttributesAndCursor) {
  con.PaintRegion(5, 10, 5, 12, 31);
  con.Locate(5, 10);
  // NoColor changes the characters only, so the 31 painted beforehand must survive. The cursor
  // stays where Locate put it, unlike after an ordinary print.
  con.PrintDirect("abc", NoColor);
  EXPECT_EQ(Row(con, 5, 10, 12), "abc");
  EXPECT_EQ(Attrs(con, 5, 10, 12), (std::vector<int>{31, 31, 31}));
  EXPECT_EQ(con.CursorRow(), 5);
  EXPECT_EQ(con.CursorColumn(), 10);
}

TEST_F(ConsoleTest, PrintDirectWrapsPastColumn80) {
  con.Locate(3, 79);
  con.PrintDirect("WXYZ", 112);
  EXPECT_EQ(Row(con, 3, 79, 80), "WX");
  EXPECT_EQ(Row(con, 4, 1, 2), "YZ");
  EXPECT_EQ(con.ScreenAttr(4, 2), 112);
  // Text past the last cell of the screen is dropped.
  con.Locate(25, 80);
  // Only Q has a cell left; R must neither wrap to the top nor write past the grid.
  con.PrintDirect("QR", 7);
  EXPECT_EQ(con.ScreenChar(25, 80), 'Q');
}

TEST_F(ConsoleTest, ClearKeepsColourWithNoColorAndPaintKeepsCharacters) {
  con.PrintAt("hello", 2, 1, 0x1E);
  con.ClearRegion(2, 1, 2, 5, NoColor);
  EXPECT_EQ(Row(con, 2, 1, 5), "     ");
  EXPECT_EQ(con.ScreenAttr(2, 3), 0x1E);
  con.PrintAt("hello", 2, 1, 0x1E);
  con.PaintRegion(2, 1, 2, 5, 0x70);
  EXPECT_EQ(Row(con, 2, 1, 5), "hello");
  EXPECT_EQ(con.ScreenAttr(2, 5), 0x70);
}

TEST_F(ConsoleTest, SaveThenRestoreGivesBackExactCells) {
  // A different letter and attribute on every row make a restore that is off by a row visible. The
  // largest attribute, 25 * 7 = 175, still fits a byte.
  for (int r = 1; r <= kRows; ++r)
    con.PrintAt(std::string(80, static_cast<char>('A' + r)), r, 1, r * 7);
  const auto before = con.cells();
  RegionBuffer saved = con.SaveRegion(4, 10, 12, 40);
  EXPECT_EQ(saved.size(), 9u * 31u);
  // A saved cell packs the character in the low byte and the attribute in the high one. Row 4
  // holds 'E' (69) with attribute 28, so the value is 69 + 28 * 256 = 7237.
  EXPECT_EQ(saved[0], ('A' + 4) | ((4 * 7) << 8));
  // Both the wipe and the box overwrite the saved area, so the comparison below cannot pass unless
  // the restore really wrote it back.
  con.ClearRegion(1, 1, 25, 80, 0);
  con.DrawBox(4, 10, 12, 40, 1, 31);
  con.RestoreRegion(4, 10, 12, 40, saved);
  for (int r = 4; r <= 12; ++r)
    for (int c = 10; c <= 40; ++c) {
      // The grid is stored row by row from index 0: row 4, column 10 is 3 * 80 + 9 = 249.
      const Cell& want = before[static_cast<std::size_t>((r - 1) * 80 + c - 1)];
      ASSERT_EQ(con.ScreenChar(r, c), want.ch) << r << "," << c;
      ASSERT_EQ(con.ScreenAttr(r, c), want.attr) << r << "," << c;
    }
}

TEST_F(ConsoleTest, DrawBoxDoubleStyleCornersAndSides) {
  con.DrawBox(7, 13, 15, 68, 2, 49);
  EXPECT_EQ(con.ScreenChar(7, 13), 201);
  EXPECT_EQ(con.ScreenChar(7, 68), 187);
  EXPECT_EQ(con.ScreenChar(15, 13), 200);
  EXPECT_EQ(con.ScreenChar(15, 68), 188);
  int top = 0, bottom = 0, leftSide = 0, rightSide = 0;
  // Counting over the full row and column also catches line characters drawn outside the box. The
  // edges exclude the corners: 68 - 13 - 1 = 54 across and 15 - 7 - 1 = 7 down.
  for (int c = 1; c <= 80; ++c) {
    top += con.ScreenChar(7, c) == 205;
    bottom += con.ScreenChar(15, c) == 205;
  }
  for (int r = 1; r <= 25; ++r) {
    leftSide += con.ScreenChar(r, 13) == 186;
    rightSide += con.ScreenChar(r, 68) == 186;
  }
  EXPECT_EQ(top, 54);
  EXPECT_EQ(bottom, 54);
  EXPECT_EQ(leftSide, 7);
  EXPECT_EQ(rightSide, 7);
  EXPECT_EQ(con.ScreenChar(10, 30), ' ');  // the interior is not touched
}

TEST_F(ConsoleTest, DrawBoxStyleTableAndAnyOtherCharacter) {
  // Styles 1 to 4 pick line characters; any other number is used as the character itself, so 42
  // draws asterisks.
  struct Case {
    int style;
    std::string row1, row2, row3;
  } cases[] = {
      {1, "┌─┐", "│ │", "└─┘"}, {2, "╔═╗", "║ ║", "╚═╝"},  {3, "╒═╕", "│ │", "╘═╛"},
      {4, "╓─╖", "║ ║", "╙─╜"}, {42, "***", "* *", "***"},
  };
  for (const Case& c : cases) {
    con.ClearRegion(1, 1, 3, 3, 7);
    con.DrawBox(1, 1, 3, 3, c.style, NoColor);
    EXPECT_EQ(Row(con, 1, 1, 3), c.row1) << "style " << c.style;
    EXPECT_EQ(Row(con, 2, 1, 3), c.row2) << "style " << c.style;
    EXPECT_EQ(Row(con, 3, 1, 3), c.row3) << "style " << c.style;
    EXPECT_EQ(con.ScreenAttr(1, 1), 7) << "attribute 255 draws characters only";
  }
}

TEST_F(ConsoleTest, DoubleBoxGeometryByWidth) {
  struct Case {
    int row, width, left;
  } cases[] = {{15, 19, 29}, {2, 32, 22}, {16, 52, 12}};
  ColorScheme scheme;
  scheme.FrameAttr = 112;
  for (const Case& c : cases) {
    con.ClearRegion(1, 1, 25, 80, 7);
    con.Locate(c.row, 1);
    // The box takes its row from the cursor but centres itself, ignoring the column. Two columns
    // of border and padding on each side make it width + 4 wide, starting at 38 - width / 2: for
    // width 19 that is 38 - 9 = 29, and the right edge is 29 + 19 + 3 = 51.
    con.DoubleBox(1, c.width, scheme);
    const int right = c.left + c.width + 3;
    EXPECT_EQ(con.ScreenChar(c.row, c.left), 201) << c.width;
    EXPECT_EQ(con.ScreenChar(c.row, right), 187) << c.width;
    EXPECT_EQ(con.ScreenChar(c.row + 2, c.left), 200) << c.width;
    EXPECT_EQ(con.ScreenChar(c.row + 2, right), 188) << c.width;
    EXPECT_EQ(con.ScreenAttr(c.row + 1, c.left + 1), 112);
    // Shadow: two columns right of the box on the lower rows, one row below.
    EXPECT_EQ(con.ScreenAttr(c.row, right + 1), 7);
    EXPECT_EQ(con.ScreenAttr(c.row + 1, right + 1), ShadowAttr);
    EXPECT_EQ(con.ScreenAttr(c.row + 2, right + 2), ShadowAttr);
    EXPECT_EQ(con.ScreenAttr(c.row + 3, c.left + 1), 7);
    EXPECT_EQ(con.ScreenAttr(c.row + 3, c.left + 2), ShadowAttr);
    EXPECT_EQ(con.ScreenAttr(c.row + 3, right + 2), ShadowAttr);
    EXPECT_EQ(con.ScreenAttr(c.row + 3, right + 3), 7);
    // The cursor is left on the first text cell, inside the border and one blank, ready for
    // printing.
    EXPECT_EQ(con.CursorRow(), c.row + 1);
    EXPECT_EQ(con.CursorColumn(), c.left + 2);
    // Closes the box before the next case opens its own, so the boxes do not pile up.
    con.DoubleBox(0, 0, scheme);
  }
}

TEST_F(ConsoleTest, DoubleBoxClosesExactlyAndIsCutAtRow22) {
  ColorScheme scheme;
  for (int r = 1; r <= kRows; ++r)
    con.PrintAt(std::string(80, static_cast<char>('a' + r)), r, 1, r);
  const auto before = con.cells();
  con.DoubleBox(0, 0, scheme);  // nothing open: nothing changes
  EXPECT_EQ(con.cells(), before);
  con.Locate(15, 1);
  // Twelve lines from row 15 would put the bottom border on row 15 + 12 + 1 = 28. It is cut to row
  // 22, which leaves row 23 for the shadow, and closing must give back exactly the cells the
  // shortened box covered.
  con.DoubleBox(12, 40, scheme);
  EXPECT_EQ(con.ScreenChar(22, 40 - 22), 200);  // bottom row cut to 22
  EXPECT_EQ(con.ScreenAttr(23, 40 - 20), ShadowAttr);
  con.DoubleBox(0, 0, scheme);
  EXPECT_EQ(con.cells(), before);
}

TEST_F(ConsoleTest, ScrollAndReadScreenText) {
  con.PrintAt("one", 10, 5, 0x17);
  con.PrintAt("two", 11, 5, 0x27);
  con.PrintAt("six", 12, 5, 0x37);
  // Scrolls only the three columns named, by one row. Attributes move along with the text, as row
  // 10 now having 0x27 shows.
  con.ScrollRegionUp(10, 5, 12, 7, 1);
  EXPECT_EQ(Row(con, 10, 5, 7), "two");
  EXPECT_EQ(Row(con, 11, 5, 7), "six");
  EXPECT_EQ(Row(con, 12, 5, 7), "   ");
  EXPECT_EQ(con.ScreenAttr(10, 5), 0x27);
  EXPECT_EQ(con.ScreenAttr(12, 5), 0x37);  // blanked rows keep their attributes
  con.PrintAt("xy", 3, 80, 7);
  std::string text(2, '?');
  // The length of the string passed in decides how many characters are read, so it must be sized
  // beforehand.
  con.ReadScreenText(3, 80, text);
  EXPECT_EQ(text, "xy");  // the print wrapped, and so does the read
  con.PrintAt("z", 4, 1, 7);
  con.ReadScreenText(3, 80, text);
  EXPECT_EQ(text, "xz");
}

TEST_F(ConsoleTest, KeysAsInKeyGivesThem) {
  term.Extended(Key::Up).Alt('D').Type("a");
  std::vector<std::string> got;
  std::vector<int> alt;
  // The cap of six polls leaves room for those that return nothing, while stopping at three keys
  // keeps the loop from running the script dry.
  for (int k = 0; k < 6 && got.size() < 3; ++k) {
    // Asked before InKey, because the report belongs to the key that the next InKey takes.
    alt.push_back(con.AltKeyDown());
    std::string key = con.InKey();
    if (!key.empty()) got.push_back(key);
  }
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], ExtendedKey(72));
  EXPECT_EQ(got[1], ExtendedKey(32));
  EXPECT_EQ(got[2], "a");
  // Alt is reported as held on exactly the poll that reads the Alt key.
  EXPECT_EQ(std::count(alt.begin(), alt.end(), -1), 1);
}

TEST_F(ConsoleTest, FlushKeyboardDiscardsQueuedKeys) {
  term.Alt('X').Type("z");
  EXPECT_EQ(con.InKey(), "");  // the Alt key waits in the queue
  // Only keys that have already arrived are thrown away. The Alt key is gone, but "z" is still in
  // the script and comes through afterwards.
  con.FlushKeyboard();
  EXPECT_EQ(con.AltKeyDown(), 0);
  EXPECT_EQ(con.InKey(), "z");
}

TEST_F(ConsoleTest, ToneAndDelayTiming) {
  const auto start = term.CurrentTick();
  // A frequency of 20 is treated as no sound: it neither beeps nor waits out its 50 ticks.
  con.Tone(20, 50);
  EXPECT_EQ(term.CurrentTick(), start);
  EXPECT_EQ(term.BeepCount(), 0);
  con.DelayTicks(0);
  con.DelayTicks(-3);
  EXPECT_EQ(term.CurrentTick(), start);
  con.Tone(440, 5);
  EXPECT_EQ(term.CurrentTick(), start + 5);
  EXPECT_EQ(term.BeepCount(), 1);
  con.SoundEffect(6);
  EXPECT_EQ(term.CurrentTick(), start + 10);  // one tick, then four notes of one tick
}

TEST_F(ConsoleTest, MouseVisibilityCounter) {
  // MouseReset returns -1 when there is a mouse and 0 when there is none, and leaves the pointer
  // hidden.
  ASSERT_EQ(con.MouseReset(), -1);
  EXPECT_FALSE(con.MousePointerShown());
  con.MouseShow();
  EXPECT_TRUE(con.MousePointerShown());
  con.MouseShow();  // never above zero
  // The counter goes from -1 to 0 on the first show and stays at 0 on the second. Two hides take
  // it to -2, so one show only reaches -1 and the pointer remains hidden until the next.
  con.MouseHide();
  con.MouseHide();
  con.MouseShow();
  EXPECT_FALSE(con.MousePointerShown());
  con.MouseShow();
  EXPECT_TRUE(con.MousePointerShown());
}

TEST_F(ConsoleTest, MousePressesCountAndPositions) {
  con.MouseReset();
  term.MouseDown(3, 10).MouseUp(3, 10).MouseDown(5, 20).MouseMove(6, 21);
  // One poll takes one mouse event, so four polls are needed before both presses are counted.
  for (int k = 0; k < 4; ++k) con.InKey();
  int buttons, count, x, y;
  con.MousePresses(1, buttons, count, x, y);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(count, 2);
  // The position is that of the latest press, row 5 and column 20, not of the later move to row 6.
  EXPECT_EQ(x, 8 * 19);
  EXPECT_EQ(y, 8 * 4);
  con.MousePresses(1, buttons, count, x, y);
  EXPECT_EQ(count, 0);  // counting restarts
  int mx, my, mb;
  term.MouseUp(6, 21);
  con.MouseState(mx, my, mb);  // a held button makes the sample wait for the next event
  EXPECT_EQ(mx, 8 * 20);
  EXPECT_EQ(my, 8 * 5);
  EXPECT_EQ(mb, 0);
}

TEST_F(ConsoleTest, MouseStateReportsAPressOnceEvenWhenItsReleaseCameWithIt) {
  con.MouseReset();
  term.MouseDown(4, 7).MouseUp(4, 8);
  EXPECT_EQ(con.InKey(), "");  // the press arrives
  int x, y, buttons;
  // The button is the press still waiting to be reported, but the position is already that of the
  // release in column 8.
  con.MouseState(x, y, buttons);  // the release arrives during the sample's wait
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(x, 8 * 7);
  EXPECT_EQ(y, 8 * 3);
  con.MouseState(x, y, buttons);
  EXPECT_EQ(buttons, 0);
  EXPECT_TRUE(term.ScriptEmpty());

  // A press already counted by MousePresses is not reported again by MouseState.
  int count;
  // Empties the count first, so that the next reading holds only the press queued below.
  con.MousePresses(1, buttons, count, x, y);  // counts the press above
  term.MouseDown(4, 7).MouseUp(4, 7);
  con.InKey();
  con.InKey();
  con.MousePresses(1, buttons, count, x, y);
  EXPECT_EQ(count, 1);
  con.MouseState(x, y, buttons);
  EXPECT_EQ(buttons, 0);
}

TEST_F(ConsoleTest, NoMouseReportsZeros) {
  term.SetMouse(false);
  EXPECT_EQ(con.MouseReset(), 0);
  term.MouseDown(3, 10);
  con.InKey();
  // Starting from 9 shows that MouseState really writes zeros instead of leaving its arguments
  // alone.
  int x = 9, y = 9, b = 9;
  con.MouseState(x, y, b);
  EXPECT_EQ(x + y + b, 0);
  std::string state(64, '\0');
  EXPECT_EQ(con.MouseSaveState(state), -1);
  EXPECT_EQ(con.MouseRestoreState(state), -1);
  EXPECT_EQ(con.MouseStateSize(), 0);
}

TEST_F(ConsoleTest, PointerInvertsTheCellItCovers) {
  con.MouseReset();
  con.MouseTextPointer(-2, -2);
  // Mouse units to cells: 32 / 8 + 1 is column 5 and 16 / 8 + 1 is row 3, the cell where P is
  // printed.
  con.MouseMoveTo(8 * 4, 8 * 2);
  con.MouseShow();
  con.PrintAt("P", 3, 5, 0x1E);  // yellow on blue
  con.Present();
  // The pointer is drawn only into the frame sent out. The console's own cell keeps its colour, so
  // moving the pointer needs no repair of the grid.
  const Cell& shown = term.LastFrame().cells[2 * 80 + 4];
  EXPECT_EQ(shown.ch, 'P');
  EXPECT_EQ(shown.attr, 0x61);  // yellow 14 inverts to 1 (bright cleared), blue to 6
  EXPECT_EQ(con.ScreenAttr(3, 5), 0x1E);
}

TEST_F(ConsoleTest, ClockText) {
  // Midnight and noon are the edge cases: hour 0 reads 12 am, and hour 12 stays 12 but turns to
  // pm.
  struct Case {
    TimeOfDay t;
    const char* text;
  } cases[] = {
      {{13, 5, 9}, "01:05:09 pm"},   {{0, 30, 0}, "12:30:00 am"}, {{12, 0, 1}, "12:00:01 pm"},
      {{11, 59, 59}, "11:59:59 am"}, {{23, 0, 0}, "11:00:00 pm"},
  };
  for (const Case& c : cases) EXPECT_EQ(Console::ClockText(c.t), c.text);
}

TEST_F(ConsoleTest, ShowClockRunsWhileWaitingAndStops) {
  term.SetTime({13, 5, 9});
  con.ShowClock(24, 70, 0x4F, 1);
  EXPECT_EQ(Row(con, 24, 70, 80), "01:05:09 pm");
  term.Idle(20);
  // The clock is redrawn during the polls; twenty idle ones are enough to pass one second and not
  // two.
  for (int k = 0; k < 20; ++k) con.InKey();
  EXPECT_EQ(Row(con, 24, 70, 80), "01:05:10 pm");
  // A last argument of 0 stops the updates but leaves the text standing, so the old time is still
  // there after forty more polls.
  con.ShowClock(24, 70, 0x4F, 0);
  term.Idle(40);
  for (int k = 0; k < 40; ++k) con.InKey();
  EXPECT_EQ(Row(con, 24, 70, 80), "01:05:10 pm");
}

TEST_F(ConsoleTest, PresentSendsNothingWhenNothingChanged) {
  con.PrintAt("x", 1, 1, 7);
  con.Present();
  const int presents = term.PresentCount();
  con.Present();
  // The count must not move, since the grid is the same as in the frame already sent.
  EXPECT_EQ(term.PresentCount(), presents);
  con.PrintAt("y", 1, 1, 7);
  con.Present();
  EXPECT_EQ(term.PresentCount(), presents + 1);
}

TEST_F(ConsoleTest, ScreenImageSkipsHeaderAndAnEmptyImageShowsNothing) {
  test::TempDir dir;
  Console local(term);
  const auto before = local.cells();
  // An empty image and one with nothing after its 7-byte header both leave no cells to show, and
  // the screen must stay as it was.
  local.ShowImageCells(OpeningCellBytes(""));
  local.ShowImageCells(OpeningCellBytes("HEADER!"));
  EXPECT_EQ(local.cells(), before);
  std::string image = "HEADER!";
  // A cell is a character byte followed by its attribute byte. The attribute is the cell's index
  // modulo 256, so row 1, column 2 has 1.
  for (int k = 0; k < kCells; ++k)
    image += std::string{static_cast<char>('A' + k % 26), static_cast<char>(k % 256)};
  image += "XX";  // beyond the screen: not shown
  // Cutting the header off by hand tests the drawing on its own; the call further down lets
  // OpeningCellBytes do it and expects the same cells.
  local.ShowImageCells(image.substr(7));
  EXPECT_EQ(local.ScreenChar(1, 1), 'A');
  EXPECT_EQ(local.ScreenAttr(1, 2), 1);
  EXPECT_EQ(local.ScreenChar(25, 80), 'A' + (kCells - 1) % 26);
  local.ShowImageCells(OpeningCellBytes(image));
  EXPECT_EQ(local.ScreenAttr(1, 2), 1);
  EXPECT_EQ(local.ScreenChar(25, 80), 'A' + (kCells - 1) % 26);
}

TEST_F(ConsoleTest, ScriptThatRunsDryEndsTheWait) {
  EXPECT_THROW(
      {
        for (;;) con.InKey();
      },
      ScriptEnded);
}

}  // namespace
}  // namespace gs
