// The shipped help texts: data/help.txt built as the program receives it, then read back
// the way the help viewer reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "core/Diagnostics.h"
#include "datatool/HelpSource.h"

namespace gs::datatool {
namespace {

// Every topic number the program puts into its help topic.
constexpr int kTopicsShown[] = {10,  20,  30,  33,  37,  40,  50,  60,  80,  90,  100, 105,
                                106, 107, 108, 109, 110, 120, 130, 150, 160, 170, 190, 200,
                                210, 220, 223, 225, 227, 230, 240, 245, 250, 255, 260};

constexpr std::size_t kWindowWidth = 69;  // columns 6 to 74 of the help window
constexpr int kPage = 12;

struct BuiltHelp {
  std::string text;
  std::map<int, std::vector<std::int32_t>> offsets;  // topic -> its records' offsets
};

BuiltHelp BuildShippedHelp() {
  const std::filesystem::path source =
      std::filesystem::path(__FILE__).parent_path() / "../../data/help.txt";
  Diagnostics diagnostics;
  std::optional<std::vector<HelpTopic>> topics = ReadHelpSource(source, diagnostics);
  std::ostringstream problems;
  diagnostics.Print(problems);
  EXPECT_TRUE(topics.has_value()) << problems.str();
  EXPECT_EQ(problems.str(), "");
  BuiltHelp built;
  if (!topics) return built;
  HelpFiles files = BuildHelpFiles(*topics);
  built.text.assign(files.text.begin(), files.text.end());
  const std::string index(files.index.begin(), files.index.end());
  for (const HelpIndexRecord& entry : ReadHelpIndex(index))
    built.offsets[entry.topic].push_back(entry.offset);
  return built;
}

// The last line number the viewer can bring on screen for a topic whose "|" line is m:
// PgDn moves on by a page while k + 16 < m, and a page shows lines k + 3 to k + 14.
int LastReachableLine(int m) {
  int k = 0;
  while (k + 16 < m) k += kPage;
  return k + 14;
}

TEST(HelpTexts, EveryTopicTheProgramShowsHasOneRecord) {
  const BuiltHelp help = BuildShippedHelp();
  for (int topic : kTopicsShown) {
    SCOPED_TRACE(topic);
    auto it = help.offsets.find(topic);
    ASSERT_NE(it, help.offsets.end()) << "topic " << topic << " is missing";
    EXPECT_EQ(it->second.size(), 1u);
    const StoredTopic stored = ReadStoredTopic(help.text, it->second.front());
    ASSERT_TRUE(stored.ended) << "no \"|\" line within 85 lines";
    ASSERT_GE(stored.lines.size(), 3u) << "the topic shows nothing";
    EXPECT_NE(stored.lines[2], "") << "the first shown line is empty";
  }
}

TEST(HelpTexts, EveryShownLineFitsTheWindow) {
  const BuiltHelp help = BuildShippedHelp();
  ASSERT_FALSE(help.offsets.empty());
  for (const auto& [topic, offsets] : help.offsets) {
    const StoredTopic stored = ReadStoredTopic(help.text, offsets.front());
    for (std::size_t n = 2; n < stored.lines.size(); ++n) {
      EXPECT_LE(stored.lines[n].size(), kWindowWidth)
          << "topic " << topic << ", line " << n + 1 << ": \"" << stored.lines[n] << "\"";
    }
  }
}

TEST(HelpTexts, PagingReachesEveryLine) {
  // A topic of 12k + 1 shown lines would hide its last line: the viewer offers no page
  // for a single line left over.
  EXPECT_EQ(LastReachableLine(16), 14);  // 13 shown lines: line 15 out of reach
  EXPECT_EQ(LastReachableLine(17), 26);
  const BuiltHelp help = BuildShippedHelp();
  ASSERT_FALSE(help.offsets.empty());
  for (const auto& [topic, offsets] : help.offsets) {
    const StoredTopic stored = ReadStoredTopic(help.text, offsets.front());
    const int m = static_cast<int>(stored.lines.size()) + 1;
    EXPECT_LE(m - 1, LastReachableLine(m))
        << "topic " << topic << " has " << m - 3 << " shown lines";
  }
}

}  // namespace
}  // namespace gs::datatool
