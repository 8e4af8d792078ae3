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

StagedFiles::StagedFiles(std::filesystem::path directory) : directory_(std::move(directory)) {
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  std::string pattern = (directory_ / ".gridsage-data-XXXXXX").string();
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
  for (const std::string& name : names_) {
    std::error_code error;
    std::filesystem::rename(staging_ / name, directory_ / name, error);
    if (error) return false;
  }
  names_.clear();
  return true;
}

}  // namespace gs::datatool
