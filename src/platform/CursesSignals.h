// The terminal backend's signal handling, process-wide, for one terminal at a time:
// - SIGTERM, SIGHUP and SIGINT (sent from outside: Ctrl+C is a key in raw mode) ask the
//   program to end through its exit sequence;
// - SIGWINCH reports a new terminal size;
// - a crash signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) and SIGQUIT put the terminal
//   back into its original mode and then end the program the default way;
// - SIGXFSZ is ignored: a write beyond the file-size limit fails with EFBIG;
// - SIGTSTP is reported, so that the terminal is put back before the program stops.
// Every signal also wakes a wait on WakeFd().
#pragma once

#include <termios.h>

#include <string>

namespace gs {

class TerminalSignals {
 public:
  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // What a crash writes to ttyFd (the terminal's reset sequences) and the terminal mode
  // it restores (when haveMode).
  void SetCrashRestore(int ttyFd, const std::string& bytes, const termios* mode);

  int WakeFd() const;
  void DrainWake();  // empties the wake pipe
  bool TerminateRequested() const;
  bool TakeResize();     // true once per burst of SIGWINCH
  void RequestResize();  // as if SIGWINCH arrived
  bool TakeSuspend();    // true once per SIGTSTP
  // Stops the program as SIGTSTP does by default; returns when it is continued.
  void Stop();
};

}  // namespace gs
