// Small text operations on code page 437 byte strings, shared by the screens and reports.
#pragma once

#include <string>

namespace gs {

// text with the letters a..z in capitals, as the home team's name is shown wherever a
// game is.
std::string Capitals(const std::string& text);

// text without its trailing blanks.
std::string TrimmedRight(const std::string& text);

}  // namespace gs
