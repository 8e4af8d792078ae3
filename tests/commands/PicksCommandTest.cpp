#include <gtest/gtest.h>

#include <memory>

#include "commands/Commands.h"
#include "core/SeasonFiles.h"
#include "database/LedgerFile.h"
#include "imports/SeasonRead.h"
#include "imports/TotalsFile.h"
#include "platform/HeadlessTerminal.h"
#include "support/FileSizeLimit.h"
#include "support/LedgerRecords.h"
#include "support/PicksSeason.h"
#include "support/Screen.h"
#include "support/ScreenCompare.h"
#include "support/ScriptRun.h"
#include "support/SeasonFixture.h"

namespace gs {
namespace {

using namespace gs::test;

constexpr int kWeek = kPicksWeek;
constexpr int kHome = kPicksHome, kVisitor = kPicksVisitor;

struct PicksCommandTest : ::testing::Test {
  TempDir dir;
  HeadlessTerminal term;
  std::unique_ptr<Console> con;
  std::unique_ptr<ScreenState> screenState;
  SeasonState seasonState;

  PicksCommandTest() {
    WriteMinimalSeason(dir.path());
    WriteSchedule(WorkedExampleSeason());
  }

  void WriteSchedule(const TeamGames& games) { test::WriteSchedule(dir.path(), games); }

  // The states as start-up leaves them in week 5, with Previous Games Used 4 and the
  // vigorish asked per game.
  void Start() {
    screenState.reset();
    con = std::make_unique<Console>(term);
    screenState = std::make_unique<ScreenState>(*con);
    seasonState = SeasonState{};
    seasonState.workDir = dir.path();
    seasonState.teams = LoadTeamDirectory(dir / "TEAMS96C.DAT");
    seasonState.teamIndex = LoadTeamIndex(dir / "SCHED96C.DAT");
    seasonState.calendar.WeekDate = LoadWeekDates(dir / "SCHED96C.DAT");
    seasonState.calendar.CurrentWeek = kWeek;
    seasonState.settings.PreviousGamesUsed = 4;
    seasonState.settings.AutoVig = 0;
  }
  // The season's files as the test began, and the states started again.
  void Fresh() {
    WriteSchedule(WorkedExampleSeason());
    std::filesystem::remove(dir / "PICKS96C.DAT");
    std::filesystem::remove(dir / "BETS96C.DAT");
    Start();
  }
  ScreenState& screen() { return *screenState; }
  SeasonState& season() { return seasonState; }

