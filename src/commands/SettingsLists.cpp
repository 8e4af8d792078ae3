/*
 * Builds the item texts of the settings pick lists, converts between a vigorish and its place in
 * the list, and composes the four lines that sum up the current settings. Lists carry an unused
 * element 0, so a selection counts from 1 and can often serve directly as a week, team or scheme
 * number. Where it can't, the conversion depends on the order of the items, and both must change
 * together.
 */
#include "commands/SettingsLists.h"

#include "console/ColorScheme.h"
#include "core/NumberText.h"

namespace gs {

namespace {

// Places in the menu's text table; they must follow the order of the menu's items.
constexpr int kDateOfGamesRow = 1, kVigorishRow = 2, kPreviousGamesRow = 4, kSettingsColumn = 4;

std::vector<std::string> WithUnusedFirst(std::initializer_list<std::string> entries) {
  std::vector<std::string> items{""};
  items.insert(items.end(), entries);
  return items;
}

// Text made up of blanks alone gives an empty string.
std::string WithoutLeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

const std::string& MenuItem(const MenuTextTable& text, int row) {
  return text[static_cast<std::size_t>(row)][static_cast<std::size_t>(kSettingsColumn)];
}

}  // namespace

// "Bowls" lands at index BowlWeek(), right after the dated weeks, so that an item's index is its
// week number.
std::vector<std::string> WeekItems(const SeasonCalendar& calendar, const SeasonFacts& facts) {
  std::vector<std::string> items{""};
  for (int w = 1; w < facts.BowlWeek(); ++w)
    items.push_back(WeekDateText(calendar.WeekDate[static_cast<std::size_t>(w)]));
  items.push_back("Bowls");
  return items;
}

std::vector<std::string> VigorishModeItems(int autoVig) {
  // The unmarked item ends in a null character instead of being shorter: both texts are 12
  // characters long, the width the list is given.
  const char on = static_cast<char>(251), off = '\0';
  return {"", std::string("Auto Vig   ") + (autoVig == -1 ? on : off),
          std::string("Manual Vig ") + (autoVig == 0 ? on : off)};
}

std::vector<std::string> VigorishPercentItems() {
  return WithUnusedFirst({"10%", " 9%", " 8%", " 7%", " 6%", " 5%", " 0%"});
}

std::vector<std::string> PreviousGamesItems() {
  std::vector<std::string> items{""};
  for (int v = kPreviousGamesUsedRange.low; v <= kPreviousGamesUsedRange.high; ++v)
    items.push_back(std::to_string(v));
  return items;
}

std::vector<std::string> HomeAdvantageItems() {
  std::vector<std::string> items{""};
  for (char v = '0'; v <= '9'; ++v) items.emplace_back(1, v);
  return items;
}

// Item k is scheme k; the bound matches the 1..7 that ColorSchemeName accepts.
std::vector<std::string> ColorSchemeItems() {
  std::vector<std::string> items{""};
  for (int k = 1; k <= 7; ++k) items.emplace_back(ColorSchemeName(k));
  return items;
}

// Nothing is put in front here: the directory's own element 0 serves as the unused one, and the
// index stays the team number.
std::vector<std::string> TrackedTeamNames(const TeamDirectory& teams) {
  return std::vector<std::string>(teams.TeamName.begin(), teams.TeamName.end());
}

// 100 gives 10 and item 1; 50 gives 5 and item 6. Anything below 10 divides to 0 and takes item 7,
// the " 0%" entry.
int VigorishPercentItem(int vigorish) {
  const int percent = vigorish / 10;
  return percent != 0 ? 11 - percent : 7;
}

// Item 1 gives 100 and item 6 gives 50. Item 7 needs its own case, since the formula would make it
// 40.
int VigorishOfPercentItem(int item) { return item == 7 ? 0 : 110 - 10 * item; }

std::array<std::string, 4> CurrentSettingsLines(const MenuTextTable& menuText,
                                                const SeasonCalendar& calendar,
                                                const SeasonFacts& facts,
                                                const Settings& settings) {
  // A week outside 0..BowlWeek() gets date 0 instead of indexing the table, and date 0 is shown as
  // "Bowls".
  const int week = calendar.CurrentWeek;
  const std::int32_t date =
      week >= 0 && week <= facts.BowlWeek() ? calendar.WeekDate[static_cast<std::size_t>(week)] : 0;
  const std::string vigorish =
      settings.AutoVig != 0
          ? "Auto  (" +
                WithoutLeadingBlanks(NumberText(static_cast<float>(settings.Vigorish / 10))) + "%)"
          : "Manual";
  return {
      MenuItem(menuText, kDateOfGamesRow) + (date == 0 ? std::string("Bowls") : WeekDateText(date)),
      "Week Number..." + NumberText(static_cast<float>(facts.WeekLabel(week))),
      MenuItem(menuText, kVigorishRow) + vigorish,
      MenuItem(menuText, kPreviousGamesRow) +
          NumberText(static_cast<float>(settings.PreviousGamesUsed))};
}

}  // namespace gs
