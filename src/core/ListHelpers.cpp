/*
 * Fills integer runs and inspects strings, with bounds checks that let a count or run reach
 * outside its container.
 */
#include "core/ListHelpers.h"

#include <algorithm>

namespace gs {

void FillSequence(std::span<int> values, int start, int count) {
  // A negative count is raised to 0 before the comparison, since the cast would make it huge.
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), values.size());
  for (std::size_t k = 0; k < n; ++k) values[k] = start + static_cast<int>(k);
}

int FirstCharCode(const std::string& text) {
  return text.empty() ? -1 : static_cast<unsigned char>(text.front());
}

int LastNonEmpty(const std::vector<std::string>& items, std::size_t last, int count) {
  // Element at position p (1..count) of the run is items[last - count + p].
  const long long first = static_cast<long long>(last) - count + 1;
  for (int position = count; position >= 1; --position) {
    // Signed arithmetic lets a run begin before element 0: last 1 and count 3 make first -1, which
    // the test below passes over.
    const long long at = first + position - 1;
    if (at >= 0 && at < static_cast<long long>(items.size()) &&
        !items[static_cast<std::size_t>(at)].empty())
      return position;
  }
  return 0;
}

}  // namespace gs
