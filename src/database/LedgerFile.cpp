#include "database/LedgerFile.h"

namespace gs::ledger {

bool Open(RecordFile& file, const std::filesystem::path& path) {
  if (file.Open(path, RecordFile::Mode::CreateReadWrite)) return true;
  return file.Open(path, RecordFile::Mode::ReadOnly);
}

std::vector<unsigned char> ReadAll(const RecordFile& file, std::size_t length) {
  const std::int64_t count = file.RecordCount(length);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * length);
  if (!bytes.empty() && !file.ReadAt(0, bytes.data(), bytes.size())) {
    // The file shrank under us: keep the whole records that could be read.
    bytes.clear();
    std::vector<unsigned char> record(length);
    for (std::int64_t r = 1; r <= count && file.ReadRecord(r, record.data(), length); ++r)
      bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

bool Replace(RecordFile& file, std::int64_t r, const unsigned char* bytes, std::size_t length) {
  if (r < 1 || r > file.RecordCount(length)) return false;
  std::vector<unsigned char> old(length);
  if (!file.ReadRecord(r, old.data(), length)) return false;
  // Written is on the disk: a record that cannot be flushed counts as not written.
  if (file.WriteRecord(r, bytes, length) && file.Sync()) return true;
  file.WriteRecord(r, old.data(), length);  // a write that stopped part-way is undone
  return false;
}

std::int64_t Append(RecordFile& file, const unsigned char* bytes, std::size_t length) {
  const std::int64_t size = file.Size();
  if (size < 0) return 0;
  const std::int64_t r = file.RecordCount(length) + 1;
  if (file.WriteRecord(r, bytes, length, /*mayGrow=*/true) && file.Sync()) return r;
  file.Truncate(size);  // no part of a record is left behind
  return 0;
}

}  // namespace gs::ledger
