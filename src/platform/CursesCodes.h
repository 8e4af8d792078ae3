// The output stage's sequences taken from the terminal description in use (the terminal
// library's current terminal).
#pragma once

#include "platform/ScreenWriter.h"

namespace gs {

// colors: how many colours the renditions use (0 without colours).
TerminalCodes CodesOfCurrentTerminal(int colors);

}  // namespace gs
