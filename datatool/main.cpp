// gridsage-data: builds, dumps and checks the data files of a Gridsage season. Its
// subcommands come from the table in cli/Subcommands.cpp.
#include <CLI/CLI.hpp>
#include <iostream>

#include "datatool/Interrupts.h"
#include "datatool/cli/Subcommands.h"

namespace {

// A command line the tool cannot use, as against a command that found problems (1).
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  using namespace gs::datatool;
  CLI::App app{"Builds, dumps and checks the data files of a Gridsage season."};
  app.set_version_flag("--version", std::string("gridsage-data ") + GS_VERSION);
  const Subcommands subcommands(app, ToolSubcommands());
  app.footer(CommandsFooter(app));

  if (const std::string unknown = UnknownCommand(app, argc, argv); !unknown.empty()) {
    std::cerr << "gridsage-data: " << unknown << "\nRun with --help for more information.\n";
    return kUsageError;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kUsageError;
  }
  CatchInterrupts();
  const int status = subcommands.RunParsed();
  // Output that could not be written (a full disk, the file-size limit) is a failure too.
  if (!std::cout.flush()) {
    std::cerr << "gridsage-data: the output cannot be written\n";
    return 1;
  }
  return status;
}
