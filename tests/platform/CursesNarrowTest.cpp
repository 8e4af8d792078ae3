/*
 * Checks how code page 437 characters are shown on a terminal without Unicode: known pairs from a
 * table first, then a sweep over all 256 codes.
 */
#include <gtest/gtest.h>

#include "platform/CursesNarrow.h"

namespace gs {
namespace {

TEST(Cp437, NarrowGlyphsUseLineDrawingForFramesAndAsciiElsewhere) {
  struct Case {
    int code;
    // Letter that selects the glyph in the terminal's line-drawing set, or 0 where that set has
    // nothing suitable and the ASCII character has to serve.
    char lineDrawing;
    char ascii;
  };
  const Case cases[] = {
      {0, 0, ' '},     {'A', 0, 'A'},   {196, 'q', '-'}, {205, 'q', '='}, {179, 'x', '|'},
      {186, 'x', '|'}, {218, 'l', '+'}, {201, 'l', '+'}, {191, 'k', '+'}, {187, 'k', '+'},
      {192, 'm', '+'}, {200, 'm', '+'}, {217, 'j', '+'}, {188, 'j', '+'}, {197, 'n', '+'},
      {178, 'a', '#'}, {219, '0', '#'}, {24, '-', '^'},  {25, '.', 'v'},  {16, '+', '>'},
      {17, ',', '<'},  {251, 0, 'v'},   {236, 0, '8'},   {130, 0, 'e'},   {255, 0, ' '},
  };
  for (const Case& c : cases) {
    const NarrowGlyph glyph = Cp437ToNarrow(static_cast<unsigned char>(c.code));
    EXPECT_EQ(glyph.lineDrawing, c.lineDrawing) << "code " << c.code;
    EXPECT_EQ(glyph.ascii, c.ascii) << "code " << c.code;
  }
}

TEST(Cp437, EveryNarrowStandInIsPrintableAscii) {
  for (int code = 0; code < 256; ++code) {
    const char ascii = Cp437ToNarrow(static_cast<unsigned char>(code)).ascii;
    // The upper bound leaves out 127, the delete control.
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << "code " << code;
  }
}

}  // namespace
}  // namespace gs
