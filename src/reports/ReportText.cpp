#include "reports/ReportText.h"

#include "console/NumberText.h"

namespace gs {
namespace {

std::string TwoDigits(int value) {
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

std::string SignedText(int value) { return NumberText(static_cast<float>(value)); }

std::string RightAligned(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

std::string MonthDayYearText(int yymmdd) {
  const int year = yymmdd / 10000, month = yymmdd / 100 % 100, day = yymmdd % 100;
  return TwoDigits(month) + "/" + TwoDigits(day) + "/" + TwoDigits(year);
}

}  // namespace gs
