/*
 * Raw images of the current season's schedule and the previous season's stats file are written to
 * a temporary folder, and the database's answers are compared with figures worked out from byte
 * offsets. Most lookups go through the team index: a team's entry gives its first slot, the next
 * team's entry ends the run, and the slot gives the place of the 24-byte game. Writes are checked
 * by reading the file back, often against the whole earlier image, so that a stray byte shows.
 * Further tests cover damaged, short, missing and held-open files.
 */
#include <gtest/gtest.h>

#include "database/GameDatabase.h"
#include "database/GameFileFixture.h"
#include "support/DiskSyncs.h"

namespace gs {
namespace {

using namespace gs::test;

// The database is constructed over an empty folder and the tests write their files afterwards. It
// must therefore look for a file when a call needs it, not once at construction.
class GameDatabaseTest : public ::testing::Test {
 protected:
  void WriteSchedule(const Bytes& bytes) { WriteBytes(dir / "SCHED96C.DAT", bytes); }
  void WriteStats(const Bytes& bytes) { WriteBytes(dir / "STATS95C.DAT", bytes); }
  Bytes Schedule() const { return ReadBytes(dir / "SCHED96C.DAT"); }

  // Members are constructed in the order declared, so the folder has to stand before db, which
  // takes its path. They are destroyed in reverse, so db is gone before the folder object.
  TempDir dir;
  GameDatabase db{dir.path()};
};

TEST_F(GameDatabaseTest, SlotOneIsRecord19AtByte432AndRecord12AtByte264) {
  // Records are 24 bytes and counted from 1: record 19 starts at 18 * 24 = 432 and record 12 at 11
  // * 24 = 264. The last slot, 896, is record 896 + 18 = 914 and ends at byte 21935, just before
  // the bowl names.
  EXPECT_EQ(db.SlotRecordNumber(Season::CurrentSeason, 1), 19);
  EXPECT_EQ(db.SlotRecordNumber(Season::PreviousSeason, 1), 12);
  EXPECT_EQ(db.SlotRecordNumber(Season::CurrentSeason, 896), 914);

  Bytes schedule(kScheduleSize, 0);
  PutGame(schedule, 432, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  WriteSchedule(schedule);
  Bytes stats(264 + 24 * 4, 0);
  // The words run downwards here, so a field taken from the wrong place or the wrong file gives a
  // different number. The home team is the seventh word: 9 here, 7 in the schedule. The negative
  // spread checks that the sign survives.
  PutGame(stats, 264, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, -4});
  WriteStats(stats);

  GameRecord current = db.ReadGame(Season::CurrentSeason, 1);
  EXPECT_EQ(current.week, 1);
  EXPECT_EQ(current.visitor, 2);
  EXPECT_EQ(current.spread, 12);
  GameRecord previous = db.ReadGame(Season::PreviousSeason, 1);
  EXPECT_EQ(previous.week, 15);
  EXPECT_EQ(previous.home, 9);
  EXPECT_EQ(previous.spread, -4);
}

TEST_F(GameDatabaseTest, TeamIndexThreeIs25GivesTwelveGamesInBytes1008To1295) {
  Bytes schedule(kScheduleSize, 0);
  PutUniformIndex(schedule, 12);  // team 3 starts at 25, team 4 at 37
  for (int k = 1; k <= 12; ++k)
    PutGame(schedule, 1008 + 24 * static_cast<std::size_t>(k - 1), MakeGame(k, 3, 100 + k));
  // This is the first game after team 3's run, which ends at 1008 + 12 * 24 - 1 = 1295. Its home
  // team, 99, lies outside the 101 to 112 used for team 3, so a run one slot too long or shifted
  // would show.
  PutGame(schedule, 1296, MakeGame(1, 4, 99));
  WriteSchedule(schedule);

  EXPECT_EQ(db.ReadTeamIndexEntry(Season::CurrentSeason, 3), 25);
  EXPECT_EQ(db.ReadTeamIndexEntry(Season::CurrentSeason, 4), 37);
  EXPECT_EQ(db.TeamGameCount(Season::CurrentSeason, 3), 12);
  EXPECT_EQ(db.TeamSlot(Season::CurrentSeason, 3, 1), 25);
  EXPECT_EQ(db.TeamSlot(Season::CurrentSeason, 3, 12), 36);
  // Slot 0 is the answer for a game number outside 1..count. Real slots start at 1, so a caller
  // can tell the two apart.
  EXPECT_EQ(db.TeamSlot(Season::CurrentSeason, 3, 13), 0);
  EXPECT_EQ(db.TeamSlot(Season::CurrentSeason, 3, 0), 0);
  EXPECT_EQ(db.SlotRecordNumber(Season::CurrentSeason, 25), 43);
  EXPECT_EQ(db.SlotRecordNumber(Season::CurrentSeason, 36), 54);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(db.ReadGame(Season::CurrentSeason, db.TeamSlot(Season::CurrentSeason, 3, k)).home,
              100 + k);
  }
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 37).home, 99);
}

