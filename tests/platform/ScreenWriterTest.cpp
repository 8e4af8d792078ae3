// The output stage with readable stand-ins for the terminal's sequences: <r,c> an
// absolute move, <c> a move in the row, <+n> a move right, [params] an ANSI rendition,
// {look} a whole rendition, ^N the normal one, ^0 ^1 ^2 the cursor's visibility.
#include <gtest/gtest.h>

#include "platform/ScreenWriter.h"

namespace gs {
namespace {

constexpr int kBlack = 0, kRed = 1, kCyan = 6, kWhite = 7;

Rendition Colours(int foreground, int background) {
  Rendition r;
  r.look.foreground = foreground;
  r.look.background = background;
  return r;
}

Rendition Bold(int foreground, int background) {
  Rendition r = Colours(foreground, background);
  r.look.bold = true;
  return r;
}

Rendition Reverse() {
  Rendition r;
  r.look.reverse = true;
  return r;
}

// The looks the tests name cells by; a cell's glyph is its character, 'q' from the
// line-drawing set.
enum Style : std::uint8_t { kPlain, kAlert, kStrong, kInverse };

std::array<TermLook, 256> Looks() {
  std::array<TermLook, 256> looks{};
  looks[kPlain] = Colours(kWhite, kBlack).look;
  looks[kAlert] = Colours(kBlack, kRed).look;
  looks[kStrong] = Bold(kWhite, kCyan).look;
  looks[kInverse] = Reverse().look;
  return looks;
}

std::array<Glyph, 256> Glyphs() {
  std::array<Glyph, 256> glyphs{};
  for (int n = 0; n < 256; ++n) {
    glyphs[static_cast<std::size_t>(n)].bytes[0] = static_cast<char>(n);
    glyphs[static_cast<std::size_t>(n)].size = 1;
  }
  glyphs['q'].lineDrawing = true;
  return glyphs;
}

TerminalCodes AnsiCodes() {
  TerminalCodes codes;
  codes.cup = [](int r, int c) { return "<" + std::to_string(r) + "," + std::to_string(c) + ">"; };
  codes.hpa = [](int c) { return "<" + std::to_string(c) + ">"; };
  codes.cuf = [](int n) { return "<+" + std::to_string(n) + ">"; };
  codes.ansi = true;
  codes.bold = "1";
  codes.underline = "4";
  codes.reverse = "7";
  for (int n = 0; n < 16; ++n) {
    codes.foreground[static_cast<std::size_t>(n)] = std::to_string(n < 8 ? 30 + n : 82 + n);
    codes.background[static_cast<std::size_t>(n)] = std::to_string(n < 8 ? 40 + n : 92 + n);
  }
  codes.enterLineDrawing = "(0";
  codes.exitLineDrawing = "(B";
  codes.normal = "^N";
  codes.cursor = {"^0", "^1", "^2"};
  codes.absolute = [](const Rendition&) { return std::string("{}"); };
  return codes;
}

TerminalCodes WholeRenditionCodes() {
  TerminalCodes codes = AnsiCodes();
  codes.ansi = false;
  codes.absolute = [](const Rendition& r) {
    return std::string("{") + (r.look.reverse ? "r" : "") + (r.look.bold ? "b" : "") +
           (r.lineDrawing ? "l" : "") + "}";
  };
  return codes;
}

void Put(ShownScreen& screen, int row, int column, const std::string& text, Style style) {
  for (std::size_t i = 0; i < text.size(); ++i)
    screen[static_cast<std::size_t>(row * kColumns + column) + i] =
        ShownCell{static_cast<std::uint8_t>(text[i]), style};
}

ShownScreen Blank() {
  ShownScreen screen;
  for (int row = 0; row < kRows; ++row) Put(screen, row, 0, std::string(kColumns, ' '), kPlain);
  return screen;
}

constexpr CursorState kHidden{0, 0, 0};

std::string Sgr(const std::string& params) { return "\x1b[" + params + "m"; }

struct ScreenWriterTest : ::testing::Test {
  ScreenWriter writer{AnsiCodes(), Glyphs(), Looks()};
  ShownScreen screen = Blank();
  ScreenWriterTest() { writer.Update(screen, kHidden); }  // the first frame is sent whole
  std::string Update(CursorState cursor = kHidden) { return writer.Update(screen, cursor); }
};

TEST_F(ScreenWriterTest, SendsOnlyTheChangedCells) {
  EXPECT_EQ(Update(), "") << "nothing changed";
  Put(screen, 3, 10, "Data", kAlert);
  EXPECT_EQ(Update(), "<3,10>" + Sgr("30;41") + "Data");
  EXPECT_EQ(Update(), "");
  // The rendition already set goes on without a sequence.
  Put(screen, 3, 10, "XY", kAlert);
  Put(screen, 4, 10, "Z", kAlert);
  EXPECT_EQ(Update(), "<10>XY<4,10>Z") << "in the same row: to the column";
  Put(screen, 4, 11, "W", kPlain);
  EXPECT_EQ(Update(), Sgr("37;40") + "W") << "the cursor is already there";
}

TEST_F(ScreenWriterTest, TheCheapestMoveBetweenTwoChangesInARow) {
  struct Case {
    const char* what;
    int second;     // the column of the second change; the first is at 10
    Style between;  // the cells between the two changes
    const char* move;
  };
  const Case cases[] = {
      {"unchanged cells in the rendition set, written again", 14, kAlert, "   "},
      {"one such cell", 12, kAlert, " "},
      {"a longer gap: to the column", 40, kAlert, "<40>"},
      {"cells in another rendition: to the column", 14, kPlain, "<14>"},
  };
  for (const Case& c : cases) {
    ScreenWriter w(AnsiCodes(), Glyphs(), Looks());
    ShownScreen s = Blank();
    Put(s, 5, 0, std::string(kColumns, ' '), kAlert);
    Put(s, 5, 11, std::string(static_cast<std::size_t>(c.second - 11), ' '), c.between);
    w.Update(s, kHidden);
    Put(s, 5, 10, "A", kAlert);
    Put(s, 5, c.second, "B", kAlert);
    EXPECT_EQ(w.Update(s, kHidden), "<5,10>" + Sgr("30;41") + "A" + c.move + "B") << c.what;
  }
}

TEST_F(ScreenWriterTest, OneSequencePerChangeOfRendition) {
  struct Case {
    Style style;
    const char* glyph;
    std::string sent;
  };
  // Each cell of row 7 in turn, starting from the plain rendition.
  const Case cases[] = {
      {kPlain, "y", ""},
      {kStrong, "y", Sgr("1;46")},           // only what is added
      {kPlain, "y", Sgr("0;37;40")},         // bold ends: from the normal rendition
      {kInverse, "y", Sgr("0;7")},           // the terminal's own colours
      {kPlain, "q", Sgr("0;37;40") + "(0"},  // out of reverse, into the line-drawing set
      {kAlert, "y", Sgr("30;41") + "(B"},    // and out of it
      {kAlert, "y", ""},
  };
  Put(screen, 7, 0, "x", kPlain);
  Update();
  int column = 1;
  for (const Case& c : cases) {
    Put(screen, 7, column, c.glyph, c.style);
    EXPECT_EQ(Update(), c.sent + c.glyph) << "column " << column;
    ++column;
  }
}

TEST_F(ScreenWriterTest, WholeRenditionsWhereTheTerminalHasNoAnsiNumbers) {
  ScreenWriter w(WholeRenditionCodes(), Glyphs(), Looks());
  ShownScreen s = Blank();
  w.Update(s, kHidden);
  Put(s, 1, 0, "ab", kInverse);
  Put(s, 1, 2, "c", kStrong);
  Put(s, 1, 3, "q", kPlain);
  EXPECT_EQ(w.Update(s, kHidden), "<1,0>{r}ab{b}c{l}q");
}

TEST_F(ScreenWriterTest, TheCursorEndsTheUpdate) {
  EXPECT_EQ(Update({2, 3, 1}), "<2,3>^1");
  EXPECT_EQ(Update({2, 3, 1}), "");
  EXPECT_EQ(Update({2, 5, 1}), "  ") << "two blanks cost less than a move";
  EXPECT_EQ(Update({2, 30, 2}), "<30>^2") << "moved in its row, now a block";
  Put(screen, 9, 0, "p", kPlain);
  EXPECT_EQ(Update({2, 30, 0}), "^0<9,0>p") << "hidden first, then drawn";
  EXPECT_EQ(Update({20, 5, 0}), "") << "a hidden cursor is not moved";
}

TEST_F(ScreenWriterTest, AHiddenCursorShowsBeforeItBecomesABlock) {
  // On some terminals (screen, tmux) the very visible cursor's sequence only changes its
  // shape: a cursor that is hidden, or not known to be shown, is shown first.
  EXPECT_EQ(Update({2, 3, 2}), "<2,3>^1^2") << "from hidden";
  EXPECT_EQ(Update({2, 3, 1}), "^1");
  EXPECT_EQ(Update({2, 3, 2}), "^2") << "from shown";
  writer.Cleared();
  EXPECT_TRUE(writer.Update(screen, {2, 3, 2}).ends_with("<2,3>^1^2")) << "from unknown";
}

TEST_F(ScreenWriterTest, ACursorTheTerminalCannotHideStandsWhereTheProgramPutIt) {
  // Left after the last cell drawn it would stand somewhere else after every update, and
  // elsewhere again after the whole screen is drawn.
  TerminalCodes codes = AnsiCodes();
  codes.cursor = {"", "", ""};
  ScreenWriter w(codes, Glyphs(), Looks());
  ShownScreen s = Blank();
  w.Update(s, kHidden);
  Put(s, 9, 0, "p", kPlain);
  EXPECT_EQ(w.Update(s, {2, 3, 0}), "<9,0>p<2,3>");
  EXPECT_EQ(w.Update(s, {2, 3, 0}), "") << "already there";
}

TEST_F(ScreenWriterTest, TheBottomRightCellWhereWritingItScrolls) {
  TerminalCodes codes = AnsiCodes();
  codes.lastCellScrolls = true;
  ScreenWriter w(codes, Glyphs(), Looks());
  ShownScreen s = Blank();
  const std::string first = w.Update(s, kHidden);
  EXPECT_TRUE(first.ends_with("<24,0>" + std::string(kColumns - 1, ' '))) << "all but the last";
  Put(s, kRows - 1, kColumns - 1, "z", kPlain);
  EXPECT_EQ(w.Update(s, kHidden), "");
}

TEST_F(ScreenWriterTest, TheBottomRightCellIsInsertedWhereWritingItWouldScroll) {
  // Written one column to the left, then the cell that belongs there inserted before it.
  struct Case {
    const char* what;
    std::string insertCharacter, enterInsert, exitInsert;
    std::string inserted;  // what puts the blank of column 78 before the last cell
  };
  const Case cases[] = {
      {"a character inserted", "<ich>", "", "", "<ich>" + Sgr("37;40") + " "},
      {"in insert mode", "", "<smir>", "<rmir>", "<smir>" + Sgr("37;40") + " <rmir>"},
  };
  for (const Case& c : cases) {
    TerminalCodes codes = AnsiCodes();
    codes.lastCellScrolls = true;
    codes.insertCharacter = c.insertCharacter;
    codes.enterInsert = c.enterInsert;
    codes.exitInsert = c.exitInsert;
    ScreenWriter w(codes, Glyphs(), Looks());
    ShownScreen s = Blank();
    w.Update(s, kHidden);
    Put(s, kRows - 1, kColumns - 1, "z", kAlert);
    EXPECT_EQ(w.Update(s, kHidden), "<78>" + Sgr("30;41") + "z<78>" + c.inserted) << c.what;
    EXPECT_EQ(w.Update(s, kHidden), "") << c.what;
    Put(s, kRows - 1, kColumns - 2, "y", kPlain);
    EXPECT_EQ(w.Update(s, kHidden), "<78>y") << c.what << ": the cell before it, as any other";
  }
}

TEST_F(ScreenWriterTest, ReleaseGivesBackTheNormalRenditionAndForgetsTheScreen) {
  Put(screen, 0, 0, "s", kStrong);
  Update({0, 5, 0});
  EXPECT_EQ(writer.Release(true), "^N^1");
  EXPECT_EQ(writer.Release(false), "") << "already normal";
  const std::string again = Update();
  EXPECT_EQ(again.substr(0, 5), "^0<0,");
  EXPECT_NE(again.find(Sgr("1;37;46") + "s"), std::string::npos) << "the whole screen again";
}

}  // namespace
}  // namespace gs
