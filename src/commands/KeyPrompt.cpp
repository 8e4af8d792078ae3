#include "commands/KeyPrompt.h"

#include "console/Keys.h"

namespace gs {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr std::size_t kPromptWidth = 66;  // columns 8..73, inside the analysis window

}  // namespace

void PrintText(ScreenState& screen, int row, int column, const std::string& text) {
  screen.con.Locate(row, column);
  screen.con.PrintDirect(text, screen.scheme.TextAttr);
}

std::string KeyPrompt(ScreenState& screen, const std::string& prompt, const std::string& keys) {
  PrintText(screen, kPromptRow, kPromptColumn, prompt);
  const std::string answers = keys.size() > 1 ? keys.substr(1) : std::string();
  for (;;) {
    std::string key = screen.windows.ReadKey();
    if (key.size() == 1) key[0] = Upper(key[0]);
    if (key == kEscKey) return key;
    if (key.size() == 1 && answers.find(key[0]) != std::string::npos) return key;
  }
}

void ReportFailedWrite(ScreenState& screen, const std::string& fileName) {
  std::string line = fileName + " Could Not Be Written!   < Press Any Key >";
  line.resize(kPromptWidth, ' ');
  PrintText(screen, kPromptRow, kPromptColumn, line);
  screen.windows.WaitKey();
}

}  // namespace gs
