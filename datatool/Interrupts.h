// Ctrl+C, a hang-up and a termination request while the data tool has a staging folder
// open. Outside such a window the signal ends the tool at once, as it would by default;
// inside, it is noted, and the staging code removes its folder and then ends the tool by
// the same signal, so that an interrupted run leaves nothing behind.
#pragma once

namespace gs::datatool {

// Installs the handlers for SIGINT, SIGTERM and SIGHUP, and ignores SIGXFSZ, so that a
// write over the file-size limit fails and is reported as a failed write rather than
// ending the tool without a word (called once by the tool's main).
void CatchInterrupts();

// The signal caught inside an open window, or 0.
int CaughtInterrupt();

// Ends the process by the caught signal, if one was caught; returns otherwise.
void EndIfInterrupted();

// Holds a window open for its lifetime; windows nest.
class InterruptWindow {
 public:
  InterruptWindow();
  ~InterruptWindow();
  InterruptWindow(const InterruptWindow&) = delete;
  InterruptWindow& operator=(const InterruptWindow&) = delete;
};

}  // namespace gs::datatool
