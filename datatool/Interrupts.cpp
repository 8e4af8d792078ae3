#include "datatool/Interrupts.h"

#include <csignal>

#include "core/SeasonLock.h"

namespace gs::datatool {

namespace {

volatile std::sig_atomic_t gCaught = 0;
volatile std::sig_atomic_t gOpenWindows = 0;

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

void EndBy(int signal) {
  // The lock itself goes with the process; its file must not outlive it.
  RemoveHeldSeasonLockFile();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

extern "C" void OnInterrupt(int signal) {
  gCaught = signal;
  if (gOpenWindows == 0) EndBy(signal);
}

}  // namespace

void CatchInterrupts() {
  std::signal(SIGXFSZ, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int s : kInterrupts) sigaddset(&action.sa_mask, s);
  for (int s : kInterrupts) {
    // A signal the tool was started to ignore (nohup, a background job) stays ignored.
    struct sigaction before {};
    if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(s, &action, nullptr);
  }
}

int CaughtInterrupt() { return gCaught; }

void EndIfInterrupted() {
  if (gCaught != 0) EndBy(gCaught);
}

InterruptWindow::InterruptWindow() { gOpenWindows = gOpenWindows + 1; }

InterruptWindow::~InterruptWindow() { gOpenWindows = gOpenWindows - 1; }

}  // namespace gs::datatool
