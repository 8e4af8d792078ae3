/*
 * Pins the stored layout of pick and bet records and the numbers behind their side, type and
 * result codes. Each layout test encodes a sample, reads every 16-bit word back at twice its
 * index, then decodes the same bytes and compares the result with the sample. The two samples hold
 * the same teams, 12 and 40, in opposite order, so NamesTeam is tried on both team fields of both
 * types.
 */
#include <gtest/gtest.h>

#include "database/BetRecord.h"
#include "database/GameFileFixture.h"
#include "database/PickRecord.h"

namespace gs {
namespace {

using namespace gs::test;

PickRecord SamplePick() {
  PickRecord p;
  p.week = 7;
  p.side = PickSide::Visitor;
  p.team = 12;
  p.otherTeam = 40;
  p.spread = 65;
  p.reserved = 0;
  p.lastYear = -1;
  p.previousGames = 9;
  p.teamScore = 24;
  p.otherScore = 17;
  return p;
}

BetRecord SampleBet() {
  BetRecord b;
  b.week = 3;
  b.type = BetType::Under;
  b.result = BetResult::Push;
  b.team = 40;
  b.teamScore = 21;
  b.otherTeam = 12;
  b.otherScore = 24;
  b.side = BetSide::Total;
  b.line = 455;
  b.amount = 32750;
  b.vig = 100;
  return b;
}

TEST(PickRecord, TwentyBytesOfTenWordsAtTheDocumentedOffsets) {
  // The 0xAA fill keeps a word that Encode leaves out from passing as a stored 0, which matters
  // for side and reserved, both 0 in the sample.
  Bytes bytes(kPickRecordLength, 0xAA);
  SamplePick().Encode(bytes.data());
  const int expected[10] = {7, 0, 12, 40, 65, 0, -1, 9, 24, 17};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Get16(bytes, 2 * i), expected[i]) << "offset " << 2 * i;
  EXPECT_EQ(PickRecord::Decode(bytes.data()), SamplePick());
}

TEST(PickRecord, SideCodes) {
  struct Case {
    int word;
    PickSide side;
    bool play;
  };
  const Case cases[] = {
      {-1, PickSide::Home, true}, {0, PickSide::Visitor, true}, {1, PickSide::NoPlay, false}};
  for (const Case& c : cases) {
    Bytes bytes(kPickRecordLength, 0);
    Put16(bytes, 2, c.word);
    const PickRecord p = PickRecord::Decode(bytes.data());
    EXPECT_EQ(p.side, c.side) << c.word;
    EXPECT_EQ(IsPlay(p), c.play) << c.word;
  }
  // A damaged side word is kept as read and is no play.
  Bytes bytes(kPickRecordLength, 0);
  Put16(bytes, 2, 7);
  const PickRecord damaged = PickRecord::Decode(bytes.data());
  EXPECT_EQ(static_cast<int>(damaged.side), 7);
  EXPECT_FALSE(IsPlay(damaged));
}

TEST(BetRecord, TwentyTwoBytesOfElevenWordsAtTheDocumentedOffsets) {
  Bytes bytes(kBetRecordLength, 0xAA);
  SampleBet().Encode(bytes.data());
  // Unlike a pick, a bet stores each score right after its team: 40, 21, 12, 24. Under is 1, Push
  // is 2 and Total is 1.
  const int expected[11] = {3, 1, 2, 40, 21, 12, 24, 1, 455, 32750, 100};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(Get16(bytes, 2 * i), expected[i]) << "offset " << 2 * i;
  EXPECT_EQ(BetRecord::Decode(bytes.data()), SampleBet());
}

// These numbers are what the records hold, and -1 means something else in each enum (Side, Won,
// Home), so renumbering one changes how stored bets read.
TEST(BetRecord, TypeResultAndSideCodes) {
  EXPECT_EQ(static_cast<int>(BetType::Side), -1);
  EXPECT_EQ(static_cast<int>(BetType::Deleted), 0);
  EXPECT_EQ(static_cast<int>(BetType::Under), 1);
  EXPECT_EQ(static_cast<int>(BetType::Over), 2);
  EXPECT_EQ(static_cast<int>(BetResult::Won), -1);
  EXPECT_EQ(static_cast<int>(BetResult::NotGraded), 0);
  EXPECT_EQ(static_cast<int>(BetResult::Lost), 1);
  EXPECT_EQ(static_cast<int>(BetResult::Push), 2);
  EXPECT_EQ(static_cast<int>(BetSide::Home), -1);
  EXPECT_EQ(static_cast<int>(BetSide::Visitor), 0);
  EXPECT_EQ(static_cast<int>(BetSide::Total), 1);
}

TEST(PickAndBetRecords, NameEitherTeam) {
  EXPECT_TRUE(NamesTeam(SamplePick(), 12));
  EXPECT_TRUE(NamesTeam(SamplePick(), 40));
  EXPECT_FALSE(NamesTeam(SamplePick(), 41));
  EXPECT_TRUE(NamesTeam(SampleBet(), 12));
  EXPECT_TRUE(NamesTeam(SampleBet(), 40));
  EXPECT_FALSE(NamesTeam(SampleBet(), 0));
}

}  // namespace
}  // namespace gs
