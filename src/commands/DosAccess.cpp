// The shell escape of the Misc menu.
#include "commands/Commands.h"

namespace gs {

void DosAccess(ScreenState& screen, SeasonState&) {
  Console& con = screen.con;
  const RegionBuffer saved = con.SaveRegion(1, 1, kRows, kColumns);
  con.ClearScreen();
  con.Locate(kRows, 1);
  con.PrintDirect("Type EXIT to return to Gridsage...", 2);  // green on black in every scheme
  con.Present();  // the notice is on the screen before the shell takes the terminal
  // A shell that cannot be started leaves nothing to undo but the screen.
  const bool ran = con.terminal().RunShell();
  con.RestoreRegion(1, 1, kRows, kColumns, saved);
  if (!ran) screen.windows.Notice("The shell could not be started (see SHELL).  Press any key.");
}

}  // namespace gs
