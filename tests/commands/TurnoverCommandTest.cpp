/*
 * Checks the turnover standings: first the window's place and size as a plain calculation, then
 * the command itself on scripted keys. The fixture writes a team file with conference codes and a
 * schedule in which one team has games, so the expected figures can be worked out by hand. A test
 * may replace the codes with WriteCodes before it calls Show(), then picks a conference with
 * Choose and compares pictures of the window. The screen remembers the conference last shown,
 * which decides where the list opens next time.
 */
#include "commands/Commands.h"
#include "commands/ReportScreenFixture.h"
#include "commands/TurnoverCommand.h"
#include "database/Conferences.h"
#include "database/GameFileFixture.h"

namespace gs {
namespace {

using test::Row;

constexpr int kBar = 112, kText = 48, kHighlight = 31;

// A window is its top row and its number of team lines, and its bottom frame falls on top + lines
// + 5, at most row 24. The top is row 8, or 19 minus the lines where that is less: 12 lines give
// 7, 18 give 1. Conference 7 with its own ten members is the exception, at row 9. More than 18
// members still get 18 lines.
TEST(TurnoverWindowOf, TheSeasonsRowsOrOneSizedForTheMembers) {
  struct Case {
    int code, members;
    TurnoverWindow window;
  } cases[] = {
      {1, 9, {8, 9}},
      {2, 7, {8, 7}},
      {3, 11, {8, 11}},
      {4, 12, {7, 12}},
      {5, 4, {8, 4}},
      {6, 2, {8, 2}},
      {7, 10, {9, 10}},
      {8, 12, {7, 12}},
      {9, 13, {6, 13}},
      // Counts the team file need not keep to.
      {9, 8, {8, 8}},
      {6, 9, {8, 9}},
      {7, 11, {8, 11}},
      {1, 12, {7, 12}},
      {2, 0, {8, 0}},
      {3, 18, {1, 18}},
      {4, 19, {1, 18}},
      {5, 80, {1, 18}},
  };
  for (const Case& c : cases) {
    const TurnoverWindow w = TurnoverWindowOf(Season1996(), c.code, c.members);
    EXPECT_EQ(w, c.window) << "conference " << c.code << " with " << c.members;
    EXPECT_LE(w.top + w.lines + 5, 24) << "conference " << c.code << " with " << c.members;
  }
}

// The season's conferences with the members the table gives them, in team-id order:
// 1..9 Atlantic Coast, ..., 44 and 45 Independents, ..., 68..80 Western Athletic.
struct Turnovers : test::ReportFixture {
  test::Bytes schedule = test::Bytes(test::kScheduleSize, 0);

