// An exclusive flock(2) on a file or a folder, held until the object is destroyed or
// released. The kernel drops it whenever its process ends, kill -9 included, so a lock is
// never left behind by a holder that died. The descriptor is closed on exec, so a shell or
// printer command started by the holder does not keep the lock after the holder ends.
#pragma once

#include <filesystem>

namespace gs {

class FileLock {
 public:
  enum class Target { Folder, File };
  enum class Outcome { Taken, Busy, Failed };  // Busy: another open of the path holds it

  // Takes the lock without waiting. A File target is created when missing; one that
  // cannot be opened for writing is locked through a read-only open.
  static FileLock Take(const std::filesystem::path& path, Target target);

  FileLock() = default;
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  Outcome outcome() const { return outcome_; }
  bool held() const { return fd_ >= 0; }
  bool writable() const { return writable_; }
  int fd() const { return fd_; }
  void Release();

 private:
  int fd_ = -1;
  bool writable_ = false;
  Outcome outcome_ = Outcome::Failed;
};

}  // namespace gs