  // Runs the command on the script; false when the script ran dry inside it.
  bool Run() {
    return RunScript([&] { PicksCommand(screen(), season()); });
  }
  std::string RowText(int row, int from, int to) const { return Row(*con, row, from, to); }
  std::vector<BetRecord> Bets() {
    BetsFile bets;
    bets.OpenIn(dir.path());
    return bets.ReadAll();
  }
  std::vector<PickRecord> Picks() {
    PicksFile picks;
    picks.OpenIn(dir.path());
    return picks.ReadAll();
  }
  // The stored spread of slot s of SCHED96C.DAT.
  int SlotSpread(int slot) {
    return Get16(ReadBytes(dir / "SCHED96C.DAT"), CurrentSlotOffset(slot) + 22);
  }
};

TEST_F(PicksCommandTest, TheGameListShowsEachGameBetweenTrackedTeamsOnce) {
  Start();
  ASSERT_FALSE(Run());
  EXPECT_EQ(screen().HelpTopic, 220);
  EXPECT_EQ(RowText(4, 33, 72), "Team 02        vs. TEAM 01          NL  ");
  EXPECT_EQ(RowText(5, 33, 72), "Team 03        vs. TEAM 04          -6.5");
  EXPECT_EQ(con->ScreenChar(6, 31), 200);  // two entries: the frame ends below them
}

TEST_F(PicksCommandTest, AWeekWithoutGamesShowsANoticeAndEscLeaves) {
  WriteSchedule({{5, {MakeGame(kWeek, 97, {}, 5, {}, -30)}}});
  Start();
  const auto before = con->cells();
  term.Press("\r");  // Enter on the notice does nothing
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(4, 33, 72), "No Games Between Tracked Teams This Week");
  EXPECT_EQ(con->ScreenChar(5, 31), 200);  // one line
  Start();
  term.Press("\r").Press("\x1b");
  ASSERT_TRUE(Run());
  EXPECT_EQ(con->cells(), before);
  EXPECT_TRUE(term.ScriptEmpty());
}

// The keys that analyse the first game with spread -7, line 45 and vigorish 10.
void AnalyseFirstGame(HeadlessTerminal& term) {
  term.Press("\r").Type("-7").Press("\r").Type("45").Press("\r").Type("10").Press("\r").Type("y");
}

TEST_F(PicksCommandTest, TheWorkedExampleInTheWindowToTheCharacter) {
  Start();
  AnalyseFirstGame(term);
  ASSERT_FALSE(Run());            // waiting at "Place A Bet?"
  const std::string nul(1, ' ');  // the code 0 sign character shows as a blank
  EXPECT_EQ(RowText(5, 24, 63), "Team 02        vs. TEAM 01          NL  ");
  EXPECT_EQ(RowText(6, 6, 6), "╟");
  EXPECT_EQ(RowText(22, 74, 74), "╢");
  EXPECT_EQ(RowText(7, 8, 56), " Gm Date:  10/05/96" + std::string(20, ' ') + "Week #:  5");
  EXPECT_EQ(RowText(8, 8, 73), "  Spread:  TEAM 01 " + nul + "-7" + std::string(20, ' ') +
                                   "Vig: " + " 10%  (Manual Vig)" + " ");
  EXPECT_EQ(con->ScreenChar(8, 27), 0);  // the sign cell holds code 0
  EXPECT_EQ(RowText(9, 8, 58), "U/O Line:  45" + std::string(29, ' ') + "BTW:  $ 0");
  EXPECT_EQ(RowText(13, 11, 69), "  Team           Pts/Yd     Sum/Avg       #GMS       Net TO");
  EXPECT_EQ(RowText(14, 11, 69), "  ----           ------     -------       ----       ------");
  EXPECT_EQ(RowText(15, 11, 67), "Team 02            24          27           4          -2");
  EXPECT_EQ(RowText(16, 11, 67), "TEAM 01            40          43           4           7");
  EXPECT_EQ(RowText(18, 11, 56), "Play:  TEAM 01 " + nul + "-7" + std::string(28, ' '));
  EXPECT_EQ(RowText(20, 11, 56), " U/O:  49    (Play Over)               HFA:  3");
  EXPECT_EQ(RowText(23, 8, 27), "Place A Bet?  (Y/N) ");
  EXPECT_EQ(screen().HelpTopic, 190);
  // Already written: the spread in both copies, the pick.
  EXPECT_EQ(SlotSpread(5), -70);   // team 1's fifth slot
  EXPECT_EQ(SlotSpread(10), -70);  // team 2's
  EXPECT_EQ(SlotSpread(11), -65);  // another game: untouched
  ASSERT_EQ(Picks().size(), 1u);
  PickRecord pick = Picks()[0];
  EXPECT_EQ(pick.side, PickSide::Home);
  EXPECT_EQ(pick.team, kHome);
  EXPECT_EQ(pick.otherTeam, kVisitor);
  EXPECT_EQ(pick.spread, -70);
  EXPECT_EQ(pick.previousGames, 4);
  EXPECT_EQ(pick.week, kWeek);
}

TEST_F(PicksCommandTest, TwoBetsThenTheListShowsTheNewSpread) {
  auto script = [](HeadlessTerminal& t) {
    AnalyseFirstGame(t);
    t.Type("y3").Type("50").Press("\r").Type("y");                            // over 45, $50
    t.Type("y1").Type("2").Type("99999").Press("\r").Type("20").Press("\r");  // asked again
  };
  Start();
  script(term);
  ASSERT_FALSE(Run());  // at the second bet's "Information Correct?"
  EXPECT_EQ(RowText(10, 8, 41), "  Bet(s):  $ 50   Over  45" + std::string(8, ' '));
  EXPECT_EQ(RowText(11, 19, 49), "$ 20   Team 02 + 7" + std::string(13, ' '));
  EXPECT_EQ(RowText(9, 50, 59), "BTW:  $ 50");
  EXPECT_EQ(Bets().size(), 1u);  // the first is written

  Fresh();
  const auto before = con->cells();
  script(term);
  term.Type("y");  // the second bet confirmed: the dialog ends, the list is back
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(4, 33, 72), "Team 02        vs. TEAM 01          -7.0");
  Fresh();
  script(term);
  term.Type("y").Press("\x1b");
  ASSERT_TRUE(Run());
  EXPECT_EQ(con->cells(), before);

