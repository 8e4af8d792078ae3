// Whole-file reads and all-or-nothing writes for the data tool. A set of output files is
// first written into a staging directory beside them. Once all of them are complete the
// staging directory is renamed to the commit directory in one step, and the files are then
// renamed into place from there. A run interrupted before that step leaves the old files
// (its staging directory is removed by the next run); one interrupted after it is finished
// by the next run, which moves the rest of the new files into place before anything else:
// either way the set ends whole, old or new, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs::datatool {

using Bytes = std::vector<unsigned char>;

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Finishes a commit into directory that an earlier run left half done and removes the
// staging directories of runs that never reached their commit. false when a file of the
// commit cannot be moved into place.
bool FinishInterruptedCommit(const std::filesystem::path& directory);

class StagedFiles {
 public:
  // Prepares to write files into directory (created when missing), finishing an earlier
  // interrupted commit first. ok() is false when no staging directory could be made there.
  explicit StagedFiles(std::filesystem::path directory);
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  bool ok() const { return !staging_.empty(); }
  const std::filesystem::path& staging() const { return staging_; }

  // Writes one file into the staging directory; false on failure.
  bool Write(const std::string& name, std::string_view contents);
  bool Write(const std::string& name, const Bytes& contents);
  // Renames every staged file into the directory and removes the staging directory.
  bool Commit();

 private:
  std::filesystem::path directory_;
  std::filesystem::path staging_;
  std::vector<std::string> names_;
};

}  // namespace gs::datatool
