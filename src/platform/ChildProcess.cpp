#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sstream>

namespace gs {
namespace {

// Signals whose handling the program changes; a child starts with the default for each.
constexpr int kResetSignals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGPIPE, SIGSEGV,
                                 SIGABRT, SIGBUS,  SIGFPE,  SIGILL, SIGTSTP,  SIGXFSZ};

// Runs in the forked child: only async-signal-safe calls.
[[noreturn]] void ExecChild(char* const* argv, ChildFds fds, int errorPipe, bool ownGroup) {
  if (ownGroup) setpgid(0, 0);
  // Copies above 0..2 first, so that one source may be another's target.
  int source[3] = {fds.in, fds.out, fds.err};
  for (int& fd : source) fd = fd < 0 ? open("/dev/null", O_RDWR) : fcntl(fd, F_DUPFD, 3);
  for (int target = 0; target < 3; ++target) dup2(source[target], target);
  for (int sig : kResetSignals) signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execvp(argv[0], argv);
  const int error = errno;
  [[maybe_unused]] ssize_t n = write(errorPipe, &error, sizeof error);
  _exit(127);
}

}  // namespace

pid_t StartChild(const std::vector<std::string>& argv, ChildFds fds, bool ownGroup) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // The exec failure travels back through a pipe that closes by itself on success.
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) ExecChild(args.data(), fds, errorPipe[1], ownGroup);
  if (pid > 0 && ownGroup) setpgid(pid, pid);  // either side may get there first
  close(errorPipe[1]);
  if (pid < 0) {
    close(errorPipe[0]);
    return -1;
  }
  int error = 0;
  ssize_t n;
  do {
    n = read(errorPipe[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(errorPipe[0]);
  if (n > 0) {
    WaitChild(pid);
    return -1;
  }
  return pid;
}

namespace {

int StatusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

int WaitChild(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return StatusOf(status);
}

std::optional<int> PollChild(pid_t pid) {
  int status = 0;
  pid_t ended;
  do {
    ended = waitpid(pid, &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return std::nullopt;
  return ended < 0 ? -1 : StatusOf(status);
}

bool FindsExecutable(const std::string& name) {
  auto executable = [](const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
  };
  if (name.empty()) return false;
  if (name.find('/') != std::string::npos) return executable(name);
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (executable((dir.empty() ? std::string(".") : dir) + "/" + name)) return true;
  }
  return false;
}

}  // namespace gs