  const BetRecord over =
      MakeBet(BetType::Over, BetSide::Total, kHome, kVisitor, 450, 50, BetResult::NotGraded, kWeek);
  const BetRecord visitorSide = MakeBet(BetType::Side, BetSide::Visitor, kVisitor, kHome, 70, 20,
                                        BetResult::NotGraded, kWeek);
  EXPECT_EQ(Bets(), (std::vector<BetRecord>{over, visitorSide}));
}

TEST_F(PicksCommandTest, NoLineAllowsOneSideBetAndAnEmptySpreadIsPickEm) {
  auto script = [](HeadlessTerminal& t) {
    // Empty spread and line; N at the first confirmation asks all three again.
    t.Press("\r").Press("\r").Press("\r").Type("10").Press("\r").Type("n");
    t.Press("\r").Press("\r").Type("5").Press("\r").Type("y");
    t.Type("y");  // no type question: straight to the team
  };
  Start();  // N at the confirmation: rows 8 and 9 wiped, the spread asked again
  term.Press("\r").Type("-3").Press("\r").Type("40").Press("\r").Type("10").Press("\r").Type("n");
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(8, 8, 73), "  Spread:" + std::string(33, ' ') + "Vig:" + std::string(20, ' '));
  EXPECT_EQ(RowText(9, 8, 58), "U/O Line:  " + std::string(31, ' ') + "BTW:  $ 0");
  EXPECT_EQ(RowText(23, 8, 36), "Enter The Spread For TEAM 01:");

  Start();
  script(term);
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(23, 8, 46), "Select Your Team:  1=TEAM 01  2=Team 02");
  EXPECT_EQ(RowText(8, 19, 35), "TEAM 01  Pick 'em");
  EXPECT_EQ(RowText(9, 18, 25), " No Line");
  EXPECT_EQ(RowText(8, 55, 71), " 5%  (Manual Vig)");
  EXPECT_EQ(RowText(18, 11, 34), "Play:  TEAM 01  Pick 'em");

  Fresh();
  script(term);
  term.Type("1").Press("\r").Type("y");  // an empty amount: a bet of $0
  ASSERT_FALSE(Run());                   // one bet only: back in the list
  EXPECT_EQ(RowText(4, 33, 72), "Team 02        vs. TEAM 01          Pick");
  EXPECT_EQ(SlotSpread(5), 0);
  ASSERT_EQ(Bets().size(), 1u);
  EXPECT_EQ(Bets()[0].type, BetType::Side);
  EXPECT_EQ(Bets()[0].side, BetSide::Home);
  EXPECT_EQ(Bets()[0].line, 0);
  EXPECT_EQ(Bets()[0].amount, 0);
  EXPECT_EQ(Bets()[0].vig, 50);
}

TEST_F(PicksCommandTest, EscInANumberFieldEndsTheCommandWithoutWriting) {
  for (const char* keys : {"\x1b", "-7\r\x1b", "-7\r45\r\x1b"}) {
    Start();
    const auto before = con->cells();
    term.Press("\r");
    for (const char* k = keys; *k; ++k) term.Press(std::string(1, *k));
    ASSERT_TRUE(Run()) << keys;
    EXPECT_EQ(con->cells(), before) << keys;
    EXPECT_EQ(SlotSpread(5), 1000) << keys;
    EXPECT_TRUE(Picks().empty()) << keys;
  }
}

