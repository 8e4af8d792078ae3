// Starting and waiting for other programs: the user's shell and the printer command.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace gs {

// The descriptors a child gets as its standard input, output and error; -1 gives it
// /dev/null.
struct ChildFds {
  int in = 0;
  int out = 1;
  int err = 2;
};

// Starts argv[0] (looked up on PATH when it has no slash) with argv, with default signal
// handling, in a process group of its own when ownGroup (whose id is then the child's).
// Returns the child's id, or -1 when the program could not be started.
pid_t StartChild(const std::vector<std::string>& argv, ChildFds fds, bool ownGroup = false);

// Waits for the child to end: its exit status, or 128 + the signal that ended it.
int WaitChild(pid_t pid);
// The same for a child that has ended already; nothing while it runs.
std::optional<int> PollChild(pid_t pid);

// True when name is an executable file: a path when it has a slash, else found on PATH.
bool FindsExecutable(const std::string& name);

}  // namespace gs
