/*
 * Plays whole data-entry sessions from queued keys and then checks the screen, the schedule file
 * and the bets and picks files. A session goes through the team list, the week list, an eight-row
 * form and a yes/no question that can lead into corrections; after a yes the game is written and
 * then the ledgers are scored. Helpers such as `ChooseTeam` and `Fill` only queue keys, and
 * nothing happens until `RunEntry`, which is false when the keys run out inside the command. Some
 * tests stop there deliberately to read a half-finished screen. Results are read back from disk,
 * not from the command's memory.
 */
#include <gtest/gtest.h>

#include "commands/CommandFixture.h"
#include "commands/DataEntry.h"
#include "commands/EntryWeeks.h"
#include "database/LedgerFile.h"
#include "support/LedgerRecords.h"
#include "support/ScreenCompare.h"

namespace gs {
namespace {

using namespace gs::test;

// Last character of a week label whose game is entered; a bye ends in a hyphen and an open game in
// a NUL. The cast is needed because 251 does not fit a signed `char`, and the labels are compared
// as `char`.
constexpr char kMark = static_cast<char>(251);

// Team 1 plays team 2 at home in week 1 (home favoured by 7), has a bye in week 2, plays
// at team 3 in week 3 (entered: 14 to 28) and at home to id 95 in week 4. Teams 2 and 3
// hold their copies of the first two games.
TeamGamesMap Season() {
  const GameRecord week1 = MakeGame(1, 2, 1, -70);
  GameRecord week3 = WithScore(MakeGame(3, 1, 3, 35), 14, 28, 90);
  // `WithScore` sets rushing yards for the visitor only, so the home side's are set by hand.
  week3.homeRushing = 210;
  // Team 1's games lie in consecutive slots: week 1 in its first slot, week 3 in the next and week
  // 4 in the one after.
  return {{1, {week1, week3, MakeGame(4, 95, 1, -200)}}, {2, {week1}}, {3, {week3}}};
}

class DataEntryTest : public CommandTest {
 protected:
  void SetUp() override { Load(Season()); }

