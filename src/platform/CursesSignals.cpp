#include "platform/CursesSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "core/SeasonLock.h"

namespace gs {
namespace {

// Signal handlers can only reach static storage; one terminal owns it at a time.
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr std::size_t kRestoreCapacity = 512;

volatile std::sig_atomic_t gTerminate = 0;
volatile std::sig_atomic_t gResize = 0;
volatile std::sig_atomic_t gSuspend = 0;
int gWakeRead = -1;
int gWakeWrite = -1;
int gTtyFd = -1;
char gRestore[kRestoreCapacity];
std::size_t gRestoreLength = 0;
termios gMode{};
bool gHaveMode = false;
bool gInstalled = false;

struct SavedAction {
  int sig;
  struct sigaction action;
};
SavedAction gSaved[sizeof kCrashSignals / sizeof(int) + sizeof kEndSignals / sizeof(int) + 3];
std::size_t gSavedCount = 0;

// Room for a crash on an overflowed stack.
alignas(16) char gAltStack[64 * 1024];
stack_t gSavedAltStack{};

void Wake() {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = write(gWakeWrite, &byte, 1);
  errno = saved;
}

void OnEnd(int) {
  gTerminate = 1;
  Wake();
}

void OnResize(int) {
  gResize = 1;
  Wake();
}

void OnSuspend(int) {
  gSuspend = 1;
  Wake();
}

void OnCrash(int sig) {
  if (gTtyFd >= 0) {
    [[maybe_unused]] ssize_t n = write(gTtyFd, gRestore, gRestoreLength);
    if (gHaveMode) tcsetattr(gTtyFd, TCSANOW, &gMode);
  }
  RemoveHeldSeasonLockFile();  // the lock goes with the process; its file with it
  signal(sig, SIG_DFL);
  raise(sig);  // delivered with the default action once the handler returns
}

void Install(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  SavedAction& saved = gSaved[gSavedCount++];
  saved.sig = sig;
  sigaction(sig, &action, &saved.action);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  if (gInstalled) throw std::logic_error("only one terminal can be open at a time");
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot create a pipe");
  gWakeRead = fds[0];
  gWakeWrite = fds[1];
  gTerminate = 0;
  gResize = 0;
  gSuspend = 0;
  gTtyFd = -1;
  gRestoreLength = 0;
  gHaveMode = false;
  gSavedCount = 0;
  gInstalled = true;

  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  sigaltstack(&stack, &gSavedAltStack);

  for (int sig : kEndSignals) Install(sig, OnEnd, SA_RESTART);
  Install(SIGWINCH, OnResize, SA_RESTART);
  // Taken from the terminal library, whose own stop restores only what it drew itself and
  // on continuing repaints the screen as it knows it: blank.
  Install(SIGTSTP, OnSuspend, SA_RESTART);
  // A write beyond the file-size limit fails as a write error, which the caller reports,
  // instead of ending the program.
  Install(SIGXFSZ, SIG_IGN, 0);
  for (int sig : kCrashSignals) Install(sig, OnCrash, SA_ONSTACK | SA_RESETHAND);
}

TerminalSignals::~TerminalSignals() {
  for (std::size_t i = gSavedCount; i-- > 0;) sigaction(gSaved[i].sig, &gSaved[i].action, nullptr);
  gSavedCount = 0;
  sigaltstack(&gSavedAltStack, nullptr);
  gTtyFd = -1;
  close(gWakeRead);
  close(gWakeWrite);
  gWakeRead = gWakeWrite = -1;
  gInstalled = false;
}

void TerminalSignals::SetCrashRestore(int ttyFd, const std::string& bytes, const termios* mode) {
  gTtyFd = -1;  // a crash meanwhile writes nothing half-set
  gRestoreLength = std::min(bytes.size(), kRestoreCapacity);
  std::memcpy(gRestore, bytes.data(), gRestoreLength);
  gHaveMode = mode != nullptr;
  if (mode) gMode = *mode;
  gTtyFd = ttyFd;
}

int TerminalSignals::WakeFd() const { return gWakeRead; }

void TerminalSignals::DrainWake() {
  char buffer[64];
  while (read(gWakeRead, buffer, sizeof buffer) > 0) {}
}

bool TerminalSignals::TerminateRequested() const { return gTerminate != 0; }

bool TerminalSignals::TakeResize() {
  if (!gResize) return false;
  gResize = 0;
  return true;
}

bool TerminalSignals::TakeSuspend() {
  if (!gSuspend) return false;
  gSuspend = 0;
  return true;
}

void TerminalSignals::Stop() {
  struct sigaction stop {
  }, ours{};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
  gSuspend = 0;  // asked again while stopping
}

void TerminalSignals::RequestResize() {
  gResize = 1;
  Wake();
}

}  // namespace gs
