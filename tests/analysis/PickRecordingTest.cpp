/*
 * Runs RecordPick against a picks file in a temporary folder and compares the whole file with the
 * records expected after the call. The fixture opens the file, and Record adds the fixed stamp and
 * default teams. Expected records come from Pick, which has to repeat kStamp's values, so the two
 * change together. Spreads go in as points and are expected back in tenths, seen from the picked
 * team.
 */
#include <gtest/gtest.h>

#include "analysis/PickRecording.h"
#include "database/GameFileFixture.h"
#include "support/FileSizeLimit.h"
#include "support/LedgerRecords.h"

namespace gs {
namespace {

using namespace gs::test;

constexpr int kHome = 10;
constexpr int kVisitor = 20;
const PickStamp kStamp{5, -1, 9};

// A pick stamped as kStamp stamps it.
PickRecord Pick(int week, PickSide side, int team, int other, int spread) {
  PickRecord p = MakePick(side, team, other, spread, 0, 0, week);
  p.lastYear = -1;
  p.previousGames = 9;
  return p;
}

class PickRecordingTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs on a file that did not
  // open.
  void SetUp() override { ASSERT_TRUE(picks.OpenIn(dir.path())); }
  PickRecorded Record(const SidePlay& play, float spread, int home = kHome,
                      int visitor = kVisitor) {
    return RecordPick(picks, kStamp, play, home, visitor, spread);
  }
  // Declared before picks, so it is destroyed after it: the file object goes before its folder.
  TempDir dir;
  PicksFile picks;
};

TEST_F(PickRecordingTest, APlayIsAppendedWithTheStampAndThePlayedTeamsSpread) {
  EXPECT_EQ(Record({PickSide::Home, -7}, -7), PickRecorded::Written);
  // Teams 11 and 21 make this another game, so it is appended, not replaced. The visitor's line is
  // the home spread negated: -6.5 becomes 65 tenths.
  EXPECT_EQ(Record({PickSide::Visitor, 6.5}, -6.5, 11, 21), PickRecorded::Written);
  EXPECT_EQ(picks.ReadAll(), (std::vector<PickRecord>{Pick(5, PickSide::Home, kHome, kVisitor, -70),
                                                      Pick(5, PickSide::Visitor, 21, 11, 65)}));
  EXPECT_EQ(std::filesystem::file_size(dir / "PICKS96C.DAT"), 40u);
}

TEST_F(PickRecordingTest, ASpreadBeyondSixteenBitsKeepsItsSign) {
  // The spread's field takes five digits: 99999 points would wrap as tenths.
  EXPECT_EQ(Record({PickSide::Home, 0}, 99999), PickRecorded::Written);
  // The play's own spread is 0, so the stored value comes from the spread argument. 999990 tenths
  // is held at 32767, and negated for the visitor.
  EXPECT_EQ(Record({PickSide::Visitor, 0}, 99999, 11, 21), PickRecorded::Written);
  EXPECT_EQ(picks.ReadAll(),
            (std::vector<PickRecord>{Pick(5, PickSide::Home, kHome, kVisitor, 32767),
                                     Pick(5, PickSide::Visitor, 21, 11, -32767)}));
}

TEST_F(PickRecordingTest, OnePickPerGameAndWeek) {
  struct Step {
    SidePlay play;
    float spread;
    PickRecorded result;
    std::vector<PickRecord> after;
    const char* why;
  };
  // These two records each share half of the key with the game under test, the teams or the week,
  // and must survive each step.
  const PickRecord otherWeek = Pick(4, PickSide::Home, kHome, kVisitor, -30);
  const PickRecord otherGame = Pick(5, PickSide::Home, 30, 31, 10);
  ASSERT_EQ(picks.Append(otherWeek), 1);
  ASSERT_EQ(picks.Append(otherGame), 2);
  // The steps run in order on one file, each starting from what the last one left. Withdrawing
  // keeps the record in its place as NoPlay with the home team first; the file does not shrink.
  const Step steps[] = {
      {{}, -7, PickRecorded::NothingToWrite, {otherWeek, otherGame}, "no play, never picked"},
      {{PickSide::Home, -7},
       -7,
       PickRecorded::Written,
       {otherWeek, otherGame, Pick(5, PickSide::Home, kHome, kVisitor, -70)},
       "first pick appended"},
      {{PickSide::Home, -3},
       -3,
       PickRecorded::Written,
       {otherWeek, otherGame, Pick(5, PickSide::Home, kHome, kVisitor, -30)},
       "analysed again: replaced"},
      {{PickSide::Visitor, 3},
       -3,
       PickRecorded::Written,
       {otherWeek, otherGame, Pick(5, PickSide::Visitor, kVisitor, kHome, 30)},
       "the other side, standing as otherTeam before: replaced"},
      {{},
       -3,
       PickRecorded::Written,
       {otherWeek, otherGame, Pick(5, PickSide::NoPlay, kHome, kVisitor, -30)},
       "no play now: withdrawn"},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(Record(s.play, s.spread), s.result) << s.why;
    EXPECT_EQ(picks.ReadAll(), s.after) << s.why;
  }
}

TEST_F(PickRecordingTest, AGradedPickIsReplacedToo) {
  // The replacement is expected without the scores 28 and 14, so the old grade does not carry
  // over.
  PickRecord graded = Pick(5, PickSide::Home, kHome, kVisitor, -70);
  graded.teamScore = 28;
  graded.otherScore = 14;
  ASSERT_EQ(picks.Append(graded), 1);
  EXPECT_EQ(Record({PickSide::Home, -7}, -7), PickRecorded::Written);
  EXPECT_EQ(picks.ReadAll(),
            std::vector<PickRecord>{Pick(5, PickSide::Home, kHome, kVisitor, -70)});
}

TEST_F(PickRecordingTest, AFailedWriteIsReportedAndWritesNoPart) {
  ASSERT_EQ(picks.Append(Pick(4, PickSide::Home, 30, 31, 10)), 1);
  PickRecorded result;
  {
    // One record takes 20 bytes, so a limit of 30 leaves room for half of the second. The size
    // must still be 20 afterwards, with no half record at the end.
    FileSizeLimit full(30);
    result = Record({PickSide::Home, -7}, -7);
  }
  EXPECT_EQ(result, PickRecorded::Failed);
  EXPECT_EQ(std::filesystem::file_size(dir / "PICKS96C.DAT"), 20u);
}

}  // namespace
}  // namespace gs