// A spread of 100 points or more is stored as no line of its sign, as the spread field
// holds nothing beyond that; it never wraps around the 16 bits of the field.
TEST_F(PicksCommandTest, ASpreadOfAHundredPointsOrMoreIsStoredAsNoLine) {
  const struct {
    const char* typed;
    int stored;
  } cases[] = {{"99.5", 995},   {"-99.5", -995}, {"100", 1000},   {"150", 1000},
               {"-150", -1000}, {"99999", 1000}, {"-9999", -1000}};
  for (const auto& c : cases) {
    Fresh();
    term.Press("\r").Type(c.typed).Press("\r").Type("40").Press("\r").Type("10").Press("\r");
    term.Type("y");
    ASSERT_FALSE(Run()) << c.typed;  // rated, in the pick's dialog
    EXPECT_EQ(SlotSpread(5), c.stored) << c.typed;
  }
}

TEST_F(PicksCommandTest, ABetThatCannotBeWrittenIsNotPlaced) {
  std::filesystem::create_directory(dir / "BETS96C.DAT");  // cannot be opened as a file
  auto script = [](HeadlessTerminal& t) {
    AnalyseFirstGame(t);
    t.Type("y3").Type("50").Press("\r").Type("y");
  };
  Start();
  script(term);
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(23, 8, 62), "BETS96C.DAT Could Not Be Written!   < Press Any Key >  ");
  Start();
  script(term);
  term.Press(" ");
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(10, 8, 52), "  Bet(s):" + std::string(36, ' '));  // the bet text wiped
  EXPECT_EQ(RowText(9, 50, 58), "BTW:  $ 0");
  EXPECT_EQ(RowText(23, 8, 27), "Place A Bet?  (Y/N) ");  // still the first bet
  EXPECT_TRUE(std::filesystem::is_directory(dir / "BETS96C.DAT"));
}

// The bowl week: Sun Bowl without teams, Peach Bowl with teams 20 and 50.
struct BowlPicksTest : PicksCommandTest {
  BowlPicksTest() {
    Bytes sched = ReadBytes(dir / "SCHED96C.DAT");
    PutText(sched, BowlNameOffset(1), "Sun         ");
    PutText(sched, BowlNameOffset(2), "Peach       ");
    PutGame(sched, BowlGameOffset(2), MakeGame(0, 20, {}, 50, {}, -35));
    WriteBytes(dir / "SCHED96C.DAT", sched);
  }
  void StartBowls() {
    Start();
    season().calendar.CurrentWeek = Season1996().BowlWeek();
  }
  GameRecord Bowl(int b) {
    GameDatabase db(dir.path());
    return db.ReadBowlGame(b);
  }
  // Down `k` times then Enter in a team list: team k + 1.
  static void TeamAt(HeadlessTerminal& t, int k) {
    for (int i = 0; i < k; ++i) t.Extended(Key::Down);
    t.Press("\r");
  }
};

TEST_F(BowlPicksTest, TheListShowsTheBowls) {
  StartBowls();
  ASSERT_FALSE(Run());
  EXPECT_EQ(screen().HelpTopic, 223);
  EXPECT_EQ(RowText(4, 33, 72), "Sun Bowl" + std::string(32, ' '));
  EXPECT_EQ(RowText(5, 33, 72), "Team 20        vs. TEAM 50          -3.5");
}

