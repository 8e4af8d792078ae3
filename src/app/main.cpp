// Gridsage: handicapping one college-football season against the point spread.
// Usage: gridsage [/B] [/M], run in the directory that holds the season's data files.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "platform/CursesTerminal.h"

int main(int argc, char** argv) {
  std::string commandLine;
  for (int k = 1; k < argc; ++k) {
    if (k > 1) commandLine += ' ';
    commandLine += argv[k];
  }
  int status = 1;
  try {
    gs::CursesTerminal terminal(std::filesystem::current_path());
    gs::Console console(terminal);
    gs::App app(console);
    status = app.Run(commandLine);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gridsage: %s\n", e.what());
    return 2;
  }
  return status;
}
