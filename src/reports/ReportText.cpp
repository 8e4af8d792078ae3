/*
 * Fits text into columns: RightAligned and Padded return exactly width characters, so joined
 * pieces keep later columns in place.
 */
#include "reports/ReportText.h"

#include "core/DateCodes.h"
#include "core/NumberText.h"
#include "core/SeasonFiles.h"

namespace gs {

std::string RightAligned(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(0, width);
  return std::string(width - text.size(), ' ') + text;
}

std::string RightAlignedWhole(const std::string& text, std::size_t width) {
  // Longer text must return here, since RightAligned would cut its tail.
  return text.size() >= width ? text : RightAligned(text, width);
}

std::string Padded(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

// A float holds every whole number exactly only up to 16777216; larger values may be rounded.
std::string SignedText(int value) { return NumberText(static_cast<float>(value)); }

std::string GameDateText(int week, std::int32_t yymmdd, int bowlWeek) {
  if (week == bowlWeek) return "Bowls";
  return WeekDateText(yymmdd).substr(0, 5);  // "MM/DD/YY" without the year
}

}  // namespace gs
