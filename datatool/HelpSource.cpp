/*
 * Converts help topics between the editable source text, topics in memory, and the stored text
 * with its index. Parsing goes on after a bad line, so that one run can report many problems, but
 * yields topics only when it added no error. Building and writing the source check nothing, so
 * they rely on topics that keep the parser's limits.
 */
#include "datatool/HelpSource.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/Cp437.h"
#include "core/Csv.h"
#include "core/RecordFile.h"

namespace gs::datatool {

namespace {

constexpr std::string_view kTopicHeader = "@topic";

// Splits at LF and drops one CR before it. "a\r\n\nb" gives "a", "" and "b", and a newline at the
// very end adds no further empty line. The views point into text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// The word must end the line or be followed by a space, so "@topics 5" is no header and is later
// refused as a text line with a single "@".
bool IsTopicHeader(std::string_view line) {
  return line.substr(0, kTopicHeader.size()) == kTopicHeader &&
         (line.size() == kTopicHeader.size() || line[kTopicHeader.size()] == ' ');
}

void DropTrailingEmptyLines(HelpTopic& topic) {
  while (!topic.lines.empty() && topic.lines.back().empty()) topic.lines.pop_back();
}

}  // namespace

std::optional<std::vector<HelpTopic>> ParseHelpSource(std::string_view text,
                                                      const std::string& fileName,
                                                      Diagnostics& diagnostics) {
  // Errors that earlier work left in the same diagnostics do not fail this parse; only a rise
  // above this count does.
  const int errors = diagnostics.ErrorCount();
  std::vector<HelpTopic> topics;
  std::map<int, int> topicLines;  // topic number -> its header line
  std::vector<std::string_view> lines = SplitLines(text);
  // The width is checked after the mapping to CP437, so a character of several UTF-8 bytes counts
  // as the one byte it is stored as. A mapped line of 70 is refused, with the error at column 70.
  auto mapLine = [&](std::string_view utf8, int line) -> std::optional<std::string> {
    Cp437Text mapped = SourceUtf8ToCp437(utf8);
    if (!mapped.ok()) {
      diagnostics.Error(fileName, line, mapped.badColumn, mapped.problem);
      return std::nullopt;
    }
    if (mapped.text.size() > kHelpLineWidth) {
      diagnostics.Error(fileName, line, static_cast<int>(kHelpLineWidth) + 1,
                        "line is " + std::to_string(mapped.text.size()) +
                            " characters long; at most " + std::to_string(kHelpLineWidth) +
                            " fit the help window");
      return std::nullopt;
    }
    return mapped.text;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    std::string_view source = lines[i];
    if (IsTopicHeader(source)) {
      if (!topics.empty()) DropTrailingEmptyLines(topics.back());
      // The min keeps the start within the line: a bare "@topic" has 6 characters, and substr from
      // 7 would throw. "@topic 12 Odds" gives the number "12" and the title "Odds"; without a
      // second space the title is empty.
      std::string_view rest = source.substr(std::min(source.size(), kTopicHeader.size() + 1));
      std::string_view number = rest.substr(0, rest.find(' '));
      std::string_view title =
          number.size() < rest.size() ? rest.substr(number.size() + 1) : std::string_view{};
      std::optional<long> value = ParseInteger(number);
      HelpTopic topic;
      topic.line = line;
      // The index stores the number in 16 bits, hence the upper limit. The range is tested before
      // the number enters the map, so a refused number cannot clash with a later topic.
      if (!value || *value < 1 || *value > INT16_MAX) {
        diagnostics.Error(fileName, line, static_cast<int>(kTopicHeader.size()) + 2,
                          "\"@topic\" needs a topic number 1..32767");
      } else if (auto [it, added] = topicLines.emplace(static_cast<int>(*value), line); !added) {
        diagnostics.Error(fileName, line, 0,
                          "topic " + std::to_string(*value) + " is already on line " +
                              std::to_string(it->second));
      } else {
        topic.number = static_cast<int>(*value);
      }
      if (!title.empty() && title.front() == '|') {
        // The title is the topic's first stored line; the viewer would end the topic there.
        diagnostics.Error(fileName, line, static_cast<int>(source.size() - title.size()) + 1,
                          "a title starting with \"|\" would end the topic");
      } else if (auto mapped = mapLine(title, line)) {
        topic.title = *mapped;
      }
      // A topic with a refused number is added too, still holding its header line, so that the
      // lines after it are checked as its own and not counted to the topic before. The error
      // reported above keeps the list from being returned.
      topics.push_back(std::move(topic));
      continue;
    }
    if (topics.empty()) continue;  // comments before the first topic
    // "@@home" stands for the text "@home". The header test has already run on the unshortened
    // line, so "@@topic 5" is text and starts no topic.
    if (source.substr(0, 2) == "@@") source.remove_prefix(1);
    else if (!source.empty() && source.front() == '@') {
      diagnostics.Error(fileName, line, 1, "a text line starting with \"@\" is written \"@@\"");
      continue;
    }
    if (!source.empty() && source.front() == '|') {
      diagnostics.Error(fileName, line, 1, "a line starting with \"|\" would end the topic");
      continue;
    }
    if (auto mapped = mapLine(source, line)) topics.back().lines.push_back(*mapped);
  }
  // The last topic has no following header to trim it. This must come before the count below, or
  // empty lines at the end would count towards the limit.
  if (!topics.empty()) DropTrailingEmptyLines(topics.back());
  for (const HelpTopic& topic : topics) {
    if (static_cast<int>(topic.lines.size()) > kHelpShownLines) {
      diagnostics.Error(
          fileName, topic.line, 0,
          "topic " + std::to_string(topic.number) + " has " + std::to_string(topic.lines.size()) +
              " lines; the help window shows at most " + std::to_string(kHelpShownLines));
    }
  }
  if (topics.empty()) diagnostics.Error(fileName, 0, 0, "no \"@topic\" line");
  if (diagnostics.ErrorCount() > errors) return std::nullopt;
  return topics;
}

std::optional<std::vector<HelpTopic>> ReadHelpSource(const std::filesystem::path& path,
                                                     Diagnostics& diagnostics) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    diagnostics.Error(path.filename().string(), 0, 0,
                      "cannot be read in " + path.parent_path().string());
    return std::nullopt;
  }
  return ParseHelpSource(*text, path.filename().string(), diagnostics);
}

