/*
 * Drives the windows, the exit question, the hot key filter, the key wait and number entry from a
 * scripted terminal, then checks cells, colours and cursor. The keys are queued before the call
 * under test, because that call reads them itself. If they run out while it still waits,
 * ScriptEnded is thrown, and several tests use that to show that nothing in the script was taken
 * as an answer. An empty script afterwards shows that the input was consumed. Tests of what must
 * stay untouched copy the cells first and compare the screen with that copy.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "console/Windows.h"
#include "platform/HeadlessTerminal.h"
#include "support/RecordingHotKeys.h"
#include "support/Screen.h"
#include "support/ScreenCompare.h"

namespace gs {
namespace {

using test::Attrs;
using test::ChangedCells;
using test::FillPattern;
using test::RecordingHotKeys;
using test::Repeat;
using test::Row;
using test::ScreenCells;

const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
const std::string kBackspace = "\b";
const std::string kF1 = ExtendedKey(Key::F1);
const std::string kF10 = ExtendedKey(Key::F10);

// Builds the expected attributes of a run of cells: Same(49, 29) stands for 29 columns in
// attribute 49.
std::vector<int> Same(int value, int count) {
  return std::vector<int>(static_cast<std::size_t>(count), value);
}

// Key texts from pieces: an extended key stays whole, any other piece is one key a character.
std::vector<std::string> Keys(std::initializer_list<std::string> pieces) {
  std::vector<std::string> keys;
  for (const std::string& piece : pieces) {
    // An extended key is a zero character and one code, and the two must reach the script as a
    // single key. So kF1 gives one entry, while "13." gives three and an empty piece gives none.
    if (piece.size() == 2 && piece[0] == '\0') {
      keys.push_back(piece);
    } else {
      for (char c : piece) keys.emplace_back(1, c);
    }
  }
  return keys;
}

// The order of the members matters: con is built from term, and windows from con and scheme, so
// each has to exist before its user.
struct WindowsTest : ::testing::Test {
  HeadlessTerminal term;
  Console con{term};
  ColorScheme scheme;  // FrameAttr 49, TextAttr 48
  Windows windows{con, scheme};
  RecordingHotKeys hot;

  // Puts the recorder in place of real help and exit handling, so tests can count the calls. Tests
  // for a missing handler set it back to null.
  WindowsTest() { con.SetHotKeys(&hot); }

  void Script(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) term.Press(key);
  }
};

// ---------------------------------------------------------------- OpenWindow, CloseWindow

TEST_F(WindowsTest, OpenWindowDrawsTheFrameInFrameAttrWithItsShadow) {
  // The background goes in before the copy is taken, so the window is the only difference between
  // the two.
  FillPattern(con);
  const ScreenCells before = con.cells();
  windows.OpenWindow(14, 40, 19, 68);

  // Columns 40 to 68 are 29 cells: two corners and 27 bars between them.
  EXPECT_EQ(Row(con, 14, 40, 68), "╔" + Repeat("═", 27) + "╗");
  for (int r = 15; r <= 18; ++r)
    EXPECT_EQ(Row(con, r, 40, 68), "║" + std::string(27, ' ') + "║") << r;
  EXPECT_EQ(Row(con, 19, 40, 68), "╚" + Repeat("═", 27) + "╝");
  for (int r = 14; r <= 19; ++r) EXPECT_EQ(Attrs(con, r, 40, 68), Same(49, 29)) << r;

  // The shadow darkens two columns on the right and the row below, keeping the characters.
  const auto at = [&](int r, int c) {
    // Cells are stored row by row from index 0, while rows and columns count from 1. Row 14,
    // column 40 is therefore at 13 * kColumns + 39.
    return before[static_cast<std::size_t>((r - 1) * kColumns + c - 1)];
  };
  // The shadow is offset from the frame: it starts one row below the top, and its bottom row
  // starts two columns in from the left, at 42.
  for (int r = 15; r <= 19; ++r)
    for (int c = 69; c <= 70; ++c) {
      EXPECT_EQ(con.ScreenAttr(r, c), ShadowAttr) << r << "," << c;
      EXPECT_EQ(con.ScreenChar(r, c), at(r, c).ch) << r << "," << c;
    }
  for (int c = 42; c <= 70; ++c) {
    EXPECT_EQ(con.ScreenAttr(20, c), ShadowAttr) << c;
    EXPECT_EQ(con.ScreenChar(20, c), at(20, c).ch) << c;
  }
  // Nothing else changed: the corners beside the shadow keep their colours.
  std::vector<std::string> expected;
  // The list is built row by row and left to right, because the comparison depends on order. Cells
  // such as 14,69 and 20,41 are in neither area and must not appear.
  for (int r = 14; r <= 20; ++r)
    for (int c = 40; c <= 70; ++c) {
      const bool frame = r <= 19 && c <= 68;
      const bool shadow = (r >= 15 && r <= 19 && c >= 69) || (r == 20 && c >= 42);
      if (frame || shadow) expected.push_back(std::to_string(r) + "," + std::to_string(c));
    }
  EXPECT_EQ(ChangedCells(before, con), expected);
}

TEST_F(WindowsTest, CloseWindowPutsBackExactlyRows14To20AndColumns40To70) {
  FillPattern(con);
  const ScreenCells before = con.cells();
  windows.OpenWindow(14, 40, 19, 68);
  con.PrintAt("inside", 16, 45, 31);
  // Cells on the edges of the saved rectangle and just outside it.
  for (auto [r, c] : {std::pair{14, 70}, {20, 70}, {20, 40}, {14, 40}}) con.PrintAt("*", r, c, 1);
  for (auto [r, c] : {std::pair{13, 40}, {21, 70}, {20, 71}, {14, 39}}) con.PrintAt("#", r, c, 2);

  windows.CloseWindow(14, 40, 19, 68);

  // Only the four cells outside the 7 x 31 rectangle keep what was drawn over them.
  EXPECT_EQ(ChangedCells(before, con),
            (std::vector<std::string>{"13,40", "14,39", "20,71", "21,70"}));
  EXPECT_EQ(con.ScreenChar(21, 70), '#');
}

TEST_F(WindowsTest, WindowAtTheRightEdgeKeepsItsShadowOnTheScreen) {
  FillPattern(con);
  const ScreenCells before = con.cells();
  windows.OpenWindow(4, 60, 8, 79);
  // 187 is the top right double corner in the PC character set, so the frame itself is not cut
  // short.
  EXPECT_EQ(con.ScreenChar(4, 79), 187);
  // Two shadow columns would be 80 and 81, and on an 80 column screen only the first fits.
  EXPECT_EQ(con.ScreenAttr(5, 80), ShadowAttr);
  windows.CloseWindow(4, 60, 8, 79);
  EXPECT_TRUE(ChangedCells(before, con).empty());
}

// ---------------------------------------------------------------- ExitConfirm

TEST_F(WindowsTest, ExitConfirmBoxGeometryAndAttributes) {
  FillPattern(con);
  const ScreenCells before = con.cells();
  con.Locate(5, 7);
  // With no key scripted, the call throws while the box is still up, so the lines below can
  // examine it. An answer of no would have taken it off the screen.
  EXPECT_THROW(windows.ExitConfirm(), ScriptEnded);  // left waiting for an answer

  EXPECT_EQ(Row(con, 15, 29, 51), "╔" + Repeat("═", 21) + "╗");
  EXPECT_EQ(Row(con, 16, 29, 51), "║ Exit Program? (Y/N) ║");
  EXPECT_EQ(Row(con, 17, 29, 51), "╚" + Repeat("═", 21) + "╝");
  for (int r = 15; r <= 17; ++r) EXPECT_EQ(Attrs(con, r, 29, 51), Same(112, 23)) << r;
  for (int r = 16; r <= 17; ++r) EXPECT_EQ(Attrs(con, r, 52, 53), Same(ShadowAttr, 2)) << r;
  EXPECT_EQ(Attrs(con, 18, 31, 53), Same(ShadowAttr, 23));

  // The shadow has the same offsets as that of OpenWindow: columns 52 and 53 beside rows 16 and
  // 17, then row 18 from column 31.
  std::vector<std::string> expected;
  for (int r = 15; r <= 18; ++r)
    for (int c = 29; c <= 53; ++c) {
      const bool box = r <= 17 && c <= 51;
      const bool shadow = (r >= 16 && r <= 17 && c >= 52) || (r == 18 && c >= 31);
      if (box || shadow) expected.push_back(std::to_string(r) + "," + std::to_string(c));
    }
  EXPECT_EQ(ChangedCells(before, con), expected);
  // The shadow keeps the characters under it.
  EXPECT_EQ(con.ScreenChar(18, 40), before[static_cast<std::size_t>(17 * kColumns + 39)].ch);
}

TEST_F(WindowsTest, ExitConfirmLeftByAnExceptionPutsBackTheColours) {
  const ColorScheme before = scheme;
  Script(Keys({"x"}));
  EXPECT_THROW(windows.ExitConfirm(), ScriptEnded);  // the input ends while it waits
  // The question swaps the scheme's colours for its own while it is up. The scheme outlives the
  // call, so the old colours must return even when an exception ends it.
  EXPECT_EQ(scheme.FrameAttr, before.FrameAttr);
  EXPECT_EQ(scheme.TextAttr, before.TextAttr);
  EXPECT_EQ(Attrs(con, 16, 31, 49), Same(112, 19));  // the box was drawn in its own colours
}

TEST_F(WindowsTest, ExitConfirmIgnoresEveryKeyButYesAndNo) {
  // F1, F10 and Ctrl+C have a meaning in HotKeyFilter, but the question drops them like other
  // wrong keys: it neither shows help nor asks a second time.
  Script(Keys({"xq1 ", kEnter, kEsc, kF1, kF10, "\x03", ExtendedKey(Key::Up), "Z"}));
  EXPECT_THROW(windows.ExitConfirm(), ScriptEnded);
  EXPECT_TRUE(term.ScriptEmpty());
  EXPECT_EQ(hot.helpCalls, 0);
  EXPECT_EQ(hot.exitCalls, 0);
  EXPECT_EQ(Row(con, 16, 31, 49), "Exit Program? (Y/N)");
}

TEST_F(WindowsTest, ExitConfirmNoRestoresTheScreenAndTheCursor) {
  for (const std::string answer : {"n", "N"}) {
    SCOPED_TRACE(answer);
    FillPattern(con);
    const ScreenCells before = con.cells();
    // This place is well away from the box, so a cursor left behind by the question would show.
    con.Locate(5, 7);
    Script(Keys({"a", kF1, kF10, answer}));
    windows.ExitConfirm();
    EXPECT_TRUE(term.ScriptEmpty());
    EXPECT_TRUE(ChangedCells(before, con).empty());
    EXPECT_EQ(con.CursorRow(), 5);
    EXPECT_EQ(con.CursorColumn(), 7);
    EXPECT_EQ(scheme.FrameAttr, 49);
    EXPECT_EQ(scheme.TextAttr, 48);
    EXPECT_FALSE(con.BoxOpen());
  }
  EXPECT_EQ(hot.helpCalls, 0);
  EXPECT_EQ(hot.exitCalls, 0);
}

TEST_F(WindowsTest, ExitConfirmYesRunsTheExitSequenceWithTheColoursPutBack) {
  int frameAtExit = 0, textAtExit = 0;
  // Takes the colours at the moment the exit sequence runs. Reading them after the throw could not
  // tell whether they were put back before the handler or only while the exception passed through.
  hot.onExit = [&] {
    frameAtExit = scheme.FrameAttr;
    textAtExit = scheme.TextAttr;
  };
  for (const std::string answer : {"Y", "y"}) {
    SCOPED_TRACE(answer);
    Script(Keys({"q", answer}));
    EXPECT_THROW(windows.ExitConfirm(), ProgramExit);
    EXPECT_EQ(frameAtExit, 49);
    EXPECT_EQ(textAtExit, 48);
  }
  // The count is not reset between the two answers, so it stands at one exit for each.
  EXPECT_EQ(hot.exitCalls, 2);
}

TEST_F(WindowsTest, ExitConfirmYesEndsTheProgramEvenWithoutAnExitHandler) {
  con.SetHotKeys(nullptr);
  Script(Keys({"Y"}));
  EXPECT_THROW(windows.ExitConfirm(), ProgramExit);
}

// ---------------------------------------------------------------- HotKeyFilter

TEST_F(WindowsTest, HotKeyFilterHandlesF1AndF10AndPassesEverythingElse) {
  struct Case {
    std::string key;
    // Filled only for the keys that bring up the exit question. The "n" declines it, so the filter
    // returns instead of throwing ProgramExit.
    std::vector<std::string> script;  // what the exit confirmation reads
    std::string after;
    int helpCalls;
  };
  const Case cases[] = {
      {kF1, {}, "", 1},
      {kF10, {"n"}, "", 0},
      {"\x03", {"n"}, "", 0},  // Ctrl+C asks as F10 does
      {"a", {}, "a", 0},
      {kEnter, {}, kEnter, 0},
      {kEsc, {}, kEsc, 0},
      {ExtendedKey(60), {}, ExtendedKey(60), 0},  // F2
      {ExtendedKey(Key::Up), {}, ExtendedKey(Key::Up), 0},
      {"", {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    hot.helpCalls = 0;
    Script(c.script);
    std::string key = c.key;
    // The key is changed in place: a handled key comes back empty, so the caller sees no key at
    // all, and other keys come back as they were.
    windows.HotKeyFilter(key);
    EXPECT_EQ(key, c.after);
    EXPECT_EQ(hot.helpCalls, c.helpCalls);
    EXPECT_TRUE(term.ScriptEmpty());
  }
}

TEST_F(WindowsTest, HotKeyFilterWithoutHandlerStillEmptiesF1) {
  con.SetHotKeys(nullptr);
  std::string key = kF1;
  windows.HotKeyFilter(key);
  // The key is emptied whether or not there is a handler to show help.
  EXPECT_EQ(key, "");
}

// ---------------------------------------------------------------- WaitKey

TEST_F(WindowsTest, WaitKeyGoesOnWaitingAfterHelp) {
  Script(Keys({kF1, "x"}));
  windows.WaitKey();
  EXPECT_EQ(hot.helpCalls, 1);
  EXPECT_TRUE(term.ScriptEmpty());  // it returned on "x", not on F1
}

TEST_F(WindowsTest, WaitKeyGoesOnWaitingAfterExitIsDeclined) {
  FillPattern(con);
  const ScreenCells before = con.cells();
  con.Locate(3, 3);
  // The "n" is read by the question, not by the wait, so the wait has no key of its own and the
  // script runs out. The second script adds "x" to end it.
  Script(Keys({kF10, "n"}));
  EXPECT_THROW(windows.WaitKey(), ScriptEnded);  // still waiting once the box is gone
  EXPECT_TRUE(ChangedCells(before, con).empty());

  Script(Keys({kF10, "n", "x"}));
  windows.WaitKey();
  EXPECT_TRUE(term.ScriptEmpty());
  EXPECT_EQ(con.CursorRow(), 3);
  EXPECT_EQ(con.CursorColumn(), 3);
}

TEST_F(WindowsTest, WaitKeyEndsWhenAMouseButtonIsHeld) {
  con.MouseReset();
  // Moving the pointer and idling must not end the wait; the press has to. A wait that ended early
  // would leave the press in the script.
  term.MouseMove(5, 5).Idle(2).MouseDown(5, 5).Idle(1);
  windows.WaitKey();
  EXPECT_TRUE(term.ScriptEmpty());
}

TEST_F(WindowsTest, WaitKeyEndsOnAClickWhoseReleaseFollowsAtOnce) {
  con.MouseReset();
  // With nothing between press and release, the button can be up again by the time its state is
  // read. A wait that looked only for a held button could miss this click.
  term.MouseDown(5, 5).MouseUp(5, 5);
  windows.WaitKey();
  EXPECT_TRUE(term.ScriptEmpty());
}

TEST_F(WindowsTest, WaitKeyStillShowsHelpForF1TypedWithAButtonHeld) {
  con.MouseReset();
  term.MouseDown(5, 5).Press(kF1).Idle(1);
  // Let the press arrive and F1 wait in the queue while the button is held.
  int x, y, buttons;
  EXPECT_EQ(con.InKey(), "");
  con.MouseState(x, y, buttons);
  ASSERT_EQ(buttons, 1);
  // Both reasons to act are now present at once. The waiting F1 has to be handled before the held
  // button ends the wait, or the help count would stay at 0.
  windows.WaitKey();
  EXPECT_EQ(hot.helpCalls, 1);
  EXPECT_TRUE(term.ScriptEmpty());
}

TEST_F(WindowsTest, WaitKeyIgnoresTheMouseWhenThereIsNone) {
  term.SetMouse(false);
  con.MouseReset();
  // The press has no effect without a mouse, so only "k" can end the wait. Had the press counted,
  // "k" would be left in the script.
  term.MouseDown(5, 5).Idle(1).Type("k");
  windows.WaitKey();
  EXPECT_TRUE(term.ScriptEmpty());
}

// ---------------------------------------------------------------- NumberField

struct FieldCase {
  const char* name;
  int width;
  // Passed in to choose what may be typed: 1 takes digits only, 0 also a leading minus, and -1
  // also the half point. It comes back unchanged after a number, or as FieldEmpty or
  // FieldCancelled.
  int status;
  std::vector<std::string> keys;
  // Seen again only after Esc, which keeps it: 42.5 stays 42.5 although "12" was typed. Enter on
  // an empty field turns 7.5 into 0.
  float startValue;
  std::string shown;  // the field's columns afterwards ("x" where nothing was written)
  float value;
  int statusAfter;
  int beeps;
};

// GoogleTest uses this to print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.name; }

struct NumberFieldTest : WindowsTest, ::testing::WithParamInterface<FieldCase> {};

TEST_P(NumberFieldTest, TypesTheValue) {
  const FieldCase& c = GetParam();
  // A full row of x shows both a field that was never drawn and any write beside it.
  con.PrintAt(std::string(80, 'x'), 10, 1, 7);
  con.Locate(10, 30);
  Script(c.keys);
  float value = c.startValue;
  int status = c.status;
  windows.NumberField(value, c.width, status);

  EXPECT_TRUE(term.ScriptEmpty());
  EXPECT_EQ(Row(con, 10, 30, 30 + c.width - 1), c.shown);
  EXPECT_FLOAT_EQ(value, c.value);
  EXPECT_EQ(status, c.statusAfter);
  EXPECT_EQ(term.BeepCount(), c.beeps);
  // Nothing is written outside the field, the field is in FrameAttr, the cursor stays.
  EXPECT_EQ(Row(con, 10, 1, 29), std::string(29, 'x'));
  // From the field's end to column 80 there are 51 - width cells: for width 5, columns 35 to 80,
  // which is 46.
  EXPECT_EQ(Row(con, 10, 30 + c.width, 80),
            std::string(static_cast<std::size_t>(51 - c.width), 'x'));
  // An x left in the field means it was never drawn, as with Enter or Esc as the first key, so
  // there is no field colour to check.
  if (c.shown.find('x') == std::string::npos) {
    EXPECT_EQ(Attrs(con, 10, 30, 30 + c.width - 1), Same(49, c.width));
  }
  EXPECT_EQ(con.CursorRow(), 10);
  EXPECT_EQ(con.CursorColumn(), 30);
}

const std::string kUp = ExtendedKey(Key::Up);
const std::string kLeft = ExtendedKey(Key::Left);

// A point enters ".5" as a whole, and one backspace removes both characters. The last column of
// the width is usable by digits, but a half must fit entirely: "12." in width 3 would need four
// characters, so the point is ignored. On a full field, a further digit or an extended key beeps,
// clears the field and is itself lost. With "999912" in width 3, the fourth 9 clears "999" and the
// rest gives 12. Backspace still edits a full field, so "999", backspace, "5" gives 995.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFieldTest,
    ::testing::Values(
        FieldCase{"HalfPoint", 5, -1, Keys({"13.", kEnter}), 0, " 13.5", 13.5f, -1, 0},
        FieldCase{"BackspaceRemovesTheHalf", 5, -1, Keys({"13.", kBackspace, kEnter}), 0, "   13",
                  13, -1, 0},
        FieldCase{"BackspaceThenRemovesADigit", 5, -1, Keys({"13.\b\b", kEnter}), 0, "    1", 1, -1,
                  0},
        FieldCase{"NegativeHalf", 5, -1, Keys({"-7.", kEnter}), 0, " -7.5", -7.5f, -1, 0},
        FieldCase{"MinusAndHalfOnly", 5, -1, Keys({"-.", kEnter}), 0, "  -.5", -0.5f, -1, 0},
        FieldCase{"HalfAlone", 4, -1, Keys({".", kEnter}), 0, "  .5", 0.5f, -1, 0},
        FieldCase{"NoDigitAfterTheHalf", 5, -1, Keys({"1.5", kEnter}), 0, "  1.5", 1.5f, -1, 0},
        FieldCase{"OneHalfOnly", 5, -1, Keys({"1..", kEnter}), 0, "  1.5", 1.5f, -1, 0},
        FieldCase{"NoRoomForTheHalf", 3, -1, Keys({"12.", kEnter}), 0, " 12", 12, -1, 0},
        FieldCase{"NoRoomForTheHalfInWidth5", 5, -1, Keys({"1234.", kEnter}), 0, " 1234", 1234, -1,
                  0},
        FieldCase{"Status1DigitsOnly", 5, 1, Keys({"-1.2", kEnter}), 0, "   12", 12, 1, 0},
        FieldCase{"Status0MinusFirst", 5, 0, Keys({"-12", kEnter}), 0, "  -12", -12, 0, 0},
        FieldCase{"Status0MinusOnlyFirstAndNoPoint", 5, 0, Keys({"1-2.", kEnter}), 0, "   12", 12,
                  0, 0},
        FieldCase{"MinusAlone", 5, 0, Keys({"-", kEnter}), 5, "    -", 0, 0, 0},
        FieldCase{"FullFieldWarblesAndClears", 3, 0, Keys({"9999", kEnter}), 4, "   ", 0,
                  FieldEmpty, 1},
        FieldCase{"TypingGoesOnAfterTheWarble", 3, 0, Keys({"999912", kEnter}), 0, " 12", 12, 0, 1},
        FieldCase{"FullNegativeField", 3, 0, Keys({"-99", "9", kEnter}), 0, "   ", 0, FieldEmpty,
                  1},
        FieldCase{"BackspaceOnAFullField", 3, 0, Keys({"999\b5", kEnter}), 0, "995", 995, 0, 0},
        FieldCase{"ExtendedKeyOnAFullFieldWarbles", 2, 1, Keys({"12", kUp, "3", kEnter}), 0, " 3",
                  3, 1, 1},
        FieldCase{"BackspaceOnAnEmptyField", 5, -1, Keys({"\b\b1", kEnter}), 0, "    1", 1, -1, 0},
        FieldCase{"BackspaceRemovesTheMinus", 5, 0, Keys({"-\b5", kEnter}), 0, "    5", 5, 0, 0},
        FieldCase{"OtherKeysAreIgnored", 5, -1, Keys({"a", kLeft, "+4 ", kEnter}), 0, "    4", 4,
                  -1, 0},
        FieldCase{"EnterOnAnEmptyField", 5, -1, Keys({kEnter}), 7.5f, "xxxxx", 0, FieldEmpty, 0},
        FieldCase{"EnterAfterEverythingWasErased", 5, 0, Keys({"12\b\b", kEnter}), 7, "     ", 0,
                  FieldEmpty, 0},
        FieldCase{"EscKeepsTheValue", 5, -1, Keys({"12", kEsc}), 42.5f, "   12", 42.5f,
                  FieldCancelled, 0},
        FieldCase{"EscOnAnEmptyField", 5, 0, Keys({kEsc}), 3, "xxxxx", 3, FieldCancelled, 0}),
    [](const ::testing::TestParamInfo<FieldCase>& param) { return std::string(param.param.name); });

TEST_F(WindowsTest, NumberFieldLetsHelpAndADeclinedExitPassWhileTyping) {
  FillPattern(con);
  // Blanks in attribute 7 go in before the copy is taken. The two leading blanks of "  123" then
  // count as changed through their colour alone, which is why all five cells are listed.
  con.PrintAt("     ", 10, 30, 7);
  const ScreenCells before = con.cells();
  con.Locate(10, 30);
  // Help and the declined question come between the digits, and the "n" goes to the question. The
  // digits typed so far must survive both for the result to be 123.
  Script(Keys({"1", kF1, "2", kF10, "n", "3", kEnter}));
  float value = 0;
  int status = 0;
  windows.NumberField(value, 5, status);
  EXPECT_FLOAT_EQ(value, 123);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(hot.helpCalls, 1);
  EXPECT_EQ(Row(con, 10, 30, 34), "  123");
  // The exit box is gone again: only the field's cells changed.
  EXPECT_EQ(ChangedCells(before, con),
            (std::vector<std::string>{"10,30", "10,31", "10,32", "10,33", "10,34"}));
  EXPECT_EQ(con.CursorRow(), 10);
  EXPECT_EQ(con.CursorColumn(), 30);
}

TEST(FieldValueTest, SpellsTheNumberOfAFieldText) {
  struct Case {
    std::string field;
    std::optional<float> value;
  };
  const Case cases[] = {
      {"   13", 13.0f}, {" 13.5", 13.5f},  {" -7.5", -7.5f},        {"  -.5", -0.5f},
      {"  .5", 0.5f},   {"  999", 999.0f}, {"     ", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.field + "\"");
    std::optional<float> value = FieldValue(c.field);
    // Stops the test if only one side has a value, so both can be dereferenced below. A blank or
    // empty text gives no value rather than 0, while "  -.5" is a number without a digit before
    // the point.
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
      EXPECT_FLOAT_EQ(*value, *c.value);
    }
  }
}

}  // namespace
}  // namespace gs
