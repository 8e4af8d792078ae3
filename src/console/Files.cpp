/*
 * Gives out small integer handles for POSIX file descriptors and runs existence, size, read and
 * seek calls through them, with relative names taken inside one folder. Names are checked and
 * resolved before a file is opened; later calls look the handle up, and an unknown one gives the
 * failure result. Each descriptor has a single position, which FileRead, FileReadLine and FileSeek
 * all move.
 */
#include "console/Files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace gs {

namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr int kFirstHandle = 5;  // 0..4 are the standard devices
constexpr int kLastHandle = 32767;
const char* const kScratchName = "LIKE-WOW.MAN";

bool ValidName(const std::string& name) {
  // An embedded null is refused because c_str() would end the name there and reach a different
  // file.
  return !name.empty() && name.size() <= kMaxNameLength && name.find('\0') == std::string::npos;
}

bool IsPattern(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool IsRegularFile(const std::filesystem::path& p) {
  // With an error code, a missing or unreachable path gives false instead of an exception.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

Files::Files(std::filesystem::path workDir) : dir_(std::move(workDir)) {}

// Closes whatever the caller left open.
Files::~Files() { CloseAll(); }

std::filesystem::path Files::Resolve(const std::string& name) const {
  std::filesystem::path p(name);
  return p.is_absolute() ? p : dir_ / p;
}

int Files::Descriptor(int handle) const {
  auto it = open_.find(handle);
  return it == open_.end() ? -1 : it->second;
}

int Files::FileExists(const std::string& name) const {
  if (!ValidName(name)) return 0;
  std::filesystem::path full = Resolve(name);
  // Only the last part of the path can be a pattern; wildcards in a folder name are taken
  // literally.
  if (!IsPattern(full.filename().string())) return IsRegularFile(full) ? -1 : 0;
  std::error_code ec;
  const std::string pattern = full.filename().string();
  // A folder that cannot be opened gives an empty loop and so the result 0.
  for (const auto& entry : std::filesystem::directory_iterator(full.parent_path(), ec)) {
    if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0 &&
        IsRegularFile(entry.path()))
      return -1;
  }
  return 0;
}

int Files::DiskWritable() const {
  // The scratch file is created only when no file of that name exists, so an existing
  // one is never touched; otherwise a uniquely named scratch file tests the directory.
  std::filesystem::path scratch = dir_ / kScratchName;
  int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    // Failing to remove the scratch file also counts as not writable.
    return ::unlink(scratch.c_str()) == 0 ? -1 : 0;
  }
  // Only a name already in use leads to the second try; any other error settles the answer.
  if (errno != EEXIST) return 0;
  std::string templ = (dir_ / "LIKE-WOW.XXXXXX").string();
  // mkstemp writes the chosen name over the X's, so it needs a changeable, null-terminated buffer,
  // which unlink then uses.
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  fd = ::mkstemp(buf.data());
  if (fd < 0) return 0;
  ::close(fd);
  return ::unlink(buf.data()) == 0 ? -1 : 0;
}

int Files::FileOpen(const std::string& name, Access access) {
  if (!ValidName(name) || IsPattern(name)) return -1;
  std::filesystem::path full = Resolve(name);
  if (!IsRegularFile(full)) return -1;
  // The next handle number that no open file holds; the numbers wrap at 32767.
  int handle = -1;
  // The count limits the search to one round of the 32763 numbers. Since nextHandle_ moves on,
  // closing handle 5 does not make the next open return 5 while higher numbers are free.
  for (int tries = kFirstHandle; tries <= kLastHandle && handle < 0; ++tries) {
    if (!open_.contains(nextHandle_)) handle = nextHandle_;
    nextHandle_ = nextHandle_ == kLastHandle ? kFirstHandle : nextHandle_ + 1;
  }
  if (handle < 0) return -1;
  int fd = ::open(full.c_str(), (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return -1;
  // Recorded only after the open succeeds, so a failed open leaves no entry.
  open_[handle] = fd;
  return handle;
}

void Files::FileClose(int handle) {
  // The standard devices cannot be closed, and closing a handle twice does nothing the second
  // time.
  if (handle <= 4) return;
  auto it = open_.find(handle);
  if (it == open_.end()) return;
  ::close(it->second);
  open_.erase(it);
}

void Files::CloseAll() {
  for (auto& [handle, fd] : open_) ::close(fd);
  open_.clear();
}

std::int64_t Files::FileSize(int handle) const {
  int fd = Descriptor(handle);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool Files::FileRead(int handle, void* dest, std::size_t count) {
  int fd = Descriptor(handle);
  if (fd < 0 || count == 0) return false;
  auto* out = static_cast<char*>(dest);
  std::size_t done = 0;
  while (done < count) {
    // read may deliver less than asked, so the loop goes on until count is reached; a signal
    // interruption is retried, and 0 means end of file.
    ssize_t n = ::read(fd, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool Files::FileSeek(int handle, std::uint32_t position) {
  if (handle == 0) return false;
  int fd = Descriptor(handle);
  // Seeking past the end succeeds, and a following FileRead then returns false.
  return fd >= 0 && ::lseek(fd, static_cast<off_t>(position), SEEK_SET) >= 0;
}

std::string Files::FileReadLine(int handle, std::size_t bufferLength) {
  int fd = Descriptor(handle);
  if (fd < 0 || bufferLength == 0) return {};
  // The block read usually runs past the line, so the start is kept for seeking back. From
  // position 100 with a carriage return at offset 12, the line has 12 bytes and the next begins at
  // 114.
  off_t start = ::lseek(fd, 0, SEEK_CUR);
  if (start < 0) return {};
  std::string buf(bufferLength, '\0');
  ssize_t got = 0;
  while (static_cast<std::size_t>(got) < bufferLength) {
    ssize_t n = ::read(fd, buf.data() + got, bufferLength - static_cast<std::size_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  if (got <= 0) return {};
  buf.resize(static_cast<std::size_t>(got));
  std::string line;
  std::size_t cr = buf.find('\r');
  if (cr != std::string::npos) {
    line = buf.substr(0, cr);
    ::lseek(fd, start + static_cast<off_t>(cr) + 2, SEEK_SET);
  } else {
    // Without a carriage return the whole block is the line, and a longer line continues in the
    // next call.
    line = buf;
  }
  // A blank line also comes back empty, so an empty result alone does not prove the end of the
  // file.
  if (!line.empty() && static_cast<unsigned char>(line.back()) == 26) line.pop_back();
  return line;
}

}  // namespace gs
