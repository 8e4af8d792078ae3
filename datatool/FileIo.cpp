#include "datatool/FileIo.h"

#include <cstdlib>

#include "core/RecordFile.h"

namespace gs::datatool {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  RecordFile file;
  if (!file.Open(path, RecordFile::Mode::ReadOnly)) return std::nullopt;
  const std::int64_t size = file.Size();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !file.ReadAt(0, text.data(), text.size())) return std::nullopt;
  return text;
}

namespace {

constexpr const char* kStagingPrefix = ".gridsage-data-";
constexpr const char* kCommitName = ".gridsage-data-commit";

bool MoveFilesOut(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
    std::filesystem::rename(entry.path(), to / entry.path().filename(), error);
    if (error) return false;
  }
  if (error) return false;
  std::filesystem::remove_all(from, error);
  return !error;
}

}  // namespace

bool FinishInterruptedCommit(const std::filesystem::path& directory) {
  std::error_code error;
  const std::filesystem::path commit = directory / kCommitName;
  if (std::filesystem::is_directory(commit, error) && !MoveFilesOut(commit, directory))
    return false;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    std::error_code ignored;
    if (name.rfind(kStagingPrefix, 0) == 0 && entry.is_directory(ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }
  return true;
}

StagedFiles::StagedFiles(std::filesystem::path directory) : directory_(std::move(directory)) {
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (!FinishInterruptedCommit(directory_)) return;
  std::string pattern = (directory_ / (std::string(kStagingPrefix) + "XXXXXX")).string();
  if (::mkdtemp(pattern.data())) staging_ = pattern;
}

StagedFiles::~StagedFiles() {
  if (staging_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(staging_, ignored);
}

bool StagedFiles::Write(const std::string& name, std::string_view contents) {
  if (staging_.empty()) return false;
  RecordFile file;
  const bool written =
      file.Open(staging_ / name, RecordFile::Mode::CreateReadWrite) && file.Truncate(0) &&
      (contents.empty() || file.WriteAt(0, contents.data(), contents.size(), true));
  if (written) names_.push_back(name);
  return written;
}

bool StagedFiles::Write(const std::string& name, const Bytes& contents) {
  return Write(name,
               std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

bool StagedFiles::Commit() {
  if (staging_.empty()) return false;
  // From the rename on, the new set is complete and will be put in place, by this run or
  // by the next one.
  const std::filesystem::path commit = directory_ / kCommitName;
  std::error_code error;
  std::filesystem::rename(staging_, commit, error);
  if (error) return false;
  staging_.clear();
  names_.clear();
  return MoveFilesOut(commit, directory_);
}

}  // namespace gs::datatool
