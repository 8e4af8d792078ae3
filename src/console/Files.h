// Disk and file services: tests of the working folder and its files, and a small
// handle-based file API. Every operation fails quietly through its result; nothing prompts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace gs {

class Files {
 public:
  // All relative names are taken inside the working directory.
  explicit Files(std::filesystem::path workDir = ".");
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  const std::filesystem::path& workDir() const { return dir_; }

  // -1 when a file (not a directory) matches the name; "*" and "?" match as patterns.
  int FileExists(const std::string& name) const;
  // -1 when a scratch file can be created (and is removed again) in the working directory,
  // the only "drive" there is.
  int DiskWritable() const;

  // Opens an existing file for reading and writing, or for reading only (a file the
  // program never writes, which may then be read-only): its handle, or -1.
  enum class Access { ReadWrite, Read };
  int FileOpen(const std::string& name, Access access = Access::ReadWrite);
  void FileClose(int handle);
  void CloseAll();
  // Length in bytes, the position left alone; -1 on error.
  std::int64_t FileSize(int handle) const;
  // Reads count bytes at the current position; false when fewer were there (the bytes
  // read stay in dest) or count is 0.
  bool FileRead(int handle, void* dest, std::size_t count);
  bool FileSeek(int handle, std::uint32_t position);
  // One line of at most bufferLength bytes, ended by a carriage return whose following
  // byte is skipped; a trailing end-of-file mark 26 is dropped. Empty at the end.
  std::string FileReadLine(int handle, std::size_t bufferLength);

  int OpenCount() const { return static_cast<int>(open_.size()); }

 private:
  std::filesystem::path Resolve(const std::string& name) const;
  int Descriptor(int handle) const;

  std::filesystem::path dir_;
  std::map<int, int> open_;  // handle -> descriptor
  int nextHandle_ = 5;       // 0..4 are the standard devices
};

}  // namespace gs
