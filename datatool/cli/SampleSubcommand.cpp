/*
 * Collects the target directory, the simulation's settings and an optional season size, then
 * passes them to SampleCommand. The size counts only as a whole: year and teams are given together
 * or not at all.
 */
#include <iostream>
#include <memory>

#include "datatool/Commands.h"
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

SubcommandRun SetUpSample(CLI::App& command) {
  struct Values {
    std::string source;
    SampleOptions sample;
    SampleSize size;
  };
  auto values = std::make_shared<Values>();
  command.description(
      "Write the CSV sources of the simulated sample season (the same seed gives the same "
      "season).");
  command.add_option("SRC", values->source, "Directory to write the CSV sources into")->required();
  command.add_option("--seed", values->sample.seed, "Seed of the simulation")->required();
  // capture_default_str puts the value weeksPlayed holds at this moment into the help, so a
  // default has to be in place before this call.
  command
      .add_option("--weeks-played", values->sample.weeksPlayed,
                  "Weeks of the current season with results (at most its weeks)")
      ->check(CLI::Range(0, kMaxWeeks))
      ->capture_default_str();
  CLI::Option* year =
      command
          .add_option("--year", values->size.year,
                      "The year of a simulated season of its own geometry: 11 conferences and "
                      "the independents, a week 0, 45 postseason games, neutral sites (with "
                      "--teams; without both, the 1996 sample)")
          ->check(CLI::Range(kFirstSeasonYear + 1, kLastSeasonYear));
  CLI::Option* teams =
      command.add_option("--teams", values->size.teams, "Its tracked teams, 81..160 (with --year)")
          ->check(CLI::Range(81, kMaxTrackedTeams));
  // Each option requires the other, so the parser refuses one alone, and a year that is present
  // implies a team count.
  year->needs(teams);
  teams->needs(year);
  return [values, year] {
    // The size object exists even when no option filled it, so the option's count decides. The
    // captured pointer belongs to the command, which must still exist when this runs.
    const std::optional<SampleSize> size =
        year->count() > 0 ? std::optional<SampleSize>(values->size) : std::nullopt;
    return SampleCommand(values->source, values->sample, std::cerr, size);
  };
}

}  // namespace gs::datatool