TEST_F(BowlPicksTest, AWrongTeamEntryIsRefusedThenTheTeamsAreStored) {
  struct Case {
    int first, second;  // list positions from 0
    const char* why;
  };
  for (const Case& c : {Case{0, 0, "the same team twice"}, Case{2, 19, "team 20 is in a bowl"},
                        Case{49, 3, "team 50 is in a bowl"}}) {
    StartBowls();
    const int beeps = term.BeepCount();
    term.Press("\r");
    TeamAt(term, c.first);
    TeamAt(term, c.second);
    ASSERT_FALSE(Run()) << c.why;
    EXPECT_EQ(RowText(9, 15, 64), "Team Entry Error!   < Press Any Key To Try Again >") << c.why;
    EXPECT_EQ(term.BeepCount() - beeps, 2) << c.why;
    EXPECT_EQ(screen().HelpTopic, 227) << c.why;
    EXPECT_EQ(Bowl(1).visitor, 0) << c.why;
  }

  StartBowls();
  term.Press("\r");
  TeamAt(term, 0);
  TeamAt(term, 0);
  term.Press(" ");  // after the error the entry starts over
  TeamAt(term, 2);
  TeamAt(term, 3);
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(7, 15, 56), "Please Enter The Teams For The Sun Bowl...");
  EXPECT_EQ(RowText(9, 15, 66), "Team 03         vs. Team 04           Correct? (Y/N)");

  StartBowls();
  term.Press("\r");
  TeamAt(term, 2);
  TeamAt(term, 3);
  term.Type("y");
  ASSERT_FALSE(Run());  // the analysis window: the entry has its teams, no spread text yet
  EXPECT_EQ(RowText(5, 24, 63), "Team 03        vs. TEAM 04" + std::string(14, ' '));
  EXPECT_EQ(RowText(23, 8, 36), "Enter The Spread For TEAM 04:");

  StartBowls();
  term.Press("\r");
  TeamAt(term, 2);
  TeamAt(term, 3);
  term.Type("y").Press("\x1b");  // Esc in the spread field ends the command
  ASSERT_TRUE(Run());
  const GameRecord bowl = Bowl(1);
  EXPECT_EQ(bowl.visitor, 3);
  EXPECT_EQ(bowl.home, 4);
  EXPECT_EQ(bowl.spread, 1000);

  StartBowls();  // listed with its teams now, and no line
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(4, 33, 72), "Team 03        vs. TEAM 04          NL  ");
}

// The bowl's record cannot be rewritten (the file may not grow to its offset): the failure
// is said inside the bowl window, which leaves the screen as it found it when the command
// then ends with Esc in the team list.
TEST_F(BowlPicksTest, BowlTeamsThatCannotBeStoredAreSaidInsideTheWindow) {
  auto script = [](HeadlessTerminal& t) {
    t.Press("\r");
    TeamAt(t, 2);
    TeamAt(t, 3);
    t.Type("y");
  };
  StartBowls();
  script(term);
  {
    FileSizeLimit full(1000);
    ASSERT_FALSE(Run());  // waiting for a key after the failure
  }
  EXPECT_EQ(RowText(9, 14, 67), "SCHED96C.DAT Could Not Be Written!   < Press Any Key >");
  EXPECT_EQ(RowText(23, 1, 80), std::string(80, ' '));  // nothing outside the window

  StartBowls();
  script(term);
  term.Press(" ");  // the entry starts over: row 9 is blank again, the list is open
  {
    FileSizeLimit full(1000);
    ASSERT_FALSE(Run());
  }
  EXPECT_EQ(RowText(9, 13, 67), std::string(55, ' '));
  StartBowls();
  FillPattern(*con);
  const ScreenCells before = con->cells();
  script(term);
  term.Press(" ").Press("\x1b");  // Esc in the team list ends the command
  {
    FileSizeLimit full(1000);
    ASSERT_TRUE(Run());
  }
  EXPECT_EQ(ChangedCells(before, *con), std::vector<std::string>{});
  EXPECT_EQ(Bowl(1).visitor, 0);
}

TEST_F(BowlPicksTest, ABowlIsRatedWithoutHomeFieldAdvantageAndItsSpreadStored) {
  StartBowls();
  term.Extended(Key::Down).Press("\r").Type("3.5").Press("\r").Type("40").Press("\r");
  term.Type("10").Press("\r").Type("y");
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(7, 8, 57), " Gm Date:  Peach Bowl" + std::string(18, ' ') + "Week #:  16");
  EXPECT_EQ(RowText(20, 11, 56), " U/O:  0    (No Play)" + std::string(18, ' ') + "HFA:  0");
  EXPECT_EQ(RowText(18, 11, 21), "Play:  None");  // teams without games: no play
  EXPECT_EQ(Bowl(2).spread, 35);
  EXPECT_TRUE(Picks().empty());  // no play and no earlier pick: nothing written
}

