/*
 * Takes a text screen of 80 by 25 cells through its three forms: source text with rows of
 * characters, rows of attribute keys and a key table; the parsed screen; and the binary image.
 * Going back from an image or from written source must give the same screen, and broken sources
 * must be refused with the right line.
 */
#include <gtest/gtest.h>

#include "datatool/OpeningSource.h"

namespace gs::datatool {
namespace {

std::string Rows(int count, const std::string& row) {
  std::string text;
  for (int i = 0; i < count; ++i) text += row + "\n";
  return text;
}

TEST(OpeningSource, AttributeNamesAndNumbers) {
  struct Case {
    const char* text;
    std::optional<int> attribute;
  };
  // The value is background times 16 plus foreground, with 0x80 for blink: light red 12 on cyan 3
  // is 0x3C, blinking 0xBC. Without "on" the background is black. Yellow, 14, cannot be a
  // background, as only three bits are left for it beside blink.
  const Case cases[] = {
      {"yellow on blue", 0x1E},
      {"white", 0x0F},
      {"blink lightred on cyan", 0xBC},
      {"0x1F", 0x1F},
      {"0XfF", 0xFF},
      {"48", 48},
      {"black on black", 0},
      {"white on yellow", std::nullopt},
      {"on blue", std::nullopt},
      {"purple", std::nullopt},
      {"256", std::nullopt},
      {"0x123", std::nullopt},
      {"white on", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseAttribute(c.text), c.attribute) << c.text;
  for (int a = 0; a < 256; ++a) EXPECT_EQ(ParseAttribute(AttributeText(a)), a) << AttributeText(a);
}

TEST(OpeningSource, BuildsTheHeaderAndTheCells) {
  // The last key of a row holds to the row's end: after "ab" the first cell is yellow on blue and
  // the other 79 take 0x70. Short character rows are filled with blanks.
  const std::string source = "# a comment\n@screen\n╔═X\n" + Rows(24, "") + "@attributes\nab\n" +
                             Rows(24, "a") + "@colors\na yellow on blue\nb 0x70\n";
  Diagnostics d;
  std::optional<OpeningScreen> screen = ParseOpeningSource(source, "opening.txt", d);
  ASSERT_TRUE(screen) << d.problems().front().Text();
  Bytes image = BuildOpeningImage(*screen);
  // 7 header bytes, then 80 * 25 cells of 2 bytes, the character before its attribute.
  ASSERT_EQ(image.size(), 4007u);
  EXPECT_EQ(image[0], 0xFD);
  const unsigned char firstCells[] = {201, 0x1E, 205, 0x70, 'X', 0x70, ' ', 0x70};
  for (std::size_t i = 0; i < sizeof firstCells; ++i) EXPECT_EQ(image[7 + i], firstCells[i]) << i;
  EXPECT_EQ(image[7 + 160], ' ');   // row 2 is blank
  EXPECT_EQ(image[7 + 161], 0x1E);  // in the only key of its row
  EXPECT_EQ(image[4006], 0x1E);

  const std::string image_text(image.begin(), image.end());
  EXPECT_EQ(ReadOpeningImage(image_text), *screen);
  Diagnostics again;
  EXPECT_EQ(ParseOpeningSource(OpeningSourceText(*screen), "opening.txt", again), screen);
}

TEST(OpeningSource, AnImageWithEveryCharacterAndAttributeGoesThroughItsSource) {
  OpeningScreen screen;
  for (int i = 0; i < kOpeningCells; ++i) {
    // The cast keeps the low 8 bits. As 7 and 13 are odd, any 256 cells in a row hold all 256
    // values, control codes and 0 among them.
    screen.characters[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 7);
    screen.attributes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 13);
  }
  Diagnostics d;
  EXPECT_EQ(ParseOpeningSource(OpeningSourceText(screen), "opening.txt", d), screen);
  EXPECT_FALSE(d.HasErrors());
}

TEST(OpeningSource, ReportsFaultsWithTheirLine) {
  const std::string rows = Rows(25, "");
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"@screen\n" + rows + "@attributes\n" + Rows(25, "a"), "opening.txt: no @colors section"},
      {"@screen\n" + std::string(81, 'x') + "\n" + Rows(24, "") + "@attributes\n" + Rows(25, "a") +
           "@colors\na 7\n",
       "opening.txt:2:81: row is longer than 80 characters"},
      {"@screen\n" + rows + "@attributes\n" + Rows(25, "a") + "@colors\na seven\n",
       "opening.txt:54:2: expected a key, a blank and an attribute such as \"yellow on blue\" or "
       "0x1E"},
      {"@screen\n" + rows + "@attributes\nab\n" + Rows(24, "a") + "@colors\na 7\n",
       "opening.txt:28:2: key \"b\" has no line in @colors"},
      {"@screen\n" + Rows(24, "") + "@attributes\n" + Rows(25, "a") + "@colors\na 7\n",
       "opening.txt:1: @screen has 24 rows; 25 are needed"},
  };
  for (const Case& c : cases) {
    Diagnostics d;
    EXPECT_FALSE(ParseOpeningSource(c.text, "opening.txt", d)) << c.expected;
    ASSERT_FALSE(d.problems().empty()) << c.expected;
    EXPECT_EQ(d.problems().front().Text(), c.expected);
  }
}

TEST(OpeningSource, AShortImageReadsAsBlankCells) {
  // Seven header bytes, whose content is not checked, and a single cell. The cells past the end
  // get a blank and attribute 0.
  OpeningScreen screen = ReadOpeningImage(std::string("1234567AB", 9));
  EXPECT_EQ(screen.characters[0], 'A');
  EXPECT_EQ(screen.attributes[0], 'B');
  EXPECT_EQ(screen.characters[1], ' ');
  EXPECT_EQ(screen.attributes[1], 0);
}

}  // namespace
}  // namespace gs::datatool
