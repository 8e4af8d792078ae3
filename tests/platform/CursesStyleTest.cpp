/*
 * Checks how PC text attributes become terminal looks. A byte goes through LookOf for a given
 * colour depth, and the resulting TermLook may then pass through WithoutDim or be written out by
 * SgrOf. The functions are called with plain values, so no terminal is needed. Cursor shapes are
 * checked the same way, from scan lines to a visibility mode.
 */
#include <gtest/gtest.h>

#include "platform/CursesStyle.h"

namespace gs {
namespace {

// Terminal colour numbers.
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6,
              kWhite = 7, kBright = 8;

TEST(CursesStyle, PcColoursInTheTerminalsOrder) {
  // The two orders swap the red and blue bits: PC blue is 1 and red 4, the terminal's red is 1 and
  // blue 4. So PC cyan, 3 (blue and green), becomes 6.
  const int expected[8] = {kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kYellow, kWhite};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(TermColorOf(pc), expected[pc]) << "PC colour " << pc;
}

TEST(CursesStyle, AttributesOnEachKindOfTerminal) {
  struct Case {
    int attr;
    ColorDepth depth;
    TermLook look;
  };
  // Bits 0 to 3 are the foreground, 4 to 6 the background, and 7 is blinking. Attribute 30 is
  // 0x1E: foreground 14 is bright yellow, 3 + 8 = 11 here, and background 1 is blue, 4 here.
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookOf(static_cast<std::uint8_t>(c.attr), c.depth), c.look)
        << "attribute " << c.attr << " depth " << static_cast<int>(c.depth);
  }
}

TEST(CursesStyle, AttributesWithoutColours) {
  // Reverse video where the background is lighter than the foreground, bold for a bright
  // foreground, dim for dark grey, underlined for blue on black, normal otherwise.
  enum : unsigned { B = 1, D = 2, R = 4, U = 8, K = 16 };
  struct Case {
    int attr;
    unsigned look;
  };
  // 0x78 is dark grey on light grey: the background is lighter, so reverse, and dim for the dark
  // grey. 0x7F has the same background, but bright white is lighter still, so it is bold without
  // reverse.
  const Case cases[] = {
      {0x07, 0},     {0x0F, B},           {0x08, D},           {0x01, U}, {0x09, B | U}, {0x70, R},
      {0x78, R | D}, {0x79, R | B},       {0x7F, B},           {0x75, R}, {0x30, R},     {0x37, 0},
      {0x1F, B},     {0x18, R | D},       {0x48, R | D},       {0x43, 0}, {0x0C, B},     {0x5F, B},
      {0x2E, R | B}, {0x27, 0},           {0x0A, B},           {0x25, R}, {0x5E, B},     {0x00, 0},
      {0x77, 0},     {0x70 + 128, R | K}, {0x0F + 128, B | K},
  };
  for (const Case& c : cases) {
    const TermLook look = LookOf(static_cast<std::uint8_t>(c.attr), ColorDepth::Mono);
    // Colours are -1 because a monochrome terminal has none to set; then come bold, blinking,
    // reverse, underline and dim, in the order of TermLook.
    const TermLook want{-1,
                        -1,
                        (c.look & B) != 0,
                        (c.look & K) != 0,
                        (c.look & R) != 0,
                        (c.look & U) != 0,
                        (c.look & D) != 0};
    EXPECT_EQ(look, want) << "attribute " << c.attr;
  }
  // Where dim text cannot be shown it is underlined.
  EXPECT_EQ(WithoutDim(LookOf(0x78, ColorDepth::Mono)),
            (TermLook{-1, -1, false, false, true, true}));
  // A look without dim must come through unchanged.
  EXPECT_EQ(WithoutDim(LookOf(0x70, ColorDepth::Mono)), LookOf(0x70, ColorDepth::Mono));
}

TEST(CursesStyle, PlainTerminalSequences) {
  // The leading 0 clears earlier attributes. Then foregrounds count from 30 and backgrounds from
  // 40, so white on green is 37 and 42; bright foregrounds count from 90, so bright yellow is 93.
  EXPECT_EQ(SgrOf(LookOf(39, ColorDepth::Sixteen)), "\x1b[0;37;42m");
  EXPECT_EQ(SgrOf(LookOf(48, ColorDepth::Sixteen)), "\x1b[0;30;46m");
  EXPECT_EQ(SgrOf(LookOf(30, ColorDepth::Sixteen)), "\x1b[0;93;44m");
  EXPECT_EQ(SgrOf(LookOf(30, ColorDepth::Eight)), "\x1b[0;1;33;44m");
  EXPECT_EQ(SgrOf(LookOf(112 + 128, ColorDepth::Mono)), "\x1b[0;5;7m");
  EXPECT_EQ(SgrOf(LookOf(1, ColorDepth::Mono)), "\x1b[0;4m");
  EXPECT_EQ(SgrOf(LookOf(0x78, ColorDepth::Mono)), "\x1b[0;2;7m");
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
