/*
 * Declares the dump command, the reverse of build, and returns the function that runs it with the
 * parsed values.
 */
#include <iostream>
#include <memory>

#include "datatool/Commands.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpDump(CLI::App& command) {
  struct Values {
    std::string directory, out;
    bool force = false;
  };
  // The returned function shares these values, which parsing fills in later.
  auto values = std::make_shared<Values>();
  command.description("Write the sources that a directory of data files comes from.");
  command.add_option("DIR", values->directory, "Directory of the data files")->required();
  command
      .add_option("OUT", values->out, "Directory to write the sources into (created when missing)")
      ->required();
  // False unless given; DumpCommand receives it as its last argument.
  command.add_flag("--force", values->force,
                   "Write what can be read of damaged data files, naming the suspect rows");
  return [values] { return DumpCommand(values->directory, values->out, std::cerr, values->force); };
}

}  // namespace gs::datatool
