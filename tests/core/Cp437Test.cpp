/*
 * Pins the conversion between code page 437 bytes and Unicode, character by character and for
 * whole UTF-8 texts. A table fixes chosen glyphs, a round trip then covers the codes from 1 up,
 * and the remaining tests settle input without an obvious answer: malformed UTF-8, and control
 * characters that share a code with a glyph.
 */
#include <gtest/gtest.h>

#include "core/Cp437.h"

namespace gs {
namespace {

TEST(Cp437, GlyphsOfTheCharactersTheScreensUse) {
  struct Case {
    int code;
    char32_t glyph;
  };
  const Case cases[] = {
      {0, U' '},   {1, U'☺'},        {2, U'☻'},   {8, U'◘'},   {16, U'►'},  {17, U'◄'},
      {24, U'↑'},  {25, U'↓'},       {31, U'▼'},  {32, U' '},  {65, U'A'},  {126, U'~'},
      {127, U'⌂'}, {130, U'é'},      {156, U'£'}, {176, U'░'}, {177, U'▒'}, {178, U'▓'},
      {179, U'│'}, {186, U'║'},      {187, U'╗'}, {188, U'╝'}, {191, U'┐'}, {196, U'─'},
      {200, U'╚'}, {201, U'╔'},      {205, U'═'}, {217, U'┘'}, {218, U'┌'}, {219, U'█'},
      {225, U'ß'}, {227, U'π'},      {236, U'∞'}, {241, U'±'}, {248, U'°'}, {251, U'√'},
      {254, U'■'}, {255, U'\u00A0'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(c.code)), c.glyph) << "code " << c.code;
}

// Starts at 1 because code 0 comes out as a space, and a space goes back to 32, not to 0.
TEST(Cp437, EveryCodeFrom1To255RoundTripsThroughUtf8) {
  for (int code = 1; code < 256; ++code) {
    const std::string byte(1, static_cast<char>(code));
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(byte)), byte) << "code " << code;
  }
}

TEST(Cp437, TextConvertsBothWays) {
  const std::string cp437 = "\xC9\xCD\xBB Gridsage \xFB \x18\x19";
  EXPECT_EQ(Cp437ToUtf8(cp437), "╔═╗ Gridsage √ ↑↓");
  EXPECT_EQ(Utf8ToCp437("╔═╗ Gridsage √ ↑↓"), cp437);
  EXPECT_EQ(Cp437ToUtf8(std::string(1, '\0')), " ");
}

TEST(Cp437, Utf8WithoutACp437CharacterOrMalformedBecomesQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string cp437;
  };
  const Case cases[] = {
      {"€", "?"},  // not in code page 437
      {"a\xFF"
       "b",
       "a?b"},                  // a byte that starts no character
      {"\xC3", "?"},            // cut short
      {"\xC3(", "?("},          // bad continuation
      {"\xC0\x80", "??"},       // overlong form of 0
      {"\xED\xA0\x80", "???"},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

TEST(Cp437, ControlCharactersAndTheirGlyphsBothMapToTheCode) {
  EXPECT_EQ(UnicodeToCp437(U'\r'), 13);
  EXPECT_EQ(UnicodeToCp437(U'♪'), 13);
  EXPECT_EQ(UnicodeToCp437(U'\x1b'), 27);
  EXPECT_EQ(UnicodeToCp437(U'←'), 27);
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
}

}  // namespace
}  // namespace gs
