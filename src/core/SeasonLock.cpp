#include "core/SeasonLock.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

#include "core/RecordFile.h"

namespace gs {

namespace {

// The path of the lock file this process holds, for the signal handlers: written before
// gHeldLockPath is set, so that a handler sees a whole path or none.
char gHeldLockPathText[4096];
std::atomic<const char*> gHeldLockPath{nullptr};

constexpr std::string_view kPidWord = ", pid ";
constexpr std::size_t kMaxHolderLine = 200;
constexpr int kTakeAttempts = 20;

std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// The pid a holder line names; 0 when it names none.
long PidOf(const std::string& line) {
  const std::size_t at = line.find(kPidWord);
  if (at == std::string::npos) return 0;
  long pid = 0;
  for (std::size_t k = at + kPidWord.size();
       k < line.size() && line[k] >= '0' && line[k] <= '9' && pid < 1000000000; ++k)
    pid = pid * 10 + (line[k] - '0');
  return pid;
}

bool IsRunning(long pid) {
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The holder line of a lock file whose lock another process holds. A holder that has just
// taken the lock may not have written its line yet (the file then being empty, or holding
// the line of a holder killed outright), so a line that names no running process is read
// again for a moment before the holder is called unknown.
std::string ReadHolder(const std::filesystem::path& file) {
  using namespace std::chrono_literals;
  for (int attempt = 0; attempt < kTakeAttempts; ++attempt) {
    std::string line = ReadFileStart(file, kMaxHolderLine).value_or("");
    line.erase(line.find_last_not_of("\r\n ") + 1);
    if (IsRunning(PidOf(line))) return line;
    std::this_thread::sleep_for(5ms);
  }
  return "another program";
}

// Whether path still names the file open as fd: a holder that let go has removed it, and
// a lock taken on a removed file locks nothing that another writer would see.
bool StillNamed(int fd, const std::filesystem::path& path) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Holds back a request to end (SIGINT, SIGTERM, SIGHUP) for its lifetime: one that arrives
// while the lock is being taken or let go of is handled once the lock is recorded for the
// handlers, or no longer, so that a handler that removes the file on the way out finds it,
// and never removes the file of the next holder.
class EndsHeld {
 public:
  EndsHeld() {
    sigset_t ends;
    sigemptyset(&ends);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ends, s);
    pthread_sigmask(SIG_BLOCK, &ends, &before_);
  }
  ~EndsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndsHeld(const EndsHeld&) = delete;
  EndsHeld& operator=(const EndsHeld&) = delete;

 private:
  sigset_t before_;
};

bool WriteLine(int fd, const std::string& line) {
  if (::ftruncate(fd, 0) != 0) return false;
  return ::pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
}

}  // namespace

std::string SeasonLockHolderLine(std::string_view who) {
  return std::string(who) + std::string(kPidWord) + std::to_string(::getpid()) + ", since " +
         LocalTimeText();
}

SeasonLock SeasonLock::Take(const std::filesystem::path& folder, std::string_view who) {
  const EndsHeld held;
  return TakeNow(folder, who);
}

SeasonLock SeasonLock::TakeNow(const std::filesystem::path& folder, std::string_view who) {
  SeasonLock lock;
  lock.file_ = folder / kSeasonLockFileName;
  // Another holder may remove the file between its open here and the lock: then again.
  for (int attempt = 0; attempt < kTakeAttempts; ++attempt) {
    lock.lock_ = FileLock::Take(lock.file_, FileLock::Target::File);
    if (!lock.taken() || StillNamed(lock.lock_.fd(), lock.file_)) break;
    lock.lock_.Release();
  }
  if (lock.busy()) lock.holder_ = ReadHolder(lock.file_);
  if (!lock.taken()) return lock;
  lock.holder_ = SeasonLockHolderLine(who);
  // A lock file that cannot be written still locks; its holder is then not named.
  if (lock.lock_.writable()) WriteLine(lock.lock_.fd(), lock.holder_ + "\n");
  const std::string path = lock.file_.string();
  if (path.size() < sizeof gHeldLockPathText) {
    std::memcpy(gHeldLockPathText, path.c_str(), path.size() + 1);
    gHeldLockPath = gHeldLockPathText;
  }
  return lock;
}

SeasonLock::~SeasonLock() { Release(); }

SeasonLock::SeasonLock(SeasonLock&& other) noexcept
    : lock_(std::move(other.lock_)),
      file_(std::move(other.file_)),
      holder_(std::move(other.holder_)) {}

SeasonLock& SeasonLock::operator=(SeasonLock&& other) noexcept {
  if (this != &other) {
    Release();
    lock_ = std::move(other.lock_);
    file_ = std::move(other.file_);
    holder_ = std::move(other.holder_);
  }
  return *this;
}

void SeasonLock::Release() {
  if (!lock_.held()) return;
  const EndsHeld held;
  if (gHeldLockPath.load() && file_.string() == gHeldLockPath.load()) gHeldLockPath = nullptr;
  // Removed while still locked, so that no other writer can take it over in between.
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
  lock_.Release();
}

std::string SeasonLockRefusal(const SeasonLock& lock) {
  if (lock.busy()) return "in use by " + lock.holder();
  return std::string("the lock file ") + kSeasonLockFileName + " cannot be taken";
}

void RemoveHeldSeasonLockFile() noexcept {
  if (const char* path = gHeldLockPath.load()) ::unlink(path);
}

}  // namespace gs
