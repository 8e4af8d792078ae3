/*
 * Translates between team ids and the way sources write them, either a name or "#id". Unlike
 * TeamMatcher it compares names exactly, capitals and blanks included.
 */
#include "imports/TeamNames.h"

#include "core/Cp437.h"
#include "core/Csv.h"
#include "imports/ShortNames.h"

namespace gs {

TeamNames::TeamNames(const SeasonData& data) : data_(&data) {
  for (int id = 1; id <= data.facts.LastTeamId(); ++id) {
    const std::string& name = data.NameOf(id);
    if (name.empty()) continue;
    auto [it, added] = ids_.emplace(name, id);
    // A shared name is marked -1, and a third team of that name leaves it so; Resolve then asks
    // for an id.
    if (!added) it->second = -1;
  }
}

std::optional<int> TeamNames::Resolve(std::string_view utf8, std::string& problem) const {
  // An empty field is no error but team 0, which Reference writes back as empty.
  if (utf8.empty()) return 0;
  if (utf8.front() == '#') {
    std::optional<long> id = ParseInteger(utf8.substr(1));
    const int last = data_->facts.LastTeamId();
    if (id && *id >= 1 && *id <= last) return static_cast<int>(*id);
    problem = QuotedField(utf8) + " is not a team id 1.." + std::to_string(last);
    return std::nullopt;
  }
  Cp437Text name = SourceUtf8ToCp437(utf8);
  auto it = name.ok() ? ids_.find(name.text) : ids_.end();
  // A team's public name names it as well as the shorter name it is stored as.
  if (it == ids_.end() && name.ok())
    if (const std::optional<std::string> stored = StoredTeamName(name.text))
      it = ids_.find(*stored);
  if (it == ids_.end()) {
    problem = "unknown team " + QuotedField(utf8);
    return std::nullopt;
  }
  if (it->second < 0) {
    problem = "more than one team is called " + QuotedField(utf8) + "; write \"#id\"";
    return std::nullopt;
  }
  return it->second;
}

std::string TeamNames::Reference(int id) const {
  if (id == 0) return {};
  const std::string& name = data_->NameOf(id);
  auto it = ids_.find(name);
  // The name is written only if Resolve would lead it back to this id. If teams 3 and 7 share a
  // name, they are written "#3" and "#7"; a name starting with '#' would be read as an id.
  if (!name.empty() && name.front() != '#' && it != ids_.end() && it->second == id)
    return Cp437ToSourceUtf8(name);
  return "#" + std::to_string(id);
}

}  // namespace gs