  Turnovers() {
    screen.scheme.BarAttr = kBar;
    std::vector<int> codes;
    for (int c = 1; c <= 9; ++c)
      for (int k = 0; k < kOriginalConferenceSizes[static_cast<std::size_t>(c - 1)]; ++k)
        codes.push_back(c);
    WriteCodes(codes);
    // Team 44 has four games, team 45 none; every other team none.
    for (int t = 1; t <= 81; ++t)
      season.teamIndex[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(t <= 44 ? 1 : 5);
    // Entry t is the first game slot of team t, and entry t + 1 marks its end. Team 44 runs from 1
    // up to 5, which gives four games; the others start and end at the same number. Entry 81
    // exists only to end team 80.
    for (int t = 1; t <= 81; ++t)
      test::Put16(schedule, test::IndexOffset(t), season.teamIndex[static_cast<std::size_t>(t)]);
    // GA 5 and TA 9 in four entered games (home and away), and one not entered.
    test::PutGame(schedule, test::CurrentSlotOffset(1),
                  {1, 90, 10, 100, 50, 2, 44, 21, 80, 90, 1, 0});
    // The sixth number of a game is the first team's turnovers, the eleventh the second team's.
    // Over the four games team 44 gives away 1 + 2 + 1 + 1 = 5 and takes 2 + 3 + 4 + 0 = 9.
    test::PutGame(schedule, test::CurrentSlotOffset(2),
                  {2, 44, 14, 90, 50, 2, 91, 20, 80, 90, 3, 0});
    test::PutGame(schedule, test::CurrentSlotOffset(3),
                  {3, 92, 7, 100, 50, 4, 44, 30, 80, 90, 1, 0});
    test::PutGame(schedule, test::CurrentSlotOffset(4),
                  {4, 44, 24, 90, 50, 1, 93, 17, 80, 90, 0, 0});
    test::WriteBytes(dir / "SCHED96C.DAT", schedule);
    for (int t = 1; t <= 80; ++t) {
      std::string name = "Team " + std::to_string(t);
      // Names are filled up with spaces to 14 characters; the longest here has 7, so the
      // subtraction cannot go below zero.
      season.teams.TeamName[static_cast<std::size_t>(t)] =
          name + std::string(14 - name.size(), ' ');
    }
  }
  // The codes are 16-bit values at the start of the file, one per team. A list shorter than 80
  // leaves the remaining teams at 0, which is no conference.
  void WriteCodes(const std::vector<int>& codes) {
    test::Bytes teams(2128, ' ');
    for (std::size_t t = 0; t < 80; ++t) test::Put16(teams, 2 * t, t < codes.size() ? codes[t] : 0);
    test::WriteBytes(dir / "TEAMS96C.DAT", teams);
  }
  bool Show() {
    return Run([&] { TurnoverStandings(screen, season); });
  }
  // Down keys to the conference with this code from the first, then Enter.
  void Choose(int code) {
    for (int k = 1; k < code; ++k) term.Extended(Key::Down);
    term.Press("\r");
  }
};

TEST_F(Turnovers, TheIndependents) {
  ShootRows(8, 12, 15, 68);
  Choose(6);
  Shoot();
  term.Type("x");
  ASSERT_TRUE(Show());
  ASSERT_EQ(shots.size(), 1u);
  // Team 44 averages 5 / 4 = 1.25 and 9 / 4 = 2.25, shown as 1.2 and 2.2. Team 45 has no game, and
  // its averages must come out as 0.0 although there is nothing to divide by.
  EXPECT_EQ(shots[0].rows, (std::vector<std::string>{
                               "╔═══════════════════════════════════════════════════════╗",
                               "║                Independents Conference                ║",
                               "║                                                       ║",
                               "║  Team            GA  TA   +/-  Gms   Avg GA   Avg TA  ║",
                               "║  ----            --  --   ---  ---   ------   ------  ║",
                               "║  Team 44          5   9    +4    4     1.2      2.2   ║",
                               "║  Team 45          0   0     0    0     0.0      0.0   ║",
                               "╚═══════════════════════════════════════════════════════╝",
                           }));
  EXPECT_EQ(Changed(), std::vector<std::string>{});
  EXPECT_EQ(screen.TurnoverConference, 6);
}

TEST_F(Turnovers, LinesInBarAttrHeadingsInTextAttr) {
  Choose(6);
  EXPECT_FALSE(Show());
  // With its top at row 8 the window has headings on row 11 and the first team on row 13. The bar
  // colour starts at column 15, so column 14 inside the frame keeps the frame's attribute.
  EXPECT_EQ(test::Attrs(con, 13, 15, 64), std::vector<int>(50, kBar));
  EXPECT_EQ(test::Attrs(con, 11, 15, 65), std::vector<int>(51, kText));
  EXPECT_EQ(con.ScreenAttr(13, 14), screen.scheme.FrameAttr);
  EXPECT_EQ(con.ScreenAttr(16, 14), ShadowAttr);
  EXPECT_FALSE(con.CursorVisible());
}

TEST_F(Turnovers, WesternAthleticFillsRowsSixTo24) {
  ShootRows(5, 12, 25, 68);
  Choose(9);
  Shoot();
  term.Type("x");
  ASSERT_TRUE(Show());
  const std::vector<std::string>& rows = shots.at(0).rows;
  // The picture begins one row above the window, so rows[1] is screen row 6 and rows[19] is row
  // 24.
  EXPECT_EQ(rows[1], "╔═══════════════════════════════════════════════════════╗");
  EXPECT_EQ(rows[2], "║              Western Athletic Conference              ║");
  EXPECT_EQ(rows[6], "║  Team 68          0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(rows[18], "║  Team 80          0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(rows[19], "╚═══════════════════════════════════════════════════════╝");
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

TEST_F(Turnovers, EscOpensNoWindowAndTheListReopensOnTheLastConference) {
  term.Extended(Key::Down).Press("\x1b");
  ASSERT_TRUE(Show());
  EXPECT_EQ(Changed(), std::vector<std::string>{});
  // Leaving the list with Esc must not store the entry that was highlighted.
  EXPECT_EQ(screen.TurnoverConference, 0);

  Choose(6);
  term.Type("x");
  ASSERT_TRUE(Show());
  // The list again, left waiting: the highlight is on "Independents", its 6th entry.
  EXPECT_FALSE(Show());
  // The list's frame starts on row 5, so its sixth entry is on row 11.
  EXPECT_EQ(Row(con, 11, 35, 52), " Independents     ");
  EXPECT_EQ(test::Attrs(con, 11, 36, 47), std::vector<int>(12, kHighlight));
  EXPECT_EQ(Row(con, 5, 34, 34), "╔");
}

TEST_F(Turnovers, ACountTheTeamFileChangedGetsAWindowOfItsSize) {
  // Teams 1..9 in conference 1 (its own count), 10..17 in 9 (eight members, not 13),
  // the rest without a conference.
  std::vector<int> codes(9, 1);
  codes.insert(codes.end(), 8, 9);
  WriteCodes(codes);
  ShootRows(7, 12, 23, 68);
  Choose(9);
  Shoot();
  term.Type("x");
  ASSERT_TRUE(Show());
  const std::vector<std::string>& rows = shots.at(0).rows;
  EXPECT_EQ(rows[1], "╔═══════════════════════════════════════════════════════╗");  // row 8
  EXPECT_EQ(rows[6], "║  Team 10          0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(rows[13], "║  Team 17          0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(rows[14], "╚═══════════════════════════════════════════════════════╝");  // row 21
}

TEST_F(Turnovers, MoreMembersThanTheScreenHoldsComeAWindowAtATime) {
  WriteCodes(std::vector<int>(80, 4));  // every team in one conference
  ShootRows(1, 12, 24, 68);
  Choose(4);
  Shoot();
  // Each key shows the next 18 teams: the first brings 19 to 36, and three more reach the fifth
  // window, which starts at 4 * 18 + 1 = 73. The key after that closes it.
  term.Type("x");
  Shoot();
  term.Type("x").Type("x").Type("x");
  Shoot();
  term.Type("x");
  ASSERT_TRUE(Show());
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].rows[0], "╔═══════════════════════════════════════════════════════╗");
  EXPECT_EQ(shots[0].rows[5], "║  Team 1           0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(shots[0].rows[22], "║  Team 18          0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(shots[0].rows[23], "╚═══════════════════════════════════════════════════════╝");
  EXPECT_EQ(shots[1].rows[5], "║  Team 19          0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(shots[1].rows[1], "║                 Big Twelve Conference                 ║");
  // The last window's worth: teams 73..80, and blank rows below them.
  EXPECT_EQ(shots[2].rows[5], "║  Team 73          0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(shots[2].rows[12], "║  Team 80          0   0     0    0     0.0      0.0   ║");
  EXPECT_EQ(shots[2].rows[13], "║" + std::string(55, ' ') + "║");
  EXPECT_EQ(Changed(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gs
