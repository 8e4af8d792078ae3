// Small text pieces that the report lines are built from.
#pragma once

#include <cstdint>
#include <string>

namespace gs {

// text right-aligned in a field of width characters; a longer text keeps its first width
// characters, so that a line never grows past its columns.
std::string RightAligned(const std::string& text, std::size_t width);

// text left-aligned in a field of width characters: blank-padded or cut.
std::string Padded(const std::string& text, std::size_t width);

// text with the letters a..z in capitals, as the home team's name is shown.
std::string Capitals(const std::string& text);

// text without its trailing blanks.
std::string TrimmedRight(const std::string& text);

// The signed text of a whole number: a blank before one that is not negative.
std::string SignedText(int value);

// The date of a game week as month and day, two digits each: "09/07". The bowl week, which
// has no date, shows "Bowls".
std::string GameDateText(int week, std::int32_t yymmdd);

}  // namespace gs
