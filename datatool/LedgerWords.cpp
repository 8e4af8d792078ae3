/*
 * Turns bet codes into fixed words. Each switch has a default, so an unexpected code still gives a
 * valid string and not a null pointer. The results are string literals: they last for the whole
 * run and must not be freed.
 */
#include "datatool/LedgerWords.h"

namespace gs::datatool {

const char* TypeWord(BetType type) {
  switch (type) {
    case BetType::Side:
      return "side";
    case BetType::Under:
      return "under";
    case BetType::Over:
      return "over";
    default:
      return "";
  }
}

const char* SideWord(BetSide side) {
  switch (side) {
    case BetSide::Home:
      return "home";
    case BetSide::Visitor:
      return "away";
    default:
      return "total";
  }
}

const char* ResultWord(BetResult result) {
  switch (result) {
    case BetResult::Won:
      return "won";
    case BetResult::Lost:
      return "lost";
    case BetResult::Push:
      return "push";
    default:
      return "";
  }
}

}  // namespace gs::datatool
