/*
 * Turns texts into CSV rows in which a spreadsheet finds no formula. Each cell is judged by its
 * first character alone, and a leading minus is then let through if the whole text is a plain
 * number.
 */
#include "datatool/SpreadsheetCsv.h"

#include <algorithm>

#include "core/Csv.h"

namespace gs::datatool {

namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// A decimal number such as the files write: digits with an optional minus sign and
// fraction.
bool IsNumber(std::string_view text) {
  // Only one minus is dropped, so "-3.5" passes while "-", "--3", "5." and ".5" fail for want of
  // digits on one side.
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
  auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(whole) && digits(fraction);
}

}  // namespace

std::string SpreadsheetCell(std::string_view text) {
  if (text.empty() || kFormulaStarts.find(text.front()) == std::string_view::npos || IsNumber(text))
    return CsvField(text);
  // Inner quotes are doubled as CSV requires: =A"B becomes "'=A""B".
  std::string cell = "\"'";
  for (char c : text) cell += c == '"' ? std::string("\"\"") : std::string(1, c);
  return cell + "\"";
}

std::string SpreadsheetLine(const std::vector<std::string>& cells) {
  return CsvLine(cells, SpreadsheetCell);
}

}  // namespace gs::datatool
