// Where each help topic starts in GSG.TXT: GSG.IDX holds 6-byte records of a signed
// 32-bit offset and a signed 16-bit topic number, little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "console/Files.h"

namespace gs {

struct HelpIndexRecord {
  std::int32_t offset = 0;
  std::int16_t topic = 0;
};

using HelpIndex = std::vector<HelpIndexRecord>;

inline constexpr std::size_t kHelpIndexRecordBytes = 6;

// Loads GSG.IDX; an unreadable file gives an empty index, and an incomplete last record
// is dropped.
HelpIndex LoadHelpIndex(Files& files);
// The offset of the first record that carries the topic.
std::optional<std::int32_t> FindHelpTopic(const HelpIndex& index, int topic);

}  // namespace gs
