/*
 * Reads and writes a regular file by position, in fixed-length records counted from 1 or at byte
 * offsets counted from 0. Open remembers the device and inode it got, and WriteAt and Truncate
 * refuse to change anything once the path names something else. After KeepInMemory, ReadAt serves
 * ranges that lie wholly in the copied start of the file from memory and takes others from the
 * file; writes go to the file first and then into the copy.
 */
#include "core/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace gs {

namespace {
// One watch for the whole process, called after the checks of WriteAt and Truncate have passed and
// just before the file is changed.
void (*gWriteWatch)() = nullptr;
void WatchWrite() {
  if (gWriteWatch) gWriteWatch();
}
}  // namespace

void SetRecordWriteWatch(void (*watch)()) { gWriteWatch = watch; }

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      kept_(std::exchange(other.kept_, false)),
      copy_(std::move(other.copy_)),
      path_(std::move(other.path_)),
      device_(other.device_),
      inode_(other.inode_) {
  // A moved-from string has unspecified contents, so it is cleared to match kept_ being false.
  other.copy_.clear();
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    kept_ = std::exchange(other.kept_, false);
    copy_ = std::move(other.copy_);
    other.copy_.clear();
    path_ = std::move(other.path_);
    device_ = other.device_;
    inode_ = other.inode_;
  }
  return *this;
}

bool RecordFile::Open(const std::filesystem::path& path, Mode mode) {
  Close();
  int flags = O_CLOEXEC;
  switch (mode) {
    case Mode::ReadOnly:
      flags |= O_RDONLY;
      break;
    case Mode::ReadWrite:
      flags |= O_RDWR;
      break;
    case Mode::CreateReadWrite:
      flags |= O_RDWR | O_CREAT;
      break;
  }
  // Without O_NONBLOCK a pipe in place of the file would hold the open until someone
  // writes to it; only a regular file is kept, and for one the flag changes nothing.
  fd_ = ::open(path.c_str(), flags | O_NONBLOCK, 0644);
  if (fd_ < 0) return false;
  struct stat st {};
  // The open descriptor is examined, not the path, so the type check and the stored identity
  // belong to the very file that was opened.
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    Close();
    return false;
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  path_ = path;
  device_ = static_cast<std::uint64_t>(st.st_dev);
  inode_ = static_cast<std::uint64_t>(st.st_ino);
  return true;
}

void RecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  kept_ = false;
  copy_.clear();
  copy_.shrink_to_fit();
}

bool RecordFile::KeepInMemory(std::int64_t limit) {
  // The old copy is switched off first, or ReadAt below would fill the new copy from it.
  kept_ = false;
  copy_.clear();
  const std::int64_t size = Size();
  if (size < 0 || limit < 0) return false;
  std::string bytes(static_cast<std::size_t>(std::min(size, limit)), '\0');
  if (!bytes.empty() && !ReadAt(0, bytes.data(), bytes.size())) return false;
  copy_ = std::move(bytes);
  kept_ = true;
  return true;
}

std::int64_t RecordFile::Size() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::int64_t RecordFile::RecordCount(std::size_t length) const {
  std::int64_t size = Size();
  if (size < 0 || length == 0) return 0;
  // An incomplete last record is not counted: 130 bytes in records of 24 give 5.
  return size / static_cast<std::int64_t>(length);
}

bool RecordFile::ReadAt(std::int64_t offset, void* dest, std::size_t length) const {
  if (kept_ && offset >= 0 &&
      offset + static_cast<std::int64_t>(length) <= static_cast<std::int64_t>(copy_.size())) {
    std::memcpy(dest, copy_.data() + offset, length);
    return true;
  }
  // Zeroed first, so that after a failure or an early end of the file the bytes not read are 0;
  // those already read stay in dest.
  std::memset(dest, 0, length);
  if (fd_ < 0 || offset < 0) return false;
  std::size_t done = 0;
  auto* out = static_cast<char*>(dest);
  while (done < length) {
    ssize_t n = ::pread(fd_, out + done, length - done,
                        static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Goes past the copy to the file and leaves the rest of dest untouched. The result is the number
// of bytes read, 0 at the end of the file and -1 on failure.
std::int64_t RecordFile::ReadUpTo(std::int64_t offset, void* dest, std::size_t length) const {
  if (fd_ < 0 || offset < 0) return -1;
  ssize_t n;
  do {
    n = ::pread(fd_, dest, length, static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  return n;
}

bool RecordFile::WriteAt(std::int64_t offset, const void* src, std::size_t length, bool mayGrow) {
  if (fd_ < 0 || offset < 0) return false;
  // With 48 bytes in the file and records of 24, record 2 ends at 48 and passes, while record 3
  // would end at 72 and is refused.
  if (!mayGrow && offset + static_cast<std::int64_t>(length) > Size()) return false;
  if (Replaced()) return false;
  WatchWrite();
  // One positioned write of the whole record.
  ssize_t n;
  do {
    n = ::pwrite(fd_, src, length, static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  // The part the file took goes into the copy, so that it holds what the file holds even
  // after a short write.
  const auto copied = static_cast<std::int64_t>(copy_.size());
  // The copy never grows here: with 600 bytes copied, 100 bytes written at 550 update its last 50,
  // and the others are read from the file.
  if (n > 0 && kept_ && offset < copied)
    std::memcpy(copy_.data() + offset, src,
                static_cast<std::size_t>(std::min<std::int64_t>(n, copied - offset)));
  return n == static_cast<ssize_t>(length);
}

bool RecordFile::ReadRecord(std::int64_t r, void* dest, std::size_t length) const {
  if (r < 1) {
    std::memset(dest, 0, length);
    return false;
  }
  return ReadAt((r - 1) * static_cast<std::int64_t>(length), dest, length);
}

bool RecordFile::WriteRecord(std::int64_t r, const void* src, std::size_t length, bool mayGrow) {
  if (r < 1) return false;
  return WriteAt((r - 1) * static_cast<std::int64_t>(length), src, length, mayGrow);
}

bool RecordFile::Truncate(std::int64_t size) {
  if (fd_ < 0 || size < 0 || Replaced()) return false;
  WatchWrite();
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) return false;
  // Bytes cut from the file must leave the copy too, or ReadAt would still return them.
  if (kept_ && size < static_cast<std::int64_t>(copy_.size()))
    copy_.resize(static_cast<std::size_t>(size));
  return true;
}

// A path that can no longer be examined, such as a deleted one, counts as replaced.
bool RecordFile::Replaced() const {
  if (fd_ < 0) return false;
  struct stat now {};
  return ::stat(path_.c_str(), &now) != 0 || static_cast<std::uint64_t>(now.st_dev) != device_ ||
         static_cast<std::uint64_t>(now.st_ino) != inode_;
}

bool RecordFile::Sync() {
  int result;
  do {
    result = fd_ >= 0 ? ::fdatasync(fd_) : -1;
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// A read-only open is enough for fsync and works on a folder too, whose sync makes a new or
// renamed entry in it durable.
bool SyncPath(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  ::close(fd);
  return result == 0;
}

// An empty file gives an empty text; nullopt means that it could not be opened or read.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, std::size_t limit) {
  RecordFile file;
  if (!file.Open(path, RecordFile::Mode::ReadOnly)) return std::nullopt;
  const std::int64_t size = file.Size();
  if (size < 0) return std::nullopt;
  std::string text(std::min(static_cast<std::size_t>(size), limit), '\0');
  if (!text.empty() && !file.ReadAt(0, text.data(), text.size())) return std::nullopt;
  return text;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  return ReadFileStart(path, std::string().max_size());
}

}  // namespace gs
