#include <gtest/gtest.h>

#include "platform/CursesStyle.h"

namespace gs {
namespace {

// Terminal colour numbers.
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6,
              kWhite = 7, kBright = 8;

TEST(CursesStyle, PcColoursInTheTerminalsOrder) {
  const int expected[8] = {kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kYellow, kWhite};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(TermColorOf(pc), expected[pc]) << "PC colour " << pc;
}

TEST(CursesStyle, AttributesOnEachKindOfTerminal) {
  struct Case {
    int attr;
    ColorDepth depth;
    TermLook look;
  };
  const Case cases[] = {
      // 16 colours: bright foregrounds are colours of their own.
      {7, ColorDepth::Sixteen, {kWhite, kBlack}},
      {39, ColorDepth::Sixteen, {kWhite, kGreen}},            // grey on green (desktop)
      {55, ColorDepth::Sixteen, {kWhite, kCyan}},             // grey on cyan
      {48, ColorDepth::Sixteen, {kBlack, kCyan}},             // black on cyan (bar)
      {49, ColorDepth::Sixteen, {kBlue, kCyan}},              // blue on cyan
      {30, ColorDepth::Sixteen, {kYellow + kBright, kBlue}},  // yellow on blue
      {31, ColorDepth::Sixteen, {kWhite + kBright, kBlue}},   // white on blue
      {64, ColorDepth::Sixteen, {kBlack, kRed}},
      {8, ColorDepth::Sixteen, {kBlack + kBright, kBlack}},  // shadow: dark grey
      {0x6E, ColorDepth::Sixteen, {kYellow + kBright, kYellow}},
      {48 + 128, ColorDepth::Sixteen, {kBlack, kCyan, false, true}},  // blinking
      {0xFF, ColorDepth::Sixteen, {kWhite + kBright, kWhite, false, true}},
      // 8 colours: bright foregrounds are bold.
      {30, ColorDepth::Eight, {kYellow, kBlue, true}},
      {8, ColorDepth::Eight, {kBlack, kBlack, true}},
      {39, ColorDepth::Eight, {kWhite, kGreen}},
      {0x9C, ColorDepth::Eight, {kRed, kBlue, true, true}},
      // No colours: reverse, bright, underlined, else normal.
      {112, ColorDepth::Mono, {-1, -1, false, false, true, false}},
      {15, ColorDepth::Mono, {-1, -1, true, false, false, false}},
      {1, ColorDepth::Mono, {-1, -1, false, false, false, true}},
      {7, ColorDepth::Mono, {-1, -1}},
      {48, ColorDepth::Mono, {-1, -1}},
      {112 + 128, ColorDepth::Mono, {-1, -1, false, true, true, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookOf(static_cast<std::uint8_t>(c.attr), c.depth), c.look)
        << "attribute " << c.attr << " depth " << static_cast<int>(c.depth);
  }
}

TEST(CursesStyle, PlainTerminalSequences) {
  EXPECT_EQ(SgrOf(LookOf(39, ColorDepth::Sixteen)), "\x1b[0;37;42m");
  EXPECT_EQ(SgrOf(LookOf(48, ColorDepth::Sixteen)), "\x1b[0;30;46m");
  EXPECT_EQ(SgrOf(LookOf(30, ColorDepth::Sixteen)), "\x1b[0;93;44m");
  EXPECT_EQ(SgrOf(LookOf(30, ColorDepth::Eight)), "\x1b[0;1;33;44m");
  EXPECT_EQ(SgrOf(LookOf(112 + 128, ColorDepth::Mono)), "\x1b[0;5;7m");
  EXPECT_EQ(SgrOf(LookOf(1, ColorDepth::Mono)), "\x1b[0;4m");
}

TEST(CursesStyle, CursorShapes) {
  struct Case {
    bool visible;
    int start, stop, mode;
  };
  const Case cases[] = {
      {false, 6, 7, 0}, {false, 0, 7, 0}, {true, 6, 7, 1}, {true, 7, 7, 1},
      {true, 4, 7, 1},  {true, 0, 7, 2},  {true, 1, 7, 2}, {true, 1, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CursorVisibility(c.visible, c.start, c.stop), c.mode)
        << c.visible << ' ' << c.start << '-' << c.stop;
}

}  // namespace
}  // namespace gs
