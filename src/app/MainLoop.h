// The main menu loop: never returns; the program ends through the exit sequence.
#pragma once

namespace gs {
class App;
void RunMainLoop(App& app);
}  // namespace gs
