// The program's screens on a season of the larger geometry, built by the data tool from
// its simulated 2021 season of 130 tracked teams (a week 0, 45 postseason games), with
// one conference grown to 18 members: the turnover window of that conference and the
// schedule of a team that plays in week 0 and in week 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "analysis/TeamTotals.h"
#include "analysis/WeekGames.h"
#include "app/ProgramFixture.h"
#include "console/Keys.h"
#include "datatool/Commands.h"
#include "datatool/Sample.h"
#include "datatool/Sources.h"
#include "support/Screen.h"

namespace gs::datatool {
namespace {

using gs::test::Program;
using gs::test::Row;
using gs::test::TempDir;

constexpr int kGrown = 1;  // the conference that gets 18 members

std::filesystem::path ShippedSources() {
  return std::filesystem::path(__FILE__).parent_path() / "../../data";
}

class LargerSeasonScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    data = GenerateSample({.seed = 2021, .weeksPlayed = 5}, SampleSize{2021, 130});
    // The first teams of the other conferences join the first until it has 18 members.
    int members = 0;
    for (int t = 1; t <= data.facts.trackedTeams; ++t) members += data.conference[t] == kGrown;
    for (int t = 1; t <= data.facts.trackedTeams && members < 18; ++t) {
      if (data.conference[t] == kGrown) continue;
      data.conference[t] = kGrown;
      ++members;
    }
    ASSERT_EQ(members, 18);
    Diagnostics d;
    ASSERT_TRUE(WriteSources(data, dir / "src", SourceSet::Tables, d));
    for (const char* name : {"help.txt", "opening.txt"})
      std::filesystem::copy_file(ShippedSources() / name, dir / "src" / name);
    std::ostringstream err;
    ASSERT_EQ(BuildCommand(dir / "src", dir / "season", err), 0) << err.str();
  }

  // The stored names of the members of a conference, in id order.
  std::vector<std::string> Members(int code) const {
    std::vector<std::string> names;
    for (int t = 1; t <= data.facts.trackedTeams; ++t)
      if (data.conference[t] == code) names.push_back(data.teamName[static_cast<std::size_t>(t)]);
    return names;
  }

  TempDir dir;
  SeasonData data;
};

// 18 members fill a window from row 1 to row 24: the title, the heading, one line each.
TEST_F(LargerSeasonScreens, AConferenceOf18MembersFitsTheTurnoverWindow) {
  Program p(dir / "season");
  std::vector<std::string> window;  // rows 1..24, columns 12..68
  p.term.onWait = [&] {
    if (window.empty() && Row(p.con, 2, 13, 67).find("Conference") != std::string::npos)
      for (int r = 1; r <= 24; ++r) window.push_back(Row(p.con, r, 12, 68));
  };
  // Data, Turnovers (the second item with a T), the first conference.
  p.term.Alt('D').Type("tt").Press("\r").Press("\r").Idle(2);
  p.Run();
  ASSERT_EQ(window.size(), 24u);
  const std::string frame = "═══════════════════════════════════════════════════════";
  EXPECT_EQ(window[0], "╔" + frame + "╗");
  const std::string title = data.facts.conferences[kGrown - 1] + " Conference";
  EXPECT_NE(window[1].find(title), std::string::npos) << window[1];
  EXPECT_EQ(window[3], "║  Team            GA  TA   +/-  Gms   Avg GA   Avg TA  ║");
  const std::vector<std::string> members = Members(kGrown);
  ASSERT_EQ(members.size(), 18u);
  for (std::size_t k = 0; k < members.size(); ++k) {
    std::string name = members[k];
    name.resize(16, ' ');
    EXPECT_EQ(window[5 + k].substr(0, 5 + name.size()), "║  " + name) << "row " << 6 + k;
  }
  EXPECT_EQ(window[23], "╚" + frame + "╝");
}

