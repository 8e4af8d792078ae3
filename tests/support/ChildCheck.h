// Checks run in a child process set up differently from the test itself:
//   RunsInLittleMemory: an address space capped at 1 GB, to show that code does not take
//     memory in proportion to a huge input (skipped under the address sanitizer, which
//     reserves far more address space than any cap allows);
//   RunsUnprivileged: as an ordinary user even when the tests run as root, for whom a
//     read-only file can still be opened for writing.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <string>

#include "support/Screen.h"

namespace gs::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCanCapAddressSpace = false;
#else
inline constexpr bool kCanCapAddressSpace = true;
#endif

inline constexpr rlim_t kSmallAddressSpace = rlim_t{1} << 30;

// Whether run() returns true in a child process prepared by setup().
inline ::testing::AssertionResult RunsInChild(const std::function<bool()>& setup,
                                              const std::function<bool()>& run) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!setup()) std::_Exit(5);
    try {
      std::_Exit(run() ? 0 : 4);
    } catch (const std::bad_alloc&) {
      std::_Exit(3);
    }
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
    return ::testing::AssertionFailure() << "no child";
  if (!WIFEXITED(status)) return ::testing::AssertionFailure() << "ended with status " << status;
  switch (WEXITSTATUS(status)) {
    case 0:
      return ::testing::AssertionSuccess();
    case 3:
      return ::testing::AssertionFailure() << "ran out of memory";
    case 4:
      return ::testing::AssertionFailure() << "gave the wrong result";
    case 5:
      return ::testing::AssertionFailure() << "could not be set up";
    default:
      return ::testing::AssertionFailure() << "exited with " << WEXITSTATUS(status);
  }
}

inline ::testing::AssertionResult RunsInLittleMemory(const std::function<bool()>& run) {
  return RunsInChild(
      [] {
        const rlimit cap{kSmallAddressSpace, kSmallAddressSpace};
        return ::setrlimit(RLIMIT_AS, &cap) == 0;
      },
      run);
}

// The folder must be open to everyone (see OpenToEveryone).
inline ::testing::AssertionResult RunsUnprivileged(const std::function<bool()>& run) {
  return RunsInChild(
      [] {
        if (::geteuid() != 0) return true;
        constexpr uid_t kNobody = 65534;
        return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
      },
      run);
}

// Lets an ordinary user into a test folder and write there.
inline void OpenToEveryone(const std::filesystem::path& folder) {
  ::chmod(folder.c_str(), 0777);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    ::chmod(entry.path().c_str(), 0666);
}

// A sparse file of the given size (it takes no room on disk) that starts with `start`.
inline void WriteHugeFile(const std::filesystem::path& path, const std::string& start,
                          std::uintmax_t size) {
  WriteFile(path, start);
  std::filesystem::resize_file(path, size);
}

}  // namespace gs::test
