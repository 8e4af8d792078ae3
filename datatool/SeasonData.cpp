/*
 * Splits the team ids over two name tables: id 81 reads otherName[1], unknown ids give an empty
 * name.
 */
#include "datatool/SeasonData.h"

namespace gs::datatool {

const std::string& SeasonData::NameOf(int id) const {
  static const std::string kNone;
  if (IsTrackedTeam(id)) return teamName[static_cast<std::size_t>(id)];
  if (IsOtherTeam(id)) return otherName[static_cast<std::size_t>(id - kTrackedTeams)];
  return kNone;
}

}  // namespace gs::datatool