TEST_F(PicksCommandTest, AnalysingAgainReplacesThePickAndBetsAddUp) {
  Start();
  for (int k = 0; k < 2; ++k) {
    term.Press("\r").Type("-7").Press("\r").Type("45").Press("\r").Type("10").Press("\r").Type("y");
    term.Type("y1").Type("1").Type("10").Press("\r").Type("y");
    term.Type("y2").Type("10").Press("\r").Type("y");
  }
  term.Press("\x1b");
  ASSERT_TRUE(Run());
  EXPECT_EQ(Picks().size(), 1u);
  EXPECT_EQ(Bets().size(), 4u);
  // The second analysis started from the week's total of the first.
  Start();
  term.Press("\r");
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(9, 50, 59), "BTW:  $ 40");
}

// The over/under typed for a game is kept in TOTALS.CSV, where the backtest reads the
// season's totals: the game's row gets the typed line (its opening lines kept, the provider
// cleared), other rows stay, an empty line changes nothing, and a file with a faulty row is
// kept as it is, with the failed write said.
TEST_F(PicksCommandTest, TheTypedOverUnderIsStoredWhereTheBacktestFindsIt) {
  const std::string header =
      "season,week,away_team,home_team,over_under,spread_open,over_under_open,provider\n";
  WriteFile(dir / "TOTALS.CSV", header + "1996,5,Team 02,Team 01,44,-6.5,43,consensus\n" +
                                    "1996,5,Team 03,Team 04,50,-6,49.5,consensus\n");
  auto analyse = [&](const char* line) {
    Start();
    term.Press("\r").Type("-7").Press("\r").Type(line).Press("\r").Type("10").Press("\r");
    term.Type("y").Type("n").Press("\x1b");
    return Run();
  };
  ASSERT_TRUE(analyse("45.5"));
  const std::string stored = header + "1996,5,Team 02,Team 01,45.5,-6.5,43,\n" +
                             "1996,5,Team 03,Team 04,50,-6,49.5,consensus\n";
  EXPECT_EQ(ReadFile(dir / "TOTALS.CSV"), stored);
  SeasonData data;
  ReadTeamsAndGames(dir.path(), Season1996(), data);
  Diagnostics problems;
  const std::optional<std::vector<TotalLine>> totals =
      ReadTotals(dir / "TOTALS.CSV", data, problems);
  ASSERT_TRUE(totals) << ::testing::PrintToString(problems.problems().size());
  EXPECT_EQ(totals->front().Key(), std::tuple(1996, kWeek, kVisitor, kHome));
  EXPECT_EQ(totals->front().overUnder, 455);

  ASSERT_TRUE(analyse(""));  // no line: nothing to keep
  EXPECT_EQ(ReadFile(dir / "TOTALS.CSV"), stored);

  std::filesystem::remove(dir / "TOTALS.CSV");
  ASSERT_TRUE(analyse("38"));  // a folder without the file gets one
  EXPECT_EQ(ReadFile(dir / "TOTALS.CSV"), header + "1996,5,Team 02,Team 01,38,,,\n");

  const std::string faulty = header + "1996,5,Team 02,Team 01,forty,,,\n";
  WriteFile(dir / "TOTALS.CSV", faulty);
  Start();
  term.Press("\r").Type("-7").Press("\r").Type("45").Press("\r").Type("10").Press("\r");
  term.Type("y");
  ASSERT_FALSE(Run());
  EXPECT_EQ(RowText(23, 8, 46), "TOTALS.CSV Could Not Be Written!   < Pr");
  EXPECT_EQ(ReadFile(dir / "TOTALS.CSV"), faulty);
}

}  // namespace
}  // namespace gs
