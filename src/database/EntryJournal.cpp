/*
 * Packs each entry into a fixed-length record of sixteen-bit words and back, and treats as the
 * journal only the unbroken run of sound records from the start of the file. RecordEntry counts
 * that run by reading it first, puts its own record right behind it and returns the count, which
 * CutEntryJournal accepts to take the entry out again. No state is kept between calls; each goes
 * back to the file.
 */
#include "database/EntryJournal.h"

#include <array>

#include "core/RecordFile.h"

namespace gs {

namespace {

constexpr int kMagic = 'G' | ('J' << 8);
constexpr std::size_t kWords = kJournalRecordLength / 2;

using Words = std::array<int, kWords>;

// Each word counts as its 16-bit pattern, so -1 adds 65535, and the sum wraps at 65536. The result
// is made signed to match the words GetInt16 yields on reading: a sum of 40000 is -25536 on both
// sides of the comparison in EntryOf.
int CheckWord(const Words& words) {
  int sum = 0;
  for (std::size_t k = 0; k + 1 < kWords; ++k) sum = (sum + (words[k] & 0xFFFF)) & 0xFFFF;
  return static_cast<std::int16_t>(sum);
}

Words WordsOf(const JournalEntry& e) {
  Words w = {kMagic,
             e.slot,
             e.team,
             e.own.points,
             e.own.rushing,
             e.own.passing,
             e.own.turnovers,
             e.opponent.points,
             e.opponent.rushing,
             e.opponent.passing,
             e.opponent.turnovers,
             0};
  w[kWords - 1] = CheckWord(w);
  return w;
}

std::optional<JournalEntry> EntryOf(const unsigned char* bytes) {
  Words w{};
  for (std::size_t k = 0; k < kWords; ++k) w[k] = GetInt16(bytes + 2 * k);
  if (w[0] != static_cast<std::int16_t>(kMagic) || w[kWords - 1] != CheckWord(w))
    return std::nullopt;
  const auto word = [&w](std::size_t k) { return static_cast<std::int16_t>(w[k]); };
  return JournalEntry{
      w[1], w[2], {word(3), word(4), word(5), word(6)}, {word(7), word(8), word(9), word(10)}};
}

}  // namespace

std::vector<JournalEntry> ReadEntryJournal(const std::filesystem::path& folder) {
  std::vector<JournalEntry> entries;
  RecordFile file;
  if (!file.Open(folder / kEntryJournalFileName, RecordFile::Mode::ReadOnly)) return entries;
  unsigned char bytes[kJournalRecordLength];
  for (std::int64_t r = 1; file.ReadRecord(r, bytes, sizeof bytes); ++r) {
    std::optional<JournalEntry> entry = EntryOf(bytes);
    if (!entry) break;
    entries.push_back(*entry);
  }
  return entries;
}

std::optional<std::int64_t> RecordEntry(const std::filesystem::path& folder,
                                        const JournalEntry& entry) {
  // A torn record at the end is overwritten: the records before it are the journal.
  const auto before = static_cast<std::int64_t>(ReadEntryJournal(folder).size());
  RecordFile file;
  if (!file.Open(folder / kEntryJournalFileName, RecordFile::Mode::CreateReadWrite))
    return std::nullopt;
  unsigned char bytes[kJournalRecordLength];
  const Words words = WordsOf(entry);
  for (std::size_t k = 0; k < kWords; ++k) PutInt16(bytes + 2 * k, words[k]);
  // The cut comes first so that no torn bytes stay behind the new record. With two sound records
  // and 10 torn bytes, the file is cut to 48 bytes and the new record fills bytes 48 to 71; if
  // writing or flushing fails, it is cut to 48 again.
  if (!file.Truncate(before * static_cast<std::int64_t>(kJournalRecordLength)) ||
      !file.WriteRecord(before + 1, bytes, sizeof bytes, /*mayGrow=*/true) || !file.Sync()) {
    file.Truncate(before * static_cast<std::int64_t>(kJournalRecordLength));
    return std::nullopt;
  }
  return before;
}

bool CutEntryJournal(const std::filesystem::path& folder, std::int64_t keep) {
  const std::filesystem::path path = folder / kEntryJournalFileName;
  std::error_code error;
  // With no journal there, remove returns false but sets no error, and that counts as success.
  if (keep <= 0) return std::filesystem::remove(path, error) || !error;
  RecordFile file;
  return file.Open(path, RecordFile::Mode::ReadWrite) &&
         file.Truncate(keep * static_cast<std::int64_t>(kJournalRecordLength)) && file.Sync();
}

}  // namespace gs
