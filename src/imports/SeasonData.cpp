/*
 * Looks up stored team names, sizes the season's tables and trims padded text. Ids count from 1,
 * so each table gets one entry more than its teams or games, and index 0 stays unused.
 */
#include "imports/SeasonData.h"

namespace gs {

const std::string& SeasonData::NameOf(int id) const {
  static const std::string kNone;
  if (facts.IsTracked(id)) return teamName[static_cast<std::size_t>(id)];
  if (facts.IsOther(id)) return otherName[static_cast<std::size_t>(id - facts.trackedTeams)];
  return kNone;
}

void SeasonData::SizeTables(const SeasonFacts& seasonFacts) {
  facts = seasonFacts;
  const auto tracked = static_cast<std::size_t>(facts.trackedTeams) + 1;
  const auto others = static_cast<std::size_t>(facts.otherTeams) + 1;
  teamName.resize(tracked);
  conference.resize(tracked);
  homeAdvantage.resize(tracked);
  teamLine.resize(tracked);
  homeAdvantageLine.resize(tracked);
  otherName.resize(others);
  otherLine.resize(others);
  bowls.resize(static_cast<std::size_t>(facts.postseasonGames) + 1);
}

std::string TrimBlanks(std::string text) {
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace gs
