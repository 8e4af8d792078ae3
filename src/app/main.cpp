// Gridsage: handicapping one college-football season against the point spread.
// Usage: gridsage [/B] [/M], run in the directory that holds the season's data files;
// gridsage --help or --version tells and ends.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/NoSeason.h"
#include "core/SeasonFind.h"
#include "platform/CursesTerminal.h"

namespace {

constexpr const char* kHelp =
    "Usage: gridsage [/B] [/M]\n"
    "Handicaps one college-football season against the point spread, full screen (80 x 25).\n"
    "It works on the season in the current folder; gridsage-data build makes one.\n"
    "\n"
    "  /B         treat the display as monochrome\n"
    "  /M         start with the colour scheme Monochrome\n"
    "  --help     show this help and end\n"
    "  --version  show the version and end\n"
    "\n"
    "NO_COLOR set and not empty gives the monochrome look too. See gridsage(1).\n";

constexpr const char* kVersion = "gridsage " GS_VERSION "\n";

// The text that an argument asks for instead of a start, or nullptr.
const char* TextAskedFor(const std::string& argument) {
  struct Asked {
    const char* argument;
    const char* text;
  };
  static constexpr Asked kAsked[] = {{"--help", kHelp}, {"-h", kHelp}, {"--version", kVersion}};
  for (const Asked& asked : kAsked)
    if (argument == asked.argument) return asked.text;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    if (const char* text = TextAskedFor(argv[k])) {
      std::fputs(text, stdout);
      return 0;
    }
  }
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
