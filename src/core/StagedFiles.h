// All-or-nothing writes of a set of files. The new files are first written into a hidden
// staging folder beside them and only moved into place once all of them are complete, so
// that the folder holds either the whole old set or the whole new one:
//   1. the new files are written into the staging folder;
//   2. each file they replace gets a second name (a hard link) there, "<name>.old";
//   3. the list of names, each with whether it replaces a file, is written as ".commit";
//   4. the new files are renamed into place one by one. Should one rename fail, ".rollback"
//      is written and every file already moved is put back (or removed, where it replaced
//      nothing).
// A run that is killed leaves its staging folder behind; the next run in that folder
// removes it, after finishing step 4 when ".commit" is there, or undoing it when
// ".rollback" is there too. A staging folder still held by a running process (it keeps a
// lock on it) is left alone.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileLock.h"
#include "core/RecordFile.h"  // ReadWholeFile, ReadFileStart

namespace gs {

using Bytes = std::vector<unsigned char>;

// What a staged write does about an interrupt between its steps. The default takes none;
// the data tool notes Ctrl+C while a staging folder is open and ends once it is removed.
class StagingInterrupts {
 public:
  virtual ~StagingInterrupts() = default;
  virtual void Opened() {}  // a staging folder is being opened
  virtual void Closed() {}  // and has been removed
  virtual bool Caught() const { return false; }
  virtual void End() const {}  // ends the run by the interrupt caught
};

// The interrupts of a process that takes none.
StagingInterrupts& NoStagingInterrupts();

// Finishes or undoes what an interrupted run left in directory (see above).
void RecoverStagedFiles(const std::filesystem::path& directory);

// What stands at path when it is neither nothing nor a regular file, as "a symbolic link",
// "a FIFO", "a character device"...; empty when a rename may put a file there. A symbolic
// link counts as what it is, not as what it points to: renaming over it would replace the
// link, and writing through it would reach a file the caller never named.
std::string NotARegularFile(const std::filesystem::path& path);

class StagedFiles {
 public:
  // Prepares to write files into directory (created when missing), after recovering what
  // an earlier run left there. ok() is false when no staging folder could be made.
  explicit StagedFiles(std::filesystem::path directory,
                       StagingInterrupts& interrupts = NoStagingInterrupts());
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  bool ok() const { return !staging_.empty(); }
  const std::filesystem::path& staging() const { return staging_; }

  // Writes one file into the staging folder; false on failure.
  bool Write(const std::string& name, std::string_view contents);
  bool Write(const std::string& name, const Bytes& contents);
  // Moves every staged file into the directory, all or none; false when none was.
  bool Commit();

  // From now on Commit moves nothing when one of the names stands for anything but a
  // regular file in the directory (NotARegularFile), and refusal() says which and why.
  void ReplaceOnlyRegularFiles() { onlyRegular_ = true; }
  const std::string& refusal() const { return refusal_; }

 private:
  void RemoveStaging();
  void EndIfInterrupted();

  StagingInterrupts* interrupts_;
  std::filesystem::path directory_;
  std::filesystem::path staging_;
  FileLock lock_;
  std::vector<std::string> names_;
  bool onlyRegular_ = false;
  std::string refusal_;
};

}  // namespace gs
