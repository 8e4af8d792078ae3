/*
 * Checks what entering a final score does to the bets and picks on that game. The first tests hand
 * single records to GradedBet and ScoredPick, which return the changed record, or nothing when the
 * record is to be left alone. The EntryFilesTest cases work on files in a temporary directory,
 * where a result goes into the schedule and a failed write must leave bets and picks as they were.
 * The helpers build records around one game, team 9 at team 5 in week 3, so a test changes just
 * the detail it is about.
 */
#include <gtest/gtest.h>

#include "analysis/Grading.h"
#include "analysis/ResultEntry.h"
#include "database/GameFileFixture.h"
#include "support/LedgerRecords.h"

namespace gs {
namespace {

using namespace gs::test;

constexpr int kHome = 5, kVisitor = 9;

// Week 3: team 9 at team 5 with the final score given.
GameRecord Final(int homePoints, int visitorPoints, int visitor = kVisitor) {
  GameRecord g;
  g.week = 3;
  g.visitor = static_cast<std::int16_t>(visitor);
  g.home = kHome;
  g.homePoints = static_cast<std::int16_t>(homePoints);
  g.visitorPoints = static_cast<std::int16_t>(visitorPoints);
  g.visitorRushing = 100;
  g.spread = -70;
  return g;
}

// The team bet on comes first, and line is in tenths from that team's side: a visitor getting 7
// points has 70.
BetRecord SideBet(BetSide side, int line, int week = 3) {
  const bool home = side == BetSide::Home;
  return MakeBet(BetType::Side, side, home ? kHome : kVisitor, home ? kVisitor : kHome, line, 50,
                 BetResult::NotGraded, week);
}

// No week is passed, so these bets match the game from Final only while MakeBet's default week is
// 3.
BetRecord TotalBet(BetType type, int line) {
  return MakeBet(type, BetSide::Total, kHome, kVisitor, line, 20);
}

PickRecord Pick(PickSide side, int week = 3) {
  const bool visitor = side == PickSide::Visitor;
  PickRecord p = MakePick(side, visitor ? kVisitor : kHome, visitor ? kHome : kVisitor,
                          visitor ? 70 : -70, 0, 0, week);
  // Scoring must carry these two values through: whole records are compared, so a pick rebuilt
  // from its teams and scores alone would fail.
  p.lastYear = -1;
  p.previousGames = 6;
  return p;
}

// A side bet's margin is its own points plus its line less the other team's points: -7 at 24-17
// gives 24 - 7 - 17 = 0, a push, while above 0 wins and below 0 loses. A total bet sets the sum of
// both scores against its line, here 20 + 24 = 44 against 43.5, 44 and 45.5.
TEST(Grading, BetsOfTheGameByMargin) {
  struct Case {
    const char* what;
    BetRecord bet;
    int homePoints, visitorPoints;
    BetResult result;
    int teamScore, otherScore;
  } cases[] = {
      {"home side -7 at 24-17 is a push", SideBet(BetSide::Home, -70), 24, 17, BetResult::Push, 24,
       17},
      {"home side -7 at 25-17 is won", SideBet(BetSide::Home, -70), 25, 17, BetResult::Won, 25, 17},
      {"home side -7 at 23-17 is lost", SideBet(BetSide::Home, -70), 23, 17, BetResult::Lost, 23,
       17},
      {"visitor side +7 at 24-17 is a push, its own points first", SideBet(BetSide::Visitor, 70),
       24, 17, BetResult::Push, 17, 24},
      {"visitor side +7 losing 20-24 is won", SideBet(BetSide::Visitor, 70), 24, 20, BetResult::Won,
       20, 24},
      {"home side +3.5 losing 20-23 is won by half a point", SideBet(BetSide::Home, 35), 20, 23,
       BetResult::Won, 20, 23},
      {"home side -.5 winning 10-10 is lost", SideBet(BetSide::Home, -5), 10, 10, BetResult::Lost,
       10, 10},
      {"under 45.5 at 20-24 is won (44 < 45.5), the home points first",
       TotalBet(BetType::Under, 455), 24, 20, BetResult::Won, 24, 20},
      {"over 45.5 at 20-24 is lost", TotalBet(BetType::Over, 455), 24, 20, BetResult::Lost, 24, 20},
      {"over 44 at 20-24 is a push", TotalBet(BetType::Over, 440), 24, 20, BetResult::Push, 24, 20},
      {"under 44 at 20-24 is a push", TotalBet(BetType::Under, 440), 24, 20, BetResult::Push, 24,
       20},
      {"over 43.5 at 20-24 is won", TotalBet(BetType::Over, 435), 24, 20, BetResult::Won, 24, 20},
      {"under 43.5 at 20-24 is lost", TotalBet(BetType::Under, 435), 24, 20, BetResult::Lost, 24,
       20},
      {"a graded bet is graded again from the new score",
       [] {
         BetRecord b = SideBet(BetSide::Home, -70);
         b.result = BetResult::Won;
         b.teamScore = 40;
         return b;
       }(),
       24, 17, BetResult::Push, 24, 17},
  };
  for (const Case& c : cases) {
    for (int team : {kHome, kVisitor}) {
      const std::optional<BetRecord> graded =
          GradedBet(Season1996(), c.bet, Final(c.homePoints, c.visitorPoints), team);
      ASSERT_TRUE(graded.has_value()) << c.what;
      // Starting from the bet itself makes the comparison demand that its amount, line, teams and
      // week come back unchanged.
      BetRecord want = c.bet;
      want.result = c.result;
      want.teamScore = static_cast<std::int16_t>(c.teamScore);
      want.otherScore = static_cast<std::int16_t>(c.otherScore);
      EXPECT_EQ(*graded, want) << c.what << " (entered for team " << team << ")";
    }
  }
}

// Each bet differs in one respect from the home side -7 bet that the test above grades as a push
// at 24-17, so the empty return comes from that difference.
TEST(Grading, BetsThatAreNotTheGamesAreLeftAlone) {
  BetRecord deleted = SideBet(BetSide::Home, -70);
  deleted.type = BetType::Deleted;
  BetRecord damagedType = SideBet(BetSide::Home, -70);
  damagedType.type = static_cast<BetType>(7);
  BetRecord otherTeams = SideBet(BetSide::Home, -70);
  otherTeams.team = 11;
  otherTeams.otherTeam = 12;
  BetRecord tooLarge = SideBet(BetSide::Home, -70);  // damaged: left as it is
  tooLarge.amount = 32767;
  BetRecord sideOnTotal = SideBet(BetSide::Home, -70);
  sideOnTotal.side = BetSide::Total;
  struct Case {
    const char* what;
    BetRecord bet;
  } cases[] = {{"deleted", deleted},
               {"of another week", SideBet(BetSide::Home, -70, 4)},
               {"naming other teams", otherTeams},
               {"of a kind no grading knows", damagedType},
               {"damaged: an amount above $32,750", tooLarge},
               {"damaged: a side bet on the total", sideOnTotal}};
  for (const Case& c : cases)
    EXPECT_FALSE(GradedBet(Season1996(), c.bet, Final(24, 17), kHome)) << c.what;
}

TEST(Grading, PicksGetThePlayedTeamsPointsFirst) {
  struct Case {
    const char* what;
    PickRecord pick;
    std::optional<std::pair<int, int>> scores;
  } cases[] = {
      {"home team played", Pick(PickSide::Home), std::pair{24, 17}},
      {"visitor played", Pick(PickSide::Visitor), std::pair{17, 24}},
      {"withdrawn pick", Pick(PickSide::NoPlay), std::nullopt},
      {"another week", Pick(PickSide::Home, 2), std::nullopt},
      {"a side no reader takes for a play", Pick(static_cast<PickSide>(5)), std::nullopt},
      {"damaged: a visitor playing itself",
       [] {
         // Both ids become 9, so the pick names a team of the game but not its opponent, and must
         // not be scored.
         PickRecord p = Pick(PickSide::Visitor);
         p.otherTeam = p.team;
         return p;
       }(),
       std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<PickRecord> scored =
        ScoredPick(Season1996(), c.pick, Final(24, 17), kVisitor);
    // Stopping here on a mismatch keeps the uses of c.scores below valid: past the continue, both
    // optionals hold a value.
    ASSERT_EQ(scored.has_value(), c.scores.has_value()) << c.what;
    if (!scored) continue;
    PickRecord want = c.pick;
    want.teamScore = static_cast<std::int16_t>(c.scores->first);
    want.otherScore = static_cast<std::int16_t>(c.scores->second);
    EXPECT_EQ(*scored, want) << c.what;
  }
}

// The files of one week: a schedule in which team 5's first game (slot 1) is the game of
// week 3 against the visitor, and bets and picks files with the records given.
class EntryFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bytes schedule(kScheduleSize, 0);
    PutUniformIndex(schedule, 1);
    GameRecord unentered = Final(0, 0);
    unentered.visitorRushing = 0;
    PutGame(schedule, CurrentSlotOffset(5), unentered);
    PutGame(schedule, CurrentSlotOffset(6), Final(0, 0, 95));  // team 6 at home to id 95
    WriteBytes(dir / "SCHED96C.DAT", schedule);
  }