TEST_F(GameDatabaseTest, EmptyTeamsAndTeamEightyEndingAtIndex81) {
  Bytes schedule(kScheduleSize, 0);
  PutUniformIndex(schedule, 10);
  Put16(schedule, IndexOffset(6), 61);  // team 5: 41..60 would be 20, cut below
  Put16(schedule, IndexOffset(7), 61);  // team 6 has no games
  // Entry 81 belongs to no team and only marks where team 80 ends. Team 80 starts at 1 + 79 * 10 =
  // 791, so an end of 800 leaves the nine slots 791 to 799.
  Put16(schedule, IndexOffset(81), 800);
  PutGame(schedule, CurrentSlotOffset(799), MakeGame(15, 80, 120));
  WriteSchedule(schedule);

  EXPECT_EQ(db.TeamGameCount(Season::CurrentSeason, 6), 0);
  EXPECT_FALSE(db.FindGameOfWeek(Season::CurrentSeason, 6, 1));
  EXPECT_EQ(db.TeamGameCount(Season::CurrentSeason, 80), 9);  // 791..799
  EXPECT_EQ(db.TeamSlot(Season::CurrentSeason, 80, 9), 799);
  EXPECT_EQ(db.FindGameOfWeek(Season::CurrentSeason, 80, 15), 799);
}

