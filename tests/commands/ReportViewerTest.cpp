#include "commands/ReportViewer.h"

#include "commands/Commands.h"
#include "reports/YearToDate.h"
#include "commands/ReportScreenFixture.h"

namespace gs {
namespace {

using test::MakeBet;
using test::MakePick;
using test::Row;

constexpr int kFrame = 49, kHighlight = 31, kAlert = 64;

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
      {30, {17, 9}, Key::PgDn, {23, 21}},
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

TEST(ViewerBar, LineUnderTheBar) {
  EXPECT_EQ((ViewerBar{15, 0}).Line(), 6);
  EXPECT_EQ((ViewerBar{23, 1}).Line(), 15);
  EXPECT_EQ((ViewerBar{14, 0}).Line(), 5);
}

struct ReportsView : test::ReportFixture {
  void ThreeBets() {
    WriteBets({
        MakeBet(BetType::Side, BetSide::Visitor, 2, 1, 70, 100),               // 1: ungraded
        MakeBet(BetType::Side, BetSide::Home, 3, 4, -35, 50, BetResult::Won),  // 2: graded
        MakeBet(BetType::Side, BetSide::Home, 3, 4, -35, 75, BetResult::Lost, 2),  // 3: week 2
        MakeBet(BetType::Under, BetSide::Total, 1, 2, 455, 20),                // 4: ungraded
    });
  }
  bool View() {
    return Run([&] { ReportsCommand(screen, season, false); });
  }
};

TEST_F(ReportsView, TheBetsOfTheWeekInTheViewer) {
  ThreeBets();
  term.Press("\r");  // "Bets"
  EXPECT_FALSE(View());
  const std::vector<std::string> rows = test::Rows(con, 10, 4, 18, 76);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "                         Gridsage                                          ",
                      "                     Bets For Weekend Of 09/21/96                          ",
                      "                                                                         ",
                      "   Amount  Team Bet       Spread  Other Team     U/O  Spread  W/L/T      ",
                      "   ------  ---- ---       ------  ----- ----     ---  ------  -----      ",
                      "      $100  Red Mesa         +7.0  OHIO VALLEY                           ",
                      "       $50  BLUE RIDGE       -3.5  Gulf Coast                   W        ",
                      "       $20  OHIO VALLEY       vs.  Red Mesa        U    +45.5            ",
                      "                                                                         ",
                  }));
  EXPECT_EQ(test::Attrs(con, 15, 4, 76), std::vector<int>(73, kHighlight));
  EXPECT_EQ(test::Attrs(con, 16, 4, 76), std::vector<int>(73, kFrame));
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

TEST_F(ReportsView, DeletingAnUngradedBetBlanksItsLineAndMarksItInTheFile) {
  ThreeBets();
  test::ScreenCells viewer{};
  term.Press("\r");
  term.Extended(Key::Down).Extended(Key::Down);  // the under bet, record 4
  term.Press("\r");
  hotKeys.onHelp = [] {};
  EXPECT_FALSE(View());
  EXPECT_EQ(test::Rows(con, 11, 30, 14, 52),
            (std::vector<std::string>{"╔═══════════════════╗", "║ Delete Bet? (Y/N) ║",
                                      "╚═══════════════════╝", Row(con, 14, 30, 52)}));
  EXPECT_EQ(test::Attrs(con, 12, 30, 50), std::vector<int>(21, kAlert));
  EXPECT_EQ(con.ScreenAttr(12, 51), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(14, 52), ShadowAttr);
  EXPECT_EQ(con.ScreenAttr(14, 31), con.ScreenAttr(14, 31));

  term.Type("y");
  EXPECT_FALSE(View());
  EXPECT_EQ(StoredBets()[3].type, BetType::Deleted);
  EXPECT_EQ(StoredBets()[0].type, BetType::Side);
}

}  // namespace
}  // namespace gs
