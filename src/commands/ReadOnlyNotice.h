// What a command that would write says instead when the season is open read-only.
#pragma once

#include <string>

#include "console/ScreenState.h"
#include "database/SeasonState.h"

namespace gs {

// The one line: "Read-Only (gridsage-data import results, pid 4242): Not Written!".
std::string ReadOnlyText(const SeasonState& season);

// True when the season is open read-only, after saying so in a notice that waits for a
// key; the caller then writes nothing.
bool RefusedAsReadOnly(ScreenState& screen, const SeasonState& season);

}  // namespace gs