// Within a team's slots the weeks rise, and a team has at most one game a week, so the game of
// week w cannot lie beyond its first w slots. For week 4 the bye moves the game up to the third
// slot, 13. For week 12 the search has to stop at the team's ten slots, because a twelfth would be
// slot 22 and slot 21 already holds a week 12 game of another team.
TEST_F(GameDatabaseTest, FindGameOfWeekLooksOnlyAtTheFirstWSlotsAndFindsNothingInAByeWeek) {
  Bytes schedule(kScheduleSize, 0);
  PutUniformIndex(schedule, 10);
  // Team 2 (slots 11..20) plays weeks 1, 2, 4, 5, ..., 11: week 3 is a bye.
  const int weeks[10] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int k = 0; k < 10; ++k)
    PutGame(schedule, CurrentSlotOffset(11 + k), MakeGame(weeks[k], 2, 90));
  // Slot 21 is team 3's first game, and carries week 12: team 2 must not find it.
  PutGame(schedule, CurrentSlotOffset(21), MakeGame(12, 3, 2));
  WriteSchedule(schedule);

  struct Case {
    int week;
    std::optional<int> slot;
  };
  const Case cases[] = {{1, 11},
                        {2, 12},
                        {3, std::nullopt},
                        {4, 13},
                        {11, 20},
                        {12, std::nullopt},
                        {16, std::nullopt},
                        {0, std::nullopt},
                        {-5, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(db.FindGameOfWeek(Season::CurrentSeason, 2, c.week), c.slot) << c.week;
  EXPECT_FALSE(db.FindGameOfWeek(Season::CurrentSeason, 95, 1));
  EXPECT_FALSE(db.FindGameOfWeek(Season::CurrentSeason, 0, 1));
}

// A game between two indexed teams is stored twice, once in each team's run, and both copies must
// carry the same spread. The return value is the number of copies written.
TEST_F(GameDatabaseTest, WritingASpreadChangesBothCopiesAndNothingElse) {
  Bytes schedule(kScheduleSize, 0);
  // The filler makes the bytes outside the index differ from their neighbours, so a write that
  // strays into an area the test does not set up also breaks the final comparison.
  for (std::size_t i = 162; i < kScheduleSize; ++i) schedule[i] = static_cast<unsigned char>(i * 7);
  PutUniformIndex(schedule, 10);
  // Team 1 (slots 1..10) visits team 4 (slots 31..40) in week 5: team 1's 5th game, team 4's 4th.
  for (int k = 1; k <= 10; ++k) PutGame(schedule, CurrentSlotOffset(k), MakeGame(k, 1, 100 + k));
  for (int k = 1; k <= 10; ++k)
    PutGame(schedule, CurrentSlotOffset(30 + k), MakeGame(k < 4 ? k : k + 1, 4, 110 + k));
  GameRecord game = MakeGame(5, 1, 4, 1000);
  // Only team 1's copy has 17 home points. If the write copied a whole record from one slot to the
  // other instead of changing the spread word, the comparison at the end would fail.
  game.homePoints = 17;
  PutGame(schedule, CurrentSlotOffset(5), game);
  game.homePoints = 0;
  PutGame(schedule, CurrentSlotOffset(34), game);
  WriteSchedule(schedule);

  DiskSyncs syncs;
  EXPECT_EQ(db.WriteGameSpread(5, 1, 4, -35), 2);
  EXPECT_EQ(syncs.Count(dir / "SCHED96C.DAT"), 2) << "each copy flushed when written";

  Bytes after = Schedule();
  ASSERT_EQ(after.size(), schedule.size());
  // The spread is the twelfth word of a game, so it lies 11 * 2 = 22 bytes into the record.
  const std::size_t changed[2] = {CurrentSlotOffset(5) + 22, CurrentSlotOffset(34) + 22};
  for (std::size_t offset : changed) {
    EXPECT_EQ(Get16(after, offset), -35);
    // Putting the old spread back lets the whole file be compared with the image from before the
    // write.
    Put16(after, offset, 1000);
  }
  EXPECT_EQ(after, schedule);  // every other byte as before, results included
}

// Ids above 80 have no run in the index, so a game against team 95 stands only in team 2's slots
// and the write reports one copy. The other team's lack of a run must not make the write fail.
TEST_F(GameDatabaseTest, GameAgainstAnOtherOpponentIsStoredOnceAndWrittenOnce) {
  Bytes schedule(kScheduleSize, 0);
  PutUniformIndex(schedule, 10);
  PutGame(schedule, CurrentSlotOffset(11), MakeGame(1, 95, 2, 1000));
  WriteSchedule(schedule);

  EXPECT_EQ(db.WriteGameSpread(1, 95, 2, 210), 1);
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 11).spread, 210);
  EXPECT_EQ(OpponentOf(db.ReadGame(Season::CurrentSeason, 11), 2), 95);
  EXPECT_EQ(db.TeamGameCount(Season::CurrentSeason, 95), 0);
}

TEST_F(GameDatabaseTest, WeekDatesOfBothSeasons) {
  Bytes schedule(kScheduleSize, 0);
  PutText(schedule, CurrentWeekDateOffset(1), "960907");
  PutText(schedule, CurrentWeekDateOffset(15), "961214");
  WriteSchedule(schedule);
  Bytes stats(264, ' ');
  PutText(stats, PreviousWeekDateOffset(1), "950902");
  // Seven characters go into a six-character field. The leading blank takes the first place, so
  // the last digit falls outside and the date reads as 95120.
  PutText(stats, PreviousWeekDateOffset(15), " 951209");
  WriteStats(stats);

  EXPECT_EQ(db.ReadWeekDate(Season::CurrentSeason, 1), 960907);
  EXPECT_EQ(db.ReadWeekDate(Season::CurrentSeason, 15), 961214);
  // Week 2 was left as zero bytes and week 16 lies outside the table. Both give 0, the value for
  // no date.
  EXPECT_EQ(db.ReadWeekDate(Season::CurrentSeason, 2), 0);
  EXPECT_EQ(db.ReadWeekDate(Season::CurrentSeason, 16), 0);
  EXPECT_EQ(db.ReadWeekDate(Season::PreviousSeason, 1), 950902);
  EXPECT_EQ(db.ReadWeekDate(Season::PreviousSeason, 15), 95120);  // 6 characters: " 95120"

  WeekDateTable dates = LoadWeekDates(dir / "SCHED96C.DAT");
  EXPECT_EQ(dates[0], 0);
  EXPECT_EQ(dates[1], 960907);
  EXPECT_EQ(dates[15], 961214);
  EXPECT_EQ(dates[16], 0);
  EXPECT_EQ(LoadWeekDates(dir / "STATS95C.DAT", Season::PreviousSeason)[1], 950902);
  EXPECT_EQ(db.ReadWeekDates(Season::PreviousSeason),
            LoadWeekDates(dir / "STATS95C.DAT", Season::PreviousSeason));
  EXPECT_EQ(db.ReadWeekDates(Season::CurrentSeason), dates);
}

