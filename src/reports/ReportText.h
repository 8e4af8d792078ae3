// Small text pieces that the report lines are made of.
#pragma once

#include <string>

namespace gs {

// The number's text with a sign place: a blank before a number that is not negative.
std::string SignedText(int value);

// text with blanks in front up to width characters; a longer text is kept whole.
std::string RightAligned(const std::string& text, std::size_t width);

}  // namespace gs
