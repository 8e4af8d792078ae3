// The main menu: its texts, which items are unavailable, and the help topic of each item,
// as three tables of rows 0..8 (row 0 the bar titles) by columns 0..6.
#pragma once

#include <string>

#include "console/MenuTables.h"

namespace gs {

// A place in the menu tables.
struct MenuPlace {
  int row;
  int column;
};

inline constexpr MenuPlace kMissingDataItem{2, 1};
inline constexpr MenuPlace kLastYearStatsItem{5, 4};
inline constexpr MenuPlace kDeleteImportFileItem{6, 4};
inline constexpr MenuPlace kScreenColorsItem{7, 4};

inline constexpr char kCheckMark = static_cast<char>(251);

// A check-mark item: the first 20 characters of text (blank-padded) and a 21st, the check
// mark when on, character 0 (shown as a blank) when off.
std::string CheckMarkText(const std::string& text, bool on);
// Gives the item at the place its check mark, or takes it away.
void SetCheckMark(MenuTextTable& text, MenuPlace place, bool on);

// The texts, with the check marks of "Last Year's Stats" and "Delete Import File" from the
// two flags (non-zero: on).
MenuTextTable BuildMenuText(int useLastYearStats, int deleteImportFile);
// Every item available, except "Screen Colors..." when the display is not treated as a
// colour display.
MenuFlagTable BuildMenuDisabled(int colorDisplay);
// The help topic that F1 shows for the item at (row, column); 0 for a place without one.
int MenuHelpTopic(int row, int column);

// The text of the status row that the menu rebuild writes: the product name padded to
// the 80 columns of the row.
std::string BannerText();

}  // namespace gs
