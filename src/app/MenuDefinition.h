// The main menu, one row per item: where it stands (row 0 the bar titles, columns 0..6),
// its text, the help topic F1 shows while it is highlighted, and the command it runs. The
// menu bar's grids of texts and unavailable items are built from it.
#pragma once

#include <string>

#include "console/MenuTables.h"

namespace gs {

class App;

// A place in the menu tables.
struct MenuPlace {
  int row;
  int column;
};

// What the loop does after a command besides reopening the same pull-down.
enum class AfterCommand { Resume, RebuildMenu };

struct MenuItem {
  MenuPlace place;
  const char* text;
  int helpTopic;
  void (*run)(App&);  // nullptr: choosing the place runs nothing
  // The command runs from whatever row the bar reports in the item's column (the bar titles
  // without a pull-down, and the only item of Analysis).
  bool wholeColumn = false;
  AfterCommand after = AfterCommand::Resume;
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
// The item whose command a choice at (row, column) runs; nullptr when none does.
const MenuItem* MenuCommandAt(int row, int column);

// The text of the status row that the menu rebuild writes: the product name padded to
// the 80 columns of the row.
std::string BannerText();

}  // namespace gs
