#include "core/StagedFiles.h"

#include <cstdlib>
#include <sstream>

#include "core/RecordFile.h"

namespace gs {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStagingPrefix = ".gridsage-data-";
const char* const kCommitMarker = ".commit";
const char* const kRollbackMarker = ".rollback";
const char* const kBackupSuffix = ".old";

struct CommitEntry {
  std::string name;
  bool replaces = false;  // a file of that name was there before
};

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Whether renaming over path would replace a file (rather than create one or fail on a
// directory).
bool HoldsFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  return fs::exists(status) && !fs::is_directory(status);
}

bool Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool WriteFileAt(const fs::path& path, std::string_view contents) {
  RecordFile file;
  return file.Open(path, RecordFile::Mode::CreateReadWrite) && file.Truncate(0) &&
         (contents.empty() || file.WriteAt(0, contents.data(), contents.size(), true));
}

// A marker appears whole or not at all: it is written under another name and renamed, and
// is on the disk before anything is moved by it.
bool WriteMarker(const fs::path& staging, const char* name, std::string_view contents) {
  const fs::path temporary = staging / (std::string(name) + ".new");
  return WriteFileAt(temporary, contents) && SyncPath(temporary) &&
         Rename(temporary, staging / name) && SyncPath(staging);
}

std::string CommitList(const std::vector<CommitEntry>& entries) {
  std::string text;
  for (const CommitEntry& e : entries) text += (e.replaces ? "R " : "N ") + e.name + "\n";
  return text;
}

std::vector<CommitEntry> ParseCommitList(const std::string& text) {
  std::vector<CommitEntry> entries;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 2 && (line[0] == 'R' || line[0] == 'N') && line[1] == ' ')
      entries.push_back({line.substr(2), line[0] == 'R'});
  }
  return entries;
}

// Puts back every file already moved out of the staging folder: the one it replaced from
// its backup, or none where it replaced nothing. Entries still staged were never moved.
void UndoCommit(const fs::path& directory, const fs::path& staging,
                const std::vector<CommitEntry>& entries) {
  WriteMarker(staging, kRollbackMarker, {});
  for (const CommitEntry& e : entries) {
    if (Exists(staging / e.name)) continue;
    const fs::path backup = staging / (e.name + kBackupSuffix);
    if (!e.replaces) {
      std::error_code ignored;
      fs::remove(directory / e.name, ignored);
    } else if (Exists(backup)) {
      Rename(backup, directory / e.name);
    }
  }
}

// Moves every staged entry into place; false (with the moves undone) when one fails.
bool MoveIntoPlace(const fs::path& directory, const fs::path& staging,
                   const std::vector<CommitEntry>& entries) {
  for (const CommitEntry& e : entries) {
    if (Exists(staging / e.name) && !Rename(staging / e.name, directory / e.name)) {
      UndoCommit(directory, staging, entries);
      return false;
    }
  }
  return true;
}

void RecoverStaging(const fs::path& directory, const fs::path& staging) {
  // A staging folder is locked by the run that writes it for as long as that run lives.
  const FileLock lock = FileLock::Take(staging, FileLock::Target::Folder);
  if (!lock.held()) return;
  if (std::optional<std::string> list = ReadWholeFile(staging / kCommitMarker)) {
    const std::vector<CommitEntry> entries = ParseCommitList(*list);
    if (Exists(staging / kRollbackMarker)) {
      UndoCommit(directory, staging, entries);
    } else {
      MoveIntoPlace(directory, staging, entries);
    }
  }
  std::error_code ignored;
  fs::remove_all(staging, ignored);
}

}  // namespace

std::string NotARegularFile(const std::filesystem::path& path) {
  static const std::pair<fs::file_type, const char*> kKinds[] = {
      {fs::file_type::symlink, "a symbolic link"},
      {fs::file_type::directory, "a directory"},
      {fs::file_type::fifo, "a FIFO"},
      {fs::file_type::character, "a character device"},
      {fs::file_type::block, "a block device"},
      {fs::file_type::socket, "a socket"},
  };
  std::error_code error;
  const fs::file_type type = fs::symlink_status(path, error).type();
  if (type == fs::file_type::not_found || type == fs::file_type::regular) return {};
  for (const auto& [kind, text] : kKinds)
    if (kind == type) return text;
  return "not a regular file";
}

StagingInterrupts& NoStagingInterrupts() {
  static StagingInterrupts none;
  return none;
}

void RecoverStagedFiles(const std::filesystem::path& directory) {
  std::error_code error;
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    std::error_code ignored;
    if (name.starts_with(kStagingPrefix) && entry.is_directory(ignored) && !entry.is_symlink())
      left.push_back(entry.path());
  }
  for (const fs::path& staging : left) RecoverStaging(directory, staging);
}

StagedFiles::StagedFiles(std::filesystem::path directory, StagingInterrupts& interrupts)
    : interrupts_(&interrupts), directory_(std::move(directory)) {
  interrupts_->Opened();
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  RecoverStagedFiles(directory_);
  std::string pattern = (directory_ / (std::string(kStagingPrefix) + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return;
  staging_ = pattern;
  lock_ = FileLock::Take(staging_, FileLock::Target::Folder);
  EndIfInterrupted();
}

StagedFiles::~StagedFiles() {
  RemoveStaging();
  EndIfInterrupted();
  interrupts_->Closed();
}

void StagedFiles::RemoveStaging() {
  if (!staging_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(staging_, ignored);
    staging_.clear();
  }
  lock_.Release();
}

// An interrupt caught while the folder is open ends the run here, the folder removed.
void StagedFiles::EndIfInterrupted() {
  if (!interrupts_->Caught()) return;
  RemoveStaging();
  interrupts_->End();
}

bool StagedFiles::Write(const std::string& name, std::string_view contents) {
  EndIfInterrupted();
  if (staging_.empty() || !WriteFileAt(staging_ / name, contents)) return false;
  names_.push_back(name);
  return true;
}

bool StagedFiles::Write(const std::string& name, const Bytes& contents) {
  return Write(name,
               std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

bool StagedFiles::Commit() {
  EndIfInterrupted();
  if (staging_.empty()) return false;
  for (const std::string& name : names_) {
    if (!onlyRegular_) break;
    if (std::string what = NotARegularFile(directory_ / name); !what.empty()) {
      refusal_ = name + " is " + what;
      return false;
    }
  }
  // Every staged file is on the disk before the first one takes its place (a file copied
  // in and then changed in place, as an import does, is flushed once, here).
  for (const std::string& name : names_)
    if (!SyncPath(staging_ / name)) return false;
  std::vector<CommitEntry> entries;
  for (const std::string& name : names_) {
    CommitEntry entry{name, HoldsFile(directory_ / name)};
    if (entry.replaces) {
      std::error_code error;
      fs::create_hard_link(directory_ / name, staging_ / (name + kBackupSuffix), error);
      if (error) return false;
    }
    entries.push_back(entry);
  }
  // From here on the run is carried through even if interrupted: the moves take moments.
  if (!WriteMarker(staging_, kCommitMarker, CommitList(entries))) return false;
  if (!MoveIntoPlace(directory_, staging_, entries)) return false;
  names_.clear();
  // The new names, too, are on the disk before the set is reported in place.
  return SyncPath(directory_);
}

}  // namespace gs
