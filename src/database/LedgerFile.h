// PICKS96C.DAT and BETS96C.DAT: files of fixed-length records that only grow at the end or
// are rewritten record by record in place; no record is ever removed or moved.
//
// Record r (counted from 1) of length L lies at bytes (r - 1) x L .. r x L - 1. The number
// of records is the file's length divided by L; a partial record at the end is ignored
// (and overwritten by the next append). A missing file is created empty when opened.
//
// Every write is of one whole record. A write that fails reports false (or 0) and leaves
// the file as it was: an append that stops part-way is cut back off, a rewrite that stops
// part-way gets the old record back, so no reader ever sees half a record. A write that
// reports success has been flushed to the disk.
//
//   PicksFile picks;
//   picks.OpenIn(directory);                       // creates PICKS96C.DAT when missing
//   for (const PickRecord& p : picks.ReadAll()) ...  // record r is element r - 1
//   picks.Replace(3, pick);                        // rewrite record 3 in place
//   std::int64_t r = picks.Append(pick);           // its record number; 0: not written
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/RecordFile.h"
#include "core/SeasonFacts.h"
#include "database/BetRecord.h"
#include "database/PickRecord.h"

namespace gs {

// The byte-level operations behind LedgerFile, one record length at a time.
namespace ledger {
// Opens for reading and writing, creating the file when missing; when it cannot be written
// it is opened for reading only (every write then fails).
bool Open(RecordFile& file, const std::filesystem::path& path);
// All whole records' bytes, in one read.
std::vector<unsigned char> ReadAll(const RecordFile& file, std::size_t length);
bool Replace(RecordFile& file, std::int64_t r, const unsigned char* bytes, std::size_t length);
std::int64_t Append(RecordFile& file, const unsigned char* bytes, std::size_t length);
}  // namespace ledger

template <typename Record>
class LedgerFile {
 public:
  static constexpr std::size_t kLength = Record::kLength;

  // Opens the file at path (see ledger::Open); false when it can be neither created nor
  // read. A file that is not open has no records and refuses every write.
  bool Open(const std::filesystem::path& path) {
    name_ = path.filename().string();
    return ledger::Open(file_, path);
  }
  // The name of the file last opened (for the message of a failed write).
  const std::string& FileName() const { return name_; }
  // Opens the record type's own file of the season (PICKS96C.DAT, BETS96C.DAT for 1996)
  // in a directory.
  bool OpenIn(const std::filesystem::path& directory, const SeasonFacts& facts = Season1996()) {
    return Open(directory / Record::FileName(facts));
  }
  void Close() { file_.Close(); }
  bool IsOpen() const { return file_.IsOpen(); }
  // Whether the file is no longer the one its name gives (see RecordFile::Replaced).
  bool Replaced() const { return file_.Replaced(); }

  // The number of whole records.
  std::int64_t Count() const { return file_.RecordCount(kLength); }

  // Record r (1..Count); none outside that range or when it cannot be read.
  std::optional<Record> Read(std::int64_t r) const {
    unsigned char bytes[kLength];
    if (r < 1 || r > Count() || !file_.ReadRecord(r, bytes, kLength)) return std::nullopt;
    return Record::Decode(bytes);
  }

  // Every whole record; record r is element r - 1.
  std::vector<Record> ReadAll() const {
    const std::vector<unsigned char> bytes = ledger::ReadAll(file_, kLength);
    std::vector<Record> records;
    records.reserve(bytes.size() / kLength);
    for (std::size_t at = 0; at + kLength <= bytes.size(); at += kLength)
      records.push_back(Record::Decode(bytes.data() + at));
    return records;
  }

  // Rewrites record r (1..Count) whole. false when r is outside the file or the write
  // failed; the record then keeps its old bytes.
  bool Replace(std::int64_t r, const Record& record) {
    unsigned char bytes[kLength];
    record.Encode(bytes);
    return ledger::Replace(file_, r, bytes, kLength);
  }

  // Writes the record after the last whole one and gives its number (Count() + 1 before
  // the call); 0 when the write failed, the file then being as it was.
  std::int64_t Append(const Record& record) {
    unsigned char bytes[kLength];
    record.Encode(bytes);
    return ledger::Append(file_, bytes, kLength);
  }

 private:
  RecordFile file_;
  std::string name_;
};

using PicksFile = LedgerFile<PickRecord>;
using BetsFile = LedgerFile<BetRecord>;

}  // namespace gs
