// A file of fixed-length records: record r of length L occupies bytes (r - 1) x L to
// r x L - 1. Reads past the end give zero bytes and report failure; writes are one
// positioned write of the whole record and never grow a file unless allowed. Before each
// write the file is made sure to be still the one its path names: a file replaced or
// removed since it was opened is written no more (Replaced()).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gs {

class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  enum class Mode { ReadOnly, ReadWrite, CreateReadWrite };
  bool Open(const std::filesystem::path& path, Mode mode);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Keeps a copy of the file's first `limit` bytes (all of a shorter file) in memory until
  // Close. Reads inside the copy are served from it; a write goes to the file first and,
  // once written, into the copy, so the copy never differs from what the file holds through
  // this object. false (and no copy) when the file cannot be read.
  bool KeepInMemory(std::int64_t limit);

  std::int64_t Size() const;
  // Whole records of the given length in the file.
  std::int64_t RecordCount(std::size_t length) const;
  // Reads record r (1-based) into dest; bytes past the end read as zeros and give false.
  bool ReadRecord(std::int64_t r, void* dest, std::size_t length) const;
  // Writes record r; refused (false) when it would lie past the end and growing is not
  // allowed, or r < 1.
  bool WriteRecord(std::int64_t r, const void* src, std::size_t length, bool mayGrow = false);
  // Reads or writes bytes at an absolute offset, with the same rules.
  bool ReadAt(std::int64_t offset, void* dest, std::size_t length) const;
  bool WriteAt(std::int64_t offset, const void* src, std::size_t length, bool mayGrow = false);
  // Reads up to length bytes at an offset: the number read, 0 at the end, -1 on failure.
  std::int64_t ReadUpTo(std::int64_t offset, void* dest, std::size_t length) const;
  bool Truncate(std::int64_t size);
  // Flushes what was written (and the size it gave the file) to the disk: true once it
  // is there.
  bool Sync();

  // Whether the path the file was opened by now names another file or none (another
  // program renamed a new file over it, or removed it); writes are then refused, since they
  // would go into a file that no one reads any more.
  bool Replaced() const;

 private:
  int fd_ = -1;
  bool kept_ = false;
  std::string copy_;            // the file's first bytes while kept_
  std::filesystem::path path_;  // and what it was opened as, for Replaced()
  std::uint64_t device_ = 0, inode_ = 0;
};

// A test's look at every write and truncation of a record file, just before it is made: the
// kill tests end the process there, one write further each time. None in the programs.
void SetRecordWriteWatch(void (*watch)());

// Flushes a file or a folder (the names in it, after a rename) to the disk by its path.
bool SyncPath(const std::filesystem::path& path);

// The whole contents of a file; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// At most limit bytes from the start of a file, for a file whose layout has a size: a huge
// file is read only as far as its layout goes.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, std::size_t limit);

// Little-endian 16-bit integers inside a byte buffer.
inline std::int16_t GetInt16(const unsigned char* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
inline void PutInt16(unsigned char* p, int v) {
  auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  p[0] = static_cast<unsigned char>(u & 0xFF);
  p[1] = static_cast<unsigned char>(u >> 8);
}
inline std::int32_t GetInt32(const unsigned char* p) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}
inline void PutInt32(unsigned char* p, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
}

}  // namespace gs