TEST_F(GameDatabaseTest, HomeAdvantageWordsAtRecordsEightyTwoOn) {
  Bytes schedule(kScheduleSize, 0);
  Put16(schedule, HomeAdvantageOffset(1), 3);
  Put16(schedule, HomeAdvantageOffset(80), 5);
  WriteSchedule(schedule);

  EXPECT_EQ(db.ReadHomeAdvantage(1), 3);
  EXPECT_EQ(db.ReadHomeAdvantage(80), 5);
  EXPECT_TRUE(db.WriteHomeAdvantage(80, 9));
  EXPECT_EQ(Get16(Schedule(), HomeAdvantageOffset(80)), 9);
  // Team 80's word is at 162 + 79 * 2 = 320. Byte 322 is where a team 81 would fall, and it stays
  // 0.
  EXPECT_EQ(Get16(Schedule(), 322), 0);  // record 162 untouched

  const Bytes before = Schedule();
  // Teams outside 1..80 and values outside 0..9 are refused before anything is written, as the
  // unchanged file shows.
  EXPECT_FALSE(db.WriteHomeAdvantage(0, 1));
  EXPECT_FALSE(db.WriteHomeAdvantage(81, 1));
  EXPECT_FALSE(db.WriteHomeAdvantage(1, 10));
  EXPECT_FALSE(db.WriteHomeAdvantage(1, -1));
  EXPECT_EQ(Schedule(), before);
}

TEST_F(GameDatabaseTest, BowlNamesAndGames) {
  Bytes schedule(kScheduleSize, 0);
  PutText(schedule, BowlNameOffset(1), "Rose        ");
  // This name fills all twelve bytes, so reading must stop at the field's width and not wait for a
  // blank or a zero. The shorter name before it comes back without its padding.
  PutText(schedule, BowlNameOffset(17), "Independence");
  PutGame(schedule, BowlGameOffset(17), MakeGame(0, 7, 8, 1000));
  WriteSchedule(schedule);

  EXPECT_EQ(db.ReadBowlName(1), "Rose");
  EXPECT_EQ(db.ReadBowlName(17), "Independence");
  EXPECT_EQ(db.ReadBowlName(18), "");
  EXPECT_EQ(db.ReadBowlGame(17), MakeGame(0, 7, 8, 1000));

  EXPECT_TRUE(db.WriteBowlGame(1, MakeGame(0, 30, 31, 1000)));
  // Within a game the visitor is the second word, at byte 2, and the home team the seventh, at
  // byte 12.
  EXPECT_EQ(Get16(Schedule(), BowlGameOffset(1) + 2), 30);
  EXPECT_EQ(Get16(Schedule(), BowlGameOffset(1) + 12), 31);
  const Bytes before = Schedule();
  EXPECT_FALSE(db.WriteBowlGame(0, MakeGame(0, 1, 2)));
  // Game 17 starts at 22152 + 16 * 24 = 22536 and ends exactly at the file size of 22560, so a
  // game 18 would lie wholly past the end.
  EXPECT_FALSE(db.WriteBowlGame(18, MakeGame(0, 1, 2)));
  EXPECT_EQ(Schedule(), before);
}

