// The team list of the browsing commands: the tracked teams' names, SelectedTeam
// highlighted, closed again once a team is chosen.
#pragma once

#include <string>
#include <vector>

#include "database/Session.h"

namespace gs {

// The names as pick-list items (element 0 unused).
std::vector<std::string> TeamListItems(const TeamDirectory& teams);

// The list at row 3, column 34, down to row 21: the team chosen (SelectedTeam then holds
// it), or 0 after Esc. The list is gone when it returns.
int ChooseTeam(Session& s);

}  // namespace gs
