/*
 * Loads the terminal description, copies what it needs from it and frees it again, then judges the
 * copies. The checks run from the type, through cursor movement, to the size, and the first that
 * fails throws with its own message.
 */
#include "platform/TerminalCheck.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <stdexcept>

namespace gs {
namespace {

std::string TypeName(const char* type) {
  if (type == nullptr) type = std::getenv("TERM");
  return type ? type : "";
}

// A size from the environment that the terminal library could not hold (it keeps sizes
// in 16 bits), named with the variable it came from; empty when the size is as given.
std::string SizeBeyondLimit(const char* variable, const char* what, int got) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return {};
  // Text that is not a number gives 0 and is passed over. LINES=70000 does not fit in 16 bits, so
  // it differs from got and yields "70000 lines (LINES=70000)".
  const long wanted = std::strtol(value, nullptr, 10);
  if (wanted <= 0 || wanted == got) return {};
  return std::string(value) + " " + what + " (" + variable + "=" + value + ")";
}

}  // namespace

TerminalSize CheckTerminalUsable(const char* type, int fd) {
  int result = 0;
  // Passing &result makes setupterm return on an error; with a null pointer it would print a
  // message and exit the program.
  if (setupterm(const_cast<char*>(type), fd, &result) != OK)
    throw std::runtime_error("Gridsage cannot use the terminal type \"" + TypeName(type) + "\".");
  const char* cup = tigetstr(const_cast<char*>("cup"));
  const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  // lines and columns read from cur_term, so they must be copied before it is deleted.
  const int rows = lines, columns_ = columns;
  del_curterm(cur_term);
  if (!addressable) {
    throw std::runtime_error("Gridsage cannot run on the terminal type \"" + TypeName(type) +
                             "\": it cannot move the cursor. Set TERM to the type of the "
                             "terminal, such as xterm-256color.");
  }
  std::string size = SizeBeyondLimit("LINES", "lines", rows);
  const std::string wide = SizeBeyondLimit("COLUMNS", "columns", columns_);
  if (!size.empty() && !wide.empty()) size += " and ";
  size += wide;
  if (size.empty() && (rows <= 0 || columns_ <= 0)) size = "this size";
  if (!size.empty()) {
    throw std::runtime_error("Gridsage cannot use a terminal of " + size +
                             ": that size is beyond what a terminal can have.");
  }
  return TerminalSize{rows, columns_};
}

}  // namespace gs
