// Whether the program can run on a terminal at all, asked of its terminal description
// before the screen is taken over, so that the reason for a refusal can be named.
#pragma once

#include <string>

namespace gs {

struct TerminalSize {
  int rows = 0;
  int columns = 0;
};

// The terminal's size as its description and the environment give it. Throws
// std::runtime_error naming what is wrong: a type without a description, a type that
// cannot move the cursor (dumb), or a size that cannot be used (LINES or COLUMNS beyond
// what a terminal can have). type: nullptr for $TERM; fd: the terminal's output.
TerminalSize CheckTerminalUsable(const char* type, int fd);

}  // namespace gs
