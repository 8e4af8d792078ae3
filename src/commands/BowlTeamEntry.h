// Entering the two teams of a bowl whose teams are not known yet.
#pragma once

#include "commands/PicksSession.h"

namespace gs {

// Asks for both teams in a window until a valid pair is confirmed, then stores them in the
// bowl's record (the first as visitor, the second as home team, no line yet) and in the
// list entry. false when Esc in a team list cancelled it: the command ends.
bool EnterBowlTeams(PicksSession& session, WeekGame& game);

}  // namespace gs
