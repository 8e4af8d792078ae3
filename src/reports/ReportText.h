// Small text pieces that the report lines are made of.
#pragma once

#include <string>

namespace gs {

// The number's text with a sign place: a blank before a number that is not negative.
std::string SignedText(int value);

// text with blanks in front up to width characters; a longer text is kept whole.
std::string RightAligned(const std::string& text, std::size_t width);

// A YYMMDD date as month/day/year, two digits each: 960907 gives "09/07/96".
std::string MonthDayYearText(int yymmdd);

}  // namespace gs
