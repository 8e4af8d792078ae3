// One writer per season folder. The program and every data tool command that writes take
// this lock, a flock(2) on the folder's lock file GSG.LCK, for as long as they may write.
// While it is held the file names its holder in one line ("gridsage-data import results,
// pid 4242, since 2027-01-02 04:36:24"), which a second writer is told. The kernel drops
// the lock whenever its holder ends (kill -9 included); the holder removes the file as it
// lets go, also when it ends by a signal it catches, so a GSG.LCK is left behind only by a
// holder killed outright, and then names a process that no longer runs: the next writer
// takes it over.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileLock.h"

namespace gs {

inline constexpr const char* kSeasonLockFileName = "GSG.LCK";

class SeasonLock {
 public:
  // Takes the lock of folder for who ("gridsage", "gridsage-data import results") without
  // waiting.
  static SeasonLock Take(const std::filesystem::path& folder, std::string_view who);

  SeasonLock() = default;
  ~SeasonLock();
  SeasonLock(SeasonLock&& other) noexcept;
  SeasonLock& operator=(SeasonLock&& other) noexcept;
  SeasonLock(const SeasonLock&) = delete;
  SeasonLock& operator=(const SeasonLock&) = delete;

  bool taken() const { return lock_.held(); }
  // Another process holds the lock; holder() names it.
  bool busy() const { return lock_.outcome() == FileLock::Outcome::Busy; }
  const std::string& holder() const { return holder_; }
  // Removes the lock file and lets go of the lock.
  void Release();

 private:
  static SeasonLock TakeNow(const std::filesystem::path& folder, std::string_view who);

  FileLock lock_;
  std::filesystem::path file_;
  std::string holder_;
};

// The holder line of a lock held by this process: "<who>, pid <pid>, since <local time>".
std::string SeasonLockHolderLine(std::string_view who);

// Why a writer could not take a lock, for a line about its folder: "in use by <holder>",
// or that the lock file cannot be taken.
std::string SeasonLockRefusal(const SeasonLock& lock);

// Removes the lock file of the season lock this process holds, if any. Safe in a signal
// handler: for a process that ends by a signal it has caught.
void RemoveHeldSeasonLockFile() noexcept;

}  // namespace gs
