// gridsage-data: builds, dumps and checks the data files of a Gridsage season.
#include <CLI/CLI.hpp>
#include <iostream>

#include "datatool/Commands.h"
#include "datatool/Interrupts.h"

namespace {

// A command line the tool cannot use, as against a command that found problems (1).
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  using namespace gs::datatool;
  CLI::App app{"Builds, dumps and checks the data files of a Gridsage season."};
  app.require_subcommand(1);

  std::string source, out, directory;
  bool force = false;
  gs::datatool::SampleOptions sample;

  CLI::App* build = app.add_subcommand("build",
                                       "Build SCHED96C.DAT, STATS95C.DAT, TEAMS96C.DAT, "
                                       "GSG_OPN.DAT, GSG.TXT and GSG.IDX from the sources.");
  build->add_option("SRC", source, "Directory of the sources (CSV tables, help.txt, opening.txt)")
      ->required();
  build->add_option("OUT", out, "Directory to write the data files into (created when missing)")
      ->required();
  build->add_flag("--force", force, "Replace the season that OUT already holds");

  CLI::App* dump =
      app.add_subcommand("dump", "Write the sources that a directory of data files comes from.");
  dump->add_option("DIR", directory, "Directory of the data files")->required();
  dump->add_option("OUT", out, "Directory to write the sources into (created when missing)")
      ->required();
  dump->add_flag("--force", force,
                 "Write what can be read of damaged data files, naming the suspect rows");

  CLI::App* check = app.add_subcommand("check",
                                       "Check a directory of data files; report every problem one "
                                       "a line and exit 1 if there is any.");
  check->add_option("DIR", directory, "Directory of the data files")->required();

  CLI::App* generate = app.add_subcommand("sample",
                                          "Write the CSV sources of the simulated sample season "
                                          "(the same seed gives the same season).");
  generate->add_option("SRC", source, "Directory to write the CSV sources into")->required();
  generate->add_option("--seed", sample.seed, "Seed of the simulation")->required();
  generate
      ->add_option("--weeks-played", sample.weeksPlayed, "Weeks of the current season with results")
      ->check(CLI::Range(0, 15))
      ->capture_default_str();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kUsageError;
  }
  CatchInterrupts();
  if (*build) return BuildCommand(source, out, std::cerr, force);
  if (*dump) return DumpCommand(directory, out, std::cerr, force);
  if (*check) return CheckCommand(directory, std::cout);
  return SampleCommand(source, sample, std::cerr);
}
