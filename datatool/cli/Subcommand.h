// The subcommands of gridsage-data's command line, each set up from one row of a table.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace gs::datatool {

// What runs a subcommand once its command line is parsed; it returns the exit status.
using SubcommandRun = std::function<int()>;

// One row of a table of subcommands: its name, and the setup that gives the subcommand its
// description and options and returns what runs it (sharing the values the options fill in).
struct Subcommand {
  const char* name;
  SubcommandRun (*setup)(CLI::App& command);
};

// The subcommands of one command, added from a table, and what runs each.
class Subcommands {
 public:
  Subcommands(CLI::App& parent, std::span<const Subcommand> table);

  // Runs the subcommand that the command line named (exactly one is required).
  int RunParsed() const;

 private:
  std::vector<std::pair<CLI::App*, SubcommandRun>> added_;
};

// The help's closing lines: every command of app by its full name ("import results").
std::string CommandsFooter(const CLI::App& app);

// The message for a command line whose first words name no command of app ("unknown
// command"), or nothing when they do: the parser alone would only say that one is required.
std::string UnknownCommand(const CLI::App& app, int argc, const char* const* argv);

}  // namespace gs::datatool
