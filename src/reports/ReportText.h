// Small text pieces that the report lines are built from.
#pragma once

#include <cstdint>
#include <string>

#include "core/TextPieces.h"  // Capitals, TrimmedRight

namespace gs {

// text right-aligned in a field of width characters; a longer text keeps its first width
// characters, so that a line never grows past its columns.
std::string RightAligned(const std::string& text, std::size_t width);
// text right-aligned in at least width characters; a longer text is kept whole, for a field
// that nothing follows on its line.
std::string RightAlignedWhole(const std::string& text, std::size_t width);

// text left-aligned in a field of width characters: blank-padded or cut.
std::string Padded(const std::string& text, std::size_t width);

// The signed text of a whole number: a blank before one that is not negative.
std::string SignedText(int value);

// The date of a game week as month and day, two digits each: "09/07". The bowl week, which
// has no date, shows "Bowls".
std::string GameDateText(int week, std::int32_t yymmdd, int bowlWeek);

}  // namespace gs
