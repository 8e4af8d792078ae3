/*
 * Turns a stored game into one fixed-width line seen from one team's side. DatabaseViewLine first
 * settles whether that team was at home; this picks the opponent, the order of the stat blocks and
 * the sign of the spread.
 */
#include "reports/DatabaseView.h"

#include "core/NumberText.h"
#include "reports/ReportText.h"

namespace gs {

namespace {

// 100 points either way means no line; both signs are tested because a road team's spread arrives
// negated.
std::string SpreadField(float spread) {
  if (spread == 100.0f || spread == -100.0f) return "     NL";
  if (spread == 0.0f) return "   Pick";
  return RightAligned(NumberText(spread), 7);
}

// Each value keeps its sign position, so 21 and 7 give " 21- 7".
std::string Joined(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += (text.empty() ? "" : "-") + SignedText(v);
  return text;
}

}  // namespace

std::int32_t DateOfWeek(const WeekDateTable& dates, int week) {
  return week >= 0 && week < static_cast<int>(dates.size()) ? dates[static_cast<std::size_t>(week)]
                                                            : 0;
}

std::string DatabaseViewTitle(const std::string& teamName) {
  return std::string(1, static_cast<char>(181)) + " Database For " +
         Padded(teamName, kTeamNameLength) + " " + static_cast<char>(198);
}

std::string DatabaseViewLine(const GameRecord& game, int team, const TeamDirectory& teams,
                             const WeekDateTable& dates, const SeasonFacts& facts) {
  const bool home = IsHome(game, team);
  const int opponent = home ? game.visitor : game.home;
  const std::string name = TeamNameOf(teams, opponent);
  const StatBlock own = home ? HomeBlock(game) : VisitorBlock(game);
  const StatBlock other = home ? VisitorBlock(game) : HomeBlock(game);
  // Stored in tenths from the home side: -35 gives -3.5 at home, 3.5 on the road. A road 0 becomes
  // -0.0, which still compares equal to 0.0f and shows Pick.
  const float spread = static_cast<float>(game.spread) / (home ? 10.0f : -10.0f);
  return GameDateText(game.week, DateOfWeek(dates, game.week), facts.BowlWeek()) + "  " +
         (home ? name : Capitals(name)) + SpreadField(spread) +
         RightAligned(Joined({own.points, other.points}), 10) +
         RightAligned(Joined({own.rushing, own.passing, own.turnovers}), 14) +
         RightAligned(Joined({other.rushing, other.passing, other.turnovers}), 14);
}

}  // namespace gs
