/*
 * Exercises the checking of a season's data files by building a small sound season in memory,
 * damaging chosen bytes, writing the result to a temporary folder and comparing the messages with
 * exact expected text. The tests reach the checker by two routes: CheckDataFiles, whose problems
 * are filtered down to errors, and CheckCommand, whose exit code and printed report are examined.
 * Later tests add bet and pick ledgers, then an entered game and its journal, to the same sound
 * season. Expected texts carry record and slot numbers, so a change to the small season's layout
 * or to a message's wording must be matched here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "analysis/WholeEntry.h"
#include "database/EntryJournal.h"
#include "database/GameDatabase.h"
#include "database/GameFileFixture.h"
#include "database/LedgerFile.h"
#include "datatool/Check.h"
#include "datatool/Commands.h"
#include "datatool/SeasonBuild.h"
#include "datatool/SmallSeason.h"
#include "support/ChildCheck.h"
#include "support/LedgerRecords.h"

namespace gs::datatool {
namespace {

using namespace gs::test;

// The small season's files. Current season: team 1 has slots 1..3 (weeks 1, 2, 3), team 2
// slots 4..6 (weeks 1, 3, 15), team 3 slots 7..9 (weeks 1, 2, 15), team 80 slot 10 (week
// 3). Previous season: team 1 slots 1..2, team 2 slot 3.
struct SeasonFiles {
  // Each of these holds one file's whole image, so a test can patch or shorten it in memory before
  // anything reaches the disk.
  Bytes schedule, stats, teams, helpText, helpIndex, opening;
  // False leaves STATS95C.DAT out of the folder, which an empty image could not express: that
  // would still create the file.
  bool writeStats = true;
};

SeasonFiles SmallFiles() {
  DataImages images = BuildImages(testing::SmallSeason());
  // The values fill the struct by position and the members share one type, so two images in the
  // wrong order would still compile. writeStats is not listed and keeps its default of true.
  return {images.schedule, images.stats,     images.teams,
          images.helpText, images.helpIndex, images.opening};
}

void Write(const std::filesystem::path& dir, const SeasonFiles& f) {
  WriteBytes(dir / "SCHED96C.DAT", f.schedule);
  if (f.writeStats) WriteBytes(dir / "STATS95C.DAT", f.stats);
  WriteBytes(dir / "TEAMS96C.DAT", f.teams);
  WriteBytes(dir / "GSG.TXT", f.helpText);
  WriteBytes(dir / "GSG.IDX", f.helpIndex);
  WriteBytes(dir / "GSG_OPN.DAT", f.opening);
}

// Returns the error texts in the order they were reported and drops every other severity. The
// small season raises warnings, so a comparison with an exact list would fail if they were kept.
std::vector<std::string> Errors(const std::filesystem::path& dir) {
  Diagnostics d;
  CheckDataFiles(dir, d);
  std::vector<std::string> errors;
  for (const Problem& p : d.problems()) {
    if (p.severity == Problem::Severity::Error) errors.push_back(p.Text());
  }
  return errors;
}

// Gives the byte offset of a 16-bit word inside a current-season slot. A slot is 24 bytes, or
// words 0 to 11, so Word(10, kSpread) is 22 bytes past the start of slot 10, its last word.
std::size_t Word(int slot, int field) {
  return CurrentSlotOffset(slot) + 2 * static_cast<std::size_t>(field);
}
// Word positions within a slot, limited to those the tests damage. The enum is unscoped so that
// its values convert to the int that Word takes.
enum Field { kWeek = 0, kVisitor = 1, kHome = 6, kSpread = 11 };

// The baseline for the other tests: if the undamaged season had an error, a message found after
// damage would prove little. The exit code must be 0 although the report may hold warnings.
TEST(Check, TheSmallSeasonIsClean) {
  TempDir dir;
  Write(dir.path(), SmallFiles());
  EXPECT_EQ(Errors(dir.path()), std::vector<std::string>{});
  std::ostringstream report;
  EXPECT_EQ(CheckCommand(dir.path(), report), 0);
}

TEST(Check, NamesEachFaultWithItsFileAndRecord) {
  struct Case {
    const char* what;
    // Takes all the files, not one image, so a case can change several places or files, or clear
    // writeStats.
    std::function<void(SeasonFiles&)> damage;
    std::string expected;
  };
  // Record numbers count from the start of the file in units of the size named, so they differ
  // from slot numbers. Slot 1 of the schedule is 24-byte record 19, hence slot 3 is record 21 and
  // slot 10 is record 28; in STATS95C.DAT slot 1 is record 12. A team's game count is the next
  // index entry less its own: with TeamIndex 2 at 4 and TeamIndex 3 set to 2, team 2 gets -2
  // games. Spreads are in tenths of a point, so 1001 is just over the limit of 100 points.
  const Case cases[] = {
      {"weeks out of order",
       [](SeasonFiles& f) {
         // Exchanges the weeks of team 1's second and third games. The order is judged going down
         // the list, so the message falls on slot 3, where week 2 follows week 3, and not on slot
         // 2.
         Put16(f.schedule, Word(2, kWeek), 3);
         Put16(f.schedule, Word(3, kWeek), 2);
       },
       "SCHED96C.DAT: 24-byte record 21 (slot 3, team 1 game 3): week 2 comes after week 3"},
      {"two games in a week", [](SeasonFiles& f) { Put16(f.schedule, Word(2, kWeek), 1); },
       "SCHED96C.DAT: 24-byte record 20 (slot 2, team 1 game 2): a second game in week 1"},
      {"week 16", [](SeasonFiles& f) { Put16(f.schedule, Word(10, kWeek), 16); },
       "SCHED96C.DAT: 24-byte record 28 (slot 10, team 80 game 1): week 16 is not 1..15"},
      {"id 0", [](SeasonFiles& f) { Put16(f.schedule, Word(5, kHome), 0); },
       "SCHED96C.DAT: 24-byte record 23 (slot 5, team 2 game 2): team id 0 is not 1..140"},
      {"id 141", [](SeasonFiles& f) { Put16(f.schedule, Word(5, kHome), 141); },
       "SCHED96C.DAT: 24-byte record 23 (slot 5, team 2 game 2): team id 141 is not 1..140"},
      {"another team's game",
       [](SeasonFiles& f) {
         // Both ids are valid in themselves. The fault is that slot 1 lies in team 1's range of
         // the index, so one side of its game has to be team 1.
         Put16(f.schedule, Word(1, kVisitor), 6);
         Put16(f.schedule, Word(1, kHome), 5);
       },
       "SCHED96C.DAT: 24-byte record 19 (slot 1, team 1 game 1): a game of 6 at 5 in team 1's "
       "list"},
      {"a game stored once", [](SeasonFiles& f) { Put16(f.schedule, Word(4, kWeek), 2); },
       "SCHED96C.DAT: 24-byte record 19 (slot 1, team 1 game 1): team 2 has no game in week 1: the "
       "game is stored once"},
      {"copies with different spreads",
       [](SeasonFiles& f) { Put16(f.schedule, Word(1, kSpread), -70); },
       "SCHED96C.DAT: 24-byte record 22 (slot 4, team 2 game 1): spread -65 but -70 in team 1's "
       "copy (slot 1)"},
      {"a copy that is another game", [](SeasonFiles& f) { Put16(f.schedule, Word(4, kHome), 4); },
       "SCHED96C.DAT: 24-byte record 19 (slot 1, team 1 game 1): team 2's week 1 game (slot 4) is "
       "2 at 4, not this game"},
      {"a spread beyond 100 points",
       [](SeasonFiles& f) { Put16(f.schedule, Word(10, kSpread), 1001); },
       "SCHED96C.DAT: 24-byte record 28 (slot 10, team 80 game 1): spread 1001 is beyond 1000 (100 "
       "points)"},
      {"index before slot 1", [](SeasonFiles& f) { Put16(f.schedule, IndexOffset(1), 0); },
       "SCHED96C.DAT: 2-byte record 1 (TeamIndex 1): team 1's first slot 0 is before slot 1"},
      {"a falling index", [](SeasonFiles& f) { Put16(f.schedule, IndexOffset(3), 2); },
       "SCHED96C.DAT: 2-byte record 3 (TeamIndex 3): below TeamIndex 2 (4): team 2 would have -2 "
       "games"},
      {"an index past the slots", [](SeasonFiles& f) { Put16(f.schedule, IndexOffset(81), 900); },
       "SCHED96C.DAT: 2-byte record 81 (TeamIndex 81): 900 is past the last slot 896 + 1"},
      {"more games than weeks", [](SeasonFiles& f) { Put16(f.schedule, IndexOffset(81), 40); },
       "SCHED96C.DAT: 2-byte record 81 (TeamIndex 81): team 80 would have 30 games; one a week "
       "makes at most 15"},
      {"a short schedule", [](SeasonFiles& f) { f.schedule.resize(22000); },
       "SCHED96C.DAT: is 22000 bytes; its layout needs 22560"},
      {"short previous season", [](SeasonFiles& f) { f.stats.resize(300); },
       "STATS95C.DAT: is 300 bytes; its layout needs 336"},
      {"a previous season's week 0",
       [](SeasonFiles& f) { Put16(f.stats, PreviousSlotOffset(1), 0); },
       "STATS95C.DAT: 24-byte record 12 (slot 1, team 1 game 1): week 0 is not 1..15"},
      {"home-field advantage 10",
       [](SeasonFiles& f) { Put16(f.schedule, HomeAdvantageOffset(1), 10); },
       "SCHED96C.DAT: 2-byte record 82 (home-field advantage of team 1): 10 is not 0..9"},
      {"a date that is no date",
       [](SeasonFiles& f) { PutText(f.schedule, CurrentWeekDateOffset(1), "96x907"); },
       "SCHED96C.DAT: 6-byte record 55 (week 1 date): \"96x907\" is not a date YYMMDD"},
      {"a date before the week before",
       [](SeasonFiles& f) { PutText(f.stats, PreviousWeekDateOffset(2), "950901"); },
       "STATS95C.DAT: 6-byte record 29 (week 2 date): not after the date of the week before"},
      {"a team in two bowls",
       [](SeasonFiles& f) {
         // Team 20 already plays in bowl 14 of the small season. The repeat is reported at the
         // later bowl, with the earlier one named in the text.
         PutGame(f.schedule, BowlGameOffset(15), testing::Unplayed(0, 20, 51));
       },
       "SCHED96C.DAT: 24-byte record 938 (bowl 15): team 20 also plays in bowl 14"},
      {"a bowl of another opponent",
       [](SeasonFiles& f) { PutGame(f.schedule, BowlGameOffset(1), testing::Unplayed(0, 95, 3)); },
       "SCHED96C.DAT: 24-byte record 924 (bowl 1): team id 95 is not a tracked team 1..80"},
      {"a bowl with only a home team",
       [](SeasonFiles& f) { PutGame(f.schedule, BowlGameOffset(2), testing::Unplayed(0, 0, 5)); },
       "SCHED96C.DAT: 24-byte record 925 (bowl 2): a home team 5 but no visitor"},
      {"a bowl team playing itself",
       [](SeasonFiles& f) { PutGame(f.schedule, BowlGameOffset(3), testing::Unplayed(0, 7, 7)); },
       "SCHED96C.DAT: 24-byte record 926 (bowl 3): team 7 plays itself"},
      {"conference 0", [](SeasonFiles& f) { Put16(f.teams, 0, 0); },
       "TEAMS96C.DAT: 2-byte record 1 (conference of team 1): 0 is not a conference code 1..9"},
      {"short team names", [](SeasonFiles& f) { f.teams.resize(2000); },
       "TEAMS96C.DAT: is 2000 bytes; its layout needs 2128"},
      {"a help offset outside the text",
       [](SeasonFiles& f) { PutText(f.helpIndex, 0, std::string("\x0F\x27\0\0", 4)); },
       "GSG.IDX: 6-byte record 1 (topic 10): offset 9999 is outside GSG.TXT"},
      {"a topic without its end", [](SeasonFiles& f) { f.helpText.resize(f.helpText.size() - 3); },
       "GSG.TXT: 6-byte record 1 (topic 10): no \"|\" line ends the topic within 85 lines"},
      {"a help line too long",
       [](SeasonFiles& f) { f.helpText.insert(f.helpText.begin() + 18, 62, 'x'); },
       "GSG.TXT: 6-byte record 1 (topic 10): line 3 is 70 characters; at most 69 fit the help "
       "window"},
      {"half a help record", [](SeasonFiles& f) { f.helpIndex.resize(7); },
       "GSG.IDX: is 7 bytes, not whole 6-byte records"},
      {"a short opening screen", [](SeasonFiles& f) { f.opening.resize(4000); },
       "GSG_OPN.DAT: is 4000 bytes; the screen image needs 4007"},
      {"a missing file", [](SeasonFiles& f) { f.writeStats = false; },
       "STATS95C.DAT: not found or cannot be read in {dir}"},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps files from leaking between them. In a shared one, the
    // missing-file case would still find the STATS95C.DAT written by the case before it.
    TempDir dir;
    SeasonFiles files = SmallFiles();
    c.damage(files);
    Write(dir.path(), files);
    std::vector<std::string> errors = Errors(dir.path());
    std::string expected = c.expected;
    // The folder's path is known only once the case runs, so the table holds a mark in its place;
    // 5 is the length of that mark. Cases without it are compared as written.
    if (const auto at = expected.find("{dir}"); at != std::string::npos)
      expected.replace(at, 5, dir.path().string());
    // Looks for the expected text among the errors without asking that it be the only one, because
    // one damaged word can break several rules, such as a team's week order and the match with the
    // opponent's copy.
    EXPECT_NE(std::find(errors.begin(), errors.end(), expected), errors.end())
        << c.what << "\n"
        << ::testing::PrintToString(errors);
    std::ostringstream report;
    EXPECT_EQ(CheckCommand(dir.path(), report), 1) << c.what;
  }
}

TEST(Check, AFileCutShortIsReportedOnceNotOnceARecord) {
  struct Case {
    const char* what;
    std::function<void(SeasonFiles&)> cut;
    std::string expected;
  };
  // The schedule has a fixed length, so both cuts ask for 22560 bytes. The previous season's
  // length depends on its index: slots start at byte 264, and a file shorter than that, such as
  // 250 bytes, is told it needs 264. The 300-byte file in the test above gets past that point, its
  // index gives 3 slots, and the need becomes 264 + 3 * 24 = 336.
  const Case cases[] = {
      {"a schedule cut in its slots", [](SeasonFiles& f) { f.schedule.resize(3000); },
       "SCHED96C.DAT: is 3000 bytes; its layout needs 22560"},
      {"a schedule cut in its index", [](SeasonFiles& f) { f.schedule.resize(100); },
       "SCHED96C.DAT: is 100 bytes; its layout needs 22560"},
      {"a previous season cut in its slots", [](SeasonFiles& f) { f.stats.resize(250); },
       "STATS95C.DAT: is 250 bytes; its layout needs 264"},
      {"team names cut in the codes", [](SeasonFiles& f) { f.teams.resize(100); },
       "TEAMS96C.DAT: is 100 bytes; its layout needs 2128"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    SeasonFiles files = SmallFiles();
    c.cut(files);
    Write(dir.path(), files);
    // Compares the whole list, unlike the test above: any further error about a record beyond the
    // cut would fail here.
    EXPECT_EQ(Errors(dir.path()), std::vector<std::string>{c.expected}) << c.what;
  }
}

// The ledgers are read too: a record the program could not have written is named with its
// number, and so is a file that ends in part of a record. Sound records say nothing.
TEST(Check, ReadsTheLedgersAndNamesEachDamagedRecord) {
  TempDir dir;
  Write(dir.path(), SmallFiles());
  // A sound bet that the damaged ones are copied from, so each copy differs only in the fields
  // changed below.
  BetRecord won = MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::Won, 1);
  BetRecord weekMinus5 = won;
  // This record breaks two rules, week and amount, yet the expected report has only the week line
  // for it: a damaged record is named once, for the first fault found.
  weekMinus5.week = -5;
  weekMinus5.amount = 32767;
  BetRecord bigAmount = won;
  bigAmount.amount = 32767;
  BetRecord oddType = won;
  // The cast makes a value that no BetType has, as damaged bytes in a ledger could. The next
  // record does the same for the result.
  oddType.type = static_cast<BetType>(7);
  BetRecord oddResult = won;
  oddResult.result = static_cast<BetResult>(-3);
  BetRecord unknownTeam = won;
  unknownTeam.otherTeam = 141;
  BetRecord itself = won;
  itself.otherTeam = 1;
  BetRecord sideOnTotal = won;
  sideOnTotal.side = BetSide::Total;
  BetRecord overOnTeam = MakeBet(BetType::Over, BetSide::Visitor, 1, 2, 450, 50);
  BetRecord hugeVig = won;
  hugeVig.vig = 5000;
  // The two sound records placed after the damaged ones. A deleted bet is accepted, and 32750 is
  // the largest amount allowed, so neither may appear in the report.
  const BetRecord deleted = MakeBet(BetType::Deleted, BetSide::Visitor, 2, 1, 70, 20);
  const BetRecord total = MakeBet(BetType::Under, BetSide::Total, 1, 2, 455, 32750);
  std::string bets;
  // The order here sets the record numbers in the expected text: won is bet 1, hugeVig is bet 10,
  // and the last two are bets 11 and 12.
  for (const BetRecord& b : {won, weekMinus5, bigAmount, oddType, oddResult, unknownTeam, itself,
                             sideOnTotal, overOnTeam, hugeVig, deleted, total}) {
    unsigned char bytes[kBetRecordLength];
    b.Encode(bytes);
    bets.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  // Twelve records of 22 bytes make 264, and the three extra bytes bring the file to the 267 in
  // the message. They must not hide the whole records before them.
  WriteFile(dir / "BETS96C.DAT", bets + "xyz");
  // Week 16 is the upper end for ledger records, while schedule slots stop at 15. This pick must
  // pass, and week17 goes one past the limit.
  PickRecord pick = MakePick(PickSide::Visitor, 2, 1, 70, 0, 0, 16);
  PickRecord oddSide = pick;
  oddSide.side = static_cast<PickSide>(2);
  PickRecord week17 = pick;
  week17.week = 17;
  std::string picks;
  for (const PickRecord& p : {pick, oddSide, week17}) {
    unsigned char bytes[kPickRecordLength];
    p.Encode(bytes);
    picks.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  WriteFile(dir / "PICKS96C.DAT", picks);

  std::ostringstream report;
  EXPECT_EQ(CheckCommand(dir.path(), report), 1);
  std::string errors;  // the small season's help has warnings of its own
  std::istringstream lines(report.str());
  for (std::string line; std::getline(lines, line);)
    if (line.find(": warning: ") == std::string::npos) errors += line + "\n";
  // Ends the line of every damaged record. The line about the three spare bytes has no such
  // ending, as they are not a record.
  const std::string left = "; it is left out of the reports and their totals\n";
  // One comparison of the full text fixes the order as well: picks come before bets, and the bets
  // file's length is reported before its records. Any line about a sound record would break the
  // match.
  EXPECT_EQ(errors,
            "PICKS96C.DAT: 20-byte record 2 (pick 2): side 2 is not -1..1" + left +
                "PICKS96C.DAT: 20-byte record 3 (pick 3): week 17 is not 1..16" + left +
                "BETS96C.DAT: is 267 bytes, not whole 22-byte records: the last 3 bytes are "
                "no record\n"
                "BETS96C.DAT: 22-byte record 2 (bet 2): week -5 is not 1..16" +
                left + "BETS96C.DAT: 22-byte record 3 (bet 3): amount 32767 is not 0..32750" +
                left + "BETS96C.DAT: 22-byte record 4 (bet 4): type 7 is not -1..2" + left +
                "BETS96C.DAT: 22-byte record 5 (bet 5): result -3 is not -1..2" + left +
                "BETS96C.DAT: 22-byte record 6 (bet 6): other team 141 is not 1..140" + left +
                "BETS96C.DAT: 22-byte record 7 (bet 7): team 1 plays itself" + left +
                "BETS96C.DAT: 22-byte record 8 (bet 8): a side bet on the total" + left +
                "BETS96C.DAT: 22-byte record 9 (bet 9): a total bet on one team's side" + left +
                "BETS96C.DAT: 22-byte record 10 (bet 10): vig 5000 is not 0..1000" + left);

  // Sound ledgers, and none at all, pass.
  WriteFile(dir / "BETS96C.DAT", bets.substr(0, kBetRecordLength));
  // The first record of each ledger is the undamaged one, so cutting to a single record length
  // leaves a sound file.
  WriteFile(dir / "PICKS96C.DAT", picks.substr(0, kPickRecordLength));
  std::ostringstream clean;
  EXPECT_EQ(CheckCommand(dir.path(), clean), 0) << clean.str();
  std::filesystem::remove(dir / "BETS96C.DAT");
  std::filesystem::remove(dir / "PICKS96C.DAT");
  EXPECT_EQ(CheckCommand(dir.path(), clean), 0) << clean.str();
  // Checking must not create a ledger that was absent.
  EXPECT_FALSE(std::filesystem::exists(dir / "BETS96C.DAT"));
}

// An entered game whose bets and picks were never graded from it (an entry cut short) is
// named, with each record's number and the game; graded or undecided ones say nothing.
TEST(Check, NamesTheUngradedBetsAndPicksOfAnEnteredGame) {
  TempDir dir;
  Write(dir.path(), SmallFiles());
  // Week 3: Team 80 at Team 1, both tracked; team 1's copy is slot 3, team 80's slot 10.
  GameDatabase db(dir.path());
  // A game between two tracked teams is stored once in each team's list, so the score goes into
  // both copies. Writing only one would leave them disagreeing.
  for (const auto& [team, slot] : {std::pair{1, 3}, std::pair{80, 10}}) {
    GameRecord game = db.ReadGame(Season::CurrentSeason, slot);
    // Confirms that the slot numbers written above still point at the week 3 game, so a change to
    // the small season stops the test here and not in a puzzling report later.
    ASSERT_EQ(game.week, 3);
    SetVisitorBlock(game, {20, 110, 240, 3});
    SetHomeBlock(game, {27, 180, 205, 1});
    ASSERT_TRUE(db.WriteGame(slot, game));
  }
  // onHome and under rely on MakeBet's defaults, which have to be week 3 and not graded for them
  // to match the entered game. graded carries a result, and otherWeek is ungraded but its game has
  // not been entered, so neither is to be reported.
  const BetRecord onHome = MakeBet(BetType::Side, BetSide::Home, 1, 80, -70, 100);
  const BetRecord graded = MakeBet(BetType::Under, BetSide::Total, 1, 80, 455, 50, BetResult::Won);
  const BetRecord under = MakeBet(BetType::Under, BetSide::Total, 1, 80, 455, 20);
  const BetRecord otherWeek =
      MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 10, BetResult::NotGraded, 4);  // no game
  {
    // The inner block ends the life of both ledger objects before the folder is checked. Append
    // returns 0 on failure and the order of appending gives the record numbers, so the reported
    // bets are 1 and 3.
    BetsFile bets;
    ASSERT_TRUE(bets.OpenIn(dir.path()));
    for (const BetRecord& b : {onHome, graded, under, otherWeek}) ASSERT_NE(bets.Append(b), 0);
    PicksFile picks;
    ASSERT_TRUE(picks.OpenIn(dir.path()));
    ASSERT_NE(picks.Append(MakePick(PickSide::Visitor, 80, 1, 70)), 0);
    // This pick already holds the score, 27 to 20, and so counts as graded. The one before it has
    // none and is the pick reported.
    ASSERT_NE(picks.Append(MakePick(PickSide::Home, 1, 80, -70, 27, 20)), 0);
  }
  // The grading's lines of the report (the small season's help has warnings of its own);
  // they are warnings, since the files themselves are whole.
  const auto told = [&dir] {
    // Runs a new check at each call, so the same lambda shows the folder before the journal entry,
    // with it and after it is finished. It also requires exit code 0 each time.
    std::ostringstream report;
    EXPECT_EQ(CheckCommand(dir.path(), report), 0) << report.str();
    std::string text;
    std::istringstream lines(report.str());
    for (std::string line; std::getline(lines, line);)
      if (line.find("not graded") != std::string::npos || line.starts_with("GSG.JNL"))
        text += line + "\n";
    return text;
  };
  // Both teams hold a copy of the game, but the message names only slot 3, the one in team 1's
  // list.
  const std::string game = "week 3 Team 80 at Team 1 (SCHED96C.DAT slot 3); ";
  const std::string again = "entering the game again grades it\n";
  EXPECT_EQ(told(),
            "BETS96C.DAT: 22-byte record 1 (bet 1): warning: not graded, though its game is "
            "entered: " +
                game + again +
                "BETS96C.DAT: 22-byte record 3 (bet 3): warning: not graded, though its game is "
                "entered: " +
                game + again +
                "PICKS96C.DAT: 20-byte record 1 (pick 1): warning: not graded, though its game "
                "is entered: " +
                game + again);

  // A kill after the entry was recorded: the next writer finishes it, and check says so.
  ASSERT_TRUE(RecordEntry(dir.path(), {3, 1, {27, 180, 205, 1}, {20, 110, 240, 3}}));
  // The recorded entry is for the same week, home team and scores as the game already stored, but
  // nothing has been graded yet. The report must therefore open with the journal's line, and the
  // bets' lines must end by pointing to the next writer instead of asking for the game to be
  // entered again.
  const std::string now = told();
  EXPECT_TRUE(
      now.starts_with("GSG.JNL: warning: 1 entry whose grading was cut short; the next "
                      "writer into the folder (the program at its start, or a writing "
                      "command) finishes it\n"))
      << now;
  EXPECT_NE(now.find("(bet 1): warning: not graded, though its game is entered: " + game +
                     "the entry recorded in GSG.JNL is finished by the next writer\n"),
            std::string::npos)
      << now;
  // Finished, nothing is left to tell.
  EXPECT_EQ(FinishRecordedEntries(dir.path(), Season1996()).whole, true);
  // Empty text means that bets 1 and 3 and pick 1 are now graded and that the journal no longer
  // has an entry to report. The week 4 bet is still ungraded, but stays silent for want of an
  // entered game.
  EXPECT_EQ(told(), "");
}

TEST(Check, HugeHelpIndexAndOpeningScreenAreReadOnlyAsFarAsTheirLayouts) {
  // The test depends on a limit on address space, so it is skipped where such a limit cannot be
  // set.
  if (!kCanCapAddressSpace) GTEST_SKIP() << "the address sanitizer needs more room";
  TempDir dir;
  SeasonFiles files = SmallFiles();
  Write(dir.path(), files);
  // The value is 2147483648, one more than a 32-bit int can hold, so the 2 is widened before the
  // shift.
  const std::uintmax_t huge = std::uintmax_t{2} << 30;
  // The real index stands at the front of the huge file, so what is read within the layout is
  // still sound and no error is expected.
  WriteHugeFile(dir / "GSG.IDX", std::string(files.helpIndex.begin(), files.helpIndex.end()), huge);
  WriteHugeFile(dir / "GSG_OPN.DAT", std::string(files.opening.begin(), files.opening.end()), huge);
  // The body answers with one bool that joins all its conditions: no errors, the warning present
  // and a successful dump. Reading either file whole would take about 2 GB and break the memory
  // limit.
  EXPECT_TRUE(RunsInLittleMemory([&] {
    Diagnostics d;
    CheckDataFiles(dir.path(), d);
    std::ostringstream err;
    // The whole text is compared, including the size and the limit. An index record is 6 bytes, 4
    // of them the offset, which leaves 2 for the topic number and so 65536 possible topics.
    const bool warned = std::any_of(d.problems().begin(), d.problems().end(), [](const Problem& p) {
      return p.Text() ==
             "GSG.IDX: warning: is 2147483648 bytes; only its first 65536 records, one for "
             "each topic number, are read";
    });
    // The dump runs only if the check gave the right outcome. It reads the same folder, so it has
    // to keep within the memory limit too.
    return d.ErrorCount() == 0 && warned && DumpCommand(dir.path(), dir / "dump", err) == 0;
  }));
}

}  // namespace
}  // namespace gs::datatool
