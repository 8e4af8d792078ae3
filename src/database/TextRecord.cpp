/*
 * Reads a record, then blanks whatever part of it lies past the end of the file.
 */
#include "database/TextRecord.h"

#include <algorithm>

namespace gs {

std::string ReadTextRecord(const RecordFile& file, std::int64_t record, std::size_t length) {
  const auto size = static_cast<std::int64_t>(length);
  std::string text(length, ' ');
  file.ReadRecord(record, text.data(), length);
  // For length 14, record 2 of a 20-byte file has 20 - 14 = 6 bytes present; the other 8 become
  // blanks.
  const std::int64_t present =
      file.IsOpen() && record >= 1
          ? std::clamp<std::int64_t>(file.Size() - (record - 1) * size, 0, size)
          : 0;
  std::fill(text.begin() + present, text.end(), ' ');
  return text;
}

}  // namespace gs
