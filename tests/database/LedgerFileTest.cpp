/*
 * Bets files are opened in a temporary folder, appended to and rewritten, and their bytes compared
 * with encoded records laid end to end. Records are numbered from 1, so an append can return 0 for
 * failure and the new record's number otherwise. The count takes in whole records only, and it
 * also fixes where the next append goes, which is how a partial tail disappears. The tests cover
 * failed writes and a file that cannot be opened as well.
 */
#include <gtest/gtest.h>

#include "database/GameFileFixture.h"
#include "database/LedgerFile.h"
#include "support/DiskSyncs.h"
#include "support/FileSizeLimit.h"
#include "support/LedgerRecords.h"

namespace gs {
namespace {

using namespace gs::test;

// A side bet on team 5 at home to team 9, not graded.
BetRecord Bet(int week, int amount) {
  return MakeBet(BetType::Side, BetSide::Home, 5, 9, -70, amount, BetResult::NotGraded, week);
}

// The expected bytes come from the record's own encoder, so these tests check where records are
// put and not how their fields are laid out.
Bytes Encoded(const BetRecord& b) {
  Bytes bytes(kBetRecordLength);
  b.Encode(bytes.data());
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class LedgerFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Bets() const { return dir / "BETS96C.DAT"; }
  TempDir dir;
};

TEST_F(LedgerFileTest, AMissingFileIsCreatedEmpty) {
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  EXPECT_TRUE(std::filesystem::exists(Bets()));
  EXPECT_EQ(std::filesystem::file_size(Bets()), 0u);
  EXPECT_EQ(bets.Count(), 0);
  EXPECT_TRUE(bets.ReadAll().empty());
  // An empty file has no record 1, and the read says so with an empty optional instead of a blank
  // bet.
  EXPECT_FALSE(bets.Read(1).has_value());

  PicksFile picks;
  ASSERT_TRUE(picks.OpenIn(dir.path()));
  EXPECT_TRUE(std::filesystem::exists(dir / "PICKS96C.DAT"));
  EXPECT_EQ(picks.Count(), 0);
}

TEST_F(LedgerFileTest, AppendWritesWholeRecordsAtTheEnd) {
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  EXPECT_EQ(bets.Append(Bet(1, 10)), 1);
  EXPECT_EQ(bets.Append(Bet(2, 20)), 2);
  EXPECT_EQ(bets.Count(), 2);
  EXPECT_EQ(ReadBytes(Bets()), Concat({Encoded(Bet(1, 10)), Encoded(Bet(2, 20))}));
  EXPECT_EQ(bets.ReadAll(), (std::vector<BetRecord>{Bet(1, 10), Bet(2, 20)}));
  EXPECT_EQ(bets.Read(2), Bet(2, 20));
}

// What a write reports as written is on the disk: the file is flushed before it returns.
TEST_F(LedgerFileTest, AppendsAndRewritesAreFlushedBeforeTheyReportSuccess) {
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  DiskSyncs syncs;
  ASSERT_EQ(bets.Append(Bet(1, 10)), 1);
  EXPECT_EQ(syncs.Count(Bets()), 1) << "the append";
  ASSERT_TRUE(bets.Replace(1, Bet(1, 20)));
  EXPECT_EQ(syncs.Count(Bets()), 2) << "the rewrite";
}

TEST_F(LedgerFileTest, APartialRecordAtTheEndIsIgnoredAndOverwrittenByTheNextAppend) {
  Bytes bytes = Encoded(Bet(1, 10));
  // The append must start after the last whole record, not at the end of the file. Otherwise these
  // five bytes would stay in the middle and shift the records after them.
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});  // a record cut short
  WriteBytes(Bets(), bytes);
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  EXPECT_EQ(bets.Count(), 1);
  EXPECT_EQ(bets.ReadAll(), std::vector<BetRecord>{Bet(1, 10)});
  EXPECT_FALSE(bets.Read(2).has_value());
  EXPECT_EQ(bets.Append(Bet(3, 30)), 2);
  EXPECT_EQ(ReadBytes(Bets()), Concat({Encoded(Bet(1, 10)), Encoded(Bet(3, 30))}));
}

TEST_F(LedgerFileTest, ReplaceRewritesOneRecordInPlace) {
  WriteBytes(Bets(), Concat({Encoded(Bet(1, 10)), Encoded(Bet(2, 20)), Encoded(Bet(3, 30))}));
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  BetRecord deleted = Bet(2, 20);
  // Deleting a bet changes its type and leaves the record in place, so the records after it keep
  // their numbers.
  deleted.type = BetType::Deleted;
  EXPECT_TRUE(bets.Replace(2, deleted));
  EXPECT_EQ(ReadBytes(Bets()),
            Concat({Encoded(Bet(1, 10)), Encoded(deleted), Encoded(Bet(3, 30))}));

  // Outside the records nothing is written and the file does not grow.
  for (std::int64_t r : {0, -1, 4, 5}) EXPECT_FALSE(bets.Replace(r, Bet(9, 99))) << r;
  // Record 4 would be the next free place, but Replace does not append, so the count stays at 3.
  EXPECT_EQ(bets.Count(), 3);
  EXPECT_EQ(ReadBytes(Bets()),
            Concat({Encoded(Bet(1, 10)), Encoded(deleted), Encoded(Bet(3, 30))}));
}

TEST_F(LedgerFileTest, AnAppendThatStopsPartWayIsReportedAndLeavesTheFileAsItWas) {
  WriteBytes(Bets(), Encoded(Bet(1, 10)));
  BetsFile bets;
  ASSERT_TRUE(bets.OpenIn(dir.path()));
  for (rlim_t limit : {rlim_t{30}, rlim_t{22}}) {  // room for part of a record, and for none
    std::int64_t written;
    {
      // One record is already in the file and takes 22 bytes. A limit of 30 lets 8 bytes of the
      // second through, which have to be taken off again, while 22 lets none through. The inner
      // block ends the limit before the file is checked.
      FileSizeLimit full(limit);
      written = bets.Append(Bet(2, 20));
    }
    EXPECT_EQ(written, 0) << limit;
    EXPECT_EQ(ReadBytes(Bets()), Encoded(Bet(1, 10))) << limit;
    EXPECT_EQ(bets.Count(), 1) << limit;
  }
  EXPECT_EQ(bets.Append(Bet(2, 20)), 2);  // with room again it is written whole
}

TEST_F(LedgerFileTest, AFileThatCannotBeOpenedHasNoRecordsAndRefusesWrites) {
  // A folder under the file's name makes opening fail. After that the object must still answer
  // calls, as an empty ledger that refuses writes.
  std::filesystem::create_directory(Bets());  // a folder in the file's place
  BetsFile bets;
  EXPECT_FALSE(bets.OpenIn(dir.path()));
  EXPECT_EQ(bets.Count(), 0);
  EXPECT_TRUE(bets.ReadAll().empty());
  EXPECT_EQ(bets.Append(Bet(1, 10)), 0);
  EXPECT_FALSE(bets.Replace(1, Bet(1, 10)));
}

}  // namespace
}  // namespace gs
