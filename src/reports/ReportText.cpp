#include "reports/ReportText.h"

#include "core/NumberText.h"

namespace gs {

std::string SignedText(int value) { return NumberText(static_cast<float>(value)); }

std::string RightAligned(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace gs
