// The main menu loop: the menu bar polled turn after turn, the help topic kept in step with
// the highlighted item, the hot keys, and the command of each chosen item. It never
// returns; the program ends through the exit sequence.
#pragma once

#include <string>

namespace gs {

class App;

// Told by the main loop of each of its turns and of each hot key or command it handles,
// for a test that watches the whole program (the soak test); the program installs none.
class LoopWatch {
 public:
  virtual ~LoopWatch() = default;
  virtual void Turn() = 0;  // the menu bar is about to be polled once more
  // A hot key or a command is about to run (what: the key, or the menu item's text). After
  // it, screenKept tells whether it had to leave every cell as it found it (all but the
  // commands that rebuild the menu bar).
  virtual void BeforeAction(const std::string& what) = 0;
  virtual void AfterAction(bool screenKept) = 0;
};

[[noreturn]] void RunMainLoop(App& app);

}  // namespace gs
