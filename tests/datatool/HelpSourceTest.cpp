/*
 * Checks the path of the help text from its source form, through parsed topics, to the text and
 * index files the viewer reads, and back again. Malformed source must give no topics and one exact
 * message. The last test ties the shipped source to the topic numbers the program uses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/HelpTopics.h"
#include "datatool/HelpSource.h"
#include "datatool/SampleTexts.h"

namespace gs::datatool {
namespace {

// Makes built bytes comparable with string literals and acceptable to the readers, which are given
// text here.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// One source covers several rules: text before the first topic is skipped, "@@" stands for "@", a
// blank line inside a topic is kept but those at its end are dropped, and a CRLF line end is
// accepted.
TEST(HelpSource, BuildsTopicsWithTwoHiddenLinesAndAnIndex) {
  Diagnostics d;
  auto topics = ParseHelpSource(
      "comment before the first topic\n@topic 10 Main menu\nFirst line\n\n@@ at sign\n\n\n@topic "
      "20\r\nOnly \xE2\x96\x93\n",
      "help.txt", d);
  ASSERT_TRUE(topics);
  ASSERT_EQ(topics->size(), 2u);
  EXPECT_EQ((*topics)[0].title, "Main menu");
  EXPECT_EQ((*topics)[0].lines, (std::vector<std::string>{"First line", "", "@ at sign"}));
  EXPECT_EQ((*topics)[1].title, "");
  EXPECT_EQ((*topics)[1].lines, (std::vector<std::string>{"Only \xB2"}));  // the shade is code 178

  // The two hidden lines are the title and a blank one; a topic without a title still gets both,
  // as empty lines. A "|" line closes each topic.
  HelpFiles files = BuildHelpFiles(*topics);
  const std::string first = "Main menu\r\n\r\nFirst line\r\n\r\n@ at sign\r\n|\r\n";
  EXPECT_EQ(Text(files.text), first + "\r\n\r\nOnly \xB2\r\n|\r\n");
  // Six bytes for each of the two topics. An offset is the byte position of the topic's title
  // line, so the second equals the length of the first topic, 41, with both characters of every
  // CRLF counted.
  ASSERT_EQ(files.index.size(), 12u);
  HelpIndex index = ReadHelpIndex(Text(files.index));
  EXPECT_EQ(index[0].offset, 0);
  EXPECT_EQ(index[0].topic, 10);
  EXPECT_EQ(index[1].offset, static_cast<std::int32_t>(first.size()));
  EXPECT_EQ(index[1].topic, 20);

  // Reading the built files must strip the hidden lines again, and writing the topics back as
  // source must restore the "@@", or these round trips would differ.
  EXPECT_EQ(ReadHelpFiles(Text(files.text), Text(files.index)), *topics);
  Diagnostics again;
  EXPECT_EQ(ParseHelpSource(HelpSourceText(*topics), "help.txt", again), topics);
}

TEST(HelpSource, RefusesWhatTheViewerCannotShow) {
  const std::string longLine(70, 'x');
  std::string manyLines = "@topic 30\n";
  for (int i = 0; i < 84; ++i) manyLines += "line\n";
  struct Case {
    std::string text;
    std::string expected;
  };
  // Positions are line and column counted from 1. Problems of a whole topic, such as a repeated
  // number or too many lines, give only the line of its "@topic", and a source without topics
  // gives only the file name.
  const Case cases[] = {
      {"@topic 10\n" + std::string(69, 'x') + "\n" + longLine + "\n",
       "help.txt:3:70: line is 70 characters long; at most 69 fit the help window"},
      {"@topic 10\n|ends early\n", "help.txt:2:1: a line starting with \"|\" would end the topic"},
      {"@topic 10 |Title\nx\n", "help.txt:1:11: a title starting with \"|\" would end the topic"},
      {"@topic 10\n@note\n", "help.txt:2:1: a text line starting with \"@\" is written \"@@\""},
      {"@topic 10\nx\n@topic 10\n", "help.txt:3: topic 10 is already on line 1"},
      {"@topic ten\n", "help.txt:1:8: \"@topic\" needs a topic number 1..32767"},
      {"@topic 10\ntab\there\n", "help.txt:2:4: control character"},
      {manyLines, "help.txt:1: topic 30 has 84 lines; the help window shows at most 83"},
      {"just words\n", "help.txt: no \"@topic\" line"},
  };
  for (const Case& c : cases) {
    Diagnostics d;
    EXPECT_FALSE(ParseHelpSource(c.text, "help.txt", d)) << c.expected;
    // Exactly one problem for each case, so a fault must not set off further messages.
    ASSERT_EQ(d.problems().size(), 1u) << c.expected;
    EXPECT_EQ(d.problems().front().Text(), c.expected);
  }
}

// The shipped help holds a topic for every number the program shows, and no other.
TEST(HelpSource, ShippedTopicsAreTheProgramsTopics) {
  Diagnostics d;
  const auto topics = ParseHelpSource(SampleHelpSource(), "help.txt", d);
  ASSERT_TRUE(topics);
  EXPECT_TRUE(d.problems().empty());
  std::vector<int> numbers;
  for (const HelpTopic& topic : *topics) numbers.push_back(topic.number);
  // Vectors compare element by element, so the shipped topics must also stand in the same order as
  // kShown, with no number repeated.
  EXPECT_EQ(numbers, std::vector<int>(topic::kShown.begin(), topic::kShown.end()));
}

}  // namespace
}  // namespace gs::datatool
