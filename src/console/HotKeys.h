// What the hot keys lead to. The application supplies it at start-up, so that the console
// widgets can open the help viewer and run the exit sequence without depending on them.
#pragma once

namespace gs {

class HotKeys {
 public:
  virtual ~HotKeys() = default;
  virtual void ShowHelp() = 0;     // the help viewer on the current help topic
  virtual void ExitProgram() = 0;  // the exit sequence; never returns
};

// Thrown by the exit sequence once everything is saved, and caught in main: unwinding
// closes files and restores the terminal. Used for nothing else.
struct ProgramExit {
  int status = 0;
};

}  // namespace gs
