#include <gtest/gtest.h>

#include "datatool/HelpSource.h"

namespace gs::datatool {
namespace {

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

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

  HelpFiles files = BuildHelpFiles(*topics);
  const std::string first = "Main menu\r\n\r\nFirst line\r\n\r\n@ at sign\r\n|\r\n";
  EXPECT_EQ(Text(files.text), first + "\r\n\r\nOnly \xB2\r\n|\r\n");
  ASSERT_EQ(files.index.size(), 12u);
  std::vector<HelpIndexEntry> index = ReadHelpIndex(Text(files.index));
  EXPECT_EQ(index[0].offset, 0);
  EXPECT_EQ(index[0].topic, 10);
  EXPECT_EQ(index[1].offset, static_cast<std::int32_t>(first.size()));
  EXPECT_EQ(index[1].topic, 20);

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
    ASSERT_EQ(d.problems().size(), 1u) << c.expected;
    EXPECT_EQ(d.problems().front().Text(), c.expected);
  }
}

TEST(HelpSource, ReadsStoredTopicsTheWayTheViewerDoes) {
  // A line over 512 bytes counts as two; the end-of-file mark is dropped; reading past the
  // end of the file gives empty lines up to 85 without an end.
  const std::string text = "T\r\n\r\n" + std::string(600, 'a') + "\r\nlast\x1A\r\n|\r\nnext";
  StoredTopic topic = ReadStoredTopic(text, 0);
  EXPECT_TRUE(topic.ended);
  ASSERT_EQ(topic.lines.size(), 5u);
  EXPECT_EQ(topic.lines[2], std::string(512, 'a'));
  EXPECT_EQ(topic.lines[3], std::string(88, 'a'));
  EXPECT_EQ(topic.lines[4], "last");

  StoredTopic tail = ReadStoredTopic(text, static_cast<std::int64_t>(text.size()) - 4);
  EXPECT_FALSE(tail.ended);
  ASSERT_EQ(tail.lines.size(), 85u);
  EXPECT_EQ(tail.lines[0], "next");
  EXPECT_EQ(tail.lines[84], "");
  EXPECT_EQ(ReadStoredTopic(text, 1 << 20).lines.size(), 85u);
  EXPECT_EQ(ReadStoredTopic(text, -7).lines.size(), 85u);
  EXPECT_EQ(ReadHelpIndex(std::string(13, '\0')).size(), 2u);  // the incomplete record is dropped
}

}  // namespace
}  // namespace gs::datatool