// Index words come straight from the file and can hold any 16-bit value. The range made from them
// has to stay within slots 1..896 and hold at most 15 games. An entry of -400 followed by 5
// becomes slots 1 to 4, and 890 followed by 5000 becomes 890 to 896, seven slots.
TEST_F(GameDatabaseTest, DamagedIndexStaysInsideTheLayout) {
  struct Case {
    const char* what;
    int first, next;  // TeamIndex(2), TeamIndex(3)
    SlotRange range;  // team 2's slots
  };
  const Case cases[] = {
      {"well formed", 11, 21, {11, 10}},
      {"negative count", 21, 11, {21, 0}},
      {"huge count", 1, 32000, {1, 15}},
      {"start below slot 1", -400, 5, {1, 4}},
      {"start past the slots", 897, 900, {897, 0}},
      {"end past the slots", 890, 5000, {890, 7}},
      {"most negative", -32768, -32768, {1, 0}},
  };
  for (const Case& c : cases) {
    Bytes schedule(kScheduleSize, 0);
    Put16(schedule, IndexOffset(2), c.first);
    Put16(schedule, IndexOffset(3), c.next);
    WriteSchedule(schedule);
    EXPECT_EQ(db.ReadTeamSlots(Season::CurrentSeason, 2), c.range) << c.what;
    EXPECT_EQ(db.TeamGameCount(Season::CurrentSeason, 2), c.range.count) << c.what;
    for (int k = 1; k <= c.range.count; ++k) {
      int slot = db.TeamSlot(Season::CurrentSeason, 2, k);
      EXPECT_GE(slot, 1) << c.what;
      EXPECT_LE(slot, 896) << c.what;
    }
    EXPECT_FALSE(db.FindGameOfWeek(Season::CurrentSeason, 2, 3)) << c.what;  // all weeks are 0
  }
  // A range needs a team number from 1 to 80. Entry 81 exists in the index, but no entry follows
  // it to end a run.
  EXPECT_EQ(TeamSlots(TeamIndex{}, 0, LayoutOf(Season1996(), Season::CurrentSeason)), SlotRange{});
  EXPECT_EQ(TeamSlots(TeamIndex{}, 81, LayoutOf(Season1996(), Season::CurrentSeason)), SlotRange{});
}

TEST_F(GameDatabaseTest, WritesOutsideTheLayoutOrPastTheEndAreRefused) {
  Bytes schedule(kScheduleSize, 0);
  WriteSchedule(schedule);
  const GameRecord game = MakeGame(1, 2, 3, 4);
  EXPECT_FALSE(db.WriteGame(0, game));
  EXPECT_FALSE(db.WriteGame(-1, game));
  EXPECT_FALSE(db.WriteGame(897, game));  // would overwrite the bowl names
  EXPECT_EQ(Schedule(), schedule);
  EXPECT_TRUE(db.WriteGame(896, game));
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 896), game);
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 897), GameRecord{});

  // A file shorter than the layout: the records past its end read as zeros and are never
  // written, so the file does not grow.
  Bytes shortFile(432 + 24 * 2 + 10, 0);
  // Slot 2 takes bytes 456 to 479 and is the last whole game. The ten bytes left are only the
  // start of slot 3, which counts as past the end.
  PutGame(shortFile, CurrentSlotOffset(2), game);
  WriteSchedule(shortFile);
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 2), game);
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 3), GameRecord{});
  EXPECT_FALSE(db.WriteGame(3, game));
  EXPECT_FALSE(db.WriteBowlGame(1, game));
  EXPECT_EQ(db.ReadBowlName(1), "");
  EXPECT_EQ(Schedule().size(), shortFile.size());
}

TEST_F(GameDatabaseTest, MissingFilesReadAsZerosAndRefuseWrites) {
  EXPECT_EQ(db.ReadTeamIndexEntry(Season::CurrentSeason, 1), 0);
  EXPECT_EQ(db.TeamGameCount(Season::PreviousSeason, 1), 0);
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 1), GameRecord{});
  EXPECT_FALSE(db.WriteGame(1, MakeGame(1, 1, 2)));
  // Opening the schedule must not create it: an empty file left behind would later pass for a
  // season's data.
  EXPECT_FALSE(db.Open(Season::CurrentSeason));
  EXPECT_FALSE(std::filesystem::exists(dir / "SCHED96C.DAT"));
  EXPECT_EQ(LoadTeamIndex(dir / "SCHED96C.DAT"), TeamIndex{});
}

