/*
 * Checks the conversion between raw code page 437 bytes and their UTF-8 spelling in source text.
 * Every byte value must survive the trip out and back, chosen characters must map to fixed codes
 * in both directions, and text without a code must be refused with the column where it goes wrong.
 */
#include <gtest/gtest.h>

#include "core/Cp437.h"

namespace gs {
namespace {

TEST(SourceCp437, EveryCodeGoesThroughUtf8AndBack) {
  std::string all;
  // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
  // not end.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  Cp437Text back = SourceUtf8ToCp437(Cp437ToSourceUtf8(all));
  ASSERT_TRUE(back.ok()) << back.badColumn << ": " << back.problem;
  EXPECT_EQ(back.text, all);
}

TEST(SourceCp437, MapsTheBoxAndShadeCharacters) {
  struct Case {
    const char* utf8;
    unsigned char code;
  };
  const Case cases[] = {{"░", 176}, {"▒", 177}, {"▓", 178}, {"│", 179},     {"═", 205}, {"╔", 201},
                        {"█", 219}, {"▀", 223}, {"√", 251}, {"↓", 25},      {"☺", 1},   {"é", 130},
                        {"A", 65},  {"⌂", 127}, {"␀", 0},   {"\u00A0", 255}};
  for (const Case& c : cases) {
    Cp437Text mapped = SourceUtf8ToCp437(c.utf8);
    ASSERT_TRUE(mapped.ok()) << c.utf8;
    EXPECT_EQ(mapped.text, std::string(1, static_cast<char>(c.code))) << c.utf8;
    EXPECT_EQ(Cp437ToSourceUtf8(mapped.text), c.utf8);
  }
}

TEST(SourceCp437, RefusesWhatHasNoCode) {
  struct Case {
    std::string utf8;
    int column;
  };
  // Columns count from 1: two characters precede the euro sign in the first case, so column 3 is
  // expected.
  const Case cases[] = {
      {"ab€", 3},              // no code page 437 code
      {"a\tb", 2},             // a plain control character
      {"x\xC3", 2},            // cut short
      {"\xC0\xAF", 1},         // overlong
      {"ok \xED\xA0\x80", 4},  // a surrogate
  };
  for (const Case& c : cases) {
    Cp437Text mapped = SourceUtf8ToCp437(c.utf8);
    EXPECT_FALSE(mapped.ok()) << c.utf8;
    EXPECT_EQ(mapped.badColumn, c.column) << c.utf8;
  }
}

}  // namespace
}  // namespace gs
