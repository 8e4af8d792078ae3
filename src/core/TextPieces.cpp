/*
 * Both functions work on bytes without consulting the locale, so accented code page 437 letters
 * pass through unchanged.
 */
#include "core/TextPieces.h"

namespace gs {

std::string Capitals(const std::string& text) {
  std::string upper = text;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string TrimmedRight(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

}  // namespace gs