  // A failed assertion in here ends only this helper, not the test that called it.
  void WriteLedgers(const std::vector<BetRecord>& bets, const std::vector<PickRecord>& picks) {
    BetsFile b;
    PicksFile p;
    ASSERT_TRUE(b.OpenIn(dir.path()) && p.OpenIn(dir.path()));
    for (const BetRecord& bet : bets) ASSERT_NE(b.Append(bet), 0);
    for (const PickRecord& pick : picks) ASSERT_NE(p.Append(pick), 0);
  }
  // Opens the file anew on each call, so the records are those on disk at that moment.
  std::vector<BetRecord> Bets() {
    BetsFile b;
    b.OpenIn(dir.path());
    return b.ReadAll();
  }
  std::vector<PickRecord> Picks() {
    PicksFile p;
    p.OpenIn(dir.path());
    return p.ReadAll();
  }
  // The team list, then team `team` chosen; the week list follows.
  void ChooseTeam(int team) {
    // The team list opens with `SelectedTeam` highlighted, so a single Enter takes it.
    season.SelectedTeam = team;
    term.Press("\r");
  }
  // A fresh season and screen, team 1's week 1 chosen and the form filled, for the cases of
  // a table.
  void StartFilledForm() {
    // Loading again undoes the game that the previous case may have written.
    Load(Season());
    con.ClearScreen();
    ChooseTeam(1);
    term.Press("\r");
    Fill({"180", "150", "120", "200", "24", "17", "1", "2"});
  }
  // Eight values, one a row, each ended by Enter ("" leaves the row as it is).
  void Fill(const std::vector<std::string>& values) {
    // The row order is own rushing, own passing, rushing allowed, passing allowed, points for,
    // points against, own turnovers and the opponent's turnovers. The rows are screen rows 10 to
    // 17.
    for (const std::string& v : values) term.Type(v + "\r");
  }
  bool RunEntry() {
    return Run([&] { DataEntryCommand(screen, season); });
  }
  // The cells of the screen except the time-of-day field on row 24.
  std::vector<std::string> ScreenWithoutClock() const {
    std::vector<std::string> rows = Rows(con, 1, 1, kRows, kColumns);
    rows[23] = Row(con, 24, 1, 69);
    return rows;
  }
};

TEST(EntryWeeks, LabelsMarksOpponentsAndTheFirstOpenWeek) {
  const TeamGamesMap season = Season();
  const EntryWeeks one = EntryWeeksOf(season.at(1), 1, Season1996());
  // Sixteen entries for fifteen weeks, so that week w is found at index w.
  EXPECT_EQ(one.labels.size(), 16u);
  // The NUL is added as a character because inside a string literal it would end the text, and the
  // label would compare one character short.
  EXPECT_EQ(one.labels[1], std::string("1   ") + '\0');
  EXPECT_EQ(one.labels[2], "2   -") << "a bye keeps its hyphen";
  EXPECT_EQ(one.labels[3], std::string("3   ") + kMark);
  EXPECT_EQ(one.labels[4], std::string("4   ") + '\0');
  EXPECT_EQ(one.labels[15], "15  -");
  EXPECT_EQ(one.opponents[1], 2);
  EXPECT_EQ(one.opponents[2], 0);
  EXPECT_EQ(one.opponents[3], 3);
  EXPECT_EQ(one.opponents[4], 95);
  EXPECT_EQ(one.firstOpenWeek, 1);

  const EntryWeeks all = EntryWeeksOf(season.at(3), 3, Season1996());
  EXPECT_EQ(all.firstOpenWeek, 0) << "every game entered: the list starts on week 1";
  EXPECT_EQ(all.labels[3].back(), kMark);

  // Weeks 0, 16 and -3 must neither mark a label nor count as open; the loop below finds all
  // fifteen labels still showing a bye.
  const EntryWeeks damaged =
      EntryWeeksOf({MakeGame(0, 1, 2), MakeGame(16, 1, 2), MakeGame(-3, 1, 2)}, 1, Season1996());
  EXPECT_EQ(damaged.firstOpenWeek, 0) << "games outside weeks 1..15 are left out";
  for (int w = 1; w <= 15; ++w) EXPECT_EQ(damaged.labels[static_cast<std::size_t>(w)].back(), '-');
}

TEST_F(DataEntryTest, HomeTeamsResultIsWrittenAndTheWeekGraded) {
  // The third bet differs from the first only in its week, so it shows that matching the two teams
  // is not enough for a bet to be graded.
  WriteLedgers({MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::NotGraded, 1),
                MakeBet(BetType::Under, BetSide::Total, 1, 2, 455, 100, BetResult::NotGraded, 1),
                MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::NotGraded, 3)},
               {MakePick(PickSide::Home, 1, 2, -70, 0, 0, 1)});
  ChooseTeam(1);
  term.Press("\r");  // week 1, the first open week, is highlighted
  Fill({"180", "150", "120", "200", "24", "17", "1", "2"});
  term.Type("y");
  ASSERT_TRUE(RunEntry());

  GameRecord want = MakeGame(1, 2, 1, -70);
  // The form is filled from team 1's side and team 1 is at home, so its own values go to the home
  // block, and the yards it allowed, 120 and 200, become the visitor's. The block order is points,
  // rushing, passing, turnovers.
  SetVisitorBlock(want, {17, 120, 200, 2});
  SetHomeBlock(want, {24, 180, 150, 1});
  EXPECT_EQ(StoredGame(slots[1]), want);
  EXPECT_EQ(StoredGame(slots[2]), MakeGame(1, 2, 1, -70)) << "the other copy is entered on its own";
  const std::vector<BetRecord> bets = Bets();
  EXPECT_EQ(bets[0].result, BetResult::Push) << "24 - 7 - 17 = 0";
  EXPECT_EQ(bets[0].teamScore, 24);
  EXPECT_EQ(bets[0].otherScore, 17);
  EXPECT_EQ(bets[1].result, BetResult::Won) << "41 under 45.5";
  EXPECT_EQ(bets[2].result, BetResult::NotGraded) << "a bet of another week";
  EXPECT_EQ(Picks()[0].teamScore, 24);
  EXPECT_EQ(Picks()[0].otherScore, 17);
  EXPECT_EQ(screen.HelpTopic, 200);
}

TEST_F(DataEntryTest, TheVisitorsPointsForAreStoredAtTheVisitorsOffset) {
  ChooseTeam(2);
  term.Press("\r");
  // Only the fifth row, points for, gets a value; an empty row keeps what is stored.
  Fill({"", "", "", "", "21", "", "", ""});
  term.Type("Y");
  ASSERT_TRUE(RunEntry());
  const Bytes sched = ReadBytes(dir / "SCHED96C.DAT");
  // Read as raw words: byte 4 is the third 16-bit word, the visitor's points, and byte 14 the
  // eighth, the home points. Team 2 is the visitor, so its 21 must be in the first and the other
  // stay 0.
  EXPECT_EQ(Get16(sched, CurrentSlotOffset(slots[2]) + 4), 21);
  EXPECT_EQ(Get16(sched, CurrentSlotOffset(slots[2]) + 14), 0);
}

