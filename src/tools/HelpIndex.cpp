#include "tools/HelpIndex.h"

#include <algorithm>

#include "core/RecordFile.h"
#include "core/SeasonFiles.h"

namespace gs {

HelpIndex LoadHelpIndex(Files& files) {
  HelpIndex index;
  int handle = files.FileOpen(kHelpIndexFileName, Files::Access::Read);
  std::int64_t size = files.FileSize(handle);
  if (size > 0) {
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(size) / kHelpIndexRecordBytes,
                                         kHelpIndexMaxRecords);
    std::vector<unsigned char> bytes(n * kHelpIndexRecordBytes);
    if (n > 0) files.FileRead(handle, bytes.data(), bytes.size());
    index.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
      const unsigned char* p = bytes.data() + k * kHelpIndexRecordBytes;
      index.push_back({GetInt32(p), GetInt16(p + 4)});
    }
  }
  files.FileClose(handle);
  return index;
}

std::optional<std::int32_t> FindHelpTopic(const HelpIndex& index, int topic) {
  for (const HelpIndexRecord& record : index)
    if (record.topic == topic) return record.offset;
  return std::nullopt;
}

}  // namespace gs
