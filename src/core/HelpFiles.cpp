/*
 * Decodes and encodes the fixed-size index records and cuts one topic's lines out of the help
 * text. FindHelpTopic turns a topic number into an offset using the result of ReadHelpIndex, and
 * ReadStoredTopic reads from such an offset.
 */
#include "core/HelpFiles.h"

#include <algorithm>

#include "core/RecordFile.h"

namespace gs {

HelpIndex ReadHelpIndex(std::string_view bytes) {
  HelpIndex index;
  index.reserve(bytes.size() / kHelpIndexRecordBytes);
  for (std::size_t at = 0; at + kHelpIndexRecordBytes <= bytes.size();
       at += kHelpIndexRecordBytes) {
    const auto* record = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    index.push_back({GetInt32(record), GetInt16(record + 4)});
  }
  return index;
}

std::array<unsigned char, kHelpIndexRecordBytes> HelpIndexRecordBytes(
    const HelpIndexRecord& record) {
  std::array<unsigned char, kHelpIndexRecordBytes> bytes{};
  PutInt32(bytes.data(), record.offset);
  PutInt16(bytes.data() + 4, record.topic);
  return bytes;
}

std::optional<std::int32_t> FindHelpTopic(const HelpIndex& index, int topic) {
  for (const HelpIndexRecord& record : index)
    if (record.topic == topic) return record.offset;
  return std::nullopt;
}

StoredTopic ReadStoredTopic(std::string_view text, std::int64_t offset) {
  StoredTopic topic;
  // A negative offset is moved to the end of the text, as is one beyond it, so substr cannot throw
  // and each line reads as empty.
  std::size_t at = offset < 0 ? text.size()
                              : static_cast<std::size_t>(std::min<std::int64_t>(
                                    offset, static_cast<std::int64_t>(text.size())));
  for (int n = 0; n < kHelpLinesRead; ++n) {
    std::string_view rest = text.substr(at);
    // Without a carriage return find gives npos and one of the other limits wins. A 600-byte line
    // becomes two entries, of 512 and 88 bytes.
    std::size_t end = std::min({rest.find('\r'), rest.size(), kHelpLineBuffer});
    std::string line(rest.substr(0, end));
    at += end;
    if (at < text.size() && text[at] == '\r') at = std::min(text.size(), at + 2);
    if (!line.empty() && line.back() == '\x1A') line.pop_back();
    if (!line.empty() && line.front() == '|') {
      topic.ended = true;
      break;
    }
    topic.lines.push_back(std::move(line));
  }
  return topic;
}

}  // namespace gs