TEST_F(GameDatabaseTest, HeldOpenFileServesARunOfOperations) {
  Bytes schedule(kScheduleSize, 0);
  PutUniformIndex(schedule, 10);
  PutGame(schedule, CurrentSlotOffset(1), MakeGame(1, 1, 2));
  WriteSchedule(schedule);
  Bytes stats(264 + 24 * 800, 0);
  PutUniformIndex(stats, 10);
  PutGame(stats, PreviousSlotOffset(10), MakeGame(15, 1, 2));
  WriteStats(stats);

  ASSERT_TRUE(db.Open(Season::CurrentSeason));
  ASSERT_TRUE(db.Open(Season::PreviousSeason));
  EXPECT_TRUE(db.IsOpen(Season::CurrentSeason));
  EXPECT_FALSE(db.Replaced(Season::CurrentSeason));
  // The files stay readable through the held handles even once their names are gone, but
  // a write into a file no one can open any more is refused, and said to be so.
  std::filesystem::remove(dir / "SCHED96C.DAT");
  std::filesystem::remove(dir / "STATS95C.DAT");
  // On POSIX systems a removed file lives on while a handle to it is open, so these answers can
  // come only from the held handles.
  EXPECT_EQ(db.FindGameOfWeek(Season::CurrentSeason, 1, 1), 1);
  EXPECT_EQ(db.FindGameOfWeek(Season::PreviousSeason, 1, 15), 10);
  EXPECT_TRUE(db.Replaced(Season::CurrentSeason));
  EXPECT_FALSE(db.WriteGame(2, MakeGame(2, 1, 3)));
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 2), GameRecord{});
  db.Close();
  EXPECT_FALSE(db.IsOpen(Season::CurrentSeason));
  // With the handle closed the read goes by name again, finds no file and gives the zero record.
  EXPECT_EQ(db.ReadGame(Season::CurrentSeason, 1), GameRecord{});
}

TEST_F(GameDatabaseTest, AFileHeldForReadingRefusesWritesAndReadsStoredGamesOnly) {
  Bytes schedule(kScheduleSize, 0);
  PutUniformIndex(schedule, 10);
  PutGame(schedule, CurrentSlotOffset(1), MakeGame(1, 1, 2, -35));
  WriteSchedule(schedule);
  ASSERT_TRUE(db.OpenForReading(Season::CurrentSeason));
  EXPECT_EQ(db.ReadStoredGame(Season::CurrentSeason, 1), MakeGame(1, 1, 2, -35));
  EXPECT_FALSE(db.WriteGame(1, MakeGame(1, 1, 2)));
  EXPECT_FALSE(db.WriteHomeAdvantage(1, 3));
  db.Close();
  EXPECT_EQ(Schedule(), schedule);

  // A slot past the end of a short file, or outside the layout, is not stored.
  WriteStats(Bytes(264 + 24 * 2, 0));
  // Slot 2 holds only zeros, yet it has a value because its bytes are in the file. ReadGame gives
  // a zero record in both cases and cannot tell an empty game from an absent one.
  EXPECT_TRUE(db.ReadStoredGame(Season::PreviousSeason, 2).has_value());
  EXPECT_FALSE(db.ReadStoredGame(Season::PreviousSeason, 3).has_value());
  EXPECT_FALSE(db.ReadStoredGame(Season::CurrentSeason, 0).has_value());
  EXPECT_FALSE(db.ReadStoredGame(Season::CurrentSeason, 897).has_value());
}

TEST_F(GameDatabaseTest, StartUpLoadsTheIndex) {
  Bytes schedule(kScheduleSize, 0);
  PutUniformIndex(schedule, 11);
  WriteSchedule(schedule);
  TeamIndex index = LoadTeamIndex(dir / "SCHED96C.DAT");
  // Entry 0 is unused and stays 0, so team numbers index the table directly. With 11 games a team,
  // team 3 starts at 1 + 2 * 11 = 23 and the end mark is 1 + 80 * 11 = 881.
  EXPECT_EQ(index[0], 0);
  EXPECT_EQ(index[1], 1);
  EXPECT_EQ(index[3], 23);
  EXPECT_EQ(index[81], 881);
  EXPECT_EQ(TeamSlots(index, 80, LayoutOf(Season1996(), Season::CurrentSeason)),
            (SlotRange{870, 11}));
}

}  // namespace
}  // namespace gs
