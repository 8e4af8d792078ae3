/*
 * Take makes one non-blocking attempt and passes the descriptor on in the returned object, which
 * then owns the lock through fd_. A move leaves -1 behind, so Release does nothing on the emptied
 * object. Release leaves outcome_ as it was, so held() tells whether the lock is still there.
 */
#include "core/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace gs {

FileLock FileLock::Take(const std::filesystem::path& path, Target target) {
  FileLock lock;
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
  const int base = O_CLOEXEC | O_NOFOLLOW;
  int fd = -1;
  if (target == Target::Folder) {
    fd = ::open(path.c_str(), base | O_RDONLY | O_DIRECTORY);
  } else {
    fd = ::open(path.c_str(), base | O_RDWR | O_CREAT, 0644);
    lock.writable_ = fd >= 0;
    if (fd < 0) fd = ::open(path.c_str(), base | O_RDONLY);
  }
  if (fd < 0) return lock;
  int status;
  do {
    status = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (status != 0 && errno == EINTR);
  if (status != 0) {
    // errno is read before close can change it.
    lock.outcome_ = errno == EWOULDBLOCK ? Outcome::Busy : Outcome::Failed;
    ::close(fd);
    lock.writable_ = false;
    return lock;
  }
  lock.fd_ = fd;
  lock.outcome_ = Outcome::Taken;
  return lock;
}

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      writable_(std::exchange(other.writable_, false)),
      outcome_(other.outcome_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    writable_ = std::exchange(other.writable_, false);
    outcome_ = other.outcome_;
  }
  return *this;
}

void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor of the open drops the lock
  fd_ = -1;
  writable_ = false;
}

}  // namespace gs
