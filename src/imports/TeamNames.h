// How the sources and the import messages name a season's teams.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "imports/SeasonData.h"

namespace gs {

// Team references in the game tables: a team's name as stored (without trailing blanks) or
// the public name it is stored shortened from (ShortNames.h), or "#id" for any id; an empty
// field is no team (0).
class TeamNames {
 public:
  explicit TeamNames(const SeasonData& data);
  // The id a reference names, or nullopt with the reason in problem.
  std::optional<int> Resolve(std::string_view utf8, std::string& problem) const;
  // How the sources write the id: its name when that names it alone, else "#id".
  std::string Reference(int id) const;

 private:
  const SeasonData* data_;
  std::map<std::string, int> ids_;  // CP437 name -> id, or -1 when two teams share it
};

}  // namespace gs
