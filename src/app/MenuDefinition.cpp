/*
 * Builds the texts and flags the main menu starts from and finds the help topic of a place.
 * MainMenu puts the built tables into the App once; after that SetCheckMark rewrites single items
 * there. The text, flag and topic tables share one numbering of rows and columns, which the
 * MenuPlace constants and the main loop's command table follow too, so an item can only be moved
 * in all of them together.
 */
#include "app/MenuDefinition.h"

#include "console/Terminal.h"

namespace gs {

namespace {

constexpr const char* kTexts[kMenuRows + 1][kMenuColumns + 1] = {
    {"F1=Help", "Data", "Analysis", "Reports", "Settings", "Misc", "F10=Quit"},
    {"", "Data Entry...", "Picks...", "View...", "Date Of Games...", "Calculator", ""},
    {"", "Missing Data...", "", "Print...", "Vigorish...", "Calendar", ""},
    {"", "Team Schedules...", "", "", "Home Field Advantage...", "DOS Access", ""},
    {"", "Turnovers...", "", "", "Previous Games Used...", "", ""},
    {"", "View Database...", "", "", "Last Year's Stats   ", "", ""},
    {"", "-", "", "", "Delete Import File  ", "", ""},
    {"", "Import Data...", "", "", "Screen Colors...", "", ""},
    {"", "", "", "", "Current Settings", "", ""},
};

// The topics match those the commands set themselves: (5, 4) holds 107, as in ToggleLastYearStats.
constexpr int kHelpTopics[kMenuRows + 1][kMenuColumns + 1] = {
    {10, 10, 10, 10, 10, 10, 260}, {10, 20, 220, 230, 80, 110, 0}, {0, 30, 0, 240, 90, 120, 0},
    {0, 40, 0, 0, 100, 130, 0},    {0, 50, 0, 0, 105, 0, 0},       {0, 60, 0, 0, 107, 0, 0},
    {0, 0, 0, 0, 106, 0, 0},       {0, 150, 0, 0, 108, 0, 0},      {0, 0, 0, 0, 109, 0, 0},
};

constexpr std::size_t kCheckMarkWidth = 20;

std::string& At(MenuTextTable& text, MenuPlace place) {
  return text[static_cast<std::size_t>(place.row)][static_cast<std::size_t>(place.column)];
}

}  // namespace

std::string CheckMarkText(const std::string& text, bool on) {
  // Cutting first drops an old mark, so repeated changes keep the item at 21 characters.
  std::string item = text.substr(0, kCheckMarkWidth);
  item.resize(kCheckMarkWidth, ' ');
  // The off mark is a real character 0 inside the string; handling the item as a C string would
  // lose it.
  item += on ? kCheckMark : '\0';
  return item;
}

void SetCheckMark(MenuTextTable& text, MenuPlace place, bool on) {
  At(text, place) = CheckMarkText(At(text, place), on);
}

MenuTextTable BuildMenuText(int useLastYearStats, int deleteImportFile) {
  MenuTextTable text;  // every entry an empty string
  for (std::size_t r = 0; r <= kMenuRows; ++r)
    for (std::size_t c = 0; c <= kMenuColumns; ++c) text[r][c] = kTexts[r][c];
  SetCheckMark(text, kLastYearStatsItem, useLastYearStats != 0);
  SetCheckMark(text, kDeleteImportFileItem, deleteImportFile != 0);
  return text;
}

MenuFlagTable BuildMenuDisabled(int colorDisplay) {
  MenuFlagTable disabled{};
  disabled[kScreenColorsItem.row][kScreenColorsItem.column] = colorDisplay != 0 ? 0 : -1;
  return disabled;
}

int MenuHelpTopic(int row, int column) {
  // Row 9 or column -1 gives topic 0 instead of reading outside the table.
  if (row < 0 || row > kMenuRows || column < 0 || column > kMenuColumns) return 0;
  return kHelpTopics[row][column];
}

std::string BannerText() {
  std::string banner = "Gridsage v4.0";
  banner.resize(kColumns, ' ');
  return banner;
}

}  // namespace gs