// A team with a game in week 0 and one in week 1 (stored weeks 1 and 2, a week apart by
// date) shows both, each on its own date, the home opponent in capitals.
TEST_F(LargerSeasonScreens, ATeamsWeekZeroAndWeekOneGamesBothShowInItsSchedule) {
  int team = 0;
  std::map<int, GameRecord> early;  // the team's games of stored weeks 1 and 2
  for (int t = 1; t <= data.facts.trackedTeams && team == 0; ++t) {
    early.clear();
    for (const GameRow& row : data.current.games)
      if ((row.game.home == t || row.game.visitor == t) && row.game.week <= 2)
        early[row.game.week] = row.game;
    if (early.size() == 2) team = t;
  }
  ASSERT_NE(team, 0) << "the simulated season has no team playing in weeks 0 and 1";
  Program p(dir / "season");
  std::vector<std::string> lines;  // the beginnings of the window's game lines
  p.term.onWait = [&] {
    if (!lines.empty()) return;
    for (int top = 1; top <= 15; ++top)
      if (Row(p.con, top, 28, 76).find("2021 Schedule For") != std::string::npos)
        for (int r = top + 6; r <= 21; ++r) lines.push_back(Row(p.con, r, 29, 49));
  };
  // Data, Team Schedules, the current season, the team.
  p.term.Alt('D').Type("t").Press("\r").Press("\r").Extended(Key::Home);
  for (int k = 1; k < team; ++k) p.term.Extended(Key::Down);
  p.term.Press("\r").Idle(2);
  p.Run();
  ASSERT_FALSE(lines.empty()) << "no schedule window of team " << team;
  for (const auto& [week, game] : early) {
    const std::string& date = data.current.weekDates[static_cast<std::size_t>(week)];
    const bool home = game.home == team;
    std::string opponent = data.NameOf(home ? game.visitor : game.home);
    if (!home)
      for (char& c : opponent) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    opponent.resize(14, ' ');
    const std::string line = date.substr(2, 2) + "/" + date.substr(4, 2) + "  " + opponent;
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
        << "week " << week - 1 << ": " << line;
  }
}

// A game the season marks as played at a neutral site is rated with no home-field
// advantage, and the analysis window says so; a game at the home team's field keeps its
// advantage.
TEST_F(LargerSeasonScreens, ANeutralSiteGameIsRatedWithoutHomeFieldAdvantage) {
  const SeasonFacts& facts = data.facts;
  auto tracked = [&](const GameRecord& g) {
    return facts.IsTracked(g.home) && facts.IsTracked(g.visitor);
  };
  const GameRow* neutral = nullptr;
  const GameRow* atHome = nullptr;
  for (const GameRow& row : data.current.games) {
    if (!tracked(row.game) || row.game.week < 3 || data.homeAdvantage[row.game.home] == 0) continue;
    if (row.neutral && neutral == nullptr) neutral = &row;
    if (!row.neutral && atHome == nullptr) atHome = &row;
  }
  ASSERT_NE(neutral, nullptr) << "the simulated season has no neutral-site game to rate";
  ASSERT_NE(atHome, nullptr);
  const std::filesystem::path season = dir / "season";
  GameDatabase db(season, facts);
  const TeamIndex index = LoadTeamIndex(season / FileNamesOf(facts).schedule, facts);
  for (const GameRow* row : {neutral, atHome}) {
    const MatchupTotals m =
        GatherTeamTotals(db, index, {row->game.week, 11, false}, row->game.home, row->game.visitor);
    EXPECT_EQ(m.neutralSite, row->neutral) << row->game;
    EXPECT_EQ(m.homeAdvantage, row->neutral ? 0 : data.homeAdvantage[row->game.home]) << row->game;
  }

  // The neutral game analysed on the Picks screen: its week chosen as the date of games,
  // the game in the week's list, a spread, a line and the vigorish typed and confirmed.
  const int week = neutral->game.week;
  const std::vector<WeekGame> games =
      WeekGameList(db, index, LoadTeamDirectory(season / FileNamesOf(facts).teams, facts), week);
  const auto chosen = std::find_if(games.begin(), games.end(), [&](const WeekGame& g) {
    return g.home == neutral->game.home && g.visitor == neutral->game.visitor;
  });
  ASSERT_NE(chosen, games.end());
  Program p(season);
  std::string totalLine;
  p.term.onWait = [&] {
    if (Row(p.con, 13, 11, 70).find("Pts/Yd") != std::string::npos)
      totalLine = Row(p.con, 20, 11, 70);
  };
  p.term.Alt('S').Press("\r").Extended(Key::Home);  // Date Of Games, the first week
  for (int k = 1; k < week; ++k) p.term.Extended(Key::Down);
  p.term.Press("\r").Alt('A').Press("\r").Extended(Key::Home);
  for (auto g = games.begin(); g != chosen; ++g) p.term.Extended(Key::Down);
  p.term.Press("\r").Type("-3\r45\r10\r").Type("y").Idle(2);
  p.Run();
  EXPECT_EQ(totalLine.substr(39, 12), "HFA: Neutral") << totalLine;
}

}  // namespace
}  // namespace gs::datatool
