// Whole-file reads and all-or-nothing writes for the data tool. A set of output files is
// first written into a staging directory beside them and only renamed into place once all
// of them are complete, so a failed run leaves no half-written file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecordFile.h"  // ReadWholeFile

namespace gs::datatool {

using Bytes = std::vector<unsigned char>;

class StagedFiles {
 public:
  // Prepares to write files into directory (created when missing). ok() is false when no
  // staging directory could be made there.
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
