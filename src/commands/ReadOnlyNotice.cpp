#include "commands/ReadOnlyNotice.h"

namespace gs {

std::string ReadOnlyText(const SeasonState& season) {
  // The holder without the time it started, so that the line fits the screen.
  const std::string holder = season.holder.substr(0, season.holder.find(", since "));
  return "Read-Only (" + holder + "): Not Written!";
}

bool RefusedAsReadOnly(ScreenState& screen, const SeasonState& season) {
  if (!season.readOnly) return false;
  screen.windows.Notice(ReadOnlyText(season));
  return true;
}

}  // namespace gs
