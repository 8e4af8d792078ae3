// Small helpers for the arrays behind lists.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace gs {

// Sets entry k (from 0) to start + k for every k below count (and below the size).
void FillSequence(std::span<int> values, int start, int count);

// The code (0..255) of the first character of text, or -1 for the empty text.
int FirstCharCode(const std::string& text);

// Looks at the run of count elements of items that ends at index last (0-based), from
// the last backwards, and returns the 1-based position within the run of the last
// element that is not empty; 0 when all are empty. Positions of the run that fall
// outside items count as empty. Over elements 1..U of a list whose element 0 is unused,
// LastNonEmpty(items, U, U) is the index of its last non-empty element.
int LastNonEmpty(const std::vector<std::string>& items, std::size_t last, int count);

}  // namespace gs
