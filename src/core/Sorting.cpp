#include "core/Sorting.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gs {

void SortIndex(std::span<const std::int16_t> keys, std::span<int> index, int count,
               bool descending) {
  count = std::min(count, static_cast<int>(index.size()));
  if (count < 2) return;

  auto key = [&](int entry) -> int {
    const int v = index[static_cast<std::size_t>(entry)];
    return v >= 0 && static_cast<std::size_t>(v) < keys.size() ? keys[static_cast<std::size_t>(v)]
                                                               : 0;
  };
  // "before(a, b)": a belongs before b in the sorted order.
  auto before = [descending](int a, int b) { return descending ? a > b : a < b; };

  // The ranges still to sort. Sorting one range touches only its own entries, so the
  // order in which disjoint ranges are taken does not change the result; an explicit
  // stack keeps a skewed input from recursing deeply.
  std::vector<std::pair<int, int>> ranges{{0, count - 1}};
  while (!ranges.empty()) {
    const auto [lo, hi] = ranges.back();
    ranges.pop_back();
    if (lo >= hi) continue;

    const int pivot = key(lo + (hi - lo) / 2);
    int i = lo;
    int j = hi;
    do {
      while (before(key(i), pivot) && i < hi) ++i;
      while (before(pivot, key(j)) && j > lo) --j;
      if (i <= j) {
        if (i != j)
          std::swap(index[static_cast<std::size_t>(i)], index[static_cast<std::size_t>(j)]);
        ++i;
        --j;
      }
    } while (i <= j);

    if (i < hi) ranges.emplace_back(i, hi);
    if (lo < j) ranges.emplace_back(lo, j);
  }
}

}  // namespace gs
