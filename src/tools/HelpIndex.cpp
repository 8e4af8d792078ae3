/*
 * Reads at most kHelpIndexMaxBytes of the index file and hands them to ReadHelpIndex; a size of
 * zero or less skips the read and passes an empty string.
 */
#include "tools/HelpIndex.h"

#include <algorithm>
#include <string>

#include "core/SeasonFiles.h"

namespace gs {

HelpIndex LoadHelpIndex(Files& files) {
  int handle = files.FileOpen(kHelpIndexFileName, Files::Access::Read);
  const std::int64_t size = std::min<std::int64_t>(files.FileSize(handle), kHelpIndexMaxBytes);
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size > 0) files.FileRead(handle, bytes.data(), bytes.size());
  files.FileClose(handle);
  return ReadHelpIndex(bytes);
}

}  // namespace gs
