/*
 * Compares the spread, game and total texts with exact strings, blanks and NUL characters
 * included. Stored spreads are in tenths and entered ones in points, so -65 and -6.5 must give the
 * same column text.
 */
#include <gtest/gtest.h>

#include "analysis/GameTexts.h"

namespace gs {
namespace {

// Built by count because a std::string made from the literal "\0" would be empty, and the expected
// texts would lose their NUL.
const std::string kNul(1, '\0');

TEST(GameTexts, SpreadTexts) {
  struct Case {
    std::string text, expected;
  };
  // A plus sign or a NUL stands before the number, the NUL where the number is negative or zero.
  // The visitor's texts turn the home spread's sign, so -7 reads + 7. The flag decides between
  // Pick 'em and a plain 0 for the home team.
  const Case cases[] = {
      {HomeSpreadText("Home Tech     ", -7, false), "HOME TECH " + kNul + "-7"},
      {HomeSpreadText("Home Tech     ", 3.5, false), "HOME TECH + 3.5"},
      {HomeSpreadText("Home Tech     ", 0, true), "HOME TECH " + kNul + "Pick 'em"},
      {HomeSpreadText("Home Tech     ", 0, false), "HOME TECH " + kNul + " 0"},  // typed 0
      {VisitorSpreadText("Away State    ", -7), "Away State + 7"},
      {VisitorSpreadText("Away State    ", 3.5), "Away State " + kNul + "-3.5"},
      {VisitorSpreadText("Away State    ", 0), "Away State " + kNul + "Pick 'em"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(GameTexts, ListSpreadColumn) {
  struct Case {
    std::string text, expected;
  };
  // 1000 tenths in either direction is listed as NL, while an entered 100 is an ordinary spread
  // and fills the six characters as +100.0.
  const Case cases[] = {
      {StoredSpreadListText(-65), "  -6.5"},   {StoredSpreadListText(35), "  +3.5"},
      {StoredSpreadListText(1000), "  NL"},    {StoredSpreadListText(-1000), "  NL"},
      {StoredSpreadListText(0), "  Pick"},     {StoredSpreadListText(-70), "  -7.0"},
      {EnteredSpreadListText(0), "  Pick"},    {EnteredSpreadListText(100), "+100.0"},
      {EnteredSpreadListText(-6.5), "  -6.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(GameTexts, GameListEntryIsFortyCharacters) {
  const std::string entry = GameListText("Away State    ", "Home Tech     ", -65);
  EXPECT_EQ(entry, "Away State     vs. HOME TECH        -6.5");
  EXPECT_EQ(entry.size(), 40u);
  EXPECT_EQ(GameTitle("Away State    ", "Home Tech     ").size(), kGameTitleLength);
}

TEST(GameTexts, TotalLineKeepsHfaAtPosition40) {
  struct Case {
    int predicted;
    TotalPlay play;
    int hfa;
    std::string expected;
  };
  // The blanks after the play text make up for its length and the number's: 123 is followed by one
  // blank fewer than 49 with the same play.
  const Case cases[] = {
      {49, TotalPlay::Over, 3, " U/O:  49    (Play Over)               HFA:  3"},
      {41, TotalPlay::Under, 0, " U/O:  41    (Play Under)              HFA:  0"},
      {45, TotalPlay::None, 9, " U/O:  45    (No Play)                 HFA:  9"},
      {-5, TotalPlay::None, 2, " U/O: -5    (No Play)                  HFA:  2"},
      {123, TotalPlay::Over, 1, " U/O:  123    (Play Over)              HFA:  1"},
  };
  for (const Case& c : cases) {
    const std::string line =
        TotalLine(static_cast<std::int16_t>(c.predicted), c.play, static_cast<std::int16_t>(c.hfa));
    EXPECT_EQ(line, c.expected);
    // The offset that find returns counts from 0, so 39 is position 40.
    EXPECT_EQ(line.find("HFA:"), 39u) << line;
  }
}

TEST(GameTexts, NegativeNumbersRightAlignedWithTheirSign) {
  EXPECT_EQ(RightJustify(-2, 12), "          -2");
  EXPECT_EQ(RightJustify(7, 12), "           7");
  EXPECT_EQ(RightJustify(-12345, 4), "-12345");  // never cut
}

}  // namespace
}  // namespace gs