TEST_F(DataEntryTest, TheFormShowsTheTeamsOwnViewAndTheClock) {
  ChooseTeam(1);
  // The list opens on week 1, the first open week, so two steps down reach week 3.
  term.Extended(Key::Down).Extended(Key::Down).Press("\r");  // week 3, at team 3
  // The brackets hold the stored value. Enter on an empty field repeats it on the right, as with
  // 90, while typed text replaces it, as with -99 over 210.
  Fill({"", "", "-99"});
  EXPECT_FALSE(RunEntry());  // the script runs dry in the fourth row
  const std::vector<std::string> want = {
      "╔════════════════════════════════════════════════════════════╗",
      "║ Week # 3  Data For:  Team 01         vs.  Team 03          ║",
      "║                                                            ║",
      "║ Yards Rushing Offense [90] ?    90                         ║",
      "║ Yards Passing Offense [0] ?      0                         ║",
      "║ Yards Rushing Defense [210] ?  -99                         ║",
      "║ Yards Passing Defense [0] ?                                ║",
      "║                                                            ║",
      "║                                                            ║",
      "║                                                            ║",
      "║                                                            ║",
      "║                                                            ║",
      "╚════════════════════════════════════════════════════════════╝",
  };
  EXPECT_EQ(Rows(con, 7, 8, 19, 69), want);
  EXPECT_EQ(Row(con, 24, 70, 80), "12:00:00 pm");
  // 0x30 / 16 + 8 = 11: the bar's background colour used as a bright foreground on black.
  EXPECT_EQ(Attrs(con, 24, 70, 80), std::vector<int>(11, 0x30 / 16 + 8));
  // The label and its value in TextAttr, the value kept by Enter in FrameAttr.
  EXPECT_EQ(Attrs(con, 10, 33, 38), std::vector<int>(6, 0x1E));
  EXPECT_EQ(Attrs(con, 10, 42, 43), std::vector<int>(2, 0x1F));
  EXPECT_EQ(screen.HelpTopic, 160);
}

TEST_F(DataEntryTest, EscInTheWeekListOrInTheFirstPassWritesNothingAndRestoresTheScreen) {
  WriteLedgers({MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::NotGraded, 1)},
               {MakePick(PickSide::Home, 1, 2, -70, 0, 0, 1)});
  // The form's ending blanks the time of day on row 24, where the clock was.
  std::vector<std::string> clockCells;
  // Eleven cells, in the "row,column" form that `ChangedCells` returns.
  for (int c = 70; c <= 80; ++c) clockCells.push_back("24," + std::to_string(c));
  struct Case {
    const char* what;
    std::function<void()> script;
    bool formOpened;
  } cases[] = {
      {"Esc in the week list", [&] { term.Press("\x1b"); }, false},
      {"Esc in the first row", [&] { term.Press("\r").Press("\x1b"); }, true},
      {"Esc in the last row",
       [&] {
         term.Press("\r");
         // Seven values are in and Esc comes in the eighth row, so even an almost complete form is
         // dropped as a whole.
         Fill({"1", "2", "3", "4", "5", "6", "7"});
         term.Press("\x1b");
       },
       true},
  };
  for (const Case& c : cases) {
    FillPattern(con);
    const ScreenCells before = con.cells();
    const std::string sched = Schedule();
    ChooseTeam(1);
    c.script();
    ASSERT_TRUE(RunEntry()) << c.what;
    EXPECT_TRUE(term.ScriptEmpty()) << c.what;
    EXPECT_EQ(Schedule(), sched) << c.what;
    EXPECT_EQ(Bets()[0],
              MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::NotGraded, 1))
        << c.what;
    EXPECT_EQ(Picks()[0], MakePick(PickSide::Home, 1, 2, -70, 0, 0, 1)) << c.what;
    // Esc in the week list comes before any form or clock is drawn, so in that case not a single
    // cell may differ.
    EXPECT_EQ(ChangedCells(before, con), c.formOpened ? clockCells : std::vector<std::string>{})
        << c.what;
    if (c.formOpened) {
      EXPECT_EQ(Row(con, 24, 70, 80), std::string(11, ' ')) << c.what;
    }
  }
}

