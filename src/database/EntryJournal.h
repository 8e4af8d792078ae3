// GSG.JNL: the entries of results whose grading may not be finished. Data entry writes a
// result and then grades the week's bets and picks from it, a run of writes that a kill
// could cut anywhere; so the entry is first recorded here (and flushed to disk), and the
// record is removed only once the game and its grading are all written. Whoever next writes
// into the season folder enters every recorded result again first; entering a result is
// the same whether done once or again, so the season ends with all of the entry or, when
// even its record was not complete, none of it.
//
// Each record is 24 bytes, twelve little-endian 16-bit words: 'G' 'J' (one word), the
// game's slot in SCHED96C.DAT, the team whose copy it is, the team's own points, rushing
// yards, passing yards and turnovers, the opponent's four figures, and a check word (the
// sum of the eleven words before it). A record cut short or failing its check ends the
// journal: it was being written when the run stopped, and nothing of its entry was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "database/GameRecord.h"

namespace gs {

inline constexpr const char* kEntryJournalFileName = "GSG.JNL";
inline constexpr std::size_t kJournalRecordLength = 24;

struct JournalEntry {
  int slot = 0;
  int team = 0;
  StatBlock own;
  StatBlock opponent;

  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// The sound records of the folder's journal, oldest first; none when there is no journal.
std::vector<JournalEntry> ReadEntryJournal(const std::filesystem::path& folder);

// Records an entry after those there and flushes the journal to disk; the number of
// records before it (to cut the journal back to), or none when it could not be recorded.
std::optional<std::int64_t> RecordEntry(const std::filesystem::path& folder,
                                        const JournalEntry& entry);

// Cuts the journal back to its first `keep` records; removes it when that is none.
bool CutEntryJournal(const std::filesystem::path& folder, std::int64_t keep);

}  // namespace gs