  // Returns void because gtest's ASSERT macros require it. Records are appended in the order
  // given, and the tests rely on that order when they index into ReadAll.
  void Open(const std::vector<BetRecord>& betRecords, const std::vector<PickRecord>& pickRecords) {
    ASSERT_TRUE(bets.OpenIn(dir.path()));
    ASSERT_TRUE(picks.OpenIn(dir.path()));
    for (const BetRecord& b : betRecords) ASSERT_NE(bets.Append(b), 0);
    for (const PickRecord& p : pickRecords) ASSERT_NE(picks.Append(p), 0);
  }

  // dir has to come before db, which takes its path during construction. Members are destroyed in
  // reverse order, so the file objects go before the directory does.
  TempDir dir;
  GameDatabase db{dir.path()};
  BetsFile bets;
  PicksFile picks;
};

TEST_F(EntryFilesTest, AResultIsWrittenInStoredOrderAndGradesTheWeek) {
  BetRecord otherWeek = SideBet(BetSide::Home, -70, 4);
  Open({SideBet(BetSide::Home, -70), otherWeek, TotalBet(BetType::Under, 455)},
       {Pick(PickSide::Visitor), Pick(PickSide::NoPlay)});
  const GameRecord stored = db.ReadGame(Season::CurrentSeason, 5);
  // The visitor's own 21 points and its opponent's 24, from the visitor's side.
  const EntryOutcome outcome =
      EnterTeamResult(db, bets, picks, 5, stored, kVisitor, {21, 130, 210, 2}, {24, 90, 250, 1});
  EXPECT_TRUE(outcome.written);
  // Two bets are graded, the week 4 one being passed over, and one pick is scored, the withdrawn
  // one being left out.
  EXPECT_EQ(outcome.grading, (GradingOutcome{2, 1, 0}));

  const Bytes schedule = ReadBytes(dir / "SCHED96C.DAT");
  const std::size_t at = CurrentSlotOffset(5);
  // The record keeps the visitor's numbers ahead of the home team's: 21 at offset 4 and 130 two
  // bytes on. The home team's four start at offset 14, which puts the last of them, 1, at offset
  // 20.
  EXPECT_EQ(Get16(schedule, at + 4), 21) << "the visitor's points at offset 4";
  EXPECT_EQ(Get16(schedule, at + 6), 130);
  EXPECT_EQ(Get16(schedule, at + 14), 24) << "the home points at offset 14";
  EXPECT_EQ(Get16(schedule, at + 20), 1);
  EXPECT_EQ(Get16(schedule, at + 22), -70) << "the spread is kept";

  const std::vector<BetRecord> graded = bets.ReadAll();
  EXPECT_EQ(graded[0].result, BetResult::Lost);  // 24 - 7 - 21 < 0
  EXPECT_EQ(graded[0].teamScore, 24);
  EXPECT_EQ(graded[1], otherWeek);
  EXPECT_EQ(graded[2].result, BetResult::Won);  // 45 points under 45.5
  const std::vector<PickRecord> scored = picks.ReadAll();
  EXPECT_EQ(scored[0].teamScore, 21);
  EXPECT_EQ(scored[0].otherScore, 24);
  EXPECT_EQ(scored[1], Pick(PickSide::NoPlay));
}

TEST_F(EntryFilesTest, AGameAgainstAnUntrackedOpponentScoresPicksButGradesNoBet) {
  // At 30 to 3 this bet would win by 30 - 7 - 3 = 20 if it were graded, so finding it unchanged
  // below shows that the opponent id 95 keeps it out.
  BetRecord bet = SideBet(BetSide::Home, -70);
  bet.team = 6;
  bet.otherTeam = 95;
  PickRecord pick = Pick(PickSide::Home);
  pick.team = 6;
  pick.otherTeam = 95;
  Open({bet}, {pick});
  GameRecord stored = db.ReadGame(Season::CurrentSeason, 6);
  // Final fills in team 5 as the home team, so the id is set here to agree with the bet, the pick
  // and the team entered.
  stored.home = 6;
  const EntryOutcome outcome =
      EnterTeamResult(db, bets, picks, 6, stored, 6, {30, 0, 0, 0}, {3, 0, 0, 0});
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.grading, (GradingOutcome{0, 1, 0}));
  EXPECT_EQ(bets.ReadAll()[0], bet);
  EXPECT_EQ(picks.ReadAll()[0].teamScore, 30);
}

