// CSV rows for a spreadsheet (the export and the backtest's --csv). A spreadsheet takes a
// cell that begins with =, +, -, @, a tab or a carriage return for a formula, so such a
// text (a team named "=HYPERLINK(...)") is written as text: quoted, with a leading single
// quote. Numbers, negative ones included ("-3.5", "-22.00"), are written as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gs::datatool {

// One cell as the row writes it.
std::string SpreadsheetCell(std::string_view text);
// The cells joined by commas, ended by a line feed.
std::string SpreadsheetLine(const std::vector<std::string>& cells);

}  // namespace gs::datatool
