/*
 * Maps a team id to its stored name by range, so that 81 reads otherName[1], and trims trailing
 * spaces.
 */
#include "imports/SeasonData.h"

namespace gs {

const std::string& SeasonData::NameOf(int id) const {
  static const std::string kNone;
  if (IsTrackedTeam(id)) return teamName[static_cast<std::size_t>(id)];
  if (IsOtherTeam(id)) return otherName[static_cast<std::size_t>(id - kTrackedTeams)];
  return kNone;
}

std::string TrimBlanks(std::string text) {
  // For a text of blanks alone npos + 1 wraps to 0, so everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace gs
