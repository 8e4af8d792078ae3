// Runs a piece of code in a child process whose address space is capped, to show that it
// does not take memory in proportion to a huge input. The address sanitizer reserves far
// more address space than any cap allows, so under it such checks are skipped.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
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

inline constexpr rlim_t kSmallAddressSpace = rlim_t{1} << 30;  // 1 GB

// Whether run() returns true in a child process held to kSmallAddressSpace.
inline ::testing::AssertionResult RunsInLittleMemory(const std::function<bool()>& run) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit cap{kSmallAddressSpace, kSmallAddressSpace};
    ::setrlimit(RLIMIT_AS, &cap);
    try {
      std::_Exit(run() ? 0 : 4);
    } catch (const std::bad_alloc&) {
      std::_Exit(3);
    }
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
    return ::testing::AssertionFailure() << "no child";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
    return ::testing::AssertionFailure() << "ran out of memory";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 4)
    return ::testing::AssertionFailure() << "gave the wrong result";
  return ::testing::AssertionFailure() << "ended with status " << status;
}

// A sparse file of the given size (it takes no room on disk) that starts with `start`.
inline void WriteHugeFile(const std::filesystem::path& path, const std::string& start,
                          std::uintmax_t size) {
  WriteFile(path, start);
  std::filesystem::resize_file(path, size);
}

}  // namespace gs::test
