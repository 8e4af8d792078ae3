#include "datatool/LedgerWords.h"

namespace gs::datatool {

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
