#include <iostream>
#include <memory>

#include "datatool/Commands.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpSample(CLI::App& command) {
  struct Values {
    std::string source;
    SampleOptions sample;
  };
  auto values = std::make_shared<Values>();
  command.description(
      "Write the CSV sources of the simulated sample season (the same seed gives the same "
      "season).");
  command.add_option("SRC", values->source, "Directory to write the CSV sources into")->required();
  command.add_option("--seed", values->sample.seed, "Seed of the simulation")->required();
  command
      .add_option("--weeks-played", values->sample.weeksPlayed,
                  "Weeks of the current season with results")
      ->check(CLI::Range(0, 15))
      ->capture_default_str();
  return [values] { return SampleCommand(values->source, values->sample, std::cerr); };
}

}  // namespace gs::datatool
