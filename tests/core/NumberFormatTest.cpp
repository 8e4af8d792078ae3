/*
 * Fixes the two steps that turn a number into screen text. NumberText writes a float with at most
 * seven significant digits and a leading sign position, and FormatNumber lays such a text into a
 * mask of fixed width. The mask step works on the decimal digits of the text and not on the binary
 * value, so the tables test it with texts alone; the last test joins both steps.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "core/NumberFormat.h"
#include "core/NumberText.h"

namespace gs {
namespace {

// The expected text starts with the sign position: a minus, or a blank for zero and positive
// values. Negative zero counts as zero.
struct TextCase {
  float value;
  const char* expected;
};

TEST(NumberText, MatchesTheTable) {
  // What decides between plain and exponent form below 1 is the number of places needed, not the
  // size: .0000012 needs seven places and stays plain, while 1/30 needs eight as .03333334 and
  // becomes 3.333334E-02. Zeros at the end are dropped.
  const std::vector<TextCase> cases = {
      // whole numbers, signs, no 0 before the point
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {1.0f, " 1"},
      {-1.0f, "-1"},
      {100.0f, " 100"},
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {1234.5f, " 1234.5"},
      {-6.5f, "-6.5"},
      {5.25f, " 5.25"},
      {999.996f, " 999.996"},
      // binary fractions rounded to 7 significant digits
      {0.1f, " .1"},
      {0.3f, " .3"},
      {1.1f, " 1.1"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {123456.7f, " 123456.7"},
      {std::nextafter(2.0f, 0.0f), " 2"},         // 1.99999988 carries
      {std::nextafter(1.0f, 0.0f), " .9999999"},  // .99999994 does not
      {1234567.5f, " 1234568"},                   // an exact half goes up
      {-1234567.5f, "-1234568"},
      {9999999.0f, " 9999999"},
      // 10 million and more
      {1e7f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {-12345678.0f, "-1.234568E+07"},
      {2.5e10f, " 2.5E+10"},
      {FLT_MAX, " 3.402823E+38"},
      // small values: fixed while at most 7 places after the point are needed
      {0.01f, " .01"},
      {0.001f, " .001"},
      {-0.001f, "-.001"},
      {1e-7f, " .0000001"},
      {1.2e-6f, " .0000012"},
      {1.25e-6f, " 1.25E-06"},
      {1.5e-7f, " 1.5E-07"},
      {1e-8f, " 1E-08"},
      {1.5e-8f, " 1.5E-08"},
      {-1.5e-8f, "-1.5E-08"},
      {1.0f / 30.0f, " 3.333334E-02"},
      {0.0123f, " .0123"},
      {0.01234567f, " 1.234567E-02"},
      {1e-10f, " 1E-10"},
      {std::nextafter(0.0f, 1.0f), " 1.401298E-45"},
  };
  for (const auto& c : cases) {
    // The stream prints only six significant digits by default, so 1.99999988 appears as 2 in a
    // failure; the expected text identifies the case better.
    EXPECT_EQ(NumberText(c.value), c.expected) << "value " << c.value;
  }
}

TEST(NumberText, ValuesWithoutDigitsKeepTheSignPosition) {
  EXPECT_EQ(NumberText(INFINITY), " Inf");
  EXPECT_EQ(NumberText(-INFINITY), "-Inf");
  EXPECT_EQ(NumberText(NAN), " NaN");
}

// Every character of the mask, including $, comma and point, stands for one column of the result.
struct FormatCase {
  const char* text;
  const char* mask;
  const char* expected;
};

TEST(FormatNumber, MatchesTheTable) {
  // When the number is too wide, the rightmost columns are kept and the first of them becomes %.
  // For 12345.6 in "+###.#" the full text is +12345.6, its last six characters are 2345.6, and the
  // result is %345.6. Rounding comes before this check: 99999.5 grows to 100000 and just fits
  // "$$#####" with its $. Commas group the digits when the mask has one directly before the point;
  // in "#,###,###" they only add width. A minus stays even when the digits round to zero, as in
  // -0.0.
  const std::vector<FormatCase> cases = {
      // the documented examples
      {" 1234.5", "$$######,.##", "   $1,234.50"},
      {"-5.25", "+###.#", "  -5.3"},
      {" 5.25", "+###.#", "  +5.3"},
      {" .5", "######,.##", "      0.50"},
      {" 12345.6", "+###.#", "%345.6"},
      {" 0", "$$#####", "     $0"},
      {" 1234567", "$$#####", "%234567"},
      // rounding on the decimal digits, halves away from zero, the carry
      {" 999.996", "######,.##", "  1,000.00"},
      {"-999.996", "######,.##", " -1,000.00"},
      {" .004", "######,.##", "      0.00"},
      {" .005", "######,.##", "      0.01"},
      {"-.005", "######,.##", "     -0.01"},
      {" 99999.5", "$$#####", "$100000"},
      {" 12.25", "+###.#", " +12.3"},
      {"-6.5", "+###.#", "  -6.5"},
      {" 6.5", "+###.#", "  +6.5"},
      {" 0", "+###.#", "  +0.0"},
      {" 100", "+###.#", "+100.0"},
      {" 1000", "+###.#", "%000.0"},
      // grouping
      {" 123456", "######,.##", "123,456.00"},
      {" 1234567", "######,.##", "%34,567.00"},
      {"-1234.5", "+$$######,.##", "   -$1,234.50"},
      {" 1234.5", "+$$######,.##", "   +$1,234.50"},
      {" 250", "$$#####", "   $250"},
      {"-12", "$$#####", "   -$12"},
      // exponents
      {" 1.234568E+07", "$$##########,.##", "  $12,345,680.00"},
      {" 1.234568E+07", "######,.##", "%45,680.00"},
      {" 1E+07", "+$$##########,.##", "  +$10,000,000.00"},
      {" 1.5D+02", "+###.#", "+150.0"},
      {" 1.5E-02", "######,.##", "      0.02"},
      {" 1.5E-03", "######,.##", "      0.00"},
      {" 2.5E-01", "+###.#", "  +0.3"},
      {" 1E-08", "$$#####", "     $0"},
      {"-1.5E-08", "+###.#", "  -0.0"},
      {" 1E+99999", "######,.##", "%00,000.00"},
      {" 1E-99999", "######,.##", "      0.00"},
      // other masks
      {" 5.5", "**##.##", "***5.50"},
      {" 5.5", "**$##.##", "***$5.50"},
      {" .5", ".##", ".50"},
      {" 0", ".##", ".00"},
      {" 1.5", ".##", "%50"},
      {" 1234567", "#,###,###", "  1234567"},
      {" 12.5", "####", "  13"},
      {"-2.5", "####", "  -3"},
      {" 7", "", ""},
      // texts without digits
      {" Inf", "+###.#", "%     "},
      {"", "$$#####", "%      "},
  };
  for (const auto& c : cases) {
    const std::string result = FormatNumber(std::string(c.text), std::string(c.mask));
    EXPECT_EQ(result, c.expected) << "text \"" << c.text << "\" mask \"" << c.mask << "\"";
    // The width rule is checked apart from the text: whatever the number, even one that does not
    // fit or has no digits, the result is as long as the mask, so columns on a screen stay
    // aligned.
    EXPECT_EQ(result.size(), std::string(c.mask).size()) << "text \"" << c.text << "\"";
  }
}

TEST(FormatNumber, OfAValueFormatsItsNumberText) {
  EXPECT_EQ(FormatNumber(1234.5f, "$$######,.##"), "   $1,234.50");
  // The text " 999.996" is what gets rounded, and the carry runs through to a new digit and a
  // grouping comma.
  EXPECT_EQ(FormatNumber(999.996f, "######,.##"), "  1,000.00");
  EXPECT_EQ(FormatNumber(-6.5f, "+###.#"), "  -6.5");
  EXPECT_EQ(FormatNumber(0.5f, "######,.##"), "      0.50");
  // Only seven digits survive the first step: the text is " 1.234568E+07", so the mask shows
  // 12,345,680 and not 12,345,678.
  EXPECT_EQ(FormatNumber(12345678.0f, "$$##########,.##"), "  $12,345,680.00");
  EXPECT_EQ(FormatNumber(0.0f, "$$#####"), "     $0");
}

}  // namespace
}  // namespace gs
