/*
 * Reports ledger records that break the record rules, and ledgers that cannot be read or are of
 * uneven length. One template serves both ledgers, taking file name, record length and decoding
 * from the record type. A bad length or a bad record does not stop the check, whereas a failed
 * open or read ends it for that ledger only.
 */
#include "datatool/LedgerCheck.h"

#include <algorithm>
#include <vector>

#include "core/RecordFile.h"
#include "database/LedgerRules.h"

namespace gs::datatool {

namespace {

template <typename Record>
void CheckLedger(const std::filesystem::path& directory, const SeasonFacts& facts, const char* what,
                 Diagnostics& d) {
  const std::string name = Record::FileName(facts);
  const std::string length = std::to_string(Record::kLength);
  std::error_code error;
  // With the error argument a failed lookup does not throw and counts as no ledger.
  if (!std::filesystem::exists(directory / name, error)) return;
  RecordFile file;
  if (!file.Open(directory / name, RecordFile::Mode::ReadOnly)) {
    d.Error(name, 0, 0, "cannot be read in " + directory.string());
    return;
  }
  const std::int64_t size = file.Size();
  // For 22-byte records a file of 50 bytes leaves 50 % 22 = 6 bytes over; the check still goes on
  // to the records.
  if (size % static_cast<std::int64_t>(Record::kLength) != 0) {
    d.ErrorAt(name, {},
              "is " + std::to_string(size) + " bytes, not whole " + length +
                  "-byte records: the last " +
                  std::to_string(size % static_cast<std::int64_t>(Record::kLength)) +
                  " bytes are no record");
  }
  // Read a block of records at a time, so that a huge file costs no more than a block.
  constexpr std::int64_t kBlock = 4096;
  const std::int64_t count = file.RecordCount(Record::kLength);
  std::vector<unsigned char> bytes;
  for (std::int64_t first = 1; first <= count; first += kBlock) {
    // With 5000 records the blocks are 1..4096 and 4097..5000, the second with n = 5000 - 4097 + 1
    // = 904.
    const std::int64_t n = std::min(kBlock, count - first + 1);
    bytes.resize(static_cast<std::size_t>(n) * Record::kLength);
    if (!file.ReadAt((first - 1) * static_cast<std::int64_t>(Record::kLength), bytes.data(),
                     bytes.size())) {
      // The number given is the block's first record; the unreadable one may lie further on.
      d.ErrorAt(name, length + "-byte record " + std::to_string(first), "cannot be read");
      return;
    }
    for (std::int64_t k = 0; k < n; ++k) {
      const std::string fault = RecordFault(
          Record::Decode(bytes.data() + static_cast<std::size_t>(k) * Record::kLength), facts);
      if (fault.empty()) continue;
      const std::string r = std::to_string(first + k);
      d.ErrorAt(name, length + "-byte record " + r + " (" + what + " " + r + ")",
                fault + "; it is left out of the reports and their totals");
    }
  }
}

}  // namespace

void CheckLedgers(const std::filesystem::path& directory, const SeasonFacts& facts,
                  Diagnostics& diagnostics) {
  CheckLedger<PickRecord>(directory, facts, "pick", diagnostics);
  CheckLedger<BetRecord>(directory, facts, "bet", diagnostics);
}

}  // namespace gs::datatool
