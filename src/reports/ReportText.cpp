#include "reports/ReportText.h"

#include <cstdio>
#include <cstdlib>

#include "console/NumberText.h"
#include "database/SeasonLayout.h"

namespace gs {

std::string RightAligned(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(0, width);
  return std::string(width - text.size(), ' ') + text;
}

std::string Padded(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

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

std::string SignedText(int value) { return NumberText(static_cast<float>(value)); }

std::string GameDateText(int week, std::int32_t yymmdd) {
  if (week == kBowlWeek) return "Bowls";
  const long d = std::labs(static_cast<long>(yymmdd));
  char text[8];
  std::snprintf(text, sizeof text, "%02ld/%02ld", d / 100 % 100, d % 100);
  return text;
}

}  // namespace gs