TEST_F(DataEntryTest, EscInTheWeekListCreatesNoBetsOrPicksFile) {
  ChooseTeam(1);
  term.Press("\x1b");
  ASSERT_TRUE(RunEntry());
  // No ledgers were written beforehand, so either file could exist only if the command had created
  // it.
  EXPECT_FALSE(std::filesystem::exists(dir / "BETS96C.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "PICKS96C.DAT"));
}

TEST_F(DataEntryTest, AByeCannotBeChosen) {
  ChooseTeam(1);
  term.Extended(Key::Down).Press("\r");  // week 2: a bye
  // Enter on the bye is ignored and the keys then run out inside the week list.
  EXPECT_FALSE(RunEntry());
  EXPECT_EQ(Row(con, 5, 56, 64), "║ 2   - ║") << "the week list stays open";
  EXPECT_EQ(Row(con, 8, 10, 15), "      ") << "no form";
  EXPECT_FALSE(con.CursorVisible());
}

TEST_F(DataEntryTest, AfterAByeTheListGoesOnToAGame) {
  ChooseTeam(1);
  term.Extended(Key::Down).Press("\r").Extended(Key::Down).Press("\r");  // week 2, then 3
  EXPECT_FALSE(RunEntry());
  EXPECT_EQ(Row(con, 8, 10, 17), "Week # 3");
}

TEST_F(DataEntryTest, EnterOnEveryRowAndYesRewritesTheGameUnchangedAndStillGrades) {
  WriteLedgers({MakeBet(BetType::Side, BetSide::Visitor, 1, 3, -35, 100, BetResult::NotGraded, 3)},
               {MakePick(PickSide::Home, 3, 1, -70, 0, 0, 3)});
  const std::string sched = Schedule();
  ChooseTeam(1);
  term.Extended(Key::Down).Extended(Key::Down).Press("\r");
  Fill({"", "", "", "", "", "", "", ""});
  term.Type("y");
  ASSERT_TRUE(RunEntry());
  // The bytes stay equal because every row kept its stored value; the ledgers below change all the
  // same, so grading does not depend on the scores being new.
  EXPECT_EQ(Schedule(), sched);
  const BetRecord bet = Bets()[0];
  EXPECT_EQ(bet.result, BetResult::Lost) << "14 - 3.5 - 28 < 0";
  EXPECT_EQ(bet.teamScore, 14);
  EXPECT_EQ(bet.otherScore, 28);
  // A pick's scores are seen from the picked team: the pick is on team 3, the host, so it reads
  // 28-14, while the bet on team 1 reads 14-28.
  EXPECT_EQ(Picks()[0].teamScore, 28);
  EXPECT_EQ(Picks()[0].otherScore, 14);
}

TEST_F(DataEntryTest, AGameAgainstAnUntrackedOpponentScoresThePickButGradesNoBet) {
  const BetRecord bet =
      MakeBet(BetType::Side, BetSide::Home, 1, 95, -200, 100, BetResult::NotGraded, 4);
  WriteLedgers({bet}, {MakePick(PickSide::Home, 1, 95, -70, 0, 0, 4)});
  ChooseTeam(1);
  term.Extended(Key::Down).Extended(Key::Down).Extended(Key::Down).Press("\r");  // week 4
  Fill({"", "", "", "", "35", "7", "", ""});
  term.Type("y");
  ASSERT_TRUE(RunEntry());
  // Two slots after team 1's first is its third game, the one in week 4.
  EXPECT_EQ(StoredGame(slots[1] + 2).homePoints, 35);
  // The whole record is compared, so the bet keeps both its ungraded result and its old scores
  // although the game now has a score.
  EXPECT_EQ(Bets()[0], bet);
  EXPECT_EQ(Picks()[0].teamScore, 35);
  EXPECT_EQ(Picks()[0].otherScore, 7);
}

// The corrections, looked at where the script runs dry. Each case starts afresh.
TEST_F(DataEntryTest, CorrectionArrowsAreDrawnAndHidden) {
  // The arrows are hidden by colour only: 0x11 has the same foreground and background, while 0x1E
  // is the text colour on that same background.
  const int shown = 0x1E, hidden = 0x11;  // TextAttr, and its background on itself
  struct Case {
    const char* what;
    std::function<void()> keys;
    std::string prompt;
    std::vector<std::pair<int, int>> arrowAttrs;  // row, attribute at columns 40 and 44
  } cases[] = {
      {"N", [&] { term.Type("n"); }, "Make Corrections...", {{10, shown}}},
      {"N, Up: row 10 wraps to row 17",
       [&] { term.Type("n").Extended(Key::Up); },
       "Make Corrections...",
       {{10, hidden}, {17, shown}}},
      {"N, Up, Down: row 17 wraps to row 10",
       [&] { term.Type("n").Extended(Key::Up).Extended(Key::Down); },
       "Make Corrections...",
       {{17, hidden}, {10, shown}}},
      {"N, Down",
       [&] { term.Type("n").Extended(Key::Down); },
       "Make Corrections...",
       {{10, hidden}, {11, shown}}},
      {"N, Esc: back to the question",
       [&] { term.Type("n").Press("\x1b").Idle(1); },
       "Data Correct? (Y/N)",
       {{10, hidden}}},
      {"other keys are ignored",
       [&] { term.Type("a5 ").Press("\x1b"); },
       "Data Correct? (Y/N)",
       {}},
  };
  for (const Case& c : cases) {
    // Queues the team, the week and all eight values, so the keys of a case begin at the question
    // whether the data is correct.
    StartFilledForm();
    c.keys();
    EXPECT_FALSE(RunEntry()) << c.what;
    EXPECT_EQ(Row(con, 18, 31, 49), c.prompt) << c.what;
    for (auto [row, attr] : c.arrowAttrs) {
      // The arrow characters are expected in hidden rows too, since hiding changes the attribute
      // and leaves the character in place.
      EXPECT_EQ(con.ScreenChar(row, 40), 16) << c.what << ", row " << row;
      EXPECT_EQ(con.ScreenChar(row, 44), 17) << c.what << ", row " << row;
      EXPECT_EQ(con.ScreenAttr(row, 40), attr) << c.what << ", row " << row;
      EXPECT_EQ(con.ScreenAttr(row, 44), attr) << c.what << ", row " << row;
    }
    // The keys run out before any confirmation, so the slot must still hold the game without
    // scores.
    EXPECT_EQ(StoredGame(slots[1]), MakeGame(1, 2, 1, -70)) << c.what << ": nothing written";
  }
}

TEST_F(DataEntryTest, CorrectionsAndTheirEndings) {
  struct Case {
    const char* what;
    std::function<void()> keys;
    // One step down from row 10 is row 11, own passing, so this is the field every edit here
    // touches; 150 is the value from the form.
    int passing;  // own passing yards written; 0: nothing written
  } cases[] = {
      {"an edit left empty keeps the value",
       [&] { term.Type("n").Extended(Key::Down).Press("\r").Press("\r").Idle(1).Type("y"); }, 150},
      {"an edit left with Esc keeps the value",
       [&] { term.Type("n").Extended(Key::Down).Press("\r").Press("\x1b").Idle(1).Type("Y"); },
       150},
      {"an edit takes the typed value",
       [&] { term.Type("n").Extended(Key::Down).Press("\r").Type("77\r").Idle(1).Type("y"); }, 77},
      {"a key typed straight after a correction confirms",
       [&] { term.Type("n").Press("\x1b").Type("x"); }, 150},
      {"N and Esc, then N and a quick key",
       [&] { term.Type("n").Press("\x1b").Idle(1).Type("n").Press("\x1b").Type("q"); }, 150},
  };
  // `Idle(1)` after a correction matters. With the pause the question is asked again and y answers
  // it; without it the next key, even x or q, is taken as the confirmation and the game is
  // written.
  for (const Case& c : cases) {
    StartFilledForm();
    c.keys();
    ASSERT_TRUE(RunEntry()) << c.what;
    EXPECT_TRUE(term.ScriptEmpty()) << c.what;
    const GameRecord game = StoredGame(slots[1]);
    EXPECT_EQ(game.homePassing, c.passing) << c.what;
    // The neighbouring rows must come through an edit unchanged, the first and the last one
    // included.
    EXPECT_EQ(game.homeRushing, 180) << c.what;
    EXPECT_EQ(game.visitorTurnovers, 2) << c.what;
  }
}

TEST_F(DataEntryTest, AnEmptyCorrectionShowsTheKeptValueEndingInColumn43) {
  ChooseTeam(1);
  term.Press("\r");
  Fill({"180", "150", "120", "200", "24", "17", "1", "2"});
  term.Type("n").Extended(Key::Down).Press("\r").Press("\r");
  EXPECT_FALSE(RunEntry());
  // The three digits exactly fill columns 41 to 43 between the arrows, in the same colour as a
  // value kept by Enter in the first pass.
  EXPECT_EQ(Row(con, 11, 40, 44), "►150◄");
  EXPECT_EQ(Attrs(con, 11, 41, 43), std::vector<int>(3, 0x1F));
}

TEST_F(DataEntryTest, FieldValuesAtTheLimits) {
  // Team 1 is at home, so the third and fourth rows end up as the visitor's rushing and passing.
  ChooseTeam(1);
  term.Press("\r");
  // A fourth character warbles and starts the field again empty: Enter then keeps 0.
  Fill({"999", "-99", "1234", "--5", "0", "-0", "", ""});
  term.Type("y");
  ASSERT_TRUE(RunEntry());
  const GameRecord game = StoredGame(slots[1]);
  EXPECT_EQ(game.homeRushing, 999);
  EXPECT_EQ(game.homePassing, -99);
  EXPECT_EQ(game.visitorRushing, 0);
  // A doubled minus sign counts once: "--5" is stored as -5.
  EXPECT_EQ(game.visitorPassing, -5);
  EXPECT_EQ(game.homePoints, 0);
  EXPECT_EQ(game.visitorPoints, 0);
}

TEST_F(DataEntryTest, AGameThatCannotBeWrittenIsSaidAndGradesNothing) {
  const BetRecord bet =
      MakeBet(BetType::Side, BetSide::Home, 1, 2, -70, 100, BetResult::NotGraded, 1);
  WriteLedgers({bet}, {MakePick(PickSide::Home, 1, 2, -70, 0, 0, 1)});
  std::vector<std::string> prompts;
  bool cut = false;
  // Runs at every wait of the command, so `cut` makes sure that the file is shortened once only.
  // Waiting for the form matters because the game has to be read before its slot disappears.
  term.onWait = [&] {
    // Once the form is up the file loses its game slots, so that the write is refused.
    if (!cut && Row(con, 8, 10, 15) == "Week #") {
      std::filesystem::resize_file(dir / "SCHED96C.DAT", 400);
      cut = true;
    }
    prompts.push_back(Row(con, 18, 31, 51));
  };
  ChooseTeam(1);
  term.Press("\r");
  Fill({"180", "150", "120", "200", "24", "17", "1", "2"});
  // The message stays until a key is pressed; the pause lets the callback see it and x then closes
  // it.
  term.Type("y").Idle(1).Type("x");
  ASSERT_TRUE(RunEntry());
  ASSERT_TRUE(cut);
  // The message is only one of many recorded prompts, hence the search through all of them.
  EXPECT_NE(std::find(prompts.begin(), prompts.end(), "DataBase Not Updated!"), prompts.end());
  EXPECT_EQ(Bets()[0], bet);
  EXPECT_EQ(Picks()[0], MakePick(PickSide::Home, 1, 2, -70, 0, 0, 1));
  // Still 400 bytes: the refused write must not make the file longer again.
  EXPECT_EQ(std::filesystem::file_size(dir / "SCHED96C.DAT"), 400u);
}

TEST_F(DataEntryTest, ABetsFileThatCannotBeOpenedIsSaidAndThePicksAreStillScored) {
  WriteLedgers({}, {MakePick(PickSide::Home, 1, 2, -70, 0, 0, 1)});
  // The name has to be free first, because a directory cannot be created where a file already is.
  std::filesystem::remove(dir / "BETS96C.DAT");
  std::filesystem::create_directory(dir / "BETS96C.DAT");  // cannot be opened as a file
  std::vector<std::string> prompts;
  term.onWait = [&] { prompts.push_back(Row(con, 18, 31, 46)); };
  ChooseTeam(1);
  term.Press("\r");
  Fill({"180", "150", "120", "200", "24", "17", "1", "2"});
  term.Type("y").Idle(1).Type("x");
  ASSERT_TRUE(RunEntry());
  // The game is written before the ledgers are opened, so a bets file that fails to open does not
  // undo it.
  EXPECT_EQ(StoredGame(slots[1]).homePoints, 24);
  EXPECT_NE(std::find(prompts.begin(), prompts.end(), "Bets Not Graded!"), prompts.end());
  // Bets and picks are handled separately: the pick gets 24-17 even though the bets step failed.
  EXPECT_EQ(Picks()[0], MakePick(PickSide::Home, 1, 2, -70, 24, 17, 1));
}

}  // namespace
}  // namespace gs
