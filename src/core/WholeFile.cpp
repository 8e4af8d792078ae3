#include "core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/RecordFile.h"

namespace gs {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal before any byte was written is no failure; a partial write continues with the
    // remainder.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view contents) {
  // A file that the user made read-only keeps its contents: the rename below would
  // otherwise replace it regardless.
  mode_t mode = 0644;
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    const int probe = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (probe < 0) return false;
    ::close(probe);
    mode = old.st_mode & 07777;
  }
  std::string temporary = path.string() + ".new-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // The folder is flushed too, so that the new name is on the disk with the contents.
  if (written && closed && ::rename(temporary.c_str(), path.c_str()) == 0)
    return SyncPath(path.parent_path().empty() ? "." : path.parent_path());
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace gs
