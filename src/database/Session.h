// The shared program state that every command reads and changes: the console and its
// windows, the colours, the settings, the season calendar, the team directory and index,
// the team last picked and the help topic that F1 shows.
#pragma once

#include "console/ColorScheme.h"
#include "console/Console.h"
#include "console/PickList.h"
#include "console/Windows.h"
#include "database/GameDatabase.h"
#include "database/SeasonCalendar.h"
#include "database/Settings.h"
#include "database/TeamDirectory.h"

namespace gs {

struct Session {
  explicit Session(Console& console) : con(console) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Console& con;
  ColorScheme scheme;
  Windows windows{con, scheme};
  PickList pickList{windows};
  int ColorDisplay = -1;
  Settings settings;
  SeasonCalendar calendar;
  int UseLastYearStats = 0;
  TeamDirectory teams;
  TeamIndex teamIndex{};
  int SelectedTeam = 0;
  int HelpTopic = 10;
  int VigorishModeItem = 0;  // where the Vigorish command's mode list was left
};

}  // namespace gs
