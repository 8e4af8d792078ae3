#include "app/MainLoop.h"

#include "app/App.h"

namespace gs {

// Until the menu bar exists the program shows its opening screen, waits for a key and
// leaves through the exit sequence.
void RunMainLoop(App& app) {
  app.session().windows.WaitKey();
  app.ExitProgram();
}

}  // namespace gs
