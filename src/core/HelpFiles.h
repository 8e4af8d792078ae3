// The help text GSG.TXT and its index GSG.IDX, as the help viewer reads them and the data
// tool writes and checks them.
//
// GSG.IDX: one 6-byte record per topic: the byte offset of the topic's first line in
// GSG.TXT (signed 32-bit little-endian) and the topic number (signed 16-bit).
// GSG.TXT: a topic is read from its offset line by line, at most 85 lines, each up to a
// carriage return (whose following byte is skipped) or 512 bytes, a trailing mark 26
// dropped; a line that starts with "|" ends it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

struct HelpIndexRecord {
  std::int32_t offset = 0;
  std::int16_t topic = 0;
};

using HelpIndex = std::vector<HelpIndexRecord>;

inline constexpr std::size_t kHelpIndexRecordBytes = 6;
// What is read of GSG.IDX however long it is: one record for each 16-bit topic number (the
// first record of a topic is the one used).
inline constexpr std::size_t kHelpIndexMaxRecords = 65536;
inline constexpr std::size_t kHelpIndexMaxBytes = kHelpIndexMaxRecords * kHelpIndexRecordBytes;
inline constexpr int kHelpLinesRead = 85;
inline constexpr std::size_t kHelpLineBuffer = 512;

// The records of an index in file order; an incomplete last record is dropped.
HelpIndex ReadHelpIndex(std::string_view bytes);
std::array<unsigned char, kHelpIndexRecordBytes> HelpIndexRecordBytes(
    const HelpIndexRecord& record);
// The offset of the first record that carries the topic.
std::optional<std::int32_t> FindHelpTopic(const HelpIndex& index, int topic);

// A topic's lines as read from an offset of the help text; ended is false when no "|" line
// came within 85 lines. An offset outside the text reads as 85 empty lines.
struct StoredTopic {
  std::vector<std::string> lines;
  bool ended = false;
};
StoredTopic ReadStoredTopic(std::string_view text, std::int64_t offset);

}  // namespace gs
