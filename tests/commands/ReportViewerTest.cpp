/*
 * Tests the report viewer in two ways: MoveViewerBar and ViewerBar are called directly, and the
 * reports command is run on scripted keys. A test queues its keys on term first, then View() plays
 * them, and the screen, the pictures and the bets file are checked afterwards. Shoot() queues a
 * help key; at that point either the area set by ShootRows is pictured or the lambda placed in
 * hotKeys.onHelp runs. View() is expected to be false where the keys run out with the viewer still
 * open, and true where they leave the command.
 */
#include "commands/Commands.h"
#include "commands/ReportScreenFixture.h"
#include "commands/ReportViewer.h"

namespace gs {
namespace {

using test::MakeBet;
using test::MakePick;
using test::Row;

// Screen attributes the tests compare with: the viewer's frame and text, the highlighted bar, and
// the box of the deletion messages.
constexpr int kFrame = 49, kHighlight = 31, kAlert = 64;

// A bar is a screen row and the number of entries scrolled off above. Entries take rows 15 to 23,
// so scrolling stops at entries minus 9: at 21 for 30 entries, at 81 for 90. A page scrolls by 9
// and keeps the row, as from {17, 9} to {17, 18}. With fewer than 9 left to scroll, the bar goes
// to the last entry, as from {17, 18} to {23, 21}, or to the first, as from {17, 8} to {15, 0}.
TEST(MoveViewerBar, KeysOverReportsOfAnyLength) {
  struct Case {
    int entries;
    ViewerBar from;
    int key;
    ViewerBar to;
  } cases[] = {
      // Nine entries fill the rows exactly; ten scroll by one.
      {9, {15, 0}, Key::PgDn, {23, 0}},
      {9, {15, 0}, Key::End, {23, 0}},
      {10, {15, 0}, Key::End, {23, 1}},
      {10, {15, 0}, Key::PgDn, {23, 1}},
      // No entry: the bar goes to the heading's underline, Home brings it back.
      {0, {15, 0}, Key::End, {14, 0}},
      {0, {15, 0}, Key::PgDn, {14, 0}},
      {0, {14, 0}, Key::Home, {15, 0}},
      {0, {14, 0}, Key::Down, {14, 0}},
      {0, {14, 0}, Key::Up, {14, 0}},
      // The ends.
      {5, {15, 0}, Key::Up, {15, 0}},
      {5, {19, 0}, Key::Down, {19, 0}},
      {5, {18, 0}, Key::Down, {19, 0}},
      {12, {23, 3}, Key::Down, {23, 3}},
      {12, {23, 2}, Key::Down, {23, 3}},
      {12, {15, 3}, Key::Up, {15, 2}},
      {12, {17, 3}, Key::Up, {16, 3}},
      // Pages.
      {30, {17, 0}, Key::PgDn, {17, 9}},
      {30, {17, 9}, Key::PgDn, {17, 18}},
      {30, {17, 18}, Key::PgDn, {23, 21}},
      {30, {17, 12}, Key::PgUp, {17, 3}},
      {30, {17, 8}, Key::PgUp, {15, 0}},
      {5, {17, 0}, Key::PgDn, {19, 0}},
      // More entries than a report once had room for.
      {90, {15, 0}, Key::End, {23, 81}},
      {90, {23, 81}, Key::Home, {15, 0}},
      {90, {23, 80}, Key::Down, {23, 81}},
      // Keys the viewer does not know.
      {12, {17, 3}, Key::Left, {17, 3}},
      {12, {17, 3}, Key::Ins, {17, 3}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoveViewerBar(c.from, c.key, c.entries), c.to)
        << c.entries << " entries, from " << c.from << ", key " << c.key;
}

// Report lines count from 1 at the title on screen row 10, so the line is row plus scrolled
// entries minus 9: 15 + 0 - 9 = 6 for the first entry, 23 + 1 - 9 = 15 for the tenth, 14 + 0 - 9 =
// 5 for the underline.
TEST(ViewerBar, LineUnderTheBar) {
  EXPECT_EQ((ViewerBar{15, 0}).Line(), 6);
  EXPECT_EQ((ViewerBar{23, 1}).Line(), 15);
  EXPECT_EQ((ViewerBar{14, 0}).Line(), 5);
}

struct ReportsView : test::ReportFixture {
  // Screen rows and record numbers differ here: the third bet is of week 2, so the viewer lists
  // records 1, 2 and 4 on rows 15, 16 and 17. Spreads are in tenths (70 shows as +7.0, 455 as
  // +45.5), amounts in dollars. The deletion tests need records 1 and 4 to stay ungraded.
  void FourBets() {
    WriteBets({
        MakeBet(BetType::Side, BetSide::Visitor, 2, 1, 70, 100),                   // ungraded
        MakeBet(BetType::Side, BetSide::Home, 3, 4, -35, 50, BetResult::Won),      // graded
        MakeBet(BetType::Side, BetSide::Home, 3, 4, -35, 75, BetResult::Lost, 2),  // week 2
        MakeBet(BetType::Under, BetSide::Total, 1, 2, 455, 20),                    // ungraded
    });
  }
  // Over bets of $1, $2, ... $count, not graded.
  void OverBets(int count) {
    std::vector<BetRecord> bets;
    // The amount equals the record number, so the dollar figure on a row tells which entry is
    // shown there.
    for (int k = 1; k <= count; ++k)
      bets.push_back(MakeBet(BetType::Over, BetSide::Total, 1, 2, 400, k));
    WriteBets(bets);
  }
  bool View() {
    return Run([&] { ReportsCommand(screen, season, false); });
  }
  // The screen row of the highlighted bar, 0 when none.
  int BarRow() {
    // The search starts at 14 because the bar rests on the underline when a report has no entry.
    // Both ends of the row are looked at, so a highlight that misses either end is not taken for
    // the bar.
    for (int r = 14; r <= 23; ++r)
      if (con.ScreenAttr(r, 4) == kHighlight && con.ScreenAttr(r, 76) == kHighlight) return r;
    return 0;
  }
};

TEST_F(ReportsView, TheBetsOfTheWeekInTheViewer) {
  FourBets();
  term.Press("\r");  // "Bets"
  EXPECT_FALSE(View());
  // The frame spans columns 3 to 77. The two letters after it are the background that was on the
  // screen before; they stay readable under the shadow, which changes attributes and not
  // characters.
  EXPECT_EQ(test::Rows(con, 9, 3, 24, 79),
            (std::vector<std::string>{
                "╔═════════════════════════════════════════════════════════════════════════╗LM",
                "║                         Gridsage                                        ║ST",
                "║                      Bets For Weekend Of 09/21/96                       ║ZA",
                "║                                                                         ║GH",
                "║    Amount  Team Bet       Spread  Other Team     U/O  Spread  W/L/T     ║NO",
                "║    ------  ---- ---       ------  ----- ----     ---  ------  -----     ║UV",
                "║      $100  Red Mesa         +7.0  OHIO VALLEY                           ║BC",
                "║       $50  BLUE RIDGE       -3.5  Gulf Coast                    W       ║IJ",
                "║       $20  OHIO VALLEY       vs.  Red Mesa        U    +45.5            ║PQ",
                "║                                                                         ║WX",
                "║                                                                         ║DE",
                "║                                                                         ║KL",
                "║                                                                         ║RS",
                "║                                                                         ║YZ",
                "║                                                                         ║FG",
                "╚═════════════════════════════════════════════════════════════════════════╝MN",
            }));
  EXPECT_EQ(BarRow(), 15);
  // Columns 4 to 76 are the 73 inside the frame. The rows above and below must keep the frame's
  // attribute, which shows that the bar is exactly one row high.
  EXPECT_EQ(test::Attrs(con, 15, 4, 76), std::vector<int>(73, kHighlight));
  EXPECT_EQ(test::Attrs(con, 16, 4, 76), std::vector<int>(73, kFrame));
  EXPECT_EQ(test::Attrs(con, 14, 4, 76), std::vector<int>(73, kFrame));
  // The shadow: two columns right of the frame, the row below it.
  EXPECT_EQ(test::Attrs(con, 10, 78, 79), (std::vector<int>{ShadowAttr, ShadowAttr}));
  EXPECT_EQ(con.ScreenAttr(25, 5), ShadowAttr);
  EXPECT_FALSE(con.CursorVisible());
}

TEST_F(ReportsView, EscClosesTheViewerAndTheListLeavingTheScreenAsItWas) {
  FourBets();
  // One Esc is enough to leave both the viewer and the list: no further key is queued, yet View()
  // must return true.
  term.Press("\r").Extended(Key::Down).Press("\x1b");
  ASSERT_TRUE(View());
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

TEST_F(ReportsView, TheRightButtonClosesTheViewer) {
  FourBets();
  ShootRows(15, 4, 15, 76);
  term.Press("\r").Extended(Key::Down);
  // This picture shows that the viewer was open before the click. An empty Changed() alone would
  // also be met by a viewer that was never drawn.
  Shoot();
  term.MouseDown(5, 5, 2).Idle(1).MouseUp(5, 5, 2).Press("\x1b");
  ASSERT_TRUE(View());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(shots[0].rows[0].find("$100"), std::string::npos);
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

TEST_F(ReportsView, DeletingAnUngradedBetBlanksItsLineAndMarksItInTheFile) {
  FourBets();
  ShootRows(11, 30, 13, 50);
  // Down twice: the under bet, record 4. Enter, a picture of the dialog, Y, a picture of
  // the viewer afterwards.
  term.Press("\r").Extended(Key::Down).Extended(Key::Down).Press("\r");
  Shoot();
  term.Type("y");
  EXPECT_FALSE(View());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].rows,
            (std::vector<std::string>{"╔═══════════════════╗", "║ Delete Bet? (Y/N) ║",
                                      "╚═══════════════════╝"}));
  // The line is blanked where it stands, so the bar stays on row 17 and no other line moves while
  // the viewer is open.
  EXPECT_EQ(Row(con, 17, 4, 76), std::string(73, ' '));
  EXPECT_EQ(BarRow(), 17);
  // The record keeps its place in the file and only its type changes, so the numbers of the other
  // records still hold.
  EXPECT_EQ(StoredBets()[3].type, BetType::Deleted);
  EXPECT_EQ(StoredBets()[0].type, BetType::Side);
  // The dialog is gone, the other lines are as they were.
  EXPECT_EQ(Row(con, 12, 4, 76).find("Delete"), std::string::npos);
  EXPECT_NE(Row(con, 15, 4, 76).find("$100"), std::string::npos);
}

TEST_F(ReportsView, ABetChangedSinceTheReportWasReadIsNotDeleted) {
  // While the dialog is up another writer grades the bet (an import of its game) or takes
  // it back: the record no longer holds the ungraded bet shown, and is left as it is.
  struct Case {
    const char* what;
    void (*change)(BetRecord& bet);
  } cases[] = {
      {"graded",
       [](BetRecord& bet) {
         bet.result = BetResult::Won;
         bet.teamScore = 17;
         bet.otherScore = 24;
       }},
      {"deleted", [](BetRecord& bet) { bet.type = BetType::Deleted; }},
      {"another amount", [](BetRecord& bet) { bet.amount = 30; }},
  };
  for (const Case& c : cases) {
    // Each case starts without a bets file, so nothing of the record changed by the case before is
    // left when FourBets writes.
    std::filesystem::remove(dir / "BETS96C.DAT");
    FourBets();
    // Index 3 here and number 4 in Replace below are the same record: the vector counts from 0,
    // the file from 1.
    BetRecord changed = StoredBets()[3];
    c.change(changed);
    // This runs at the help key, after the Enter that brings up the question and before the y that
    // answers it, so the file changes between the reading of the report and the deletion. A
    // failing ASSERT inside leaves only the lambda, and the test goes on to its own checks.
    hotKeys.onHelp = [&] {
      BetsFile bets;
      ASSERT_TRUE(bets.OpenIn(dir.path()));
      ASSERT_TRUE(bets.Replace(4, changed));
    };
    std::vector<std::string> said;
    // The message stands only during a timed pause, so it has to be read from within that pause.
    // Columns 32 to 48 are 17 characters, which is why the expected text ends in three spaces.
    term.onSleep = [&] { said.push_back(Row(con, 12, 32, 48)); };
    term.Press("\r").Extended(Key::Down).Extended(Key::Down).Press("\r");
    Shoot();
    term.Type("y");
    EXPECT_FALSE(View()) << c.what;
    EXPECT_EQ(said, std::vector<std::string>{"Bet Changed...   "}) << c.what;
    // The whole record is compared: the other writer's version must survive with neither a
    // deletion mark nor the old values put back.
    EXPECT_EQ(StoredBets()[3], changed) << c.what;
    EXPECT_NE(Row(con, 17, 4, 76).find("$20"), std::string::npos) << c.what;  // line kept
    // The lambda refers to said, which ends with this pass of the loop, so it is dropped first.
    term.onSleep = nullptr;
  }
}

TEST_F(ReportsView, ReadOnlyABetIsNotDeletedAndTheLineSaysWhy) {
  FourBets();
  season.readOnly = true;
  // The notice quotes this text up to the process number and leaves out the part that begins with
  // ", since".
  season.holder = "gridsage-data import results, pid 4242, since 2027-01-02 04:36:24";
  std::vector<std::string> said;
  hotKeys.onHelp = [&] { said.push_back(Row(con, 12, 1, 80)); };
  term.Press("\r").Extended(Key::Down).Extended(Key::Down).Press("\r").Type("y");
  Shoot();  // while the notice is up
  term.Type(" ");
  EXPECT_FALSE(View());
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("Read-Only (gridsage-data import results, pid 4242): Not Written!"),
            std::string::npos)
      << said[0];
  EXPECT_EQ(StoredBets()[3].type, BetType::Under);
  EXPECT_NE(Row(con, 17, 4, 76).find("$20"), std::string::npos);
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// Enter must bring up no question in any of these cases. In the second one the file does hold an
// ungraded bet, but of week 2: the bar is on the message line, and Enter there must not reach that
// record.
TEST_F(ReportsView, EnterWhereThereIsNothingToDelete) {
  struct Case {
    const char* what;
    std::vector<BetRecord> bets;
    int downs;  // Down keys before Enter
  } cases[] = {
      {"a graded bet", {MakeBet(BetType::Side, BetSide::Home, 3, 4, -35, 50, BetResult::Won)}, 0},
      {"the \"No Bets\" line of an empty week",
       {MakeBet(BetType::Side, BetSide::Home, 3, 4, -35, 50, BetResult::NotGraded, 2)},
       0},
      {"the underline with no entry (End)", {}, -1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir / "BETS96C.DAT");
    WriteBets(c.bets);
    // Pictures add up over the runs of one test; clearing them makes the count of 1 and index 0
    // below refer to this case.
    shots.clear();
    ShootRows(11, 30, 13, 50);
    term.Press("\r");
    for (int k = 0; k < c.downs; ++k) term.Extended(Key::Down);
    // A negative count stands for End, which with no entry moves the bar from row 15 to the
    // underline on row 14.
    if (c.downs < 0) term.Extended(Key::End);
    term.Press("\r");
    Shoot();
    term.Press("\x1b");
    EXPECT_TRUE(View()) << c.what;
    ASSERT_EQ(shots.size(), 1u) << c.what;
    // The picture starts at screen row 11, so rows[1] is row 12, where the question would have its
    // text.
    EXPECT_EQ(shots[0].rows[1].find("Delete"), std::string::npos) << c.what;
    EXPECT_EQ(StoredBets(), c.bets) << c.what;
  }
}

TEST_F(ReportsView, ADeletionTheFileRefusesIsSaidAndTheLineStays) {
  FourBets();
  // F1 with the question up takes the bets file away: its bet can no longer be read back.
  hotKeys.onHelp = [&] { std::filesystem::remove(dir / "BETS96C.DAT"); };
  std::vector<std::string> said;
  term.onSleep = [&] { said.push_back(Row(con, 12, 32, 48)); };
  // The first Enter opens the bets, the second asks about the bet under the bar, which is record 1
  // on row 15.
  term.Press("\r").Press("\r");
  Shoot();
  term.Type("y");
  EXPECT_FALSE(View());
  EXPECT_EQ(said, std::vector<std::string>{"Not Deleted...   "});
  EXPECT_NE(Row(con, 15, 4, 76).find("$100"), std::string::npos);
  EXPECT_EQ(Row(con, 12, 4, 76).find("Delete"), std::string::npos);
}

TEST_F(ReportsView, ADeletionSaysSoForASecond) {
  FourBets();
  std::vector<std::string> said;
  std::vector<int> box, shadow;
  // Text and attributes are copied during the pause, because the box is gone again by the time
  // View() returns.
  term.onSleep = [&] {
    said.push_back(Row(con, 12, 32, 48));
    box = test::Attrs(con, 11, 30, 50);
    // The box covers rows 11 to 13 and columns 30 to 50. Its shadow lies two columns to the right
    // from row 12 down and one row below from column 32 on; these four cells sample its edges and
    // corner.
    shadow = {con.ScreenAttr(12, 51), con.ScreenAttr(13, 52), con.ScreenAttr(14, 32),
              con.ScreenAttr(14, 52)};
  };
  term.Press("\r").Press("\r").Type("y");
  EXPECT_FALSE(View());
  EXPECT_EQ(said, std::vector<std::string>{"Bet Deleted...   "});
  EXPECT_EQ(box, std::vector<int>(21, kAlert));
  EXPECT_EQ(shadow, std::vector<int>(4, ShadowAttr));
  EXPECT_EQ(test::Attrs(con, 12, 32, 48), std::vector<int>(17, kFrame));
}

TEST_F(ReportsView, NoKeepsTheBet) {
  FourBets();
  const std::vector<BetRecord> stored = StoredBets();
  ShootRows(15, 4, 15, 76);
  term.Press("\r").Press("\r").Type("n");
  Shoot();
  term.Press("\x1b");
  ASSERT_TRUE(View());
  EXPECT_NE(shots.at(0).rows[0].find("$100"), std::string::npos);
  EXPECT_EQ(StoredBets(), stored);
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

TEST_F(ReportsView, ADeletedBetIsInNoReportAndNoTotal) {
  FourBets();
  term.Press("\r").Press("\r").Type("y").Press("\x1b");
  ASSERT_TRUE(View());
  EXPECT_EQ(StoredBets()[0].type, BetType::Deleted);
  // The report again: the deleted bet is gone, the graded one leads.
  ShootRows(15, 4, 17, 76);
  term.Press("\r");
  Shoot();
  term.Press("\x1b");
  ASSERT_TRUE(View());
  // The report is built anew from the file, so no gap is left: $50 moves up from row 16 to 15, $20
  // from 17 to 16, and row 17 is empty.
  EXPECT_NE(shots.at(0).rows[0].find("$50"), std::string::npos);
  EXPECT_NE(shots.at(0).rows[1].find("$20"), std::string::npos);
  EXPECT_EQ(shots.at(0).rows[2], std::string(73, ' '));
}

TEST_F(ReportsView, TenBetsScrollByOne) {
  OverBets(10);
  ShootRows(15, 4, 23, 20);
  term.Press("\r").Extended(Key::End);
  Shoot();
  term.Extended(Key::Home);
  Shoot();
  EXPECT_FALSE(View());
  ASSERT_EQ(shots.size(), 2u);
  // Nine rows hold ten bets, so at the end the first row shows $2 and the last $10; Home scrolls
  // back to $1.
  EXPECT_EQ(shots[0].rows.front(), "        $2  OHIO ");
  EXPECT_EQ(shots[0].rows.back(), "       $10  OHIO ");
  EXPECT_EQ(shots[1].rows.front(), "        $1  OHIO ");
  EXPECT_EQ(BarRow(), 15);
}

TEST_F(ReportsView, NinetyBetsAreAllThere) {
  OverBets(90);
  ShootRows(23, 4, 23, 20);
  // The last bet is the 90th; Enter on it offers its deletion.
  term.Press("\r").Extended(Key::End);
  Shoot();
  term.Press("\r").Type("y");
  EXPECT_FALSE(View());
  EXPECT_EQ(shots.at(0).rows[0], "       $90  OHIO ");
  EXPECT_EQ(StoredBets()[89].type, BetType::Deleted);
  EXPECT_EQ(StoredBets()[88].type, BetType::Over);
  EXPECT_EQ(Row(con, 23, 4, 76), std::string(73, ' '));
}

TEST_F(ReportsView, ThePicksOfTheWeek) {
  // The report lists two of these three: the NoPlay pick gets no line. The 27 to 21 game was
  // decided by 6 points, which does not cover the spread of 6.5, so it shows L; the pick with
  // scores of 0 and 0 has an empty result column.
  WritePicks({
      MakePick(PickSide::Home, 1, 2, -65, 27, 21),
      MakePick(PickSide::NoPlay, 3, 4, 0),
      MakePick(PickSide::Visitor, 4, 3, 30, 0, 0),
  });
  ShootRows(10, 4, 17, 76);
  term.Extended(Key::Down);
  Shoot();                       // F1 on "Picks"
  term.Press("\r").Press("\r");  // Enter in the viewer does nothing
  Shoot();
  term.Press("\x1b");
  ASSERT_TRUE(View());
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].helpTopic, 250);
  EXPECT_EQ(shots[1].rows,
            (std::vector<std::string>{
                "                         Gridsage                                        ",
                "                      Picks For Weekend Of 09/21/96                      ",
                "                                                                         ",
                "              Pick           Spread      Other Team      W/L/T           ",
                "              ----           ------      ----- ----      -----           ",
                "              OHIO VALLEY      -6.5  vs. Red Mesa          L             ",
                "              Gulf Coast       +3.0  vs. BLUE RIDGE                      ",
                "                                                                         ",
            }));
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

TEST_F(ReportsView, TheChoiceListAndItsHelpTopics) {
  ShootRows(3, 43, 7, 54);
  Shoot();
  // The help topic follows the highlighted entry: 245 on "Bets", 250 on "Picks" as the test before
  // this one checks, and 255 on "YTD Bets".
  term.Extended(Key::Down).Extended(Key::Down);
  Shoot();
  term.Press("\x1b");
  ASSERT_TRUE(View());
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].helpTopic, 245);
  EXPECT_EQ(shots[1].helpTopic, 255);
  EXPECT_EQ(shots[0].rows, (std::vector<std::string>{"╔══════════╗", "║ Bets     ║", "║ Picks    ║",
                                                     "║ YTD Bets ║", "╚══════════╝"}));
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gs