// Writes what ParseHelpSource reads back: the "#" lines stand before the first topic and are
// passed over as comments, the empty line before each header is trimmed from the topic above, and
// a leading "@" is doubled.
std::string HelpSourceText(const std::vector<HelpTopic>& topics) {
  std::string text =
      "# Help topics of Gridsage. \"@topic N title\" starts topic N; the lines after it are\n"
      "# its text (at most 69 characters a line). The title is never shown.\n";
  for (const HelpTopic& topic : topics) {
    text += "\n@topic " + std::to_string(topic.number);
    if (!topic.title.empty()) text += " " + Cp437ToSourceUtf8(topic.title);
    text += "\n";
    for (const std::string& line : topic.lines) {
      text += (!line.empty() && line.front() == '@' ? "@" : "") + Cp437ToSourceUtf8(line) + "\n";
    }
  }
  return text;
}

HelpFiles BuildHelpFiles(const std::vector<HelpTopic>& topics) {
  HelpFiles files;
  auto appendLine = [&](std::string_view line) {
    files.text.insert(files.text.end(), line.begin(), line.end());
    files.text.push_back('\r');
    files.text.push_back('\n');
  };
  for (const HelpTopic& topic : topics) {
    // The offset is taken before the title is appended, so it points at the title line. A first
    // topic with the title "Odds" and the one line "Hi" takes 6 + 2 + 4 + 3 = 15 bytes with its
    // line ends, so the second topic starts at 15.
    const auto record = HelpIndexRecordBytes(
        {static_cast<std::int32_t>(files.text.size()), static_cast<std::int16_t>(topic.number)});
    files.index.insert(files.index.end(), record.begin(), record.end());
    appendLine(topic.title);
    appendLine("");
    for (const std::string& line : topic.lines) appendLine(line);
    appendLine("|");
  }
  return files;
}

std::vector<HelpTopic> ReadHelpFiles(std::string_view text, std::string_view index) {
  std::vector<HelpTopic> topics;
  std::set<int> read;
  for (const HelpIndexRecord& entry : ReadHelpIndex(index)) {
    // A number already in the set makes the insert fail, which drops the later record and keeps
    // the first.
    if (!IsShownHelpTopic(entry.topic) || !read.insert(entry.topic).second) continue;
    StoredTopic stored = ReadStoredTopic(text, entry.offset);
    HelpTopic topic;
    topic.number = entry.topic;
    if (!stored.lines.empty()) topic.title = stored.lines.front();
    // The first two stored lines are the title and the empty line after it. The size test keeps
    // begin() + 2 in range for a topic cut short.
    if (stored.lines.size() > 2) topic.lines.assign(stored.lines.begin() + 2, stored.lines.end());
    DropTrailingEmptyLines(topic);
    topics.push_back(std::move(topic));
  }
  return topics;
}

}  // namespace gs::datatool
