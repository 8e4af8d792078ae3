// The lists and texts of the Settings commands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/MenuTables.h"
#include "database/SeasonCalendar.h"
#include "database/Settings.h"
#include "database/TeamDirectory.h"

namespace gs {

// Pick-list items (element 0 unused) of the Settings commands.
// The dates of the weeks and, last, "Bowls".
std::vector<std::string> WeekItems(const SeasonCalendar& calendar, const SeasonFacts& facts);
std::vector<std::string> VigorishModeItems(int autoVig);  // "Auto Vig   ", "Manual Vig " + mark
std::vector<std::string> VigorishPercentItems();          // "10%" .. " 5%", " 0%"
std::vector<std::string> PreviousGamesItems();            // "4" .. "11"
std::vector<std::string> HomeAdvantageItems();            // "0" .. "9"
std::vector<std::string> ColorSchemeItems();              // the seven scheme names
std::vector<std::string> TrackedTeamNames(const TeamDirectory& teams);

// The percentage item that shows an automatic vigorish (tenths of a percent), and back.
int VigorishPercentItem(int vigorish);
int VigorishOfPercentItem(int item);

// The four lines of Current Settings (rows 15 to 18), from the menu's own item texts.
std::array<std::string, 4> CurrentSettingsLines(const MenuTextTable& menuText,
                                                const SeasonCalendar& calendar,
                                                const SeasonFacts& facts, const Settings& settings);

}  // namespace gs
