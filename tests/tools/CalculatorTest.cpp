/*
 * Keys, pauses and mouse clicks are queued on a HeadlessTerminal, the calculator or its line
 * editor is run on them, and the Console is then read back cell by cell. The queue has to be
 * filled before the call, because the call runs in the same thread until it returns or throws.
 * ScriptEnded, thrown when the queue runs dry during a wait, leaves the window on the screen for
 * inspection. Tests that let the calculator return compare the screen with a copy taken
 * beforehand. The number reader and the tape figures are also checked on their own, without a
 * terminal. Table-driven screen tests build a fresh terminal, console and window set per case, so
 * beeps and tape rows start from nothing.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"
#include "tools/Calculator.h"

namespace gs {
namespace {

using test::Attrs;
using test::Row;
using test::Rows;

// Fixed numbers rather than values read from scheme, so a change to the default colours shows up
// as failures here.
constexpr int kFrame = 49, kHighlight = 31;  // the default scheme's FrameAttr and HighlightAttr

// Stands in for the program's hot keys: F1 raises the count and editing goes on, while an exit
// request leaves by exception and so never returns to the caller.
struct CountingHotKeys : HotKeys {
  int helps = 0;
  void ShowHelp() override { ++helps; }
  void ExitProgram() override { throw ProgramExit{}; }
};

// The members are built in the order of declaration, and each later one holds on to earlier ones:
// con needs term, and windows needs con and scheme. Reordering them would hand out references to
// objects not yet constructed.
struct CalculatorTest : ::testing::Test {
  HeadlessTerminal term;
  Console con{term};
  ColorScheme scheme;
  Windows windows{con, scheme};

  // Neighbouring cells differ in both character and attribute: row 1, column 1 holds 'i' in
  // attribute 18, and the cell to its right holds 'j' in 23. A restore that is one column off
  // therefore cannot pass.
  CalculatorTest() {
    con.MouseReset();
    // A screen of varied cells, so that putting it back is a real check.
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c)
        con.PrintAt(std::string(1, static_cast<char>('a' + (r * 7 + c) % 26)), r, c,
                    (r * 13 + c * 5) % 256);
    con.Locate(3, 9, 0, 6, 7);
  }

  // Runs the calculator on the script typed so far, which ends while it still waits.
  void RunUntilScriptEnds() { EXPECT_THROW(Calculator(windows), ScriptEnded); }
  // The tape window's columns of the rows.
  std::vector<std::string> Tape(int top, int bottom) { return Rows(con, top, 16, bottom, 37); }
  // Adds to the end of the script, so several calls make one sequence, and returns the terminal so
  // that extended keys or pauses can be chained on.
  HeadlessTerminal& Keys(const std::string& keys) { return term.Type(keys); }
};

// The first number stands alone in row 6; after that each operand shares a row with its operator
// and the running total takes the row below.
TEST_F(CalculatorTest, TwelvePlusThirtyKeepsTheTapeAndAsksForAnother) {
  Keys("12+30=");
  RunUntilScriptEnds();
  EXPECT_EQ(Tape(4, 9), (std::vector<std::string>{
                            "╔═══╡ Calculator ╞═══╗",
                            "║                    ║",
                            "║            12.00   ║",
                            "║  +         30.00   ║",
                            "║  =         42.00   ║",
                            "║                    ║",
                        }));
  // The prompt is written into the bottom border, so row 21 shows whether a calculation has
  // finished.
  EXPECT_EQ(Row(con, 21, 16, 37), "╚═╡ (A)nother Calc ╞═╝");
  // Tape lines in FrameAttr from the operator column to column 35, the editor's
  // highlight painted over.
  for (int r : {6, 7, 8}) EXPECT_EQ(Attrs(con, r, 18, 35), std::vector<int>(18, kFrame)) << r;
  // The cursor is hidden but still placed, on the ╡ that opens the prompt in column 18.
  EXPECT_FALSE(con.CursorVisible());
  EXPECT_EQ(con.CursorRow(), 21);
  EXPECT_EQ(con.CursorColumn(), 18);
  // The shadow of the window.
  EXPECT_EQ(con.ScreenAttr(5, 38), ShadowAttr);
  // The window covers rows 4 to 21 and columns 16 to 37. Its shadow lies one row lower and two
  // columns to the right, so row 22 is dark from column 18 to 39 and column 17 stays as it was.
  EXPECT_EQ(con.ScreenAttr(22, 39), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(22, 18), ShadowAttr);
  EXPECT_NE(con.ScreenAttr(22, 17), ShadowAttr);
}

// Enter after the first number acts as "=" but still opens one more entry. With "5\r7+" the 7 is
// printed beside the "=", the total stays 5, and the "+" ends the calculation instead of asking
// for another operand.
TEST_F(CalculatorTest, EnterAfterTheFirstNumberEndsWithTheNextOperator) {
  // Whatever number and operator follow, the tape shows "=" and 5.00 below them.
  struct Case {
    std::string follow, entryRow;
  } cases[] = {
      {"7+", "║  =          7.00   ║"},
      {"3=", "║  =          3.00   ║"},
      {"\r", "║  =          0.00   ║"},
      {"9/", "║  =          9.00   ║"},
  };
  for (const Case& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    t.Type("5\r");
    t.Type(c.follow);
    EXPECT_THROW(Calculator(w), ScriptEnded);
    // Row 6 is the first number, row 7 the entry that does not count, row 8 the unchanged total,
    // and row 9 must still be blank.
    EXPECT_EQ(Rows(cn, 6, 16, 9, 37), (std::vector<std::string>{
                                          "║             5.00   ║",
                                          c.entryRow,
                                          "║  =          5.00   ║",
                                          "║                    ║",
                                      }))
        << c.follow;
    EXPECT_EQ(Row(cn, 21, 18, 35), "╡ (A)nother Calc ╞") << c.follow;
  }
}

// This is the state halfway through the cases above: the "=" is already on the tape, yet the
// second entry is open and no total has been written.
TEST_F(CalculatorTest, FirstNumberThenEnterWaitsForASecondNumber) {
  Keys("5\r");
  RunUntilScriptEnds();
  EXPECT_EQ(Tape(6, 7), (std::vector<std::string>{
                            "║             5.00   ║",
                            "║  =                 ║",
                        }));
  // The field is 13 columns wide, 21 to 33, and is highlighted over its whole width even while
  // empty.
  EXPECT_EQ(Attrs(con, 7, 21, 33), std::vector<int>(13, kHighlight));  // the editor is open
  EXPECT_TRUE(con.CursorVisible());
  EXPECT_EQ(con.CursorRow(), 7);
  EXPECT_EQ(con.CursorColumn(), 21);
  // An unbroken border means that the prompt is not up yet.
  EXPECT_EQ(Row(con, 21, 16, 37), "╚════════════════════╝");
}

// The quotient is printed as ∞, but the running total becomes 0, so the following +5 gives 5.00.
// An overflowed total behaves differently: it is kept, as AnOverflowedTotalGoesOn shows.
TEST_F(CalculatorTest, DivisionByZeroShowsInfinityAndGoesOnFromZero) {
  Keys("7/0+5=");
  RunUntilScriptEnds();
  EXPECT_EQ(Tape(6, 10), (std::vector<std::string>{
                             "║             7.00   ║",
                             "║  /          0.00   ║",
                             "║  =             ∞   ║",
                             "║  +          5.00   ║",
                             "║  =          5.00   ║",
                         }));
  // Division by zero is silent, unlike a total above the limit.
  EXPECT_EQ(term.BeepCount(), 0);
}

TEST_F(CalculatorTest, SevenDividedByZeroEquals) {
  Keys("7/=");  // an empty field is 0
  RunUntilScriptEnds();
  EXPECT_EQ(Row(con, 8, 19, 33), "=             ∞");
  // Row gives text, so this checks the cell's own code as well: 236 is ∞ in code page 437.
  EXPECT_EQ(con.ScreenChar(8, 33), 236);
  EXPECT_EQ(Row(con, 21, 18, 35), "╡ (A)nother Calc ╞");
}

// 3121874944 * 32 is 99899998208, the largest total that is shown. The factor 32.0000001 adds
// about 312 to it, which is enough to turn the 14 columns into percent signs and to click once.
TEST_F(CalculatorTest, TotalsAboveTheLimitClickAndShowPercentSigns) {
  struct Case {
    std::string keys, resultRow;
    int clicks;
  } cases[] = {
      {"3121874944*32=", "=99899998208.00", 0},  // exactly the limit still shows
      {"3121874944*32.0000001=", "=%%%%%%%%%%%%%%", 1},
      {"99999*9999999=", "=%%%%%%%%%%%%%%", 1},
      {"5-9999999999=", "=-9999999994.00", 0},
  };
  for (const Case& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    t.Type(c.keys);
    EXPECT_THROW(Calculator(w), ScriptEnded);
    EXPECT_EQ(Row(cn, 8, 19, 33), c.resultRow) << c.keys;
    // The result line has the ordinary frame colour whether it holds a figure or percent signs.
    EXPECT_EQ(Attrs(cn, 8, 18, 35), std::vector<int>(18, kFrame)) << c.keys;
    EXPECT_EQ(t.BeepCount(), c.clicks) << c.keys;
  }
}

TEST_F(CalculatorTest, AZeroTotalHasNoMinusSign) {
  // A negative total times zero is zero, not a negative number.
  Keys("0-5*0=");
  RunUntilScriptEnds();
  // In floating point -5 * 0 is -0.0, whose sign must not reach the tape. The -5.00 in row 8 also
  // shows that operators work on the running total from left to right, without precedence.
  EXPECT_EQ(Tape(8, 10), (std::vector<std::string>{
                             "║  =         -5.00   ║",
                             "║  *          0.00   ║",
                             "║  =          0.00   ║",
                         }));
}

// The percent signs affect the display only. 99999 * 9999999 is 999989900001, which is kept in
// full, and dividing it by 10000 brings back a figure that fits, 99998990.00.
TEST_F(CalculatorTest, AnOverflowedTotalGoesOn) {
  Keys("99999*9999999/10000=");
  RunUntilScriptEnds();
  EXPECT_EQ(Row(con, 10, 19, 33), "=   99998990.00");
  EXPECT_EQ(term.BeepCount(), 1);
}

TEST_F(CalculatorTest, NegativeTotalsTooWideForTheFieldAreWrittenInFullInsideTheWindow) {
  // -89999999991 needs 15 characters: a "%" and the whole figure, to column 35.
  Keys("0-9999999999*9=");
  // A minus key ends an entry rather than starting a negative number, so the script gets below
  // zero by subtracting from 0.
  RunUntilScriptEnds();
  EXPECT_EQ(Row(con, 10, 16, 37), "║  =%-89999999991.00 ║");
  EXPECT_EQ(term.BeepCount(), 0);
}

TEST_F(CalculatorTest, TotalsThatWouldRunIntoTheFrameAreAnOverflow) {
  // Far below zero, and not a number at all (the infinity of repeated overflows times
  // zero): shown as an overflow, never written past the window.
  std::string toInfinity = "9999999999";
  // Together with the first number this makes 32 factors of almost 1e10, about 1e320, which is
  // past the largest double. The 31 products click once each, and infinity times 0, which is not a
  // number, clicks once more: 32 in all.
  for (int k = 0; k < 31; ++k) toInfinity += "*9999999999";
  struct Case {
    std::string keys;
    int row, clicks;
  } cases[] = {
      {"0-9999999999*9999999999=", 10, 1},
      {toInfinity + "*0=", 20, 32},
  };
  for (const Case& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    // A plain background of dots makes a figure that runs out of the window visible as a missing
    // dot.
    for (int r = 1; r <= kRows; ++r) cn.PrintAt(std::string(80, '.'), r, 1, 7);
    t.Type(c.keys);
    EXPECT_THROW(Calculator(w), ScriptEnded);
    EXPECT_EQ(Row(cn, c.row, 16, 37), "║  =%%%%%%%%%%%%%%   ║") << c.keys;
    EXPECT_EQ(t.BeepCount(), c.clicks) << c.keys;
    // Columns 40 to 80 lie beyond both the window and the two columns of its shadow.
    for (int r = 1; r <= kRows; ++r) EXPECT_EQ(Row(cn, r, 40, 80), std::string(41, '.')) << r;
  }
}

// 12345678901 is above 10000000000, the largest entry that is taken. The "+" and the Esc each beep
// and leave the editor open, which accounts for the two beeps; the second "+" is accepted because
// deleting the leading 1 brings the number below the limit.
TEST_F(CalculatorTest, ElevenDigitEntryIsRefusedUntilCorrected) {
  Keys("12345678901+");
  term.Press("\x1b");                           // Esc is refused as well
  term.Extended(Key::Home).Extended(Key::Del);  // 2345678901
  Keys("+");
  RunUntilScriptEnds();
  EXPECT_EQ(term.BeepCount(), 2);
  EXPECT_EQ(Tape(6, 7), (std::vector<std::string>{
                            "║    2345678901.00   ║",
                            "║  +                 ║",
                        }));
}

// The refused keys change neither the text nor the cursor, which stays behind the eleventh digit:
// 21 + 11 = 32.
TEST_F(CalculatorTest, ElevenDigitEntryKeepsTheEditorOpen) {
  Keys("12345678901+");
  term.Press("\x1b");
  RunUntilScriptEnds();
  EXPECT_EQ(term.BeepCount(), 2);
  EXPECT_EQ(Row(con, 6, 21, 33), "12345678901  ");
  EXPECT_EQ(Attrs(con, 6, 21, 33), std::vector<int>(13, kHighlight));
  EXPECT_TRUE(con.CursorVisible());
  EXPECT_EQ(con.CursorColumn(), 32);
}

// The first number has 14 columns, from column 20, and 10000000000.00 just fits. Later operands
// have 13, from column 21, so the same figure gets a "%" in front and runs on to column 35, still
// inside the frame.
TEST_F(CalculatorTest, TheLargestEntryIsTakenAndWrittenInFullAfterAPercentSign) {
  Keys("10000000000+10000000000=");
  RunUntilScriptEnds();
  EXPECT_EQ(term.BeepCount(), 0);
  EXPECT_EQ(Tape(6, 8), (std::vector<std::string>{
                            "║   10000000000.00   ║",
                            "║  + %10000000000.00 ║",
                            "║  =20000000000.00   ║",
                        }));
}

// Seven additions fill rows 7 to 20, so the entry for the 5 would fall in row 21, on the border.
// The tape moves up by two rows instead: the first number and the first "+" line drop out, and the
// 5 is entered in row 19.
TEST_F(CalculatorTest, TapeScrollsByTwoRowsOnceTheEntryRowPassesRow19) {
  for (int k = 0; k < 8; ++k) Keys("1+");
  Keys("5=");
  RunUntilScriptEnds();
  EXPECT_EQ(Tape(5, 21), (std::vector<std::string>{
                             "║                    ║",
                             "║  =          2.00   ║",
                             "║  +          1.00   ║",
                             "║  =          3.00   ║",
                             "║  +          1.00   ║",
                             "║  =          4.00   ║",
                             "║  +          1.00   ║",
                             "║  =          5.00   ║",
                             "║  +          1.00   ║",
                             "║  =          6.00   ║",
                             "║  +          1.00   ║",
                             "║  =          7.00   ║",
                             "║  +          1.00   ║",
                             "║  =          8.00   ║",
                             "║  +          5.00   ║",
                             "║  =         13.00   ║",
                             "╚═╡ (A)nother Calc ╞═╝",
                         }));
}

// The ninth operand needs a second scroll, after which the open entry is in row 19 again with the
// latest total right above it.
TEST_F(CalculatorTest, EntryRowStaysAt19AfterTheScroll) {
  for (int k = 0; k < 9; ++k) Keys("1+");
  RunUntilScriptEnds();
  EXPECT_EQ(Tape(17, 20), (std::vector<std::string>{
                              "║  +          1.00   ║",
                              "║  =          9.00   ║",
                              "║  +                 ║",
                              "║                    ║",
                          }));
  EXPECT_EQ(con.CursorRow(), 19);
  EXPECT_EQ(Attrs(con, 19, 21, 33), std::vector<int>(13, kHighlight));
}

TEST_F(CalculatorTest, AnotherCalcClearsTheTapeAndStartsAgain) {
  Keys("12+30=");
  // The pause lets the prompt come up before the "a" arrives. Without it the "a" would already be
  // waiting, and a waiting key closes the calculator, as KeyAlreadyWaitingAtThePromptLeaves shows.
  term.Idle(1);
  Keys("a8*2=");
  RunUntilScriptEnds();
  EXPECT_EQ(Tape(5, 10), (std::vector<std::string>{
                             "║                    ║",
                             "║             8.00   ║",
                             "║  *          2.00   ║",
                             "║  =         16.00   ║",
                             "║                    ║",
                             "║                    ║",
                         }));
  EXPECT_EQ(Row(con, 21, 16, 37), "╚═╡ (A)nother Calc ╞═╝");
  EXPECT_EQ(Attrs(con, 10, 17, 36), std::vector<int>(20, kFrame));
}

TEST_F(CalculatorTest, PromptIgnoresOtherKeysAndEscLeaves) {
  const auto before = con.cells();
  Keys("1+2=");
  term.Idle(1);
  Keys("x7");
  term.Extended(Key::Up);
  term.Press("\x1b");
  Calculator(windows);
  EXPECT_EQ(con.cells(), before);
  // An empty script proves that the x, the 7 and the Up key were read and passed over. Had one of
  // them closed the prompt, the keys after it would still be queued.
  EXPECT_TRUE(term.ScriptEmpty());
}

TEST_F(CalculatorTest, KeyAlreadyWaitingAtThePromptLeaves) {
  const auto before = con.cells();
  Keys("12+30=x");  // typed ahead, before the prompt was up
  Calculator(windows);
  EXPECT_EQ(con.cells(), before);
  // The waiting key is consumed on the way out and is not left for whatever reads the keyboard
  // next.
  EXPECT_TRUE(term.ScriptEmpty());
}

TEST_F(CalculatorTest, EscLeavesWithTheScreenAndCursorPutBack) {
  const auto before = con.cells();
  Keys("12+3");
  term.Extended(Key::Ins);
  term.Press("\x1b");
  Calculator(windows);
  EXPECT_EQ(con.cells(), before);
  EXPECT_EQ(con.CursorRow(), 3);
  EXPECT_EQ(con.CursorColumn(), 9);
  EXPECT_FALSE(con.CursorVisible());
  EXPECT_EQ(con.CursorStart(), 6);
  EXPECT_EQ(con.CursorStop(), 7);
}

TEST_F(CalculatorTest, RightMouseButtonLeavesLikeEsc) {
  const auto before = con.cells();
  Keys("12");
  term.MouseDown(10, 20, 1).MouseUp(10, 20, 1);  // the left button does nothing
  // The press alone is enough to leave; the script holds no release of the right button.
  term.MouseDown(10, 20, 2).Idle(1);
  Calculator(windows);
  EXPECT_EQ(con.cells(), before);
}

TEST_F(CalculatorTest, HotKeysWorkInTheEditorAndAtThePrompt) {
  CountingHotKeys hot;
  con.SetHotKeys(&hot);
  Keys("4");
  term.Extended(Key::F1);
  Keys("+1=");
  // F1 has to reach the prompt while it waits, hence the pause. The 4 typed before the first F1
  // must also survive it, which the total of 5.00 confirms.
  term.Idle(1).Extended(Key::F1);
  RunUntilScriptEnds();
  EXPECT_EQ(hot.helps, 2);
  EXPECT_EQ(Row(con, 8, 19, 33), "=          5.00");
}

// ---------------------------------------------------------------- the line editor

struct EditorCase {
  std::vector<std::string> keys;  // key texts; "<Home>" and the like for extended keys
  std::string field;
  int result;
};

// Names the case in a failure message by its keys, the expected field in brackets and the expected
// closing key.
std::ostream& operator<<(std::ostream& out, const EditorCase& c) {
  for (const std::string& k : c.keys) out << k << ' ';
  return out << "-> [" << c.field << "] " << c.result;
}

// A text counts as an extended key only if it equals one of the names as a whole. Anything else is
// typed character by character, so a name absent from the table, such as "<F1>", would be entered
// as four ordinary characters.
void Script(HeadlessTerminal& t, const std::vector<std::string>& keys) {
  static const std::pair<const char*, int> named[] = {
      {"<Home>", Key::Home}, {"<End>", Key::End},     {"<Ins>", Key::Ins}, {"<Del>", Key::Del},
      {"<Left>", Key::Left}, {"<Right>", Key::Right}, {"<Up>", Key::Up},   {"<PgDn>", Key::PgDn},
  };
  for (const std::string& k : keys) {
    bool extended = false;
    for (const auto& [name, code] : named)
      if (k == name) {
        t.Extended(code);
        extended = true;
      }
    if (!extended) t.Type(k);
  }
}

// The editor starts in overwrite mode and Ins toggles it: 12, Home, 9 gives 92, but 912 after Ins.
// Del closes the gap it makes, while Backspace leaves a blank, so 123, Left, Backspace gives "1
// 3". The cases that fill all 13 columns use leading zeros to keep the value below the entry
// limit.
TEST_F(CalculatorTest, EditorKeys) {
  const std::string bs = "\b";
  const EditorCase cases[] = {
      {{"123", "<Left>", bs, "+"}, "1 3          ", CalcKey::Plus},
      {{"12", "<Home>", "9", "-"}, "92           ", CalcKey::Minus},
      {{"12", "<Home>", "<Ins>", "9", "*"}, "912          ", CalcKey::Times},
      {{"12", "<Ins>", "<Home>", "9", "<Ins>", "8", "/"}, "982          ", CalcKey::Divide},
      {{"123", "<Home>", "<Del>", "="}, "23           ", CalcKey::Equals},
      {{"123", "<Home>", "<Right>", "<Del>", "\r"}, "13           ", CalcKey::Enter},
      {{"12", "<Home>", "<End>", "5", "="}, "125          ", CalcKey::Equals},
      {{"<End>", "7", "="}, "7            ", CalcKey::Equals},
      {{"1", "<Home>", bs, "<Left>", "<Left>", "2", "="}, "2            ", CalcKey::Equals},
      {{"12", bs, bs, "3", "="}, "3            ", CalcKey::Equals},
      // Filling the field leaves the cursor in the last column, where typing overwrites.
      {{"000000000.123", "4", "="}, "000000000.124", CalcKey::Equals},
      {{"000000000.12", "<Ins>", "7", "="}, "000000000.127", CalcKey::Equals},
      {{"000000000.123", "<Home>", "<Ins>", "5", "="}, "5000000000.12", CalcKey::Equals},
      // Backspace in the last column: the character there, then the one before.
      {{"000000000.123", bs, "="}, "000000000.12 ", CalcKey::Equals},
      {{"000000000.123", bs, bs, "="}, "000000000.1  ", CalcKey::Equals},
      {{"000000000.123", "<Del>", "<Left>", "<Del>", "="}, "000000000.1  ", CalcKey::Equals},
      {{"1", "<Right>", "<Right>", "2", "="}, "1  2         ", CalcKey::Equals},
      {{"9", "<Up>", "<PgDn>", "a", "q", "-"}, "9            ", CalcKey::Minus},
      {{"5", "\x1b"}, "5            ", CalcKey::Esc},
      {{"1.2.3", "="}, "1.2.3        ", CalcKey::Equals},
  };
  for (const EditorCase& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    Script(t, c.keys);
    std::string field;
    // The returned text keeps its padding to 13 characters, so it can be compared directly with
    // the screen columns 21 to 33.
    EXPECT_EQ(CalculatorEntry(w, field, 10, 21), c.result) << c;
    EXPECT_EQ(field, c.field) << c;
    EXPECT_EQ(Row(cn, 10, 21, 33), c.field) << c;
    // The highlight is still there when the editor returns; painting the finished tape line over
    // it is left to the caller.
    EXPECT_EQ(Attrs(cn, 10, 21, 33), std::vector<int>(13, kHighlight)) << c;
    EXPECT_EQ(Row(cn, 10, 20, 20), " ") << c;  // nothing written before the field
  }
}

TEST_F(CalculatorTest, BackspaceGapIsIgnoredByTheValue) {
  term.Type("123").Extended(Key::Left).Type("\b=");
  std::string field;
  EXPECT_EQ(CalculatorEntry(windows, field, 6, 21), CalcKey::Equals);
  EXPECT_EQ(field, "1 3          ");
  // Blanks are skipped rather than ending the number, so the gap joins the digits to 13.
  EXPECT_EQ(CalculatorValue(field), 13);
}

// A start line of 7 means overwrite and 0 means insert, with the stop line at 7 in both. Movement
// stops at the ends of the field: three Lefts from column 23 end in 21, and fourteen Rights from
// 21 end in 33 instead of 35.
TEST_F(CalculatorTest, CursorFollowsTheEditAndInsTogglesItsShape) {
  struct Case {
    std::vector<std::string> keys;
    int column, start;
  } cases[] = {
      {{}, 21, 7},
      {{"12"}, 23, 7},
      {{"12", "<Ins>"}, 23, 0},
      {{"12", "<Ins>", "<Ins>"}, 23, 7},
      {{"12", "<Left>", "<Left>", "<Left>"}, 21, 7},
      {{"123", "<Home>", "<End>"}, 24, 7},
      {{"<Right>", "<Right>", "<Right>", "<Right>", "<Right>", "<Right>", "<Right>", "<Right>",
        "<Right>", "<Right>", "<Right>", "<Right>", "<Right>", "<Right>"},
       33,
       7},
  };
  for (const auto& c : cases) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    Script(t, c.keys);
    std::string field;
    // The cursor is looked at while the editor is still waiting, before any closing key could
    // change it.
    EXPECT_THROW(CalculatorEntry(w, field, 12, 21), ScriptEnded);
    EXPECT_TRUE(cn.CursorVisible());
    EXPECT_EQ(cn.CursorRow(), 12);
    EXPECT_EQ(cn.CursorColumn(), c.column) << c.keys.size();
    EXPECT_EQ(cn.CursorStart(), c.start) << c.keys.size();
    EXPECT_EQ(cn.CursorStop(), 7);
  }
}

TEST_F(CalculatorTest, RightButtonInTheEditorIsEscUnlessTheEntryIsTooLarge) {
  term.Type("3").MouseDown(10, 30, 2).Idle(1);
  std::string field;
  EXPECT_EQ(CalculatorEntry(windows, field, 6, 21), CalcKey::Esc);
  EXPECT_EQ(term.BeepCount(), 0);

  HeadlessTerminal t;
  Console cn(t);
  Windows w(cn, scheme);
  cn.MouseReset();
  // Eleven nines are too large, so the right button only beeps. The two Backspaces then leave nine
  // digits, and the "+" is accepted.
  t.Type("99999999999").MouseDown(10, 30, 2).Idle(1).MouseUp(10, 30, 2).Type("\b\b+");
  EXPECT_EQ(CalculatorEntry(w, field, 6, 21), CalcKey::Plus);
  EXPECT_EQ(t.BeepCount(), 1);
  EXPECT_EQ(field, "999999999    ");
}

// Reading stops at a second point or at a foreign character, so 1.2.3 is 1.2 and 12x4 is 12, and a
// text without digits is 0. The thirteen nines show that the limit on entries is not applied here.
TEST(CalculatorValueTest, FieldTexts) {
  const std::pair<std::string, double> cases[] = {
      {"             ", 0},   {"", 0},
      {"1 3          ", 13},  {"   12.5      ", 12.5},
      {".5           ", 0.5}, {"1.2.3        ", 1.2},
      {".            ", 0},   {"007          ", 7},
      {"1.           ", 1},   {"9999999999999", 9999999999999.0},
      {"1 . 2 5", 1.25},      {"12x4", 12},
  };
  // Compared without a tolerance: the result must be the very double that the literal stands for.
  for (const auto& [field, value] : cases)
    EXPECT_EQ(CalculatorValue(field), value) << "[" << field << "]";
}

// Halves in the third decimal go up as written in decimal: 2.675 is stored slightly below that
// value, yet must give 2.68. The width is judged after rounding, so 9999999999.999 becomes
// 10000000000.00, has 14 characters instead of 13, and is written in full behind a "%".
TEST(TapeFigureTest, MasksOfTheTape) {
  struct Case {
    double value;
    int width;
    std::string text;
  } cases[] = {
      {42, 14, "         42.00"},
      {0.5, 13, "         0.50"},
      {0, 13, "         0.00"},
      {2.675, 13, "         2.68"},
      {0.125, 13, "         0.13"},
      {-5.25, 14, "         -5.25"},
      {-0.5, 14, "         -0.50"},
      {-0.0, 14, "          0.00"},
      {999.995, 13, "      1000.00"},
      {0.1 + 0.2, 14, "          0.30"},
      {1234567.891, 13, "   1234567.89"},
      {9999999999.99, 13, "9999999999.99"},
      {9999999999.999, 13, "%10000000000.00"},
      {10000000000, 13, "%10000000000.00"},
      {99899998208, 14, "99899998208.00"},
      {-99899998208, 14, "%-99899998208.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(TapeFigure(c.value, c.width), c.text) << c.value;
}

// Random keys in the editor and at the prompt: the window never writes outside its area,
// and whatever happened, leaving puts the screen back.
TEST_F(CalculatorTest, RandomKeysNeverLeaveTraces) {
  const std::vector<std::string> alphabet = {
      "0",
      "1",
      "5",
      "9",
      ".",
      "+",
      "-",
      "*",
      "/",
      "=",
      "\r",
      "\b",
      "a",
      "A",
      " ",
      "\x1b",
      ExtendedKey(Key::Home),
      ExtendedKey(Key::End),
      ExtendedKey(Key::Ins),
      ExtendedKey(Key::Del),
      ExtendedKey(Key::Left),
      ExtendedKey(Key::Right),
      ExtendedKey(Key::Up),
      ExtendedKey(Key::PgUp),
  };
  // The fixed seed repeats the same runs each time, so the run number in a failure message leads
  // back to the case.
  std::mt19937 random(1996);
  for (int run = 0; run < 200; ++run) {
    HeadlessTerminal t;
    Console cn(t);
    Windows w(cn, scheme);
    cn.MouseReset();
    for (int r = 1; r <= kRows; ++r)
      cn.PrintAt(std::string(80, static_cast<char>('A' + r)), r, 1, r);
    cn.Locate(2, 2, 0);
    const auto before = cn.cells();
    const int length = 1 + static_cast<int>(random() % 60);
    for (int k = 0; k < length; ++k) {
      // Three extra numbers beyond the 24 keys: the first stands for a pause, the other two for a
      // burst of digits.
      const auto pick = random() % (alphabet.size() + 3);
      if (pick < alphabet.size()) {
        // Mostly no Esc, so that runs get deep into the tape.
        if (alphabet[pick] == "\x1b" && random() % 4 != 0) continue;
        t.Press(alphabet[pick]);
      } else if (pick == alphabet.size()) {
        t.Idle(1);
      } else {
        // One digit repeated up to 12 times, which regularly gives entries above the limit and
        // thereby exercises the refusals.
        t.Type(std::string(1 + random() % 12, static_cast<char>('0' + random() % 10)));
      }
    }
    // Leave from wherever it is: an empty field in the editor, then Esc.
    for (int k = 0; k < 3; ++k) {
      // Home and 13 Dels clear the whole field, which is necessary because Esc is refused while
      // the entry is too large. At the prompt these keys are ignored and the Esc leaves at once.
      t.Idle(1).Extended(Key::Home);
      for (int d = 0; d < 13; ++d) t.Extended(Key::Del);
      t.Press("\x1b");
    }
    // The random keys may already have closed the calculator, leaving script unread, so the queue
    // is not checked here. A ScriptEnded would escape and fail the test.
    Calculator(w);
    ASSERT_EQ(cn.cells(), before) << "run " << run;
    ASSERT_EQ(cn.CursorRow(), 2);
  }
}

}  // namespace
}  // namespace gs
