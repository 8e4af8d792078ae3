// The one-line prompts of the Picks screens: a question at row 23, column 8, answered by
// one of a few keys.
#pragma once

#include <string>

#include "console/ScreenState.h"

namespace gs {

// Prints the prompt at row 23, column 8 with TextAttr, then reads keys (through the hot-key
// filter, so F1 and F10 work), each in upper case, until one is Esc or one of the
// characters of keys after its first (the key sets start with a blank: " YN", " 123").
// Returns that key.
std::string KeyPrompt(ScreenState& screen, const std::string& prompt, const std::string& keys);

// Where the prompts of the Picks screens stand.
inline constexpr int kPromptRow = 23, kPromptColumn = 8;

// n blanks; none for n below 1.
inline std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

// Texts at a cell with TextAttr.
void PrintText(ScreenState& screen, int row, int column, const std::string& text);

// Where a line of the Picks screens is said: its first cell and its width.
struct TextSpot {
  int row = kPromptRow;
  int column = kPromptColumn;
  int width = 66;  // columns 8..73, inside the analysis window
};

// Says in one line (by default the prompt row of the analysis window) that a file could
// not be written, or that it was replaced on disk since it was opened (and so was not
// written), waits for a key and blanks the line again: the write is not taken as done. The
// spot must lie inside the window that is open, which restores what is under it.
void ReportFailedWrite(ScreenState& screen, const std::string& fileName, bool replaced = false,
                       TextSpot spot = {});

}  // namespace gs
