// The main menu loop: the menu bar polled turn after turn, the help topic kept in step with
// the highlighted item, the hot keys, and the command of each chosen item. It never
// returns; the program ends through the exit sequence.
#pragma once

namespace gs {

class App;

[[noreturn]] void RunMainLoop(App& app);

}  // namespace gs
