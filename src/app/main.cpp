// Gridsage: handicapping one college-football season against the point spread.
// Usage: gridsage [/B] [/M], run in the directory that holds the season's data files.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/NoSeason.h"
#include "core/SeasonFind.h"
#include "platform/CursesTerminal.h"

int main(int argc, char** argv) {
  std::string commandLine;
  for (int k = 1; k < argc; ++k) {
    if (k > 1) commandLine += ' ';
    commandLine += argv[k];
  }
  // A folder without a season: say how to build one rather than name a missing file.
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  const gs::SeasonFound found = gs::FindSeason(folder);
  if (!error && !found.Found() && found.outcome != gs::SeasonFound::Outcome::NoSeason) {
    std::fprintf(stdout, "Gridsage: %s\n", found.message.c_str());
    return 1;
  }
  if (!error && gs::HoldsNoSeason(folder, found.facts)) {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = std::filesystem::absolute(argv[0], error);
    std::fputs(
        gs::NoSeasonText(folder, gs::SampleSourcesFor(program), program.parent_path(), found.facts)
            .c_str(),
        stdout);
    return 1;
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
