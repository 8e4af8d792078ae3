/*
 * Asks and reports on one screen line: KeyPrompt loops until an accepted key arrives, while
 * ReportFailedWrite shows a message, waits and blanks it.
 */
#include "commands/KeyPrompt.h"

#include "console/Keys.h"

namespace gs {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void PrintText(ScreenState& screen, int row, int column, const std::string& text) {
  screen.con.Locate(row, column);
  screen.con.PrintDirect(text, screen.scheme.TextAttr);
}

std::string KeyPrompt(ScreenState& screen, const std::string& prompt, const std::string& keys) {
  PrintText(screen, kPromptRow, kPromptColumn, prompt);
  // With " YN" the accepted answers are "YN"; the size test keeps substr from throwing on an empty
  // set.
  const std::string answers = keys.size() > 1 ? keys.substr(1) : std::string();
  for (;;) {
    std::string key = screen.windows.ReadKey();
    if (key.size() == 1) key[0] = Upper(key[0]);
    if (key == kEscKey) return key;
    if (key.size() == 1 && answers.find(key[0]) != std::string::npos) return key;
  }
}

void ReportFailedWrite(ScreenState& screen, const std::string& fileName, bool replaced,
                       TextSpot spot) {
  std::string line = fileName + (replaced ? " Replaced: Not Saved!" : " Could Not Be Written!") +
                     "   < Press Any Key >";
  // Pads over older text and cuts a long message at the spot's width, so the blanking below clears
  // all of it.
  line.resize(static_cast<std::size_t>(spot.width), ' ');
  PrintText(screen, spot.row, spot.column, line);
  screen.windows.WaitKey();
  PrintText(screen, spot.row, spot.column, Blanks(spot.width));
}

}  // namespace gs
