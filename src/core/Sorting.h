// Sorting an index array by the 16-bit keys it selects.
#pragma once

#include <cstdint>
#include <span>

namespace gs {

// Reorders the first count entries of index so that the keys they select (entry v
// selects keys[v]) are ascending, or descending when descending is true. The sort is
// the quicksort below, step for step: screens that list sorted entries rely on the order
// it leaves equal keys in (keys 5, 3, 5, 1 with index 0, 1, 2, 3 give 3, 1, 0, 2
// ascending and 2, 0, 1, 3 descending). Nothing happens when count is below 2; a count
// beyond the index array is cut to its size, and an index entry outside the key array
// selects the key 0, so no damaged entry can make the sort read outside either array.
void SortIndex(std::span<const std::int16_t> keys, std::span<int> index, int count,
               bool descending);

}  // namespace gs
