/*
 * Gives a command about to write one of three answers: a held lock, an untaken lock for a path
 * that is no folder, or nullopt with the refusal reported.
 */
#include "datatool/SeasonWriter.h"

#include <string>

#include "analysis/WholeEntry.h"
#include "core/SeasonFind.h"

namespace gs::datatool {

std::optional<SeasonLock> LockSeasonFolder(const std::filesystem::path& folder,
                                           std::string_view command, Diagnostics& diagnostics) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return SeasonLock{};
  // Taken before the season is looked up, so that an unfinished entry is completed only while the
  // lock is held.
  SeasonLock lock = SeasonLock::Take(folder, "gridsage-data " + std::string(command));
  if (lock.taken()) {
    // A result the program entered but could not finish grading is finished first.
    if (const SeasonFound found = FindSeason(folder); found.Found())
      FinishRecordedEntries(folder, found.facts);
    return lock;
  }
  diagnostics.Error(folder.string(), 0, 0, SeasonLockRefusal(lock) + "; nothing was written");
  return std::nullopt;
}

}  // namespace gs::datatool
