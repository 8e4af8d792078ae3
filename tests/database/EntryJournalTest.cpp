/*
 * Journal records are written, read back, cut off and damaged here, with a fresh temporary folder
 * for each journal. An append reports the record's zero-based position, and reading returns the
 * entries from the start up to the first record that does not hold. That stopping point also
 * decides where the next append goes, so a damaged tail is replaced rather than kept.
 */
#include <gtest/gtest.h>

#include "database/EntryJournal.h"
#include "support/Screen.h"

namespace gs {
namespace {

using test::ReadFile;
using test::TempDir;

const JournalEntry kFirst{12, 1, {24, 120, 200, 1}, {17, 180, 150, 2}};
// The negative figure and both 16-bit limits, 32767 and -32768, come back equal only if the record
// keeps sign and full width.
const JournalEntry kSecond{40, 80, {-3, 0, 32767, -32768}, {0, 0, 0, 0}};

TEST(EntryJournal, RecordsAreKeptInOrderAndCutBack) {
  TempDir dir;
  EXPECT_TRUE(ReadEntryJournal(dir.path()).empty());
  EXPECT_EQ(RecordEntry(dir.path(), kFirst), std::optional<std::int64_t>(0));
  EXPECT_EQ(RecordEntry(dir.path(), kSecond), std::optional<std::int64_t>(1));
  EXPECT_EQ(ReadFile(dir / kEntryJournalFileName).size(), 2 * kJournalRecordLength);
  EXPECT_EQ(ReadEntryJournal(dir.path()), (std::vector<JournalEntry>{kFirst, kSecond}));
  ASSERT_TRUE(CutEntryJournal(dir.path(), 1));
  EXPECT_EQ(ReadEntryJournal(dir.path()), std::vector<JournalEntry>{kFirst});
  ASSERT_TRUE(CutEntryJournal(dir.path(), 0));
  EXPECT_FALSE(std::filesystem::exists(dir / kEntryJournalFileName));  // the folder as before
}

// In two of the cases the record keeps its full length, so the file size alone cannot reveal the
// damage. The append after it must report position 1, not 2.
TEST(EntryJournal, ARecordCutShortOrDamagedEndsTheJournalAndIsWrittenOver) {
  struct Case {
    const char* what;
    void (*damage)(std::string& second);
  } cases[] = {
      {"cut short", [](std::string& second) { second.resize(10); }},
      {"a figure changed", [](std::string& second) { second[7] ^= 1; }},
      {"not a record", [](std::string& second) { second[0] = 'X'; }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ASSERT_TRUE(RecordEntry(dir.path(), kFirst));
    ASSERT_TRUE(RecordEntry(dir.path(), kSecond));
    std::string bytes = ReadFile(dir / kEntryJournalFileName);
    std::string second = bytes.substr(kJournalRecordLength);
    c.damage(second);
    test::WriteFile(dir / kEntryJournalFileName, bytes.substr(0, kJournalRecordLength) + second);
    EXPECT_EQ(ReadEntryJournal(dir.path()), std::vector<JournalEntry>{kFirst}) << c.what;
    EXPECT_EQ(RecordEntry(dir.path(), kSecond), std::optional<std::int64_t>(1)) << c.what;
    EXPECT_EQ(ReadEntryJournal(dir.path()), (std::vector<JournalEntry>{kFirst, kSecond})) << c.what;
  }
}

}  // namespace
}  // namespace gs
