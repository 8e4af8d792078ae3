// What a test flushed to the disk. The test programs bring their own fsync and fdatasync,
// which stand in front of the C library's: each notes the path of the file or folder it
// flushes (while a DiskSyncs is alive) and then flushes it as the library would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gs::test {

class DiskSyncs {
 public:
  DiskSyncs();
  ~DiskSyncs();
  DiskSyncs(const DiskSyncs&) = delete;
  DiskSyncs& operator=(const DiskSyncs&) = delete;

  // The paths flushed so far, in order, each as it was named when it was flushed.
  const std::vector<std::string>& paths() const { return paths_; }
  // How many times path was flushed.
  int Count(const std::filesystem::path& path) const;
  void Clear() { paths_.clear(); }

 private:
  std::vector<std::string> paths_;
};

}  // namespace gs::test
