#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/HelpFiles.h"

namespace gs {
namespace {

TEST(HelpFiles, ReadsStoredTopicsTheWayTheViewerDoes) {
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

TEST(HelpFiles, IndexRecordsAreLittleEndian) {
  const HelpIndexRecord record{0x01020304, -2};
  const auto bytes = HelpIndexRecordBytes(record);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("\x04\x03\x02\x01\xFE\xFF", 6));
  const std::string two =
      std::string(bytes.begin(), bytes.end()) + std::string(bytes.begin(), bytes.end());
  const HelpIndex index = ReadHelpIndex(two);
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[1].offset, 0x01020304);
  EXPECT_EQ(index[1].topic, -2);
}

TEST(FindHelpTopicTest, TakesTheFirstMatchingRecord) {
  const HelpIndex index = {{100, 10}, {200, 20}, {300, 10}};
  EXPECT_EQ(FindHelpTopic(index, 10), 100);
  EXPECT_EQ(FindHelpTopic(index, 20), 200);
  EXPECT_EQ(FindHelpTopic(index, 30), std::nullopt);
  EXPECT_EQ(FindHelpTopic({}, 10), std::nullopt);
}

}  // namespace
}  // namespace gs