TEST_F(EntryFilesTest, AGameThatCannotBeWrittenGradesNothing) {
  Open({SideBet(BetSide::Home, -70)}, {Pick(PickSide::Home)});
  // The cut leaves 10 bytes of the record: the visitor's points at offset 4 are still there, the
  // home points at offset 14 are not.
  std::filesystem::resize_file(dir / "SCHED96C.DAT", CurrentSlotOffset(5) + 10);
  const Bytes before = ReadBytes(dir / "SCHED96C.DAT");
  const EntryOutcome outcome =
      EnterTeamResult(db, bets, picks, 5, Final(0, 0), kHome, {24, 0, 0, 0}, {17, 0, 0, 0});
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.grading, GradingOutcome{});
  EXPECT_EQ(ReadBytes(dir / "SCHED96C.DAT"), before);
  EXPECT_EQ(bets.ReadAll()[0], SideBet(BetSide::Home, -70));
  EXPECT_EQ(picks.ReadAll()[0], Pick(PickSide::Home));
}

TEST_F(EntryFilesTest, ABetsFileThatIsNotOpenGradesNoBetAndThePicksAreStillScored) {
  Open({}, {});
  ASSERT_NE(bets.Append(SideBet(BetSide::Home, -70)), 0);
  bets.Close();  // a file that is not open refuses every write
  ASSERT_NE(picks.Append(Pick(PickSide::Home)), 0);
  // Bets and picks are handled apart: the refused bet is not counted, and the pick is still
  // scored. Calling the grading directly leaves the schedule file out of it.
  const GradingOutcome outcome = GradeEnteredGame(Season1996(), Final(24, 17), kHome, bets, picks);
  EXPECT_EQ(outcome.picksScored, 1);
  EXPECT_EQ(outcome.betsGraded, 0);
  // bets is closed, so a second object reads the stored record back.
  BetsFile reopened;
  ASSERT_TRUE(reopened.OpenIn(dir.path()));
  EXPECT_EQ(reopened.ReadAll()[0], SideBet(BetSide::Home, -70));
}

}  // namespace
}  // namespace gs
