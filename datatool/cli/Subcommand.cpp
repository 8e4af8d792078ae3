/*
 * Connects tables of subcommands to the parser: the constructor adds each row's command and keeps
 * its runner, and RunParsed calls the runner of the command that was parsed. The other functions
 * walk the same command tree, to list the commands for the help and to find a misspelt one before
 * parsing.
 */
#include "datatool/cli/Subcommand.h"

#include <algorithm>

namespace gs::datatool {

namespace {

std::vector<const CLI::App*> CommandsOf(const CLI::App& app) {
  // The filter matters: without one, get_subcommands returns only the commands already parsed,
  // which before the parse is none.
  return app.get_subcommands([](const CLI::App*) { return true; });
}

// The commands under app, each with its full name after prefix.
void NameCommands(const CLI::App& app, const std::string& prefix, std::string& names) {
  for (const CLI::App* command : CommandsOf(app)) {
    const std::string name = prefix + command->get_name();
    // Only commands without subcommands are listed; a group contributes its name as a prefix, so
    // import appears as "import results, import lines".
    if (CommandsOf(*command).empty()) names += (names.empty() ? "" : ", ") + name;
    else NameCommands(*command, name + " ", names);
  }
}

}  // namespace

Subcommands::Subcommands(CLI::App& parent, std::span<const Subcommand> table) {
  parent.require_subcommand(1);
  for (const Subcommand& row : table) {
    CLI::App* command = parent.add_subcommand(row.name);
    // The setup runs at once and may add subcommands of its own to the command, so the whole tree
    // stands when the constructor ends.
    added_.emplace_back(command, row.setup(*command));
  }
}

int Subcommands::RunParsed() const {
  for (const auto& [command, run] : added_)
    if (command->parsed()) return run();
  return 2;  // not reached: the parser requires one subcommand
}

std::string CommandsFooter(const CLI::App& app) {
  std::string names;
  NameCommands(app, "", names);
  return "Commands: " + names + ".\nEach command's --help tells its arguments and options.";
}

std::string UnknownCommand(const CLI::App& app, int argc, const char* const* argv) {
  const CLI::App* command = &app;
  std::string path;
  // Starts at 1 to skip the program's name, and goes one level down the tree with each word that
  // names a command.
  for (int k = 1; k < argc; ++k) {
    const std::string word = argv[k];
    const std::vector<const CLI::App*> commands = CommandsOf(*command);
    // An option, or the arguments of a command without subcommands: the parser's part.
    if (word.empty() || word[0] == '-' || commands.empty()) break;
    const auto named = std::find_if(commands.begin(), commands.end(),
                                    [&word](const CLI::App* c) { return c->get_name() == word; });
    if (named == commands.end()) {
      std::string names;
      for (const CLI::App* c : commands) names += (names.empty() ? "" : ", ") + c->get_name();
      // The path ends in a blank or is empty, so it fits both texts: "import foo" gives "unknown
      // import command 'foo'; the import commands are: results, lines".
      return "unknown " + path + "command '" + word + "'; the " + path + "commands are: " + names;
    }
    path += word + " ";
    command = *named;
  }
  // Also reached when the words end at a group, as with "import" alone; the parser then reports
  // the missing subcommand.
  return "";
}

}  // namespace gs::datatool
