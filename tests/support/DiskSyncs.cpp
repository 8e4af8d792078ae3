/*
 * Turns each flushed descriptor into a path through its /proc/self/fd link and appends it to the
 * list of the live DiskSyncs, which Count then searches.
 */
#include "support/DiskSyncs.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace gs::test {

namespace {

DiskSyncs* gLog = nullptr;
std::vector<std::string>* gPaths = nullptr;

void Note(int fd) {
  if (!gPaths) return;
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  // readlink adds no terminating null, so n sets the length; a failed lookup still leaves an empty
  // entry.
  gPaths->push_back(n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string());
}

}  // namespace

DiskSyncs::DiskSyncs() {
  gLog = this;
  gPaths = &paths_;
}

DiskSyncs::~DiskSyncs() {
  gLog = nullptr;
  gPaths = nullptr;
}

int DiskSyncs::Count(const std::filesystem::path& path) const {
  std::error_code error;
  // The kernel's link names are absolute with symlinks resolved, so path must be too before the
  // exact comparison.
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  const std::string name = (error ? path : real).string();
  return static_cast<int>(std::count(paths_.begin(), paths_.end(), name));
}

}  // namespace gs::test

extern "C" int fsync(int fd) {
  gs::test::Note(fd);
  // Calling fsync here would recurse into this function.
  return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
  gs::test::Note(fd);
  return static_cast<int>(syscall(SYS_fdatasync, fd));
}
